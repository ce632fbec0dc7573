/*
 * Runs one read or write on several radios at once, each through its own port, timer, image and
 * CloneEngine held in a Member. addRadio builds and wires a Member. start resets every report,
 * turns away invalid and duplicate devices, opens the rest, asks once for confirmation, then gives
 * each opened radio the prepared image and starts its link. Engine signals come back through
 * onRetryWanted, onIdentity and onEngineFinished, which may queue a read-back. Every path ends in
 * end(), which stamps the report and emits radioFinished, then finished once every radio has
 * ended. Both addRadio and start do nothing while busy.
 */
#include "transfer/FleetTransfer.h"

#include "document/Clock.h"
#include "link/DevicePath.h"
#include "link/LinkProgress.h"
#include "link/LinkTimer.h"
#include "link/QtSerialLink.h"
#include "link/SerialDevices.h"
#include "transfer/RadioOperation.h"

#include <QCryptographicHash>
#include <QFileInfo>
#include <QStringList>
#include <QTimer>

#include <algorithm>

// One radio: its port, its WaitTimer, its own image and the engine that moves it. It is the
// engine's progress display too, passing the percentage on as the fleet's signal.
struct FleetTransfer::Member final : LinkProgress {
    // Members initialise in declaration order, so link, timer and image exist before the engine
    // that refers to them is built.
    Member(FleetTransfer& owner, std::unique_ptr<SerialLink> serial, std::unique_ptr<LinkTimer> wait)
        : fleet(owner), link(std::move(serial)), timer(std::move(wait)),
          engine(std::make_unique<CloneEngine>(*link, *timer, *this, image))
    {
    }

    // The value passed in is ignored; a shown bar always starts at 0 percent.
    void showProgress(int) override
    {
        visible = true;
        setProgressValue(0);
    }
    void hideProgress() override { visible = false; }
    bool isProgressVisible() const override { return visible; }
    // The index is searched for on each update, so the signal carries the radio's current position
    // in members_.
    void setProgressValue(int percent) override { emit fleet.progressChanged(fleet.indexOf(*this), percent); }

    FleetTransfer& fleet;
    FleetRadioReport report;
    std::unique_ptr<SerialLink> link;
    std::unique_ptr<LinkTimer> timer;
    MemoryImage image{};
    WriteVerification verification;
    int retriesLeft = 0;
    std::optional<FleetOutcome> refusal; // why the engine was told to give up
    bool visible = false;
    // Last: it refers to the link, the timer, the image and this display.
    std::unique_ptr<CloneEngine> engine;
};

// By default each radio gets a real Qt serial link and timer; setLinkMakers replaces both makers.
FleetTransfer::FleetTransfer(const RadioContext& radio, UserPrompt& prompt, const Clock& clock, QObject* parent)
    : QObject(parent), radio_(radio), prompt_(prompt), clock_(clock),
      makeLink_([] { return std::make_unique<QtSerialLink>(); }),
      makeTimer_([] { return std::make_unique<QtLinkTimer>(); })
{
}

FleetTransfer::~FleetTransfer() = default;

void FleetTransfer::setLinkMakers(LinkMaker links, TimerMaker timers)
{
    makeLink_ = std::move(links);
    makeTimer_ = std::move(timers);
}

// Each Member sits behind a unique_ptr, so the reference the lambdas capture stays valid as
// members_ grows.
void FleetTransfer::addRadio(const QString& port, const QString& device)
{
    if (isBusy())
        return;
    std::unique_ptr<SerialLink> link = makeLink_();
    auto member = std::make_unique<Member>(*this, std::move(link), makeTimer_());
    member->report.port = port;
    member->report.device = device;
    Member& added = *member;
    CloneEngine& engine = *added.engine;
    connect(&engine, &CloneEngine::retryWanted, this, [this, &added] { onRetryWanted(added); });
    connect(&engine, &CloneEngine::identityReceived, this,
            [this, &added](const RadioIdentity& radio) { onIdentity(added, radio); });
    connect(&engine, &CloneEngine::finished, this, [this, &added](bool success) { onEngineFinished(added, success); });
    members_.push_back(std::move(member));
}

// Refused while busy, with no radios, or for an operation other than read or write. Verification
// applies only to writes, and negative retries become 0.
bool FleetTransfer::start(LinkOperationKind operation, bool verifyWrite, int retries)
{
    if (isBusy() || members_.empty() || (operation != kLinkRead && operation != kLinkWrite))
        return false;
    operation_ = operation;
    verifyWrite_ = verifyWrite && operation == kLinkWrite;
    retries_ = std::max(retries, 0);

    std::vector<Member*> opened;
    std::vector<Member*> failed;
    QStringList devices;
    for (const auto& member : members_) {
        FleetRadioReport& report = member->report;
        // Only port and device survive from a previous run; every result field starts empty.
        FleetRadioReport fresh;
        fresh.port = report.port;
        fresh.device = report.device;
        fresh.operation = operation;
        report = fresh;
        member->refusal.reset();
        // A path that is no path is not even looked up.
        if (!report.device.isEmpty() && !IsValidDevicePath(report.device)) {
            report.opened.failure = LinkOpenFailure::InvalidPath;
            failed.push_back(member.get());
            continue;
        }
        report.serialNumber = SerialNumberOf(report.device);
        // The same device named twice (a port and its path, a link) would have two engines
        // talking to one radio at once: only the first gets it.
        const QString canonical = QFileInfo(report.device).canonicalFilePath();
        // canonicalFilePath is empty for a path that does not exist, so the name as given is
        // compared.
        const QString device = canonical.isEmpty() ? report.device : canonical;
        if (devices.contains(device)) {
            report.opened.failure = LinkOpenFailure::NamedTwice;
            failed.push_back(member.get());
            continue;
        }
        devices.append(device);
        report.opened = member->engine->open(operation, report.device);
        (report.opened.opened() ? opened : failed).push_back(member.get());
    }
    QStringList openedDevices;
    for (const Member* member : opened)
        openedDevices << member->report.device;
    // With nothing opened there is no prompt. Declining cancels the opened engines and reports
    // nothing.
    if (!opened.empty() && !ConfirmRadioOperation(radio_, prompt_, operation, openedDevices)) {
        for (Member* member : opened)
            member->engine->cancel();
        return false;
    }

    // Counts failed radios too, so finished comes only after each of them has been reported.
    running_ = int(members_.size());
    MemoryImage prepared;
    // Prepared once and copied into every opened radio.
    PrepareTransferImage(radio_.doc, operation, prepared);
    for (Member* member : opened) {
        member->image = prepared;
        member->retriesLeft = retries_;
        member->engine->startLink();
    }
    // Reported from the event loop, like every other end, so a caller sees no report before start() returns.
    for (Member* member : failed)
        QTimer::singleShot(0, this, [this, member] { end(*member, FleetOutcome::PortFailed); });
    return true;
}

