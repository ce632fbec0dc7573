#include "FileBytes.h"
#include "GuiTestSupport.h"
#include "RadioSimulator.h"
#include "TypedMHz.h"
#include "session/DocumentEditor.h"

#include "app/ProgressWindow.h"
#include "document/RadioDocumentOps.h"
#include "editors/channels/ChannelWindow.h"
#include "files/DataFile.h"
#include "files/ImageBackup.h"
#include "image/MemoryImage.h"
#include "link/CloneEngine.h"
#include "settings/Settings.h"

#include <QProgressBar>
#include <QTableWidget>

#include <QAction>
#include <QProcess>

Q_DECLARE_METATYPE(PromptId)

namespace {
// Where the simulator keeps the radio's memory; it saves it there when it ends.
QString RadioImageFile(const TestInstall& install)
{
    return install.filePath(QStringLiteral("radio.img"));
}

// The image of a radio that holds `doc`.
MemoryImage ImageOf(const RadioDocument& doc)
{
    MemoryImage image;
    InitImage(image);
    EncodeDocument(doc, image);
    return image;
}

// The program's document with one setting changed: what a radio holds that the read must bring.
RadioDocument WithVoxSwitched(const RadioDocument& doc)
{
    RadioDocument changed = doc;
    changed.Data.Opt.VoxFunction = doc.Data.Opt.VoxFunction ? 0 : 1;
    return changed;
}

const QString kFakeDevice = QStringLiteral("/dev/fake-radio");
} // namespace

// Reads and writes through the main window. One read and one write go to the radio simulator
// on a pseudo-terminal (never a real port of the machine), so the program's own serial port
// is covered; the other cases talk to a radio on a fake line, which answers at once.
class RadioTest : public QObject {
    Q_OBJECT
private slots:
    void cleanup();
    void readThenWrite();
    void readReopensChannelWindow();
    void backupThatCannotBeWritten();
    void verifyAfterWrite_data();
    void verifyAfterWrite();
    void cancelRead();

private:
    bool startSimulator(TestInstall& install, const MemoryImage& image);
    static void connectRadioWithVoxSwitched(TestProgram& program, FakeRadioLine& line, RadioDocument& onRadio);
    QProcess* sim_ = nullptr;
    QString device_;
};

void RadioTest::cleanup()
{
    if (sim_) {
        sim_->closeWriteChannel();
        if (!sim_->waitForFinished(5000))
            sim_->kill();
        delete sim_;
        sim_ = nullptr;
    }
}

bool RadioTest::startSimulator(TestInstall& install, const MemoryImage& image)
{
    const QString imageFile = RadioImageFile(install);
    if (!writeImageFile(imageFile, image))
        return false;
    sim_ = new QProcess;
    device_ = startRadioSimulator(*sim_, imageFile);
    return device_.startsWith(QLatin1Char('/'));
}

// Puts a radio that holds the program's document with one setting changed on the line and
// points the main window at it; `onRadio` receives what the radio holds.
void RadioTest::connectRadioWithVoxSwitched(TestProgram& program, FakeRadioLine& line, RadioDocument& onRadio)
{
    onRadio = WithVoxSwitched(program.app.Doc);
    line.radio.memory = ImageOf(onRadio);
    program.window->setPortDevice(kFakeDevice);
}

