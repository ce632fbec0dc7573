// Channel lists of other programs: every row is taken, changed to fit or left out, and the
// report says which and why; an export in CHIRP's format comes back as the same channels.

#include "StartupDocument.h"
#include "TypedMHz.h"
#include "document/ToneCodes.h"
#include "files/ChirpExport.h"
#include "files/DataFile.h"
#include "files/ForeignCsv.h"
#include "files/ForeignImport.h"
#include "i18n/Texts.h"
#include "rules/FrequencyRules.h"

#include <QTest>

#include <memory>

namespace {

ForeignImport importBytes(const QByteArray& bytes, const RadioDocument& doc, ForeignImportRequest request = {},
                          const QString& map = QString())
{
    const ForeignTable table = ReadForeignTable(bytes, kEnglish);
    ColumnMap columns = GuessColumnMap(table.headers);
    if (!map.isEmpty()) {
        QString problem;
        const std::optional<ColumnMap> parsed = ParseColumnMap(map, table.headers, kEnglish, problem);
        if (!parsed)
            qFatal("%s", qPrintable(problem));
        columns = *parsed;
    }
    ForeignImport import = ImportForeignChannels(ForeignChannels(table, columns), doc, request, kEnglish);
    import.format = table.format;
    return import;
}

const QByteArray kChirpHeader = "Location,Name,Frequency,Duplex,Offset,Tone,rToneFreq,cToneFreq,DtcsCode,DtcsPolarity,"
                                "RxDtcsCode,CrossMode,Mode,TStep,Skip,Power,Comment,URCALL,RPT1CALL,RPT2CALL,DVCODE\n";

// One CHIRP row per case the radio meets: what it becomes (outcome, channel, MHz, tone code,
// modulation, shift, scan) and a word the report row must hold. The file's first row holds
// location 40, so a row whose number the group cannot keep gets channel 1.
struct RowCase {
    const char* row;
    ImportOutcome outcome;
    int channel;
    const char* mhz;
    int tone;
    int modulation;
    int shift;
    int scan;
    const char* says;
};
const RowCase kRowCases[] = {
    {"1,,27.185000,,0.000000,,88.5,88.5,023,NN,023,Tone->Tone,FM,5.00,,,,,,,", ImportOutcome::Taken, 1, "27.1850", 0, 0,
     0, 1, "taken as it stood"},
    {"2,,27.195000,,0.000000,TSQL,88.5,100.0,023,NN,023,Tone->Tone,NFM,5.00,S,,,,,,", ImportOutcome::Changed, 2,
     "27.1950", 12, 0, 0, 0, "NFM taken as FM"},
    {"3,,29.620000,-,0.100000,,88.5,88.5,023,NN,023,Tone->Tone,FM,5.00,,,,,,,", ImportOutcome::Taken, 3, "29.6200", 0,
     0, 2, 1, "taken as it stood"},
    {"4,,29.600000,+,0.010000,TSQL,88.5,159.8,023,NN,023,Tone->Tone,AM,5.00,,,,,,,", ImportOutcome::Changed, 4,
     "29.6000", 26, 1, 1, 1, "tone 159.8 Hz rounded to the radio's C_026(162.2Hz)"},
    {"5,,28.123456,,0.000000,DTCS,88.5,88.5,754,NN,754,Tone->Tone,USB,5.00,P,,,,,,", ImportOutcome::Changed, 5,
     "28.1235", 142, 2, 0, 1, "100 Hz raster: 28.1235 MHz; priority scan taken as scan"},
    {"6,,28.300000,,0.000000,,88.5,88.5,023,NN,023,Tone->Tone,CW,5.00,,,,,,,", ImportOutcome::LeftOut, 0, "", 0, 0, 0,
     1, "the radio has no CW"},
    {"7,,145.500000,,0.000000,,88.5,88.5,023,NN,023,Tone->Tone,FM,5.00,,,,,,,", ImportOutcome::LeftOut, 0, "", 0, 0, 0,
     1, "outside the band 25.6150 - 30.1050 MHz"},
    {"8,,29.600000,split,29.700000,,88.5,88.5,023,NN,023,Tone->Tone,FM,5.00,,,,,,,", ImportOutcome::Changed, 8,
     "29.6000", 0, 0, 1, 1, "split transmit frequency taken as the repeater shift"},
    {"8,,28.000000,split,35.000000,,88.5,88.5,023,NN,023,Tone->Tone,FM,5.00,,,,,,,", ImportOutcome::LeftOut, 0, "", 0,
     0, 0, 1, "split transmit frequency 35.0000 MHz"},
    {"8,,28.000000,+,5.000100,,88.5,88.5,023,NN,023,Tone->Tone,FM,5.00,,,,,,,", ImportOutcome::LeftOut, 0, "", 0, 0, 0,
     1, "repeater shift 5.000100 is larger than the radio's largest Tx Offset, 5.0000 MHz"},
    {"9,,29.600000,split,29.610000,,88.5,88.5,023,NN,023,Tone->Tone,FM,5.00,,,,,,,", ImportOutcome::Changed, 9,
     "29.6000", 0, 0, 1, 1, "split transmit frequency taken as the repeater shift"},
    {"10,,28.500000,,0.000000,Cross,88.5,100.0,023,NN,023,Tone->Tone,FM,5.00,,,,,,,", ImportOutcome::LeftOut, 0, "", 0,
     0, 0, 1, "cross tone Tone->Tone"},
    {"11,,28.500000,,0.000000,DTCS,88.5,88.5,023,RN,023,Tone->Tone,FM,5.00,,,,,,,", ImportOutcome::LeftOut, 0, "", 0, 0,
     0, 1, "DCS polarity RN"},
    // A tone sent on transmit only becomes the channel's one tone, which also mutes the receiver.
    {"12,,28.500000,,0.000000,Tone,67.0,88.5,023,NN,023,Tone->Tone,FM,5.00,,,,,,,", ImportOutcome::Changed, 12,
     "28.5000", 1, 0, 0, 1,
     "tone C_001(67.0Hz) sent on transmit only taken as TSQ C_001(67.0Hz) (the radio keeps one tone per channel): the "
     "channel also stays silent until a signal carries C_001(67.0Hz)"},
    {"13,Club,28.500000,off,0.000000,,88.5,88.5,023,NN,023,Tone->Tone,FM,5.00,,,,,,,", ImportOutcome::LeftOut, 0, "", 0,
     0, 0, 1, "without transmit"},
    {"14,Club,28.500000,,0.000000,,88.5,88.5,023,NN,023,Tone->Tone,DV,5.00,,4.0W,,,,,", ImportOutcome::LeftOut, 0, "",
     0, 0, 0, 1, "the radio has no DV"},
    {"15,Club,28.500000,,0.000000,,88.5,88.5,023,NN,023,Tone->Tone,FM,5.00,,4.0W,,,,,", ImportOutcome::Changed, 15,
     "28.5000", 0, 0, 0, 1, "name \"Club\" not stored"},
    {"42,,28.700000,,0.000000,,88.5,88.5,023,NN,023,Tone->Tone,LSB,5.00,,,,,,,", ImportOutcome::Taken, 42, "28.7000", 0,
     3, 0, 1, "channel M2"},
    // A number the group cannot keep gives the next free channel: a change the report names.
    {"40,,28.600000,,0.000000,,88.5,88.5,023,NN,023,Tone->Tone,FM,5.00,,,,,,,", ImportOutcome::Changed, 1, "28.6000", 0,
     0, 0, 1, "location 40 is held by an earlier row, the next free channel taken"},
    {"500,,28.600000,,0.000000,,88.5,88.5,023,NN,023,Tone->Tone,FM,5.00,,,,,,,", ImportOutcome::Changed, 1, "28.6000",
     0, 0, 0, 1, "location 500 does not fit, the next free channel taken"},
    {"0,,28.600000,,0.000000,,88.5,88.5,023,NN,023,Tone->Tone,FM,5.00,,,,,,,", ImportOutcome::Changed, 1, "28.6000", 0,
     0, 0, 1, "location 0 does not fit"},
    {"-1,,28.600000,,0.000000,,88.5,88.5,023,NN,023,Tone->Tone,FM,5.00,,,,,,,", ImportOutcome::Changed, 1, "28.6000", 0,
     0, 0, 1, "location -1 does not fit"},
    {"47,,28.600000,,0.000000,,88.5,88.5,023,NN,023,Tone->Tone,FM,5.00,,,,,,,", ImportOutcome::Changed, 1, "28.6000", 0,
     0, 0, 1, "location 47 does not fit"},
    {"999999,,28.600000,,0.000000,,88.5,88.5,023,NN,023,Tone->Tone,FM,5.00,,,,,,,", ImportOutcome::Changed, 1,
     "28.6000", 0, 0, 0, 1, "location 999999 does not fit"},
    {"abc,,28.600000,,0.000000,,88.5,88.5,023,NN,023,Tone->Tone,FM,5.00,,,,,,,", ImportOutcome::Changed, 1, "28.6000",
     0, 0, 0, 1, "location abc does not fit"},
    // Offsets beyond the radio's largest Tx Offset, or beyond any number, are left out.
    {"16,,29.600000,+,99999999999999999999 kHz,,88.5,88.5,023,NN,023,Tone->Tone,FM,5.00,,,,,,,", ImportOutcome::LeftOut,
     0, "", 0, 0, 0, 1,
     "repeater shift 99999999999999999999 kHz is larger than the radio's largest Tx Offset, 5.0000 MHz"},
    {"16,,29.600000,-,99999999999999999999,,88.5,88.5,023,NN,023,Tone->Tone,FM,5.00,,,,,,,", ImportOutcome::LeftOut, 0,
     "", 0, 0, 0, 1, "repeater shift 99999999999999999999 is larger than the radio's largest Tx Offset, 5.0000 MHz"},
    {"16,,29.600000,+,5.000001,,88.5,88.5,023,NN,023,Tone->Tone,FM,5.00,,,,,,,", ImportOutcome::LeftOut, 0, "", 0, 0, 0,
     1, "repeater shift 5.000001 is larger"},
    // The largest shift there is: the list's one shift, which becomes the radio's Tx Offset.
    {"16,,29.600000,+,5000 kHz,,88.5,88.5,023,NN,023,Tone->Tone,FM,5.00,,,,,,,", ImportOutcome::Taken, 16, "29.6000",
     0, 0, 1, 1, "taken as it stood"},
    {"16,,29.600000,-,-0.600000,,88.5,88.5,023,NN,023,Tone->Tone,FM,5.00,,,,,,,", ImportOutcome::LeftOut, 0, "", 0, 0,
     0, 1, "Offset \"-0.600000\" is not understood"},
};

} // namespace

