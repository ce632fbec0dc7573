/*
 * Emulates a radio's memory on a pseudo-terminal. The constructor fills the memory image, and
 * `start` must succeed before any bytes are handled: it may load the image from a file, opens the
 * terminal pair and sets up read notifiers. Incoming bytes go to `process` at once, or in paced
 * mode are timestamped into `inbound_` and released by `onPaceTick`. `handleOne` takes one request
 * at a time off `received_` and answers through `reply`, which either sends at once or queues into
 * `outbound_`. An end request saves the image when writes have changed it.
 */
#include "RadioSimulator.h"

#include "DemoChannels.h"

#include "document/Clock.h"
#include "document/RadioDocumentOps.h"
#include "link/LinkFrames.h"

#include <QFile>
#include <QSaveFile>
#include <QSocketNotifier>

#include <algorithm>
#include <cerrno>
#include <cstdlib>
#include <fcntl.h>
#include <memory>
#include <sys/prctl.h>
#include <sys/timerfd.h>
#include <termios.h>
#include <time.h>
#include <unistd.h>

// Demo channels are added before `DocumentToSaved`, so they reach the saved copy that is then
// encoded into a fresh image.
MemoryImage FactoryMemory(int workMode, bool demo)
{
    // As the template files are made: the default document in the band's work mode, taken
    // through the saved copy as loading the template would give it.
    DocumentState state;
    state.WorkBand = BandOf(WorkModeOf(workMode));
    auto doc = std::make_unique<RadioDocument>();
    auto saved = std::make_unique<RadioDocument>();
    BuildDefaultDocument(*doc, state, SystemClock());
    doc->Data.WorkMode = static_cast<int16_t>(workMode);
    if (demo)
        AddDemoChannels(*doc, workMode);
    DocumentToSaved(*doc, *saved, state);

    MemoryImage memory;
    InitImage(memory);
    EncodeDocument(*saved, memory);
    return memory;
}

// An erased radio holds 0xFF in every byte. Either image may still be replaced by the file that
// `start` loads.
RadioSimulator::RadioSimulator(SimulatorOptions options, QObject* parent)
    : QObject(parent), options_(std::move(options))
{
    if (options_.erased)
        memory_.fill(0xFF);
    else
        memory_ = FactoryMemory(options_.workMode, options_.demo);
}

namespace {
// 300,000 ns, or 0.3 ms: the timer is set this much before the due time, and `onPaceTick` spins
// through the rest.
constexpr int64_t kWakeEarlyNs = 300000;
} // namespace

// `CLOCK_MONOTONIC` is also the `timerfd`'s clock, so these values serve directly as absolute
// expirations. For example, 2 s and 5 ns give 2,000,000,005.
int64_t RadioSimulator::nowNs()
{
    timespec now{};
    ::clock_gettime(CLOCK_MONOTONIC, &now);
    return int64_t(now.tv_sec) * 1000000000LL + now.tv_nsec;
}

RadioSimulator::~RadioSimulator()
{
    // Runs even after a failed `start`, closing whichever descriptors were opened and removing the
    // link path.
    if (paceFd_ >= 0)
        ::close(paceFd_);
    if (slaveFd_ >= 0)
        ::close(slaveFd_);
    if (masterFd_ >= 0)
        ::close(masterFd_);
    if (!options_.linkPath.isEmpty())
        QFile::remove(options_.linkPath);
}

