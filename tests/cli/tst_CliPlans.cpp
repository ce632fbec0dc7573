// The channel plan commands of the command-line tool: list, show, load and check, with the
// frequencies the radio gets written here by hand from the published plans.
#include "ChirpPeer.h"
#include "CliRunner.h"
#include "FileBytes.h"
#include "StartupDocument.h"
#include "TypedMHz.h"

#include "document/DocumentState.h"
#include "document/RadioDocumentOps.h"
#include "files/DataFile.h"
#include "rules/FrequencyRules.h"

#include <QFile>
#include <QProcess>
#include <QTemporaryDir>
#include <QTest>

#include <algorithm>
#include <memory>

class TestCliPlans : public QObject {
    Q_OBJECT
    QTemporaryDir dir;
    QString path(const QString& name) const { return dir.filePath(name); }

    // The CSV lines the tool exports for a pair, for checking what a load left.
    QStringList exported(const QString& pair)
    {
        const CliRun run = runCli({"export", pair, path("list.csv")});
        if (run.code != 0)
            return {run.err};
        QFile file(path("list.csv"));
        if (!file.open(QIODevice::ReadOnly))
            return {};
        return QString::fromUtf8(file.readAll()).split(QStringLiteral("\r\n"));
    }

    // A pair whose CB channels are only the given ones, in group A.
    void writePair(const QString& name, const QList<QPair<QString, int16_t>>& channels)
    {
        auto doc = startupDocument();
        for (int group = 1; group <= kGroupCount; ++group)
            doc->Data.ChannelCount[kModeCB][group] = 0;
        int row = 0;
        for (const auto& [mhz, modulation] : channels) {
            AddChannel(*doc, ++row, kModeCB, 1, MHz(mhz));
            doc->Channels[kModeCB][row][1].Modulation = modulation;
        }
        auto saved = std::make_unique<RadioDocument>();
        DocumentState state;
        DocumentToSaved(*doc, *saved, state);
        QVERIFY(WriteDocumentPair(path(name), *saved));
    }

    // A pair as the tool saved it, changed by `edit` and saved again.
    template <typename Edit> void editPair(const QString& name, Edit edit)
    {
        QFile file(path(name));
        QVERIFY(file.open(QIODevice::ReadOnly));
        auto doc = std::make_unique<RadioDocument>();
        QVERIFY(ReadDocumentPair(path(name), file.readAll(), false, *doc));
        edit(*doc);
        QVERIFY(WriteDocumentPair(path(name), *doc));
    }

    // A CHIRP CSV as CHIRP's own reader takes it: "number freq duplex offset tmode mode" a line.
    // Empty when CHIRP's code is not here.
private slots:
    void initTestCase()
    {
        useHomeIn(dir.path());
        QCOMPARE(runCli({"new", path("new.dat")}).code, 0);
    }

    void listAndShow()
    {
        const CliRun list = runCli({"plan", "list"});
        QCOMPARE(list.code, 0);
        QCOMPARE(list.err, QString());
        QStringList ids;
        for (const QString& line : list.out.split('\n', Qt::SkipEmptyParts))
            ids << line.section(' ', 0, 0);
        QCOMPARE(ids, (QStringList{"10m-fm", "au-nz-27", "cept-40", "de-80", "it-34", "pl-0", "pl-5", "ru-c",
                                   "uk-27-81", "us-ca-40"}));
        QVERIFY(list.out.contains(QRegularExpression("\nde-80 +CB +80 +Germany 80 \\(Germany\\)\n")));

        const CliRun uk = runCli({"plan", "show", "uk-27-81"});
        QCOMPARE(uk.code, 0);
        const QStringList lines = uk.out.split('\n');
        QCOMPARE(lines[0], QStringLiteral("Name: United Kingdom 27/81 and CEPT"));
        QCOMPARE(lines[3], QStringLiteral("Work mode: CB"));
        // Published 27.60125 MHz, kept by the radio as 27.6013.
        QCOMPARE(lines[5].simplified(), QStringLiteral("1 27.601250 27.6013 FM"));
        QCOMPARE(lines[13].simplified(), QStringLiteral("9 27.681250 27.6813 FM emergency"));
        QCOMPARE(lines[67].simplified(), QStringLiteral("63 27.255000 27.2550 FM,AM,USB,LSB"));

        const CliRun unknown = runCli({"plan", "show", "xx"});
        QCOMPARE(unknown.code, 1);
        QVERIFY(unknown.err.startsWith("There is no channel plan \"xx\"."));
    }

