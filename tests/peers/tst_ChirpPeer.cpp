// Channel lists exchanged with CHIRP, held against CHIRP's own CSV reader and writer: every
// CHIRP list this program writes loads in CHIRP without a line error and gives CHIRP each
// channel as the radio holds it; lists CHIRP wrote come in row by row as the radio can take
// them; CHIRP's comment lines and its stock lists are reported record by record. Skipped where
// CHIRP's files are not found (tests/peers/chirp_peer.py says where they are looked for).

#include "ChirpPeer.h"
#include "StartupDocument.h"

#include "document/Conversions.h"
#include "document/RadioDocumentOps.h"
#include "document/ToneCodes.h"
#include "files/ChirpExport.h"
#include "files/ForeignCsv.h"
#include "files/ForeignImport.h"
#include "i18n/Texts.h"
#include "rules/ChannelRules.h"
#include "rules/FrequencyRules.h"
#include "rules/OnAir.h"

#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QRandomGenerator>
#include <QTest>

#include <memory>
#include <set>
#include <vector>

namespace {

// A document as the windows could leave it: random channels in every group, frequencies in the
// band, every setting from its selector's list, a random Tx Offset.
std::unique_ptr<RadioDocument> windowsDocument(quint32 seed)
{
    auto doc = startupDocument();
    if (seed == 0)
        return doc;
    QRandomGenerator rng(seed);
    const auto r = [&rng](int low, int high) { return int(rng.bounded(low, high + 1)); };
    doc->Data.TxOffset = r(1, 50000);
    for (int m = 0; m <= 4; ++m)
        doc->Data.Opt.ModeEnable[m] = int16_t(r(0, 1));
    doc->Data.Opt.ModeEnable[r(0, 3)] = 1;
    for (int mode = kModeCB; mode <= kModeHF; ++mode) {
        const int low = mode == kModeCB ? 256150 : 280000; // in 100 Hz
        const int high = mode == kModeCB ? 301050 : 296990;
        for (int group = 1; group <= GroupsOfMode(mode); ++group) {
            doc->Data.ChannelCount[mode][group] = 0;
            for (int id = 1; id <= kMaxChannels; ++id) {
                if (rng.bounded(3) != 0 && id != 1)
                    continue;
                AddChannel(*doc, id, mode, group, Frequency::fromHz(int64_t(r(low, high)) * 100));
                ChannelRecord& ch = doc->Channels[mode][doc->Data.ChannelCount[mode][group]][group];
                std::vector<int16_t> modes;
                for (int m = 0; m <= (id > kNumberedChannels ? 3 : 4); ++m)
                    if (doc->Data.Opt.ModeEnable[m])
                        modes.push_back(int16_t(m));
                ch.Modulation = modes[rng.bounded(quint32(modes.size()))];
                ch.TsqCode = int16_t(r(0, kToneCodeCount - 1));
                ch.RptShift = int16_t(r(0, 2));
                ch.Scan = int16_t(r(0, 1));
            }
        }
    }
    return doc;
}

// What CHIRP must read for a channel: the fields CHIRP names, by CHIRP's names.
QJsonObject chirpMemoryOf(const RadioDocument& doc, const ChannelRecord& ch)
{
    static const char* const kModes[] = {"FM", "AM", "USB", "LSB"};
    // On the air +10KHz (the public channel's own switch for the public channel) moves the whole
    // channel 10 kHz up.
    const bool up10 = (ch.PublicCh != 0 ? doc.Data.Opt.PubAdd10k : ch.Add10k) != 0;
    QJsonObject m{{"freq", qint64(ch.RxFreq.value().hz()) + (up10 ? 10000 : 0)},
                  {"mode", kModes[ch.Modulation]},
                  {"skip", ch.Scan == 0 ? "S" : ""}};
    // Repeater shift: the channel's REP and the radio's one Tx Offset (100 Hz units); a shift of
    // nothing is no shift.
    const char* duplex = doc.Data.TxOffset == 0 ? "" : ch.RptShift == 1 ? "+" : ch.RptShift == 2 ? "-" : "";
    m.insert("duplex", duplex);
    if (*duplex)
        m.insert("offset", qint64(doc.Data.TxOffset) * 100);
    if (ch.TsqCode >= 1 && ch.TsqCode <= kQtToneCount) {
        m.insert("tmode", "TSQL");
        m.insert("ctone", QtToneTenthsHz(ch.TsqCode) / 10.0);
    } else if (ch.TsqCode > kQtToneCount && ch.TsqCode < kToneCodeCount) {
        m.insert("tmode", "DTCS");
        m.insert("dtcs", DqtCodeDigits(ch.TsqCode).toInt());
        m.insert("rx_dtcs", DqtCodeDigits(ch.TsqCode).toInt());
        m.insert("dtcs_polarity", "NN");
    } else {
        m.insert("tmode", "");
    }
    return m;
}

// The fields of `expected` that `read` gives otherwise, as "field: read, expected".
QStringList differences(const QJsonObject& read, const QJsonObject& expected)
{
    QStringList found;
    for (auto it = expected.begin(); it != expected.end(); ++it)
        if (read.value(it.key()) != it.value())
            found << QStringLiteral("%1: %2, expected %3")
                         .arg(it.key(), read.value(it.key()).toVariant().toString(), it.value().toVariant().toString());
    return found;
}

ForeignImport importList(const QByteArray& csv, const RadioDocument& doc, const ForeignImportRequest& request)
{
    const ForeignTable table = ReadForeignTable(csv, kEnglish);
    ForeignImport import =
        ImportForeignChannels(ForeignChannels(table, GuessColumnMap(table.headers)), doc, request, kEnglish);
    import.format = table.format;
    return import;
}

// CHIRP names no power per channel for this radio: every row CHIRP wrote carries CHIRP's default.
const char* const kPowerNote = "power 50W not stored (the radio keeps no power per channel)";

} // namespace

