// The command-line interface scripts depend on: exit codes, messages, and no output
// left behind by a failed command.
#include "CliRunner.h"
#include "FileBytes.h"
#include "FixedClock.h"
#include "TypedMHz.h"

#include "document/DocumentState.h"
#include "document/RadioDocumentOps.h"
#include "files/DataFile.h"
#include "image/MemoryImage.h"
#include "tone/ToneSynthesis.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QTest>

#include <csignal>
#include <cstring>
#include <functional>
#include <memory>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/sysmacros.h>
#include <unistd.h>

namespace {

// Writes or replaces the file at path with the given bytes. QVERIFY in a void helper only returns
// from the helper on failure: the failure is recorded, but the calling test goes on to its next
// step.
void writeFile(const QString& path, const QByteArray& bytes)
{
    QFile f(path);
    QVERIFY(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
    f.write(bytes);
}

// A device that refuses every write, like /dev/full. As root the tests make their own, so a
// tool that wrongly replaced its output file could never replace the system's device.
QString fullDevice(const QString& folder)
{
    // mknod only succeeds with enough privilege. When it fails, the test uses the system's own
    // device. Either way, the device refuses every write.
    const QString own = folder + "/full";
    if (::mknod(qPrintable(own), S_IFCHR | 0666, makedev(1, 7)) == 0)
        return own;
    return "/dev/full";
}

// The built-in start-up document as a saved copy, ready to be written as a pair.
std::unique_ptr<RadioDocument> defaultSaved()
{
    // Builds the start-up document with a FixedClock and turns it into its saved form. Callers
    // then change single fields of this saved copy and write it as a .dat/.fre pair with
    // WriteDocumentPair.
    auto doc = std::make_unique<RadioDocument>();
    auto saved = std::make_unique<RadioDocument>();
    DocumentState state;
    BuildDefaultDocument(*doc, state, FixedClock());
    DocumentToSaved(*doc, *saved, state);
    return saved;
}

using Change = std::function<void(RadioDocument&)>;

} // namespace

// Registering Change with Qt's meta-type system lets a std::function be held in a QTest data
// column and fetched again with QFETCH.
Q_DECLARE_METATYPE(Change)

class TestCli : public QObject {
    Q_OBJECT
    QTemporaryDir dir;
    // Every test that uses this helper writes into the one folder, which is shared by the whole
    // test class. Their file names must therefore not collide; a test that needs a clean folder
    // listing makes its own QTemporaryDir instead.
    QString path(const QString& name) const { return dir.filePath(name); }

private slots:
    // `new` writes a pair: a.dat of 1344 bytes plus a.fre of 7560 bytes beside it. `encode` turns
    // the pair into a 16384-byte image. Decoding that image and encoding the result again must
    // give byte-identical images. `show` must then print channel 1's frequency and tone from the
    // start-up document.
    void roundTripThroughTheImage()
    {
        QCOMPARE(runCli({"new", path("a.dat")}).code, 0);
        QCOMPARE(fileBytes(path("a.dat")).size(), 1344);
        QCOMPARE(fileBytes(path("a.fre")).size(), 7560);
        QCOMPARE(runCli({"encode", path("a.dat"), path("a.img")}).code, 0);
        QCOMPARE(fileBytes(path("a.img")).size(), 16384);
        QCOMPARE(runCli({"decode", path("a.img"), path("b.dat")}).code, 0);
        QCOMPARE(runCli({"encode", path("b.dat"), path("b.img")}).code, 0);
        QCOMPARE(fileBytes(path("b.img")), fileBytes(path("a.img")));
        const CliRun show = runCli({"show", path("b.dat")});
        QCOMPARE(show.code, 0);
        QVERIFY(show.out.contains("28.0150"));
        QVERIFY(show.out.contains("C_008(88.5Hz)"));
    }

    // Each row starts from a fresh `new` pair. It either overwrites bytes at offset (skipped when
    // offset is -1) or appends extra zero bytes. It then runs one command on the broken file and
    // expects that message on stderr.
    void badInputFailsCleanly_data()
    {
        QTest::addColumn<QString>("command");
        QTest::addColumn<int>("offset");
        QTest::addColumn<QByteArray>("patch");
        QTest::addColumn<int>("extra");
        QTest::addColumn<QString>("message");
        QTest::newRow("unknown version") << "encode" << 0 << QByteArray("V2x0") << 0 << "Unknown version Of DataFile!";
        QTest::newRow("incompatible version") << "encode" << 0 << QByteArray("V201") << 0 << "incompatible version";
        // No patch, one extra zero byte: the file grows from 1344 to 1345 bytes, so its size
        // matches no known version.
        QTest::newRow("1345 bytes") << "encode" << -1 << QByteArray() << 1
                                    << "Fail to start the software. This version does not exist.";
        // Overwrites the two bytes at offset 54, which the row calls a count. The size stays 1344
        // and only the content is wrong.
        QTest::newRow("bad count") << "encode" << 54 << QByteArray("\x30\x00", 2) << 0 << "file error.";
        // With no patch, the unchanged 1344-byte data file is handed to `decode` as if it were an
        // image, so decode must reject it for its size.
        QTest::newRow("short image") << "decode" << -1 << QByteArray() << 0 << "file error.";
        QTest::newRow("show bad version") << "show" << 0 << QByteArray("V2x0") << 0 << "Unknown version Of DataFile!";
    }
    void badInputFailsCleanly()
    {
        QFETCH(QString, command);
        QFETCH(int, offset);
        QFETCH(QByteArray, patch);
        QFETCH(int, extra);
        QFETCH(QString, message);
        QTemporaryDir own;
        const auto path = [&own](const QString& name) { return own.filePath(name); };
        QCOMPARE(runCli({"new", path("in.dat")}).code, 0);
        QByteArray data = fileBytes(path("in.dat"));
        // replace() with patch.size() as the length overwrites exactly as many bytes as it
        // inserts, so the file size is unchanged.
        if (offset >= 0)
            data.replace(offset, patch.size(), patch);
        data += QByteArray(extra, '\0');
        writeFile(path("in.dat"), data);
        // decode and encode take an output file, while show takes only an input. The output names
        // chosen here are what the final folder check proves were never created.
        const QStringList args = command == "decode" ? QStringList{command, path("in.dat"), path("out.dat")}
                                 : command == "show" ? QStringList{command, path("in.dat")}
                                                     : QStringList{command, path("in.dat"), path("out.img")};
        const CliRun run = runCli(args);
        // A bad input file is exit status 1, as distinct from 2 for wrong arguments or unreadable
        // diff inputs.
        QCOMPARE(run.code, 1);
        QVERIFY2(run.err.contains(message), qPrintable(run.err));
        // Only the pair written by `new` may remain. A half-written out.img or out.dat would show
        // up in this listing.
        QCOMPARE(QDir(own.path()).entryList(QDir::Files), QStringList({"in.dat", "in.fre"}));
    }

