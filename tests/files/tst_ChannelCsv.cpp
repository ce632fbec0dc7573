// The channel list reader: tolerant of what spreadsheets and people write, strict about every
// value, and all-or-nothing.

#include "StartupDocument.h"
#include "TypedMHz.h"
#include "document/DocumentState.h"
#include "document/RadioDocumentOps.h"
#include "files/ChannelCsv.h"
#include "files/DataFile.h"
#include "i18n/Texts.h"
#include "rules/FrequencyRules.h"

#include <QFile>
#include <QTemporaryDir>
#include <QTest>

#include <memory>

namespace {

const QByteArray kShortHeader = "Work Mode,Group,CH No.,Frequency,TSQ,Mode,Roger,Scan\n";

} // namespace

// Each slot starts from its own startupDocument(); a refused import is checked against a copy
// taken before it, so "unchanged" means the document compares equal to that copy.
class TestChannelCsv : public QObject {
    Q_OBJECT

private slots:
    // Exported cells are the texts the window shows, not the stored numbers: each field set below
    // has a known text in the first data line.
    void exportWritesTheWindowTexts()
    {
        auto doc = startupDocument();
        // The indices are mode, slot, group. Group 1 is A, and in the startup document slot 7
        // holds numbered channel 1 while slots 1 to 6 hold M1 to M6.
        ChannelRecord& ch = doc->Channels[kModeCB][7][1]; // channel 1 of CB A
        QCOMPARE(ch.ChId, int16_t(1));
        // Stored codes and their exported texts, matched to the header: TsqCode 39 gives
        // D_001(023N), RptShift 2 gives "-" under REP, PublicCh 1 gives ON, Scan 0 gives Del,
        // RogerTone 3 gives "3", Modulation 2 gives USB.
        ch.TsqCode = 39;
        ch.RptShift = 2;
        ch.PublicCh = 1;
        ch.Scan = 0;
        ch.RogerTone = 3;
        ch.Modulation = 2;
        // The stored text is not a number, so the export cannot write it as a frequency.
        doc->Channels[kModeCB][1][2].RxFreq =
            ChannelFrequency::fromStoredText(QStringLiteral("28x")); // M1 of group B, damaged
        // Lines end in CRLF; the final line break leaves an empty last element, which the size
        // check below counts.
        const QStringList lines = QString::fromUtf8(ChannelsToCsv(*doc)).split(QStringLiteral("\r\n"));
        QCOMPARE(lines.first(), QStringLiteral("Work Mode,Group,CH No.,Frequency,TSQ,Mode,HI-CUT,NB/ANL,ECHO,+10KHz,"
                                               "BUSY,REP,Public,Scan,Roger,BOT,EOT,Call"));
        // By work mode, group and channel number; memory channels under the group holding them.
        QCOMPARE(lines[1], QStringLiteral("CB,A,1,28.0150,D_001(023N),USB,OFF,ON,OFF,OFF,OFF,-,ON,Del,3,OFF,OFF,OFF"));
        // Channel M1 still carries the startup values, for comparison with the edited channel 1
        // above it: C_008(88.5Hz), FM, REP and Public OFF, Scan Add.
        QCOMPARE(lines[2],
                 QStringLiteral("CB,A,M1,28.0150,C_008(88.5Hz),FM,OFF,ON,OFF,OFF,OFF,OFF,OFF,Add,OFF,OFF,OFF,OFF"));
        // A damaged frequency as everywhere: the band's lower limit and the stored text, which no
        // import takes for a frequency.
        QVERIFY(lines[9].startsWith(QStringLiteral("CB,B,M1,25.615 [28x],C_008(88.5Hz),")));
        // Header, every channel the radio holds, the final line break: not M1-M6 of HF I and
        // HF J, where the radio keeps its DTMF codes.
        QCOMPARE(lines.size(), 1 + 2 * 10 * 7 - 2 * 6 + 1);
        QVERIFY(lines[126].startsWith(QStringLiteral("HF,H,M6,28.0250,")));
        QVERIFY(lines[127].startsWith(QStringLiteral("HF,I,1,28.1150,")));
        QVERIFY(lines[128].startsWith(QStringLiteral("HF,J,1,28.0850,")));
    }