class TestForeignImport : public QObject {
    Q_OBJECT

private slots:
    void chirpRowsAreTakenChangedOrLeftOut_data()
    {
        QTest::addColumn<int>("index");
        for (int i = 0; i < int(std::size(kRowCases)); ++i)
            QTest::newRow(kRowCases[i].row) << i;
    }
    void chirpRowsAreTakenChangedOrLeftOut()
    {
        QFETCH(int, index);
        const RowCase& c = kRowCases[index];
        auto doc = startupDocument();
        const ForeignImport import =
            importBytes(kChirpHeader + "40,,27.185000,,0.000000,,88.5,88.5,023,NN,023,Tone->Tone,FM,5.00,,,,,,,\n" +
                            QByteArray(c.row) + "\n",
                        *doc);
        QCOMPARE(import.format, ChannelListFormat::Chirp);
        QCOMPARE(import.rows.size(), 2);
        const ImportRow& row = import.rows[1];
        const QString text = ImportRowText(row, kEnglish);
        QVERIFY2(text.contains(QLatin1String(c.says)), qPrintable(text));
        QCOMPARE(row.outcome, c.outcome);
        QCOMPARE(row.line, 3);
        if (c.outcome == ImportOutcome::LeftOut)
            return;
        QCOMPARE(row.channel, c.channel);
        const RadioDocument& after = *import.result;
        const int slot = FindChannelSlot(after, kModeCB, 1, c.channel);
        QVERIFY(slot != 0);
        const ChannelRecord& ch = after.Channels[kModeCB][slot][1];
        QCOMPARE(FormatFrequency(ch.RxFreq.value()), QLatin1String(c.mhz));
        QCOMPARE(ch.TsqCode, int16_t(c.tone));
        QCOMPARE(ch.Modulation, int16_t(c.modulation));
        QCOMPARE(ch.RptShift, int16_t(c.shift));
        QCOMPARE(ch.Scan, int16_t(c.scan));
    }

