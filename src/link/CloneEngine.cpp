/*
 * Runs the radio clone protocol as a state machine driven by three events: the link reaching its
 * receive threshold (onReceive), WaitTimer expiring (onWaitTimeout) and a queued link loss
 * (onLinkLost). Each frame goes out through sendFrame, which also sets how many bytes the reply
 * must have. Each accepted reply moves operationState() on through the program request, the
 * identification, the 16-byte blocks and the end request. While a question is open, phase_ is not
 * Running, and replies and time-outs are ignored. Every path that ends a started operation goes
 * through endLink, which closes the port and emits finished().
 */
#include "link/CloneEngine.h"

#include "link/LinkFrames.h"
#include "link/LinkProgress.h"

#include <QMetaMethod>

#include <cstring>

namespace {

// Reply lengths the link waits for: three bytes after the program-mode request, one byte after a
// written block or the end request.
constexpr int kProgramAckLength = 3;
constexpr int kAckLength = 1;

} // namespace

CloneEngine::CloneEngine(SerialLink& link, LinkTimer& waitTimer, LinkProgress& progress, MemoryImage& image,
                         QObject* parent)
    : QObject(parent), link_(link), waitTimer_(waitTimer), progress_(progress), image_(image)
{
    connect(&waitTimer_, &LinkTimer::timeout, this, &CloneEngine::onWaitTimeout);
    connect(&link_, &SerialLink::thresholdReached, this, &CloneEngine::onReceive);
    // Queued: the link may report its loss from inside one of our own calls to it.
    connect(&link_, &SerialLink::linkLost, this, &CloneEngine::onLinkLost, Qt::QueuedConnection);
}

// Picks the state of the running direction by LinkOperation, so LinkOperation must be set before
// this is used, as open() does; while idle it names the read state.
ProtocolState& CloneEngine::operationState()
{
    return state_.LinkOperation == kLinkWrite ? state_.WriteState : state_.ReadState;
}

LinkOpenResult CloneEngine::open(LinkOperationKind operation, const QString& device)
{
    // A second open while an operation runs, or an operation other than read or write, is refused
    // as InUse without touching the port.
    if (isBusy() || (operation != kLinkRead && operation != kLinkWrite)) {
        LinkOpenResult busy;
        busy.failure = LinkOpenFailure::InUse;
        return busy;
    }
    state_.LinkOperation = operation;
    operationState() = ProtocolState::Idle;
    // TransferEnd is the last address, inclusive: a read covers 0x0000-0x3FFF, and a write stops
    // at 0x3F3F, the range CompareWrittenRange checks.
    state_.TransferEnd = operation == kLinkRead ? 0x3FFF : 0x3F3F;
    state_.BlockLength = 16;
    // One block before 0, so the first increment in requestNextBlock or sendNextBlock lands on
    // address 0.
    state_.CurrentAddress = -16;
    state_.ProgramResends = 0;
    state_.IdentResends = 0;
    state_.LastPercent = 0;
    state_.Radio = {};
    portLost_ = false;
    cancelled_ = false;
    wroteToRadio_ = false;
    device_ = device;
    const LinkOpenResult result = link_.open(device);
    // A failed open leaves the engine idle with phase_ untouched, so no finished() follows.
    if (!result.opened()) {
        state_.LinkOperation = kLinkIdle;
        return result;
    }
    // The caller's confirmation comes next: until the link starts, bytes are not replies and a
    // loss of the port is only noted.
    phase_ = Phase::Confirming;
    return result;
}

void CloneEngine::cancel()
{
    if (!isBusy())
        return;
    // Unlike endLink, this hides no progress and emits no finished(); phase_ is reset so the next
    // open starts from Running.
    phase_ = Phase::Running;
    waitTimer_.stop();
    link_.close();
    state_.LinkOperation = kLinkIdle;
    state_.ReadState = ProtocolState::Idle;
    state_.WriteState = ProtocolState::Idle;
}

// A read may be cancelled at any point. A write may be cancelled only before its first block, or
// after a refused identity, when no block will be sent.
bool CloneEngine::isCancellable() const
{
    if (!isBusy())
        return false;
    if (state_.LinkOperation == kLinkRead)
        return true;
    switch (state_.WriteState) {
    case ProtocolState::Idle:
    case ProtocolState::ProgramSent:
    case ProtocolState::IdentSent:
    case ProtocolState::EndAfterRefusal:
        return true;
    default:
        return false;
    }
}