    // The round trip must reproduce every exported field exactly and leave alone what the list has
    // no column for.
    void exportImportIntoTheSameDocumentChangesNothing()
    {
        auto doc = startupDocument();
        AddChannel(*doc, 17, kModeHF, 3, MHz(QStringLiteral("29.1234")));
        doc->Channels[kModeHF][8][3].EncCode = 99; // not in the list, kept by the import
        const auto before = std::make_unique<RadioDocument>(*doc);
        const ChannelCsvImport result = ImportChannelsFromCsv(ChannelsToCsv(*doc), *doc, kEnglish);
        QVERIFY2(result.imported, qPrintable(result.problems.join('\n')));
        // 128 channels from the startup document plus the one AddChannel put in.
        QCOMPARE(result.channels, 129);
        QVERIFY(result.leftOut.isEmpty());
        QVERIFY(IsDocumentUnchanged(*doc, *before));
        QCOMPARE(doc->Channels[kModeHF][8][3].EncCode, int16_t(99));
    }

    // Every row describes the same single channel, CB A 1 at 28.015 MHz, in a different spelling.
    // Rows with no Scan column, or with Add, expect Scan 1; Del and 删除 expect 0.
    void tolerantReader_data()
    {
        QTest::addColumn<QByteArray>("csv");
        QTest::addColumn<int>("scan");
        QTest::newRow("byte-order mark, CRLF")
            << QByteArray("\xEF\xBB\xBFWork Mode,Group,CH No.,Frequency\r\nCB,A,1,28.015\r\n") << 1;
        QTest::newRow("headers reordered, any case")
            << QByteArray("frequency,SCAN,ch no.,GROUP,work mode\n28.0150,del,1,a,cb\n") << 0;
        QTest::newRow("blank lines") << QByteArray("\n\nWork Mode,Group,CH No.,Frequency\n\n  \nCB,A,1,28.0150\n\n")
                                     << 1;
        // Quoting keeps the comma in "28,0150" inside one cell, where it is read as a decimal
        // comma.
        QTest::newRow("comma decimal, quoted")
            << QByteArray("Work Mode,Group,CH No.,Frequency\nCB,A,1,\"28,0150\"\n") << 1;
        // With semicolons as separators, a comma decimal needs no quotes.
        QTest::newRow("semicolons") << QByteArray("Work Mode;Group;CH No.;Frequency;Scan\nCB;A;1;28,0150;Add\n") << 1;
        QTest::newRow("spreadsheet quoting")
            << QByteArray("\"Work Mode\",\"Group\", \"CH No.\" ,\"Frequency\"\n\"CB\",\"A\", \"1\" ,\"28.0150\"\n")
            << 1;
        QTest::newRow("Chinese headers and values")
            << QByteArray("工作模式,组,信道,频率,扫描\nCB,A,1,28.0150,删除\n") << 0;
        // No byte-order mark here: the reader must still take the bytes as this encoding and reach
        // the same result as the UTF-8 Chinese row.
        QTest::newRow("GB18030 from a Chinese spreadsheet")
            << QByteArray("\xB9\xA4\xD7\xF7\xC4\xA3\xCA\xBD,\xD7\xE9,\xD0\xC5\xB5\xC0,\xC6\xB5\xC2\xCA,"
                          "\xC9\xA8\xC3\xE8\r\nCB,A,1,28.0150,\xC9\xBE\xB3\xFD\r\n")
            << 0;
        // An empty header name at the end is not reported as an unknown column.
        QTest::newRow("trailing empty column")
            << QByteArray("Work Mode,Group,CH No.,Frequency,\nCB,A,1,28.0150,\n") << 1;
        // The last row is taken without a line break after it.
        QTest::newRow("tabs, no final line break")
            << QByteArray("Work Mode\tGroup\tCH No.\tFrequency\nCB\tA\t1\t28.0150") << 1;
        // A spreadsheet's "Unicode text": UTF-16 with a byte-order mark, tab separated.
        const QString unicodeText = QString::fromUtf8("工作模式\t组\t信道\t频率\t扫描\r\nCB\tA\t1\t28.0150\t删除\r\n");
        // The byte-order mark comes first, then each UTF-16 code unit as two bytes: low byte first
        // for little-endian, high byte first for big-endian.
        QByteArray littleEndian("\xff\xfe");
        QByteArray bigEndian("\xfe\xff");
        for (const QChar c : unicodeText) {
            littleEndian += char(c.unicode() & 0xff);
            littleEndian += char(c.unicode() >> 8);
            bigEndian += char(c.unicode() >> 8);
            bigEndian += char(c.unicode() & 0xff);
        }
        QTest::newRow("UTF-16 little-endian") << littleEndian << 0;
        QTest::newRow("UTF-16 big-endian") << bigEndian << 0;
    }
    // The import replaces the whole content of each group the file names and leaves the other
    // groups as they were.
    void tolerantReader()
    {
        QFETCH(QByteArray, csv);
        QFETCH(int, scan);
        auto doc = startupDocument();
        const ChannelCsvImport result = ImportChannelsFromCsv(csv, *doc, kEnglish);
        QVERIFY2(result.imported, qPrintable(result.problems.join('\n')));
        // Group A of CB now holds channel 1 alone; the other groups are as they were.
        QCOMPARE(doc->Data.ChannelCount[kModeCB][1], int16_t(1));
        QCOMPARE(doc->Data.ChannelCount[kModeCB][2], int16_t(7));
        const ChannelRecord& ch = doc->Channels[kModeCB][1][1];
        QCOMPARE(ch.ChId, int16_t(1));
        // 28.0150 MHz is stored as whole hertz, 28 015 000, as digit text.
        QCOMPARE(ch.RxFreq.field().text(), QStringLiteral("28015000")); // the stored digits, as before
        QCOMPARE(ch.Scan, int16_t(scan));
    }

