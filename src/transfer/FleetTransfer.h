#pragma once

#include "files/ImageBackup.h"
#include "image/MemoryImage.h"
#include "link/CloneEngine.h"
#include "transfer/RadioContext.h"
#include "transfer/TransferSafeguards.h"

#include <QDateTime>
#include <QObject>
#include <QString>

#include <functional>
#include <memory>
#include <optional>
#include <vector>

class Clock;
class LinkTimer;
class SerialLink;
class UserPrompt;

// How one radio of several ended.
enum class FleetOutcome {
    Succeeded,     // written (and verified when asked) or read
    PortFailed,    // the port did not open
    NoAnswer,      // the radio stayed silent after every retry
    WrongModel,    // the radio is another model
    OtherFirmware, // the version table does not pair its firmware with this program
    PortLost,      // the port went away during the transfer
    VerifyFailed,  // written, but the read-back did not complete or differs
};

// What one radio of several did, as the tool prints it, the window shows it and the record keeps it.
struct FleetRadioReport {
    QDateTime time; // when it ended
    QString port;   // as the user named it: "COM3" or a device path
    QString device; // the device path it was opened by
    QString serialNumber;
    LinkOperationKind operation = kLinkIdle;
    RadioIdentity radio;   // empty when the radio never identified itself
    LinkOpenResult opened; // why the port did not open, where it did not
    QString sha256;        // of the 16,384-byte image written or read, hexadecimal; empty when none went through
    std::optional<VerifyOutcome> verified; // when a write was read back
    std::optional<BackupResult> backup;    // after a read
    // After a write that ended once blocks had gone out: that the radio is half written and
    // what to do, as a single write says it.
    QString halfWritten;
    FleetOutcome outcome = FleetOutcome::NoAnswer;
    bool succeeded() const { return outcome == FleetOutcome::Succeeded; }
};

// One read or write to several radios at once: one engine and one image per port, all driven
// by the same event loop. The confirmation is asked once for all; a silent radio is retried a
// given number of times instead of asking; a radio that fails, whatever the cause, ends alone
// and never stops the others; another firmware is refused without offering to start another
// program, which would end the transfers of the others.
class FleetTransfer final : public QObject {
    Q_OBJECT
public:
    using LinkMaker = std::function<std::unique_ptr<SerialLink>()>;
    using TimerMaker = std::function<std::unique_ptr<LinkTimer>()>;

    // By default each radio gets a serial port and a WaitTimer of the event loop.
    FleetTransfer(const RadioContext& radio, UserPrompt& prompt, const Clock& clock, QObject* parent = nullptr);
    ~FleetTransfer() override;
    void setLinkMakers(LinkMaker links, TimerMaker timers);

    // Before start(): one radio per call, in the order reports are numbered.
    void addRadio(const QString& port, const QString& device);
    int radioCount() const { return int(members_.size()); }
    bool isBusy() const { return running_ > 0; }

    // Opens every port, asks the confirmation once when one opened, and starts every radio
    // whose port opened with the image prepared from the document (read: the InitImage
    // pattern). retries: how often a silent radio is tried again before it counts as failed.
    // False when the confirmation was declined: every port is closed again and nothing is
    // reported. Otherwise radioFinished() follows for each radio, then finished().
    bool start(LinkOperationKind operation, bool verifyWrite, int retries);

    const FleetRadioReport& report(int index) const;
    // The image of a radio: after a read what it gave, after a write what was sent.
    const MemoryImage& image(int index) const;

signals:
    void progressChanged(int index, int percent);
    // A written radio is being read back.
    void verifying(int index);
    void radioFinished(int index);
    void finished();

private:
    struct Member;
    void onRetryWanted(Member& member);
    void onIdentity(Member& member, const RadioIdentity& radio);
    void onEngineFinished(Member& member, bool success);
    void startReadBack(Member& member);
    void end(Member& member, FleetOutcome outcome);
    int indexOf(const Member& member) const;

    const RadioContext radio_;
    UserPrompt& prompt_;
    const Clock& clock_;
    LinkMaker makeLink_;
    TimerMaker makeTimer_;
    std::vector<std::unique_ptr<Member>> members_;
    LinkOperationKind operation_ = kLinkIdle;
    bool verifyWrite_ = false;
    int retries_ = 0;
    int running_ = 0;
};

// The SHA-256 of a whole image, in lowercase hexadecimal as sha256sum prints it.
QString ImageSha256(const MemoryImage& image);
