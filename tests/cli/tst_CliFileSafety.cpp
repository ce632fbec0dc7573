// Files the tool must never lose or misread: an output never replaces an input, two saves of
// one pair never mix, a file that does not open says which and why, and what it prints from a
// file reaches the terminal as text.
#include "CliRunner.h"
#include "FileBytes.h"
#include "StartupDocument.h"

#include "files/DataFile.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QTemporaryDir>
#include <QTest>

#include <memory>
#include <unistd.h>

namespace {

// No control character but the line breaks between lines.
bool printable(const QString& text)
{
    for (const QChar c : text) {
        if (c != '\n' && c.category() == QChar::Other_Control)
            return false;
    }
    return true;
}

// Reads what a running process writes on its standard error until `wanted` has appeared or the
// process has ended.
QString readErrorUntil(QProcess& process, const QString& wanted)
{
    process.setReadChannel(QProcess::StandardError);
    QString seen;
    while (!seen.contains(wanted)) {
        if (process.bytesAvailable() == 0 && !process.waitForReadyRead(30000))
            break;
        seen += QString::fromUtf8(process.readAllStandardError());
    }
    return seen;
}

} // namespace

class TestCliFileSafety : public QObject {
    Q_OBJECT
    QTemporaryDir dir;

    // A folder with the pairs a.dat and other.dat and a.dat's channel list club.csv.
    static void makeInputs(const QString& folder)
    {
        QCOMPARE(runCli({"new", "a.dat"}, folder).code, 0);
        QCOMPARE(runCli({"new", "other.dat"}, folder).code, 0);
        QCOMPARE(runCli({"export", "a.dat", "club.csv"}, folder).code, 0);
    }

private slots:
    void initTestCase() { useHomeIn(dir.path()); }

    // A file that is not a pair never replaces an input of its command, nor any pair's file:
    // exit 2, and every file in the folder stays as it was.
    void outputsNeverReplaceInputs_data()
    {
        QTest::addColumn<QStringList>("args");
        QTest::addColumn<QString>("named");
        QTest::newRow("report over its list")
            << QStringList{"import", "--report", "club.csv", "club.csv", "a.dat", "out.dat"} << "club.csv";
        QTest::newRow("CSV over its pair") << QStringList{"export", "a.dat", "a.dat"} << "a.dat";
        QTest::newRow("CHIRP list over the channel file")
            << QStringList{"export", "--format", "chirp", "other.dat", "other.fre"} << "other.fre";
        QTest::newRow("image over the channel file") << QStringList{"encode", "a.dat", "a.fre"} << "a.fre";
        QTest::newRow("WAV over its pair") << QStringList{"tone", "a.dat", "1", "a.dat"} << "a.dat";
        QTest::newRow("CSV over another pair") << QStringList{"export", "a.dat", "other.dat"} << "other.dat";
        QTest::newRow("JSON over another channel file")
            << QStringList{"export", "--json", "a.dat", "other.fre"} << "other.fre";
        QTest::newRow("pair over its merge source")
            << QStringList{"merge", "other.dat",    "a.dat", "other.dat", "--from-mode",
                           "CB",    "--from-group", "A",     "--group",   "B"}
            << "other.dat";
        QTest::newRow("pair over its list") << QStringList{"import", "club.csv", "a.dat", "club.csv"} << "club.csv";
    }
    void outputsNeverReplaceInputs()
    {
        QFETCH(QStringList, args);
        QFETCH(QString, named);
        QTemporaryDir own;
        makeInputs(own.path());
        const QStringList before = folderContents(own.path());
        const CliRun run = runCli(args, own.path());
        QCOMPARE(run.code, 2);
        QVERIFY2(run.err.startsWith("trk5120-cli: " + named + " is "), qPrintable(run.err));
        QCOMPARE(folderContents(own.path()), before);
    }

