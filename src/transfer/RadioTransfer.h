#pragma once

#include "link/CloneEngine.h"
#include "session/DocumentSession.h"
#include "transfer/TransferSafeguards.h"

#include <QObject>
#include <QString>

class Clock;
class LinkProgress;
class LinkTimer;
class ProgramLauncher;
class SerialLink;
class UserPrompt;

// A read from or a write to the radio, as the main window and the command-line tool both run
// it: the port and the confirmation, the engine with its questions answered through the prompt,
// and at the end, after a read, the document session adopting the image (backup, decode, fresh
// history), after a write, when asked, the radio read back and compared with what was sent.
class RadioTransfer final : public QObject {
    Q_OBJECT
public:
    RadioTransfer(DocumentSession& session, SerialLink& link, LinkTimer& waitTimer, LinkProgress& progress,
                  UserPrompt& prompt, ProgramLauncher& launcher, QObject* parent = nullptr);

    CloneEngine& engine() { return engine_; }
    bool isBusy() const { return engine_.isBusy() || verification_.isRunning(); }

    // False when nothing was started (the port could not be opened, which was said, or the
    // confirmation was declined); otherwise finished() follows. clock names the backup of a
    // read and must outlive the transfer.
    bool start(LinkOperationKind operation, const QString& device, bool verifyWrite, const Clock& clock);
    // The user's cancel (see CloneEngine::cancelTransfer): a cancelled read leaves the document,
    // the files and the backups as they were; finished() reports it as not done.
    bool cancel() { return engine_.cancelTransfer(); }

signals:
    // The write is done and its read-back begins over the same port.
    void readBackStarting();
    // result.done when the transfer completed. After a read: what the session's adoptRead
    // gives. After a write: the completion message, and in result.verified the read-back's
    // outcome when one was asked for.
    void finished(const SessionResult& result);

private:
    void onEngineFinished(bool success);
    void startReadBack();
    void finishWrite(std::optional<VerifyOutcome> verified);

    DocumentSession& session_;
    UserPrompt& prompt_;
    CloneEngine engine_;
    WriteVerification verification_;
    LinkOperationKind operation_ = kLinkIdle;
    QString device_;
    bool verifyWrite_ = false;
    const Clock* clock_ = nullptr;
};