    // Each row changes one field of the start-up document; `diff` between the two pairs must
    // name exactly that change. Through the image of the changed pair the same lines appear
    // when the radio holds the field, and none when only the pair keeps it.
    void diffNamesASingleChange_data()
    {
        QTest::addColumn<Change>("change");
        QTest::addColumn<QStringList>("expected");
        QTest::addColumn<bool>("imageCarriesIt");
        // carried defaults to true: the image keeps the field, so diffing against the image must
        // show the same lines.
        const auto row = [](const char* name, Change change, QStringList expected, bool carried = true) {
            QTest::newRow(name) << change << expected << carried;
        };
        // Lists hold channels 41..46 then 1, so channel 1 sits in position 7.
        row("frequency",
            [](RadioDocument& d) { d.Channels[0][7][1].RxFreq = ChannelFrequency::of(MHz(QStringLiteral("28.025"))); },
            {"CB A 1: frequency 28.0150 -> 28.0250"});
        // The rows bear out the index order: the first index picks CB (0) or HF (1), the second a
        // position in the list, the third the group (1 is A, 3 is C, 10 is J). Position 2 here is
        // memory channel M2.
        row("memory channel",
            [](RadioDocument& d) { d.Channels[0][2][1].RxFreq = ChannelFrequency::of(MHz(QStringLiteral("28.1"))); },
            {"CB A M2: frequency 28.1450 -> 28.1000"});
        // Adds CB group A channel 7 at 28.025 MHz. The start-up document has no such channel, so
        // the old side reads "(none)".
        row("added channel", [](RadioDocument& d) { AddChannel(d, 7, 0, 1, MHz(QStringLiteral("28.025"))); },
            {"CB A 7: (none) -> 28.0250"});
        row("removed channel", [](RadioDocument& d) { DeleteChannelSlot(d, 1, 1, 2); }, {"HF B M1: 28.0150 -> (none)"});
        // Swapping two slots changes positions only, not which channels exist. diff pairs channels
        // by name, so it prints nothing and must exit 0.
        row("same channels, other order", [](RadioDocument& d) { std::swap(d.Channels[0][1][1], d.Channels[0][7][1]); },
            {});
        row("tone", [](RadioDocument& d) { d.Channels[1][7][3].TsqCode = 0; }, {"HF C 1: TSQ C_008(88.5Hz) -> Off"});
        // 200 is a stored TSQ code that no tone list holds, so the diff prints the raw number
        // instead of a tone name.
        row("tone no list holds", [](RadioDocument& d) { d.Channels[1][7][3].TsqCode = 200; },
            {"HF C 1: TSQ C_008(88.5Hz) -> 200"});
        row("switch", [](RadioDocument& d) { d.Channels[0][7][1].HiCut = 1; }, {"CB A 1: HI-CUT OFF -> ON"});
        row("repeater shift", [](RadioDocument& d) { d.Channels[0][7][1].RptShift = 2; }, {"CB A 1: REP OFF -> -"});
        row("public", [](RadioDocument& d) { d.Channels[0][7][1].PublicCh = 1; }, {"CB A 1: Public OFF -> ON"});
        row("scan", [](RadioDocument& d) { d.Channels[0][7][1].Scan = 0; }, {"CB A 1: Scan Add -> Del"});
        row("roger", [](RadioDocument& d) { d.Channels[0][7][1].RogerTone = 3; }, {"CB A 1: Roger OFF -> 3"});
        row("modulation", [](RadioDocument& d) { d.Channels[0][7][1].Modulation = 2; }, {"CB A 1: Mode FM -> USB"});
        row("call code", [](RadioDocument& d) { d.Channels[1][7][10].CallCode = 5; }, {"HF J 1: Call OFF -> 5"});
        row("group name", [](RadioDocument& d) { d.Data.Opt.GroupName[0][3].set("XY"); }, {"CB C: name C -> XY"});
        row("group valid", [](RadioDocument& d) { d.Data.Opt.GroupValid[1][3] = 0; }, {"HF C: Group Valid ON -> OFF"});
        row("dual watch", [](RadioDocument& d) { d.Data.Opt.DwCh1[0][2] = 5; }, {"CB B: DW CHX1 1 -> 5"});
        row("memory channel reference", [](RadioDocument& d) { d.Data.Opt.MemCh[0][1] = 43; },
            {"CB A: MEM CHX M1 -> M3"});
        row("work mode", [](RadioDocument& d) { d.Data.WorkMode = 1; }, {"Work mode: CB -> HF"});
        row("work group", [](RadioDocument& d) { d.Data.Opt.HFWorkGroup = 3; }, {"HF: Work Group A -> C"});
        row("TOT", [](RadioDocument& d) { d.Data.Opt.TotTime = 9; }, {"TOT: Off -> 90s"});
        row("INDIC", [](RadioDocument& d) { d.Data.Opt.TxDisplay = 2; },
            {"INDIC: Tx Frequency Display -> TOT Remain Time Display"});
        row("color", [](RadioDocument& d) { d.Data.Opt.BacklightColor = 6; }, {"Color: White -> Cyan"});
        row("tx offset", [](RadioDocument& d) { d.Data.TxOffset = 250; }, {"Tx Offset: 0.0100 MHz -> 0.0250 MHz"});
        // RSSI thresholds print as stored value + 1: the default stored 8 shows as 9, and the new
        // stored 9 shows as 10.
        row("RSSI", [](RadioDocument& d) { d.Data.RssiLevel[8] = 9; }, {"USB/LSB RSSI 5: 9 -> 10"});
        // These stored values are shown scaled. SwrMax 120 prints as 12.0, VoltMin 100 as 10.0,
        // and TxOffset 250 as 0.0250 MHz, so each stored step is 0.0001 MHz.
        row("SWR limit", [](RadioDocument& d) { d.Data.Opt.SwrMax = 120; }, {"SWR Protect: Max 16.0 -> 12.0"});
        row("voltage", [](RadioDocument& d) { d.Data.Opt.VoltMin = 100; }, {"Min[V]: 9.7 -> 10.0"});
        row("public mode", [](RadioDocument& d) { d.Data.Opt.PubMode = 4; }, {"Public: Mode AM -> PA"});
        row("public roger", [](RadioDocument& d) { d.Data.Opt.PubRoger = 2; }, {"Public: Roger OFF -> 2"});
        row("mode enable", [](RadioDocument& d) { d.Data.Opt.ModeEnable[4] = 0; }, {"PA Enable: ON -> OFF"});
        row("VOX", [](RadioDocument& d) { d.Data.Opt.VoxFunction = 1; }, {"VOX: OFF -> ON"});
        // The code ends in a NUL character, and the diff must show only the digits before it:
        // "1A2B".
        row("DTMF code", [](RadioDocument& d) { d.Data.Opt.AutodialCode[3].set(QString("1A2B") + QChar(0)); },
            {"DTMF 3: (empty) -> 1A2B"});
        row("DTMF timing", [](RadioDocument& d) { d.Data.Opt.DtmfSendTime = 5; }, {"DTMF Send Time[ms]: 10 -> 50"});
        row("D key", [](RadioDocument& d) { d.Data.Opt.DtmfDKey = 4; }, {"D Code Assignment: D Code -> 4s"});
        // An empty tone step reads "None", where the default step 1 of sequence 2 was 800 Hz for
        // 40 ms.
        row("roger step", [](RadioDocument& d) { d.Data.RogerSeq[2].Tone[1] = {}; },
            {"Roger beep 2 step 1: 800 Hz 40 ms -> None"});
        row("roger recycle", [](RadioDocument& d) { d.Data.RogerSeq[1].Recycle = 0; },
            {"Roger beep 1: Recycle Times 1 -> Off"});
        // InterTime is stored in tens of milliseconds: 25 is shown as 250 ms, as DTMF Send Time 5
        // is shown as 50 ms.
        row("roger pause", [](RadioDocument& d) { d.Data.RogerSeq[6].InterTime = 25; },
            {"Roger beep 6: Inter Time[ms] 0 -> 250"});
        // Kept by the pair only
        row(
            "memory channel in a DTMF slot",
            [](RadioDocument& d) { d.Channels[1][1][9].RxFreq = ChannelFrequency::of(MHz(QStringLiteral("28.1"))); },
            {"HF I M1: frequency 28.0150 -> 28.1000"}, false);
        row(
            "digits below 100 Hz",
            [](RadioDocument& d) { d.Channels[0][7][1].RxFreq = ChannelFrequency::fromStoredText("28015040"); },
            {"CB A 1: frequency 28.0150 [28015000] -> 28.0150 [28015040]"}, false);
        row(
            "encode tone", [](RadioDocument& d) { d.Channels[0][7][1].EncCode = 0; },
            {"CB A 1: encode tone C_008(88.5Hz) -> Off"}, false);
        row(
            "option work mode", [](RadioDocument& d) { d.Data.Opt.OptWorkMode = 0; }, {"Option work mode: 1 -> 0"},
            false);
        row(
            "model kind", [](RadioDocument& d) { d.Data.ModelKind = 68; }, {"Model kind: 67 -> 68"}, false);
    }
    // Writes the unchanged start-up pair and a copy with one change, and diffs the two pairs. It
    // then encodes the changed pair and diffs the original pair against that image. Exit status 1
    // means they differ and 0 means they are the same; stderr must stay empty.
    void diffNamesASingleChange()
    {
        QFETCH(Change, change);
        QFETCH(QStringList, expected);
        QFETCH(bool, imageCarriesIt);
        QTemporaryDir own;
        const auto path = [&own](const QString& name) { return own.filePath(name); };
        const std::unique_ptr<RadioDocument> before = defaultSaved();
        // Copy-constructs the changed document from before, so before stays the start-up state.
        auto after = std::make_unique<RadioDocument>(*before);
        change(*after);
        QVERIFY(WriteDocumentPair(path("a.dat"), *before));
        QVERIFY(WriteDocumentPair(path("b.dat"), *after));

        const CliRun pairs = runCli({"diff", path("a.dat"), path("b.dat")});
        QVERIFY2(pairs.err.isEmpty(), qPrintable(pairs.err));
        QCOMPARE(linesOf(pairs.out), expected);
        QCOMPARE(pairs.code, expected.isEmpty() ? 0 : 1);

        QCOMPARE(runCli({"encode", path("b.dat"), path("b.img")}).code, 0);
        const CliRun image = runCli({"diff", path("a.dat"), path("b.img")});
        // For a field only the pair keeps, encoding drops the change. The image then matches
        // a.dat, no lines are printed, and the exit status is 0.
        const QStringList throughImage = imageCarriesIt ? expected : QStringList();
        QCOMPARE(linesOf(image.out), throughImage);
        QCOMPARE(image.code, throughImage.isEmpty() ? 0 : 1);
    }