class TestChirpPeer : public QObject {
    Q_OBJECT

private slots:
    void initTestCase()
    {
        if (const QString missing = chirpPeerMissing(); !missing.isEmpty())
            QSKIP(qPrintable(missing));
    }

    // Every export, of one group or every group of a work mode, loads in CHIRP without a line
    // error, and CHIRP reads each channel as the radio holds it: the start-up document and
    // random ones, every group of both work modes, all read in one run of CHIRP.
    void chirpReadsEveryExport()
    {
        struct Export {
            quint32 seed; // 0: the start-up document
            int mode;
            int group; // 0: every group
            ChirpExport exported;
        };
        std::vector<std::unique_ptr<RadioDocument>> docs;
        QList<Export> exports;
        QList<QByteArray> lists;
        for (quint32 seed = 0; seed <= 4; ++seed) {
            docs.push_back(windowsDocument(seed));
            for (int mode = kModeCB; mode <= kModeHF; ++mode)
                for (int group = 0; group <= GroupsOfMode(mode); ++group) {
                    exports.append({seed, mode, group, ChannelsToChirpCsv(*docs.back(), {mode, group}, kEnglish)});
                    lists << exports.last().exported.csv;
                }
        }
        const QList<ChirpRead> reads = readWithChirp(lists);
        for (int i = 0; i < exports.size(); ++i) {
            const auto& [seed, mode, group, exported] = exports[i];
            const RadioDocument& doc = *docs[seed];
            const ChirpRead& read = reads[i];
            const QString list =
                QStringLiteral("seed %1, %2 group %3")
                    .arg(seed)
                    .arg(WorkModeName(mode), group == 0 ? QStringLiteral("all") : GroupLetter(int16_t(group)));
            QVERIFY2(read.ran, qPrintable(read.failure));
            QVERIFY2(read.problem.isEmpty(), qPrintable(list + ": " + read.problem));
            QVERIFY2(read.errors.isEmpty(), qPrintable(list + ": " + read.errors.join('\n')));
            int channels = 0;
            for (int g = group == 0 ? 1 : group; g <= (group == 0 ? GroupsOfMode(mode) : group); ++g)
                for (int slot = 1; slot <= ChannelCountOf(doc, mode, g); ++slot) {
                    const ChannelRecord& ch = doc.Channels[mode][slot][g];
                    // PA is no radio channel; M1-M6 of HF I and J hold the DTMF codes instead.
                    if (ch.Modulation == 4 || !RadioHoldsPlace(mode, g, ch.ChId))
                        continue;
                    const int location = (group == 0 ? (g - 1) * kMaxChannels : 0) + ch.ChId;
                    const QString where = QStringLiteral("%1: %2 %3 at location %4")
                                              .arg(list, GroupLetter(int16_t(g)), GetCHName(ch.ChId))
                                              .arg(location);
                    QVERIFY2(read.memories.contains(location), qPrintable(where + ": CHIRP has no memory"));
                    const QStringList wrong = differences(read.memories[location], chirpMemoryOf(doc, ch));
                    QVERIFY2(wrong.isEmpty(), qPrintable(where + ": " + wrong.join("; ")));
                    ++channels;
                }
            QVERIFY2(read.memories.size() == channels && exported.written == channels, qPrintable(list));
        }
    }

