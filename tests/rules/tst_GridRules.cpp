// The grid's actions on several rows, as rules over a document: hand-made lists in, the
// channel numbers, frequencies and references they must give out.
#include "StartupDocument.h"

#include "document/ChannelFrequency.h"
#include "files/ChannelCsv.h"
#include "i18n/Language.h"
#include "rules/GridRules.h"

#include <QTest>

namespace {

constexpr int kMode = kModeHF;

// Group `group` of HF holding exactly the channels id -> MHz text given.
std::unique_ptr<RadioDocument> withChannels(int group, const std::vector<std::pair<int, const char*>>& channels)
{
    auto doc = startupDocument();
    doc->Data.ChannelCount[kMode][group] = 0;
    for (const auto& [id, mhz] : channels)
        AddChannel(*doc, id, kMode, group, ParseFrequency(QString::fromLatin1(mhz))->value);
    return doc;
}

// The group's channels as "id:MHz" in number order.
QStringList listOf(const RadioDocument& doc, int group)
{
    QStringList list;
    for (int id = 1; id <= kMaxChannels; ++id)
        if (const int slot = FindChannelSlot(doc, kMode, group, id))
            list << GetCHName(id) + QLatin1Char(':') + FormatFrequency(doc.Channels[kMode][slot][group].RxFreq.value());
    return list;
}

} // namespace

class GridRulesTest : public QObject {
    Q_OBJECT
private slots:
    void sortKeepsReferencesOnTheirChannels();
    void insertAndMoveInTheMemoryView();
    void deleteKeepsTheLastChannelRule();
    void lastRowOfTheViewTakesPart_data();
    void lastRowOfTheViewTakesPart();
    void pasteFillsRowsDownAndStopsAtTheEnd();
};

void GridRulesTest::sortKeepsReferencesOnTheirChannels()
{
    auto doc = withChannels(3, {{2, "28.4"}, {5, "28.1"}, {9, "28.3"}, {41, "28.9"}});
    OptionRecord& o = doc->Data.Opt;
    o.EmgCh1[kMode][3] = 5;  // 28.1
    o.DwCh2[kMode][3] = 9;   // 28.3
    o.WorkCh[kMode][3] = 41; // a memory channel: not renumbered
    QCOMPARE(SortByFrequency(*doc, kMode, 3), RenumberOutcome::Done);
    QCOMPARE(listOf(*doc, 3), QStringList({"1:28.1000", "2:28.3000", "3:28.4000", "M1:28.9000"}));
    QCOMPARE(o.EmgCh1[kMode][3], int16_t(1));
    QCOMPARE(o.DwCh2[kMode][3], int16_t(2));
    QCOMPARE(o.WorkCh[kMode][3], int16_t(41));
    QCOMPARE(SortByFrequency(*doc, kMode, 3), RenumberOutcome::Nothing);

    // A damaged frequency goes last.
    doc->Channels[kMode][FindChannelSlot(*doc, kMode, 3, 1)][3].RxFreq =
        ChannelFrequency::fromStoredText(QStringLiteral("28x"));
    QCOMPARE(SortByFrequency(*doc, kMode, 3), RenumberOutcome::Done);
    QCOMPARE(listOf(*doc, 3).first(), QStringLiteral("1:28.3000"));
    QCOMPARE(o.EmgCh1[kMode][3], int16_t(3));
}

void GridRulesTest::insertAndMoveInTheMemoryView()
{
    auto doc = withChannels(1, {{1, "28.0"}, {41, "28.1"}, {42, "28.2"}, {44, "28.4"}});
    // Row 2 of MEM is M2: M2 moves to M3, M4 to M5; M1 stays.
    QCOMPARE(InsertAtRow(*doc, kMode, kMemoryView, 2), RenumberOutcome::Done);
    QCOMPARE(listOf(*doc, 1), QStringList({"1:28.0000", "M1:28.1000", "M3:28.2000", "M5:28.4000"}));
    // Down from M5 swaps with the free M6; then nothing can move down from row 1.
    QCOMPARE(MoveRowChannel(*doc, kMode, kMemoryView, 5, 1), RenumberOutcome::Done);
    QCOMPARE(listOf(*doc, 1).last(), QStringLiteral("M6:28.4000"));
    QCOMPARE(InsertAtRow(*doc, kMode, kMemoryView, 1), RenumberOutcome::Refused);
    QCOMPARE(MoveRowChannel(*doc, kMode, kMemoryView, 6, 1), RenumberOutcome::Refused);
    QCOMPARE(MoveRowChannel(*doc, kMode, kMemoryView, 2, 1), RenumberOutcome::Done); // empty M2 and M3
    QCOMPARE(listOf(*doc, 1), QStringList({"1:28.0000", "M1:28.1000", "M2:28.2000", "M6:28.4000"}));
    QCOMPARE(MoveRowChannel(*doc, kMode, 7, 20, -1), RenumberOutcome::Nothing); // two free rows
}

