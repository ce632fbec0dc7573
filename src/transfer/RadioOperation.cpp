/*
 * Supplies the program's side of a CloneEngine transfer: finding and naming the port, opening it
 * and asking one confirmation, preparing the image, and judging the radio when the engine reports
 * who it is. BeginRadioOperation runs open, confirm, prepare and startLink in that order, and any
 * failing step returns false before startLink. RadioQuestions is parented to the engine and
 * answers its retry and identity signals through the prompt. It holds the identity messages back
 * and shows them on finished(), once the port is closed. CheckRadioIdentity stores the radio's
 * firmware in the document state before judging it.
 */
#include "transfer/RadioOperation.h"
#include "session/VersionLaunch.h"

#include "document/PlainText.h"
#include "files/BackupCatalog.h"
#include "files/ChannelPlanLoad.h"
#include "files/Paths.h"
#include "files/VersionTable.h"
#include "i18n/LinkTexts.h"
#include "i18n/PortTexts.h"
#include "i18n/Texts.h"
#include "link/LinkFrames.h"
#include "link/SerialDevices.h"
#include "session/AppState.h"
#include "session/UserPrompt.h"
#include "settings/PortDirectory.h"
#include "transfer/WritePreview.h"

#include <utility>

namespace {

// Starting another version closes our port first, as that version will want it.
class PortClosingLauncher final : public ProgramLauncher {
public:
    PortClosingLauncher(SerialLink& link, ProgramLauncher& inner) : link_(link), inner_(inner) {}
    bool start(const QString& path) override
    {
        // The link is closed before the inner launcher starts the other version, whether or not
        // that start then succeeds; exitNow() passes straight through.
        link_.close();
        return inner_.start(path);
    }
    void exitNow() override { inner_.exitNow(); }

private:
    SerialLink& link_;
    ProgramLauncher& inner_;
};

} // namespace

RadioContext RadioContextOf(const AppState& app)
{
    // The context only holds references, so it is valid only as long as app is.
    return {app.Paths, app.Versions, app.Settings, app.DocState, app.Doc};
}

QString RadioPortDevice(const RadioContext& radio)
{
    // A comPort below 1 means no port is chosen, and the result is an empty device.
    if (radio.settings.comPort < 1)
        return {};
    PortDirectory directory(radio.paths.settingsFile());
    // For comPort 3 the argument is "COM3", which ResolvePortArgument turns into a device through
    // the PortDirectory read from the settings file.
    return ResolvePortArgument(QStringLiteral("COM") + QString::number(radio.settings.comPort), directory);
}

QString RadioPortLabel(const RadioContext& radio, const QString& device)
{
    PortDirectory directory(radio.paths.settingsFile());
    // With no device the number comes from the settings; otherwise the directory is asked which
    // number the device was stored under.
    const int number = device.isEmpty() ? radio.settings.comPort : directory.numberOf(device);
    return PortLabel(number, device);
}

ReadPort RadioPortOf(const QString& device)
{
    // An empty device gives a default ReadPort; any other device gives the device with its
    // adapter's serial number.
    if (device.isEmpty())
        return {};
    return ReadPort{device, SerialNumberOf(device)};
}

QString WritePreviewOfDevice(const RadioContext& radio, const QString& device)
{
    // The preview is made against the port as a backup records it, with its label, both in the
    // settings' language.
    return WritePreviewText(PreviewWriteToPort(radio.doc, radio.docState, radio.settings.LanguageIndex,
                                               RadioPortOf(device), RadioPortLabel(radio, device)),
                            radio.settings.LanguageIndex);
}

QString HalfWrittenText(const RadioContext& context, const QString& device, const RadioIdentity& radio)
{
    const int language = context.settings.LanguageIndex;
    // The label goes through EscapeControlCharacters before it is put into the message.
    const QString port = EscapeControlCharacters(RadioPortLabel(context, device));
    // The radio said who it is before the first block: only a read of its model can bring it back.
    const PortBackups found = NewestBackupOfPort(BackupFolder(), RadioPortOf(device), radio.model);
    // With no backup of this port and model, the message can only say to write again. With one, it
    // names the file, the port and the backup's time as yyyy-MM-dd HH:mm:ss.
    if (!found.newest)
        return LinkText(LinkMsg::HalfWrittenNoBackup, language).arg(port);
    return LinkText(LinkMsg::HalfWritten, language)
        .arg(PrintablePath(found.newest->path), port,
             found.newest->when.toString(QStringLiteral("yyyy-MM-dd HH:mm:ss")));
}