bool CloneEngine::cancelTransfer()
{
    if (!isCancellable())
        return false;
    if (phase_ == Phase::Confirming) {
        // Nothing was started: as a declined confirmation.
        cancel();
        return true;
    }
    // A loss noted while a question was open is no longer news: the user ended it first.
    portLost_ = false;
    // Set before endLink, so a receiver of finished(false) can already read wasCancelled().
    cancelled_ = true;
    endLink(false);
    return true;
}

void CloneEngine::startLink()
{
    // A port lost before the start shows itself when the first frame cannot go out.
    phase_ = Phase::Running;
    switch (state_.LinkOperation) {
    case kLinkRead:
        state_.ReadState = ProtocolState::ProgramSent;
        state_.WriteState = ProtocolState::Idle;
        break;
    case kLinkWrite:
        state_.WriteState = ProtocolState::ProgramSent;
        state_.ReadState = ProtocolState::Idle;
        break;
    default:
        state_.LinkOperation = kLinkIdle;
        state_.ReadState = ProtocolState::Idle;
        state_.WriteState = ProtocolState::Idle;
        return;
    }
    // A resend or a retry calls this again with the progress already shown, so it is not shown a
    // second time.
    if (!progress_.isProgressVisible())
        progress_.showProgress(state_.LinkOperation);
    // The timer starts before the frame goes out, so a failed send can stop it inside sendFrame.
    waitTimer_.start();
    sendFrame(LinkFrame::kProgramRequest, kProgramAckLength);
}

bool CloneEngine::sendFrame(const QByteArray& frame, int replyLength)
{
    // The order matters: the threshold is set and stale input is dropped before writing, so the
    // next thresholdReached carries only the reply to this frame, at its expected length.
    if (link_.isOpen()) {
        link_.setReceiveThreshold(replyLength);
        link_.discardBuffers();
        if (link_.write(frame))
            return true;
        // Closing the port on a failed write makes every later send take the not-open path.
        link_.close();
    }
    // Never wait for the answer to a frame that could not go out; the loss ends the operation.
    waitTimer_.stop();
    // Queued rather than called directly, so the caller of sendFrame returns first; onLinkLost
    // then judges success only from the state at that moment.
    QMetaObject::invokeMethod(this, &CloneEngine::onLinkLost, Qt::QueuedConnection);
    return false;
}

void CloneEngine::onReceive()
{
    // While the caller decides, its answer decides what happens; whatever arrives meanwhile is
    // discarded with the next frame.
    if (!isBusy() || awaitingAnswer())
        return;
    // A reply that matches nothing is dropped with the timer still running, so a wrong or garbled
    // answer ends up as a time-out.
    if (!classifyReply(link_.readAll()))
        return;
    onAccepted();
}

bool CloneEngine::classifyReply(const QByteArray& reply)
{
    const auto* bytes = reinterpret_cast<const uint8_t*>(reply.constData());
    const int size = int(reply.size());
    // Replies are accepted by their shape alone; whether a reply fits the current state is checked
    // by onAccepted.
    if (size == 1 && bytes[0] == LinkFrame::kAck)
        return true;
    if (reply == LinkFrame::kProgramAck)
        return true;
    if (size == LinkFrame::kIdentLength && bytes[0] == LinkFrame::kIdentReply) {
        // Identity layout: byte 0 is the marker, bytes 1-7 the model text and bytes 9-12 the
        // firmware code; byte 8 is not read.
        state_.Radio.model = LinkFrame::ModelText(QString::fromLatin1(reply.mid(1, 7)));
        state_.Radio.firmware = QString::fromLatin1(reply.mid(9, 4));
        return true;
    }
    if (size >= 4 && bytes[0] == LinkFrame::kDataBlock) {
        // The address is big-endian, so bytes 0x3F 0x30 give 0x3F30. The block must be exactly the
        // one requested, with the requested length.
        const int address = bytes[1] * 256 + bytes[2];
        const int length = bytes[3];
        if (address != state_.CurrentAddress || length != state_.BlockLength)
            return false;
        // The frame size must be the data length plus kBlockOverhead, and the last byte must be
        // the acknowledgement; the checksum byte follows the data at offset 4 + length.
        if (size != length + LinkFrame::kBlockOverhead || bytes[size - 1] != LinkFrame::kAck)
            return false;
        if (LinkFrame::Checksum(address, length, bytes + 4) != bytes[4 + length])
            return false;
        // Range check before the copy: with a length of 16, the last address accepted is 0x3FF0.
        if (address < 0 || address + length > kImageSize)
            return false;
        std::memcpy(image_.data() + address, bytes + 4, size_t(length));
        updateProgress();
        return true;
    }
    return false;
}

