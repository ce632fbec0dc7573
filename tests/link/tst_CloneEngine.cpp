#include "FakeLink.h"
#include "FakeLinkTimer.h"
#include "FakeRadio.h"
#include "RecordingLauncher.h"
#include "RecordingProgress.h"
#include "ScriptedPrompt.h"

#include "files/ImageBackup.h"
#include "i18n/Texts.h"
#include "image/MemoryImage.h"
#include "link/CloneEngine.h"
#include "link/LinkFrames.h"
#include "session/AppState.h"
#include "transfer/RadioOperation.h"

#include <QCoreApplication>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>

#include <cstring>
#include <memory>

namespace {

// Frame indices of a read: "PROGRAM", identification, 1,024 read requests, "END".
constexpr int kReadFirstBlock = 2;
constexpr int kReadEnd = kReadFirstBlock + 1024;
// Of a write: 1,012 blocks.
constexpr int kWriteFirstBlock = 2;
constexpr int kWriteEnd = kWriteFirstBlock + 1012;

// How a test reshapes the radio's reply to one frame.
enum class Shape {
    Silent,        // no reply at all
    OtherAddress,  // a correct data block, but for the next address
    OneShort,      // the last byte missing
    OneLong,       // one byte more
    NotAcked,      // the trailing 0x06 replaced
    BadChecksum,   // one data byte changed
    Noise,         // two stray bytes in front, arriving with the reply
    Split,         // the reply in two pieces, the first below the threshold
    OtherModel,    // identification of an MH9999
    OtherFirmware, // identification of firmware V201
};

// Where the user cancels.
enum class CancelPoint {
    Confirmation,     // while the confirmation is still open: nothing has started
    ReplyPending,     // "PROGRAM" sent, its reply on the line, WaitTimer running
    ReplyArriving,    // while a data block is being taken (the progress moves)
    RetryQuestion,    // while "Check Connection" is open
    IdentityQuestion, // while the firmware question is open
    WriteBlocks,      // a write whose blocks are going out
};

} // namespace

Q_DECLARE_METATYPE(Shape)
Q_DECLARE_METATYPE(CancelPoint)

namespace {

// The radio, with each reply reshaped as a test row asks.
struct ScriptedRadio {
    FakeRadio radio;
    QList<QByteArray> outbox; // pieces not yet on the line
    QHash<int, Shape> shapes; // by frame index
    int frames = 0;

    void receive(const QByteArray& frame)
    {
        const int index = frames++;
        if (!shapes.contains(index)) {
            outbox.append(radio.answer(frame));
            return;
        }
        const Shape shape = shapes[index];
        QByteArray reply = radio.answer(frame);
        switch (shape) {
        case Shape::Silent:
            return;
        case Shape::OtherAddress:
            reply = LinkFrame::DataBlock(radio.memory, (uint8_t(frame[1]) * 256 + uint8_t(frame[2])) + 16, 16);
            break;
        case Shape::OneShort:
            reply.chop(1);
            break;
        case Shape::OneLong:
            reply.append(char(LinkFrame::kAck));
            break;
        case Shape::NotAcked:
            reply[reply.size() - 1] = char(0x15);
            break;
        case Shape::BadChecksum:
            reply[4] = char(reply[4] ^ 0x01);
            break;
        case Shape::Noise:
            reply.prepend(QByteArray("\x00\x55", 2));
            break;
        case Shape::Split:
            outbox.append(reply.left(2));
            reply.remove(0, 2);
            break;
        case Shape::OtherModel:
            reply.replace(1, 7, QByteArray("MH9999 "));
            break;
        case Shape::OtherFirmware:
            reply.replace(9, 4, QByteArray("V201"));
            break;
        }
        outbox.append(reply);
    }
};

MemoryImage RadioMemory()
{
    MemoryImage image;
    for (size_t i = 0; i < image.size(); ++i)
        image[i] = uint8_t(i * 13 + (i >> 8));
    return image;
}

} // namespace

