// trk5120-cli in an installation of its own, whose settings file and Version.ini the tests
// write: a device path that is no path is refused by the name of its entry before any serial
// port sees it, a settings file that is a pipe holds nobody up, and a missing or broken
// Version.ini is named as the reason when no version fits. Every run has a short time limit, so
// a tool that hangs fails at once.
#include "CliRunner.h"
#include "FileBytes.h"

#include <QFile>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QTest>

#include <sys/stat.h>

namespace {

// Five seconds per run; runQuickly passes this as the time limit, so a tool that hangs comes back
// with timedOut set instead of stalling the whole suite.
constexpr int kQuickMs = 5000;

// Runs the given program with the short limit; the tests pass the private installation's program,
// so the settings file and Version.ini they rewrite are the ones that program reads.
CliRun runQuickly(const QString& program, const QStringList& args)
{
    CliOptions options;
    options.program = program;
    options.timeoutMs = kQuickMs;
    return runCliWith(args, options);
}

} // namespace

// init runs before every test slot and builds a fresh temporary directory holding the home, a
// private installation under install/ and an empty document, in.dat.
class TestCliInstallation : public QObject {
    Q_OBJECT
    std::unique_ptr<QTemporaryDir> dir_;
    QString program_;
    QString document_;

    QString path(const QString& name) const { return dir_->filePath(name); }
    // Its [ports] section maps a port name such as COM1 to a device path, written by the tests as
    // "[ports]\r\nCOM1=<device>\r\n", or replaced by a pipe.
    QString settingsFile() const { return path("install/language/mysetup.ini"); }

private slots:
    void init()
    {
        // Reassigning the unique_ptr deletes the previous directory, so a settings file or
        // Version.ini changed by one test never reaches the next.
        dir_ = std::make_unique<QTemporaryDir>();
        useHomeIn(dir_->path());
        // An empty result means no installation could be made, and every later step would run the
        // wrong program, so the test stops here.
        program_ = privateCliInstallation(path("install"));
        QVERIFY(!program_.isEmpty());
        document_ = path("in.dat");
        // Every later run writes, reads or shows this document, so creating it must succeed.
        QCOMPARE(runCli({"new", document_}).code, 0);
    }

    void devicePathThatIsNoPathIsRefusedByName_data()
    {
        QTest::addColumn<QByteArray>("device");
        // The explicit length 11 keeps the NUL byte and what follows it; a path cut at the NUL
        // would read /dev/tt.
        QTest::newRow("NUL byte") << QByteArray("/dev/tt\0yS0", 11);
        QTest::newRow("5000 bytes") << "/dev/" + QByteArray(5000, 'x');
        QTest::newRow("escape sequence") << QByteArray("/dev/tty\x1b[31mS0");
        QTest::newRow("line break") << QByteArray("/dev/tty\rS0");
        QTest::newRow("relative") << QByteArray("no-such-tty");
    }
    void devicePathThatIsNoPathIsRefusedByName()
    {
        QFETCH(QByteArray, device);
        // The test expects the refusal to come from the entry's text before any port is opened.
        QVERIFY(writeBytes(settingsFile(), "[ports]\r\nCOM1=" + device + "\r\n"));
        // The lock file's existence is recorded rather than required absent, so the test also
        // passes on a machine that already has one.
        const bool lockBefore = QFile::exists("/var/lock/LCK..tt");
        // Twice: a first run that left something behind must not make the second one fail otherwise.
        for (int run = 1; run <= 2; ++run) {
            const CliRun write = runQuickly(program_, {"write", "--port", "COM1", "--retries", "0", document_});
            QVERIFY2(!write.timedOut, "write did not end");
            QCOMPARE(write.code, 1);
            // The name between "COM1 " and " is not valid" must be 1 to 120 characters, so the
            // 5000-byte path has to be shortened in the message; the leading \n makes the sentence
            // start a line of its own.
            QVERIFY2(write.err.contains(QRegularExpression("\nThe device path of COM1 .{1,120} is not valid: ")),
                     qPrintable(write.err));
            // The refusal rests on the name alone, so no hint about the dialout group may appear.
            QVERIFY(!write.err.contains("dialout"));
            // Bounds the whole error text, so no row's device is echoed in full.
            QVERIFY(write.err.size() < 2000);
        }
        const CliRun fleet =
            runQuickly(program_, {"write", "--port", "COM1", "--port", "COM2", "--retries", "0", document_});
        QVERIFY(!fleet.timedOut);
        QCOMPARE(fleet.code, 1);
        // With two ports the report goes to standard output as tab-separated rows, with dashes in
        // the two middle columns for a port that failed.
        QVERIFY2(fleet.out.startsWith("COM1\t-\t-\tport-failed\tCannot Open Communication Port. The device path of "
                                      "COM1 "),
                 qPrintable(fleet.out));
        QCOMPARE(QFile::exists("/var/lock/LCK..tt"), lockBefore);
    }

