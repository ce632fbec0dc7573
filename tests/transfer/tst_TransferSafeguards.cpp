/*
 * Tests the safeguards around radio transfers: the backup file written for every read, and the
 * check that reads a write back and compares it. Fake link, timer, radio and prompt objects
 * replace the hardware and the user, so the clone engine can be stepped by hand. The file-system
 * tests redirect the data folder or use temporary folders. The same executable also runs as the
 * second process of the backup race: main checks an environment variable first and, when it is
 * set, writes backups instead of running the tests.
 */
#include "FakeLink.h"
#include "FakeLinkTimer.h"
#include "FakeRadio.h"
#include "FileBytes.h"
#include "FixedClock.h"
#include "RecordingProgress.h"
#include "ScriptedPrompt.h"

#include "files/ImageBackup.h"
#include "i18n/Texts.h"
#include "link/CloneEngine.h"
#include "session/AppState.h"
#include "transfer/TransferSafeguards.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QProcess>
#include <QSet>
#include <QTemporaryDir>
#include <QTest>
#include <QTextStream>

namespace {

// Builds a repeatable image that differs for each seed, so a file's bytes show which call wrote
// it. Byte i is i*7 + seed + i/256, cut to 8 bits. With seed 3, byte 0 is 3 and byte 256 is (1792
// + 3 + 1) mod 256 = 4.
MemoryImage Pattern(int seed)
{
    MemoryImage image;
    for (size_t i = 0; i < image.size(); ++i)
        image[i] = uint8_t(i * 7 + size_t(seed) + (i >> 8));
    return image;
}

QByteArray Bytes(const MemoryImage& image)
{
    // Copies exactly kImageSize bytes out of the image so they can be compared with a file's
    // contents read as a QByteArray.
    return QByteArray(reinterpret_cast<const char*>(image.data()), kImageSize);
}

// Every racing backup uses this one fixed time. Both processes therefore compute the same file
// name, and each must find a free counter suffix rather than overwrite the other's file.
const QDateTime kRaceTime(QDate(2026, 1, 15), QTime(12, 0));
constexpr int kRaceBackups = 40;
// racingProcessesKeepEveryBackup sets these in each child's environment, and main checks the first
// to switch into racing mode.
const char* const kRaceFolderVariable = "TRK_RACE_BACKUP_FOLDER";
const char* const kRaceSeedVariable = "TRK_RACE_BACKUP_SEED";

// The second process of the race: kRaceBackups backups of its own image, all in the same second.
int RunRacingBackups()
{
    const QString folder = qEnvironmentVariable(kRaceFolderVariable);
    const int seed = qEnvironmentVariableIntValue(kRaceSeedVariable);
    // Each written path goes to stdout on its own line for the parent to collect. The first failed
    // write ends the process with exit code 1, which the parent's exit-code check catches.
    for (int i = 0; i < kRaceBackups; ++i) {
        const BackupResult result =
            WriteImageBackup(folder, Pattern(seed), QStringLiteral("MH5120"), QStringLiteral("V200"), kRaceTime);
        if (!result.written)
            return 1;
        QTextStream(stdout) << result.path << '\n';
    }
    return 0;
}

} // namespace

// The backup kept of every read and the read-back that verifies a write.
class TestTransferSafeguards : public QObject {
    Q_OBJECT
private slots:
    void backupFileName_data();
    void backupFileName();
    void backupIsKeptInTheDataFolder();
    void sameSecondGetsACounter();
    void unwritableFolderIsReported();
    void racingProcessesKeepEveryBackup();
    void compare_data();
    void compare();
    void readBack_data();
    void readBack();
};

// Each row gives a model, a firmware and the name expected for one fixed timestamp. Path
// separators, backslashes, blanks, NUL and each non-ASCII character become '_', and an empty field
// becomes unknown.
void TestTransferSafeguards::backupFileName_data()
{
    QTest::addColumn<QString>("model");
    QTest::addColumn<QString>("firmware");
    QTest::addColumn<QString>("name");
    QTest::newRow("plain") << "MH5120"
                           << "V200"
                           << "20261211-093005_MH5120_V200.img";
    QTest::newRow("path characters") << "../x/y"
                                     << "V2\\0"
                                     << "20261211-093005_.._x_y_V2_0.img";
    QTest::newRow("blanks and NUL") << "MH 51" << QStringLiteral("V2") + QChar(0) + QStringLiteral("0")
                                    << "20261211-093005_MH_51_V2_0.img";
    // Each of the two non-ASCII characters becomes one underscore, and the separator adds a third,
    // giving three underscores in a row.
    QTest::newRow("not ASCII") << QStringLiteral("MH\u00e9\u4e2d") << "V200"
                               << "20261211-093005_MH___V200.img";
    QTest::newRow("nothing") << ""
                             << ""
                             << "20261211-093005_unknown_unknown.img";
}