    // Lists CHIRP's writer made come in as the radio can hold them: the modes, repeater shifts
    // both ways, the tone modes, and rows outside the band left out.
    void listsChirpWroteComeIn()
    {
        struct Held {
            int modulation = 0, shift = 0, tone = 0, scan = 1;
        };
        struct Case {
            QJsonObject memory; // CHIRP's fields; locations in order from 1
            ImportOutcome outcome;
            Held held;         // the channel as the radio holds it
            QStringList notes; // besides the power CHIRP always names; for a row left out, why
        };
        const int dcs754 = [] {
            for (int i = kQtToneCount + 1; i < kToneCodeCount; ++i)
                if (DqtCodeDigits(i) == QLatin1String("754"))
                    return i;
            return 0;
        }();
        const QString toneNote = "tone C_001(67.0Hz) sent on transmit only taken as TSQ C_001(67.0Hz) (the radio keeps "
                                 "one tone per channel): the channel also stays silent until a signal carries "
                                 "C_001(67.0Hz)";
        const QString shiftNote = "needs Tx Offset 0.1000 MHz, the radio keeps 0.0100 MHz";
        const QList<Case> cases = {
            {{{"freq", 27185000}, {"mode", "FM"}}, ImportOutcome::Changed, {}, {}},
            {{{"freq", 27065000}, {"mode", "AM"}}, ImportOutcome::Changed, {1, 0, 0, 1}, {}},
            {{{"freq", 28400000}, {"mode", "USB"}, {"skip", "S"}}, ImportOutcome::Changed, {2, 0, 0, 0}, {}},
            {{{"freq", 28300000}, {"mode", "LSB"}}, ImportOutcome::Changed, {3, 0, 0, 1}, {}},
            {{{"freq", 29620000}, {"duplex", "-"}, {"offset", 10000}}, ImportOutcome::Changed, {0, 2, 0, 1}, {}},
            {{{"freq", 29600000}, {"duplex", "+"}, {"offset", 10000}}, ImportOutcome::Changed, {0, 1, 0, 1}, {}},
            // Two REP rows of the list need 10 kHz, the radio's Tx Offset: this one needs another.
            {{{"freq", 29610000}, {"duplex", "-"}, {"offset", 100000}}, ImportOutcome::LeftOut, {}, {shiftNote}},
            {{{"freq", 29630000}, {"tmode", "Tone"}, {"rtone", 67.0}},
             ImportOutcome::Changed,
             {0, 0, 1, 1},
             {toneNote}},
            {{{"freq", 29640000}, {"tmode", "TSQL"}, {"ctone", 88.5}}, ImportOutcome::Changed, {0, 0, 8, 1}, {}},
            {{{"freq", 29650000}, {"tmode", "TSQL"}, {"ctone", 159.8}},
             ImportOutcome::Changed,
             {0, 0, 26, 1},
             {"tone 159.8 Hz rounded to the radio's C_026(162.2Hz)"}},
            {{{"freq", 29660000}, {"tmode", "DTCS"}, {"dtcs", 754}}, ImportOutcome::Changed, {0, 0, dcs754, 1}, {}},
            {{{"freq", 29670000}, {"mode", "NFM"}}, ImportOutcome::Changed, {}, {"NFM taken as FM"}},
            {{{"freq", 145500000}}, ImportOutcome::LeftOut, {}, {"outside the band 25.6150 - 30.1050 MHz"}},
            {{{"freq", 25600000}}, ImportOutcome::LeftOut, {}, {"outside the band"}},
            {{{"freq", 28000000}, {"mode", "CW"}}, ImportOutcome::LeftOut, {}, {"the radio has no CW"}},
            {{{"freq", 29680000}, {"duplex", "split"}, {"offset", 29780000}},
             ImportOutcome::LeftOut,
             {},
             {"needs Tx Offset 0.1000 MHz"}},
        };
        QJsonArray memories;
        for (int i = 0; i < cases.size(); ++i) {
            QJsonObject m = cases[i].memory;
            m.insert("number", i + 1);
            memories << m;
        }
        const ChirpWrite list = writeWithChirp(memories);
        QVERIFY2(list.ran, qPrintable(list.failure));
        auto doc = startupDocument();
        const ForeignImport import = importList(list.csv, *doc, {kModeCB, 3});
        QCOMPARE(import.format, ChannelListFormat::Chirp);
        QCOMPARE(import.rows.size(), cases.size());
        for (int i = 0; i < cases.size(); ++i) {
            const Case& c = cases[i];
            const ImportRow& row = import.rows[i];
            const QString text = ImportRowText(row, kEnglish);
            QCOMPARE(row.line, i + 2);
            QVERIFY2(row.outcome == c.outcome, qPrintable(text));
            if (c.outcome == ImportOutcome::LeftOut) {
                QVERIFY2(row.why.contains(c.notes.value(0)), qPrintable(text));
                continue;
            }
            QCOMPARE(row.changes, c.notes + QStringList{kPowerNote});
            QCOMPARE(row.channel, i + 1);
            const RadioDocument& after = *import.result;
            const ChannelRecord& ch = after.Channels[kModeCB][FindChannelSlot(after, kModeCB, 3, i + 1)][3];
            QCOMPARE(ch.RxFreq.value().hz(), c.memory.value("freq").toInteger());
            QCOMPARE(ch.Modulation, int16_t(c.held.modulation));
            QCOMPARE(ch.RptShift, int16_t(c.held.shift));
            QCOMPARE(ch.TsqCode, int16_t(c.held.tone));
            QCOMPARE(ch.Scan, int16_t(c.held.scan));
        }
    }