// The engine in-process against a scripted radio over a fake line; WaitTimer runs out only
// when the test says so. Message boxes run a nested event loop in the program, so every
// question here delivers the events posted before it, as one would.
class TestCloneEngine : public QObject {
    Q_OBJECT
private slots:
    void init();
    void replies_data();
    void replies();
    void replyWhileQuestionOpen_data();
    void replyWhileQuestionOpen();
    void portLost_data();
    void portLost();
    void halfWritten_data();
    void halfWritten();
    void notStarted_data();
    void notStarted();
    void lostDuringConfirmation();
    void cancel_data();
    void cancel();
    void checkConnectionNamesThePort_data();
    void checkConnectionNamesThePort();

private:
    bool begin(LinkOperationKind operation, const QList<PromptAnswer>& answers);
    // Runs the operation to its end: the radio's pieces go on the line one by one, and when
    // nothing more comes WaitTimer runs out. False when the engine would hang.
    bool drive();
    QList<PromptId> shownAfterConfirmation() const;

    std::unique_ptr<AppState> app_;
    std::unique_ptr<FakeLink> link_;
    std::unique_ptr<FakeLinkTimer> timer_;
    std::unique_ptr<CloneEngine> engine_;
    ScriptedPrompt prompt_;
    RecordingProgress progress_;
    RecordingLauncher launcher_;
    ScriptedRadio radio_;
    QList<bool> finished_;
    int loseAfterFrame_ = -1;
};

void TestCloneEngine::init()
{
    engine_.reset();
    app_ = std::make_unique<AppState>();
    app_->Settings.LanguageIndex = kEnglish;
    app_->Versions.FirmPairs = QStringList{QStringLiteral("V200"), QStringLiteral("V200")};
    link_ = std::make_unique<FakeLink>();
    timer_ = std::make_unique<FakeLinkTimer>();
    prompt_ = ScriptedPrompt{};
    prompt_.onAsk = [](const AskedPrompt&) { QCoreApplication::sendPostedEvents(); };
    progress_ = RecordingProgress{};
    launcher_ = RecordingLauncher{};
    radio_ = ScriptedRadio{};
    radio_.radio.memory = RadioMemory();
    finished_.clear();
    loseAfterFrame_ = -1;
    engine_ = std::make_unique<CloneEngine>(*link_, *timer_, progress_, app_->Image);
    WireRadioQuestions(*engine_, *app_, prompt_, launcher_, *link_);
    connect(engine_.get(), &CloneEngine::finished, this, [this](bool success) { finished_.append(success); });
    link_->onWrite = [this](const QByteArray& frame) { radio_.receive(frame); };
}

bool TestCloneEngine::begin(LinkOperationKind operation, const QList<PromptAnswer>& answers)
{
    prompt_.answers = QList<PromptAnswer>{PromptAnswer::Ok} + answers;
    return BeginRadioOperation(*app_, *engine_, prompt_, operation, QStringLiteral("fake"));
}

bool TestCloneEngine::drive()
{
    for (int step = 0; step < 100000; ++step) {
        QCoreApplication::sendPostedEvents();
        if (!engine_->isBusy())
            return true;
        if (loseAfterFrame_ >= 0 && link_->sent.size() > loseAfterFrame_) {
            loseAfterFrame_ = -1;
            link_->lose();
            continue;
        }
        if (!radio_.outbox.isEmpty())
            link_->feed(radio_.outbox.takeFirst());
        else if (!timer_->fire())
            return false;
    }
    return false;
}

QList<PromptId> TestCloneEngine::shownAfterConfirmation() const
{
    QList<PromptId> ids = prompt_.ids();
    if (!ids.isEmpty())
        ids.removeFirst();
    return ids;
}