    // Each row gives the file, the language of the messages, and the exact problems expected, in
    // order. Problems cite the line and, where there is one, the column number with the header's
    // own text.
    void refusedRows_data()
    {
        QTest::addColumn<QByteArray>("csv");
        QTest::addColumn<Language>("language");
        QTest::addColumn<QStringList>("problems");
        const QByteArray ok = "CB,A,1,28.0000,Off,FM,OFF,Add\n";
        // 30.1051 is 100 Hz above the CB band's upper limit of 30.1050.
        QTest::newRow("above the CB band") << kShortHeader + "CB,A,1,30.1051,Off,FM,OFF,Add\n"
                                           << kEnglish
                                           << QStringList{"line 2, column 4 (Frequency): 30.1051 is outside the band "
                                                          "25.6150 - 30.1050 MHz"};
        // 27.9999 is 100 Hz below the HF band's lower limit of 28.0000.
        QTest::newRow("below the HF band") << kShortHeader + "HF,B,3,27.9999,Off,FM,OFF,Add\n"
                                           << kEnglish
                                           << QStringList{"line 2, column 4 (Frequency): 27.9999 is outside the band "
                                                          "28.0000 - 29.6990 MHz"};
        QTest::newRow("not a frequency") << kShortHeader + "CB,A,1,28.01.5,Off,FM,OFF,Add\n"
                                         << kEnglish
                                         << QStringList{"line 2, column 4 (Frequency): \"28.01.5\" is not a frequency"};
        QTest::newRow("work mode") << kShortHeader + "SSB,A,1,28.0000,Off,FM,OFF,Add\n"
                                   << kEnglish
                                   << QStringList{
                                          "line 2, column 1 (Work Mode): \"SSB\" is not a work mode (CB or HF)"};
        // CB has ten groups, A to J, so K is refused.
        QTest::newRow("group") << kShortHeader + "CB,K,1,28.0000,Off,FM,OFF,Add\n"
                               << kEnglish << QStringList{"line 2, column 2 (Group): \"K\" is not a group of CB"};
        QTest::newRow("channel name") << kShortHeader + ok + "CB,A,41,28.0000,Off,FM,OFF,Add\n"
                                      << kEnglish
                                      << QStringList{"line 3, column 3 (CH No.): \"41\" is not a channel name (1..40, "
                                                     "M1..M6)"};
        // The memory view takes only memory channels, so a numbered channel 5 is refused.
        QTest::newRow("memory view") << kShortHeader + ok + "CB,MEM,5,28.0000,Off,FM,OFF,Add\n"
                                     << kEnglish
                                     << QStringList{"line 3, column 3 (CH No.): the memory view holds only M1..M6"};
        QTest::newRow("twice in a group") << kShortHeader + ok + "\nCB,A,1,28.1000,Off,FM,OFF,Add\n"
                                          << kEnglish
                                          << QStringList{"line 4, column 3 (CH No.): channel 1 is given twice in this "
                                                         "group (first in line 2)"};
        // A group listed only with memory channels is refused, because each group must keep at
        // least one numbered channel.
        QTest::newRow("no numbered channel")
            << kShortHeader + "CB,C,M2,28.0000,Off,FM,OFF,Add\n"
            << kEnglish << QStringList{"line 2: group C of CB would hold no numbered channel"};
        // C_039 lies outside the offered range of tone names.
        QTest::newRow("tone") << kShortHeader + "CB,A,1,28.0000,C_039(255.0Hz),FM,OFF,Add\n"
                              << kEnglish
                              << QStringList{"line 2, column 5 (TSQ): \"C_039(255.0Hz)\" is not one of: Off, "
                                             "C_001(67.0Hz) .. D_104(754N)"};
        // PA is offered for numbered channels (see the HF row below) but not for the memory
        // channel M1.
        QTest::newRow("no PA in the memory view")
            << kShortHeader + ok + "CB,A,M1,28.0000,Off,PA,OFF,Add\n"
            << kEnglish
            << QStringList{"line 3, column 6 (Mode): \"PA\" is not one of: FM, AM, "
                           "USB, LSB"};
        QTest::newRow("roger") << kShortHeader + "CB,A,1,28.0000,Off,FM,9,Add\n"
                               << kEnglish << QStringList{"line 2, column 7 (Roger): \"9\" is not one of: OFF, 1..8"};
        // All problems are collected, including two in the same row, not just the first.
        QTest::newRow("several at once") << kShortHeader +
                                                "CB,A,1,28.0000,Off,FM,OFF,Maybe\nHF,A,2,30.0000,Off,XM,OFF,Add\n"
                                         << kEnglish
                                         << QStringList{"line 2, column 8 (Scan): \"Maybe\" is not one of: Del, Add",
                                                        "line 3, column 4 (Frequency): 30.0000 is outside the band "
                                                        "28.0000 - 29.6990 MHz",
                                                        "line 3, column 6 (Mode): \"XM\" is not one of: FM, AM, USB, "
                                                        "LSB, PA"};
        QTest::newRow("line break and control characters in a cell")
            << kShortHeader + "CB,A,1,\"28.0\n000\",Off,FM,OFF,\"A\rd\x01\td\"\n"
            << kEnglish
            << QStringList{"line 2, column 4 (Frequency): \"28.0\\n000\" is not a frequency",
                           "line 2, column 8 (Scan): \"A\\rd\\u0001\\td\" is not one of: Del, Add"};
        // Only the first 40 characters of the 5000-character cell are quoted, followed by "...".
        QTest::newRow("a long cell is cut short")
            << kShortHeader + "CB,A,1,28.0000,Off,FM,OFF," + QByteArray(5000, 'x') + "\n"
            << kEnglish
            << QStringList{"line 2, column 8 (Scan): \"" + QString(40, 'x') + "...\" is not one of: Del, Add"};
        // A ninth cell has no header to name it, so the message gives only its column number.
        QTest::newRow("extra cell") << kShortHeader + "CB,A,1,28.0000,Off,FM,OFF,Add,x\n"
                                    << kEnglish << QStringList{"line 2, column 9: more cells than the header names"};
        QTest::newRow("unclosed quote") << kShortHeader + ok + "CB,A,2,\"28.0000,Off,FM,OFF,Add\n"
                                        << kEnglish << QStringList{"line 3: a quoted cell is not closed"};
        QTest::newRow("unknown and doubled columns")
            << QByteArray("Work Mode,Group,CH No.,Frequency,Tone,group\n") + ok << kEnglish
            << QStringList{"line 1, column 5 (Tone): unknown column",
                           "line 1, column 6 (group): the column appears twice"};
        // Frequency is required; the other columns in this header are Work Mode, Group and CH No.
        QTest::newRow("missing column") << QByteArray("Work Mode,Group,CH No.\nCB,A,1\n") << kEnglish
                                        << QStringList{"line 1: the column \"Frequency\" is missing"};
        QTest::newRow("header only") << kShortHeader << kEnglish << QStringList{"line 1: the file names no channels"};
        // Blank lines alone give no header line.
        QTest::newRow("empty file") << QByteArray("\n\n") << kEnglish
                                    << QStringList{"line 1: the file has no header line"};
        // The message is translated, but the column keeps the name written in the file's header;
        // "31" without decimals is still read as a frequency.
        QTest::newRow("in Chinese") << kShortHeader + "CB,A,1,31,Off,FM,OFF,Add\n"
                                    << kChinese
                                    << QStringList{QString::fromUtf8(
                                           "第2行，第4列（Frequency）：31超出频段25.6150 - 30.1050 MHz")};
    }
    // Both whole-document equality and equality of Data are checked, so a refused file leaves no
    // partial change.
    void refusedRows()
    {
        QFETCH(QByteArray, csv);
        QFETCH(Language, language);
        QFETCH(QStringList, problems);
        auto doc = startupDocument();
        const auto before = std::make_unique<RadioDocument>(*doc);
        const ChannelCsvImport result = ImportChannelsFromCsv(csv, *doc, language);
        QVERIFY(!result.imported);
        QCOMPARE(result.problems, problems);
        QVERIFY(IsDocumentUnchanged(*doc, *before));
        QVERIFY(doc->Data == before->Data);
    }