    // Every tone the radio has comes in as itself, the first and the last included; a tone
    // between two of the radio's goes to the nearer one.
    void everyRadioToneImportsAsItself_data()
    {
        QTest::addColumn<QString>("hz");
        QTest::addColumn<int>("tone");
        QTest::addColumn<ImportOutcome>("outcome");
        for (int tone = 1; tone <= kQtToneCount; ++tone)
            QTest::newRow(qPrintable(QString::number(tone)))
                << QString::number(QtToneTenthsHz(tone) / 10.0, 'f', 1) << tone << ImportOutcome::Taken;
        QTest::newRow("just above the first") << "67.1" << 1 << ImportOutcome::Changed;
        QTest::newRow("just below the last") << "250.2" << kQtToneCount << ImportOutcome::Changed;
        QTest::newRow("above the last") << "254.1" << kQtToneCount << ImportOutcome::Changed;
    }
    void everyRadioToneImportsAsItself()
    {
        QFETCH(QString, hz);
        QFETCH(int, tone);
        QFETCH(ImportOutcome, outcome);
        auto doc = startupDocument();
        const QByteArray row = "1,,27.185000,,0.000000,TSQL," + hz.toLatin1() + "," + hz.toLatin1() +
                               ",023,NN,023,Tone->Tone,FM,5.00,,,,,,,\n";
        const ForeignImport import = importBytes(kChirpHeader + row, *doc);
        QCOMPARE(import.rows.size(), 1);
        QCOMPARE(import.rows[0].outcome, outcome);
        const RadioDocument& after = *import.result;
        QCOMPARE(after.Channels[kModeCB][FindChannelSlot(after, kModeCB, 1, 1)][1].TsqCode, int16_t(tone));
    }

