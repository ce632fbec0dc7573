// trk5120-cli read and write on several radio simulators at once: every radio ends on its own,
// one line each, and the record holds a row for each.
#include "CliRunner.h"
#include "FileBytes.h"
#include "RadioSimulator.h"

#include "image/MemoryImage.h"

#include <QCryptographicHash>
#include <QDir>
#include <QFile>
#include <QProcess>
#include <QSet>
#include <QTemporaryDir>
#include <QTest>

#include <memory>
#include <vector>

namespace {

// Several radios over pseudo-terminals take a second or two: a run that takes far longer hangs.
CliOptions quickly()
{
    CliOptions options;
    // A run still going after fifteen seconds is stopped and reported through run.timedOut, which
    // the callers check before anything else.
    options.timeoutMs = 15000;
    return options;
}

// A simulator process and the files it keeps its memory in.
struct Radio {
    // Used as the base of the image file's name and, in one test, as the name of a folder that
    // holds a link to the device.
    QString name;
    // Arguments handed to the simulator as given, such as "--silent" or "--model XR4000".
    QStringList options;
    // The file the simulator loads its memory from and saves it to when it ends, read back after
    // stopRadios to see what the tool wrote.
    QString imageFile;
    // The path startRadioSimulator returns; it is passed as a --port value and is the key that
    // finds the tool's line and the record's row for this radio.
    QString device;
    // Held by pointer so that a Radio can be moved into radios_.
    std::unique_ptr<QProcess> process;
};

} // namespace

// init gives each test a fresh folder and home, so records, output folders and backups start
// empty; cleanup stops whatever simulators the test started, even when a start or check failed
// partway, and tests that inspect images call stopRadios themselves first.
class TestCliFleet : public QObject {
    Q_OBJECT
    std::unique_ptr<QTemporaryDir> dir_;
    // Kept in the order given to startRadios, so the indices in the tests' case tables and in
    // radios_[index] refer to that order.
    std::vector<Radio> radios_;

    QString path(const QString& name) const { return dir_->filePath(name); }

    // Starts one simulator per entry, each on memory filled with 0x5A.
    bool startRadios(const QList<QPair<QString, QStringList>>& radios)
    {
        // Every simulator starts from the same image of 0x5A bytes, so a radio the tool never
        // wrote still holds exactly kImageSize bytes of 0x5A afterwards.
        MemoryImage memory;
        memory.fill(0x5A);
        for (const auto& [name, options] : radios) {
            Radio radio{name, options, path(name + ".img"), {}, std::make_unique<QProcess>()};
            // The first failure ends the loop; radios already started stay in radios_ and are
            // stopped by cleanup.
            if (!writeImageFile(radio.imageFile, memory))
                return false;
            // The simulator's standard error goes straight to the test's own.
            radio.process->setProcessChannelMode(QProcess::ForwardedErrorChannel);
            radio.device = startRadioSimulator(*radio.process, radio.imageFile, options);
            // A returned path outside /dev/ counts as a simulator that did not start.
            if (!radio.device.startsWith("/dev/"))
                return false;
            radios_.push_back(std::move(radio));
        }
        return true;
    }
    // Ends every simulator, which saves its memory.
    void stopRadios()
    {
        for (Radio& radio : radios_) {
            // Closing its input is what asks the simulator to end and save its memory; one that
            // has not ended within ten seconds is killed.
            radio.process->closeWriteChannel();
            if (!radio.process->waitForFinished(10000))
                radio.process->kill();
        }
    }
    QStringList portArguments() const
    {
        // One "--port" and device pair per radio in start order, so two radios give four
        // arguments.
        QStringList arguments;
        for (const Radio& radio : radios_)
            arguments << "--port" << radio.device;
        return arguments;
    }
    // The tool's line for a radio, split into its columns.
    static QStringList lineFor(const CliRun& run, const QString& device)
    {
        // Returns the first line that starts with the device and a tab, or an empty list when none
        // does, so value(n) yields an empty string and the comparison fails instead of indexing
        // out of range.
        for (const QString& line : linesOf(run.out)) {
            if (line.startsWith(device + '\t'))
                return line.split('\t');
        }
        return {};
    }

private slots:
    void init()
    {
        dir_ = std::make_unique<QTemporaryDir>();
        useHomeIn(dir_->path());
        radios_.clear();
    }
    void cleanup()
    {
        stopRadios();
        radios_.clear();
    }