    // A file of many bad rows lists its first 100 problems and counts the rest.
    void manyProblemsAreCounted()
    {
        QByteArray csv = kShortHeader;
        for (int i = 0; i < 1000; ++i)
            csv += "CB,A,1,28.0000,Off,FM,OFF,Add\n";
        auto doc = startupDocument();
        const ChannelCsvImport result = ImportChannelsFromCsv(csv, *doc, kEnglish);
        QVERIFY(!result.imported);
        QCOMPARE(result.problems.size(), 100);
        QCOMPARE(result.unlistedProblems, 899);
        QVERIFY(result.problems.last().startsWith("line 102, column 3 (CH No.): channel 1 is given twice"));
        // By default the refusal text shows 12 problems, between one heading line and one summary
        // line: 999 - 12 = 987 more. With a limit of 100 it shows 899 more.
        const QStringList message = ImportRefusedText(result, kEnglish).split('\n');
        QCOMPARE(message.size(), 1 + 12 + 1);
        QCOMPARE(message.last(), QStringLiteral("... and 987 more"));
        QCOMPARE(ImportRefusedText(result, kEnglish, 100).split('\n').last(), QStringLiteral("... and 899 more"));
    }

    void fileOverTheLimitIsNotRead()
    {
        QTemporaryDir dir;
        const QString path = dir.filePath("big.csv");
        QFile file(path);
        QVERIFY(file.open(QIODevice::WriteOnly));
        // Resizing the closed file by name makes it one byte over the limit without writing
        // content. The size alone refuses it, and the output array stays empty.
        QVERIFY(file.resize(kMaxChannelListBytes + 1));
        file.close();
        QByteArray bytes;
        QCOMPARE(ReadChannelListFile(path, bytes), ChannelListFile::TooLarge);
        QVERIFY(bytes.isEmpty());
        QCOMPARE(ChannelListTooLargeText(kEnglish),
                 QStringLiteral("The file is larger than 4 MiB, more than any channel list: it was not read."));
        // Exactly the limit is still read in full.
        QVERIFY(file.resize(kMaxChannelListBytes));
        QCOMPARE(ReadChannelListFile(path, bytes), ChannelListFile::Read);
        QCOMPARE(bytes.size(), kMaxChannelListBytes);
        // A missing file is reported as unreadable, not as too large.
        QCOMPARE(ReadChannelListFile(dir.filePath("missing.csv"), bytes), ChannelListFile::Unreadable);
    }

