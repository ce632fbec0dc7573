/*
 * Connects the Radio menu to the transfer engine. The constructor fills in any services left empty
 * (serial link, port listing, wait timer), builds the progress host and a RadioTransfer over them,
 * and sends the progress window's Cancel to the transfer. A read starts at once. A write first
 * commits pending edits and starts when the single-shot timer fires. Both go through start(),
 * which ignores a request while a transfer is busy.
 */
#include "app/RadioCommands.h"

#include "app/FleetWindow.h"
#include "app/MainWindow.h"
#include "app/ProgressWindow.h"
#include "link/QtSerialLink.h"
#include "session/AppState.h"
#include "settings/PortDirectory.h"
#include "settings/Settings.h"
#include "transfer/RadioOperation.h"
#include "transfer/RadioTransfer.h"
#include "transfer/TransferMessages.h"

#include <QTimer>

namespace {
constexpr int kWriteDelayMs = 20;
} // namespace

RadioCommands::RadioCommands(DocumentSession& session, MainWindowServices& services, QWidget* window)
    : QObject(window), session_(session), services_(services), window_(window)
{
    const AppSettings& settings = session_.app().Settings;
    const ProgramPaths& paths = session_.app().Paths;
    timerWrite_ = new QTimer(this);
    timerWrite_->setObjectName(QStringLiteral("TimerWrite"));
    timerWrite_->setSingleShot(true);
    timerWrite_->setInterval(kWriteDelayMs);
    connect(timerWrite_, &QTimer::timeout, this, [this] {
        timerWrite_->stop();
        start(kLinkWrite);
    });

    if (!services_.link)
        services_.link = new QtSerialLink(this);
    if (!services_.listPorts) {
        // The port directory is read from the settings file again on each call, so the list
        // follows the file as it stands then.
        services_.listPorts = [&paths] {
            PortDirectory directory(paths.settingsFile());
            return ListPorts(directory);
        };
    }
    progress_ = std::make_unique<ProgressWindowHost>(settings, window_);
    LinkTimer* waitTimer = services_.waitTimer ? services_.waitTimer : new QtLinkTimer(this);
    transfer_ = new RadioTransfer(session_, *services_.link, *waitTimer, *progress_, services_.prompt,
                                  services_.launcher, this);
    connect(transfer_, &RadioTransfer::finished, this, [this](const SessionResult& result) {
        // A transfer that did not go through emits nothing, so no messages are shown for it.
        if (!result.done)
            return;
        SessionResult shown = result;
        shown.messages = FinishedTransferMessages(result, session_.app().Settings.LanguageIndex);
        emit finished(shown);
    });
    progress_->setCancelHandler([this] {
        // The check matters because the destructor clears transfer_ before progress_, which holds
        // this handler, is destroyed.
        if (transfer_)
            transfer_->cancel();
    });
}

RadioCommands::~RadioCommands()
{
    // The engine refers to the progress host: it goes first.
    delete transfer_;
    transfer_ = nullptr;
}

CloneEngine& RadioCommands::engine() const
{
    return transfer_->engine();
}

const Clock& RadioCommands::clock() const
{
    return services_.clock ? *services_.clock : systemClock_;
}

void RadioCommands::setPortDevice(const QString& device)
{
    portDevice_ = device;
    // The flag lets even an empty device string override the port from the settings.
    portDeviceSet_ = true;
}

void RadioCommands::read()
{
    start(kLinkRead);
}

void RadioCommands::write()
{
    session_.commitPendingEdits(PendingEdits::All);
    // Starting the timer again during its 20 ms restarts it, so quick repeated writes lead to a
    // single start.
    timerWrite_->start();
}

void RadioCommands::start(LinkOperationKind operation)
{
    if (transfer_->isBusy())
        return;
    const QString device = portDeviceSet_ ? portDevice_ : RadioPortDevice(RadioContextOf(session_.app()));
    // Only a VerifyWrite of exactly 1 turns verification on; any other stored value means no
    // verify.
    transfer_->start(operation, device, session_.app().Settings.VerifyWrite == 1, clock());
}

void RadioCommands::writeToSeveral()
{
    session_.commitPendingEdits(PendingEdits::All);
    // Only the radios that are plugged in can be ticked.
    const auto listPorts = [this] {
        QList<PortEntry> entries;
        for (const PortListing& listing : services_.listPorts()) {
            if (listing.present)
                entries.append(listing.port);
        }
        return entries;
    };
    FleetWindow window(RadioContextOf(session_.app()), services_.prompt, services_.files, clock(), listPorts, window_);
    window.exec();
}

void RadioCommands::setVerifyWrite(bool on)
{
    // A setting of the program, kept in the settings file; the document stays as it is.
    AppSettings& settings = session_.app().Settings;
    settings.VerifyWrite = on ? 1 : 0;
    WriteSetting(session_.app().Paths.settingsFile(), QStringLiteral("VerifyWrite"),
                 QString::number(settings.VerifyWrite));
}
