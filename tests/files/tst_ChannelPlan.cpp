// The channel plans shipped with the program, loaded and checked. Every expected frequency is
// written here by hand from the published plan the file names, never read from the file.

#include "StartupDocument.h"
#include "TypedMHz.h"
#include "document/ChannelFrequency.h"
#include "files/ChannelPlan.h"
#include "files/ChannelPlanLoad.h"
#include "files/DataFile.h"
#include "i18n/PlanTexts.h"
#include "i18n/Texts.h"
#include "rules/ChannelRules.h"
#include "rules/FrequencyRules.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>

#include <memory>
#include <tuple>

namespace {

using Expected = QList<QPair<int, QString>>; // plan channel, MHz as the radio keeps it

PlanLibrary shippedPlans()
{
    return ReadPlanLibrary(qEnvironmentVariable("TRK_STAGE") + QStringLiteral("/V200/Plans"), kEnglish);
}

// Every numbered channel of every group of a work mode at one frequency: a document with no
// free row.
void fillAllGroups(RadioDocument& doc, int mode)
{
    const int groups = mode == kModeCB ? kGroupCount : kGroupCount - 1;
    const QString text = mode == kModeCB ? QStringLiteral("26.0000") : QStringLiteral("28.5000");
    const int16_t shown = doc.Data.WorkMode;
    doc.Data.WorkMode = int16_t(mode);
    const Band band = BandOf(WorkModeOf(mode));
    for (int group = 1; group <= groups; ++group)
        for (int row = 1; row <= kNumberedChannels; ++row)
            SetChannelFrequency({doc, band}, group, row, MHz(text));
    doc.Data.WorkMode = shown;
}

QString storedText(const RadioDocument& doc, int mode, int group, int row)
{
    const int slot = FindChannelSlot(doc, mode, group, row);
    if (slot == 0)
        return {};
    return FormatFrequency(doc.Channels[mode][slot][group].RxFreq.value());
}

int numberedChannels(const RadioDocument& doc, int mode, int group)
{
    int n = 0;
    for (int row = 1; row <= kNumberedChannels; ++row)
        n += FindChannelSlot(doc, mode, group, row) != 0 ? 1 : 0;
    return n;
}

} // namespace

class TestChannelPlan : public QObject {
    Q_OBJECT

private slots:
    void everyPlanIsShipped()
    {
        const PlanLibrary library = shippedPlans();
        QVERIFY2(library.problems.isEmpty(), qPrintable(library.problems.join('\n')));
        QStringList ids;
        for (const ChannelPlan& plan : library.plans)
            ids << plan.id;
        QCOMPARE(ids, (QStringList{"10m-fm", "au-nz-27", "cept-40", "de-80", "it-34", "pl-0", "pl-5", "ru-c",
                                   "uk-27-81", "us-ca-40"}));
        for (const ChannelPlan& plan : library.plans)
            QVERIFY2(!plan.name.isEmpty() && !plan.country.isEmpty() && !plan.source.isEmpty(), qPrintable(plan.id));
    }

    void loads_data()
    {
        QTest::addColumn<QString>("id");
        QTest::addColumn<int>("mode");
        QTest::addColumn<int>("channels");
        QTest::addColumn<bool>("rounded");
        QTest::addColumn<Expected>("expected");
        // CEPT and the countries that use its frequencies: channels 23, 24 and 25 lie out of order.
        const Expected cept{{1, "26.9650"},  {9, "27.0650"},  {19, "27.1850"}, {22, "27.2250"},
                            {23, "27.2550"}, {24, "27.2350"}, {25, "27.2450"}, {40, "27.4050"}};
        QTest::newRow("CEPT 40") << "cept-40" << kModeCB << 40 << false << cept;
        QTest::newRow("Poland 5") << "pl-5" << kModeCB << 40 << false << cept;
        QTest::newRow("USA and Canada") << "us-ca-40" << kModeCB << 40 << false << cept;
        QTest::newRow("Australia and New Zealand") << "au-nz-27" << kModeCB << 40 << false << cept;
        // 5 kHz lower: channel 19 at 27.180 and 9 at 27.060 MHz.
        const Expected zero{{1, "26.9600"}, {9, "27.0600"}, {19, "27.1800"}, {23, "27.2500"}, {40, "27.4000"}};
        QTest::newRow("Poland 0") << "pl-0" << kModeCB << 40 << false << zero;
        QTest::newRow("Russia grid C") << "ru-c" << kModeCB << 40 << false << zero;
        QTest::newRow("Germany 80")
            << "de-80" << kModeCB << 80 << false
            << Expected{{1, "26.9650"}, {23, "27.2550"}, {41, "26.5650"}, {60, "26.7550"}, {80, "26.9550"}};
        // 27.60125 MHz and every 10 kHz: the radio keeps the nearest 100 Hz, 27.6013.
        QTest::newRow("UK 27/81 and CEPT")
            << "uk-27-81" << kModeCB << 80 << true << Expected{{1, "27.6013"},  {9, "27.6813"},  {19, "27.7813"},
                                                               {40, "27.9913"}, {41, "26.9650"}, {63, "27.2550"}};
        QTest::newRow("Italy 34")
            << "it-34" << kModeCB << 34 << false
            << Expected{{1, "26.8750"}, {9, "26.9550"}, {10, "26.9650"}, {32, "27.2550"}, {34, "27.2450"}};
        QTest::newRow("10 m FM") << "10m-fm" << kModeHF << 18 << false
                                 << Expected{{1, "29.6000"}, {3, "29.6200"}, {10, "29.6900"}, {11, "29.5200"}};
    }