void TestCloneEngine::replies_data()
{
    QTest::addColumn<int>("operation");
    QTest::addColumn<QList<int>>("frames");
    QTest::addColumn<Shape>("shape");
    QTest::addColumn<QList<PromptAnswer>>("answers");
    QTest::addColumn<bool>("success");
    QTest::addColumn<QList<PromptId>>("shown");

    using Ids = QList<PromptId>;
    using Answers = QList<PromptAnswer>;
    const Ids none;
    const Ids check{PromptId::CheckConnection};
    const QList<int> block{kReadFirstBlock + 5};

    // Block replies the engine must not take: each leaves a silence, then the restart question.
    QTest::newRow("block for another address")
        << int(kLinkRead) << block << Shape::OtherAddress << Answers{PromptAnswer::Cancel} << false << check;
    QTest::newRow("block one byte short, then restart")
        << int(kLinkRead) << block << Shape::OneShort << Answers{PromptAnswer::Ok} << true << check;
    QTest::newRow("block one byte long") << int(kLinkRead) << block << Shape::OneLong << Answers{PromptAnswer::Cancel}
                                         << false << check;
    QTest::newRow("block without trailing acknowledge")
        << int(kLinkRead) << block << Shape::NotAcked << Answers{PromptAnswer::Cancel} << false << check;
    QTest::newRow("block with bad checksum, then restart")
        << int(kLinkRead) << block << Shape::BadChecksum << Answers{PromptAnswer::Ok} << true << check;
    QTest::newRow("noise before a block")
        << int(kLinkRead) << block << Shape::Noise << Answers{PromptAnswer::Cancel} << false << check;
    // Before the blocks a missing reply is resent once without a question.
    QTest::newRow("noise before the program-mode reply")
        << int(kLinkRead) << QList<int>{0} << Shape::Noise << Answers{} << true << none;
    QTest::newRow("identification unanswered twice, retry")
        << int(kLinkRead) << QList<int>{1, 2} << Shape::Silent << Answers{PromptAnswer::Retry} << true << check;
    QTest::newRow("program mode never answered, cancel")
        << int(kLinkRead) << QList<int>{0, 1} << Shape::Silent << Answers{PromptAnswer::Cancel} << false << check;
    // Pieces are gathered until the expected length has arrived.
    QTest::newRow("every reply in pieces")
        << int(kLinkRead) << QList<int>{0, 1, kReadFirstBlock, kReadFirstBlock + 1, kReadEnd} << Shape::Split
        << Answers{} << true << none;
    QTest::newRow("end request unanswered")
        << int(kLinkRead) << QList<int>{kReadEnd} << Shape::Silent << Answers{} << true << none;
    QTest::newRow("another model") << int(kLinkRead) << QList<int>{1} << Shape::OtherModel << Answers{} << false
                                   << Ids{PromptId::WrongModel};
    QTest::newRow("other firmware, do not start it")
        << int(kLinkRead) << QList<int>{1} << Shape::OtherFirmware << Answers{PromptAnswer::No} << false
        << Ids{PromptId::StartOtherVersion};
    // Given up after blocks went out: the radio holds part of each image, and is said to.
    QTest::newRow("write, a block not acknowledged")
        << int(kLinkWrite) << QList<int>{kWriteFirstBlock + 3} << Shape::OneLong << Answers{PromptAnswer::Cancel}
        << false << Ids{PromptId::CheckConnection, PromptId::HalfWritten};
    QTest::newRow("write, acknowledgements in pieces")
        << int(kLinkWrite) << QList<int>{0, 1} << Shape::Split << Answers{} << true << none;
}