    // The same channels however the file is written: separators, a decimal comma, a byte-order
    // mark, comment lines, CRLF.
    void separatorsMarksAndCommentsReadAlike_data()
    {
        QTest::addColumn<QByteArray>("file");
        QTest::newRow("comma") << QByteArray("Location,Name,Frequency,Duplex,Offset,Tone,rToneFreq,cToneFreq,Mode\n"
                                             "1,,28.0150,,0,TSQL,88.5,88.5,FM\n"
                                             "2,,29.6000,-,0.01,,88.5,88.5,AM\n");
        QTest::newRow("semicolon decimal comma")
            << QByteArray("Location;Name;Frequency;Duplex;Offset;Tone;rToneFreq;cToneFreq;Mode\r\n"
                          "1;;28,0150;;0;TSQL;88,5;88,5;FM\r\n"
                          "2;;29,6000;-;0,01;;88,5;88,5;AM\r\n");
        QTest::newRow("tab, mark, comments")
            << QByteArray("\xEF\xBB\xBF# exported for the club\n"
                          "Location\tName\tFrequency\tDuplex\tOffset\tTone\trToneFreq\tcToneFreq\tMode\n"
                          "# the calling channel\n"
                          "1\t\t28.015\t\t0\tTSQL\t88.5\t88.5\tFM\n"
                          "2\t\t29.6\t-\t0.01\t\t88.5\t88.5\tAM\n");
        QTest::newRow("quoted decimal comma")
            << QByteArray("Location,Name,Frequency,Duplex,Offset,Tone,rToneFreq,cToneFreq,Mode\n"
                          "1,,\"28,0150\",,0,TSQL,\"88,5\",\"88,5\",FM\n"
                          "2,,\"29,6\",-,\"0,01\",,88.5,88.5,AM\n");
    }
    void separatorsMarksAndCommentsReadAlike()
    {
        QFETCH(QByteArray, file);
        auto doc = startupDocument();
        const ForeignImport import = importBytes(file, *doc, {kModeHF, 3});
        QCOMPARE(import.format, ChannelListFormat::Chirp);
        // A comment after the header is a row of the report, left out as a comment.
        const bool comment = file.contains("# the");
        QCOMPARE(import.rows.size(), comment ? 3 : 2);
        QCOMPARE(import.count(ImportOutcome::Taken), 2);
        if (comment)
            QCOMPARE(ImportRowText(import.rows[0], kEnglish),
                     QStringLiteral("line 3 (# the calling channel): left out: comment"));
        const RadioDocument& after = *import.result;
        const ChannelRecord& first = after.Channels[kModeHF][FindChannelSlot(after, kModeHF, 3, 1)][3];
        const ChannelRecord& second = after.Channels[kModeHF][FindChannelSlot(after, kModeHF, 3, 2)][3];
        QCOMPARE(FormatFrequency(first.RxFreq.value()), QStringLiteral("28.0150"));
        QCOMPARE(first.TsqCode, int16_t(8));
        QCOMPARE(FormatFrequency(second.RxFreq.value()), QStringLiteral("29.6000"));
        QCOMPARE(second.Modulation, int16_t(1));
        QCOMPARE(second.RptShift, int16_t(2));
        QCOMPARE(import.rows.last().line, comment ? 5 : 3);
        // Nothing else of the document moved: the other groups, the other work mode.
        auto expected = std::make_unique<RadioDocument>(*doc);
        expected->Channels[kModeHF] = after.Channels[kModeHF];
        expected->Data.ChannelCount[kModeHF][3] = after.Data.ChannelCount[kModeHF][3];
        expected->Data.Opt = after.Data.Opt;
        QVERIFY(IsDocumentUnchanged(after, *expected));
        QCOMPARE(after.Data.ChannelCount[kModeHF][3], int16_t(2 + 6)); // the memory channels stay
    }

    // A row is held against the header's column count: in a comma-separated file an unquoted
    // decimal comma splits a cell whether or not the cells past the header are empty.
    void cellsAreCountedAgainstTheHeader_data()
    {
        QTest::addColumn<QByteArray>("file");
        QTest::addColumn<QString>("row"); // the report's row
        QTest::newRow("decimal comma before an empty cell")
            << QByteArray("Location,Frequency,Mode\n1,29,6000,\n")
            << "line 2 (location 1): left out: 4 cells where the header has 3 columns (a decimal comma in a "
               "comma-separated file needs quotes)";
        QTest::newRow("decimal comma before a cell")
            << QByteArray("Location,Frequency,Mode\n1,29,6000,FM\n")
            << "line 2 (location 1): left out: 4 cells where the header has 3 columns (a decimal comma in a "
               "comma-separated file needs quotes)";
        QTest::newRow("empty cell past the header, semicolons")
            << QByteArray("Location;Frequency;Mode\n1;29,6000;FM;\n")
            << "line 2 (location 1): channel 1, 29.6000 MHz, taken as it stood";
        QTest::newRow("value past the header, tabs")
            << QByteArray("Location\tFrequency\tMode\n1\t29,6000\tFM\tAM\n")
            << "line 2 (location 1): left out: 4 cells where the header has 3 columns: values past the last column";
        QTest::newRow("fewer cells than the header")
            << QByteArray("Location,Frequency,Mode\n1,29.6000\n")
            << "line 2 (location 1): channel 1, 29.6000 MHz, taken as it stood";
    }
    void cellsAreCountedAgainstTheHeader()
    {
        QFETCH(QByteArray, file);
        QFETCH(QString, row);
        auto doc = startupDocument();
        const ForeignImport import = importBytes(file, *doc, {}, QStringLiteral("Location=Location,Freq=Frequency"));
        QCOMPARE(import.rows.size(), 1);
        QCOMPARE(ImportRowText(import.rows[0], kEnglish), row);
    }

