// `export` and `import` of the command-line tool: a channel list that goes out and comes back
// gives the radio the same channels, a refused list writes nothing, and the JSON names fields.
#include "CliRunner.h"
#include "DocumentFixtures.h"
#include "FileBytes.h"
#include "StartupDocument.h"

#include "document/Conversions.h"
#include "document/DocumentState.h"
#include "document/RadioDocumentOps.h"
#include "files/DataFile.h"

#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QProcess>
#include <QRandomGenerator>
#include <QTemporaryDir>
#include <QTest>

#include <algorithm>
#include <memory>
#include <vector>

namespace {

// A document as the windows could leave it: random channels of random numbers in every group,
// typed frequencies inside the band, every setting from its selector's list, references to
// channels the group holds, and random modulation enables.
std::unique_ptr<RadioDocument> randomDocument(quint32 seed)
{
    QRandomGenerator rng(seed);
    // r is inclusive at both ends: `bounded` leaves out its upper bound, so `high + 1` lets r(0,
    // 2) give 0, 1 or 2.
    const auto r = [&rng](int low, int high) { return int(rng.bounded(low, high + 1)); };
    auto doc = startupDocument();
    OptionRecord& opt = doc->Data.Opt;
    // Each of the five enable entries, 0 to 4, is drawn as 0 or 1, so any mix of modulations may
    // be on.
    for (int i = 0; i <= 4; ++i)
        opt.ModeEnable[i] = int16_t(r(0, 1));
    // r(0, 3) never picks entry 4, so the list of modulations built for each channel below always
    // has at least one entry and the index drawn from it stays in range.
    opt.ModeEnable[r(0, 3)] = 1; // the memory channels need one modulation that is not PA
    for (int mode = kModeCB; mode <= kModeHF; ++mode) {
        // Bounds go through `* 100` into Hz: HF's 280000 becomes 28,000,000 Hz, or 28.0000 MHz,
        // and 296990 becomes 29.6990 MHz, the band that the refused-list test quotes.
        const int low = mode == kModeCB ? 256150 : 280000; // in 100 Hz
        const int high = mode == kModeCB ? 301050 : 296990;
        for (int group = 1; group <= kGroupCount; ++group) {
            std::vector<int> ids;
            // Each id from 1 to kMaxChannels is kept with a chance of one in four (bounded(4)
            // gives 0 to 3).
            for (int id = 1; id <= kMaxChannels; ++id)
                if (rng.bounded(4) == 0)
                    ids.push_back(id);
            // One numbered id is always added, so `numbered` below is never empty when a reference
            // is drawn from it. Sort and unique drop it again if the draw above already held it.
            ids.push_back(r(1, kNumberedChannels));
            std::sort(ids.begin(), ids.end());
            ids.erase(std::unique(ids.begin(), ids.end()), ids.end());
            // The shuffle makes channels go in out of number order, so the list must carry each
            // channel's own number rather than its position.
            std::shuffle(ids.begin(), ids.end(), rng);
            // The group's count is reset so its start-up channels are dropped. Each AddChannel
            // then fills the group afresh.
            doc->Data.ChannelCount[mode][group] = 0;
            std::vector<int> numbered;
            for (int id : ids) {
                AddChannel(*doc, id, mode, group, Frequency::fromHz(int64_t(r(low, high)) * 100));
                // The record edited is the one at the group's count as AddChannel leaves it.
                ChannelRecord& ch = doc->Channels[mode][doc->Data.ChannelCount[mode][group]][group];
                std::vector<int16_t> modes;
                // Channels above kNumberedChannels choose only among modulations 0 to 3. Numbered
                // ones may also take 4, and only enabled ones are offered.
                for (int m = 0; m <= (id > kNumberedChannels ? 3 : 4); ++m)
                    if (opt.ModeEnable[m])
                        modes.push_back(int16_t(m));
                ch.Modulation = modes[rng.bounded(quint32(modes.size()))];
                // Each field is drawn from the full range its selector allows, for example
                // RptShift 0 to 2 and the codes 0 to 16.
                ch.TsqCode = int16_t(r(0, 142));
                ch.Scan = int16_t(r(0, 1));
                for (int16_t* flag : {&ch.HiCut, &ch.NbAnl, &ch.Echo, &ch.Add10k, &ch.BusyLock, &ch.PublicCh})
                    *flag = int16_t(r(0, 1));
                ch.RptShift = int16_t(r(0, 2));
                ch.RogerTone = int16_t(r(0, 8));
                ch.BotCode = int16_t(r(0, 16));
                ch.EotCode = int16_t(r(0, 16));
                ch.CallCode = int16_t(r(0, 16));
                if (id <= kNumberedChannels)
                    numbered.push_back(id);
            }
            // Every reference table gets, for this mode and group, a channel number the group
            // really holds.
            for (ModeGroupTable<int16_t>* ref : {&opt.EmgCh1, &opt.EmgCh2, &opt.WorkCh, &opt.DwCh1, &opt.DwCh2})
                (*ref)[mode][group] = int16_t(numbered[rng.bounded(quint32(numbered.size()))]);
            opt.GroupValid[mode][group] = int16_t(r(0, 1));
        }
    }
    return doc;
}

} // namespace