    // A command that saves a pair may save it over its own input pair, as Save does.
    void pairOutputMayReplaceItsOwnInput()
    {
        QTemporaryDir own;
        makeInputs(own.path());
        const QByteArray before = fileBytes(own.filePath("a.fre"));
        const CliRun run =
            runCli({"plan", "load", "cept-40", "a.dat", "a.dat", "--mode", "CB", "--group", "B"}, own.path());
        QVERIFY2(run.code == 0, qPrintable(run.err));
        QVERIFY(fileBytes(own.filePath("a.fre")) != before);
        QVERIFY(!QFileInfo::exists(own.filePath("a.dat.lock")));
    }

    // Another process holds the pair's lock: the save waits, says for whom, and either gets the
    // lock when the other lets go or gives up naming the program and process that hold it.
    void secondSaverWaitsForTheFirst_data()
    {
        QTest::addColumn<bool>("letGo");
        QTest::newRow("the holder lets go") << true;
        QTest::newRow("the holder keeps it") << false;
    }
    void secondSaverWaitsForTheFirst()
    {
        QFETCH(bool, letGo);
        QTemporaryDir own;
        const QString pair = own.filePath("a.dat");
        QProcess holder;
        holder.start(QStringLiteral(PAIR_LOCK_HOLDER), {pair + ".lock"});
        QVERIFY(holder.waitForReadyRead(30000));
        const QString locked = QString::fromUtf8(holder.readLine()).trimmed();
        QVERIFY2(locked.startsWith("locked "), qPrintable(locked));
        const QString pid = locked.mid(7);

        QProcess saver;
        saver.start(stagedCli(), {"new", pair});
        QString err = readErrorUntil(saver, "Waiting for");
        QCOMPARE(err,
                 "trk5120-cli: Waiting for pair-lock-holder (process " + pid + "), which is saving " + pair + " ...\n");
        QVERIFY(!QFileInfo::exists(pair));
        if (letGo) {
            holder.closeWriteChannel();
            QVERIFY(holder.waitForFinished(30000));
        }
        QVERIFY(saver.waitForFinished(30000));
        err += QString::fromUtf8(saver.readAllStandardError());
        if (letGo) {
            QCOMPARE(saver.exitCode(), 0);
            QCOMPARE(fileBytes(pair).size(), kDataFileSize);
        } else {
            QCOMPARE(saver.exitCode(), 1);
            QVERIFY2(err.endsWith("file error.\n" + pair + ": pair-lock-holder (process " + pid +
                                  ") is saving this file pair; try again when it has finished.\n"),
                     qPrintable(err));
            QVERIFY(!QFileInfo::exists(pair));
            QVERIFY(!QFileInfo::exists(own.filePath("a.fre")));
            holder.closeWriteChannel();
            QVERIFY(holder.waitForFinished(30000));
        }
        QVERIFY(!QFileInfo::exists(pair + ".lock"));
    }

    // The lock of a process that is gone is taken over at once.
    void lockOfAGoneProcessIsTakenOver()
    {
        QTemporaryDir own;
        const QString pair = own.filePath("a.dat");
        QProcess holder;
        holder.start(QStringLiteral(PAIR_LOCK_HOLDER), {pair + ".lock"});
        QVERIFY(holder.waitForReadyRead(30000));
        holder.kill();
        QVERIFY(holder.waitForFinished(30000));
        QVERIFY(QFileInfo::exists(pair + ".lock"));
        const CliRun run = runCli({"new", pair});
        QCOMPARE(run.err, QString());
        QCOMPARE(run.code, 0);
        QVERIFY(!QFileInfo::exists(pair + ".lock"));
    }

