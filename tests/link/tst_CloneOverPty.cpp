/*
 * Drives the clone engine end to end against the radio simulator process, which serves a
 * pseudo-terminal device and reads or writes its own memory image file. Each test seeds that image
 * file and starts the simulator with command-line options. It then calls run, which wires the
 * link, timer, engine and prompts as the application does and waits for the single finished
 * signal. Scripted prompt answers play the user's part, and the recorded prompts and progress
 * values are compared afterwards. init resets the shared AppState, prompt, progress and launcher
 * before each test, and cleanup stops the simulator after it.
 */
#include "FixedClock.h"
#include "RadioSimulator.h"
#include "RecordingLauncher.h"
#include "RecordingProgress.h"
#include "ScriptedPrompt.h"

#include "i18n/LinkTexts.h"
#include "i18n/Texts.h"
#include "image/MemoryImage.h"
#include "link/CloneEngine.h"
#include "link/QtSerialLink.h"
#include "session/AppState.h"
#include "session/DocumentSession.h"
#include "transfer/RadioOperation.h"

#include <QFile>
#include <QProcess>
#include <QRegularExpression>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>

// The engine against trk5120-radio-sim over a real pseudo-terminal.
class TestCloneOverPty : public QObject {
    Q_OBJECT
private slots:
    void initTestCase();
    void init();
    void cleanup();
    void fullRead();
    void fullWrite();
    void failures_data();
    void failures();

private:
    bool startSimulator(const QStringList& options);
    bool run(LinkOperationKind operation);
    void writeSimImage(const MemoryImage& image);
    MemoryImage readSimImage();

    // Recreated in init, so each test gets a fresh directory that holds the simulator's image file
    // and serves as HOME.
    std::unique_ptr<QTemporaryDir> dir_;
    std::unique_ptr<QProcess> sim_;
    QString device_;
    QString imageFile_;
    // Reset in init to a default state with English texts, the firmware pair V200/V200 and an
    // existing document mine.dat; the failure cases check that this document is left unchanged.
    AppState app_;
    ScriptedPrompt prompt_;
    RecordingProgress progress_;
    RecordingLauncher launcher_;
};

void TestCloneOverPty::initTestCase()
{
    // Fails the whole run up front when the simulator program is missing, instead of failing every
    // test at start-up.
    QVERIFY2(QFile::exists(radioSimulatorProgram()), "the simulator is built into the staging tree");
}

void TestCloneOverPty::init()
{
    dir_ = std::make_unique<QTemporaryDir>();
    // Both the home and the config location point into the temporary directory, so each test
    // starts with its own.
    qputenv("HOME", dir_->path().toUtf8());
    qputenv("XDG_CONFIG_HOME", dir_->path().toUtf8());
    imageFile_ = dir_->filePath(QStringLiteral("radio.img"));
    app_ = AppState{};
    app_.Settings.LanguageIndex = kEnglish;
    app_.Versions.FirmPairs = QStringList{QStringLiteral("V200"), QStringLiteral("V200")};
    app_.DocState.DocPath = QStringLiteral("mine.dat");
    app_.DocState.IsNewDoc = 0;
    prompt_ = ScriptedPrompt{};
    progress_.values.clear();
    progress_.visible = false;
    progress_.onValue = nullptr;
    launcher_.started.clear();
}

void TestCloneOverPty::cleanup()
{
    // terminate asks the simulator to exit and the wait allows up to five seconds; resetting the
    // pointer lets the next test start a new process.
    if (sim_) {
        sim_->terminate();
        sim_->waitForFinished(5000);
        sim_.reset();
    }
}

bool TestCloneOverPty::startSimulator(const QStringList& options)
{
    sim_ = std::make_unique<QProcess>();
    sim_->setProcessChannelMode(QProcess::ForwardedErrorChannel);
    device_ = startRadioSimulator(*sim_, imageFile_, options);
    // startRadioSimulator returns the device path the simulator reports; anything not under /dev/
    // counts as a failed start.
    return device_.startsWith(QStringLiteral("/dev/"));
}

bool TestCloneOverPty::run(LinkOperationKind operation)
{
    // Wired as the main window and the command-line tool wire it.
    QtSerialLink link;
    QtLinkTimer waitTimer;
    CloneEngine engine(link, waitTimer, progress_, app_.Image);
    WireRadioQuestions(engine, app_, prompt_, launcher_, link);
    QSignalSpy finished(&engine, &CloneEngine::finished);
    // Returns false without waiting when the operation does not begin, because no finished signal
    // will come in that case.
    if (!BeginRadioOperation(app_, engine, prompt_, operation, device_))
        return false;
    // A guard against a hang, not a measure of speed.
    if (!finished.wait(60000))
        return false;
    // QCOMPARE and QVERIFY return from their enclosing function on failure, which requires a void
    // function; each lambda takes that return, so the failure is still recorded while run keeps
    // its bool result.
    [&] { QCOMPARE(finished.size(), 1); }();
    [&] { QCOMPARE(engine.state().LinkOperation, kLinkIdle); }();
    [&] { QVERIFY(!link.isOpen()); }();
    // The first argument of the single finished emission is the success flag.
    const bool success = finished.first().first().toBool();
    // A successful read is adopted into the document as the application does, with a fixed clock,
    // and its messages are told to the prompt so tests can see the completion text; a write only
    // reports completion.
    if (success && operation == kLinkRead) {
        DocumentSession session(app_);
        for (const SessionMessage& message : session.adoptRead(engine.radioIdentity(), FixedClock()).messages)
            prompt_.tell(message.id, message.text, message.icon);
    } else if (success) {
        prompt_.tell(PromptId::Completed, CompletedText(operation, kEnglish));
    }
    return success;
}