    // 40 CEPT channels into group C: channels 23, 24 and 25 at 27.255, 27.235 and 27.245 MHz.
    void loadIntoAGroup()
    {
        const CliRun run =
            runCli({"plan", "load", "cept-40", path("new.dat"), path("cept.dat"), "--mode", "CB", "--group", "C"});
        QCOMPARE(run.code, 0);
        const QStringList out = run.out.split('\n', Qt::SkipEmptyParts);
        QCOMPARE(out.size(), 41);
        QCOMPARE(out[0], QStringLiteral("CB C, channel 1: 26.9650 MHz, replaced"));
        QCOMPARE(out[22], QStringLiteral("CB C, channel 23: 27.2550 MHz, created"));
        QCOMPARE(out.last(), QStringLiteral("39 created, 1 replaced, 0 refused"));
        const QStringList rows = exported(path("cept.dat"));
        for (const char* row : {"CB,C,1,26.9650,", "CB,C,9,27.0650,", "CB,C,23,27.2550,", "CB,C,24,27.2350,",
                                "CB,C,25,27.2450,", "CB,C,40,27.4050,"})
            QVERIFY2(std::any_of(rows.begin(), rows.end(),
                                 [&](const QString& r) { return r.startsWith(QLatin1String(row)); }),
                     row);
    }

    // A range of a plan past forty channels, the 10 m repeaters, and the rounding said once.
    void loadARange()
    {
        const CliRun uk = runCli({"plan", "load", "uk-27-81", path("new.dat"), path("uk.dat"), "--mode", "CB",
                                  "--group", "I", "--channels", "39-42"});
        QCOMPARE(uk.code, 0);
        QCOMPARE(uk.out.split('\n', Qt::SkipEmptyParts),
                 (QStringList{"United Kingdom 27/81 and CEPT: the radio keeps 100 Hz steps, so its frequencies are "
                              "stored to the nearest 100 Hz",
                              "CB I, channel 1: 27.9813 MHz, replaced", "CB I, channel 2: 27.9913 MHz, created",
                              "CB I, channel 3: 26.9650 MHz, created", "CB I, channel 4: 26.9750 MHz, created",
                              "3 created, 1 replaced, 0 refused"}));

        const CliRun ten = runCli({"plan", "load", "10m-fm", path("new.dat"), path("ten.dat"), "--mode", "HF",
                                   "--group", "b", "--channels", "3"});
        QCOMPARE(ten.code, 0);
        QCOMPARE(ten.out.section('\n', 0, 0), QStringLiteral("Tx Offset 0.0100 -> 0.1000 MHz"));
        const QStringList rows = exported(path("ten.dat"));
        // RH1: listens on 29.620, transmits 100 kHz below ("-").
        QVERIFY(std::any_of(rows.begin(), rows.end(), [](const QString& r) {
            return r.startsWith("HF,B,1,29.6200,") && r.section(',', 11, 11) == "-" && r.section(',', 5, 5) == "FM";
        }));
    }

    // RH1 of the 10 m plan listens on 29.620 and transmits on its published input 29.520: the
    // load sets the radio's one Tx Offset to the 100 kHz split and says so first, and CHIRP's
    // own reader finds the repeater in the export. A loaded channel has no tone.
    void repeaterOnTheAir()
    {
        const CliRun load =
            runCli({"plan", "load", "10m-fm", path("new.dat"), path("rh.dat"), "--mode", "HF", "--group", "A"});
        QCOMPARE(load.code, 0);
        const QStringList out = load.out.split('\n', Qt::SkipEmptyParts);
        QCOMPARE(out.first(), QStringLiteral("Tx Offset 0.0100 -> 0.1000 MHz"));
        QCOMPARE(out.last(), QStringLiteral("17 created, 1 replaced, 0 refused"));
        const QStringList rows = exported(path("rh.dat"));
        for (int channel = 1; channel <= 18; ++channel) {
            const auto row = std::find_if(rows.begin(), rows.end(), [&](const QString& r) {
                return r.startsWith(QStringLiteral("HF,A,%1,").arg(channel));
            });
            QVERIFY(row != rows.end());
            QCOMPARE(row->section(',', 4, 4), QStringLiteral("Off")); // TSQ
        }

        QCOMPARE(runCli({"export", "--format", "chirp", "--mode", "HF", "--group", "A", path("rh.dat"), path("rh.csv")})
                     .code,
                 0);
        QFile csv(path("rh.csv"));
        QVERIFY(csv.open(QIODevice::ReadOnly));
        const QStringList lines = QString::fromUtf8(csv.readAll()).split("\r\n");
        const auto rh1 = std::find_if(lines.begin(), lines.end(), [](const QString& l) { return l.startsWith("3,"); });
        QVERIFY(rh1 != lines.end());
        const QStringList cells = rh1->split(',');
        QCOMPARE(cells.mid(2, 4), (QStringList{"29.620000", "-", "0.100000", ""}));
        const auto calling =
            std::find_if(lines.begin(), lines.end(), [](const QString& l) { return l.startsWith("1,"); });
        QCOMPARE(calling->split(',').mid(2, 4), (QStringList{"29.600000", "", "0.000000", ""}));

        const QString missing = chirpPeerMissing();
        if (!missing.isEmpty())
            QSKIP(qPrintable(missing));
        const ChirpRead read = readWithChirp(fileBytes(path("rh.csv")));
        QVERIFY2(read.ran, qPrintable(read.failure));
        QVERIFY2(read.problem.isEmpty() && read.errors.isEmpty(), qPrintable(read.problem + read.errors.join('\n')));
        // CHIRP's own reading of the repeater output and of its input, a simplex channel of the plan.
        const QJsonObject output = read.memories.value(3);
        QCOMPARE(output.value("freq").toInteger(), 29620000);
        QCOMPARE(output.value("duplex").toString(), QStringLiteral("-"));
        QCOMPARE(output.value("offset").toInteger(), 100000);
        QCOMPARE(output.value("tmode").toString(), QString());
        QCOMPARE(output.value("mode").toString(), QStringLiteral("FM"));
        const QJsonObject input = read.memories.value(11);
        QCOMPARE(input.value("freq").toInteger(), 29520000);
        QCOMPARE(input.value("duplex").toString(), QString());
        QCOMPARE(input.value("tmode").toString(), QString());
    }

