// trk5120-cli merge: the channels of a group of a pair, a backup or an image merged into a pair,
// with the report on standard output, and its arguments checked.
#include "CliRunner.h"
#include "DocumentFixtures.h"
#include "FileBytes.h"
#include "StartupDocument.h"
#include "TypedMHz.h"

#include "files/DataFile.h"
#include "files/MergeSource.h"
#include "files/VersionTable.h"
#include "i18n/Texts.h"
#include "image/MemoryImage.h"
#include "rules/FrequencyRules.h"

#include <QDir>
#include <QFileInfo>
#include <QTemporaryDir>
#include <QTest>

#include <map>
#include <memory>

namespace {

// Group numbers as the document indexes them: A is 1, C is 3; the reports and options use the
// letters.
constexpr int kGroupA = 1;
constexpr int kGroupC = 3;

} // namespace

// The directory lives for the whole class and is filled once by initTestCase; each merge row
// writes its own out-<taken>.dat, so the rows do not depend on each other.
class TestCliMerge : public QObject {
    Q_OBJECT
    QTemporaryDir dir;
    QString path(const QString& name) const { return dir.filePath(name); }
    // The report takes the backup's time, model and version from this file name, as the "backup,
    // replace" row expects.
    QString backup() const { return dir.filePath("data/TRK5120/backups/20261212-143005_MH5120_V200.img"); }

    // The numbered channels of HF group C of a pair, number and MHz.
    std::map<int, QString> groupC(const QString& pair)
    {
        // The result is read back with the program's own reader and the version table found under
        // TRK_STAGE/V200.
        ProgramPaths paths;
        paths.programFolder = qEnvironmentVariable("TRK_STAGE") + QStringLiteral("/V200");
        const MergeSource read = ReadMergeSource(MergeSourceKind::DataFile, pair, LoadVersionTable(paths), kEnglish);
        // An unreadable file yields an empty map, which can never equal a row's expected channels,
        // so the comparison fails.
        if (!read.isRead())
            return {};
        return numberedChannels(*read.doc, kGroupC);
    }

private slots:
    // The document: HF group C holds channels 1 (28.1150) and 6. The source: HF group A holds
    // channels 1 (28.0150), 5 and 6, as a pair, as a backup of a read and as an image.
    void initTestCase()
    {
        useHomeIn(dir.path());
        // The start-up document already holds channel 1 in HF group C and HF group A, which is why
        // both the document and the source have a channel 1.
        auto doc = startupDocument();
        AddChannel(*doc, 6, kModeHF, kGroupC, MHz(QStringLiteral("28.3000")));
        QVERIFY(WriteDocumentPair(path("in.dat"), *doc));
        auto source = startupDocument();
        AddChannel(*source, 5, kModeHF, kGroupA, MHz(QStringLiteral("28.1230")));
        AddChannel(*source, 6, kModeHF, kGroupA, MHz(QStringLiteral("28.2450")));
        QVERIFY(WriteDocumentPair(path("source.dat"), *source));
        // The same source document serves as a memory image here and as a backup below, so all
        // three sources hold the same three channels.
        QVERIFY(writeBytes(path("radio.img"), imageBytes(*source)));
        // The backups folder sits several levels down and is created before the file is written
        // into it.
        QVERIFY(QDir().mkpath(QFileInfo(backup()).absolutePath()));
        QVERIFY(writeBytes(backup(), imageBytes(*source)));
    }

    void merge_data()
    {
        QTest::addColumn<QString>("source");
        QTest::addColumn<QString>("taken");
        QTest::addColumn<QStringList>("report");
        QTest::addColumn<QList<int>>("numbers");
        QTest::addColumn<QStringList>("frequencies");
        // With skip, channels 1 and 6 collide with the document's own and are left out; only 5 is
        // taken, so group C keeps 28.1150 and 28.3000 and gains 28.1230.
        QTest::newRow("pair, skip") << "source.dat"
                                    << "skip"
                                    << QStringList{"From data file source.dat, HF A into HF C:",
                                                   "channel 1, 28.0150 MHz: skipped, the number is taken",
                                                   "channel 5, 28.1230 MHz: taken",
                                                   "channel 6, 28.2450 MHz: skipped, the number is taken",
                                                   "1 taken, 0 replaced, 0 renumbered, 2 skipped"}
                                    << QList<int>{1, 5, 6} << QStringList{"28.1150", "28.1230", "28.3000"};
        // With replace, the colliding channels 1 and 6 take the source's frequencies, 28.0150 and
        // 28.2450.
        QTest::newRow("backup, replace")
            << "backup"
            << "replace"
            << QStringList{"From backup of 2026-12-12 14:30:05 (MH5120 V200), HF A into HF C:",
                           "channel 1, 28.0150 MHz: replaced the channel there", "channel 5, 28.1230 MHz: taken",
                           "channel 6, 28.2450 MHz: replaced the channel there",
                           "1 taken, 2 replaced, 0 renumbered, 0 skipped"}
            << QList<int>{1, 5, 6} << QStringList{"28.0150", "28.1230", "28.2450"};
        // With next, channel 1 moves to 2, the first free number, and 6 to 7, so group C ends with
        // five channels.
        QTest::newRow("image, next")
            << "radio.img"
            << "next"
            << QStringList{"From memory image radio.img, HF A into HF C:", "channel 1, 28.0150 MHz: renumbered to 2",
                           "channel 5, 28.1230 MHz: taken", "channel 6, 28.2450 MHz: renumbered to 7",
                           "1 taken, 0 replaced, 2 renumbered, 0 skipped"}
            << QList<int>{1, 2, 5, 6, 7} << QStringList{"28.1150", "28.0150", "28.1230", "28.3000", "28.2450"};
    }