    void writeGoodAndBadRadiosAtOnce()
    {
        // Five radios in one write: two answer properly, one stays silent, one corrupts block
        // 0x0123 and one reports another model.
        QVERIFY(startRadios({{"good1", {}},
                             {"silent", {"--silent"}},
                             {"corrupt", {"--corrupt-block", "0x0123"}},
                             {"othermodel", {"--model", "XR4000"}},
                             {"good2", {}}}));
        QVERIFY(runCli({"new", path("doc.dat")}).code == 0);
        QVERIFY(runCli({"encode", path("doc.dat"), path("doc.img")}).code == 0);
        // The image the tool should send, kept to compare against the radios' saved memory and
        // hashed for the record's sha256 column.
        const QByteArray expected = fileBytes(path("doc.img"));
        QCOMPARE(expected.size(), kImageSize);
        const QString sha = QCryptographicHash::hash(expected, QCryptographicHash::Sha256).toHex();

        // A record from an earlier run stays byte for byte.
        const QByteArray earlier = "time,operation,port,device,serial,model,firmware,sha256,verify,outcome\r\n"
                                   "2026-01-01T10:00:00+00:00,write,COM9,/dev/ttyUSB9,,MH5120,V200,00,,written\r\n";
        {
            QFile record(path("record.csv"));
            QVERIFY(record.open(QIODevice::WriteOnly));
            record.write(earlier);
        }
        // With --retries 0 each radio gets a single attempt, and --verify reads the memory back
        // after a write.
        const CliRun run =
            runCli(QStringList{"write"} + portArguments() +
                   QStringList{path("doc.dat"), "--verify", "--retries", "0", "--log", path("record.csv")});
        // Stopped before the checks, because a simulator saves its memory only when it ends.
        stopRadios();
        // One failing radio makes the whole run exit 1, yet every radio still has its own line,
        // five in all.
        QCOMPARE(run.code, 1);
        QCOMPARE(linesOf(run.out).size(), 5);

        const struct {
            int radio;
            QString model;
            QString keyword;
            QString verify;
            bool written;
        } cases[] = {
            {0, "MH5120", "written", "verified", true},        {1, "-", "no-answer", "", false},
            {2, "MH5120", "verify-failed", "different", true}, {3, "XR4000", "wrong-model", "", false},
            {4, "MH5120", "written", "verified", true},
        };
        // The new rows must be appended after the earlier ones without touching a byte of them.
        const QByteArray record = fileBytes(path("record.csv"));
        QVERIFY(record.startsWith(earlier));
        const QStringList rows = QString::fromUtf8(record.mid(earlier.size())).split("\r\n", Qt::SkipEmptyParts);
        QCOMPARE(rows.size(), 5);
        for (const auto& c : cases) {
            const Radio& radio = radios_[size_t(c.radio)];
            const QStringList line = lineFor(run, radio.device);
            QCOMPARE(line.value(1), c.model);
            QCOMPARE(line.value(3), c.keyword);
            QStringList row;
            for (const QString& candidate : rows) {
                // The row is picked by its port column, which holds the device path, as the device
                // column checked below also does.
                if (candidate.split(',').value(2) == radio.device)
                    row = candidate.split(',');
            }
            QCOMPARE(row.size(), 10);
            QVERIFY(QDateTime::fromString(row[0], Qt::ISODate).isValid());
            QCOMPARE(row[1], QString("write"));
            QCOMPARE(row[3], radio.device);
            // A radio that never answered shows "-" as its model on the terminal but an empty
            // model cell in the record.
            QCOMPARE(row[5], c.model == "-" ? QString() : c.model);
            // The image's hash is recorded only for radios that were written, including the one
            // whose verify failed.
            QCOMPARE(row[7], c.written ? sha : QString());
            QCOMPARE(row[8], c.verify);
            QCOMPARE(row[9], c.keyword);
            const QByteArray memory = fileBytes(radio.imageFile);
            if (c.written && c.verify == "verified")
                QCOMPARE(memory.left(0x3F40), expected.left(0x3F40));
            if (!c.written)
                QCOMPARE(memory, QByteArray(kImageSize, char(0x5A)));
        }
        // The detail column of the corrupting radio names the block the simulator was told to
        // corrupt.
        QVERIFY(lineFor(run, radios_[2].device).value(4).contains("0x0123"));
    }

    void writeAllGoodExitsZero()
    {
        QVERIFY(startRadios({{"a", {}}, {"b", {}}}));
        QVERIFY(runCli({"new", path("doc.dat")}).code == 0);
        const CliRun run = runCli(QStringList{"write"} + portArguments() + QStringList{path("doc.dat")});
        // With every radio written the run exits 0 and prints one line per port.
        QCOMPARE(run.code, 0);
        QCOMPARE(linesOf(run.out).size(), 2);
        for (const Radio& radio : radios_)
            QCOMPARE(lineFor(run, radio.device).value(3), QString("written"));
    }