    // CHIRP keeps comment lines between its rows: each has its row in the report, left out as a
    // comment, and the channels keep their lines and numbers.
    void chirpCommentsAreReportedAsComments()
    {
        const ChirpWrite list = writeWithChirp(
            {QJsonObject{{"number", 1}, {"freq", 27185000}}, QJsonObject{{"number", 2}, {"freq", 27195000}}},
            {QJsonArray{-1, "# club list, 2026"}, QJsonArray{1, "# the calling channel"}});
        QVERIFY2(list.ran, qPrintable(list.failure));
        auto doc = startupDocument();
        const ForeignImport import = importList(list.csv, *doc, {kModeCB, 1});
        QStringList rows;
        for (const ImportRow& row : import.rows)
            rows << ImportRowText(row, kEnglish);
        QCOMPARE(rows, QStringList({"line 3 (location 1): channel 1, 27.1850 MHz, changed to fit: " +
                                        QString::fromLatin1(kPowerNote),
                                    "line 4 (# the calling channel): left out: comment",
                                    "line 5 (location 2): channel 2, 27.1950 MHz, changed to fit: " +
                                        QString::fromLatin1(kPowerNote)}));
    }

    // CHIRP's own lists (its stock configurations, all of other bands): every record CHIRP reads
    // as a memory is a row of the report too, left out as outside the band, and nothing else is
    // taken.
    void chirpStockListsAreReportedRowByRow()
    {
        const ChirpPeerRun where = runChirpPeer({QStringLiteral("check")});
        const QString samples = QString::fromUtf8(where.out).trimmed() + QStringLiteral("/samples");
        QDirIterator files(samples, {QStringLiteral("*.csv")}, QDir::Files, QDirIterator::Subdirectories);
        QStringList paths;
        QList<QByteArray> lists;
        while (files.hasNext()) {
            paths << files.next();
            QFile file(paths.last());
            QVERIFY(file.open(QIODevice::ReadOnly));
            lists << file.readAll();
        }
        QVERIFY2(!lists.isEmpty(), qPrintable(samples));
        const QList<ChirpRead> reads = readWithChirp(lists);
        auto doc = startupDocument();
        for (int i = 0; i < lists.size(); ++i) {
            const QString& path = paths[i];
            QVERIFY2(reads[i].ran, qPrintable(reads[i].failure));
            const ForeignImport import = importList(lists[i], *doc, {kModeCB, 1});
            std::set<int> locations;
            for (const ImportRow& row : import.rows) {
                const QString text = ImportRowText(row, kEnglish);
                QVERIFY2(row.outcome == ImportOutcome::LeftOut, qPrintable(path + ": " + text));
                QVERIFY2(row.why.contains(QLatin1String("outside the band")) || row.why == QLatin1String("comment") ||
                             row.why.contains(QLatin1String("is not a frequency")),
                         qPrintable(path + ": " + text));
                if (row.source.startsWith(QLatin1String("location ")))
                    locations.insert(row.source.mid(9).toInt());
            }
            for (auto it = reads[i].memories.keyBegin(); it != reads[i].memories.keyEnd(); ++it)
                QVERIFY2(locations.count(*it), qPrintable(path + QStringLiteral(": location %1 unreported").arg(*it)));
            QVERIFY(!import.result);
        }
    }
};

QTEST_GUILESS_MAIN(TestChirpPeer)
#include "tst_ChirpPeer.moc"