void CloneEngine::onAccepted()
{
    waitTimer_.stop();
    const LinkOperationKind operation = state_.LinkOperation;
    if (operation != kLinkRead && operation != kLinkWrite) {
        endLink(false);
        return;
    }
    ProtocolState& state = operationState();
    const ProtocolState blockState = operation == kLinkRead ? ProtocolState::ReadBlocks : ProtocolState::WriteBlocks;
    switch (state) {
    case ProtocolState::ProgramSent:
        state = ProtocolState::IdentSent;
        waitTimer_.start();
        sendFrame(QByteArray(1, char(LinkFrame::kIdentRequest)), LinkFrame::kIdentLength);
        break;
    case ProtocolState::IdentSent:
        waitTimer_.stop();
        // With no receiver the engine answers for itself. phase_ is set first because
        // answerIdentity returns at once unless phase_ is AwaitingIdentity.
        if (!isSignalConnected(QMetaMethod::fromSignal(&CloneEngine::identityReceived))) {
            phase_ = Phase::AwaitingIdentity;
            answerIdentity(true);
            return;
        }
        phase_ = Phase::AwaitingIdentity;
        // From here the engine waits for answerIdentity(); replies, time-outs and port losses are
        // held off until then.
        emit identityReceived(state_.Radio);
        return;
    case ProtocolState::ReadBlocks:
    case ProtocolState::WriteBlocks:
        // If the state names the other direction's blocks, the operation fails instead of going
        // on.
        if (state != blockState) {
            endLink(false);
            return;
        }
        operation == kLinkRead ? requestNextBlock() : sendNextBlock();
        break;
    case ProtocolState::EndSent:
        endLink(true);
        break;
    // This also covers EndAfterRefusal: the radio's answer to the end request after a refused
    // identity ends the operation as failed.
    default:
        endLink(false);
        break;
    }
}

void CloneEngine::answerIdentity(bool passed)
{
    if (!isBusy() || phase_ != Phase::AwaitingIdentity)
        return;
    phase_ = Phase::Running;
    // A loss noted while the question was open ends the operation now, as failed.
    if (portLost_) {
        endLink(false);
        return;
    }
    if (!link_.isOpen()) {
        // The caller handed the port to another program: nothing more goes out.
        endLink(false);
        return;
    }
    const bool read = state_.LinkOperation == kLinkRead;
    if (!passed) {
        operationState() = ProtocolState::EndAfterRefusal;
        sendEndAfterFailedIdentity();
        return;
    }
    operationState() = read ? ProtocolState::ReadBlocks : ProtocolState::WriteBlocks;
    read ? requestNextBlock() : sendNextBlock();
}

void CloneEngine::requestNextBlock()
{
    // Moves on one block. With TransferEnd 0x3FFF, requests run from 0x0000 to 0x3FF0, and 0x4000
    // finishes the transfer.
    state_.CurrentAddress = int16_t(state_.CurrentAddress + state_.BlockLength);
    if (state_.CurrentAddress >= state_.TransferEnd) {
        finishTransfer();
        return;
    }
    waitTimer_.start();
    // The reply is the whole data frame, so the threshold is the block length plus kBlockOverhead.
    sendFrame(LinkFrame::ReadRequest(state_.CurrentAddress, state_.BlockLength),
              state_.BlockLength + LinkFrame::kBlockOverhead);
}

void CloneEngine::sendNextBlock()
{
    // With TransferEnd 0x3F3F, blocks go out from 0x0000 to 0x3F30 and 0x3F40 finishes, so exactly
    // the bytes below kWrittenEnd are sent.
    state_.CurrentAddress = int16_t(state_.CurrentAddress + state_.BlockLength);
    if (state_.CurrentAddress >= state_.TransferEnd) {
        finishTransfer();
        return;
    }
    const QByteArray block = LinkFrame::DataBlock(image_, state_.CurrentAddress, state_.BlockLength);
    // An empty frame from DataBlock fails the write before anything for this address is sent.
    if (block.isEmpty()) {
        endLink(false);
        return;
    }
    // A write shows progress as each block leaves; a read shows it in classifyReply as each block
    // arrives.
    updateProgress();
    waitTimer_.start();
    // Counted before it goes: a line cut while it is on its way may still leave it in the radio.
    wroteToRadio_ = true;
    sendFrame(block, kAckLength);
}

void CloneEngine::finishTransfer()
{
    // If this send fails, the block state stays in place, so the queued loss ends the operation as
    // failed.
    waitTimer_.start();
    // Only an end request that actually went out makes a later silence or loss a success.
    if (sendFrame(LinkFrame::kEndRequest, kAckLength))
        operationState() = ProtocolState::EndSent;
}