    // "#" marks a comment only as the first cell of a record: the text is split into records
    // first, so a quoted cell may span lines that start with "#". Every record after the header
    // has its row in the report.
    void commentsAreRecordsNotLines()
    {
        auto doc = startupDocument();
        const QByteArray header = "Location,Name,Frequency,Duplex\n";
        // Two records; the first one's name spans two lines, the second of them starting with "#".
        ForeignImport import = importBytes(header + "1,\"line one\n# not a comment\",28.0150,\n2,,28.0250,\n", *doc);
        QVERIFY2(import.problem.isEmpty(), qPrintable(import.problem));
        QCOMPARE(import.rows.size(), 2);
        QCOMPARE(ImportRowText(import.rows[0], kEnglish),
                 QStringLiteral("line 2 (location 1): channel 1, 28.0150 MHz, changed to fit: name \"line one\\n# "
                                "not a comment\" not stored (the radio keeps no channel names)"));
        QCOMPARE(ImportRowText(import.rows[1], kEnglish),
                 QStringLiteral("line 4 (location 2): channel 2, 28.0250 MHz, taken as it stood"));

        // Seven rows, the second one's name holding a "#" line: every channel keeps its frequency.
        QByteArray seven = header;
        for (int n = 1; n <= 7; ++n)
            seven += QByteArray::number(n) + (n == 2 ? ",\"Club\n# net\"," : ",,") + "28.0" + QByteArray::number(n) +
                     "50,\n";
        import = importBytes(seven, *doc);
        QCOMPARE(import.rows.size(), 7);
        for (int n = 1; n <= 7; ++n) {
            const ImportRow& row = import.rows[n - 1];
            QCOMPARE(row.channel, n);
            QCOMPARE(FormatFrequency(row.frequency), QStringLiteral("28.0%1").arg(n) + "50");
            QCOMPARE(row.line, n < 3 ? n + 1 : n + 2);
        }

        // A spreadsheet's first caption "#" is its header, not a comment.
        const QByteArray sheet = "# club channels, 2026\n#,Frequency,Mode\n3,28.0150,FM\n4,28.0250,AM\n";
        const ForeignTable table = ReadForeignTable(sheet, kEnglish);
        QCOMPARE(table.headers, QStringList({"#", "Frequency", "Mode"}));
        QCOMPARE(GuessColumnMap(table.headers).at(ForeignField::Location), 0);
        import = importBytes(sheet, *doc, {}, QStringLiteral("Location=#,Freq=Frequency,Mode=Mode"));
        QCOMPARE(import.rows.size(), 2);
        QCOMPARE(import.rows[0].channel, 3);
        QCOMPARE(import.rows[1].channel, 4);
        QCOMPARE(import.rows[1].modulation, int16_t(1));
        QCOMPARE(import.rows[1].line, 4);

        // After the header a record starting with "#" is a comment with its own row, left out.
        import = importBytes(header + "1,,28.0150,\n#1 Club,,28.0250,\n\"# quoted\",,28.0350,\n2,,28.0450,\n", *doc);
        QCOMPARE(import.rows.size(), 4);
        QCOMPARE(ImportRowText(import.rows[1], kEnglish), QStringLiteral("line 3 (#1 Club): left out: comment"));
        QCOMPARE(ImportRowText(import.rows[2], kEnglish), QStringLiteral("line 4 (# quoted): left out: comment"));
        QCOMPARE(import.count(ImportOutcome::Taken), 2);
        QCOMPARE(import.rows[3].channel, 2);
    }

    void commercialFileReadsItsWords()
    {
        auto doc = startupDocument();
        const QByteArray file =
            ",Receive Frequency,Transmit Frequency,Offset Frequency,Offset Direction,Operating Mode,"
            "Name,Tone Mode,CTCSS,DCS,Skip,Step,Comment,Bank 1\n"
            "1,29.60000,29.50000,100 kHz,Minus,FM,RPT,T Sql,88.5 Hz,023,,10 kHz,,x\n"
            "2,28.40000,28.40000,0 Hz,Simplex,USB,,None,88.5 Hz,023,Skip,10 kHz,,\n"
            "3,29.62000,29.52000,,Split,FM,,DCS,88.5 Hz,025,,10 kHz,,\n";
        const ForeignImport import = importBytes(file, *doc);
        QCOMPARE(import.format, ChannelListFormat::Commercial);
        QCOMPARE(import.rows.size(), 3);
        QCOMPARE(import.rows[0].outcome, ImportOutcome::Changed); // a name
        QCOMPARE(import.rows[0].shift, int16_t(2));
        QCOMPARE(import.rows[0].toneCode, int16_t(8));
        QCOMPARE(import.rows[1].outcome, ImportOutcome::Taken);
        QCOMPARE(import.rows[1].scan, int16_t(0));
        QCOMPARE(import.rows[1].modulation, int16_t(2));
        // 100 kHz below as a split: the list's shift, which the import makes the radio's Tx Offset.
        QCOMPARE(import.rows[2].outcome, ImportOutcome::Changed);
        QCOMPARE(import.rows[2].shift, int16_t(2));
        QCOMPARE(import.result->Data.TxOffset, 1000);
    }