    // diff accepts a pair or an image in either position and detects which one it was given. A
    // pair against its own image, either way round, and an image against itself must all print
    // nothing and exit 0.
    void diffOfAPairAndItsImageIsEmpty()
    {
        QCOMPARE(runCli({"new", path("same.dat")}).code, 0);
        QCOMPARE(runCli({"encode", path("same.dat"), path("same.img")}).code, 0);
        for (const QStringList& args : {QStringList{"diff", path("same.dat"), path("same.img")},
                                        QStringList{"diff", path("same.img"), path("same.dat")},
                                        QStringList{"diff", path("same.img"), path("same.img")}}) {
            const CliRun run = runCli(args);
            QCOMPARE(run.code, 0);
            QCOMPARE(run.out, QString());
        }
    }

    // first puts the unreadable input before good.dat; otherwise it comes second. Both positions
    // must fail the same way.
    void diffOfUnreadableInputIsTrouble_data()
    {
        QTest::addColumn<QString>("input");
        QTest::addColumn<bool>("first");
        QTest::addColumn<QString>("message");
        QTest::newRow("missing") << "missing.dat" << true << "file error.";
        QTest::newRow("unknown version") << "bad.dat" << false << "Unknown version Of DataFile!";
        QTest::newRow("neither image nor data file") << "short.img" << true << "Unknown version Of DataFile!";
    }
    // Exit status 2 marks trouble rather than a difference, and nothing may reach stdout, so a
    // script cannot mistake a failure for a list of differences.
    void diffOfUnreadableInputIsTrouble()
    {
        QFETCH(QString, input);
        QFETCH(bool, first);
        QFETCH(QString, message);
        QTemporaryDir own;
        const auto path = [&own](const QString& name) { return own.filePath(name); };
        QCOMPARE(runCli({"new", path("good.dat")}).code, 0);
        QByteArray bad = fileBytes(path("good.dat"));
        // Only the four-byte version tag is broken, and bad.fre is a copy of the good channel
        // file, so the version check is the only thing that can fail.
        bad.replace(0, 4, "V2x0");
        writeFile(path("bad.dat"), bad);
        QFile::copy(path("good.fre"), path("bad.fre"));
        // A file of data-file size filled with 0xff is read as a data file, not an image, and
        // fails on its version tag.
        writeFile(path("short.img"), QByteArray(kDataFileSize, '\xff'));
        const QStringList args = first ? QStringList{"diff", path(input), path("good.dat")}
                                       : QStringList{"diff", path("good.dat"), path(input)};
        const CliRun run = runCli(args);
        QCOMPARE(run.code, 2);
        QVERIFY2(run.err.contains(message), qPrintable(run.err));
        QCOMPARE(run.out, QString());
    }