    void readSeveralIntoAFolder()
    {
        QVERIFY(startRadios({{"a", {}}, {"b", {"--model", "XR4000"}}, {"c", {}}}));
        QVERIFY(QDir().mkpath(path("out")));
        const CliRun run =
            runCli(QStringList{"read"} + portArguments() + QStringList{path("out"), "--log", path("read.csv")});
        // The radio reporting XR4000 is refused, so the run exits 1 and only radios 0 and 2 leave
        // a pair.
        QCOMPARE(run.code, 1);
        const QStringList pairs = QDir(path("out")).entryList({"*.dat"});
        QCOMPARE(pairs.size(), 2);
        for (const int index : {0, 2}) {
            const QString base = QFileInfo(radios_[size_t(index)].device).fileName();
            // A pair is named after the device's file name and the time of the read, for example
            // ttyX_20260101-100000.dat for a device named ttyX.
            QVERIFY2(pairs.filter(QRegularExpression("^" + base + "_[0-9]{8}-[0-9]{6}\\.dat$")).size() == 1,
                     qPrintable(pairs.join(' ')));
            QCOMPARE(lineFor(run, radios_[size_t(index)].device).value(3), QString("read"));
        }
        QCOMPARE(QDir(path("out")).entryList({"*.fre"}).size(), 2);
        // Each read radio also leaves an image backup in the home's data/TRK5120/backups folder.
        QCOMPARE(QDir(path("data/TRK5120/backups")).entryList({"*.img"}).size(), 2);
        // Each read radio's backup is its memory, and the record hashes it.
        const QByteArray memory(kImageSize, char(0x5A));
        const QString sha = QCryptographicHash::hash(memory, QCryptographicHash::Sha256).toHex();
        const QString record = QString::fromUtf8(fileBytes(path("read.csv")));
        QCOMPARE(record.count(sha), 2);
        QCOMPARE(record.count(",wrong-model"), 1);
        // A header and one row per radio, including the refused one, make four lines.
        QCOMPARE(linesOf(record).size(), 4);
    }

    // Radios read in the same second through ports of one name ("radio" in three folders) each
    // keep a pair of their own, and each line names the file that holds it.
    void readRadiosOfOnePortNameKeepsEveryPair()
    {
        QVERIFY(startRadios({{"a", {}}, {"b", {}}, {"c", {}}}));
        QStringList arguments{"read"};
        for (const Radio& radio : radios_) {
            QVERIFY(QDir().mkpath(path(radio.name)));
            // Each radio is reached through a link named radio in its own folder, so all three
            // ports share one file name.
            QVERIFY(QFile::link(radio.device, path(radio.name + "/radio")));
            arguments << "--port" << path(radio.name + "/radio");
        }
        QVERIFY(QDir().mkpath(path("out")));
        const CliRun run = runCliWith(arguments + QStringList{path("out"), "--retries", "0"}, quickly());
        QVERIFY(!run.timedOut);
        QCOMPARE(run.code, 0);
        const QStringList lines = linesOf(run.out);
        QCOMPARE(lines.size(), 3);
        QSet<QString> saved;
        for (const QString& line : lines) {
            const QStringList columns = line.split('\t');
            QCOMPARE(columns.value(3), QString("read"));
            // The saved pair's path is the last space-separated word of the line's fifth column.
            const QString file = columns.value(4).section(' ', -1);
            QVERIFY2(file.startsWith(path("out/radio_")) && file.endsWith(".dat"), qPrintable(line));
            saved.insert(file);
            // Each named file must open as a pair on its own, not one overwritten by another
            // radio's read.
            QCOMPARE(runCli({"show", file}).code, 0);
        }
        QCOMPARE(saved.size(), 3);
        QCOMPARE(QDir(path("out")).entryList({"*.dat"}).size(), 3);
        QCOMPARE(QDir(path("out")).entryList({"*.fre"}).size(), 3);
    }

    // Only a write that truly fails leaves a read radio without its pair, and its line says so.
    void readWhosePairCannotBeSavedSaysSo()
    {
        QVERIFY(startRadios({{"a", {}}, {"b", {}}}));
        QVERIFY(QDir().mkpath(path("out")));
        CliOptions options = quickly();
        // Reading the radios still succeeds; only the saving of each pair hits the limit.
        options.fileSizeLimit = 1000; // less than a data file
        const CliRun run = runCliWith(QStringList{"read"} + portArguments() + QStringList{path("out")}, options);
        QVERIFY(!run.timedOut);
        QCOMPARE(run.code, 1);
        for (const Radio& radio : radios_) {
            const QStringList line = lineFor(run, radio.device);
            QCOMPARE(line.value(3), QString("read"));
            QCOMPARE(line.value(4), QString("Read. The data file pair could not be saved."));
        }
        // No partial pair or channel file may be left behind.
        QCOMPARE(QDir(path("out")).entryList(QDir::Files), QStringList());
    }