    // Into a new document (group A holds channel 1 only) and into one whose every row is taken:
    // all of the plan's channels are there afterwards, from group A on, 40 to a group.
    void loads()
    {
        QFETCH(QString, id);
        QFETCH(int, mode);
        QFETCH(int, channels);
        QFETCH(bool, rounded);
        QFETCH(Expected, expected);
        const PlanLibrary library = shippedPlans();
        const ChannelPlan* plan = library.find(id);
        QVERIFY(plan);
        QCOMPARE(int(plan->mode), mode);
        QCOMPARE(plan->channels.size(), channels);
        const int groupsUsed = (channels + kNumberedChannels - 1) / kNumberedChannels;

        for (const bool full : {false, true}) {
            auto doc = startupDocument();
            if (full)
                fillAllGroups(*doc, mode);
            const auto before = std::make_unique<RadioDocument>(*doc);
            const PlanLoadReport report = LoadChannelPlan(*doc, *plan, {WorkModeOf(mode), 1, 1, 0});
            QCOMPARE(report.entries.size(), channels);
            QCOMPARE(report.rounded, rounded);
            QCOMPARE(report.count(PlanLoadOutcome::Refused), 0);
            // A new document has channel 1 in every group; a full one has every row.
            const int replaced = full ? channels : groupsUsed;
            QCOMPARE(report.count(PlanLoadOutcome::Replaced), replaced);
            QCOMPARE(report.count(PlanLoadOutcome::Created), channels - replaced);
            for (const auto& [number, mhz] : expected) {
                const int index =
                    int(std::find_if(plan->channels.begin(), plan->channels.end(),
                                     [number = number](const PlanChannel& c) { return c.number == number; }) -
                        plan->channels.begin());
                QCOMPARE(storedText(*doc, mode, 1 + index / 40, index % 40 + 1), mhz);
            }
            for (int group = 1; group <= groupsUsed; ++group) {
                const int inGroup = std::min(kNumberedChannels, channels - (group - 1) * kNumberedChannels);
                QCOMPARE(numberedChannels(*doc, mode, group), full ? kNumberedChannels : std::max(inGroup, 1));
                QCOMPARE(doc->Data.Opt.GroupValid[mode][group], int16_t(1));
            }
            // The memory channels, the other work mode and the one on show are untouched.
            for (int slot = 1; slot <= kMaxChannels; ++slot)
                for (int group = 1; group <= kGroupCount; ++group) {
                    const ChannelRecord& was = before->Channels[mode][slot][group];
                    if (was.ChId >= kFirstMemoryChannel)
                        QCOMPARE(doc->Channels[mode][FindChannelSlot(*doc, mode, group, was.ChId)][group], was);
                    QCOMPARE(doc->Channels[1 - mode][slot][group], before->Channels[1 - mode][slot][group]);
                }
            QCOMPARE(doc->Data.WorkMode, before->Data.WorkMode);
        }
    }