const FleetRadioReport& FleetTransfer::report(int index) const
{
    return members_.at(size_t(index))->report;
}

const MemoryImage& FleetTransfer::image(int index) const
{
    return members_.at(size_t(index))->image;
}

// Each retry request uses up one retry. With retries 2, the third request is refused, and the
// refusal is recorded as NoAnswer.
void FleetTransfer::onRetryWanted(Member& member)
{
    if (member.retriesLeft > 0) {
        --member.retriesLeft;
        member.engine->answerRetry(true);
        return;
    }
    member.refusal = FleetOutcome::NoAnswer;
    member.engine->answerRetry(false);
}

// The identity is kept in the report whether or not it passes. The refusal is set before the
// answer, so the engine's failure is reported with this reason.
void FleetTransfer::onIdentity(Member& member, const RadioIdentity& radio)
{
    member.report.radio = radio;
    switch (JudgeRadioIdentity(radio_, radio)) {
    case IdentityJudgement::Passes:
        member.engine->answerIdentity(true);
        return;
    case IdentityJudgement::WrongModel:
        member.refusal = FleetOutcome::WrongModel;
        break;
    case IdentityJudgement::OtherFirmware:
        member.refusal = FleetOutcome::OtherFirmware;
        break;
    }
    member.engine->answerIdentity(false);
}

void FleetTransfer::onEngineFinished(Member& member, bool success)
{
    // A running read-back takes precedence: its outcome alone decides between Succeeded and
    // VerifyFailed.
    if (member.verification.isRunning()) {
        const VerifyOutcome outcome = member.verification.finish(member.image, success);
        member.report.verified = outcome;
        end(member, outcome.verified() ? FleetOutcome::Succeeded : FleetOutcome::VerifyFailed);
        return;
    }
    if (!success) {
        const FleetOutcome cause = member.engine->portLost() ? FleetOutcome::PortLost : FleetOutcome::NoAnswer;
        // A radio's result is one line: the backup's path follows on it.
        if (member.engine->wroteToRadio())
            member.report.halfWritten = HalfWrittenText(radio_, member.report.device, member.report.radio)
                                            .replace(QLatin1Char('\n'), QLatin1Char(' '));
        // A refusal given earlier outranks the port-based cause.
        end(member, member.refusal.value_or(cause));
        return;
    }
    // The hash is taken only after a successful transfer, of the image read or written.
    member.report.sha256 = ImageSha256(member.image);
    if (operation_ == kLinkRead) {
        member.report.backup = KeepReadBackup(member.image, member.report.radio, clock_,
                                              ReadPort{member.report.device, member.report.serialNumber});
        end(member, FleetOutcome::Succeeded);
        return;
    }
    if (verifyWrite_) {
        // Queued: the engine is still returning from the write it just reported.
        QTimer::singleShot(0, this, [this, &member] { startReadBack(member); });
        return;
    }
    end(member, FleetOutcome::Succeeded);
}

// The read-back gets the full retry count again.
void FleetTransfer::startReadBack(Member& member)
{
    emit verifying(indexOf(member));
    member.retriesLeft = retries_;
    // A port that no longer opens gives a read-back that did not complete.
    if (!member.verification.begin(member.image, *member.engine, member.report.device)) {
        member.report.verified = VerifyOutcome{};
        end(member, FleetOutcome::VerifyFailed);
    }
}

// Reached once per radio per run; the last one to end makes running_ zero.
void FleetTransfer::end(Member& member, FleetOutcome outcome)
{
    member.report.outcome = outcome;
    member.report.time = clock_.now();
    emit radioFinished(indexOf(member));
    if (--running_ == 0)
        emit finished();
}

// -1 for a Member that is not in members_.
int FleetTransfer::indexOf(const Member& member) const
{
    for (size_t i = 0; i < members_.size(); ++i) {
        if (members_[i].get() == &member)
            return int(i);
    }
    return -1;
}

QString ImageSha256(const MemoryImage& image)
{
    // Hashes the first kImageSize bytes of the image; toHex gives lowercase hexadecimal.
    const QByteArrayView bytes(reinterpret_cast<const char*>(image.data()), kImageSize);
    return QString::fromLatin1(QCryptographicHash::hash(bytes, QCryptographicHash::Sha256).toHex());
}