void TestCloneOverPty::writeSimImage(const MemoryImage& image)
{
    QVERIFY(writeImageFile(imageFile_, image));
}

MemoryImage TestCloneOverPty::readSimImage()
{
    // Stays zero-filled when the file cannot be opened or is not exactly kImageSize bytes, so any
    // comparison against expected contents then fails.
    MemoryImage image{};
    QFile file(imageFile_);
    if (file.open(QIODevice::ReadOnly) && file.size() == kImageSize)
        file.read(reinterpret_cast<char*>(image.data()), kImageSize);
    return image;
}

namespace {

MemoryImage RadioContents()
{
    RadioDocument doc;
    MemoryImage image;
    InitImage(image);
    EncodeDocument(doc, image);
    // Fills 0x3F3C up to, but not including, 0x3FF8 with the low byte of address times seven. For
    // example, 0x3F3C gives 16188 * 7 = 113316, whose low byte is 0xA4. A read that loses or
    // shifts bytes in this range is therefore caught.
    for (int address = 0x3F3C; address < 0x3FF8; ++address)
        image[size_t(address)] = uint8_t(address * 7);
    return image;
}

} // namespace

void TestCloneOverPty::fullRead()
{
    const MemoryImage radio = RadioContents();
    writeSimImage(radio);
    QVERIFY(startSimulator({}));
    // The single Ok answers the read confirmation; the completion message is told rather than
    // asked, but it is still recorded as the second entry.
    prompt_.answers = {PromptAnswer::Ok};
    QVERIFY(run(kLinkRead));
    QVERIFY(app_.Image == radio);
    QCOMPARE(app_.DocState.DocPath, QStringLiteral("new.dat"));
    // Adopting a read replaces the document path with new.dat and sets IsNewDoc to -1.
    QCOMPARE(app_.DocState.IsNewDoc, int16_t(-1));
    QCOMPARE(prompt_.asked.size(), 2);
    QCOMPARE(prompt_.asked[0].text, Text(Msg::ReadConfirm, kEnglish));
    QCOMPARE(prompt_.asked[0].icon, PromptIcon::Question);
    QCOMPARE(prompt_.asked[1].text, Text(Msg::ReadCompleted, kEnglish));
    QCOMPARE(progress_.values.last(), 100);
    // Progress must never go backwards during a clean read.
    QVERIFY(std::is_sorted(progress_.values.begin(), progress_.values.end()));
}

void TestCloneOverPty::fullWrite()
{
    MemoryImage before;
    // The 0x5A fill marks bytes that the write must leave alone.
    before.fill(0x5A);
    writeSimImage(before);
    QVERIFY(startSimulator({}));
    prompt_.answers = {PromptAnswer::Ok};
    QVERIFY(run(kLinkWrite));
    MemoryImage expected;
    InitImage(expected);
    EncodeDocument(app_.Doc, expected);
    const MemoryImage after = readSimImage();
    // The first 0x3F40 bytes must equal the encoded current document; everything from 0x3F40 to
    // the end must still hold the fill.
    QVERIFY(std::equal(after.begin(), after.begin() + 0x3F40, expected.begin()));
    QVERIFY(std::all_of(after.begin() + 0x3F40, after.end(), [](uint8_t b) { return b == 0x5A; }));
    QCOMPARE(prompt_.asked.last().text, Text(Msg::WriteCompleted, kEnglish));
    QCOMPARE(progress_.values.last(), 100);
    // A write leaves the document path as it was.
    QCOMPARE(app_.DocState.DocPath, QStringLiteral("mine.dat"));
}