    // The report says what happened to each channel, and the rounding once per plan.
    void reportLines()
    {
        const PlanLibrary library = shippedPlans();
        const ChannelPlan* uk = library.find("uk-27-81");
        auto doc = startupDocument();
        const PlanLoadReport report = LoadChannelPlan(*doc, *uk, {WorkMode::CB, 9, 39, 42});
        const QStringList lines = PlanLoadReportLines(report, *uk, WorkMode::CB, kEnglish);
        QCOMPARE(lines, (QStringList{
                            "United Kingdom 27/81 and CEPT: the radio keeps 100 Hz steps, so its frequencies are "
                            "stored to the nearest 100 Hz",
                            "CB I, channel 1: 27.9813 MHz, replaced",
                            "CB I, channel 2: 27.9913 MHz, created",
                            "CB I, channel 3: 26.9650 MHz, created",
                            "CB I, channel 4: 26.9750 MHz, created",
                            "3 created, 1 replaced, 0 refused",
                        }));
    }

    // Past the work mode's last group and outside its band, a channel is refused and says why;
    // what can be loaded still is.
    void refusals()
    {
        const PlanLibrary library = shippedPlans();
        auto doc = startupDocument();
        const PlanLoadReport past = LoadChannelPlan(*doc, *library.find("de-80"), {WorkMode::CB, 10, 1, 0});
        QCOMPARE(past.count(PlanLoadOutcome::Refused), 40);
        QCOMPARE(past.entries.at(40).refusal, PlanRefusal::NoGroupLeft);
        QCOMPARE(past.count(PlanLoadOutcome::Created) + past.count(PlanLoadOutcome::Replaced), 40);

        // The HF band is 28.0000-29.6990 MHz: no CB channel fits.
        const auto before = std::make_unique<RadioDocument>(*doc);
        const ChannelPlan* cept = library.find("cept-40");
        const PlanLoadReport outside = LoadChannelPlan(*doc, *cept, {WorkMode::HF, 1, 1, 3});
        QCOMPARE(outside.count(PlanLoadOutcome::Refused), 3);
        QVERIFY(!outside.changed());
        QVERIFY(IsDocumentUnchanged(*doc, *before));
        QCOMPARE(PlanLoadReportLines(outside, *cept, WorkMode::HF, kEnglish).first(),
                 QStringLiteral("channel 1 of the plan, 26.9650 MHz, refused: outside the band 28.0000 - 29.6990 MHz"));
    }

    // A loaded channel gets a modulation the plan allows unless it has one; a repeater output
    // transmits 100 kHz below.
    void modulationAndShift()
    {
        const PlanLibrary library = shippedPlans();
        auto doc = startupDocument();
        SetChannelFrequency({*doc, BandOf(WorkMode::CB)}, 1, 2, MHz(QStringLiteral("27.0000")));
        const int slot2 = FindChannelSlot(*doc, kModeCB, 1, 2);
        doc->Channels[kModeCB][slot2][1].Modulation = 3;                                // LSB, which the US plan allows
        doc->Channels[kModeCB][FindChannelSlot(*doc, kModeCB, 1, 1)][1].Modulation = 0; // FM, which it does not
        LoadChannelPlan(*doc, *library.find("us-ca-40"), {WorkMode::CB, 1, 1, 3});
        QCOMPARE(doc->Channels[kModeCB][FindChannelSlot(*doc, kModeCB, 1, 1)][1].Modulation, int16_t(1)); // AM
        QCOMPARE(doc->Channels[kModeCB][FindChannelSlot(*doc, kModeCB, 1, 2)][1].Modulation, int16_t(3));
        QCOMPARE(doc->Channels[kModeCB][FindChannelSlot(*doc, kModeCB, 1, 3)][1].Modulation, int16_t(1));

        LoadChannelPlan(*doc, *library.find("10m-fm"), {WorkMode::HF, 2, 0, 0});
        const QList<QPair<int, int16_t>> shifts{{1, 0}, {2, 0}, {3, 2}, {10, 2}, {11, 0}, {18, 0}};
        for (const auto& [row, shift] : shifts)
            QCOMPARE(doc->Channels[kModeHF][FindChannelSlot(*doc, kModeHF, 2, row)][2].RptShift, shift);
    }