void TestCloneEngine::replies()
{
    QFETCH(int, operation);
    QFETCH(QList<int>, frames);
    QFETCH(Shape, shape);
    QFETCH(QList<PromptAnswer>, answers);
    QFETCH(bool, success);
    QFETCH(QList<PromptId>, shown);

    for (const int frame : frames)
        radio_.shapes.insert(frame, shape);
    const MemoryImage radioBefore = radio_.radio.memory;
    QVERIFY(begin(LinkOperationKind(operation), answers));
    QVERIFY(drive());

    QCOMPARE(finished_, QList<bool>{success});
    QCOMPARE(shownAfterConfirmation(), shown);
    QVERIFY(prompt_.unexpected.isEmpty());
    QVERIFY(!link_->isOpen());
    QVERIFY(!progress_.visible);
    for (const AskedPrompt& asked : prompt_.asked) {
        if (asked.id != PromptId::CheckConnection)
            continue;
        // Before any block Retry/Cancel without an icon; during the blocks OK/Cancel with a question.
        const bool duringBlocks = frames.first() >= kReadFirstBlock;
        QCOMPARE(asked.buttons, duringBlocks ? PromptButtons::OkCancel : PromptButtons::RetryCancel);
        QCOMPARE(asked.icon, duringBlocks ? PromptIcon::Question : PromptIcon::None);
    }
    if (!success) {
        if (shape == Shape::OtherModel || shape == Shape::OtherFirmware)
            QCOMPARE(link_->sent.last(), LinkFrame::kEndRequest);
        if (operation == kLinkWrite)
            QCOMPARE(radio_.radio.memory[size_t(kImageSize - 1)], radioBefore[size_t(kImageSize - 1)]);
        return;
    }
    QCOMPARE(progress_.values.last(), 100);
    if (operation == kLinkRead) {
        QVERIFY(app_->Image == radio_.radio.memory);
    } else {
        MemoryImage expected;
        InitImage(expected);
        EncodeDocument(app_->Doc, expected);
        QVERIFY(std::equal(expected.begin(), expected.begin() + 0x3F40, radio_.radio.memory.begin()));
        QVERIFY(std::equal(radioBefore.begin() + 0x3F40, radioBefore.end(), radio_.radio.memory.begin() + 0x3F40));
    }
    if (shown.isEmpty()) {
        QVERIFY(std::is_sorted(progress_.values.begin(), progress_.values.end()));
    } else if (shown == QList<PromptId>{PromptId::CheckConnection} && frames.first() >= kReadFirstBlock) {
        // The restart begins again with the handshake, and the display with 0 %.
        QCOMPARE(link_->sent.count(LinkFrame::kProgramRequest), 2);
        QVERIFY(progress_.values.lastIndexOf(0) > 0);
    }
}

void TestCloneEngine::replyWhileQuestionOpen_data()
{
    QTest::addColumn<QList<int>>("silentFrames");
    QTest::addColumn<QByteArray>("lateReply");
    QTest::addColumn<int>("framesSent");
    QTest::addColumn<bool>("lost"); // the port vanishes as well, and the user answers Retry/OK

    QTest::newRow("program-mode reply during the retry question")
        << QList<int>{0, 1} << LinkFrame::kProgramAck << 2 << false;
    QTest::newRow("data block during the restart question")
        << QList<int>{kReadFirstBlock} << LinkFrame::DataBlock(RadioMemory(), 0, 16) << 3 << false;
    QTest::newRow("port lost during the retry question") << QList<int>{0, 1} << QByteArray() << 2 << true;
    QTest::newRow("port lost during the restart question") << QList<int>{kReadFirstBlock} << QByteArray() << 3 << true;
}

void TestCloneEngine::replyWhileQuestionOpen()
{
    QFETCH(QList<int>, silentFrames);
    QFETCH(QByteArray, lateReply);
    QFETCH(int, framesSent);
    QFETCH(bool, lost);

    for (const int frame : silentFrames)
        radio_.shapes.insert(frame, Shape::Silent);
    const bool beforeBlocks = silentFrames.first() < kReadFirstBlock;
    const PromptAnswer goOn = beforeBlocks ? PromptAnswer::Retry : PromptAnswer::Ok;
    QVERIFY(begin(kLinkRead, {lost ? goOn : PromptAnswer::Cancel}));
    prompt_.onAsk = [this, lateReply, lost](const AskedPrompt& asked) {
        if (asked.id == PromptId::CheckConnection) {
            link_->feed(lateReply);
            if (lost)
                link_->lose();
        }
        QCoreApplication::sendPostedEvents();
    };
    QVERIFY(drive());

    // A reply to the question's frame came too late, and a lost port cannot be retried: the
    // operation ends as failed without another frame.
    QCOMPARE(finished_, QList<bool>{false});
    QCOMPARE(int(link_->sent.size()), framesSent);
    QCOMPARE(prompt_.count(PromptId::PortLost), lost ? 1 : 0);
    QVERIFY(app_->Image[0] == 0xFF);
}