    void spreadsheetGoesThroughTheMapping()
    {
        auto doc = startupDocument();
        const QByteArray file = "Kanal;Freq MHz;Modulation;CTCSS;Bemerkung\n"
                                "3;27,0650;am;;Notruf\n"
                                "4;26,9650;FM;67;\n";
        const ForeignTable table = ReadForeignTable(file, kEnglish);
        QCOMPARE(table.format, ChannelListFormat::Spreadsheet);
        QCOMPARE(GuessColumnMap(table.headers).at(ForeignField::Mode), 2);
        QString problem;
        QVERIFY(!ParseColumnMap("Freq=Frequency", table.headers, kEnglish, problem));
        QVERIFY2(problem.contains(QLatin1String("Freq MHz")), qPrintable(problem));
        QVERIFY(!ParseColumnMap("Colour=Kanal", table.headers, kEnglish, problem));
        QVERIFY(!ParseColumnMap("Mode=Modulation", table.headers, kEnglish, problem)); // no frequency
        const ForeignImport import =
            importBytes(file, *doc, {kModeCB, 2}, "Location=Kanal,Freq=Freq MHz,mode=MODULATION,Tone=CTCSS");
        QCOMPARE(import.count(ImportOutcome::Taken), 2);
        const RadioDocument& after = *import.result;
        const ChannelRecord& ch3 = after.Channels[kModeCB][FindChannelSlot(after, kModeCB, 2, 3)][2];
        QCOMPARE(ch3.Modulation, int16_t(1));
        QCOMPARE(ch3.TsqCode, int16_t(0));
        const ChannelRecord& ch4 = after.Channels[kModeCB][FindChannelSlot(after, kModeCB, 2, 4)][2];
        QCOMPARE(ch4.TsqCode, int16_t(1));
        QCOMPARE(FormatFrequency(ch4.RxFreq.value()), QStringLiteral("26.9650"));
        // The group's former channel 1 is gone: the file's channels replace the numbered ones.
        QCOMPARE(FindChannelSlot(after, kModeCB, 2, 1), 0);
        QCOMPARE(import.replaced, 1);
        QCOMPARE(after.Data.Opt.WorkCh[kModeCB][2], int16_t(3));
    }

    void aFileWithNothingToTakeChangesNothing()
    {
        auto doc = startupDocument();
        const ForeignImport import =
            importBytes(kChirpHeader + "1,,145.000000,,0,,88.5,88.5,023,NN,023,Tone->Tone,FM,5.00,,,,,,,\n", *doc);
        QVERIFY(!import.result);
        QVERIFY(!import.problem.isEmpty());
        QVERIFY(import.holdsChanges());
        QVERIFY(!ReadForeignTable("Location,Frequency,Duplex\n", kEnglish).problem.isEmpty());
        // A decimal comma not quoted in a comma-separated file shifts the cells: left out, not misread.
        const ForeignImport shifted = importBytes("Location,Frequency,Duplex,Mode\n1,28.0,,FM\n2,28,0150,,FM\n", *doc);
        QCOMPARE(shifted.rows[1].outcome, ImportOutcome::LeftOut);
        QVERIFY(shifted.rows[1].why.contains(QLatin1String("needs quotes")));
        QVERIFY(!ReadForeignTable("Location,Frequency\n1,\"28.0\n", kEnglish).problem.isEmpty());
        const ForeignImport full = importBytes(
            [] {
                QByteArray many = kChirpHeader;
                for (int i = 1; i <= 41; ++i)
                    many += QByteArray::number(100 + i) +
                            ",,28.000000,,0,,88.5,88.5,023,NN,023,Tone->Tone,FM,5.00,,,,,,,\n";
                return many;
            }(),
            *doc);
        QCOMPARE(full.count(ImportOutcome::Changed), 40); // locations 101.. get channels 1..40
        QVERIFY(full.rows.last().why.contains(QLatin1String("no free channel")));
    }