void TestCloneOverPty::failures_data()
{
    // Each row gives the simulator options, the answers that follow the initial Ok, whether to
    // kill the simulator mid-transfer, the expected result of run and the prompt texts shown after
    // the confirmation.
    QTest::addColumn<QStringList>("options");
    QTest::addColumn<QList<PromptAnswer>>("answers");
    QTest::addColumn<bool>("killMidway");
    QTest::addColumn<bool>("success");
    QTest::addColumn<QStringList>("expectedPrompts"); // after the confirmation

    const QString check = Text(Msg::CheckConnection, kEnglish);
    const QString done = Text(Msg::ReadCompleted, kEnglish);
    QTest::newRow("program mode on the second request")
        << QStringList{"--ignore-program", "1"} << QList<PromptAnswer>{} << false << true << QStringList{done};
    QTest::newRow("identification on the second request")
        << QStringList{"--ignore-ident", "1"} << QList<PromptAnswer>{} << false << true << QStringList{done};
    QTest::newRow("never answered, retry then cancel")
        << QStringList{"--silent"} << QList<PromptAnswer>{PromptAnswer::Retry, PromptAnswer::Cancel} << false << false
        << QStringList{check, check};
    QTest::newRow("bad checksum, restart")
        << QStringList{"--bad-checksum", "0x0800"} << QList<PromptAnswer>{PromptAnswer::Ok} << false << true
        << QStringList{check, done};
    QTest::newRow("bad checksum, cancel")
        << QStringList{"--bad-checksum", "0x0800"} << QList<PromptAnswer>{PromptAnswer::Cancel} << false << false
        << QStringList{check};
    QTest::newRow("another model") << QStringList{"--model", "MH9999"} << QList<PromptAnswer>{} << false << false
                                   << QStringList{Text(Msg::ModelWrong, kEnglish)};
    QTest::newRow("incompatible firmware")
        << QStringList{"--firmware", "V201"} << QList<PromptAnswer>{PromptAnswer::No} << false << false
        << QStringList{BuildVersionMessage(QStringLiteral("V200"), QStringLiteral("V201"), 0, kEnglish)};
    QTest::newRow("no end acknowledgement")
        << QStringList{"--no-end-ack"} << QList<PromptAnswer>{} << false << true << QStringList{done};
    QTest::newRow("noise before every reply")
        << QStringList{"--noise", "2"} << QList<PromptAnswer>{PromptAnswer::Cancel} << false << false
        << QStringList{check};
    QTest::newRow("port lost midway") << QStringList{"--paced"} << QList<PromptAnswer>{} << true << false
                                      << QStringList{LinkText(LinkMsg::PortLost, kEnglish)};
}

void TestCloneOverPty::failures()
{
    QFETCH(QStringList, options);
    QFETCH(QList<PromptAnswer>, answers);
    QFETCH(bool, killMidway);
    QFETCH(bool, success);
    QFETCH(QStringList, expectedPrompts);

    writeSimImage(RadioContents());
    QVERIFY(startSimulator(options));
    // The leading Ok answers the read confirmation, so rows list only the later answers.
    prompt_.answers = QList<PromptAnswer>{PromptAnswer::Ok} + answers;
    if (killMidway)
        progress_.onValue = [this](int percent) {
            // Kills the simulator at the first progress report of at least 1% while it is still
            // running, so the port vanishes in the middle of the transfer.
            if (percent >= 1 && sim_->state() == QProcess::Running)
                sim_->kill();
        };
    const RadioDocument before = app_.Doc;

    QCOMPARE(run(kLinkRead), success);

    QStringList shown;
    // Index 0 is the confirmation, skipped so the list lines up with expectedPrompts.
    for (qsizetype i = 1; i < prompt_.asked.size(); ++i)
        shown.append(prompt_.asked[i].text);
    // "Check Connection" names the port on its second line; the pseudo-terminal has no number.
    expectedPrompts.replaceInStrings(QRegularExpression(QStringLiteral("^(Check Connection.*)$")),
                                     QStringLiteral("\\1\r\nPort: ") + device_);
    QCOMPARE(shown, expectedPrompts);
    for (const AskedPrompt& prompt : prompt_.asked) {
        if (prompt.id != PromptId::CheckConnection)
            continue;
        // Before any block: Retry/Cancel without an icon; during the blocks: OK/Cancel with a question.
        const bool duringBlocks = options.contains(QStringLiteral("--bad-checksum"));
        QCOMPARE(prompt.buttons, duringBlocks ? PromptButtons::OkCancel : PromptButtons::RetryCancel);
        QCOMPARE(prompt.icon, duringBlocks ? PromptIcon::Question : PromptIcon::None);
    }
    if (options.contains(QStringLiteral("--bad-checksum")) && success) {
        // lastIndexOf(0) finds the restart. An index above 1 means at least two reports came
        // before it, and a final 100 shows the restarted read finished.
        const qsizetype restart = progress_.values.lastIndexOf(0);
        QVERIFY(restart > 1); // back to 0% after some progress
        QCOMPARE(progress_.values.last(), 100);
    }
    if (success) {
        QCOMPARE(app_.DocState.DocPath, QStringLiteral("new.dat"));
    } else {
        QCOMPARE(app_.DocState.DocPath, QStringLiteral("mine.dat"));
        QCOMPARE(app_.DocState.IsNewDoc, int16_t(0));
        QVERIFY(app_.Doc.Data == before.Data);
        QVERIFY(app_.Doc.Channels == before.Channels);
    }
    // No case may start the launcher.
    QVERIFY(launcher_.started.isEmpty());
}

QTEST_GUILESS_MAIN(TestCloneOverPty)
#include "tst_CloneOverPty.moc"