void TestCloneEngine::portLost_data()
{
    QTest::addColumn<int>("loseAfterFrame"); // the port vanishes once this frame has gone out
    QTest::addColumn<int>("failWriteAt");    // the port dies while this frame goes out
    QTest::addColumn<Shape>("identShape");
    QTest::addColumn<bool>("success");

    QTest::newRow("program mode requested") << 0 << -1 << Shape::Split << false;
    QTest::newRow("identification requested") << 1 << -1 << Shape::Split << false;
    QTest::newRow("blocks") << kReadFirstBlock + 100 << -1 << Shape::Split << false;
    QTest::newRow("end request sent") << kReadEnd << -1 << Shape::Split << true;
    QTest::newRow("end request after another model") << 2 << -1 << Shape::OtherModel << false;
    QTest::newRow("while sending program mode") << -1 << 0 << Shape::Split << false;
    QTest::newRow("while sending a block") << -1 << kReadFirstBlock + 7 << Shape::Split << false;
    // The end request never reached the radio: the read did not complete.
    QTest::newRow("while sending the end request") << -1 << kReadEnd << Shape::Split << false;
}

void TestCloneEngine::portLost()
{
    QFETCH(int, loseAfterFrame);
    QFETCH(int, failWriteAt);
    QFETCH(Shape, identShape);
    QFETCH(bool, success);

    radio_.shapes.insert(1, identShape);
    loseAfterFrame_ = loseAfterFrame;
    link_->failWriteAt = failWriteAt;
    QVERIFY(begin(kLinkRead, {}));
    QVERIFY(drive());
    // Anything still posted would be a second loss notice.
    QCoreApplication::sendPostedEvents();

    QCOMPARE(finished_, QList<bool>{success});
    QCOMPARE(prompt_.count(PromptId::PortLost), success ? 0 : 1);
    QCOMPARE(prompt_.count(PromptId::WrongModel), identShape == Shape::OtherModel ? 1 : 0);
    QVERIFY(!link_->isOpen());
    QVERIFY(!engine_->isBusy());
    for (const AskedPrompt& asked : prompt_.asked) {
        if (asked.id == PromptId::PortLost)
            QCOMPARE(asked.icon, PromptIcon::Critical);
    }
}

void TestCloneEngine::halfWritten_data()
{
    QTest::addColumn<int>("failWriteAt"); // the line is cut while this frame goes out
    QTest::addColumn<bool>("backupOfPort");
    QTest::addColumn<QList<PromptId>>("shown");

    using Ids = QList<PromptId>;
    QTest::newRow("cut before the first block") << kWriteFirstBlock - 1 << true << Ids{PromptId::PortLost};
    QTest::newRow("cut mid-write") << kWriteFirstBlock + 500 << true << Ids{PromptId::PortLost, PromptId::HalfWritten};
    QTest::newRow("cut mid-write, no read of the port")
        << kWriteFirstBlock + 500 << false << Ids{PromptId::PortLost, PromptId::HalfWritten};
    QTest::newRow("cut at the first block")
        << kWriteFirstBlock << true << Ids{PromptId::PortLost, PromptId::HalfWritten};
    // The end request never went out, but every block did: still not a complete write.
    QTest::newRow("cut at the end request") << kWriteEnd << true << Ids{PromptId::PortLost, PromptId::HalfWritten};
}