    void chirpExportImportsBackToTheSameChannels_data()
    {
        QTest::addColumn<int>("mode");
        QTest::addColumn<int>("group");
        QTest::newRow("CB C") << int(kModeCB) << 3;
        QTest::newRow("HF A") << int(kModeHF) << 1;
    }
    void chirpExportImportsBackToTheSameChannels()
    {
        QFETCH(int, mode);
        QFETCH(int, group);
        auto doc = startupDocument();
        const QString base = mode == kModeCB ? QStringLiteral("26.") : QStringLiteral("29.");
        AddChannel(*doc, 17, mode, group, MHz(base + QStringLiteral("5550")));
        AddChannel(*doc, 40, mode, group, MHz(base + QStringLiteral("6001")));
        ChannelRecord& ch = doc->Channels[mode][doc->Data.ChannelCount[mode][group]][group];
        ch.TsqCode = 100;
        ch.RptShift = 1;
        ch.Modulation = 3;
        ch.Scan = 0;
        doc->Channels[mode][1][group].TsqCode = 0; // M1 without tone
        const ChirpExport exported = ChannelsToChirpCsv(*doc, {mode, group}, kEnglish);
        QCOMPARE(exported.written, 9);
        QCOMPARE(exported.leftOut, 0);
        const ForeignImport back = importBytes(exported.csv, *doc, {mode, group});
        QVERIFY2(!back.holdsChanges(), qPrintable(ForeignImportReportLines(back, {mode, group}, kEnglish).join('\n')));
        const RadioDocument& after = *back.result;
        QCOMPARE(after.Data.ChannelCount[mode][group], doc->Data.ChannelCount[mode][group]);
        for (int slot = 1; slot <= doc->Data.ChannelCount[mode][group]; ++slot) {
            const ChannelRecord& was = doc->Channels[mode][slot][group];
            const int at = FindChannelSlot(after, mode, group, was.ChId);
            QVERIFY(at != 0);
            const ChannelRecord& is = after.Channels[mode][at][group];
            QVERIFY(is.RxFreq.sameValue(was.RxFreq));
            QCOMPARE(is.TsqCode, was.TsqCode);
            QCOMPARE(is.Modulation, was.Modulation);
            QCOMPARE(is.RptShift, was.RptShift);
            QCOMPARE(is.Scan, was.Scan);
        }
    }

    // The radio has one Tx Offset for every REP channel. A list's shift is the one most of its
    // REP rows need, on a tie the first such row's: the import sets the radio's offset to it,
    // says so first and counts it as a change; a row needing another shift is left out. Kept,
    // the radio's offset stays and every row that needs another is left out.
    void listShiftSetsTheTxOffset_data()
    {
        QTest::addColumn<QByteArray>("rows");
        QTest::addColumn<bool>("keep");
        QTest::addColumn<int>("offset");
        QTest::addColumn<QList<int>>("leftOut"); // rows by line
        const QByteArray plain = "1,,29.600000,,0,,88.5,88.5,023,NN,023,Tone->Tone,FM,5.00,,,,,,,\n";
        const QByteArray rh1 = "3,,29.620000,-,0.100000,,88.5,88.5,023,NN,023,Tone->Tone,FM,5.00,,,,,,,\n";
        const QByteArray rh2 = "4,,29.630000,-,0.100000,,88.5,88.5,023,NN,023,Tone->Tone,FM,5.00,,,,,,,\n";
        const QByteArray odd = "5,,28.500000,+,0.010000,,88.5,88.5,023,NN,023,Tone->Tone,FM,5.00,,,,,,,\n";
        const QByteArray split = "6,,29.640000,split,29.540000,,88.5,88.5,023,NN,023,Tone->Tone,FM,5.00,,,,,,,\n";
        QTest::newRow("most rows") << plain + odd + rh1 + rh2 << false << 1000 << QList<int>{3};
        QTest::newRow("split counts") << plain + odd + split + rh1 << false << 1000 << QList<int>{3};
        QTest::newRow("tie: the first") << plain + odd + rh1 << false << 100 << QList<int>{4};
        QTest::newRow("kept") << plain + odd + rh1 + rh2 << true << 100 << QList<int>{4, 5};
        QTest::newRow("no REP") << plain << false << 100 << QList<int>{};
    }
    void listShiftSetsTheTxOffset()
    {
        QFETCH(QByteArray, rows);
        QFETCH(bool, keep);
        QFETCH(int, offset);
        QFETCH(QList<int>, leftOut);
        auto doc = startupDocument();
        ForeignImportRequest request{kModeHF, 1};
        request.keepTxOffset = keep;
        const ForeignImport import = importBytes(kChirpHeader + rows, *doc, request);
        QVERIFY(import.result);
        QCOMPARE(import.result->Data.TxOffset, offset);
        QList<int> out;
        for (const ImportRow& row : import.rows)
            if (row.outcome == ImportOutcome::LeftOut) {
                out << row.line;
                QVERIFY2(row.why.startsWith("needs Tx Offset"), qPrintable(row.why));
            }
        QCOMPARE(out, leftOut);
        const QStringList lines = ForeignImportReportLines(import, request, kEnglish);
        if (offset != 100) {
            QCOMPARE(lines.first(), QStringLiteral("Tx Offset 0.0100 -> 0.1000 MHz"));
            QVERIFY(import.holdsChanges());
        } else {
            QVERIFY(lines.first().startsWith("CHIRP"));
        }
    }