// The one read and the one write over the program's serial port, to the simulator.
void RadioTest::readThenWrite()
{
    if (!QFile::exists(radioSimulatorProgram()))
        QSKIP("the radio simulator is not built");
    TestInstall install;
    TestProgram program(install);
    program.showAndActivate();
    MainWindow& w = *program.window;

    const RadioDocument onRadio = WithVoxSwitched(program.app.Doc);
    QVERIFY(startSimulator(install, ImageOf(onRadio)));
    w.setPortDevice(device_);

    const int windowsBefore = program.editors.created;
    program.prompt.answers = {PromptAnswer::Ok, PromptAnswer::Ok};
    w.findChild<QAction*>(QStringLiteral("mnuReadFromRadio"))->trigger();
    QVERIFY(w.progressHost().isProgressVisible());
    QCOMPARE(w.progressHost().window()->windowTitle(), QStringLiteral("Read data from radio"));
    QTRY_VERIFY_WITH_TIMEOUT(!w.radioLink().isBusy(), 60000);
    // The completion names the backup the read was kept in, on a line of its own.
    const QString backup = BackupFolder() + QStringLiteral("/20260115-120000_MH5120_V200.img");
    QCOMPARE(program.prompt.texts(), QStringList({"Read data from radio.\r\nDo you wish continue?",
                                                  "Read Data Completed.\r\nBackup of the radio's data: " + backup}));
    QVERIFY(!w.progressHost().isProgressVisible());
    QCOMPARE(program.app.Doc.Data.Opt.VoxFunction, onRadio.Data.Opt.VoxFunction);
    QCOMPARE(program.app.DocState.DocPath, QStringLiteral("new.dat"));
    QCOMPARE(program.app.DocState.IsNewDoc, int16_t(-1));
    QCOMPARE(program.editors.created, windowsBefore + 1);
    QVERIFY(w.windowTitle().endsWith(QStringLiteral("[File Name:new.dat][*]")));
    // The radio's image is kept, named by the time and the radio's identity.
    QCOMPARE(fileBytes(BackupFolder() + QStringLiteral("/20260115-120000_MH5120_V200.img")),
             QByteArray(reinterpret_cast<const char*>(ImageOf(onRadio).data()), kImageSize));

    // Write it back with another change; the radio keeps what it receives.
    program.app.Doc.Data.Opt.VoxFunction = onRadio.Data.Opt.VoxFunction ? 0 : 1;
    program.prompt.asked.clear();
    program.prompt.answers = {PromptAnswer::Ok, PromptAnswer::Ok};
    w.findChild<QAction*>(QStringLiteral("WriteRadio"))->trigger();
    QTRY_COMPARE_WITH_TIMEOUT(program.prompt.asked.size(), size_t(2), 60000);
    QTRY_VERIFY(!w.radioLink().isBusy());
    QCOMPARE(program.prompt.texts(),
             QStringList({"Write data to radio.\r\nDo you wish continue?", "Write Data Completed."}));
    // Its details said what the write changes on the radio against the read before through the
    // same port: one setting.
    const QStringList details = program.prompt.asked.first().details.split(QLatin1Char('\n'));
    QCOMPARE(details.size(), 2);
    QCOMPARE(details.first(), QStringLiteral("Compared with the read of ") + device_ +
                                  QStringLiteral(" at 2026-01-15 12:00:00 (backup "
                                                 "20260115-120000_MH5120_V200.img), the write changes on the radio:"));
    QVERIFY2(details.last().contains(QStringLiteral("VOX"), Qt::CaseInsensitive), qPrintable(details.last()));
    const MemoryImage expected = ImageOf(program.app.Doc);
    cleanup(); // the simulator saves its memory when it ends
    QFile f(RadioImageFile(install));
    QVERIFY(f.open(QIODevice::ReadOnly));
    const QByteArray written = f.readAll();
    QCOMPARE(written.size(), kImageSize);
    QCOMPARE(written.left(0x3F40), QByteArray(reinterpret_cast<const char*>(expected.data()), 0x3F40));
    QVERIFY(program.prompt.unexpected.isEmpty());
}