    // A row for a place the radio cannot hold is left out and named; the other rows are taken,
    // and what the document holds there stays.
    void placesTheRadioCannotHoldAreLeftOut()
    {
        // Rows for places the radio cannot hold do not refuse the file: they are listed in
        // leftOut, and imported stays true.
        auto doc = startupDocument();
        const auto before = std::make_unique<RadioDocument>(*doc);
        const QByteArray csv = "Work Mode,Group,CH No.,Frequency\nHF,I,M1,28.3000\nHF,I,2,28.2000\nHF,J,M2,28.1000\n";
        const ChannelCsvImport result = ImportChannelsFromCsv(csv, *doc, kEnglish);
        QVERIFY2(result.imported, qPrintable(result.problems.join('\n')));
        QCOMPARE(result.channels, 1);
        QCOMPARE(
            result.leftOut,
            (QStringList{"line 2: HF I, channel M1 left out: the radio keeps its DTMF codes there, not channels",
                         "line 4: HF J, channel M2 left out: the radio keeps its DTMF codes there, not channels"}));
        // The record that the slot lookup finds under 41 in HF group 9 (I) is the same before and
        // after the import, so the left-out row changed nothing there.
        QCOMPARE(doc->Channels[kModeHF][FindChannelSlot(*doc, kModeHF, 9, 41)][9],
                 before->Channels[kModeHF][FindChannelSlot(*before, kModeHF, 9, 41)][9]);
        // Group I's startup numbered channel is gone, because the file names only channel 2 for
        // that group.
        QCOMPARE(doc->Data.ChannelCount[kModeHF][9], int16_t(7)); // M1-M6 and the new channel 2
        QVERIFY(FindChannelSlot(*doc, kModeHF, 9, 2) != 0);
        // HF J's only row was left out, so that group keeps its count.
        QCOMPARE(doc->Data.ChannelCount[kModeHF][10], before->Data.ChannelCount[kModeHF][10]);
    }