    // A file that does not open: the program's own message first, then the file and the reason.
    void failedOpenNamesTheFileAndWhy_data()
    {
        QTest::addColumn<QStringList>("args");
        QTest::addColumn<QString>("file");
        QTest::addColumn<QString>("message");
        QTest::newRow("no channel file") << QStringList{"show", "nofre.dat"} << "nofre.dat"
                                         << "file error.\n%1: nofre.fre is missing.";
        QTest::newRow("channel file cut short") << QStringList{"show", "cut.dat"} << "cut.dat"
                                                << "file error.\n%1: cut.fre holds 139 records where the data file "
                                                   "counts 140.";
        QTest::newRow("a text file") << QStringList{"encode", "notes.dat", "x.img"} << "notes.dat"
                                     << "Unknown version Of DataFile!\n%1: no version code (V and three digits) in "
                                        "its first four bytes.";
        QTest::newRow("an image cut short")
            << QStringList{"merge", "short.img",    "a.dat", "b.dat",   "--from-mode",
                           "CB",    "--from-group", "A",     "--group", "B"}
            << "short.img"
            << "Unknown version Of DataFile!\n%1: an image must be 16,384 bytes and this file has 16,383.";
        QTest::newRow("a data file too long") << QStringList{"diff", "long.dat", "a.dat"} << "long.dat"
                                              << "Fail to start the software. This version does not exist.\n%1: a "
                                                 "data file must be 1,344 bytes and this file has 1,345.";
        QTest::newRow("missing") << QStringList{"show", "missing.dat"} << "missing.dat"
                                 << "file error.\n%1: the file does not exist.";
    }
    void failedOpenNamesTheFileAndWhy()
    {
        QFETCH(QStringList, args);
        QFETCH(QString, file);
        QFETCH(QString, message);
        QTemporaryDir own;
        QCOMPARE(runCli({"new", "a.dat"}, own.path()).code, 0);
        const QByteArray data = fileBytes(own.filePath("a.dat"));
        const QByteArray channels = fileBytes(own.filePath("a.fre"));
        QVERIFY(writeBytes(own.filePath("nofre.dat"), data));
        QVERIFY(writeBytes(own.filePath("cut.dat"), data));
        QVERIFY(writeBytes(own.filePath("cut.fre"), channels.left(channels.size() - 1)));
        QVERIFY(writeBytes(own.filePath("notes.dat"), "Location,Frequency\n1,27.185\n"));
        QVERIFY(writeBytes(own.filePath("short.img"), QByteArray(16383, '\xff')));
        QVERIFY(writeBytes(own.filePath("long.dat"), data + '\0'));
        QVERIFY(writeBytes(own.filePath("long.fre"), channels));
        const QStringList before = folderContents(own.path());
        const CliRun run = runCli(args, own.path());
        QCOMPARE(run.code, args.first() == "diff" ? 2 : 1);
        QCOMPARE(run.err, message.arg(file) + '\n');
        QCOMPARE(folderContents(own.path()), before);
    }

    // A channel file that is another pair's (a symbolic or a hard link) still opens, with a note.
    void linkedChannelFileIsNoted_data()
    {
        QTest::addColumn<bool>("symbolic");
        QTest::newRow("symbolic link") << true;
        QTest::newRow("hard link") << false;
    }
    void linkedChannelFileIsNoted()
    {
        QFETCH(bool, symbolic);
        QTemporaryDir own;
        QCOMPARE(runCli({"new", "a.dat"}, own.path()).code, 0);
        QCOMPARE(runCli({"new", "b.dat"}, own.path()).code, 0);
        const CliRun plain = runCli({"show", "a.dat"}, own.path());
        QCOMPARE(plain.code, 0);
        QCOMPARE(plain.err, QString());
        QVERIFY(QFile::remove(own.filePath("a.fre")));
        const QString target = own.filePath("b.fre");
        const QString link = own.filePath("a.fre");
        QVERIFY(symbolic ? QFile::link(target, link) : ::link(qPrintable(target), qPrintable(link)) == 0);
        const CliRun run = runCli({"show", "a.dat"}, own.path());
        QCOMPARE(run.code, 0);
        // The channel file as the data file was named, the file it is by its whole path.
        QCOMPARE(run.err, "trk5120-cli: note: The channel file a.fre is a link to " + target +
                              ": the channels shown are that file's.\n");
    }