    // What a plan creates or replaces is open to every station on its channel: no tone. A
    // repeater output needs the radio's one Tx Offset at the plan's 100 kHz split: the load sets
    // it and counts the REP channels elsewhere that it moves too; without leave to set it, the
    // outputs are refused and the radio keeps its offset.
    void toneAndTxOffset()
    {
        const PlanLibrary library = shippedPlans();
        auto doc = startupDocument();
        QCOMPARE(doc->Data.TxOffset, 100);
        // Two REP channels elsewhere (one in HF I's memory, where the radio keeps DTMF codes,
        // does not count), and one in the place the load replaces.
        doc->Channels[kModeCB][FindChannelSlot(*doc, kModeCB, 3, 1)][3].RptShift = 1;
        doc->Channels[kModeHF][FindChannelSlot(*doc, kModeHF, 2, 41)][2].RptShift = 2;
        doc->Channels[kModeHF][FindChannelSlot(*doc, kModeHF, 9, 41)][9].RptShift = 2;
        doc->Channels[kModeHF][FindChannelSlot(*doc, kModeHF, 1, 1)][1].RptShift = 1;
        const auto before = std::make_unique<RadioDocument>(*doc);

        PlanLoadRequest keep{WorkMode::HF, 1, 1, 0};
        keep.setTxOffset = false;
        const PlanLoadReport kept = LoadChannelPlan(*doc, *library.find("10m-fm"), keep);
        QCOMPARE(doc->Data.TxOffset, 100);
        QVERIFY(!kept.txOffsetChanged());
        QCOMPARE(kept.count(PlanLoadOutcome::Refused), 8);
        QCOMPARE(kept.entries.at(2).refusal, PlanRefusal::NeedsTxOffset);
        QCOMPARE(PlanLoadEntryText(kept.entries.at(2), WorkMode::HF, kEnglish),
                 QStringLiteral("channel 3 of the plan, 29.6200 MHz, refused: needs Tx Offset 0.1000 MHz, the radio "
                                "keeps 0.0100 MHz"));

        *doc = *before;
        const PlanLoadReport report = LoadChannelPlan(*doc, *library.find("10m-fm"), {WorkMode::HF, 1, 1, 0});
        QCOMPARE(doc->Data.TxOffset, 1000);
        QCOMPARE(report.movedElsewhere, 2);
        const QStringList lines = PlanLoadReportLines(report, *library.find("10m-fm"), WorkMode::HF, kEnglish);
        QCOMPARE(lines.first(), QStringLiteral("Tx Offset 0.0100 -> 0.1000 MHz; it also moves the transmit frequency "
                                               "of 2 REP channel(s) elsewhere"));
        for (int row = 1; row <= 18; ++row) {
            const ChannelRecord& ch = doc->Channels[kModeHF][FindChannelSlot(*doc, kModeHF, 1, row)][1];
            QCOMPARE(ch.TsqCode, int16_t(0));
            QCOMPARE(ch.EncCode, int16_t(0));
        }
        // The same plan again needs nothing more.
        QVERIFY(!LoadChannelPlan(*doc, *library.find("10m-fm"), {WorkMode::HF, 1, 1, 0}).txOffsetChanged());

        auto cept = startupDocument();
        LoadChannelPlan(*cept, *library.find("cept-40"), {WorkMode::CB, 1, 1, 0});
        QCOMPARE(cept->Data.TxOffset, 100);
        for (int row = 1; row <= 40; ++row)
            QCOMPARE(cept->Channels[kModeCB][FindChannelSlot(*cept, kModeCB, 1, row)][1].TsqCode, int16_t(0));
        // A frequency typed into an empty row keeps a new channel's tone.
        SetChannelFrequency({*cept, BandOf(WorkMode::CB)}, 2, 5, MHz(QStringLiteral("27.0000")));
        QCOMPARE(cept->Channels[kModeCB][FindChannelSlot(*cept, kModeCB, 2, 5)][2].TsqCode, int16_t(8));
    }

    // The load window's preview names each channel's mode, tone and REP, after the Tx Offset.
    void previewLines()
    {
        const PlanLibrary library = shippedPlans();
        const ChannelPlan* plan = library.find("10m-fm");
        auto doc = startupDocument();
        const PlanLoadReport report = LoadChannelPlan(*doc, *plan, {WorkMode::HF, 1, 1, 3});
        const QStringList lines = PlanLoadPreviewLines(report, *doc, *plan, WorkMode::HF, kEnglish);
        QCOMPARE(lines, (QStringList{"Tx Offset 0.0100 -> 0.1000 MHz",
                                     "HF A, channel 1: 29.6000 MHz, replaced (Mode FM, TSQ Off, REP OFF)",
                                     "HF A, channel 2: 29.6100 MHz, created (Mode FM, TSQ Off, REP OFF)",
                                     "HF A, channel 3: 29.6200 MHz, created (Mode FM, TSQ Off, REP -)",
                                     "2 created, 1 replaced, 0 refused"}));
    }