void TestTransferSafeguards::backupFileName()
{
    QFETCH(QString, model);
    QFETCH(QString, firmware);
    QFETCH(QString, name);
    QCOMPARE(BackupFileName(QDateTime(QDate(2026, 12, 11), QTime(9, 30, 5)), model, firmware), name);
}

// The program and the command-line tool share the folder below the user's data folder.
void TestTransferSafeguards::backupIsKeptInTheDataFolder()
{
    QTemporaryDir home;
    // KeepReadBackup is expected to write below this temporary folder rather than the real data
    // folder, which is what the expected path below relies on.
    qputenv("XDG_DATA_HOME", home.path().toUtf8());
    AppState app;
    app.Image = Pattern(3);
    const BackupResult result =
        KeepReadBackup(app.Image, RadioIdentity{QStringLiteral("MH5120"), QStringLiteral("V200")},
                       FixedClock(QDate(2026, 1, 15), QTime(8, 5, 9)));
    QVERIFY(result.written);
    QCOMPARE(result.path, home.path() + QStringLiteral("/TRK5120/backups/20260115-080509_MH5120_V200.img"));
    QCOMPARE(fileBytes(result.path), Bytes(app.Image));
    // Exactly one file confirms that the backup left nothing else beside it in the folder.
    QCOMPARE(QDir(home.path() + QStringLiteral("/TRK5120/backups")).entryList(QDir::Files).size(), 1);
}

void TestTransferSafeguards::sameSecondGetsACounter()
{
    QTemporaryDir dir;
    // This folder does not exist yet, so the first write also has to create it.
    const QString folder = dir.filePath(QStringLiteral("backups"));
    const QDateTime when(QDate(2026, 1, 15), QTime(12, 0));
    QStringList paths;
    for (int seed = 0; seed < 3; ++seed) {
        const BackupResult result =
            WriteImageBackup(folder, Pattern(seed), QStringLiteral("MH5120"), QStringLiteral("V200"), when);
        QVERIFY(result.written);
        QCOMPARE(fileBytes(result.path), Bytes(Pattern(seed)));
        paths.append(QFileInfo(result.path).fileName());
    }
    // The first backup of the second takes the plain name, and later ones get -2 and -3 before the
    // extension. Each still holds its own seed's bytes.
    QCOMPARE(paths, QStringList({"20260115-120000_MH5120_V200.img", "20260115-120000_MH5120_V200-2.img",
                                 "20260115-120000_MH5120_V200-3.img"}));
}

void TestTransferSafeguards::unwritableFolderIsReported()
{
    QTemporaryDir dir;
    // A regular file where the folder should be: no user rights can help here, root included.
    const QString blocked = dir.filePath(QStringLiteral("backups"));
    {
        QFile f(blocked);
        QVERIFY(f.open(QIODevice::WriteOnly));
        f.write("x");
    }
    const QDateTime when(QDate(2026, 1, 15), QTime(12, 0));
    const BackupResult result =
        WriteImageBackup(blocked, Pattern(1), QStringLiteral("MH5120"), QStringLiteral("V200"), when);
    // The write fails, the blocking file keeps its one byte and nothing else appears in the
    // temporary folder, so a failed backup leaves no partial file. The failure text must name the
    // folder.
    QVERIFY(!result.written);
    QCOMPARE(fileBytes(blocked), QByteArray("x"));
    QCOMPARE(QDir(dir.path()).entryList(QDir::NoDotAndDotDot | QDir::AllEntries), QStringList{"backups"});
    QVERIFY(BackupFailedText(result, kEnglish).contains(blocked));
}