    // `show` prints every value with a unit in that unit, as `diff` names it.
    void showPrintsUnitsAsDiffDoes()
    {
        QTemporaryDir own;
        auto plain = startupDocument();
        QVERIFY(WriteDocumentPair(own.filePath("plain.dat"), *plain));
        auto doc = startupDocument();
        doc->Data.Opt.TotTime = 7;
        doc->Data.Opt.DtmfSendTime = 3;
        doc->Data.Opt.DtmfFirstDigitTime = 1;
        doc->Data.Opt.DtmfFirstDigitDelay = 2;
        doc->Data.Opt.DtmfStarHashTone = 5;
        doc->Data.Opt.DtmfDKey = 4;
        QVERIFY(WriteDocumentPair(own.filePath("a.dat"), *doc));
        const CliRun show = runCli({"show", own.filePath("a.dat")});
        QCOMPARE(show.code, 0);
        for (const char* item : {"TOT 70s", "send time 30 ms", "first digit time 100 ms", "first digit delay 200 ms",
                                 "*/# tone 500 ms", "D key 4s", "VoltMin 9.7 V", "TxOffset 0.0100 MHz", "Public: AM"})
            QVERIFY2(show.out.contains(QLatin1String(item)), qPrintable(item + QStringLiteral("\n") + show.out));
        const CliRun diff = runCli({"diff", own.filePath("plain.dat"), own.filePath("a.dat")});
        QCOMPARE(diff.code, 1);
        for (const char* value : {"70s", "-> 30\n", "-> 500\n", "-> 4s\n"})
            QVERIFY2(diff.out.contains(QLatin1String(value)), qPrintable(value + QStringLiteral("\n") + diff.out));
    }

    // A name the folder takes saves, however long; a longer one is said to be too long.
    void longNames()
    {
        QTemporaryDir own;
        const QString longest = QString(251, 'n') + ".dat";
        const CliRun saved = runCli({"new", longest}, own.path());
        QVERIFY2(saved.code == 0, qPrintable(saved.err));
        QCOMPARE(fileBytes(own.filePath(longest)).size(), kDataFileSize);
        QCOMPARE(runCli({"show", longest}, own.path()).code, 0);
        const QString tooLong = QString(256, 'n') + ".dat";
        const CliRun refused = runCli({"new", tooLong}, own.path());
        QCOMPARE(refused.code, 1);
        QVERIFY2(refused.err.endsWith(": the name is too long.\n"), qPrintable(refused.err));
        QVERIFY(refused.err.startsWith("file error.\n"));
        QCOMPARE(QDir(own.path()).entryList(QDir::Files | QDir::Hidden).size(), 2);
    }