    // The licence checks ask what a channel transmits on: +10KHz moves the whole channel 10 kHz
    // up, REP by the radio's Tx Offset; a public channel takes the public +10KHz.
    void transmitFrequency()
    {
        const PlanLibrary library = shippedPlans();
        auto doc = startupDocument();
        LoadChannelPlan(*doc, *library.find("cept-40"), {WorkMode::CB, 1, 1, 0});
        ChannelRecord& ch40 = doc->Channels[kModeCB][FindChannelSlot(*doc, kModeCB, 1, 40)][1];
        ChannelRecord& ch1 = doc->Channels[kModeCB][FindChannelSlot(*doc, kModeCB, 1, 1)][1];
        ChannelRecord& ch3 = doc->Channels[kModeCB][FindChannelSlot(*doc, kModeCB, 1, 3)][1];
        QCOMPARE(LicenceReason(ch40, doc->Data, kModeCB, library, "cept-40", kEnglish), QString());
        ch40.Add10k = 1;
        ch1.RptShift = 2;
        ch3.PublicCh = 1;
        ch3.Add10k = 1; // the public channel's switch counts, not this one
        QCOMPARE(LicenceReason(ch40, doc->Data, kModeCB, library, "cept-40", kEnglish),
                 QStringLiteral("transmits 27.4150 MHz: outside the plan CEPT 40"));
        QCOMPARE(LicenceReason(ch1, doc->Data, kModeCB, library, "cept-40", kEnglish),
                 QStringLiteral("transmits 26.9550 MHz: outside the plan CEPT 40"));
        QCOMPARE(LicenceReason(ch3, doc->Data, kModeCB, library, "cept-40", kEnglish), QString());
        doc->Data.Opt.PubAdd10k = 1;
        QCOMPARE(LicenceReason(ch3, doc->Data, kModeCB, library, "cept-40", kEnglish),
                 QStringLiteral("transmits 26.9950 MHz: outside the plan CEPT 40"));
        // 26.9650 + 0.0100 is channel 2 of the plan: the shift there keeps to it.
        ch1.RptShift = 1;
        QCOMPARE(LicenceReason(ch1, doc->Data, kModeCB, library, "cept-40", kEnglish), QString());
        const QStringList lines = LicenceCheckLines(CheckLicence(*doc, library, "cept-40"), kEnglish);
        QVERIFY2(lines.contains("CB A, channel 40, 27.4050 MHz, transmits 27.4150 MHz: outside the plan CEPT 40"),
                 qPrintable(lines.join('\n')));
    }

    void badFiles_data()
    {
        QTest::addColumn<QByteArray>("text");
        QTest::addColumn<int>("line");
        QTest::addColumn<QString>("reason");
        const QByteArray head = "name = X\ncountry = Y\nsource = Z\nwork mode = CB\n";
        QTest::newRow("no channels") << head << 0 << "the plan names no channel";
        QTest::newRow("missing key") << QByteArray("name = X\ncountry = Y\nwork mode = CB\n1 27000000 FM\n") << 0
                                     << "the key \"source\" is missing";
        QTest::newRow("unknown key") << QByteArray("colour = red\n") << 1 << "unknown key \"colour\"";
        QTest::newRow("key twice") << QByteArray("name = X\nname = Y\n") << 2 << "the key \"name\" is given twice";
        QTest::newRow("work mode") << QByteArray("work mode = UHF\n") << 1 << "\"UHF\" is not a work mode (CB or HF)";
        QTest::newRow("number 0") << head + "0 27000000 FM\n" << 5 << "\"0\" is not a channel number (1..200)";
        QTest::newRow("number 201") << head + "201 27000000 FM\n" << 5 << "\"201\" is not a channel number (1..200)";
        QTest::newRow("number -1") << head + "-1 27000000 FM\n" << 5 << "\"-1\" is not a channel number (1..200)";
        QTest::newRow("twice") << head + "2 27000000 FM\n2 27010000 FM\n"
                               << 6 << "channel 2 is given twice or out of order";
        QTest::newRow("descending") << head + "3 27000000 FM\n2 27010000 FM\n"
                                    << 6 << "channel 2 is given twice or out of order";
        QTest::newRow("MHz") << head + "1 27.000 FM\n"
                             << 5 << "\"27.000\" is not a frequency in Hz (1000000..100000000)";
        QTest::newRow("too high") << head + "1 100000001 FM\n"
                                  << 5 << "\"100000001\" is not a frequency in Hz (1000000..100000000)";
        QTest::newRow("huge") << head + "1 99999999999999999999999 FM\n"
                              << 5 << "\"99999999999999999999999\" is not a frequency in Hz (1000000..100000000)";
        QTest::newRow("modulation") << head + "1 27000000 FM,CW\n"
                                    << 5 << "\"FM,CW\" is not a list of modulations (FM, AM, USB, LSB)";
        QTest::newRow("modulation twice") << head + "1 27000000 FM,FM\n"
                                          << 5 << "\"FM,FM\" is not a list of modulations (FM, AM, USB, LSB)";
        QTest::newRow("role") << head + "1 27000000 FM road\n"
                              << 5 << "\"road\" is not a role (calling, emergency, repeater-out, repeater-in)";
        QTest::newRow("extra") << head + "1 27000000 FM calling x\n" << 5 << "more cells than a channel has";
        QTest::newRow("short") << head + "1 27000000\n" << 5 << "the line is neither \"key = value\" nor a channel";
        QTest::newRow("long name") << "name = " + QByteArray(81, 'n') + "\n"
                                   << 1 << "\"name\" is longer than 80 characters";
    }