// After a read the channel window is a new one, showing the radio's channels; Undo takes the
// read back to the edited document, in a fresh channel window again.
void RadioTest::readReopensChannelWindow()
{
    TestInstall install;
    FakeRadioLine line;
    TestProgram program(install, QStringLiteral("en_US"), TestEditors::Real, &line);
    program.showAndActivate();
    MainWindow& w = *program.window;
    QPointer<QWidget> before = w.childWindow(ChildKind::ChannelInfo);
    QVERIFY(before);

    RadioDocument onRadio = program.app.Doc;
    const int mode = ActiveMode(onRadio.Data);
    const int group = onRadio.Data.CurGroup[mode];
    QVERIFY(group >= 1 && group <= 9);
    AddChannel(onRadio, 17, mode, group, MHz(QStringLiteral("28.1234")));
    // An edit that Undo could take back until the read replaces the document.
    program.app.Doc.Data.Opt.TotTime = int16_t(program.app.Doc.Data.Opt.TotTime == 3 ? 6 : 3);
    w.documentEditor().commit(QStringLiteral("TOT"));
    QVERIFY(w.history().canUndo());
    const auto edited = std::make_unique<RadioDocument>(program.app.Doc);
    line.radio.memory = ImageOf(onRadio);
    w.setPortDevice(kFakeDevice);
    program.prompt.answers = {PromptAnswer::Ok, PromptAnswer::Ok};
    w.findChild<QAction*>(QStringLiteral("mnuReadFromRadio"))->trigger();
    QTRY_VERIFY_WITH_TIMEOUT(!w.radioLink().isBusy(), 60000);
    QCOMPARE(line.link.openedDevice, kFakeDevice);
    QVERIFY(before.isNull());
    QAction* undo = w.findChild<QAction*>(QStringLiteral("mnuEditUndo"));
    QCOMPARE(undo->text(), QStringLiteral("&Undo read from radio"));
    auto* channels = qobject_cast<ChannelWindow*>(w.childWindow(ChildKind::ChannelInfo));
    QVERIFY(channels);
    QCOMPARE(channels->shownGroup(), group);
    QCOMPARE(channels->grid()->item(16, 1)->text(), QStringLiteral("28.1234"));

    const QPointer<QWidget> readWindow = channels;
    undo->trigger();
    QVERIFY(readWindow.isNull());
    QVERIFY(DocumentHistory::SameContent(program.app.Doc, *edited));
    QVERIFY(w.childWindow(ChildKind::ChannelInfo));
    QCOMPARE(undo->text(), QStringLiteral("&Undo TOT"));
}

// A backup that cannot be written is reported after the completion; the read still counts.
void RadioTest::backupThatCannotBeWritten()
{
    TestInstall install;
    FakeRadioLine line;
    TestProgram program(install, QStringLiteral("en_US"), TestEditors::StandIn, &line);
    program.showAndActivate();
    MainWindow& w = *program.window;
    RadioDocument onRadio;
    connectRadioWithVoxSwitched(program, line, onRadio);

    // A file where the folder belongs: no rights make it writable, root's included.
    const QString folder = BackupFolder();
    QDir(folder).removeRecursively();
    QVERIFY(QDir().mkpath(QFileInfo(folder).path()));
    {
        QFile blocker(folder);
        QVERIFY(blocker.open(QIODevice::WriteOnly));
    }
    program.prompt.answers = {PromptAnswer::Ok};
    w.findChild<QAction*>(QStringLiteral("mnuReadFromRadio"))->trigger();
    QTRY_VERIFY_WITH_TIMEOUT(!w.radioLink().isBusy(), 60000);
    QFile::remove(folder);
    QCOMPARE(program.prompt.ids(),
             QList<PromptId>({PromptId::ReadConfirm, PromptId::Completed, PromptId::BackupFailed}));
    QVERIFY(program.prompt.texts().last().contains(folder));
    QCOMPARE(program.prompt.asked.last().icon, PromptIcon::Exclamation);
    QCOMPARE(program.app.Doc.Data.Opt.VoxFunction, onRadio.Data.Opt.VoxFunction);
}

// Setup > Verify after Write: remembered in mysetup.ini; when on, a write is read back and the
// completion message says what the read-back found.
void RadioTest::verifyAfterWrite_data()
{
    QTest::addColumn<bool>("verify");
    QTest::addColumn<int>("corruptAddress"); // of the radio, -1: none
    QTest::addColumn<PromptId>("reported");
    QTest::addColumn<QString>("message");
    QTest::newRow("off") << false << -1 << PromptId::Completed << "Write Data Completed.";
    QTest::newRow("on") << true << -1 << PromptId::Completed
                        << "Write Data Completed.\r\nVerified: the radio holds exactly what was written.";
    QTest::newRow("on, the radio loses a byte")
        << true << 0x0A35 << PromptId::VerifyFailed
        << "Write Data Completed.\r\nVerify failed: 1 byte(s) in the radio differ from what was "
           "written, first at 0x0A35.";
}