bool BeginRadioOperation(AppState& app, CloneEngine& engine, UserPrompt& prompt, LinkOperationKind operation,
                         const QString& device)
{
    // A busy engine is refused at once, with no message and nothing opened.
    if (engine.isBusy())
        return false;
    const int language = app.Settings.LanguageIndex;
    // The port is opened before the question, so a port that will not open is reported and the
    // user is never asked to confirm.
    const LinkOpenResult opened = engine.open(operation, device);
    if (!opened.opened()) {
        prompt.ask(PromptId::PortOpenFailed,
                   PortOpenFailureText(opened, RadioPortLabel(RadioContextOf(app), device), language),
                   PromptButtons::Ok, PromptIcon::Critical);
        return false;
    }
    if (!ConfirmRadioOperation(RadioContextOf(app), prompt, operation, {device})) {
        // A declined confirmation cancels the engine that open() just made busy, then returns
        // false.
        engine.cancel();
        return false;
    }
    // Cancelled while the question was open: nothing is under way.
    if (!engine.isBusy())
        return false;
    // The image is prepared only after the confirmation, so a declined or cancelled start leaves
    // app.Image as it was. startLink comes after it so the engine works on the fresh image.
    PrepareTransferImage(app.Doc, operation, app.Image);
    engine.startLink();
    return true;
}

bool ConfirmRadioOperation(const RadioContext& radio, UserPrompt& prompt, LinkOperationKind operation,
                           const QStringList& devices)
{
    const int language = radio.settings.LanguageIndex;
    const bool read = operation == kLinkRead;
    // A write says what it will change on each radio, as far as the last read through its port
    // tells; each preview names its port.
    QStringList previews;
    // Previews are built only for a write, one per device, joined by blank lines; a read's details
    // start empty.
    if (!read) {
        for (const QString& device : devices)
            previews << WritePreviewOfDevice(radio, device);
    }
    QString details = previews.join(QStringLiteral("\n\n"));
    // With a licence plan chosen, the channels outside it are listed too: a warning, never a refusal.
    if (!read && !radio.settings.LicencePlan.isEmpty()) {
        // The plan library is read from the plan folder each time a write is confirmed with a plan
        // chosen.
        const PlanLibrary library = ReadPlanLibrary(radio.paths.planFolder(), language);
        const QStringList outside =
            LicenceCheckLines(CheckLicence(radio.doc, library, radio.settings.LicencePlan), language);
        // Lines are appended, after a blank line, only when some channels fall outside the plan.
        if (!outside.isEmpty())
            details += QStringLiteral("\n\n") + outside.join(QLatin1Char('\n'));
    }
    // Only the Ok answer gives true; any other answer counts as declined.
    return prompt.askWithDetails(read ? PromptId::ReadConfirm : PromptId::WriteConfirm,
                                 Text(read ? Msg::ReadConfirm : Msg::WriteConfirm, language), details,
                                 PromptButtons::OkCancel, PromptIcon::Question) == PromptAnswer::Ok;
}

void PrepareTransferImage(const RadioDocument& doc, LinkOperationKind operation, MemoryImage& image)
{
    // Every operation starts from InitImage, and only kLinkWrite then encodes the document over
    // it.
    InitImage(image);
    if (operation == kLinkWrite)
        EncodeDocument(doc, image);
}

IdentityJudgement JudgeRadioIdentity(const RadioContext& context, const RadioIdentity& radio)
{
    // The model is checked first: a radio of another model is WrongModel even when its firmware
    // would pair.
    if (LinkFrame::ModelText(context.docState.CurModel) != radio.model)
        return IdentityJudgement::WrongModel;
    if (!IsCompatibleVersion(context.versions, kProgVersion, radio.firmware))
        return IdentityJudgement::OtherFirmware;
    return IdentityJudgement::Passes;
}

IdentityVerdict CheckRadioIdentity(AppState& app, UserPrompt& prompt, ProgramLauncher& launcher, SerialLink& link,
                                   const RadioIdentity& radio)
{
    const int language = app.Settings.LanguageIndex;
    // This is stored before the judgement, so the document state holds the firmware of the last
    // radio met even when that radio is refused.
    app.DocState.RadioFwVersion = radio.firmware;
    const IdentityJudgement judgement = JudgeRadioIdentity(RadioContextOf(app), radio);
    IdentityVerdict verdict;
    // Only a passing radio sets passed; every other path returns it false.
    if (judgement == IdentityJudgement::Passes) {
        verdict.passed = true;
        return verdict;
    }
    if (judgement == IdentityJudgement::WrongModel) {
        verdict.messages.append({PromptId::WrongModel, Text(Msg::ModelWrong, language)});
        return verdict;
    }
    // For another firmware the question is asked at once, while the port is still open. No leaves
    // the verdict without a message.
    const PromptAnswer answer = prompt.ask(PromptId::StartOtherVersion,
                                           BuildVersionMessage(app.Versions, kProgVersion, radio.firmware, 0, language),
                                           PromptButtons::YesNo, PromptIcon::None);
    if (answer == PromptAnswer::Yes) {
        // The wrapper frees the port before the other version starts. A failed launch is held back
        // as a message, and passed stays false either way.
        PortClosingLauncher closing(link, launcher);
        if (!LaunchVersion(app.Versions, app.Paths, radio.firmware, prompt, language, closing))
            verdict.messages.append({PromptId::StartFailed, LinkText(LinkMsg::LaunchFailed, language)});
    }
    return verdict;
}