    // A plan file is untrusted: the first problem refuses it, naming the line.
    void badFiles()
    {
        QFETCH(QByteArray, text);
        QFETCH(int, line);
        QFETCH(QString, reason);
        const PlanParse parse = ParseChannelPlan(text, "bad", kEnglish);
        QVERIFY(!parse.plan);
        QCOMPARE(parse.problem.line, line);
        QCOMPARE(parse.problem.reason, reason);
    }

    // A folder with a bad plan lists the good ones and names the bad one in the language asked for.
    void libraryLeavesOutBadFiles()
    {
        QTemporaryDir dir;
        const auto write = [&](const QString& name, const QByteArray& bytes) {
            QFile file(dir.filePath(name));
            QVERIFY(file.open(QIODevice::WriteOnly));
            file.write(bytes);
        };
        write("good.plan", "name = G\ncountry = C\nsource = S\nwork mode = HF\n# channel\n1\t29600000\tFM\tcalling\n");
        write("bad.plan", "name = B\n1 x FM\n");
        write("big.plan", QByteArray(kMaxPlanFileBytes + 1, '#'));
        write("other.txt", "not a plan");
        const PlanLibrary library = ReadPlanLibrary(dir.path(), kChinese);
        QCOMPARE(library.plans.size(), 1);
        const ChannelPlan& good = library.plans.first();
        QCOMPARE(good.id, QStringLiteral("good"));
        QCOMPARE(good.mode, WorkMode::HF);
        QCOMPARE(good.channels, (QList<PlanChannel>{{1, 29600000, {0}, PlanRole::Calling}}));
        QCOMPARE(
            library.problems,
            (QStringList{
                QString::fromUtf8(
                    "信道方案bad.plan，第2行：\"x\"不是以Hz为单位的频率（1000000..100000000）（已略过该方案）"),
                QString::fromUtf8("信道方案big.plan，第0行：文件大于64 KiB，超出任何信道方案的大小（已略过该方案）")}));
    }

    // The check names each channel of the plan's work mode that lies outside it or uses a
    // modulation its channel does not allow.
    void check()
    {
        const PlanLibrary library = shippedPlans();
        const ChannelPlan* uk = library.find("uk-27-81");
        auto doc = startupDocument();
        fillAllGroups(*doc, kModeHF);                      // another work mode: not checked
        for (int group = 1; group <= kGroupCount; ++group) // keep only group A's channel 1 in CB
            while (ChannelCountOf(*doc, kModeCB, group) > 0)
                DeleteChannelSlot(*doc, 1, kModeCB, group);
        LoadChannelPlan(*doc, *uk, {WorkMode::CB, 1, 1, 3});
        QVERIFY(CheckAgainstPlan(*doc, *uk).isEmpty());
        doc->Channels[kModeCB][FindChannelSlot(*doc, kModeCB, 1, 2)][1].Modulation = 1; // AM on a 27/81 channel
        SetChannelFrequency({*doc, BandOf(WorkMode::CB)}, 1, 3, MHz(QStringLiteral("27.6012"))); // 100 Hz off
        AddChannel(*doc, 41, kModeCB, 4, MHz(QStringLiteral("26.9650"))); // M1 of group D, CEPT 1
        const QList<PlanViolation> found = CheckAgainstPlan(*doc, *uk);
        QStringList lines;
        for (const PlanViolation& v : found)
            lines << PlanViolationLine(v, *uk, kEnglish);
        QCOMPARE(lines, (QStringList{
                            "CB A, channel 2, 27.6113 MHz: AM is not allowed on channel 2 of the plan (allowed: FM)",
                            "CB A, channel 3, 27.6012 MHz: outside the plan United Kingdom 27/81 and CEPT",
                        }));
        QCOMPARE(PlanViolationLine(found.first(), *uk, kChinese),
                 QString::fromUtf8("CB A组，信道2，27.6113 MHz：方案的信道2不允许AM（允许：FM）"));
    }