// A write cut off once blocks have gone out leaves the radio with part of the new image and part
// of its old one: after "The operation was not completed." the user is told so, and how to put
// it right: write again, or write back the backup of the last read through that port, named.
void TestCloneEngine::halfWritten()
{
    QFETCH(int, failWriteAt);
    QFETCH(bool, backupOfPort);
    QFETCH(QList<PromptId>, shown);

    QTemporaryDir data;
    qputenv("XDG_DATA_HOME", data.path().toUtf8());
    const QString device = QStringLiteral("/dev/fake-radio");
    // Reads of this radio through its port and, later, of another radio through another port.
    const QDateTime read(QDate(2026, 12, 13), QTime(21, 2));
    QVERIFY(WriteImageBackup(BackupFolder(), radio_.radio.memory, "MH5120", "V200", read.addDays(-1), {device, {}})
                .written);
    if (backupOfPort)
        QVERIFY(WriteImageBackup(BackupFolder(), radio_.radio.memory, "MH5120", "V200", read, {device, {}}).written);
    QVERIFY(WriteImageBackup(BackupFolder(), radio_.radio.memory, "MH5120", "V200", read.addSecs(60),
                             {QStringLiteral("/dev/other-radio"), {}})
                .written);
    if (!backupOfPort)
        QVERIFY(QFile::remove(BackupFolder() + "/20261212-210200_MH5120_V200.port"));

    const MemoryImage before = radio_.radio.memory;
    link_->failWriteAt = failWriteAt;
    prompt_.answers = {PromptAnswer::Ok};
    QVERIFY(BeginRadioOperation(*app_, *engine_, prompt_, kLinkWrite, device));
    const bool ended = drive();
    QCoreApplication::sendPostedEvents();
    const QString folder = BackupFolder();
    qunsetenv("XDG_DATA_HOME");
    QVERIFY(ended);

    QCOMPARE(finished_, QList<bool>{false});
    QCOMPARE(shownAfterConfirmation(), shown);
    // The radio holds what it held where no block arrived, and the new image where one did.
    const int blocksIn = qMax(0, qMin(failWriteAt, kWriteEnd) - kWriteFirstBlock);
    QCOMPARE(std::memcmp(radio_.radio.memory.data() + blocksIn * 16, before.data() + blocksIn * 16,
                         size_t(kImageSize - blocksIn * 16)),
             0);
    if (!shown.contains(PromptId::HalfWritten))
        return;
    const AskedPrompt& told = prompt_.asked.last();
    QCOMPARE(told.id, PromptId::HalfWritten);
    QCOMPARE(told.icon, PromptIcon::Exclamation);
    const QString start = QStringLiteral("The radio is half written: it now holds part of this configuration and part "
                                         "of what it held before, and may not work as it should. Write the "
                                         "configuration to it again");
    QVERIFY2(told.text.startsWith(start), qPrintable(told.text));
    if (backupOfPort)
        QCOMPARE(told.text.mid(start.size()),
                 QStringLiteral(", or write back the backup of its last read through /dev/fake-radio at "
                                "2026-12-13 21:02:00:\n") +
                     folder + QStringLiteral("/20261213-210200_MH5120_V200.img"));
    else
        QCOMPARE(told.text.mid(start.size()), QStringLiteral(". No backup of a read through /dev/fake-radio is known "
                                                             "to bring back what it held."));
}

void TestCloneEngine::notStarted_data()
{
    QTest::addColumn<LinkOpenFailure>("openFailure");
    QTest::addColumn<PromptAnswer>("confirmation");
    QTest::addColumn<QList<PromptId>>("shown");

    QTest::newRow("port cannot be opened")
        << LinkOpenFailure::NotFound << PromptAnswer::Ok << QList<PromptId>{PromptId::PortOpenFailed};
    QTest::newRow("confirmation declined")
        << LinkOpenFailure::None << PromptAnswer::Cancel << QList<PromptId>{PromptId::ReadConfirm};
}