bool RadioSimulator::start(QString& error)
{
    // A named file that does not exist yet is not an error: the memory stays as constructed, and
    // `persist` creates the file later.
    if (!options_.imageFile.isEmpty() && QFile::exists(options_.imageFile)) {
        QFile file(options_.imageFile);
        if (!file.open(QIODevice::ReadOnly)) {
            error = QStringLiteral("cannot read %1").arg(options_.imageFile);
            return false;
        }
        // Reading one byte more than `kImageSize` lets an oversized file be caught: it yields
        // `kImageSize`+1 bytes and is rejected, just as a short one is.
        const QByteArray bytes = file.read(kImageSize + 1);
        if (bytes.size() != kImageSize) {
            error = QStringLiteral("%1 is not a %2-byte memory image").arg(options_.imageFile).arg(kImageSize);
            return false;
        }
        std::copy(bytes.begin(), bytes.end(), reinterpret_cast<char*>(memory_.data()));
    }

    masterFd_ = ::posix_openpt(O_RDWR | O_NOCTTY);
    if (masterFd_ < 0 || ::grantpt(masterFd_) != 0 || ::unlockpt(masterFd_) != 0) {
        error = QStringLiteral("cannot create a pseudo-terminal");
        return false;
    }
    const char* name = ::ptsname(masterFd_);
    if (!name) {
        error = QStringLiteral("cannot name the pseudo-terminal");
        return false;
    }
    slavePath_ = QString::fromLocal8Bit(name);
    // Holding the slave open keeps the master from reporting a hang-up each time the
    // programming side closes its port; raw mode keeps the line from echoing before it opens.
    slaveFd_ = ::open(name, O_RDWR | O_NOCTTY);
    if (slaveFd_ >= 0) {
        termios settings{};
        if (::tcgetattr(slaveFd_, &settings) == 0) {
            ::cfmakeraw(&settings);
            ::tcsetattr(slaveFd_, TCSANOW, &settings);
        }
    }
    ::fcntl(masterFd_, F_SETFL, ::fcntl(masterFd_, F_GETFL) | O_NONBLOCK);

    // Any existing entry at the link path is removed first, so a stale link from an earlier run is
    // replaced.
    if (!options_.linkPath.isEmpty()) {
        QFile::remove(options_.linkPath);
        if (!QFile::link(slavePath_, options_.linkPath)) {
            error = QStringLiteral("cannot create the link %1").arg(options_.linkPath);
            return false;
        }
    }
    // Lowering the slack to 1 ns keeps the timer close to the requested wake time. The
    // non-blocking `timerfd` becomes readable on expiry, which fires `onPaceTick`.
    if (options_.paced) {
        ::prctl(PR_SET_TIMERSLACK, 1UL, 0UL, 0UL, 0UL); // the kernel's default slack is 50 us
        paceFd_ = ::timerfd_create(CLOCK_MONOTONIC, TFD_NONBLOCK | TFD_CLOEXEC);
        if (paceFd_ < 0) {
            error = QStringLiteral("cannot create a timer for pacing");
            return false;
        }
        paceNotifier_ = new QSocketNotifier(paceFd_, QSocketNotifier::Read, this);
        connect(paceNotifier_, &QSocketNotifier::activated, this, &RadioSimulator::onPaceTick);
    }
    notifier_ = new QSocketNotifier(masterFd_, QSocketNotifier::Read, this);
    connect(notifier_, &QSocketNotifier::activated, this, &RadioSimulator::onMasterReadable);
    return true;
}

// Nothing to do when the memory is unchanged or no file is named. `QSaveFile` replaces the file
// only on commit, so a failed write leaves the old image. `dirty_` then stays set, and the next
// end request tries again.
bool RadioSimulator::persist()
{
    if (!dirty_ || options_.imageFile.isEmpty())
        return true;
    QSaveFile file(options_.imageFile);
    if (!file.open(QIODevice::WriteOnly))
        return false;
    file.write(reinterpret_cast<const char*>(memory_.data()), kImageSize);
    if (!file.commit())
        return false;
    dirty_ = false;
    return true;
}

void RadioSimulator::onMasterReadable()
{
    char buffer[4096];
    // The master is non-blocking, so a read with no data, or after a hang-up, returns 0 or -1 and
    // is ignored.
    const ssize_t count = ::read(masterFd_, buffer, sizeof buffer);
    if (count <= 0)
        return;
    const QByteArray bytes(buffer, count);
    // In silent mode the bytes are consumed and never answered.
    if (options_.silent)
        return;
    if (options_.paced) {
        // Stamped with the arrival time, so `onPaceTick` can hand them over at the paced moment.
        inbound_.push(nowNs(), bytes);
        armPaceTimer();
        return;
    }
    process(bytes);
}