    // Writes roger sequence 2 with the `tone` command. The result is compared byte for byte with a
    // WAV rendered in-process from a start-up document built the same way.
    void toneWritesTheSequenceAsWav()
    {
        QCOMPARE(runCli({"new", path("t.dat")}).code, 0);
        QCOMPARE(runCli({"tone", path("t.dat"), "2", path("two.wav")}).code, 0);
        RadioDocument doc;
        BuildDefaultDocument(doc, DocumentState(), FixedClock());
        // Sequence numbers on the command line index RogerSeq directly, so "2" selects
        // RogerSeq[2].
        const QByteArray expected = WavFile(RenderSequence(doc.Data.RogerSeq[2]));
        QCOMPARE(fileBytes(path("two.wav")), expected);
        QCOMPARE(expected.size(), 44 + 2 * 48 * 14 * 40); // seven 40 ms beeps and seven 40 ms pauses
        // A sequence that does not exist is a wrong argument and leaves nothing behind.
        for (const char* wrong : {"9", "0", "x", ""}) {
            // The output path is fixed across wrong values, so the exists check below proves that
            // no rejected value left nine.wav behind.
            const CliRun bad = runCli({"tone", path("t.dat"), wrong, path("nine.wav")});
            QCOMPARE(bad.code, 2);
            QVERIFY2(bad.err.contains("the sequence number must be 1 to 8"), qPrintable(bad.err));
            QVERIFY(!QFile::exists(path("nine.wav")));
        }
    }

    // Stored values beyond the window's lists play as the window shows them, so neither an
    // erased radio nor a crafted file can make the tool run for hours or exhaust memory; the
    // longest sequence the lists allow is written without holding it in memory.
    void toneIsBoundedByWhatTheWindowShows_data()
    {
        QTest::addColumn<Change>("change");
        QTest::addColumn<qint64>("ms"); // what the WAV holds
        // An empty Change takes the erased-radio branch of the test below, which decodes an image
        // filled with 0xff instead of writing a crafted pair.
        QTest::newRow("erased radio") << Change() << qint64(0);
        // Every stored value is at its int16 maximum. The test expects only the 44-byte header,
        // with no audio at all.
        QTest::newRow("huge stored values") << Change([](RadioDocument& d) {
            d.Data.RogerSeq[1].Recycle = 32767;
            d.Data.RogerSeq[1].InterTime = 32767;
            for (int i = 1; i <= 14; ++i)
                d.Data.RogerSeq[1].Tone[i] = {32767, 32767};
        }) << qint64(0);
        QTest::newRow("longest the lists allow") << Change([](RadioDocument& d) {
            d.Data.RogerSeq[1].Recycle = 10;
            d.Data.RogerSeq[1].InterTime = 255;
            for (int i = 1; i <= 14; ++i)
                d.Data.RogerSeq[1].Tone[i] = {255, 255};
        }) << qint64(10 * 15 * 2550);
    }
    void toneIsBoundedByWhatTheWindowShows()
    {
        QFETCH(Change, change);
        QFETCH(qint64, ms);
        // In-memory Change values are only truthy when they hold a function, so the two data rows
        // that carry lambdas take this branch.
        if (change) {
            std::unique_ptr<RadioDocument> saved = defaultSaved();
            change(*saved);
            QVERIFY(WriteDocumentPair(path("crafted.dat"), *saved));
        } else {
            // An erased radio is modelled as a 16384-byte image of 0xff. Decoding it must succeed,
            // so that `tone` is then tested on what such a radio yields.
            writeFile(path("erased.img"), QByteArray(16384, '\xff'));
            QCOMPARE(runCli({"decode", path("erased.img"), path("crafted.dat")}).code, 0);
        }
        // Far below the 36 MB of the longest WAV held twice in memory; an address-sanitized
        // tool reserves its shadow memory there, so it runs without the limit.
#ifdef TRK_ADDRESS_SANITIZED
        const rlim_t memory = 0;
#else
        // 48 MiB, which is 50,331,648 bytes: enough for one streamed pass, but not for the longest
        // WAV held twice.
        const rlim_t memory = 48 * 1024 * 1024;
#endif
        // Runs the tool with the default folder and no file size limit, under the memory limit
        // chosen above.
        const CliRun run = runCli({"tone", path("crafted.dat"), "1", path("crafted.wav")}, QString(), 0, memory);
        QCOMPARE(run.code, 0);
        // The size formula is 44 + 2 * 48 * ms. An empty sequence therefore gives a 44-byte file.
        QCOMPARE(QFileInfo(path("crafted.wav")).size(), 44 + 2 * 48 * ms);
    }

    void wrongArgumentsGiveUsage_data()
    {
        QTest::addColumn<QStringList>("args");
        // Each row must make the tool print its full usage and exit 2 without touching the folder.
        // This covers unknown commands, missing or extra files, options a command does not take,
        // malformed --retries values, empty or repeated options, and help or version requests
        // mixed with bad arguments.
        QTest::newRow("none") << QStringList{};
        QTest::newRow("unknown command") << QStringList{"frobnicate"};
        QTest::newRow("missing output") << QStringList{"encode", "x.dat"};
        QTest::newRow("extra file") << QStringList{"new", "x.dat", "y.dat"};
        QTest::newRow("option the command does not take") << QStringList{"new", "--port", "COM1", "x.dat"};
        // A complete read command that the retries rows extend. Only the one appended option is
        // then wrong.
        const QStringList read{"read", "--port", "/nonexistent/port", "x.dat"};
        // Rejected retries values: negative, non-numeric, trailing text, too large, empty and an
        // explicit plus sign.
        for (const char* retries : {"-1", "abc", "2x", "1000000", "", "+3"})
            QTest::addRow("read --retries '%s'", retries) << read + QStringList{"--retries", retries};
        QTest::newRow("read --retries without a value") << read + QStringList{"--retries"};
        QTest::newRow("read --retries twice") << read + QStringList{"--retries", "1", "--retries", "2"};
        QTest::newRow("read --port empty") << QStringList{"read", "--port", "", "x.dat"};
        QTest::newRow("read without --port") << QStringList{"read", "x.dat"};
        QTest::newRow("read --image empty") << read + QStringList{"--image", ""};
        QTest::newRow("read unknown option") << read + QStringList{"--speed", "9600"};
        QTest::newRow("read extra file") << read + QStringList{"y.dat"};
        QTest::newRow("write --image") << QStringList{"write", "--port",  "/nonexistent/port",
                                                      "x.dat", "--image", "x.img"};
        QTest::newRow("write --retries -1")
            << QStringList{"write", "--port", "/nonexistent/port", "x.dat", "--retries", "-1"};
        QTest::newRow("write without a file") << QStringList{"write", "--port", "/nonexistent/port"};
        QTest::newRow("diff of one input") << QStringList{"diff", "x.dat"};
        QTest::newRow("write --against without --dry-run")
            << QStringList{"write", "--port", "/nonexistent/port", "x.dat", "--against", "x.img"};
        // An --against given as an empty string counts as an argument error, not as a missing
        // file.
        QTest::newRow("write --dry-run --against empty") << QStringList{"write", "--dry-run", "x.dat", "--against", ""};
        QTest::newRow("backups with a file") << QStringList{"backups", "x.img"};
        QTest::newRow("help with an unknown option") << QStringList{"diff", "--help", "--bogus"};
        QTest::newRow("version with an argument") << QStringList{"--version", "x"};
        QTest::newRow("help of an unknown command") << QStringList{"frobnicate", "--help"};
    }
    void wrongArgumentsGiveUsage()
    {
        QFETCH(QStringList, args);
        QTemporaryDir own;
        // The tool runs inside a fresh empty folder, so any file it created would show up in the
        // final listing.
        const CliRun run = runCli(args, own.path());
        QCOMPARE(run.code, 2);
        // Checks a few lines of the usage text. A change to any of these command forms must be
        // matched here.
        QVERIFY2(run.err.contains("usage:\n  trk5120-cli new OUT.dat\n"), qPrintable(run.err));
        QVERIFY(run.err.contains("  trk5120-cli read --port PORT OUT.dat [--image OUT.img] [--retries N]\n"));
        QVERIFY(run.err.contains("  trk5120-cli write --port PORT IN.dat [--retries N] [--verify]\n"));
        QVERIFY(run.err.contains("  trk5120-cli write --dry-run [--port PORT] IN.dat [--against IN.img]\n"));
        QVERIFY(run.err.contains("  trk5120-cli backups\n"));
        QCOMPARE(folderContents(own.path()), QStringList());
    }