void GridRulesTest::deleteKeepsTheLastChannelRule()
{
    auto doc = withChannels(1, {{1, "28.0"}, {2, "28.1"}});
    for (int g = 2; g <= kGroupCount; ++g)
        doc->Data.Opt.GroupValid[kMode][g] = 0;
    const Band band = BandOf(WorkMode::HF);
    doc->Data.WorkMode = kMode;
    const RowsDeleted result = DeleteRowChannels(ChannelEditContext{*doc, band}, 1, {2, 1, 2, 40, 0});
    QCOMPARE(result.deleted, 1);
    QCOMPARE(result.refused, 1);
    // Rows go in order: channel 1 goes, channel 2 is then the work mode's last and stays.
    QCOMPARE(listOf(*doc, 1), QStringList({"2:28.1000"}));
}

void GridRulesTest::lastRowOfTheViewTakesPart_data()
{
    QTest::addColumn<int>("group");
    QTest::addColumn<int>("list"); // the group that holds the view's channels
    QTest::addColumn<int>("row");
    QTest::addColumn<int>("id");
    QTest::newRow("row 40 of a group") << 3 << 3 << 40 << 40;
    QTest::newRow("M6 of the memory view") << kMemoryView << 1 << 6 << kNumberedChannels + 6;
}

// The view's last row is a row like any other: selected with others it is kept once, a
// multi-row pick reaches its channel and a delete clears it; the row after it does not exist.
void GridRulesTest::lastRowOfTheViewTakesPart()
{
    QFETCH(int, group);
    QFETCH(int, list);
    QFETCH(int, row);
    QFETCH(int, id);
    QCOMPARE(NormalizedRows({row + 1, row, 0, row, 1}, group), GridRows({1, row}));

    auto doc = withChannels(list, {{1, "28.0"}, {id, "28.5"}});
    doc->Data.WorkMode = kMode;
    const std::vector<ChannelRecord*> picked = RowChannels(*doc, group, {row, row + 1});
    QCOMPARE(picked.size(), std::size_t(1));
    QCOMPARE(int(picked.front()->ChId), id);

    const RowsDeleted result = DeleteRowChannels(ChannelEditContext{*doc, BandOf(WorkMode::HF)}, group, {row, row + 1});
    QCOMPARE(result.deleted, 1);
    QCOMPARE(result.refused, 0);
    QCOMPARE(listOf(*doc, list), QStringList({"1:28.0000"}));
}

void GridRulesTest::pasteFillsRowsDownAndStopsAtTheEnd()
{
    auto doc = withChannels(2, {{39, "28.5"}});
    const QByteArray rows = "Frequency\tScan\n28.6\tDel\n28,7\tAdd\n";
    ChannelPaste paste = PasteChannelRows(rows, *doc, kEnglish, PasteTarget{kMode, 2, 39});
    QVERIFY(paste.import.imported);
    QCOMPARE(paste.overwritten, 1);
    QCOMPARE(paste.rows, std::vector<int>({39, 40}));
    QCOMPARE(listOf(*doc, 2), QStringList({"39:28.6000", "40:28.7000"}));

    // A spreadsheet's column of frequencies without its caption.
    paste = PasteChannelRows("28,0150\r\n28.025\r\n", *doc, kEnglish, PasteTarget{kMode, 2, 1});
    QVERIFY(paste.import.imported);
    QCOMPARE(listOf(*doc, 2).mid(0, 2), QStringList({"1:28.0150", "2:28.0250"}));

    // A third row has no row left: nothing is taken.
    const RadioDocument before = *doc;
    paste = PasteChannelRows("Frequency\n28.1\n28.2\n", *doc, kEnglish, PasteTarget{kMode, 2, 40});
    QVERIFY(!paste.import.imported);
    QCOMPARE(paste.import.problems.size(), 1);
    QVERIFY(paste.import.problems.first().contains(QStringLiteral("40")));
    QVERIFY(doc->Channels == before.Channels);

    // In the memory view the rows are M1.., kept in group A; no PA there.
    paste = PasteChannelRows("Frequency\tMode\n28.3\tAM\n", *doc, kEnglish, PasteTarget{kMode, kMemoryView, 2});
    QVERIFY(paste.import.imported);
    const int slot = FindChannelSlot(*doc, kMode, 1, 42);
    QVERIFY(slot);
    QCOMPARE(doc->Channels[kMode][slot][1].Modulation, int16_t(1));
    QVERIFY(!PasteChannelRows("Frequency\tMode\n28.3\tPA\n", *doc, kEnglish, PasteTarget{kMode, kMemoryView, 2})
                 .import.imported);
}

QTEST_GUILESS_MAIN(GridRulesTest)
#include "tst_GridRules.moc"