    // A path given on the command line is checked the same way, and named as given.
    void devicePathOnTheCommandLine()
    {
        const QString tooLong = path("") + QString(5000, 'x');
        const CliRun write = runQuickly(program_, {"write", "--port", tooLong, "--retries", "0", document_});
        QVERIFY(!write.timedOut);
        QCOMPARE(write.code, 1);
        // The message keeps the first 119 characters and adds the single ellipsis character
        // U+2026, 120 in all, the same limit the regular expression above allows.
        QVERIFY2(write.err.contains("The device path of " + tooLong.left(119) + QChar(0x2026) + " is not valid"),
                 qPrintable(write.err));
        QVERIFY(!write.err.contains("dialout"));
        const CliRun fleet = runQuickly(
            program_, {"write", "--port", "/tmp/a\nb", "--port", "/tmp/c\x1b[2Jd", "--retries", "0", document_});
        QVERIFY(!fleet.timedOut);
        QCOMPARE(fleet.code, 1);
        // Exactly two lines: the newline inside the first path is written as the two characters
        // \n, so it cannot split a report row.
        const QStringList lines = fleet.out.split('\n', Qt::SkipEmptyParts);
        QCOMPARE(lines.size(), 2);
        QVERIFY2(lines[0].startsWith("/tmp/a\\nb\t-\t-\tport-failed\t"), qPrintable(lines[0]));
        QVERIFY2(lines[1].startsWith("/tmp/c\\u001b[2Jd\t-\t-\tport-failed\t"), qPrintable(lines[1]));
        for (const QString& line : lines)
            QVERIFY2(line.contains("is not valid"), qPrintable(line));
    }

    void settingsFileThatIsAPipeHoldsNobodyUp()
    {
        // mkfifo fails if the name already exists, so the settings file init left is removed
        // first.
        QFile::remove(settingsFile());
        // A FIFO with no writer blocks a plain open for reading until a writer appears; each run
        // below must still end within kQuickMs.
        QCOMPARE(::mkfifo(QFile::encodeName(settingsFile()).constData(), 0666), 0);
        const QStringList runs[] = {
            {"write", "--port", "COM1", "--retries", "0", document_},
            {"write", "--port", "COM1", "--port", "COM2", "--retries", "0", document_},
            {"read", "--port", "COM1", "--port", "COM2", "--retries", "0", path("")},
        };
        for (const QStringList& args : runs) {
            const CliRun run = runQuickly(program_, args);
            QVERIFY2(!run.timedOut, qPrintable(args.join(' ') + " did not end"));
            QCOMPARE(run.code, 1);
            // One port reports on standard error, several ports on standard output, so the reason
            // may be on either stream.
            QVERIFY2(run.err.contains("No device belongs to the chosen port") ||
                         run.out.contains("No device belongs to the chosen port"),
                     qPrintable(run.err + run.out));
        }
    }

    void versionFileThatCannotBeUsedIsNamed_data()
    {
        QTest::addColumn<QByteArray>("contents"); // empty: no file at all
        QTest::addColumn<QString>("reason");
        QTest::newRow("missing") << QByteArray() << "is missing";
        QTest::newRow("no versions") << QByteArray("[Version]\r\nCurrentVersion=V200\r\n")
                                     << "cannot be read or holds no versions";
        // 0xff never occurs in UTF-8, so these 64 bytes cannot be read as text.
        QTest::newRow("not text") << QByteArray(64, '\xff') << "cannot be read or holds no versions";
    }
    void versionFileThatCannotBeUsedIsNamed()
    {
        QFETCH(QByteArray, contents);
        QFETCH(QString, reason);
        const QString versionFile = path("install/Version.ini");
        // Removed for every row, so the "missing" row has no file, whatever an earlier row wrote.
        QFile::remove(versionFile);
        if (!contents.isEmpty())
            QVERIFY(writeBytes(versionFile, contents));
        const CliRun show = runQuickly(program_, {"show", document_});
        QVERIFY(!show.timedOut);
        QCOMPARE(show.code, 1);
        const QStringList lines = show.err.split('\n', Qt::SkipEmptyParts);
        // QStringList::value returns an empty string past the end, so a short error text fails the
        // check instead of indexing out of range.
        QVERIFY2(lines.value(0).startsWith("incompatible version."), qPrintable(show.err));
        // The fourth non-empty line names the file by its full path and gives the row's reason.
        QCOMPARE(lines.value(3), "Version.ini (" + versionFile + ") " + reason +
                                     ", so no version is known to be compatible: reinstall the program.");
    }
};

QTEST_GUILESS_MAIN(TestCliInstallation)
#include "tst_CliInstallation.moc"