void TestCloneEngine::notStarted()
{
    QFETCH(LinkOpenFailure, openFailure);
    QFETCH(PromptAnswer, confirmation);
    QFETCH(QList<PromptId>, shown);

    link_->openFailure = openFailure;
    prompt_.answers = {confirmation};
    QVERIFY(!BeginRadioOperation(*app_, *engine_, prompt_, kLinkRead, QStringLiteral("fake")));
    QCOMPARE(prompt_.ids(), shown);
    QVERIFY(link_->sent.isEmpty());
    QVERIFY(!link_->isOpen());
    QVERIFY(!engine_->isBusy());
    QVERIFY(progress_.values.isEmpty());
    QCoreApplication::sendPostedEvents();
    QVERIFY(finished_.isEmpty());
}

void TestCloneEngine::lostDuringConfirmation()
{
    // Stray bytes and the loss arrive while the user still reads the confirmation.
    prompt_.onAsk = [this](const AskedPrompt& asked) {
        if (asked.id == PromptId::ReadConfirm) {
            link_->feed(LinkFrame::kProgramAck);
            link_->lose();
        }
        QCoreApplication::sendPostedEvents();
    };
    QVERIFY(begin(kLinkRead, {}));
    QVERIFY(drive());

    QCOMPARE(finished_, QList<bool>{false});
    QCOMPARE(prompt_.ids(), (QList<PromptId>{PromptId::ReadConfirm, PromptId::PortLost}));
    QVERIFY(link_->sent.isEmpty());
}

void TestCloneEngine::cancel_data()
{
    QTest::addColumn<int>("operation");
    QTest::addColumn<CancelPoint>("point");
    QTest::addColumn<bool>("cancelled"); // false: the cancel is refused and the operation goes on
    QTest::addColumn<int>("framesSent"); // -1: as many as a complete operation sends
    QTest::addColumn<QList<PromptId>>("shown");

    using Ids = QList<PromptId>;
    QTest::newRow("read, during the confirmation") << int(kLinkRead) << CancelPoint::Confirmation << true << 0 << Ids{};
    QTest::newRow("read, reply on its way") << int(kLinkRead) << CancelPoint::ReplyPending << true << 1 << Ids{};
    QTest::newRow("read, block arriving")
        << int(kLinkRead) << CancelPoint::ReplyArriving << true << kReadFirstBlock + 99 << Ids{};
    QTest::newRow("read, Check Connection open")
        << int(kLinkRead) << CancelPoint::RetryQuestion << true << 2 << Ids{PromptId::CheckConnection};
    QTest::newRow("read, firmware question open")
        << int(kLinkRead) << CancelPoint::IdentityQuestion << true << 2 << Ids{PromptId::StartOtherVersion};
    QTest::newRow("write, before the first block")
        << int(kLinkWrite) << CancelPoint::ReplyPending << true << 1 << Ids{};
    QTest::newRow("write, blocks going out: refused")
        << int(kLinkWrite) << CancelPoint::WriteBlocks << false << -1 << Ids{};
}