// All tests share one temporary directory, which is removed with the object. File names such as
// base.dat are written again by later tests.
class TestCliChannelExchange : public QObject {
    Q_OBJECT
    QTemporaryDir dir;
    QString path(const QString& name) const { return dir.filePath(name); }

private slots:
    // The list goes out of a random document and into the same document with the start-up
    // channels in every group: the radio gets the same image.
    void roundTripGivesTheSameImage_data()
    {
        QTest::addColumn<quint32>("seed");
        // Six rows, seeds 1 to 6, each giving the same random document on every run.
        for (quint32 seed = 1; seed <= 6; ++seed)
            QTest::addRow("seed %u", seed) << seed;
    }
    void roundTripGivesTheSameImage()
    {
        QFETCH(quint32, seed);
        auto original = randomDocument(seed);
        QVERIFY(savePair(path("original.dat"), *original));
        // The base is a copy of the original with only the channels swapped for the start-up ones,
        // so options and references still point at the original's numbers.
        auto base = std::make_unique<RadioDocument>(*original);
        const auto startup = startupDocument();
        base->Data.ChannelCount = startup->Data.ChannelCount;
        base->Channels = startup->Channels;
        QVERIFY(savePair(path("base.dat"), *base));

        // Exit code 0 is success here. On failure the tool's standard error is shown.
        CliRun run = runCli({"export", path("original.dat"), path("list.csv")});
        QVERIFY2(run.code == 0, qPrintable(run.err));
        run = runCli({"import", path("list.csv"), path("base.dat"), path("imported.dat")});
        QVERIFY2(run.code == 0, qPrintable(run.err));
        QCOMPARE(runCli({"encode", path("original.dat"), path("original.img")}).code, 0);
        QCOMPARE(runCli({"encode", path("base.dat"), path("base.img")}).code, 0);
        QCOMPARE(runCli({"encode", path("imported.dat"), path("imported.img")}).code, 0);
        // The base must differ from the original, or the equality below would pass without the
        // import doing anything.
        QVERIFY(fileBytes(path("base.img")) != fileBytes(path("original.img")));
        // Byte equality of the encoded images shows the import rebuilt every channel, with its
        // number and settings, exactly.
        QCOMPARE(fileBytes(path("imported.img")), fileBytes(path("original.img")));
        // Exported again, the list reads the same.
        QCOMPARE(runCli({"export", path("imported.dat"), path("again.csv")}).code, 0);
        // A second export of the imported document gives the same bytes, so export order and
        // formatting are stable.
        QCOMPARE(fileBytes(path("again.csv")), fileBytes(path("list.csv")));
    }

    void refusedListWritesNothing()
    {
        QCOMPARE(runCli({"new", path("new.dat")}).code, 0);
        QVERIFY(writeBytes(path("bad.csv"), "Work Mode,Group,CH No.,Frequency\nCB,A,1,28.0150\nHF,A,2,30.5\n"));
        const CliRun run = runCli({"import", path("bad.csv"), path("new.dat"), path("out.dat")});
        QCOMPARE(run.code, 1);
        QCOMPARE(run.err, QStringLiteral("The channels were not imported:\nline 3, column 4 (Frequency): 30.5 is "
                                         "outside the band 28.0000 - 29.6990 MHz\n"));
        // Neither file of the output pair is made, though the first row was valid.
        QVERIFY(!QFile::exists(path("out.dat")));
        QVERIFY(!QFile::exists(path("out.fre")));
        // A missing list is also exit code 1, and still nothing is written.
        QCOMPARE(runCli({"import", path("missing.csv"), path("new.dat"), path("out.dat")}).code, 1);
        QVERIFY(!QFile::exists(path("out.dat")));
    }