void RadioSimulator::onPaceTick()
{
    uint64_t expirations = 0;
    // Reading the expiration count clears the `timerfd`'s readable state, so the notifier does not
    // fire again at once.
    [[maybe_unused]] const ssize_t drained = ::read(paceFd_, &expirations, sizeof expirations);
    // Forgetting the armed time makes `armPaceTimer` re-arm even if the next due time is the one
    // just served.
    armedForNs_ = PacedLine::kNever;
    // The timer goes off a little early, and the last stretch is waited out awake: waking
    // from sleep takes a varying fraction of a millisecond, and a late final byte would
    // count against the program under test.
    const int64_t due = nextDueNs();
    if (due != PacedLine::kNever) {
        while (nowNs() < due) {
        }
    }
    const int64_t now = nowNs();
    int64_t arrivedAt = now;
    // While `process` runs, `replyStartNs_` holds the arrival time reported by `takeDue`. `reply`
    // uses it as the start time for outbound data; outside this block it is -1, and `nowNs()` is
    // used instead.
    const QByteArray arrived = inbound_.takeDue(now, &arrivedAt);
    if (!arrived.isEmpty()) {
        replyStartNs_ = arrivedAt;
        process(arrived);
        replyStartNs_ = -1;
    }
    const QByteArray leaving = outbound_.takeDue(nowNs());
    if (!leaving.isEmpty())
        sendNow(leaving);
    armPaceTimer();
}

// Earliest due time of the two queues.
int64_t RadioSimulator::nextDueNs() const
{
    return std::min(inbound_.nextDueNs(), outbound_.nextDueNs());
}

// Skips the system call when the timer is already set for this time. For example, next =
// 5,000,000,000 gives wake 4,999,700,000, that is `tv_sec` 4 and `tv_nsec` 999,700,000. The floor
// of 1 matters because a zero value would disarm rather than fire. With `kNever`, `when` stays
// zero and the timer is disarmed.
void RadioSimulator::armPaceTimer()
{
    const int64_t next = nextDueNs();
    if (next == armedForNs_)
        return;
    itimerspec when{};
    if (next != PacedLine::kNever) {
        const int64_t wake = std::max<int64_t>(next - kWakeEarlyNs, 1);
        when.it_value.tv_sec = time_t(wake / 1000000000LL);
        when.it_value.tv_nsec = long(wake % 1000000000LL);
    }
    // A zero value disarms; an absolute time already past fires at once.
    ::timerfd_settime(paceFd_, TFD_TIMER_ABSTIME, &when, nullptr);
    armedForNs_ = next;
}

// Handles requests until the buffer is empty or `handleOne` reports an incomplete request. An
// incomplete request stays in `received_` for the next call.
void RadioSimulator::process(const QByteArray& bytes)
{
    received_.append(bytes);
    while (!received_.isEmpty() && handleOne()) {
    }
}

namespace {

// Whether `buffer` starts with `word`, could still become it, or cannot.
enum class Prefix { Complete, Partial, Mismatch };
// With word "ABC": buffer "ABCD" is Complete, "AB" is Partial and "AX" is Mismatch.
Prefix MatchWord(const QByteArray& buffer, const QByteArray& word)
{
    if (buffer.startsWith(word))
        return Prefix::Complete;
    return word.startsWith(buffer) ? Prefix::Partial : Prefix::Mismatch;
}

} // namespace

