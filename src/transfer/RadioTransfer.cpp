/*
 * Runs one read or write over a CloneEngine it owns and turns the engine's finished(success) into
 * one SessionResult. A write with verifyWrite gets a second engine run, a read over the same
 * device. The engine's next finished() then goes to the verification rather than being treated as
 * a new transfer, and the result carries its outcome.
 */
#include "transfer/RadioTransfer.h"

#include "i18n/Texts.h"
#include "session/AppState.h"
#include "transfer/RadioOperation.h"

#include <QTimer>

RadioTransfer::RadioTransfer(DocumentSession& session, SerialLink& link, LinkTimer& waitTimer, LinkProgress& progress,
                             UserPrompt& prompt, ProgramLauncher& launcher, QObject* parent)
    : QObject(parent), session_(session), prompt_(prompt), engine_(link, waitTimer, progress, session.app().Image)
{
    engine_.setObjectName(QStringLiteral("CloneEngine"));
    // First, so the held-back messages come before this transfer's own.
    WireRadioQuestions(engine_, session.app(), prompt, launcher, link);
    connect(&engine_, &CloneEngine::finished, this, &RadioTransfer::onEngineFinished);
}

bool RadioTransfer::start(LinkOperationKind operation, const QString& device, bool verifyWrite, const Clock& clock)
{
    if (isBusy())
        return false;
    operation_ = operation;
    device_ = device;
    // Verification applies to writes only; verifyWrite is ignored for a read.
    verifyWrite_ = verifyWrite && operation == kLinkWrite;
    // Only a pointer to the clock is kept, which is why the clock must outlive the transfer.
    clock_ = &clock;
    return BeginRadioOperation(session_.app(), engine_, prompt_, operation, device);
}

void RadioTransfer::onEngineFinished(bool success)
{
    // This is checked first, because while a read-back runs, the engine's finished() belongs to
    // it. finish() also puts the sent image back into app.Image.
    if (verification_.isRunning()) {
        finishWrite(verification_.finish(session_.app().Image, success));
        return;
    }
    if (!success) {
        // A failed transfer gives a default result, with done false and no messages.
        emit finished({});
        return;
    }
    if (operation_ == kLinkRead) {
        emit finished(session_.adoptRead(engine_.radioIdentity(), *clock_, RadioPortOf(device_)));
        return;
    }
    if (verifyWrite_) {
        // Queued: the engine is still returning from the write it just reported.
        QTimer::singleShot(0, this, &RadioTransfer::startReadBack);
        return;
    }
    finishWrite(std::nullopt);
}

void RadioTransfer::startReadBack()
{
    emit readBackStarting();
    // A port that no longer opens gives a read-back that did not complete.
    if (!verification_.begin(session_.app().Image, engine_, device_))
        finishWrite(VerifyOutcome{});
}

void RadioTransfer::finishWrite(std::optional<VerifyOutcome> verified)
{
    SessionResult result;
    result.done = true;
    // The completion message is added even when the read-back differs; result.verified carries the
    // finding.
    result.messages.append({PromptId::Completed, CompletedText(kLinkWrite, session_.app().Settings.LanguageIndex)});
    result.verified = verified;
    emit finished(result);
}