    // Another program's list: the report goes to standard output (and --report), and OUT is
    // written only when every row was taken as it stood or the changes are accepted.
    void otherProgramsListsWriteOnlyAcceptedReports()
    {
        QCOMPARE(runCli({"new", path("base.dat")}).code, 0);
        QVERIFY(writeBytes(path("club.csv"), "Location,Name,Frequency,Duplex,Offset,Tone,rToneFreq,cToneFreq,Mode\n"
                                             "1,Club,27.185,,0,TSQL,88.5,88.5,NFM\n"
                                             "2,,27.3,,0,,88.5,88.5,CW\n"));
        CliRun run =
            runCli({"import", "--mode", "CB", "--group", "C", path("club.csv"), path("base.dat"), path("out.dat")});
        // Exit code 1 because row 2 was changed (NFM to FM, name dropped) and row 3 was left out,
        // and --accept-changes was not given.
        QCOMPARE(run.code, 1);
        QVERIFY(run.out.contains("line 2 (location 1): channel 1, 27.1850 MHz, changed to fit: NFM taken as FM; name "
                                 "\"Club\" not stored"));
        QVERIFY(run.out.contains("line 3 (location 2): left out: the radio has no CW"));
        QVERIFY(run.err.contains("--accept-changes"));
        QVERIFY(!QFile::exists(path("out.dat")));
        // This run names only --group C. With changes accepted the tool exits 0, and the --report
        // file holds exactly what went to standard output.
        run = runCli({"import", "--group", "C", "--accept-changes", "--report", path("report.txt"), path("club.csv"),
                      path("base.dat"), path("out.dat")});
        QCOMPARE(run.code, 0);
        QCOMPARE(QString::fromUtf8(fileBytes(path("report.txt"))), run.out);
        // The imported channel goes out again as CHIRP's list and comes back as it stood.
        run =
            runCli({"export", "--format", "chirp", "--mode", "CB", "--group", "C", path("out.dat"), path("chirp.csv")});
        QCOMPARE(run.code, 0);
        // The export names, for each CHIRP location, the work mode, group, channel and frequency
        // it came from.
        QVERIFY(run.out.contains("location 1: CB C, channel 1, 27.1850 MHz"));
        run = runCli({"import", "--group", "C", path("chirp.csv"), path("out.dat"), path("again.dat")});
        QCOMPARE(run.code, 0);
        QCOMPARE(runCli({"encode", path("out.dat"), path("out.img")}).code, 0);
        QCOMPARE(runCli({"encode", path("again.dat"), path("again.img")}).code, 0);
        // Importing CHIRP's list back over out.dat leaves an identical image, so the channel
        // survives the trip unchanged.
        QCOMPARE(fileBytes(path("again.img")), fileBytes(path("out.img")));
        // A spreadsheet needs its mapping.
        QVERIFY(writeBytes(path("sheet.csv"), "Kanal;Freq;Mod\n1;27,185;AM\n"));
        run = runCli({"import", path("sheet.csv"), path("base.dat"), path("sheet.dat")});
        QCOMPARE(run.code, 1);
        QVERIFY(run.err.contains("Kanal, Freq, Mod"));
        QCOMPARE(
            runCli({"import", "--map", "Freq=Freq,Mode=Mod", path("sheet.csv"), path("base.dat"), path("sheet.dat")})
                .code,
            0);
        // An unknown field name in --map refuses the import with code 1.
        QCOMPARE(runCli({"import", "--map", "Colour=Mod", path("sheet.csv"), path("base.dat"), path("x.dat")}).code, 1);
        // Code 2 marks a usage error. --mode on export is refused here, where no --format chirp is
        // given.
        QCOMPARE(runCli({"export", "--mode", "CB", path("base.dat"), path("x.csv")}).code, 2);
        QCOMPARE(
            runCli({"import", "--group", "J", "--mode", "HF", path("club.csv"), path("base.dat"), path("x.dat")}).code,
            2);
        // None of the three failing runs that named x.dat wrote it.
        QVERIFY(!QFile::exists(path("x.dat")));
    }

