// The channel grid's behaviour without a window: what each action stores, the undo step it
// names and what it has the window tell or ask, against hand-made groups.
#include "StartupDocument.h"

#include "i18n/Language.h"
#include "rules/FrequencyRules.h"
#include "session/AppState.h"
#include "session/ChannelGridController.h"

#include <QTest>

#include <memory>

namespace {

// Group A of both work modes holds channels 1, 2 and 40 and the memory channel M1.
std::unique_ptr<AppState> fixture()
{
    auto app = std::make_unique<AppState>();
    app->Doc = *startupDocument();
    app->Settings.LanguageIndex = kEnglish;
    for (int mode : {kModeCB, kModeHF}) {
        app->Doc.Data.ChannelCount[mode][1] = 0;
        for (const auto& [id, mhz] : {std::pair{1, "28.0"}, {2, "28.1"}, {40, "28.2"}, {41, "28.9"}})
            AddChannel(app->Doc, id, mode, 1, ParseFrequency(QString::fromLatin1(mhz))->value);
    }
    return app;
}

// The frequency of channel `id` in the list (mode, group) as the grid shows it; "" for none.
QString frequencyOf(const AppState& app, int mode, int group, int id)
{
    const int slot = FindChannelSlot(app.Doc, mode, group, id);
    return slot ? FormatFrequency(app.Doc.Channels[mode][slot][group].RxFreq.value()) : QString();
}

// A controller showing `group` of `mode`, switched there as the user does it.
ChannelGridController showing(AppState& app, int mode, int group)
{
    app.Doc.Data.WorkMode = static_cast<int16_t>(1 - mode);
    ChannelGridController grid(app.Doc, app.DocState, kEnglish);
    const bool switched = grid.switchWorkMode(mode, true);
    Q_ASSERT(switched);
    grid.showGroup(group, true);
    return grid;
}

} // namespace

class ChannelGridControllerTest : public QObject {
    Q_OBJECT
private slots:
    void typedTextIsCommittedOrRefused_data();
    void typedTextIsCommittedOrRefused();
    void rowActionsNameTheirStep();
    void pasteAsksBeforeReplacingChannels();
    void picksOnOneAndOnSeveralRows();
    void groupValidPicks();
    void groupSwitchAndEditCell();
};

void ChannelGridControllerTest::typedTextIsCommittedOrRefused_data()
{
    QTest::addColumn<int>("mode");
    QTest::addColumn<int>("group");
    QTest::addColumn<int>("row");
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("told");   // "" when nothing is told
    QTest::addColumn<QString>("stored"); // the row's channel afterwards, "" for none
    QTest::addColumn<QString>("step");   // "" when nothing was stored

    const QString outOfHf = QStringLiteral("Frequency is out of range.\nAllowed: 28.0000 - 29.6990 MHz");
    QTest::newRow("new channel") << kModeCB << 1 << 7 << "28.015"
                                 << ""
                                 << "28.0150"
                                 << "frequency of CB A 7";
    QTest::newRow("CB takes 30.0") << kModeCB << 1 << 2 << "30"
                                   << ""
                                   << "30.0000"
                                   << "frequency of CB A 2";
    QTest::newRow("HF refuses 30.0") << kModeHF << 1 << 2 << "30" << outOfHf << "28.1000"
                                     << "";
    QTest::newRow("no number") << kModeHF << 1 << 7 << "." << outOfHf << ""
                               << "";
    QTest::newRow("empty deletes") << kModeHF << 1 << 2 << ""
                                   << ""
                                   << ""
                                   << "frequency of HF A 2";
    QTest::newRow("memory view") << kModeHF << kMemoryView << 2 << "28.5"
                                 << ""
                                 << "28.5000"
                                 << "frequency of HF MEM M2";
}

void ChannelGridControllerTest::typedTextIsCommittedOrRefused()
{
    QFETCH(int, mode);
    QFETCH(int, group);
    QFETCH(int, row);
    QFETCH(QString, typed);
    QFETCH(QString, told);
    QFETCH(QString, stored);
    QFETCH(QString, step);
    auto app = fixture();
    ChannelGridController grid = showing(*app, mode, group);
    const RadioDocument before = app->Doc;

    // Nothing is committed before a frequency cell is opened.
    QCOMPARE(grid.commitTyped(typed).change.stored(), false);
    QVERIFY(grid.beginEdit(row, kGridFrequencyColumn));
    QCOMPARE(app->Doc.Data.CurChannel[mode][group], int16_t(row));

    const TypedCommit commit = grid.commitTyped(typed);
    QCOMPARE(commit.refused, !told.isEmpty());
    QCOMPARE(grid.rejection(typed).has_value(), commit.refused);
    QCOMPARE(commit.change.notice ? commit.change.notice->text : QString(), told);
    if (commit.refused) {
        QCOMPARE(commit.change.notice->id, PromptId::InvalidInput);
        QCOMPARE(commit.change.notice->icon, PromptIcon::Exclamation);
        QVERIFY(app->Doc.Channels == before.Channels);
    }
    QCOMPARE(commit.change.step, step);
    QCOMPARE(commit.change.rows, step.isEmpty() ? GridRows{} : GridRows{row});
    const bool memory = group == kMemoryView;
    QCOMPARE(frequencyOf(*app, mode, memory ? 1 : group, memory ? row + kNumberedChannels : row), stored);
}