// Needs a non-empty `received_`. Returns false only when more bytes are needed; otherwise it has
// consumed at least one byte, so the loop in `process` always ends.
bool RadioSimulator::handleOne()
{
    const auto* bytes = reinterpret_cast<const uint8_t*>(received_.constData());
    const int size = int(received_.size());
    switch (bytes[0]) {
    case 'P':
    case 'E': {
        const bool program = bytes[0] == 'P';
        const QByteArray& word = program ? LinkFrame::kProgramRequest : LinkFrame::kEndRequest;
        const Prefix match = MatchWord(received_, word);
        if (match == Prefix::Partial)
            return false;
        // Breaking out drops just the first byte below.
        if (match == Prefix::Mismatch)
            break;
        received_.remove(0, word.size());
        if (program) {
            // The first `ignoreProgram` program requests are consumed with no reply.
            if (options_.ignoreProgram > 0)
                --options_.ignoreProgram;
            else
                reply(LinkFrame::kProgramAck);
        } else {
            // The result of `persist` is not checked; the acknowledgement follows either way.
            persist();
            if (!options_.noEndAck)
                reply(QByteArray(1, char(LinkFrame::kAck)));
        }
        return true;
    }
    case LinkFrame::kIdentRequest: {
        received_.remove(0, 1);
        if (options_.ignoreIdent > 0) {
            --options_.ignoreIdent;
            return true;
        }
        // Byte 0 is `kIdentReply`, and bytes 1 to 7 hold the model, cut or space-padded to 7 (for
        // example "AB" becomes "AB" and five spaces). Byte 8 stays zero, bytes 9 to 12 hold the
        // firmware padded to 4, and the rest stay zero.
        QByteArray ident(LinkFrame::kIdentLength, '\0');
        ident[0] = char(LinkFrame::kIdentReply);
        const QByteArray model = options_.model.toLatin1().left(7).leftJustified(7, ' ');
        const QByteArray firmware = options_.firmware.toLatin1().left(4).leftJustified(4, ' ');
        ident.replace(1, 7, model);
        ident.replace(9, 4, firmware);
        reply(ident);
        return true;
    }
    case LinkFrame::kReadRequest: {
        if (size < 4)
            return false;
        // The address is big-endian: bytes 0x12 and 0x34 give 0x1234, or 4660. The length is one
        // byte, 0 to 255.
        const int address = bytes[1] * 256 + bytes[2];
        const int length = bytes[3];
        received_.remove(0, 4);
        QByteArray block = LinkFrame::DataBlock(memory_, address, length);
        // When `DataBlock` returns nothing, the request is consumed and left unanswered.
        if (block.isEmpty())
            return true;
        // Only the first read of that address gets a checksum one higher, wrapping at 255, so a
        // retry of the read succeeds.
        if (address == options_.badChecksumAddress && !badChecksumSent_) {
            badChecksumSent_ = true;
            block[4 + length] = char(uint8_t(block[4 + length]) + 1);
        }
        reply(block);
        return true;
    }
    // Layout: 4 header bytes, the payload, the checksum at 4+length, and an ack byte last at
    // `total`-1. Nothing is taken until the whole block is buffered. A block that fails any check
    // is consumed and left unanswered.
    case LinkFrame::kDataBlock: {
        if (size < 4)
            return false;
        const int length = bytes[3];
        const int total = length + LinkFrame::kBlockOverhead;
        if (size < total)
            return false;
        const int address = bytes[1] * 256 + bytes[2];
        const bool intact = bytes[total - 1] == LinkFrame::kAck &&
                            LinkFrame::Checksum(address, length, bytes + 4) == bytes[4 + length] &&
                            address + length <= kImageSize;
        if (intact) {
            std::copy(bytes + 4, bytes + 4 + length, memory_.begin() + address);
            // A cell that does not keep what it was given: the write is acknowledged all the same.
            const int corrupt = options_.corruptAddress;
            // Flips every bit of the one byte at `corruptAddress` if this write covered it.
            if (corrupt >= address && corrupt < address + length)
                memory_[size_t(corrupt)] = uint8_t(memory_[size_t(corrupt)] ^ 0xFF);
            // Marks the image for the next `persist`.
            dirty_ = true;
        }
        received_.remove(0, total);
        if (intact)
            reply(QByteArray(1, char(LinkFrame::kAck)));
        return true;
    }
    default:
        break;
    }
    received_.remove(0, 1); // not the start of any request: resynchronise on the next byte
    return true;
}

void RadioSimulator::reply(const QByteArray& bytes)
{
    // 0xAA starts no reply and is no acknowledgement, so noise can never pass for an answer.
    const QByteArray framed = QByteArray(options_.noise, char(0xAA)) + bytes;
    if (options_.paced) {
        // Inside `onPaceTick` processing, the reply is scheduled from the request's arrival time;
        // otherwise from now.
        outbound_.push(replyStartNs_ >= 0 ? replyStartNs_ : nowNs(), framed);
        armPaceTimer();
        return;
    }
    sendNow(framed);
}

void RadioSimulator::sendNow(const QByteArray& bytes)
{
    // Loops so that partial writes are continued and `EINTR` is retried. Any other error,
    // including `EAGAIN` on this non-blocking master, drops the rest.
    qsizetype written = 0;
    while (written < bytes.size()) {
        const ssize_t count = ::write(masterFd_, bytes.constData() + written, size_t(bytes.size() - written));
        if (count < 0) {
            if (errno == EINTR)
                continue;
            return; // nobody is listening; a real radio would talk into the void as well
        }
        written += count;
    }
}