void RadioTest::verifyAfterWrite()
{
    QFETCH(bool, verify);
    QFETCH(int, corruptAddress);
    QFETCH(PromptId, reported);
    QFETCH(QString, message);

    TestInstall install;
    FakeRadioLine line;
    TestProgram program(install, QStringLiteral("en_US"), TestEditors::StandIn, &line);
    program.showAndActivate();
    MainWindow& w = *program.window;
    auto* item = w.findChild<QAction*>(QStringLiteral("mnuVerifyWrite"));
    QVERIFY(item && item->isCheckable() && !item->isChecked());
    QCOMPARE(item->text(), QStringLiteral("Verify after &Write"));
    item->setChecked(verify);
    QCOMPARE(ReadSettings(install.settingsFile(), QStringLiteral("en_US")).VerifyWrite, int16_t(verify ? 1 : 0));

    line.radio.memory.fill(0x5A);
    line.radio.corruptAddress = corruptAddress;
    w.setPortDevice(kFakeDevice);
    const MemoryImage sent = ImageOf(program.app.Doc);
    program.prompt.answers = {PromptAnswer::Ok};
    w.findChild<QAction*>(QStringLiteral("mnuWriteToRadio"))->trigger();
    QTRY_COMPARE_WITH_TIMEOUT(program.prompt.asked.size(), size_t(2), 60000);
    QVERIFY(!w.radioLink().isBusy());
    QCOMPARE(program.prompt.ids(), QList<PromptId>({PromptId::WriteConfirm, reported}));
    QCOMPARE(program.prompt.texts().last(), message);
    QVERIFY(program.prompt.unexpected.isEmpty());
    // The read-back leaves the image as the write sent it.
    QCOMPARE(program.app.Image, sent);

    // The next start reads the setting back.
    TestProgram next(install);
    QCOMPARE(next.window->findChild<QAction*>(QStringLiteral("mnuVerifyWrite"))->isChecked(), verify);
}

// A read cancelled from its progress window by Escape, part way through the blocks.
void RadioTest::cancelRead()
{
    TestInstall install;
    FakeRadioLine line;
    TestProgram program(install, QStringLiteral("en_US"), TestEditors::StandIn, &line);
    program.showAndActivate();
    MainWindow& w = *program.window;
    RadioDocument onRadio;
    connectRadioWithVoxSwitched(program, line, onRadio);
    const RadioDocument before = program.app.Doc;
    const DocumentState stateBefore = program.app.DocState;
    const QStringList backupsBefore = QDir(BackupFolder()).entryList(QDir::Files);

    program.prompt.answers = {PromptAnswer::Ok};
    w.findChild<QAction*>(QStringLiteral("mnuReadFromRadio"))->trigger();
    ProgressWindow* window = w.progressHost().window();
    QVERIFY(window);
    QVERIFY(window->offersCancel());
    bool pressed = false;
    connect(window->findChild<QProgressBar*>(QStringLiteral("progressBar")), &QProgressBar::valueChanged, window,
            [&pressed, window](int percent) {
                if (percent >= 10 && !pressed) {
                    pressed = true;
                    QTest::keyClick(window, Qt::Key_Escape);
                }
            });
    QTRY_VERIFY_WITH_TIMEOUT(!w.radioLink().isBusy(), 60000);
    QVERIFY(pressed);
    QVERIFY(w.radioLink().wasCancelled());
    QVERIFY(!line.link.isOpen());
    QVERIFY(!w.progressHost().isProgressVisible());
    // No "Check Connection", no completion: the user knows what he did.
    QCOMPARE(program.prompt.ids(), QList<PromptId>{PromptId::ReadConfirm});
    // The document, its file name and the backups are as they were.
    QVERIFY(program.app.Doc.Data == before.Data);
    QVERIFY(program.app.Doc.Channels == before.Channels);
    QCOMPARE(program.app.DocState.DocPath, stateBefore.DocPath);
    QCOMPARE(program.app.DocState.IsNewDoc, stateBefore.IsNewDoc);
    QCOMPARE(QDir(BackupFolder()).entryList(QDir::Files), backupsBefore);

    // The port was closed: the next read takes it again and completes.
    program.prompt.asked.clear();
    program.prompt.answers = {PromptAnswer::Ok};
    w.findChild<QAction*>(QStringLiteral("mnuReadFromRadio"))->trigger();
    QTRY_VERIFY_WITH_TIMEOUT(!w.radioLink().isBusy(), 60000);
    QCOMPARE(program.prompt.asked.back().text.section(QStringLiteral("\r\n"), 0, 0),
             QStringLiteral("Read Data Completed."));
    QCOMPARE(program.app.Doc.Data.Opt.VoxFunction, onRadio.Data.Opt.VoxFunction);
}

TRK_GUI_TEST_MAIN(RadioTest)
#include "tst_Radio.moc"