    // Every command explains itself: its forms, each argument and option by name, its exit
    // status; the program's help lists it. A request for help runs nothing.
    void commandHelpNamesItsArguments_data()
    {
        QTest::addColumn<QString>("command");
        QTest::addColumn<QStringList>("names");
        QTest::newRow("new") << "new" << QStringList{"OUT.dat"};
        QTest::newRow("encode") << "encode" << QStringList{"IN.dat", "OUT.img"};
        QTest::newRow("decode") << "decode" << QStringList{"IN.img", "OUT.dat"};
        QTest::newRow("show") << "show" << QStringList{"IN.dat"};
        QTest::newRow("diff") << "diff" << QStringList{"A", "B", "1  they differ;"};
        QTest::newRow("read") << "read" << QStringList{"OUT.dat",         "DIR",         "--port PORT",
                                                       "--image OUT.img", "--retries N", "--log FILE.csv"};
        QTest::newRow("write") << "write" << QStringList{"IN.dat",    "--port PORT",      "--retries N",   "--verify",
                                                         "--dry-run", "--against IN.img", "--log FILE.csv"};
        QTest::newRow("tone") << "tone" << QStringList{"IN.dat", "N", "OUT.wav"};
        QTest::newRow("export") << "export" << QStringList{"IN.dat", "OUT.csv", "--json"};
        QTest::newRow("import") << "import" << QStringList{"IN.csv", "BASE.dat", "OUT.dat"};
        QTest::newRow("backups") << "backups" << QStringList{};
        QTest::newRow("print") << "print" << QStringList{"IN.dat", "OUT.pdf"};
    }
    // Each command is asked for help in three ways, including --help after a file argument, which
    // must still print help and exit 0. stdout must hold the usage, options and exit status
    // sections, stderr must stay empty, and the folder must stay untouched.
    void commandHelpNamesItsArguments()
    {
        QFETCH(QString, command);
        QFETCH(QStringList, names);
        QTemporaryDir own;
        for (const QStringList& args :
             {QStringList{command, "--help"}, QStringList{command, "-h"}, QStringList{command, "x.dat", "--help"}}) {
            const CliRun run = runCli(args, own.path());
            QCOMPARE(run.code, 0);
            QCOMPARE(run.err, QString());
            QVERIFY2(run.out.startsWith("Usage: trk5120-cli " + command), qPrintable(run.out));
            for (const char* section : {"\nOptions:\n  ", "\n  -h, --help ", "\nExit status:\n  0  "})
                QVERIFY2(run.out.contains(section), qPrintable(QString::fromLatin1(section) + " in\n" + run.out));
            for (const QString& name : names)
                QVERIFY2(run.out.contains("\n  " + name + " ") || run.out.contains(" " + name + "\n"),
                         qPrintable(name + " in\n" + run.out));
            QCOMPARE(folderContents(own.path()), QStringList());
        }
        // The program-wide help must list this command in its Commands section and name it in a
        // usage line.
        const CliRun program = runCli({"--help"});
        QCOMPARE(program.code, 0);
        QVERIFY2(program.out.contains("\nCommands:\n"), qPrintable(program.out));
        QVERIFY2(program.out.contains("\n  " + command + " "), qPrintable(program.out));
        QVERIFY2(program.out.contains(" trk5120-cli " + command), qPrintable(program.out));
    }

    void programHelpAndVersion()
    {
        const CliRun help = runCli({"--help"});
        QCOMPARE(help.code, 0);
        QCOMPARE(help.err, QString());
        // Program help starts with the `new` form and continues with "  or:" lines. -h must print
        // exactly the same text as --help.
        QVERIFY2(help.out.startsWith("Usage: trk5120-cli new OUT.dat\n  or:  trk5120-cli encode IN.dat OUT.img\n"),
                 qPrintable(help.out));
        QVERIFY(help.out.contains("\nExit status:\n"));
        QCOMPARE(runCli({"-h"}).out, help.out);
        const CliRun version = runCli({"--version"});
        QCOMPARE(version.code, 0);
        // The version line is the program name and three dot-separated numbers, with nothing else
        // on stdout.
        QVERIFY2(QRegularExpression("^trk5120-cli \\d+\\.\\d+\\.\\d+\n$").match(version.out).hasMatch(),
                 qPrintable(version.out));
    }

    void refusedSaveWritesNothing_data()
    {
        QTest::addColumn<QString>("name");
        // Output names the tool must refuse: its own channel file, a name whose channel file
        // already exists as a file elsewhere, folders with or without a slash, an empty name and
        // the current folder.
        QTest::newRow("its own channel file") << "x.fre";
        QTest::newRow("channel file in another folder") << "sub/a";
        QTest::newRow("a folder") << "sub";
        QTest::newRow("a folder with a slash") << "sub/";
        QTest::newRow("empty") << "";
        QTest::newRow("current folder") << ".";
    }
    void refusedSaveWritesNothing()
    {
        QFETCH(QString, name);
        QTemporaryDir own;
        QVERIFY(QDir(own.path()).mkdir("sub"));
        // Both `new` and `decode` save a pair, so both must refuse the same names. The decode
        // inputs are written before the snapshot, so they count as already present.
        for (const QString command : {"new", "decode"}) {
            if (command == "decode") {
                writeFile(own.filePath("sub/in.img"), QByteArray(16384, '\xff'));
                writeFile(own.filePath("sub/a.img"), QByteArray(16384, '\xff')); // sub/a's channel file
            }
            const QStringList before = folderContents(own.path());
            const CliRun run = runCli(
                command == "new" ? QStringList{"new", name} : QStringList{"decode", "sub/in.img", name}, own.path());
            QCOMPARE(run.code, 1);
            // The refusal message is exactly "file error." with nothing after it, unlike a
            // disk-full failure, which names the file.
            QCOMPARE(run.err, QString("file error.\n"));
            QCOMPARE(folderContents(own.path()), before);
        }
    }