    // CHIRP's list of a fresh document's group, imported back into that group, is taken as it
    // stood and leaves the document as it was, in every group of both work modes.
    void freshChirpExportImportsBackWithoutDifference()
    {
        // The tool's first save of a new document writes the band code of the work mode on show
        // (CB: 0) where `new` wrote 1: the comparison starts after that save.
        QCOMPARE(runCli({"new", path("new.dat")}).code, 0);
        // Export and import once so that fresh.dat already holds the tool's own save, as the
        // comment above explains.
        QCOMPARE(runCli({"export", path("new.dat"), path("own.csv")}).code, 0);
        QCOMPARE(runCli({"import", path("own.csv"), path("new.dat"), path("fresh.dat")}).code, 0);
        for (const QString& mode : {QStringLiteral("CB"), QStringLiteral("HF")}) {
            const QString letters =
                mode == QLatin1String("CB") ? QStringLiteral("ABCDEFGHIJ") : QStringLiteral("ABCDEFGHI");
            for (const QChar letter : letters) {
                const QString group(letter);
                const QString list = path(mode + group + ".csv");
                CliRun run =
                    runCli({"export", "--format", "chirp", "--mode", mode, "--group", group, path("fresh.dat"), list});
                QVERIFY2(run.code == 0, qPrintable(run.err));
                run = runCli({"import", "--mode", mode, "--group", group, list, path("fresh.dat"), path("back.dat")});
                QVERIFY2(run.code == 0, qPrintable(mode + group + ": " + run.out + run.err));
                run = runCli({"diff", path("fresh.dat"), path("back.dat")});
                // diff exits 0 with empty output only when the two documents hold no difference.
                QCOMPARE(run.code, 0);
                QCOMPARE(run.out, QString());
            }
        }
    }

    // A row that does not keep its number is a change: the import wants --accept-changes.
    void aNewNumberIsAChange()
    {
        QCOMPARE(runCli({"new", path("numbers.dat")}).code, 0);
        // Both rows claim location 1. The first keeps channel 1, and the second is moved to
        // channel 2.
        QVERIFY(writeBytes(path("numbers.csv"), "Location,Frequency,Duplex,Mode\n1,27.185,,FM\n1,27.195,,FM\n"));
        const CliRun run = runCli(
            {"import", "--mode", "CB", "--group", "C", path("numbers.csv"), path("numbers.dat"), path("numbered.dat")});
        QCOMPARE(run.code, 1);
        QVERIFY2(run.out.contains("line 3 (location 1): channel 2, 27.1950 MHz, changed to fit: location 1 is held by "
                                  "an earlier row, the next free channel taken"),
                 qPrintable(run.out));
        // Moving a row counts as a change, so without --accept-changes nothing is written.
        QVERIFY(!QFile::exists(path("numbered.dat")));
    }

