#pragma once

#include "image/MemoryImage.h"
#include "link/LinkTimer.h"
#include "link/SerialLink.h"

#include <QByteArray>
#include <QObject>
#include <QString>

#include <cstdint>

class LinkProgress;

enum LinkOperationKind : int16_t { kLinkIdle = 0, kLinkRead = 1, kLinkWrite = 2 };

// Who the radio says it is: the model text (cut at its first NUL, trailing blanks removed)
// and the firmware version code as sent.
struct RadioIdentity {
    QString model;
    QString firmware;
};

// What the engine waits for after it reported a silent radio: the first request or the
// identification went unanswered twice (Retry/Cancel starts the link again), or the radio fell
// silent during the blocks (OK starts the whole transfer again).
enum class RetryKind { NoAnswer, TransferStalled };

// Where a read or a write stands in the protocol: the frame last sent and so the reply awaited.
// The numbers are the ones the protocol description gives its states.
enum class ProtocolState : int16_t {
    Idle = 0,
    ProgramSent = 1,     // "PROGRAM", awaiting its acknowledgement
    IdentSent = 3,       // the identification request, awaiting the radio's identity
    WriteBlocks = 4,     // a block written, awaiting its acknowledgement
    ReadBlocks = 5,      // a block requested, awaiting it
    EndSent = 69,        // "END" went out: the transfer is complete
    EndAfterRefusal = 70 // "END" after a refused identity
};

// The state of one radio operation; names as the protocol description uses them.
struct LinkState {
    LinkOperationKind LinkOperation = kLinkIdle;
    ProtocolState ReadState = ProtocolState::Idle;
    ProtocolState WriteState = ProtocolState::Idle;
    int16_t CurrentAddress = -16;
    int16_t BlockLength = 16;
    int16_t TransferEnd = 0x3FFF;
    int16_t LastPercent = 0;
    int16_t ProgramResends = 0;
    int16_t IdentResends = 0;
    RadioIdentity Radio;
};

// The clone protocol engine: moves the memory image between the radio and `image`
// over a serial link, driven only by the link's receive event and WaitTimer. It words nothing
// and asks nobody: it reports a silent radio and the radio's identity and waits for its
// caller's answer, and it reports how the operation ended. The confirmation before a transfer,
// the questions and messages, preparing the image and decoding it afterwards are the caller's.
//
// A caller runs: open() -> (its confirmation; cancel() on No) -> startLink() -> finished(),
// answering retryWanted() with answerRetry() and identityReceived() with answerIdentity() on the
// way, at once or later (a modal question may run the event loop meanwhile: the engine then
// takes no reply and no time-out, and a port lost meanwhile ends the operation on the answer).
class CloneEngine : public QObject {
    Q_OBJECT
public:
    CloneEngine(SerialLink& link, LinkTimer& waitTimer, LinkProgress& progress, MemoryImage& image,
                QObject* parent = nullptr);

    // OpenCommPort: sets up the transfer window for `operation` (kLinkRead or kLinkWrite) and
    // opens the port. On failure the engine is idle again.
    LinkOpenResult open(LinkOperationKind operation, const QString& device);
    // After a declined confirmation: closes the port, idle again, no finished().
    void cancel();
    // Shows the progress and sends the program-mode request; finished() follows.
    void startLink();
    // The user's cancel, safe in every state (a reply on its way, WaitTimer running, a question
    // open: its answer is then ignored): closes the port and ends the operation as failed, with
    // wasCancelled() set. A write is refused once its first block has gone out, as a radio left
    // half written would not work; so is anything while no operation runs. True when it ended.
    bool cancelTransfer();
    // Whether cancelTransfer() would end the operation now.
    bool isCancellable() const;

    // true: try again; false: give up, the operation fails. A caller that nobody asks answers false.
    void answerRetry(bool retry);
    // Whether the radio may be programmed. A caller that closed the port while deciding (to hand
    // it to another program) ends the operation as failed without the end request.
    void answerIdentity(bool passed);

    const LinkState& state() const { return state_; }
    bool isBusy() const { return state_.LinkOperation != kLinkIdle; }
    const RadioIdentity& radioIdentity() const { return state_.Radio; }
    // After finished(false): the port went away during the operation.
    bool portLost() const { return portLost_; }
    // After finished(false): the user cancelled it.
    bool wasCancelled() const { return cancelled_; }
    // A write block of the operation went out: after a write that failed, the radio holds part
    // of the new image and part of its old one.
    bool wroteToRadio() const { return wroteToRadio_; }
    // The device of the operation under way or last run.
    const QString& device() const { return device_; }

signals:
    void retryWanted(RetryKind kind);
    // Without a receiver every identity passes.
    void identityReceived(const RadioIdentity& radio);
    // Emitted exactly once per started operation, after the port is closed and the progress
    // hidden; the engine is idle again.
    void finished(bool success);

private:
    // What the engine is doing between open() and the end of the operation.
    enum class Phase { Confirming, Running, AwaitingRetry, AwaitingIdentity };

    bool sendFrame(const QByteArray& frame, int replyLength);
    void onReceive();
    bool classifyReply(const QByteArray& reply);
    void onAccepted();
    void onWaitTimeout();
    void requestNextBlock();
    void sendNextBlock();
    void finishTransfer();
    void sendEndAfterFailedIdentity();
    void reportSilence(RetryKind kind);
    void restartTransfer();
    void updateProgress();
    void onLinkLost();
    void endLink(bool success);
    ProtocolState& operationState();
    bool awaitingAnswer() const { return phase_ != Phase::Running; }

    SerialLink& link_;
    LinkTimer& waitTimer_; // WaitTimer
    LinkProgress& progress_;
    MemoryImage& image_;
    LinkState state_;
    Phase phase_ = Phase::Running;
    RetryKind retryKind_ = RetryKind::NoAnswer;
    bool portLost_ = false;  // the operation's outcome: the port went away
    bool cancelled_ = false; // the operation's outcome: the user ended it
    bool wroteToRadio_ = false;
    QString device_;
};