    // The record is tried before the first radio: one that cannot grow by a byte stops the run
    // with every radio untouched, and a row cut short later is taken back whole.
    void recordThatCannotTakeARow_data()
    {
        QTest::addColumn<int>("room"); // bytes the file-size limit leaves after the record
        QTest::addColumn<bool>("radiosWritten");
        QTest::newRow("full before the run") << 0 << false;
        // Twenty bytes let the record grow before the run, but are fewer than one row like the
        // earlier row.
        QTest::newRow("full within the first row") << 20 << true;
    }
    void recordThatCannotTakeARow()
    {
        QFETCH(int, room);
        QFETCH(bool, radiosWritten);
        QVERIFY(startRadios({{"a", {}}, {"b", {}}}));
        QVERIFY(runCli({"new", path("doc.dat")}).code == 0);
        const QByteArray earlier = "time,operation,port,device,serial,model,firmware,sha256,verify,outcome\r\n"
                                   "2026-01-01T10:00:00+00:00,write,COM9,/dev/ttyUSB9,,MH5120,V200,00,,written\r\n";
        QVERIFY(writeBytes(path("record.csv"), earlier));
        CliOptions options = quickly();
        // For example an earlier record of N bytes and a room of 20 give a limit of N + 20 bytes.
        options.fileSizeLimit = rlim_t(earlier.size() + room);
        const CliRun run = runCliWith(QStringList{"write"} + portArguments() +
                                          QStringList{path("doc.dat"), "--retries", "0", "--log", path("record.csv")},
                                      options);
        stopRadios();
        QVERIFY(!run.timedOut);
        QCOMPARE(run.code, 1);
        // In both cases the record ends as it began: a row cut short by the limit is removed
        // whole.
        QCOMPARE(fileBytes(path("record.csv")), earlier);
        if (radiosWritten) {
            QCOMPARE(linesOf(run.out).size(), 2);
            // Both radios were written, and each says its row could not be appended.
            QCOMPARE(run.err.count("cannot append to the record"), 2);
        } else {
            QCOMPARE(run.out, QString());
            QVERIFY2(run.err.contains("cannot write the record " + path("record.csv")), qPrintable(run.err));
        }
        for (const Radio& radio : radios_)
            QCOMPARE(fileBytes(radio.imageFile) != QByteArray(kImageSize, char(0x5A)), radiosWritten);
    }

    void optionsOfSeveralPorts_data()
    {
        QTest::addColumn<QStringList>("arguments");
        // Each row is a usage error caught before any port is opened, so the paths need not exist.
        QTest::newRow("--image with two ports")
            << QStringList{"read", "--port", "/nonexistent/a", "--port", "/nonexistent/b", "x", "--image", "x.img"};
        QTest::newRow("an empty port among several")
            << QStringList{"write", "--port", "/nonexistent/a", "--port", "", "x.dat"};
        QTest::newRow("a record of a dry run")
            << QStringList{"write", "--dry-run", "--port", "/nonexistent/a", "x.dat", "--log", "a.csv"};
        QTest::newRow("two records") << QStringList{"write", "--port", "/nonexistent/a", "x.dat",
                                                    "--log", "a.csv",  "--log",          "b.csv"};
    }
    void optionsOfSeveralPorts()
    {
        QFETCH(QStringList, arguments);
        const CliRun run = runCli(arguments, dir_->path());
        // Usage errors exit 2 and print the usage text.
        QCOMPARE(run.code, 2);
        QVERIFY(run.err.contains("usage:"));
    }

    void portsThatDoNotOpenAreReported()
    {
        QVERIFY(runCli({"new", path("doc.dat")}).code == 0);
        const CliRun run = runCli(
            {"write", "--port", path("none1"), "--port", path("none2"), path("doc.dat"), "--log", path("record.csv")});
        QCOMPARE(run.code, 1);
        // Each port that does not open gets its own line and its own row with the keyword
        // port-failed.
        QCOMPARE(lineFor(run, path("none1")).value(3), QString("port-failed"));
        QCOMPARE(lineFor(run, path("none2")).value(3), QString("port-failed"));
        QCOMPARE(fileBytes(path("record.csv")).count("port-failed"), 2);
        // Nothing could be written, so nobody was asked to agree to a write.
        QVERIFY(!run.err.contains("Write data to radio."));

        // A record asked for with a single port gives the same line and row.
        const CliRun single = runCli({"write", "--port", path("none3"), path("doc.dat"), "--log", path("record.csv")});
        QCOMPARE(single.code, 1);
        QCOMPARE(lineFor(single, path("none3")).value(3), QString("port-failed"));
        // The single-port run appends to the same record, bringing its port-failed rows to three.
        QCOMPARE(fileBytes(path("record.csv")).count("port-failed"), 3);
    }
};

QTEST_GUILESS_MAIN(TestCliFleet)
#include "tst_CliFleet.moc"