    // With --keep-tx-offset the radio's offset stays and the repeater outputs, which would
    // transmit 10 kHz below instead of on their inputs, are refused with the reason.
    void keepTxOffset()
    {
        const CliRun run = runCli({"plan", "load", "10m-fm", path("new.dat"), path("kept.dat"), "--mode", "HF",
                                   "--group", "A", "--keep-tx-offset"});
        QCOMPARE(run.code, 0);
        const QStringList out = run.out.split('\n', Qt::SkipEmptyParts);
        QCOMPARE(out.first(), QStringLiteral("HF A, channel 1: 29.6000 MHz, replaced"));
        QVERIFY(out.contains("channel 3 of the plan, 29.6200 MHz, refused: needs Tx Offset 0.1000 MHz, the radio "
                             "keeps 0.0100 MHz"));
        QCOMPARE(out.last(), QStringLiteral("9 created, 1 replaced, 8 refused"));
    }

    // The check asks what a channel transmits on: +10KHz takes CEPT channel 40 to 27.4150, REP
    // "-" takes channel 1 to 26.9550, both outside the plan.
    void checkTransmitFrequency()
    {
        QCOMPARE(
            runCli({"plan", "load", "cept-40", path("new.dat"), path("cept-tx.dat"), "--mode", "CB", "--group", "A"})
                .code,
            0);
        // Only CB group A, so that the other groups' start-up channels say nothing here.
        editPair("cept-tx.dat", [](RadioDocument& doc) {
            for (int group = 2; group <= kGroupCount; ++group)
                doc.Data.ChannelCount[kModeCB][group] = 0;
            for (int slot = 1; slot <= doc.Data.ChannelCount[kModeCB][1]; ++slot) {
                ChannelRecord& ch = doc.Channels[kModeCB][slot][1];
                if (ch.ChId == 40)
                    ch.Add10k = 1;
                if (ch.ChId == 1)
                    ch.RptShift = 2;
            }
            for (int slot = doc.Data.ChannelCount[kModeCB][1]; slot >= 1; --slot)
                if (doc.Channels[kModeCB][slot][1].ChId > 40)
                    DeleteChannelSlot(doc, slot, kModeCB, 1);
        });
        const CliRun run = runCli({"check", "--plan", "cept-40", path("cept-tx.dat")});
        QCOMPARE(run.code, 1);
        QCOMPARE(run.out.split('\n', Qt::SkipEmptyParts),
                 (QStringList{"CB A, channel 1, 26.9650 MHz, transmits 26.9550 MHz: outside the plan CEPT 40",
                              "CB A, channel 40, 27.4050 MHz, transmits 27.4150 MHz: outside the plan CEPT 40"}));
    }

    // After a new document and the 10 m plan in HF A the check names no HF J channel and no
    // memory channel of HF I, where the radio keeps its DTMF codes; a memory channel of another
    // group says the MEM view does not show it.
    void checkOnlyWhatTheRadioHolds()
    {
        QCOMPARE(
            runCli({"plan", "load", "10m-fm", path("new.dat"), path("ten-a.dat"), "--mode", "HF", "--group", "A"}).code,
            0);
        const CliRun run = runCli({"check", "--plan", "10m-fm", path("ten-a.dat")});
        QCOMPARE(run.code, 1);
        const QStringList out = run.out.split('\n', Qt::SkipEmptyParts);
        QVERIFY(!out.isEmpty());
        for (const QString& line : out) {
            QVERIFY2(!line.startsWith("HF J,"), qPrintable(line));
            QVERIFY2(!line.startsWith("HF I, channel M"), qPrintable(line));
        }
        QVERIFY(out.contains("HF I, channel 1, 28.1150 MHz: outside the plan 10 m FM"));
        QVERIFY(out.contains("HF A, channel M1, 28.0150 MHz: outside the plan 10 m FM"));
        QVERIFY(out.contains("HF B, channel M1, 28.0150 MHz: outside the plan 10 m FM; a memory channel of group B: "
                             "the radio holds it, the MEM view shows only group A's"));
    }