    void failedWriteLeavesNothing_data()
    {
        QTest::addColumn<QStringList>("args");
        // The limit is in bytes. 8192 is below a 16384-byte image. 4096 lets the 1344-byte .dat
        // through but not the 7560-byte .fre, so the message names the .fre. 1024 stops a decoded
        // .dat.
        QTest::addColumn<int>("fileSizeLimit"); // 0: none
        QTest::addColumn<QString>("failed");    // the file the message names
        QTest::addColumn<QString>("message");   // %1: that file
        const QString fileError = "file error.\n%1: the disk is full.\n";
        QTest::newRow("encode to a full device") << QStringList{"encode", "in.dat", "FULL"} << 0 << "FULL" << fileError;
        QTest::newRow("encode on a full disk")
            << QStringList{"encode", "in.dat", "out.img"} << 8192 << "out.img" << fileError;
        QTest::newRow("new on a full disk") << QStringList{"new", "out.dat"} << 4096 << "out.fre" << fileError;
        // `new` over an existing pair on a full disk must leave the old in.dat and in.fre exactly
        // as they were.
        QTest::newRow("new over a pair on a full disk")
            << QStringList{"new", "in.dat"} << 4096 << "in.fre" << fileError;
        QTest::newRow("decode on a full disk")
            << QStringList{"decode", "in.img", "out.dat"} << 1024 << "out.dat" << fileError;
        QTest::newRow("export to a full device") << QStringList{"export", "in.dat", "FULL"} << 0 << "FULL" << fileError;
        // print reports its failure in its own wording but still names the file and gives the
        // disk-full reason.
        QTest::newRow("print to a full device") << QStringList{"print", "in.dat", "FULL"} << 0 << "FULL"
                                                << "The file %1 could not be written.\n%1: the disk is full.\n";
    }
    void failedWriteLeavesNothing()
    {
        QFETCH(QStringList, args);
        QFETCH(int, fileSizeLimit);
        QFETCH(QString, failed);
        QFETCH(QString, message);
        QTemporaryDir own;
        // The input pair and an erased image are created before the snapshot. Only new or changed
        // files count against the tool.
        QCOMPARE(runCli({"new", "in.dat"}, own.path()).code, 0);
        writeFile(own.filePath("in.img"), QByteArray(16384, '\xff'));
        const QString full = fullDevice(own.path());
        // "FULL" in the arguments and the expected message stands for whichever full device was
        // chosen above.
        args.replaceInStrings("FULL", full);
        failed.replace("FULL", full);
        const QStringList before = folderContents(own.path());
        const CliRun run = runCli(args, own.path(), rlim_t(fileSizeLimit));
        QCOMPARE(run.code, 1);
        // Laying out a PDF starts Qt's GUI side, which may note a missing runtime folder first.
        QCOMPARE(args.first() == "print" ? run.err.right(message.arg(failed).size()) : run.err, message.arg(failed));
        QCOMPARE(folderContents(own.path()), before);
    }

    void pipeIsNoInputFile_data()
    {
        QTest::addColumn<QStringList>("args");
        QTest::addColumn<QString>("message");
        const QString pair = "file error.\npipe: this is not a regular file.\n";
        // decode reports only "file error." for a pipe, while the pair readers also name the pipe
        // and why it was refused.
        QTest::newRow("decode") << QStringList{"decode", "pipe", "out.dat"} << "file error.\n";
        QTest::newRow("show") << QStringList{"show", "pipe"} << pair;
        QTest::newRow("encode") << QStringList{"encode", "pipe", "out.img"} << pair;
        QTest::newRow("write") << QStringList{"write", "--port", "/nonexistent/port", "pipe"} << pair;
    }
    // The backups of reads, newest first, and what a write would change against the newest of
    // the same radio or against any image: said on stdout, and nothing is written anywhere.
    void backupsAndWriteDryRun()
    {
        // Points XDG_DATA_HOME at a fresh folder, so the tool's backups live under TRK5120/backups
        // there. The variable is cleared at the end.
        QTemporaryDir data;
        qputenv("XDG_DATA_HOME", data.path().toUtf8());
        const QString folder = data.filePath("TRK5120/backups");
        // With no backups, stdout stays empty so scripts see no list, the note goes to stderr, and
        // the exit status is 0.
        const CliRun none = runCli({"backups"});
        QCOMPARE(none.code, 0);
        QCOMPARE(none.out, QString());
        QVERIFY(none.err.contains("No backups yet"));

        QTemporaryDir own;
        const QString pair = own.filePath("a.dat");
        QCOMPARE(runCli({"new", pair}).code, 0);
        QCOMPARE(runCli({"encode", pair, own.filePath("a.img")}).code, 0);
        const QString port = own.filePath("radio");
        // A dry run with a port but no read through that port still succeeds. It explains on
        // stdout why no changes can be listed.
        const CliRun unknown = runCli({"write", "--dry-run", "--port", port, pair});
        QCOMPARE(unknown.code, 0);
        QCOMPARE(unknown.out,
                 "No read through " + port + " is known, so what the write changes on the radio cannot be shown.\n");

        // The radio's last read through its port had another TOT; an older read does not count,
        // nor one of another radio read later through another port, nor one of no known port.
        QByteArray radio = fileBytes(own.filePath("a.img"));
        // Four backups are written, named by time, model and version. The oldest holds the
        // unchanged image, the next holds the same image with TOT 90s, the one after is another
        // radio through another port, and the newest is only 100 bytes long.
        QVERIFY(QDir().mkpath(folder));
        QVERIFY(writeBytes(folder + "/20260101-080000_MH5120_V200.img", radio));
        {
            // Decodes the image into a document, sets TOT to 9, and encodes it back, so this
            // backup differs from a.dat in that one field.
            MemoryImage image{};
            std::memcpy(image.data(), radio.constData(), kImageSize);
            auto doc = std::make_unique<RadioDocument>();
            DocumentState state;
            DecodeImage(image, *doc, state);
            doc->Data.Opt.TotTime = 9;
            EncodeDocument(*doc, image);
            radio = QByteArray(reinterpret_cast<const char*>(image.data()), kImageSize);
        }
        QVERIFY(writeBytes(folder + "/20260301-080000_MH5120_V200.img", radio));
        QVERIFY(writeBytes(folder + "/20260401-080000_MH5120_V999.img", radio));
        QVERIFY(writeBytes(folder + "/20260501-080000_MH5120_V200.img", QByteArray(100, '\0')));
        // A .port file beside each .img records the device it was read through.
        const QByteArray through = "device=" + port.toUtf8() + "\n";
        for (const char* read :
             {"20260101-080000_MH5120_V200", "20260301-080000_MH5120_V200", "20260501-080000_MH5120_V200"})
            QVERIFY(writeBytes(folder + "/" + read + ".port", through));
        QVERIFY(writeBytes(folder + "/20260401-080000_MH5120_V999.port", "device=/dev/other-radio\n"));
        // The listing is newest first: time, model, version, size in bytes and path. All four
        // backups are listed, including the 100-byte one.
        const QStringList listed = linesOf(runCli({"backups"}).out);
        QCOMPARE(listed.size(), 4);
        QVERIFY(listed[0].startsWith("2026-05-01 08:00:00  MH5120  V200  100  "));
        QVERIFY(listed[1].startsWith("2026-04-01 08:00:00  MH5120  V999  16384  "));
        QVERIFY(listed[3].endsWith("/20260101-080000_MH5120_V200.img"));

        // Snapshot before the dry runs. No dry run may create any file in the folder.
        const QStringList before = folderContents(own.path());
        const CliRun newest = runCli({"write", "--dry-run", "--port", port, pair});
        QCOMPARE(newest.code, 0);
        const QStringList lines = linesOf(newest.out);
        QCOMPARE(lines.size(), 2);
        // The backup chosen is not the newest through this port, which is the 100-byte file, but
        // the next full image through it.
        QCOMPARE(lines[0], "Compared with the read of " + port +
                               " at 2026-03-01 08:00:00 (backup 20260301-080000_MH5120_V200.img), the write changes "
                               "on the radio:");
        // From the radio's TOT to the document's.
        QCOMPARE(lines[1], QString("TOT: 90s -> Off"));

        // Compared against its own image, the pair changes nothing. The result still goes to
        // stdout with exit 0.
        const CliRun same = runCli({"write", "--dry-run", pair, "--against", own.filePath("a.img")});
        QCOMPARE(same.code, 0);
        QVERIFY(same.out.endsWith("the write changes nothing on the radio.\n"));
        const CliRun cut =
            runCli({"write", "--dry-run", pair, "--against", folder + "/20260501-080000_MH5120_V200.img"});
        // Naming the cut-short backup directly with --against is an error with exit 1, and the
        // message gives its size.
        QCOMPARE(cut.code, 1);
        QVERIFY(cut.err.contains("is not a radio image: it holds 100 bytes"));
        QCOMPARE(folderContents(own.path()), before);
        qunsetenv("XDG_DATA_HOME");
    }