    // HF I's memory channels are where the radio keeps its DTMF codes, and HF has no group J:
    // the import leaves such rows out with the reason instead of taking them as they stood.
    void placesTheRadioCannotHold()
    {
        auto doc = startupDocument();
        const ForeignImport import =
            importBytes(kChirpHeader + "1,,28.300000,,0,,88.5,88.5,023,NN,023,Tone->Tone,FM,5.00,,,,,,,\n"
                                       "41,,28.400000,,0,,88.5,88.5,023,NN,023,Tone->Tone,FM,5.00,,,,,,,\n",
                        *doc, {kModeHF, 9});
        QCOMPARE(import.rows[0].outcome, ImportOutcome::Taken);
        QCOMPARE(import.rows[1].outcome, ImportOutcome::LeftOut);
        QCOMPARE(import.rows[1].why, QStringLiteral("the radio keeps its DTMF codes there, not channels"));
        QVERIFY(import.result);
        // What the document held there stays as it was.
        QCOMPARE(import.result->Channels[kModeHF][FindChannelSlot(*import.result, kModeHF, 9, 41)][9],
                 doc->Channels[kModeHF][FindChannelSlot(*doc, kModeHF, 9, 41)][9]);
        const ForeignImport j = importBytes(
            kChirpHeader + "1,,28.300000,,0,,88.5,88.5,023,NN,023,Tone->Tone,FM,5.00,,,,,,,\n", *doc, {kModeHF, 10});
        QVERIFY(!j.result);
        QVERIFY(!j.problem.isEmpty());
    }

    // The export says what the radio does on the air: +10KHz moves the whole channel, REP the
    // transmitter by the radio's Tx Offset. HF I's M1-M6 are left out.
    void chirpExportWritesTheTransmitFrequency()
    {
        auto doc = startupDocument();
        doc->Data.TxOffset = 1000;
        ChannelRecord& a1 = doc->Channels[kModeHF][FindChannelSlot(*doc, kModeHF, 1, 1)][1]; // 28.0150
        a1.RptShift = 2;
        ChannelRecord& m1 = doc->Channels[kModeHF][FindChannelSlot(*doc, kModeHF, 1, 41)][1]; // 28.0150
        m1.Add10k = 1;
        m1.RptShift = 1;
        const QStringList lines =
            QString::fromUtf8(ChannelsToChirpCsv(*doc, {kModeHF, 1}, kEnglish).csv).split(QStringLiteral("\r\n"));
        const auto cellsOf = [&](const QString& location) {
            for (const QString& line : lines)
                if (line.startsWith(location + ','))
                    return line.split(',').mid(2, 3);
            return QStringList();
        };
        QCOMPARE(cellsOf("1"), (QStringList{"28.015000", "-", "0.100000"}));
        QCOMPARE(cellsOf("41"), (QStringList{"28.025000", "+", "0.100000"}));
        QCOMPARE(cellsOf("42"), (QStringList{"28.145000", "", "0.000000"}));

        const ChirpExport i = ChannelsToChirpCsv(*doc, {kModeHF, 9}, kEnglish);
        QCOMPARE(i.written, 1);
        QCOMPARE(i.leftOut, 6);
        QVERIFY(i.report.join('\n').contains("HF I, channel M1: left out: the radio keeps its DTMF codes there"));
    }

    void chirpExportSaysWhatItCannotHold()
    {
        auto doc = startupDocument();
        ChannelRecord& first = doc->Channels[kModeCB][7][1]; // channel 1 of A
        first.RogerTone = 2;
        first.BotCode = 1;
        doc->Channels[kModeCB][1][1].Modulation = 4; // M1 as PA
        const ChirpExport one = ChannelsToChirpCsv(*doc, {kModeCB, 1}, kEnglish);
        const QStringList lines = QString::fromUtf8(one.csv).split(QStringLiteral("\r\n"));
        QCOMPARE(lines[0], ChirpColumns().join(','));
        // No Power column: CHIRP refuses an empty Power cell, and the radio has no power per channel.
        QCOMPARE(lines[1],
                 QStringLiteral("1,,28.015000,,0.000000,TSQL,88.5,88.5,023,NN,023,Tone->Tone,FM,5.00,,CB A 1,,,,"));
        QVERIFY(!lines[0].contains(QLatin1String("Power")));
        QCOMPARE(one.written, 6);
        QCOMPARE(one.leftOut, 1);
        const QString report = one.report.join('\n');
        QVERIFY2(report.contains(QLatin1String("CB A, channel M1: left out: PA")), qPrintable(report));
        QVERIFY(report.contains(QLatin1String("location 1: CB A, channel 1: roger beep 2, DTMF codes not written")));
        const ChirpExport all = ChannelsToChirpCsv(*doc, {kModeCB, 0}, kEnglish);
        QCOMPARE(all.written, 10 * 7 - 1);
        QVERIFY(QString::fromUtf8(all.csv).contains(QLatin1String("\r\n47,,28.145000,"))); // B's M1
        QVERIFY(all.report.first().contains(QLatin1String("B at 47..92")));
    }
};

QTEST_GUILESS_MAIN(TestForeignImport)
#include "tst_ForeignImport.moc"