namespace {

// Parented to the engine, so Qt deletes it with the engine; nothing else owns it.
class RadioQuestions final : public QObject {
public:
    RadioQuestions(CloneEngine& engine, AppState& app, UserPrompt& prompt, ProgramLauncher& launcher, SerialLink& link)
        : QObject(&engine), engine_(engine), app_(app), prompt_(prompt), launcher_(launcher), link_(link)
    {
        connect(&engine, &CloneEngine::retryWanted, this, &RadioQuestions::askRetry);
        connect(&engine, &CloneEngine::identityReceived, this, &RadioQuestions::checkIdentity);
        // Qt calls slots in the order they were connected. If this connection comes first,
        // showHeldBack runs before any other slot on finished().
        connect(&engine, &CloneEngine::finished, this, &RadioQuestions::showHeldBack);
    }

private:
    void askRetry(RetryKind kind)
    {
        // Before the transfer the link simply starts again; during it the whole transfer does.
        const bool noAnswer = kind == RetryKind::NoAnswer;
        const int language = app_.Settings.LanguageIndex;
        const QString text =
            Text(Msg::CheckConnection, language) + QStringLiteral("\r\n") +
            PortText(PortMsg::PortNamed, language).arg(RadioPortLabel(RadioContextOf(app_), engine_.device()));
        // NoAnswer offers Retry/Cancel; any other kind offers OK/Cancel with a question icon.
        const PromptAnswer answer = prompt_.ask(PromptId::CheckConnection, text,
                                                noAnswer ? PromptButtons::RetryCancel : PromptButtons::OkCancel,
                                                noAnswer ? PromptIcon::None : PromptIcon::Question);
        // The engine gets true only for the affirmative button of the buttons offered: Retry for
        // NoAnswer, Ok otherwise.
        engine_.answerRetry(answer == (noAnswer ? PromptAnswer::Retry : PromptAnswer::Ok));
    }
    void checkIdentity(const RadioIdentity& radio)
    {
        const IdentityVerdict verdict = CheckRadioIdentity(app_, prompt_, launcher_, link_, radio);
        // The messages are only collected here, as the port is still open. The engine gets its
        // answer at once.
        heldBack_ += verdict.messages;
        engine_.answerIdentity(verdict.passed);
    }
    // The port is closed by now, so a message box cannot hold the radio waiting.
    void showHeldBack(bool success)
    {
        // std::exchange empties heldBack_ before showing, so messages from one operation never
        // reappear after the next.
        const QList<SessionMessage> held = std::exchange(heldBack_, {});
        for (const SessionMessage& message : held)
            prompt_.tell(message.id, message.text, message.icon);
        // A lost port is told only after a failure, after any held-back messages.
        if (!success && engine_.portLost())
            prompt_.tell(PromptId::PortLost, LinkText(LinkMsg::PortLost, app_.Settings.LanguageIndex),
                         PromptIcon::Critical);
        // However it ended (a lost line, Cancel after the radio fell silent), a write that sent
        // blocks left the radio neither as it was nor as it should be.
        if (!success && engine_.wroteToRadio())
            prompt_.tell(PromptId::HalfWritten,
                         HalfWrittenText(RadioContextOf(app_), engine_.device(), engine_.radioIdentity()),
                         PromptIcon::Exclamation);
    }

    CloneEngine& engine_;
    AppState& app_;
    UserPrompt& prompt_;
    ProgramLauncher& launcher_;
    SerialLink& link_;
    QList<SessionMessage> heldBack_;
};

} // namespace

void WireRadioQuestions(CloneEngine& engine, AppState& app, UserPrompt& prompt, ProgramLauncher& launcher,
                        SerialLink& link)
{
    // The object is deleted with the engine, its QObject parent; no pointer to it is kept.
    new RadioQuestions(engine, app, prompt, launcher, link);
}