    // Group names and DTMF codes are the file's own bytes: printed, a line break in them must not
    // split a line and an escape sequence must not reach the terminal.
    void controlCharactersArePrintedEscaped()
    {
        QTemporaryDir own;
        const auto plain = defaultSaved();
        QVERIFY(WriteDocumentPair(own.filePath("plain.dat"), *plain));
        QCOMPARE(runCli({"encode", own.filePath("plain.dat"), own.filePath("plain.img")}).code, 0);
        auto crafted = defaultSaved();
        // setRaw stores the bytes as given, including a line break, a carriage return and an
        // escape sequence.
        crafted->Data.Opt.GroupName[0][1].setRaw("A\nB\r");
        crafted->Data.Opt.AutodialCode[1].setRaw("12\x1b[2J");
        QVERIFY(WriteDocumentPair(own.filePath("crafted.dat"), *crafted));

        // True only for non-empty output with no control character other than a line break. An
        // empty result would otherwise pass without checking anything.
        const auto printable = [](const QString& out) {
            for (const QChar c : out) {
                if (c != '\n' && c.category() == QChar::Other_Control)
                    return false;
            }
            return !out.isEmpty();
        };
        const CliRun show = runCli({"show", own.filePath("crafted.dat")});
        QCOMPARE(show.code, 0);
        QVERIFY(printable(show.out));
        // show prints the group name quoted, with \n and \r written out as backslash sequences.
        QVERIFY2(show.out.contains("CB group A \"A\\nB\\r\""), qPrintable(show.out));
        QVERIFY(show.out.contains("  code 1: 12\\u001b[2J\n"));

        const CliRun diff = runCli({"diff", own.filePath("plain.dat"), own.filePath("crafted.dat")});
        QCOMPARE(diff.code, 1);
        QVERIFY(printable(diff.out));
        const QStringList lines = linesOf(diff.out);
        // Exactly two lines, one for each crafted field: the line break inside the name must not
        // add a third.
        QCOMPARE(lines.size(), 2);
        QVERIFY2(lines.filter("-> A\\nB\\r").size() == 1, qPrintable(diff.out));
        QVERIFY2(lines.filter("-> 12\\u001b[2J").size() == 1, qPrintable(diff.out));

        const CliRun dryRun =
            runCli({"write", "--dry-run", own.filePath("crafted.dat"), "--against", own.filePath("plain.img")});
        QCOMPARE(dryRun.code, 0);
        QVERIFY(printable(dryRun.out));
        // The image keeps DTMF codes as digit values, so only the group name reaches it as typed.
        QCOMPARE(linesOf(dryRun.out).mid(1).filter("-> A\\nB\\r").size(), 1);
    }

    // The S-meter thresholds read everywhere as the window shows them, the stored value + 1;
    // the JSON export keeps the stored values and says so in its key.
    void rssiThresholdsReadAsTheWindowShowsThem()
    {
        QTemporaryDir own;
        auto saved = defaultSaved();
        QStringList shown;
        QStringList stored;
        // Stores 0, 2, …, 22 in the twelve thresholds. The window shows 1, 3, …, 23, so shown and
        // stored can be told apart in the output.
        for (int i = 0; i <= 11; ++i) {
            saved->Data.RssiLevel[i] = int16_t(2 * i);
            shown << QString::number(2 * i + 1);
            stored << QString::number(2 * i);
        }
        QVERIFY(WriteDocumentPair(own.filePath("a.dat"), *saved));
        const CliRun show = runCli({"show", own.filePath("a.dat")});
        QCOMPARE(show.code, 0);
        QVERIFY2(show.out.contains("RSSI " + shown.join(' ')), qPrintable(show.out));
        QCOMPARE(runCli({"export", "--json", own.filePath("a.dat"), own.filePath("a.json")}).code, 0);
        // simplified() followed by removing spaces makes the match independent of how the JSON is
        // indented or wrapped.
        const QString json = QString::fromUtf8(fileBytes(own.filePath("a.json"))).simplified().remove(' ');
        QVERIFY2(json.contains("\"rssiStored\":[" + stored.join(',') + "]"), qPrintable(json.left(400)));
        // The stored values appear only under the rssiStored key, never under the field's own
        // name.
        QVERIFY(!json.contains("\"RssiLevel\""));
    }