void TestCloneEngine::cancel()
{
    QFETCH(int, operation);
    QFETCH(CancelPoint, point);
    QFETCH(bool, cancelled);
    QFETCH(int, framesSent);
    QFETCH(QList<PromptId>, shown);

    QList<bool> accepted;
    const auto cancelNow = [this, &accepted] { accepted.append(engine_->cancelTransfer()); };
    QList<PromptAnswer> answers;
    switch (point) {
    case CancelPoint::Confirmation:
        prompt_.onAsk = [&](const AskedPrompt& asked) {
            if (asked.id == PromptId::ReadConfirm)
                cancelNow();
        };
        break;
    case CancelPoint::ReplyPending:
        break;
    case CancelPoint::ReplyArriving:
    case CancelPoint::WriteBlocks:
        progress_.onValue = [&](int percent) {
            if (percent == 10)
                cancelNow();
        };
        break;
    case CancelPoint::RetryQuestion:
        radio_.shapes.insert(0, Shape::Silent);
        radio_.shapes.insert(1, Shape::Silent);
        answers = {PromptAnswer::Retry}; // the answer comes after the cancel and changes nothing
        prompt_.onAsk = [&](const AskedPrompt& asked) {
            if (asked.id == PromptId::CheckConnection)
                cancelNow();
        };
        break;
    case CancelPoint::IdentityQuestion:
        radio_.shapes.insert(1, Shape::OtherFirmware);
        answers = {PromptAnswer::No};
        prompt_.onAsk = [&](const AskedPrompt& asked) {
            if (asked.id == PromptId::StartOtherVersion)
                cancelNow();
        };
        break;
    }
    QCOMPARE(begin(LinkOperationKind(operation), answers), point != CancelPoint::Confirmation);
    if (point == CancelPoint::ReplyPending) {
        QVERIFY(timer_->isActive());
        QVERIFY(!radio_.outbox.isEmpty());
        cancelNow();
    }
    QVERIFY(drive());
    QCoreApplication::sendPostedEvents();

    QCOMPARE(accepted, QList<bool>{cancelled});
    QVERIFY(!engine_->isBusy());
    QVERIFY(!link_->isOpen());
    QVERIFY(!timer_->isActive());
    QVERIFY(!progress_.visible);
    QCOMPARE(shownAfterConfirmation(), shown);
    QVERIFY(launcher_.started.isEmpty());
    if (!cancelled) {
        QCOMPARE(finished_, QList<bool>{true});
        QCOMPARE(int(link_->sent.size()), kWriteEnd + 1);
        return;
    }
    QCOMPARE(int(link_->sent.size()), framesSent);
    // A cancel before the start is a declined confirmation: nothing to report.
    QCOMPARE(finished_, point == CancelPoint::Confirmation ? QList<bool>{} : QList<bool>{false});
    QCOMPARE(engine_->wasCancelled(), point != CancelPoint::Confirmation);
    // Nothing the cancelled engine does afterwards: a late reply is not taken, no time-out runs.
    link_->feed(LinkFrame::kProgramAck);
    QVERIFY(!timer_->fire());
    QCOMPARE(int(link_->sent.size()), framesSent);
    QVERIFY(!engine_->cancelTransfer());
}

void TestCloneEngine::checkConnectionNamesThePort_data()
{
    QTest::addColumn<int>("language");
    QTest::addColumn<QByteArray>("settings");
    QTest::addColumn<QString>("text");
    QTest::newRow("numbered device") << 1 << QByteArray("[ports]\nCOM3=fake\n")
                                     << "Check Connection. Retry or Cancel?\r\nPort: COM3 (fake)";
    QTest::newRow("device without a number, Chinese")
        << 2 << QByteArray("[ports]\nCOM3=/dev/ttyUSB0\n") << "检测连接。重试或取消？\r\n端口：fake";
}

void TestCloneEngine::checkConnectionNamesThePort()
{
    QFETCH(int, language);
    QFETCH(QByteArray, settings);
    QFETCH(QString, text);
    QTemporaryDir dir;
    app_->Paths.settingsPath = dir.filePath(QStringLiteral("mysetup.ini"));
    QFile file(app_->Paths.settingsPath);
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.write(settings);
    file.close();
    app_->Settings.LanguageIndex = Language(language);
    radio_.shapes.insert(0, Shape::Silent);
    radio_.shapes.insert(1, Shape::Silent);
    QVERIFY(begin(kLinkRead, {PromptAnswer::Cancel}));
    QVERIFY(drive());
    QCOMPARE(shownAfterConfirmation(), QList<PromptId>{PromptId::CheckConnection});
    QCOMPARE(prompt_.asked.back().text, text);
}

QTEST_GUILESS_MAIN(TestCloneEngine)
#include "tst_CloneEngine.moc"