    // A repeater row 29.620 "-" 0.100: the import makes 0.1000 MHz the radio's Tx Offset, says
    // so first and counts it as a change; --keep-tx-offset keeps 0.0100 and leaves the row out.
    void importSetsTheTxOffset()
    {
        QCOMPARE(runCli({"new", path("rep.dat")}).code, 0);
        QVERIFY(writeBytes(path("rep.csv"), "Location,Name,Frequency,Duplex,Offset,Tone,rToneFreq,cToneFreq,Mode\n"
                                            "1,,29.600,,0,,88.5,88.5,FM\n"
                                            "3,,29.620,-,0.100,,88.5,88.5,FM\n"));
        // The shared arguments leave the output file off, so each run appends its own.
        const QStringList target{"--mode", "HF", "--group", "A", path("rep.csv"), path("rep.dat")};
        CliRun run = runCli(QStringList{"import"} + target + QStringList{path("rep-out.dat")});
        // Exit code 1 although row 3 was taken as it stood: the new Tx Offset alone counts as a
        // change.
        QCOMPARE(run.code, 1);
        QCOMPARE(run.out.section('\n', 0, 0), QStringLiteral("Tx Offset 0.0100 -> 0.1000 MHz"));
        QVERIFY(run.out.contains("line 3 (location 3): channel 3, 29.6200 MHz, taken as it stood"));
        QVERIFY(!QFile::exists(path("rep-out.dat")));
        run = runCli(QStringList{"import", "--accept-changes"} + target + QStringList{path("rep-out.dat")});
        QCOMPARE(run.code, 0);
        run = runCli({"show", path("rep-out.dat")});
        // show prints the saved Tx Offset, which proves the accepted import stored 0.1000 MHz.
        QVERIFY2(run.out.contains("TxOffset 0.1000 MHz"), qPrintable(run.out));

        run = runCli(QStringList{"import", "--keep-tx-offset", "--accept-changes"} + target +
                     QStringList{path("rep-kept.dat")});
        QCOMPARE(run.code, 0);
        // With the offset kept, no Tx Offset line comes first, and the report opens with the
        // list's format instead.
        QVERIFY(run.out.startsWith("CHIRP"));
        QVERIFY(
            run.out.contains("line 3 (location 3): left out: needs Tx Offset 0.1000 MHz, the radio keeps 0.0100 MHz"));
    }

    void jsonNamesTheFields()
    {
        QCOMPARE(runCli({"new", path("j.dat")}).code, 0);
        // --json writes the whole document, not only the channel list.
        const CliRun run = runCli({"export", "--json", path("j.dat"), path("j.json")});
        QVERIFY2(run.code == 0, qPrintable(run.err));
        QJsonParseError error;
        const QJsonObject root = QJsonDocument::fromJson(fileBytes(path("j.json")), &error).object();
        QCOMPARE(error.error, QJsonParseError::NoError);
        // The values checked are those of a new document: model name, mic level, and 20 group
        // entries in order, with index 4 as group E.
        QCOMPARE(root.value("header").toObject().value("ModelName").toString(), QStringLiteral("MH5120"));
        QCOMPARE(root.value("options").toObject().value("MicLevel").toInt(), 30);
        const QJsonArray groups = root.value("groups").toArray();
        QCOMPARE(groups.size(), 20);
        const QJsonObject groupE = groups.at(4).toObject();
        QCOMPARE(groupE.value("group").toString(), QStringLiteral("E"));
        const QJsonObject first = groupE.value("channels").toArray().at(0).toObject();
        QCOMPARE(first.value("name").toString(), QStringLiteral("1"));
        // Frequencies and tones come out as formatted strings, the frequency with four decimals,
        // not as numbers.
        QCOMPARE(first.value("frequency").toString(), QStringLiteral("28.0550"));
        QCOMPARE(first.value("tone").toString(), QStringLiteral("C_008(88.5Hz)"));
        QCOMPARE(root.value("dtmf").toObject().value("AutodialCode").toArray().size(), 16);
        // Nested arrays are kept: the first roger beep's first tone is read for its frequency.
        QCOMPARE(root.value("rogerBeeps")
                     .toArray()
                     .at(0)
                     .toObject()
                     .value("Tone")
                     .toArray()
                     .at(0)
                     .toObject()
                     .value("Freq")
                     .toInt(),
                 210);
    }

    void usageNamesTheCommands()
    {
        // export with no files is a usage error, and the usage text gives the syntax of both
        // commands.
        const CliRun run = runCli({"export"});
        QCOMPARE(run.code, 2);
        QVERIFY(run.err.contains("trk5120-cli export [--json] IN.dat OUT.csv"));
        QVERIFY(run.err.contains("trk5120-cli import IN.csv BASE.dat OUT.dat"));
        // --json belongs to export only, so import rejects it as a usage error.
        QCOMPARE(runCli({"import", "--json", "a", "b", "c"}).code, 2);
    }
};

// The tests run without a GUI application. The moc include is needed because the Q_OBJECT class is
// declared in this .cpp file.
QTEST_GUILESS_MAIN(TestCliChannelExchange)
#include "tst_CliChannelExchange.moc"