    // "a.new" would save its channels as "a.fre", the channel file of the input "a.dat".
    void importNeverReplacesAnotherPairsChannelFile()
    {
        QTemporaryDir own;
        QCOMPARE(runCli({"new", "a.dat"}, own.path()).code, 0);
        QCOMPARE(runCli({"export", "a.dat", "small.csv"}, own.path()).code, 0);
        const QStringList before = folderContents(own.path());
        // Saving to "a.new" would replace a.fre, which belongs to the input pair a.dat. The
        // refusal exits 1, explains this, and changes nothing in the folder.
        const CliRun refused = runCli({"import", "small.csv", "a.dat", "a.new"}, own.path());
        QCOMPARE(refused.code, 1);
        QVERIFY2(refused.err.startsWith("Saving replaces the channel file a.fre, which also belongs to " +
                                        QDir(own.path()).absoluteFilePath("a.dat")),
                 qPrintable(refused.err));
        QVERIFY(refused.err.endsWith("trk5120-cli: not saved, choose another name\n"));
        QCOMPARE(folderContents(own.path()), before);
        // A name whose channel file belongs to no other pair saves normally, and a.dat can still
        // be read afterwards.
        QCOMPARE(runCli({"import", "small.csv", "a.dat", "b.dat"}, own.path()).code, 0);
        QCOMPARE(runCli({"show", "a.dat"}, own.path()).code, 0);
    }

    // A dry run that cannot compare says why and fails; it never reports the sizes of what is no file.
    void dryRunThatCannotCompareFails()
    {
        QTemporaryDir own;
        // The folder is 0755 and, below, the pair is 0644. A tool running as another user can then
        // still read them.
        QVERIFY(QFile::setPermissions(own.path(), QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner |
                                                      QFile::ReadGroup | QFile::ExeGroup | QFile::ReadOther |
                                                      QFile::ExeOther));
        const QString pair = own.filePath("a.dat");
        QCOMPARE(runCli({"new", pair}).code, 0);
        for (const QString& file : {pair, own.filePath("a.fre")})
            QVERIFY(QFile::setPermissions(file,
                                          QFile::ReadOwner | QFile::WriteOwner | QFile::ReadGroup | QFile::ReadOther));
        QVERIFY(QDir(own.path()).mkdir("folder"));
        // A missing --against file and a folder each get their own one-line message and exit 1.
        const CliRun missing = runCli({"write", "--dry-run", pair, "--against", own.filePath("none.img")});
        QCOMPARE(missing.code, 1);
        QCOMPARE(missing.err, own.filePath("none.img") + " does not exist.\n");
        const CliRun folder = runCli({"write", "--dry-run", pair, "--against", own.filePath("folder")});
        QCOMPARE(folder.code, 1);
        QCOMPARE(folder.err, own.filePath("folder") + " is a folder, not a radio image.\n");

        // The newest backup of the radio is there but cannot be read. Root reads any file, so
        // as root the tool runs as nobody.
        const QString data = own.filePath("data");
        const QString backups = data + "/TRK5120/backups";
        QVERIFY(QDir().mkpath(backups));
        QVERIFY(QDir().mkpath(own.filePath("config")));
        // The backup folders get the same permissions as the test folder, so the only thing
        // another user cannot read is the newest backup.
        for (const QString& folderPath : {data, data + "/TRK5120", backups})
            QVERIFY(QFile::setPermissions(folderPath, QFile::permissions(own.path())));
        // In Qt's permission flags, 0x7777 gives owner, user, group and others read, write and
        // execute access on the config folder.
        QVERIFY(QFile::setPermissions(own.filePath("config"), QFile::Permissions(0x7777)));
        const QString newest = backups + "/20260301-080000_MH5120_V200.img";
        QVERIFY(writeBytes(newest, QByteArray(kImageSize, '\xff')));
        // Empty permissions make the newest backup unreadable to any user but root.
        QVERIFY(QFile::setPermissions(newest, QFile::Permissions()));
        QVERIFY(writeBytes(backups + "/20260301-080000_MH5120_V200.port", "device=/dev/radio-port\n"));
        // Runs the tool from a copy installed under the test folder. An empty path means that
        // install failed.
        const QString program = privateCliInstallation(own.filePath("install"));
        QVERIFY(!program.isEmpty());
        qputenv("XDG_DATA_HOME", data.toUtf8());
        qputenv("XDG_CONFIG_HOME", own.filePath("config").toUtf8());
        CliOptions options;
        options.program = program;
        options.timeoutMs = 10000;
        QStringList arguments{"write", "--dry-run", "--port", "/dev/radio-port", pair};
        // Under root the tool is started through setpriv as user and group 65534 with no extra
        // groups, so the permissions above take effect.
        if (::geteuid() == 0) {
            // setpriv (util-linux) changes the user just before the tool starts.
            options.program = QStringLiteral("/usr/bin/setpriv");
            arguments = QStringList{"--reuid=65534", "--regid=65534", "--clear-groups", program} + arguments;
        }
        const CliRun unreadable = runCliWith(arguments, options);
        // The variables are cleared before the checks, so a failed QCOMPARE cannot leave them set
        // for later tests.
        qunsetenv("XDG_DATA_HOME");
        qunsetenv("XDG_CONFIG_HOME");
        // The tool must stop with exit 1, rather than fall back to an older backup or compare
        // against nothing, and it must print nothing on stdout.
        QVERIFY2(unreadable.code == 1, qPrintable(unreadable.err));
        QCOMPARE(unreadable.out, QString());
        QCOMPARE(unreadable.err, "The backup " + newest +
                                     " cannot be read, so what the write changes cannot be "
                                     "shown.\n");
    }

    // Makes a FIFO named "pipe" and hands it to a command as its input file. Each command must
    // reject it as not a regular file, exit 1 and create no output, so only the pipe stays in the
    // folder.
    void pipeIsNoInputFile()
    {
        QFETCH(QStringList, args);
        QFETCH(QString, message);
        QTemporaryDir own;
        QCOMPARE(::mkfifo(qPrintable(own.filePath("pipe")), 0644), 0);
        const CliRun run = runCli(args, own.path());
        QCOMPARE(run.code, 1);
        QCOMPARE(run.err, message);
        // folderContents lists entries relative to the folder with a leading slash, hence "/pipe".
        QCOMPARE(folderContents(own.path()), QStringList{"/pipe"});
    }
};

// QTEST_GUILESS_MAIN runs the tests under a QCoreApplication, without a GUI application object.
QTEST_GUILESS_MAIN(TestCli)
#include "tst_Cli.moc"