void CloneEngine::sendEndAfterFailedIdentity()
{
    // The state stays EndAfterRefusal, so whether the radio answers or the timer runs out,
    // onAccepted or onWaitTimeout ends the operation as failed.
    waitTimer_.start();
    sendFrame(LinkFrame::kEndRequest, kAckLength);
}

void CloneEngine::onWaitTimeout()
{
    waitTimer_.stop();
    // A time-out while a question is open is ignored; the answer decides what follows.
    if (!isBusy() || awaitingAnswer())
        return;
    switch (operationState()) {
    case ProtocolState::ProgramSent:
        // One silent resend of the whole start: startLink sends the program request again and
        // restarts the timer. The counter is cleared before asking, so each retry gets its own
        // resend.
        if (state_.ProgramResends == 0) {
            state_.ProgramResends = 1;
            startLink();
        } else {
            state_.ProgramResends = 0;
            reportSilence(RetryKind::NoAnswer);
        }
        break;
    case ProtocolState::IdentSent:
        // Only the identification request is resent; the program mode the radio already
        // acknowledged stands.
        if (state_.IdentResends == 0) {
            state_.IdentResends = 1;
            waitTimer_.start();
            sendFrame(QByteArray(1, char(LinkFrame::kIdentRequest)), LinkFrame::kIdentLength);
        } else {
            state_.IdentResends = 0;
            reportSilence(RetryKind::NoAnswer);
        }
        break;
    case ProtocolState::ReadBlocks:
    case ProtocolState::WriteBlocks:
        // A block gets no resend. The caller is asked instead, and a retry starts the whole
        // transfer again from address 0.
        reportSilence(RetryKind::TransferStalled);
        break;
    case ProtocolState::EndSent:
        endLink(true); // the end request went out; it needs no acknowledgement
        break;
    default:
        endLink(false);
        break;
    }
}

void CloneEngine::reportSilence(RetryKind kind)
{
    // With no receiver there is nobody to answer, so the silence ends the operation as failed.
    if (!isSignalConnected(QMetaMethod::fromSignal(&CloneEngine::retryWanted))) {
        endLink(false);
        return;
    }
    phase_ = Phase::AwaitingRetry;
    // Tells answerRetry whether to start only the link again or the whole transfer.
    retryKind_ = kind;
    emit retryWanted(kind);
}

void CloneEngine::answerRetry(bool retry)
{
    if (!isBusy() || phase_ != Phase::AwaitingRetry)
        return;
    phase_ = Phase::Running;
    if (portLost_ || !retry) {
        endLink(false);
        return;
    }
    // After NoAnswer no block has moved the address yet, so starting the link again is enough.
    if (retryKind_ == RetryKind::NoAnswer)
        startLink();
    else
        restartTransfer();
}

void CloneEngine::restartTransfer()
{
    state_.ProgramResends = 0;
    state_.IdentResends = 0;
    startLink();
    // Reset after startLink, which leaves the address alone. No block is asked for until the
    // program and identity replies return, so the first block is again address 0.
    state_.CurrentAddress = int16_t(-state_.BlockLength);
    progress_.setProgressValue(0);
    state_.LastPercent = 0;
}

void CloneEngine::updateProgress()
{
    const int percent = LinkFrame::ProgressPercent(state_.CurrentAddress, state_.TransferEnd);
    // Progress moves only when the percentage has risen by at least one since it was last shown;
    // open and restartTransfer reset LastPercent to 0.
    if (percent - state_.LastPercent < 1)
        return;
    state_.LastPercent = int16_t(percent);
    if (progress_.isProgressVisible())
        progress_.setProgressValue(percent);
}

void CloneEngine::onLinkLost()
{
    // A failing port may report its loss more than once; the first notice ends a running
    // operation, and none comes after its end.
    if (!isBusy())
        return;
    if (awaitingAnswer()) {
        portLost_ = true; // taken up once the caller has answered
        return;
    }
    // After the end request went out the transfer is complete; its acknowledgement is not needed.
    const bool transferDone = operationState() == ProtocolState::EndSent;
    // A loss after END counts as success and leaves portLost() false.
    portLost_ = !transferDone;
    endLink(transferDone);
}

void CloneEngine::endLink(bool success)
{
    // This busy guard is what makes finished() fire only once: a second end, from a late loss or
    // time-out, finds the engine idle.
    if (!isBusy())
        return;
    progress_.hideProgress();
    waitTimer_.stop();
    link_.close();
    state_.LinkOperation = kLinkIdle;
    state_.ReadState = ProtocolState::Idle;
    state_.WriteState = ProtocolState::Idle;
    phase_ = Phase::Running;
    emit finished(success);
}