    // Every group of the plan's work mode is checked, the last one too: a channel outside the
    // plan in any one of them is found there.
    void checkCoversEveryGroup_data()
    {
        QTest::addColumn<QString>("plan");
        QTest::addColumn<int>("group");
        QTest::addColumn<QString>("outside"); // in the band, not in the plan
        for (const auto& [plan, mode, outside] :
             {std::tuple{"uk-27-81", kModeCB, "26.0000"}, std::tuple{"10m-fm", kModeHF, "28.3000"}})
            for (int group = 1; group <= GroupsOfMode(mode); ++group)
                QTest::addRow("%s, group %c", plan, char('A' + group - 1)) << plan << group << outside;
    }
    void checkCoversEveryGroup()
    {
        QFETCH(QString, plan);
        QFETCH(int, group);
        QFETCH(QString, outside);
        const PlanLibrary library = shippedPlans();
        const ChannelPlan* checked = library.find(plan);
        QVERIFY(checked);
        const int mode = int(checked->mode);
        auto doc = startupDocument();
        for (int g = 1; g <= kGroupCount; ++g)
            while (ChannelCountOf(*doc, mode, g) > 0)
                DeleteChannelSlot(*doc, 1, mode, g);
        QVERIFY(CheckAgainstPlan(*doc, *checked).isEmpty());
        AddChannel(*doc, 7, mode, group, MHz(outside));
        const QList<PlanViolation> found = CheckAgainstPlan(*doc, *checked);
        QCOMPARE(found.size(), 1);
        QCOMPARE(found.first().group, group);
        QCOMPARE(found.first().id, 7);
        QVERIFY(found.first().outside);
    }

    // A licence plan checks CB against the chosen plan and HF against the 10 m channels; no
    // plan, or one that is not a CB plan, checks nothing.
    void licence()
    {
        const PlanLibrary library = shippedPlans();
        auto doc = startupDocument();
        for (int mode : {kModeCB, kModeHF})
            for (int group = 1; group <= kGroupCount; ++group)
                doc->Data.ChannelCount[mode][group] = 0;
        AddChannel(*doc, 1, kModeCB, 1, MHz(QStringLiteral("26.9650")));
        AddChannel(*doc, 2, kModeCB, 1, MHz(QStringLiteral("26.5650"))); // German channel 41
        AddChannel(*doc, 1, kModeHF, 1, MHz(QStringLiteral("29.6000")));
        AddChannel(*doc, 2, kModeHF, 1, MHz(QStringLiteral("28.5000")));
        const QStringList lines = LicenceCheckLines(CheckLicence(*doc, library, "cept-40"), kEnglish);
        QCOMPARE(lines, (QStringList{"Outside the licence plan (CEPT 40 for CB, 10 m FM for HF):",
                                     "CB A, channel 2, 26.5650 MHz: outside the plan CEPT 40",
                                     "HF A, channel 2, 28.5000 MHz: outside the plan 10 m FM"}));
        QCOMPARE(LicenceCheckLines(CheckLicence(*doc, library, "de-80"), kEnglish).size(), 2);
        QVERIFY(CheckLicence(*doc, library, "").violations.isEmpty());
        QVERIFY(CheckLicence(*doc, library, "10m-fm").violations.isEmpty());
        QVERIFY(CheckLicence(*doc, library, "gone").violations.isEmpty());
    }
};

QTEST_GUILESS_MAIN(TestChannelPlan)
#include "tst_ChannelPlan.moc"