void ChannelGridControllerTest::rowActionsNameTheirStep()
{
    auto app = fixture();
    ChannelGridController grid = showing(*app, kModeHF, 1);

    // Channel 40 is in use: nothing moves down, and the user is told why.
    const RadioDocument before = app->Doc;
    const GridChange refused = grid.insertAt(3);
    QVERIFY(!refused.stored());
    QVERIFY(refused.notice);
    QCOMPARE(refused.notice->text,
             QStringLiteral("The last channel of the group is in use: no channel can move down."));
    QVERIFY(app->Doc.Channels == before.Channels);

    const GridChange moved = grid.moveRow(1, 1);
    QCOMPARE(moved.step, QStringLiteral("move HF A 1"));
    QCOMPARE(moved.rows, (GridRows{1, 2}));
    QCOMPARE(frequencyOf(*app, kModeHF, 1, 1), QStringLiteral("28.1000"));
    QCOMPARE(frequencyOf(*app, kModeHF, 1, 2), QStringLiteral("28.0000"));
    QVERIFY(!grid.moveRow(1, -1).stored()); // past the first number

    const GridChange sorted = grid.sortByFrequency();
    QCOMPARE(sorted.step, QStringLiteral("sort HF A by frequency"));
    QCOMPARE(sorted.rows, grid.allRows());
    QCOMPARE(frequencyOf(*app, kModeHF, 1, 3), QStringLiteral("28.2000"));

    const GridChange cut = grid.cutRows({2, 3, 9});
    QCOMPARE(cut.step, QStringLiteral("cut channels of HF A"));
    QCOMPARE(cut.rows, (GridRows{2, 3, 9}));
    QCOMPARE(frequencyOf(*app, kModeHF, 1, 2), QString());
    QVERIFY(!grid.deleteRows({9}).stored()); // a row without a channel

    // The group's last channel goes, and the group with it.
    const GridChange deleted = grid.deleteRows({1});
    QCOMPARE(deleted.step, QStringLiteral("delete channels of HF A"));
    QCOMPARE(frequencyOf(*app, kModeHF, 1, 1), QString());
    QCOMPARE(app->Doc.Data.Opt.GroupValid[kModeHF][1], int16_t(0));
}

void ChannelGridControllerTest::pasteAsksBeforeReplacingChannels()
{
    auto app = fixture();
    ChannelGridController grid = showing(*app, kModeHF, 1);
    const QString copied = grid.rowsText({1, 2});
    const RadioDocument before = app->Doc;

    // Rows 2 and 3: the channel of row 2 would be replaced, which is asked first.
    PastePlan plan = grid.preparePaste(copied, 2);
    QVERIFY(!plan.refusal);
    QVERIFY(plan.question);
    QCOMPARE(plan.question->id, PromptId::PasteOverwrite);
    QCOMPARE(plan.question->text, QStringLiteral("The paste replaces 1 existing channels. Continue?"));
    QVERIFY(app->Doc.Channels == before.Channels);
    const GridChange pasted = grid.applyPaste(plan);
    QCOMPARE(pasted.step, QStringLiteral("paste into HF A"));
    QCOMPARE(pasted.rows, (GridRows{2, 3}));
    QCOMPARE(frequencyOf(*app, kModeHF, 1, 2), QStringLiteral("28.0000"));
    QCOMPARE(frequencyOf(*app, kModeHF, 1, 3), QStringLiteral("28.1000"));
    QVERIFY(!grid.applyPaste(plan).stored()); // taken once

    // Into free rows nothing is asked; a row outside the band refuses the whole paste.
    QVERIFY(!grid.preparePaste(copied, 10).question);
    const PastePlan refused = grid.preparePaste(QStringLiteral("28.3\n31.5\n"), 10);
    QVERIFY(refused.refusal);
    QCOMPARE(refused.refusal->id, PromptId::ImportRefused);
    QVERIFY(!refused.refusal->text.isEmpty());
}