void TestTransferSafeguards::racingProcessesKeepEveryBackup()
{
    QTemporaryDir dir;
    const QString folder = dir.filePath(QStringLiteral("backups"));
    QList<QProcess*> racers;
    // Two copies of this executable are started with seeds 11 and 22 and the same folder; each of
    // them runs RunRacingBackups.
    for (int seed : {11, 22}) {
        auto* racer = new QProcess(this);
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        env.insert(kRaceFolderVariable, folder);
        env.insert(kRaceSeedVariable, QString::number(seed));
        racer->setProcessEnvironment(env);
        racer->start(QCoreApplication::applicationFilePath(), {});
        racers.append(racer);
    }
    QStringList reported;
    for (QProcess* racer : racers) {
        // Each process gets sixty seconds, and a timeout or a nonzero exit fails the test.
        QVERIFY(racer->waitForFinished(60000));
        QCOMPARE(racer->exitCode(), 0);
        // SkipEmptyParts drops the empty piece that follows the final newline.
        reported += QString::fromLocal8Bit(racer->readAllStandardOutput()).split('\n', Qt::SkipEmptyParts);
    }
    // Every reported backup is a file of its own, holding the image of the process that reported it.
    QCOMPARE(reported.size(), 2 * kRaceBackups);
    QCOMPARE(QSet<QString>(reported.begin(), reported.end()).size(), 2 * kRaceBackups);
    // Hidden files are counted too, so any hidden file left in the folder would push the count
    // above 80.
    QCOMPARE(QDir(folder).entryList(QDir::Files | QDir::Hidden).size(), 2 * kRaceBackups);
    int fromFirst = 0;
    for (const QString& path : reported) {
        const QByteArray bytes = fileBytes(path);
        QVERIFY2(bytes == Bytes(Pattern(11)) || bytes == Bytes(Pattern(22)), qPrintable(path));
        fromFirst += bytes == Bytes(Pattern(11)) ? 1 : 0;
    }
    // Exactly 40 files hold seed 11's image, which shows neither process overwrote the other's
    // backups.
    QCOMPARE(fromFirst, kRaceBackups);
}

void TestTransferSafeguards::compare_data()
{
    // changed lists the addresses altered in the read-back, and reported is the expected list of
    // first differences in ascending order. 0x3F40 and 0x3FFF lie above the written range and
    // count for nothing, while 0x0000 and 0x3F3F are its two ends, given out of order on purpose.
    QTest::addColumn<QList<int>>("changed");
    QTest::addColumn<int>("differing");
    QTest::addColumn<QList<int>>("reported");
    QTest::addColumn<QString>("report");
    QTest::newRow("same") << QList<int>{} << 0 << QList<int>{} << "Verified: the radio holds exactly what was written.";
    QTest::newRow("above the written range")
        << QList<int>{0x3F40, 0x3FFF} << 0 << QList<int>{} << "Verified: the radio holds exactly what was written.";
    QTest::newRow("first and last written") << QList<int>{0x3F3F, 0x0000} << 2 << QList<int>{0x0000, 0x3F3F}
                                            << "Verify failed: 2 byte(s) in the radio differ from what was "
                                               "written, first at 0x0000, 0x3F3F.";
    // Ten addresses from 0x0120 to 0x013B in steps of 3. Only the first kMaxReportedDifferences
    // are returned, and the report lists eight of them and ends with an ellipsis.
    QList<int> many;
    for (int i = 0; i < 10; ++i)
        many.append(0x0120 + i * 3);
    QTest::newRow("more than are reported")
        << many << 10 << many.mid(0, kMaxReportedDifferences)
        << "Verify failed: 10 byte(s) in the radio differ from what was written, first at 0x0120, 0x0123, "
           "0x0126, 0x0129, 0x012C, 0x012F, 0x0132, 0x0135, ....";
}

void TestTransferSafeguards::compare()
{
    QFETCH(QList<int>, changed);
    QFETCH(int, differing);
    QFETCH(QList<int>, reported);
    QFETCH(QString, report);
    const MemoryImage sent = Pattern(5);
    MemoryImage back = sent;
    for (const int address : changed)
        back[size_t(address)] ^= 0x40;
    const VerifyOutcome outcome = CompareWrittenRange(sent, back);
    QCOMPARE(outcome.differingBytes, differing);
    QCOMPARE(outcome.firstDifferences, reported);
    // verified() must agree with a zero count of differing bytes.
    QCOMPARE(outcome.verified(), differing == 0);
    QCOMPARE(VerifyReport(outcome, kEnglish), report);
}