    // A group's channel references follow the channels that the import leaves it.
    void referencesAreRevalidated()
    {
        // Both references point at channel 1 of CB D, which the import removes from that group.
        auto doc = startupDocument();
        doc->Data.Opt.DwCh2[kModeCB][4] = 1;
        doc->Data.Opt.EmgCh1[kModeCB][4] = 1;
        const QByteArray csv = "Work Mode,Group,CH No.,Frequency\nCB,D,12,28.3000\nCB,D,9,28.2000\nCB,D,M3,28.1000\n";
        QVERIFY(ImportChannelsFromCsv(csv, *doc, kEnglish).imported);
        QCOMPARE(doc->Data.ChannelCount[kModeCB][4], int16_t(3));
        // Channel 12 comes before channel 9 in the file, so it is the first numbered channel and
        // both references move to it.
        QCOMPARE(doc->Data.Opt.DwCh2[kModeCB][4], int16_t(12)); // the first numbered channel in the list
        QCOMPARE(doc->Data.Opt.EmgCh1[kModeCB][4], int16_t(12));
        // A channel the group had keeps its place; new ones follow in the order of the file.
        QCOMPARE(doc->Channels[kModeCB][1][4].ChId, int16_t(43));
        QCOMPARE(doc->Channels[kModeCB][2][4].ChId, int16_t(12));
        QCOMPARE(doc->Channels[kModeCB][3][4].ChId, int16_t(9));
    }
};

// Runs the slots with a non-GUI application object; no window system is needed.
QTEST_GUILESS_MAIN(TestChannelCsv)
#include "tst_ChannelCsv.moc"