void ChannelGridControllerTest::picksOnOneAndOnSeveralRows()
{
    auto app = fixture();
    ChannelGridController grid = showing(*app, kModeHF, 1);
    const auto tsq = [&](int id) {
        return app->Doc.Channels[kModeHF][FindChannelSlot(app->Doc, kModeHF, 1, id)][1].TsqCode;
    };

    QCOMPARE(grid.pickDetail({7}, DetailField::Tsq, 5, QString()).stored, 0); // no channel
    const DetailPick one = grid.pickDetail({1}, DetailField::Tsq, 5, QString());
    QCOMPARE(one.step, QStringLiteral("TSQ of HF A 1"));
    QCOMPARE(tsq(1), int16_t(5));
    const DetailPick several = grid.pickDetail({1, 2, 7}, DetailField::Tsq, 3, QString());
    QCOMPARE(several.stored, 2);
    QCOMPARE(several.step, QStringLiteral("TSQ of 2 channels of HF A"));
    QCOMPARE(tsq(1), int16_t(3));
    QCOMPARE(tsq(2), int16_t(3));

    QCOMPARE(grid.pickReference(GroupReference::DwCh2, QStringLiteral("40")), QStringLiteral("DW CHX2 of HF A"));
    QCOMPARE(app->Doc.Data.Opt.DwCh2[kModeHF][1], int16_t(40));
    QCOMPARE(grid.pickWorkGroup(QStringLiteral("A")), QStringLiteral("Work Group of HF"));

    // The memory view has no group settings to pick.
    grid.showGroup(kMemoryView, true);
    QCOMPARE(grid.pickReference(GroupReference::DwCh2, QStringLiteral("1")), QString());
    QCOMPARE(app->Doc.Data.Opt.DwCh2[kModeHF][1], int16_t(40));
    QVERIFY(!grid.pickValid(0).change.stored());
}

void ChannelGridControllerTest::groupValidPicks()
{
    auto app = fixture();
    OptionRecord& o = app->Doc.Data.Opt;
    for (int g = 1; g <= GroupsOfMode(kModeHF); ++g)
        o.GroupValid[kModeHF][g] = g == 1 ? 1 : 0;
    app->Doc.Data.ChannelCount[kModeHF][5] = 0;
    ChannelGridController grid = showing(*app, kModeHF, 1);

    // The only valid group stays valid.
    QCOMPARE(grid.pickValid(0).outcome, GroupValidOutcome::SnappedBack);
    QCOMPARE(o.GroupValid[kModeHF][1], int16_t(1));

    // An empty group switched valid gets its channel 1 at the group's default frequency.
    grid.showGroup(5, true);
    const ValidPick pick = grid.pickValid(1);
    QCOMPARE(pick.outcome, GroupValidOutcome::StoredWithDefaultChannel);
    QCOMPARE(pick.change.step, QStringLiteral("Group Valid of HF E"));
    QCOMPARE(pick.change.rows, GridRows{1});
    QCOMPARE(frequencyOf(*app, kModeHF, 5, 1), QStringLiteral("28.0550"));
    QCOMPARE(grid.settleWorkGroup().letters, (QStringList{"A", "E"}));
}

void ChannelGridControllerTest::groupSwitchAndEditCell()
{
    auto app = fixture();
    app->Doc.Data.CurGroup[kModeCB] = 3;
    app->Doc.Data.CurChannel[kModeCB][kMemoryView] = 9;
    ChannelGridController grid(app->Doc, app->DocState, kEnglish);

    // Filling the window shows a group without storing it; a pick stores it.
    QVERIFY(!grid.switchWorkMode(kModeCB, true)); // already the work mode
    QCOMPARE(grid.rememberedGroup(kModeCB), 3);
    QVERIFY(grid.showGroup(kMemoryView, false));
    QCOMPARE(app->Doc.Data.CurGroup[kModeCB], int16_t(3));
    QCOMPARE(grid.rows(), 6);
    QCOMPARE(grid.rowName(2), QStringLiteral("M2"));
    QCOMPARE(grid.currentChannelRow(), 6); // a stored row past the view's end
    QCOMPARE(grid.channelPlace(2), QStringLiteral("CB MEM M2"));
    QVERIFY(!grid.beginEdit(7, kGridFrequencyColumn));
    QVERIFY(!grid.showGroup(12, true));
    QCOMPARE(grid.group(), kMemoryView);
    QVERIFY(grid.showGroup(4, true));
    QCOMPARE(app->Doc.Data.CurGroup[kModeCB], int16_t(4));
    QCOMPARE(grid.groupPlace(), QStringLiteral("CB D"));

    // A damaged stored frequency is shown by its policy and told about.
    ChannelRecord damaged = app->Doc.Channels[kModeCB][1][1];
    damaged.RxFreq = ChannelFrequency::fromStoredText(QStringLiteral("28x"));
    const RowFrequency shown = grid.rowFrequency(damaged);
    QCOMPARE(shown.text, ShowStoredFrequency(damaged.RxFreq, app->DocState.WorkBand).text);
    QVERIFY(shown.notice);
    QCOMPARE(shown.notice->text, QStringLiteral("Not IsNumeric"));
    QVERIFY(!grid.rowFrequency(app->Doc.Channels[kModeCB][1][1]).notice);
}

QTEST_GUILESS_MAIN(ChannelGridControllerTest)
#include "tst_ChannelGridController.moc"