    // Nothing loaded writes nothing; wrong arguments are named.
    void refusals_data()
    {
        QTest::addColumn<QStringList>("args");
        QTest::addColumn<int>("code");
        QTest::addColumn<QString>("err");
        const QStringList load{"plan", "load", "cept-40", path("new.dat"), path("out.dat")};
        QTest::newRow("out of band") << load + QStringList{"--mode", "HF", "--group", "A"} << 1
                                     << "channel 1 of the plan, 26.9650 MHz, refused";
        QTest::newRow("no mode") << load + QStringList{"--group", "A"} << 2 << "--mode needs CB or HF";
        QTest::newRow("bad mode") << load + QStringList{"--mode", "FM", "--group", "A"} << 2 << "--mode needs CB or HF";
        QTest::newRow("group K") << load + QStringList{"--mode", "CB", "--group", "K"} << 2
                                 << "--group needs a group letter from A to J";
        QTest::newRow("HF group J") << load + QStringList{"--mode", "HF", "--group", "J"} << 2
                                    << "--group needs a group letter from A to I";
        QTest::newRow("range reversed") << load + QStringList{"--mode", "CB", "--group", "A", "--channels", "5-2"} << 2
                                        << "--channels needs N or N-M";
        QTest::newRow("range 0") << load + QStringList{"--mode", "CB", "--group", "A", "--channels", "0"} << 2
                                 << "--channels needs N or N-M";
        QTest::newRow("range text") << load + QStringList{"--mode", "CB", "--group", "A", "--channels", "1-x"} << 2
                                    << "--channels needs N or N-M";
        QTest::newRow("unknown plan")
            << QStringList{"plan", "load", "xx", path("new.dat"), path("out.dat"), "--mode", "CB", "--group", "A"} << 1
            << "There is no channel plan \"xx\".";
        QTest::newRow("plan alone") << QStringList{"plan"} << 2 << "plan needs list, show or load";
    }

    void refusals()
    {
        QFETCH(QStringList, args);
        QFETCH(int, code);
        QFETCH(QString, err);
        const CliRun run = runCli(args);
        QCOMPARE(run.code, code);
        QVERIFY2(run.err.contains(err) || run.out.contains(err), qPrintable(run.err + run.out));
        QVERIFY(!QFile::exists(path("out.dat")));
    }

    void check_data()
    {
        QTest::addColumn<QString>("plan");
        QTest::addColumn<int>("code");
        QTest::addColumn<QStringList>("out");
        QTest::newRow("keeps to CEPT") << "cept-40" << 0 << QStringList{"Every channel keeps to the plan CEPT 40."};
        QTest::newRow("FM in the US") << "us-ca-40" << 1
                                      << QStringList{"CB A, channel 1, 26.9650 MHz: FM is not allowed on channel 1 "
                                                     "of the plan (allowed: AM,USB,LSB)"};
        QTest::newRow("Poland 0") << "pl-0" << 1
                                  << QStringList{"CB A, channel 1, 26.9650 MHz: outside the plan Poland 40 (\"0\")",
                                                 "CB A, channel 2, 27.2350 MHz: outside the plan Poland 40 (\"0\")"};
    }

    // The check lists what keeps to no channel of the plan and exits 1 when there is any.
    void check()
    {
        QFETCH(QString, plan);
        QFETCH(int, code);
        QFETCH(QStringList, out);
        writePair("mine.dat", {{"26.9650", 0}, {"27.2350", 1}});
        const CliRun run = runCli({"check", "--plan", plan, path("mine.dat")});
        QCOMPARE(run.code, code);
        QCOMPARE(run.out.split('\n', Qt::SkipEmptyParts), out);
    }

    void checkTrouble()
    {
        QCOMPARE(runCli({"check", path("new.dat")}).code, 2);
        QCOMPARE(runCli({"check", "--plan", "xx", path("new.dat")}).code, 2);
        QCOMPARE(runCli({"check", "--plan", "cept-40", path("missing.dat")}).code, 2);
        // The start-up document's CB channels sit at 28 MHz, outside every CB plan.
        QCOMPARE(runCli({"check", "--plan", "cept-40", path("new.dat")}).code, 1);
    }
};

QTEST_GUILESS_MAIN(TestCliPlans)
#include "tst_CliPlans.moc"