    void merge()
    {
        QFETCH(QString, source);
        QFETCH(QString, taken);
        QFETCH(QStringList, report);
        QFETCH(QList<int>, numbers);
        QFETCH(QStringList, frequencies);
        // "backup" is a keyword in the table, not a file name; it stands for the file under the
        // backups folder.
        const QString from = source == QLatin1String("backup") ? backup() : path(source);
        const QString out = path("out-" + taken + ".dat");
        // The source group is given in lower case and the target in upper case, so both cases must
        // be accepted.
        const CliRun run = runCli({"merge", from, path("in.dat"), out, "--from-mode", "HF", "--from-group", "a",
                                   "--group", "C", "--taken", taken});
        // Standard error is compared first, so a failing run shows its message in the test output.
        QCOMPARE(run.err, QString());
        QCOMPARE(run.code, 0);
        QCOMPARE(run.out.split('\n', Qt::SkipEmptyParts), report);
        std::map<int, QString> expected;
        // Keyed by channel number, the map orders both sides the same way, whatever order the
        // channels sit in the file.
        for (qsizetype i = 0; i < numbers.size(); ++i)
            expected[numbers[i]] = frequencies[i];
        QCOMPARE(groupC(out), expected);
    }

    // Nothing to merge fails and leaves no file; a source that cannot be read says why.
    void failures()
    {
        // HF group B of the source holds one channel, which is skipped: the report still prints,
        // but the exit code is 1 and no output file may appear.
        const CliRun nothing = runCli({"merge", path("source.dat"), path("in.dat"), path("none.dat"), "--from-mode",
                                       "HF", "--from-group", "B", "--group", "C"});
        QCOMPARE(nothing.code, 1);
        QVERIFY2(nothing.err.contains("No channel was merged."), qPrintable(nothing.err));
        QVERIFY(nothing.out.endsWith("0 taken, 0 replaced, 0 renumbered, 1 skipped\n"));
        QVERIFY(!QFileInfo::exists(path("none.dat")));

        // Starts with V, but the next three bytes are not all digits, so no version code can be
        // found.
        QVERIFY(writeBytes(path("notes.dat"), "V2x0 and more"));
        const CliRun unreadable = runCli({"merge", path("notes.dat"), path("in.dat"), path("none.dat"), "--from-mode",
                                          "CB", "--from-group", "A", "--group", "B"});
        QCOMPARE(unreadable.code, 1);
        QCOMPARE(unreadable.err, "Unknown version Of DataFile!\n" + path("notes.dat") +
                                     ": no version code (V and three digits) in its first four bytes.\n");
        QVERIFY(!QFileInfo::exists(path("none.dat")));
    }

    void wrongArguments_data()
    {
        QTest::addColumn<QStringList>("options");
        QTest::addColumn<QString>("problem");
        QTest::newRow("no work mode") << QStringList{"--from-group", "A", "--group", "B"}
                                      << "--from-mode needs CB or HF";
        // HF source groups run from A to I, so J is refused here, while CB accepts it, as the next
        // row shows by getting past --from-group.
        QTest::newRow("HF has no group J") << QStringList{"--from-mode", "HF", "--from-group", "J", "--group", "B"}
                                           << "--from-group needs a group letter from A to I";
        QTest::newRow("no target group") << QStringList{"--from-mode", "CB", "--from-group", "J"}
                                         << "--group needs a group letter from A to J";
        // A repeated --taken is refused even though each value would be accepted alone.
        QTest::newRow("taken twice") << QStringList{"--from-mode", "CB",      "--from-group", "A",       "--group",
                                                    "B",           "--taken", "next",         "--taken", "skip"}
                                     << "--taken needs skip, replace or next";
        QTest::newRow("unknown taken") << QStringList{"--from-mode", "CB", "--from-group", "A",
                                                      "--group",     "B",  "--taken",      "overwrite"}
                                       << "--taken needs skip, replace or next";
    }

    void wrongArguments()
    {
        QFETCH(QStringList, options);
        QFETCH(QString, problem);
        const CliRun run = runCli(QStringList{"merge", path("source.dat"), path("in.dat"), path("x.dat")} + options);
        // Argument problems exit with 2, unlike the failures above, which exit with 1.
        QCOMPARE(run.code, 2);
        // The problem is prefixed with the tool's name and ends its own line.
        QVERIFY2(run.err.startsWith("trk5120-cli: " + problem + "\n"), qPrintable(run.err));
    }
};

QTEST_GUILESS_MAIN(TestCliMerge)
#include "tst_CliMerge.moc"