    // Names and cells from files reach the terminal escaped: backup names, a merge source's name
    // in the heading, a quoted cell's line break in an import's report lines.
    void controlCharactersFromFilesAreEscaped()
    {
        QTemporaryDir own;
        QCOMPARE(runCli({"new", "a.dat"}, own.path()).code, 0);
        const QString backups = dir.filePath("data/TRK5120/backups");
        QVERIFY(QDir().mkpath(backups));
        QCOMPARE(runCli({"encode", "a.dat", backups + "/20261211-093005_MH\x1b[2J_V200.img"}, own.path()).code, 0);
        const CliRun listed = runCli({"backups"});
        QCOMPARE(listed.code, 0);
        QVERIFY2(printable(listed.out) && listed.out.contains("MH\\u001b[2J"), qPrintable(listed.out));

        const QString source = "b\x1b[2J.dat";
        QCOMPARE(runCli({"new", source}, own.path()).code, 0);
        const CliRun merged = runCli({"merge", source, "a.dat", "m.dat", "--from-mode", "CB", "--from-group", "A",
                                      "--group", "B", "--taken", "next"},
                                     own.path());
        QVERIFY2(printable(merged.out) && merged.out.contains("b\\u001b[2J.dat"), qPrintable(merged.out));

        QVERIFY(writeBytes(own.filePath("club.csv"), "Location,Name,Frequency,Duplex,Offset,Tone,rToneFreq,cToneFreq,"
                                                     "Mode\n1,\"Club\r\nNight\",27.185,,0,,88.5,88.5,FM\n"));
        const CliRun imported = runCli({"import", "--report", "report.txt", "club.csv", "a.dat", "i.dat"}, own.path());
        QCOMPARE(imported.code, 1);
        QVERIFY2(printable(imported.out) && imported.out.contains("Club\\r\\nNight"), qPrintable(imported.out));
        QVERIFY(fileBytes(own.filePath("report.txt")).contains("Club\\r\\nNight"));

        // A spreadsheet's column names, in the list that asks for a mapping and in a mapping's complaint.
        QVERIFY(writeBytes(own.filePath("sheet.csv"), "K\x1b[2Janal;Freq\n1;27,185\n"));
        for (const QStringList& args : {QStringList{"import", "sheet.csv", "a.dat", "s.dat"},
                                        QStringList{"import", "--map", "Freq=Nope", "sheet.csv", "a.dat", "s.dat"}}) {
            const CliRun mapped = runCli(args, own.path());
            QCOMPARE(mapped.code, 1);
            QVERIFY2(printable(mapped.err) && mapped.err.contains("K\\u001b[2Janal"), qPrintable(mapped.err));
        }
    }

    // The band code follows the work mode at every save: two pairs that differ only there do not differ.
    void bandCodeIsNoDifference()
    {
        QTemporaryDir own;
        auto doc = startupDocument();
        QVERIFY(WriteDocumentPair(own.filePath("a.dat"), *doc));
        doc->Data.BandCode = int16_t(doc->Data.BandCode == 0 ? 1 : 0);
        QVERIFY(WriteDocumentPair(own.filePath("b.dat"), *doc));
        const CliRun run = runCli({"diff", own.filePath("a.dat"), own.filePath("b.dat")});
        QCOMPARE(run.out, QString());
        QCOMPARE(run.code, 0);
    }

    // Without FM, AM, USB or LSB enabled a channel has no mode the radio can use: imported rows
    // and merged channels are left out with that reason, none becomes a PA channel.
    void noModeEnabledLeavesChannelsOut()
    {
        QTemporaryDir own;
        auto doc = startupDocument();
        for (int i = 0; i <= 3; ++i)
            doc->Data.Opt.ModeEnable[i] = 0;
        QVERIFY(WriteDocumentPair(own.filePath("pa.dat"), *doc));
        QCOMPARE(runCli({"new", "source.dat"}, own.path()).code, 0);
        QVERIFY(writeBytes(own.filePath("club.csv"), "Location,Name,Frequency,Duplex,Offset,Tone,rToneFreq,cToneFreq,"
                                                     "Mode\n1,,27.185,,0,,88.5,88.5,FM\n"));
        const CliRun imported = runCli({"import", "--accept-changes", "club.csv", "pa.dat", "out.dat"}, own.path());
        QCOMPARE(imported.code, 1);
        QVERIFY2(imported.out.contains("left out: none of FM, AM, USB and LSB is enabled in the radio"),
                 qPrintable(imported.out));
        QVERIFY(!QFileInfo::exists(own.filePath("out.dat")));
        const CliRun merged = runCli(
            {"merge", "source.dat", "pa.dat", "out.dat", "--from-mode", "CB", "--from-group", "A", "--group", "B"},
            own.path());
        QCOMPARE(merged.code, 1);
        QVERIFY2(merged.out.contains("skipped, none of FM, AM, USB and LSB is enabled"), qPrintable(merged.out));
        QVERIFY(!merged.out.contains(": taken"));
        QVERIFY(!QFileInfo::exists(own.filePath("out.dat")));
    }
};

QTEST_GUILESS_MAIN(TestCliFileSafety)
#include "tst_CliFileSafety.moc"