// A write and its read-back through the engine against a radio that may lose a byte.
void TestTransferSafeguards::readBack_data()
{
    QTest::addColumn<int>("corrupt");    // the address the radio fails to keep; -1 none
    QTest::addColumn<bool>("answering"); // the radio still answers for the read-back
    QTest::addColumn<bool>("verified");
    QTest::addColumn<QList<int>>("reported");
    QTest::newRow("kept") << -1 << true << true << QList<int>{};
    QTest::newRow("one byte lost") << 0x0A35 << true << false << QList<int>{0x0A35};
    QTest::newRow("no read-back") << -1 << false << false << QList<int>{};
}

void TestTransferSafeguards::readBack()
{
    QFETCH(int, corrupt);
    QFETCH(bool, answering);
    QFETCH(bool, verified);
    QFETCH(QList<int>, reported);

    AppState app;
    app.Settings.LanguageIndex = kEnglish;
    FakeLink link;
    FakeLinkTimer timer;
    ScriptedPrompt prompt;
    RecordingProgress progress;
    FakeRadio radio;
    // The radio starts with uniform memory, which the write must replace with Pattern(9).
    radio.memory.fill(0x5A);
    QList<QByteArray> outbox;
    bool silent = false;
    // The fake radio's answers to each frame are queued in outbox rather than fed back at once, so
    // drive delivers them one per step. After every data block the corrupt address is set to 0xA5
    // again, so that byte stays wrong whatever order the blocks arrive in. While silent is set,
    // frames get no answer.
    link.onWrite = [&](const QByteArray& frame) {
        if (silent)
            return;
        outbox.append(radio.answer(frame));
        if (corrupt >= 0 && uint8_t(frame[0]) == LinkFrame::kDataBlock)
            radio.memory[size_t(corrupt)] = 0xA5;
    };
    CloneEngine engine(link, timer, progress, app.Image);
    QList<bool> finished;
    connect(&engine, &CloneEngine::finished, this, [&](bool success) { finished.append(success); });
    // Runs posted events, then feeds one queued answer or, if none is queued, fires one timer. It
    // returns false at a stall, where neither is available, and true only if the engine goes idle
    // within 100000 steps.
    auto drive = [&] {
        for (int step = 0; step < 100000 && engine.isBusy(); ++step) {
            QCoreApplication::sendPostedEvents();
            if (!outbox.isEmpty())
                link.feed(outbox.takeFirst());
            else if (!timer.fire())
                return false;
        }
        return !engine.isBusy();
    };

    const MemoryImage sent = Pattern(9);
    app.Image = sent;
    // The first pass is the write itself, and it must finish with success before the read-back
    // starts.
    QVERIFY(engine.open(kLinkWrite, QStringLiteral("fake")).opened());
    engine.startLink();
    QVERIFY(drive());
    QCOMPARE(finished, QList<bool>{true});

    // In the no-read-back row the radio goes silent, so the read-back can only end through
    // expiries fired on the fake timer.
    silent = !answering;
    prompt.setStandingAnswer(PromptAnswer::Cancel);
    WriteVerification verification;
    // The read-back runs on the same engine, so finished gains a second entry, and finish is given
    // that entry's success.
    QVERIFY(verification.begin(app.Image, engine, QStringLiteral("fake")));
    QVERIFY(verification.isRunning());
    QVERIFY(drive());
    QCOMPARE(finished.size(), 2);
    // A silent radio must give readBack false and an outcome that is not verified. A kept write
    // verifies with no reported differences.
    const VerifyOutcome outcome = verification.finish(app.Image, finished.last());
    QVERIFY(!verification.isRunning());
    QCOMPARE(outcome.verified(), verified);
    QCOMPARE(outcome.readBack, answering);
    QCOMPARE(outcome.firstDifferences, reported);
    // The read-back asked nothing before it started, and the image is the one written.
    QVERIFY(!prompt.ids().contains(PromptId::ReadConfirm));
    QCOMPARE(Bytes(app.Image), Bytes(sent));
}

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    // This branch runs before QTest, so a child started by the race writes its backups and exits
    // without running any test.
    if (qEnvironmentVariableIsSet(kRaceFolderVariable))
        return RunRacingBackups();
    TestTransferSafeguards test;
    return QTest::qExec(&test, argc, argv);
}
#include "tst_TransferSafeguards.moc"
