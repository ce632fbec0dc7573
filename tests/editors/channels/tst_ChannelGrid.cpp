// The grid's keys and actions on several rows, through the real channel window inside the
// real main window: each is checked against the rules' own answer and is one Undo step.
#include "GuiTestSupport.h"
#include "session/DocumentEditor.h"

#include "document/GroupNames.h"
#include "document/RadioDocumentOps.h"
#include "document/ToneCodes.h"
#include "editors/channels/ChannelDetailPanel.h"
#include "editors/channels/ChannelWindow.h"
#include "editors/channels/FrequencyEditor.h"
#include "editors/channels/GroupPanel.h"
#include "files/ChannelCsv.h"
#include "files/DataFile.h"
#include "i18n/EditTexts.h"
#include "i18n/GridTexts.h"
#include "i18n/Texts.h"
#include "rules/FrequencyRules.h"
#include "rules/GridRules.h"
#include "session/DocumentHistory.h"

#include <QAction>
#include <QClipboard>
#include <QComboBox>
#include <QMdiSubWindow>
#include <QPushButton>
#include <QScrollBar>
#include <QTableWidget>

#include <algorithm>

class ChannelGridTest : public QObject {
    Q_OBJECT
private slots:
    void typingGoesStraightIn();
    void refusedTextStaysForCorrection();
    void arrowsStoreTheTextOnItsOwnRow();
    void closingWithARefusedText();
    void panelFollowsEveryWayOfSelecting();
    void deleteKeyDeletesSelectedRows();
    void tabReachesEverySelectorInOrder();
    void selectedRowsAreEditedTogether();
    void fortyChannelsAndFiveDetailsByKeyboard();
    void copiedRowsPasteIntoAnotherGroup();
    void spreadsheetRowsPasteInBothLanguages_data();
    void spreadsheetRowsPasteInBothLanguages();
    void moveInsertAndSortTakeReferencesAlong();
    void namesExtendTheSelectionAndEditMenuActsOnRows();
    void fileMenuPrintsAndExportsTheList();
    void faultsFoundByRandomSessions();

private:
    static ChannelWindow* showChannels(TestProgram& program)
    {
        program.showAndActivate();
        return qobject_cast<ChannelWindow*>(program.window->childWindow(ChildKind::ChannelInfo));
    }
    static QAction* item(TestProgram& program, const char* name)
    {
        return program.window->findChild<QAction*>(QLatin1String(name));
    }
    static QString cell(ChannelWindow* w, int row) { return w->grid()->item(row - 1, 1)->text(); }
    // The rows (1-based) the grid shows selected.
    static QList<int> selected(ChannelWindow* w)
    {
        QList<int> rows;
        for (const QTableWidgetItem* item : w->grid()->selectedItems())
            if (!rows.contains(item->row() + 1))
                rows << item->row() + 1;
        std::sort(rows.begin(), rows.end());
        return rows;
    }
    // A mouse click on a row's frequency, then what the click posted (a cursor going back to a
    // refused text) has run.
    static void clickRow(ChannelWindow* w, int row, Qt::KeyboardModifiers modifiers = Qt::NoModifier)
    {
        QTableWidget* grid = w->grid();
        QTest::mouseClick(grid->viewport(), Qt::LeftButton, modifiers,
                          grid->visualItemRect(grid->item(row - 1, 1)).center());
        QCoreApplication::processEvents();
        QCoreApplication::processEvents();
    }
    static const ChannelRecord* find(const RadioDocument& doc, int mode, int group, int id)
    {
        const int slot = FindChannelSlot(doc, mode, group, id);
        return slot ? &doc.Channels[mode][slot][group] : nullptr;
    }
    // Ctrl+Home, then Down: the row alone is selected.
    static void goTo(ChannelWindow* w, int row)
    {
        w->grid()->setFocus();
        QTest::keyClick(w->grid(), Qt::Key_Home, Qt::ControlModifier);
        for (int r = 1; r < row; ++r)
            QTest::keyClick(w->grid(), Qt::Key_Down);
    }
    // Rows 1.. get the frequencies, typed straight in, each followed by Enter.
    static void fillRows(ChannelWindow* w, const QStringList& frequencies)
    {
        for (int row = 1; row <= frequencies.size(); ++row) {
            goTo(w, row);
            typeIn(frequencies[row - 1]);
            QTest::keyClick(w->frequencyEditor(), Qt::Key_Return);
        }
    }
    // Keys as a user types them: each to the widget that has the focus by then.
    static void typeIn(const QString& text)
    {
        for (const QChar c : text)
            QTest::keyClicks(QApplication::focusWidget(), QString(c));
    }
    // Undo takes the last step back to `before` and names it `step`.
    static void undoes(TestProgram& program, const RadioDocument& before, const QString& step)
    {
        QAction* undo = item(program, "mnuEditUndo");
        QCOMPARE(undo->text(), QStringLiteral("&Undo ") + step);
        undo->trigger();
        QVERIFY(SameDocument(program.app.Doc, before));
    }
};

void ChannelGridTest::typingGoesStraightIn()
{
    TestInstall install;
    TestProgram program(install, QStringLiteral("en_US"), TestEditors::Real);
    ChannelWindow* w = showChannels(program);
    RadioDocument& doc = program.app.Doc;
    const int mode = ActiveMode(doc.Data);
    const int group = w->shownGroup();

    // Digits on a row open the editor with them; Enter stores them and goes on.
    goTo(w, 3);
    typeIn(QStringLiteral("28.3"));
    QVERIFY(w->frequencyEditor()->isVisible());
    QCOMPARE(w->frequencyEditor()->text(), QStringLiteral("28.3"));
    QTest::keyClick(w->frequencyEditor(), Qt::Key_Return);
    QCOMPARE(find(doc, mode, group, 3)->RxFreq.field().text(), QStringLiteral("283000  "));
    QCOMPARE(w->currentRow(), 4);
    typeIn(QStringLiteral(".5"));
    QCOMPARE(w->frequencyEditor()->text(), QStringLiteral(".5"));
    QTest::keyClick(w->frequencyEditor(), Qt::Key_Escape);
    QVERIFY(!find(doc, mode, group, 4));

    // Letters no longer search the rows: the cursor stays where it is and nothing opens.
    goTo(w, 12);
    for (const char* text : {"3", "M", "a"}) {
        if (QString::fromLatin1(text) == QLatin1String("3")) {
            QTest::keyClicks(w->grid(), QString::fromLatin1(text));
            QTest::keyClick(w->frequencyEditor(), Qt::Key_Escape);
        } else {
            QTest::keyClicks(w->grid(), QString::fromLatin1(text));
            QVERIFY(!w->frequencyEditor()->isVisible());
        }
        QCOMPARE(w->currentRow(), 12);
    }

    // F2 opens the editor on the row's frequency, all of it selected.
    goTo(w, 3);
    QTest::keyClick(w->grid(), Qt::Key_F2);
    QVERIFY(w->frequencyEditor()->isVisible());
    QCOMPARE(w->frequencyEditor()->text(), QStringLiteral("28.3000"));
    QCOMPARE(w->frequencyEditor()->selectedText(), QStringLiteral("28.3000"));
    QVERIFY(program.prompt.asked.isEmpty());
}

void ChannelGridTest::refusedTextStaysForCorrection()
{
    TestInstall install;
    TestProgram program(install, QStringLiteral("en_US"), TestEditors::Real);
    ChannelWindow* w = showChannels(program);
    RadioDocument& doc = program.app.Doc;
    const int mode = ActiveMode(doc.Data);
    const int group = w->shownGroup();
    const Band band = program.app.DocState.WorkBand;
    goTo(w, 1);
    const QString before = cell(w, 1);
    const RadioDocument unchanged = doc;

    typeIn(QStringLiteral("31"));
    QTest::keyClick(w->frequencyEditor(), Qt::Key_Return);
    // The box keeps its first line and names the band's limits on a second one.
    QCOMPARE(program.prompt.ids(), QList<PromptId>{PromptId::InvalidInput});
    const QStringList lines = program.prompt.asked.first().text.split(QLatin1Char('\n'));
    QCOMPARE(lines.size(), 2);
    QCOMPARE(lines[0], Text(Msg::FreqOutOfRange, kEnglish));
    QCOMPARE(lines[1], QStringLiteral("Allowed: ") + BandText(band));
    // The text waits in the editor, the channel keeps its frequency.
    QVERIFY(w->frequencyEditor()->isVisible());
    QCOMPARE(w->frequencyEditor()->text(), QStringLiteral("31"));
    QCOMPARE(w->currentRow(), 1);
    QVERIFY(SameDocument(doc, unchanged));

    // Corrected, it is stored as typed text always is.
    QTest::keyClicks(w->frequencyEditor(), QStringLiteral("29.5"));
    QTest::keyClick(w->frequencyEditor(), Qt::Key_Return);
    QCOMPARE(find(doc, mode, group, 1)->RxFreq.field().text(), QStringLiteral("295000  "));
    QCOMPARE(cell(w, 1), QStringLiteral("29.5000"));
    QVERIFY(before != cell(w, 1));

    // Leaving the editor with a refused text tells once more, changes nothing and brings the
    // text back in the editor on its row; only Escape throws it away.
    const RadioDocument stored = doc;
    goTo(w, 2);
    const QString second = cell(w, 2);
    typeIn(QStringLiteral("99"));
    w->groupSelector()->setFocus();
    QCOMPARE(program.prompt.count(PromptId::InvalidInput), 2);
    QVERIFY(w->frequencyEditor()->isVisible());
    QCOMPARE(w->frequencyEditor()->text(), QStringLiteral("99"));
    QCOMPARE(QApplication::focusWidget(), w->frequencyEditor());
    QCOMPARE(w->currentRow(), 2);
    QVERIFY(doc.Channels == stored.Channels); // the editor only moved the remembered row
    QCOMPARE(cell(w, 2), second);

    // Tab and the arrows keep it too, and the cursor stays on its row.
    for (const Qt::Key key : {Qt::Key_Tab, Qt::Key_Down, Qt::Key_PageUp}) {
        QTest::keyClick(w->frequencyEditor(), key);
        QVERIFY(w->frequencyEditor()->isVisible());
        QCOMPARE(w->frequencyEditor()->text(), QStringLiteral("99"));
        QCOMPARE(w->currentRow(), 2);
    }
    QCOMPARE(program.prompt.count(PromptId::InvalidInput), 5);
    // A click on another row leaves the cursor and the text where they were, too.
    const QRect fifth = w->grid()->visualItemRect(w->grid()->item(4, 1));
    QTest::mouseClick(w->grid()->viewport(), Qt::LeftButton, Qt::NoModifier, fifth.center());
    QTRY_COMPARE(w->currentRow(), 2);
    QVERIFY(w->frequencyEditor()->isVisible());
    QCOMPARE(w->frequencyEditor()->text(), QStringLiteral("99"));
    QTest::keyClick(w->frequencyEditor(), Qt::Key_Escape);
    QVERIFY(!w->frequencyEditor()->isVisible());
    QVERIFY(doc.Channels == stored.Channels);
    QCOMPARE(cell(w, 2), second);
}

// Saving or closing the window with a refused text in the editor goes on without it: the
// channel keeps its frequency, the file holds the document, and nothing hangs.
void ChannelGridTest::closingWithARefusedText()
{
    TestInstall install;
    TestProgram program(install, QStringLiteral("en_US"), TestEditors::Real);
    ChannelWindow* w = showChannels(program);
    const RadioDocument before = program.app.Doc;
    goTo(w, 2);
    typeIn(QStringLiteral("99"));
    program.files.names = {install.filePath(QStringLiteral("saved.dat"))};
    program.prompt.setStandingAnswer(PromptAnswer::Ok);
    item(program, "mnuFileSaveAs")->trigger();
    QVERIFY(QFile::exists(install.filePath(QStringLiteral("saved.dat"))));
    QVERIFY(program.app.Doc.Channels == before.Channels);
    QVERIFY(w->frequencyEditor()->isVisible()); // still waiting on its row
    QCOMPARE(w->frequencyEditor()->text(), QStringLiteral("99"));
    item(program, "mnuWindowClose")->trigger();
    QTRY_VERIFY(!program.window->childWindow(ChildKind::ChannelInfo));
    QVERIFY(program.prompt.count(PromptId::InvalidInput) <= 3);
    QVERIFY(program.app.Doc.Channels == before.Channels);
}

// Up, Down, PageUp and PageDown in the editor act as in a spreadsheet: the text goes to its own
// row, then the cursor moves, and what is typed next goes to the row the cursor is on.
void ChannelGridTest::arrowsStoreTheTextOnItsOwnRow()
{
    TestInstall install;
    TestProgram program(install, QStringLiteral("en_US"), TestEditors::Real);
    ChannelWindow* w = showChannels(program);
    RadioDocument& doc = program.app.Doc;
    const int mode = ActiveMode(doc.Data);
    const int group = w->shownGroup();
    const struct {
        Qt::Key key;
        int from;
        int to;
        const char* text;
    } moves[] = {
        {Qt::Key_Down, 7, 8, "28.5"},
        {Qt::Key_Up, 8, 7, "28.6"},
        {Qt::Key_PageDown, 3, 0, "28.7"}, // 0: further down than the row it left
        {Qt::Key_PageUp, 20, -1, "28.8"}, // -1: further up
    };
    for (const auto& move : moves) {
        goTo(w, move.from);
        typeIn(QString::fromLatin1(move.text));
        QTest::keyClick(w->frequencyEditor(), move.key);
        QVERIFY(!w->frequencyEditor()->isVisible());
        QCOMPARE(ShowStoredFrequency(find(doc, mode, group, move.from)->RxFreq, program.app.DocState.WorkBand).text,
                 QString::fromLatin1(move.text) + QStringLiteral("000"));
        if (move.to > 0)
            QCOMPARE(w->currentRow(), move.to);
        else if (move.to == 0)
            QVERIFY(w->currentRow() > move.from);
        else
            QVERIFY(w->currentRow() < move.from);
        // The next digits open the editor on the row the cursor is on now.
        const int now = w->currentRow();
        typeIn(QStringLiteral("2"));
        QVERIFY(w->frequencyEditor()->isVisible());
        QVERIFY(w->frequencyEditor()->geometry().intersects(w->grid()->visualItemRect(w->grid()->item(now - 1, 1))));
        QTest::keyClick(w->frequencyEditor(), Qt::Key_Escape);
    }
    QVERIFY(program.prompt.asked.isEmpty());
}

// The panel shows the selected channels however the selection was made, so a pick there goes
// to the channels it shows.
void ChannelGridTest::panelFollowsEveryWayOfSelecting()
{
    TestInstall install;
    TestProgram program(install, QStringLiteral("en_US"), TestEditors::Real);
    ChannelWindow* w = showChannels(program);
    RadioDocument& doc = program.app.Doc;
    const int mode = ActiveMode(doc.Data);
    const int group = w->shownGroup();
    QStringList frequencies;
    for (int row = 1; row <= 10; ++row)
        frequencies << QStringLiteral("28.%1").arg(row * 10);
    fillRows(w, frequencies);
    for (int id = 1; id <= 5; ++id)
        doc.Channels[mode][FindChannelSlot(doc, mode, group, id)][group].BusyLock = 1;
    program.window->documentEditor().commit(QStringLiteral("setup"));
    ChannelDetailPanel* detail = w->detailPanel();
    QTableWidget* grid = w->grid();
    const auto click = [w](int row, Qt::KeyboardModifiers modifiers = Qt::NoModifier) { clickRow(w, row, modifiers); };

    click(1);
    click(5, Qt::ShiftModifier);
    QCOMPARE(detail->title(), QStringLiteral("More Information -- CH 1, 2, 3, 4, 5"));
    QCOMPARE(detail->shownText(DetailField::Busy), QStringLiteral("ON"));
    click(10);
    QCOMPARE(detail->title(), QStringLiteral("More Information -- CH 10"));
    QCOMPARE(detail->shownText(DetailField::Busy), QStringLiteral("OFF"));
    click(3, Qt::ControlModifier);
    QCOMPARE(detail->title(), QStringLiteral("More Information -- CH 3, 10"));
    QCOMPARE(detail->selector(DetailField::Busy)->currentIndex(), -1); // they differ
    click(3, Qt::ControlModifier);
    QCOMPARE(detail->title(), QStringLiteral("More Information -- CH 10"));

    // A pick then goes to channel 10 alone.
    const RadioDocument before = doc;
    detail->selector(DetailField::Busy)->setFocus();
    QTest::keyClick(detail->selector(DetailField::Busy), Qt::Key_Down);
    RadioDocument expected = before;
    for (ChannelRecord* ch : RowChannels(expected, group, {10}))
        StoreDetail(*ch, DetailField::Busy, 1, QStringLiteral("ON"));
    QVERIFY(SameDocument(doc, expected));

    // Select All, and a selection the program makes (Undo puts the rows back as they were).
    grid->setFocus();
    QTest::keyClick(grid, Qt::Key_A, Qt::ControlModifier);
    QVERIFY2(detail->title().startsWith(QStringLiteral("More Information -- CH 1, 2, 3, 4, 5, 6, 7, 8, 9, 10")),
             qPrintable(detail->title()));
    click(2);
    QCOMPARE(detail->title(), QStringLiteral("More Information -- CH 2"));

    // After Undo by Ctrl+Z the grid shows the one row the document names, selected alone, and
    // the panel shows its channel: the Ctrl still held must not add it to the rows selected before.
    click(4);
    typeIn(QStringLiteral("29.1"));
    QTest::keyClick(w->frequencyEditor(), Qt::Key_Return);
    typeIn(QStringLiteral("29.2"));
    QTest::keyClick(w->frequencyEditor(), Qt::Key_Return);
    typeIn(QStringLiteral("31"));
    QTest::keyClick(w->frequencyEditor(), Qt::Key_Return);
    QTest::keyClick(w->frequencyEditor(), Qt::Key_Escape);
    QTest::keyClick(w->grid(), Qt::Key_Z, Qt::ControlModifier);
    QTest::keyClick(w->grid(), Qt::Key_Z, Qt::ControlModifier);
    QCOMPARE(item(program, "mnuEditRedo")->text(), QStringLiteral("&Redo frequency of %1 A 4").arg(WorkModeText(mode)));
    const QList<QTableWidgetItem*> selected = w->grid()->selectedItems();
    QCOMPARE(selected.size(), 1);
    QCOMPARE(selected.first()->row() + 1, w->currentRow());
    QCOMPARE(detail->title(), QStringLiteral("More Information -- CH %1").arg(w->currentRow()));
}

void ChannelGridTest::deleteKeyDeletesSelectedRows()
{
    TestInstall install;
    TestProgram program(install, QStringLiteral("en_US"), TestEditors::Real);
    ChannelWindow* w = showChannels(program);
    RadioDocument& doc = program.app.Doc;
    const int mode = ActiveMode(doc.Data);
    const int group = w->shownGroup();
    fillRows(w, {"28.1", "28.2", "28.3", "28.4", "28.5"});
    const RadioDocument before = doc;

    // Rows 2..4 by Shift+Down, then Delete: the rules delete each of them, as emptied cells.
    goTo(w, 2);
    QTest::keyClick(w->grid(), Qt::Key_Down, Qt::ShiftModifier);
    QTest::keyClick(w->grid(), Qt::Key_Down, Qt::ShiftModifier);
    QTest::keyClick(w->grid(), Qt::Key_Delete);
    RadioDocument expected = before;
    const Band band = program.app.DocState.WorkBand;
    DeleteRowChannels(ChannelEditContext{expected, band}, group, {2, 3, 4});
    QVERIFY(SameDocument(doc, expected));
    for (int row : {2, 3, 4}) {
        QVERIFY(!find(doc, mode, group, row));
        QCOMPARE(cell(w, row), QString());
    }
    QVERIFY(find(doc, mode, group, 1) && find(doc, mode, group, 5));
    undoes(program, before,
           QStringLiteral("delete channels of %1 %2").arg(WorkModeText(mode), GroupLetter(int16_t(group))));
    QCOMPARE(cell(w, 3), QStringLiteral("28.3000"));

    // BackSpace does the same on one row.
    goTo(w, 5);
    QTest::keyClick(w->grid(), Qt::Key_Backspace);
    QVERIFY(!find(doc, mode, group, 5));
    QVERIFY(program.prompt.asked.isEmpty());
}

void ChannelGridTest::tabReachesEverySelectorInOrder()
{
    TestInstall install;
    TestProgram program(install, QStringLiteral("en_US"), TestEditors::Real);
    ChannelWindow* w = showChannels(program);
    goTo(w, 1);
    QVERIFY(w->detailPanel()->isVisible());
    QList<QWidget*> expected{w->workModeSelector(), w->groupSelector(), w->workGroupSelector(), w->grid()};
    for (GroupReference ref : kGroupReferences)
        expected << w->groupPanel()->referenceSelector(ref);
    expected << w->groupPanel()->validSelector();
    for (QComboBox* combo : w->detailPanel()->findChildren<QComboBox*>())
        expected << combo;
    expected << w->findChild<QPushButton*>(QStringLiteral("CommandClose"));
    // Screen order: the boxes are found top to bottom, left to right.
    std::stable_sort(expected.begin() + 4 + 5, expected.end() - 1, [w](QWidget* a, QWidget* b) {
        const QPoint pa = a->mapTo(w, QPoint()), pb = b->mapTo(w, QPoint());
        return pa.x() != pb.x() ? pa.x() < pb.x() : pa.y() < pb.y();
    });

    w->workModeSelector()->setFocus();
    QList<QWidget*> forward{QApplication::focusWidget()};
    for (int i = 1; i < expected.size(); ++i) {
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        forward << QApplication::focusWidget();
    }
    QCOMPARE(forward, expected);
    QList<QWidget*> backward{QApplication::focusWidget()};
    for (int i = 1; i < expected.size(); ++i) {
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Backtab, Qt::ShiftModifier);
        backward.prepend(QApplication::focusWidget());
    }
    QCOMPARE(backward, expected);
}

void ChannelGridTest::selectedRowsAreEditedTogether()
{
    TestInstall install;
    TestProgram program(install, QStringLiteral("en_US"), TestEditors::Real);
    ChannelWindow* w = showChannels(program);
    RadioDocument& doc = program.app.Doc;
    const int mode = ActiveMode(doc.Data);
    const int group = w->shownGroup();
    fillRows(w, {"28.1", "28.2", "28.3", "28.4"});
    // Channel 2 differs in its tone; 1, 3 and 4 share theirs.
    ChannelRecord& second = doc.Channels[mode][FindChannelSlot(doc, mode, group, 2)][group];
    second.TsqCode = 20;
    program.window->documentEditor().commit(QStringLiteral("setup"));
    const RadioDocument before = doc;

    goTo(w, 1);
    for (int i = 0; i < 3; ++i)
        QTest::keyClick(w->grid(), Qt::Key_Down, Qt::ShiftModifier);
    ChannelDetailPanel* detail = w->detailPanel();
    QVERIFY(detail->isVisible());
    QCOMPARE(detail->title(), QStringLiteral("More Information -- CH 1, 2, 3, 4"));
    QCOMPARE(detail->selector(DetailField::Tsq)->currentIndex(), -1); // they differ
    QCOMPARE(detail->shownText(DetailField::Busy), QStringLiteral("OFF"));

    // One pick stores into all four, as a pick on each of them would, and is one step.
    detail->selector(DetailField::Busy)->setFocus();
    QTest::keyClick(detail->selector(DetailField::Busy), Qt::Key_Down);
    RadioDocument expected = before;
    std::vector<ChannelRecord*> channels = RowChannels(expected, group, {1, 2, 3, 4});
    QCOMPARE(channels.size(), std::size_t(4));
    for (ChannelRecord* ch : channels)
        StoreDetail(*ch, DetailField::Busy, 1, QStringLiteral("ON"));
    QVERIFY(SameDocument(doc, expected));
    QCOMPARE(second.TsqCode, int16_t(20));
    undoes(program, before,
           QStringLiteral("BUSY of 4 channels of %1 %2").arg(WorkModeText(mode), GroupLetter(int16_t(group))));

    // A single row shows its own channel again.
    goTo(w, 2);
    QCOMPARE(detail->title(), QStringLiteral("More Information -- CH 2"));
    QCOMPARE(detail->selector(DetailField::Tsq)->currentIndex(), 20);
}

// The task a new user timed: forty frequencies typed into a group, then two settings of
// five channels, by keyboard alone. The key sequence is the one the README gives.
void ChannelGridTest::fortyChannelsAndFiveDetailsByKeyboard()
{
    TestInstall install;
    TestProgram program(install, QStringLiteral("en_US"), TestEditors::Real);
    ChannelWindow* w = showChannels(program);
    RadioDocument& doc = program.app.Doc;
    const int mode = ActiveMode(doc.Data);
    const int group = w->shownGroup();
    w->grid()->setFocus();
    QCOMPARE(w->currentRow(), 1);
    int keys = 0;
    const auto press = [&keys](Qt::Key key, Qt::KeyboardModifiers modifiers = Qt::NoModifier) {
        QTest::keyClick(QApplication::focusWidget(), key, modifiers);
        ++keys;
    };
    const auto type = [&keys](const QString& text) {
        for (const QChar c : text) {
            QTest::keyClicks(QApplication::focusWidget(), QString(c));
            ++keys;
        }
    };
    for (int n = 0; n < 40; ++n) {
        type(QStringLiteral("28.%1").arg(15 + 10 * n, 3, 10, QLatin1Char('0')));
        press(Qt::Key_Return);
    }
    QCOMPARE(w->currentRow(), 1); // past row 40 the cursor is back on row 1
    for (int i = 0; i < 4; ++i)
        press(Qt::Key_Down, Qt::ShiftModifier);
    // Past the group panel's five selectors to TSQ; "D" picks the first DQT code.
    for (int i = 0; i < 6; ++i)
        press(Qt::Key_Tab);
    QCOMPARE(QApplication::focusWidget(), w->detailPanel()->selector(DetailField::Tsq));
    type(QStringLiteral("D"));
    for (int i = 0; i < 5; ++i)
        press(Qt::Key_Tab);
    QCOMPARE(QApplication::focusWidget(), w->detailPanel()->selector(DetailField::Busy));
    press(Qt::Key_Down);
    QVERIFY2(keys <= 300, qPrintable(QString::number(keys)));

    for (int id = 1; id <= 40; ++id) {
        const ChannelRecord* ch = find(doc, mode, group, id);
        QVERIFY(ch);
        QCOMPARE(ShowStoredFrequency(ch->RxFreq, program.app.DocState.WorkBand).text,
                 QStringLiteral("28.%1").arg(15 + 10 * (id - 1), 3, 10, QLatin1Char('0')) + QLatin1Char('0'));
        QCOMPARE(ch->TsqCode, int16_t(id <= 5 ? 39 : 8));
        QCOMPARE(ch->BusyLock, int16_t(id <= 5 ? 1 : 0));
    }
    QVERIFY(program.prompt.asked.isEmpty());
}

void ChannelGridTest::copiedRowsPasteIntoAnotherGroup()
{
    TestInstall install;
    TestProgram program(install, QStringLiteral("en_US"), TestEditors::Real);
    ChannelWindow* w = showChannels(program);
    RadioDocument& doc = program.app.Doc;
    const int mode = ActiveMode(doc.Data);
    QCOMPARE(w->shownGroup(), 1);
    fillRows(w, {"28.6", "28.7", "28.8"});
    doc.Channels[mode][FindChannelSlot(doc, mode, 1, 2)][1].TsqCode = 45;

    // Rows 1..3 copied: the export's columns with their header, tab-separated.
    goTo(w, 1);
    QTest::keyClick(w->grid(), Qt::Key_Down, Qt::ShiftModifier);
    QTest::keyClick(w->grid(), Qt::Key_Down, Qt::ShiftModifier);
    QTest::keyClick(w->grid(), Qt::Key_C, Qt::ControlModifier);
    const QString copied = QApplication::clipboard()->text();
    const QStringList lines = copied.split(QLatin1Char('\n'), Qt::SkipEmptyParts);
    QCOMPARE(lines.size(), 4);
    QCOMPARE(lines[0], QString::fromUtf8(ChannelsToCsv(doc))
                           .section(QStringLiteral("\r\n"), 0, 0)
                           .replace(QLatin1Char(','), QLatin1Char('\t')));
    QVERIFY(lines[2].contains(QStringLiteral("\t2\t28.7000\t") + ToneCodeText(45)));

    // Into group B from its channel 1 down: B's channel 1 is replaced, so it asks first.
    QTest::keyClick(w->groupSelector(), Qt::Key_Down);
    QCOMPARE(w->shownGroup(), 2);
    QVERIFY(find(doc, mode, 2, 1));
    program.window->documentEditor().commit(QStringLiteral("setup"));
    const RadioDocument before = doc;
    goTo(w, 1);
    program.prompt.answers = {PromptAnswer::No};
    QTest::keyClick(w->grid(), Qt::Key_V, Qt::ControlModifier);
    QCOMPARE(program.prompt.ids(), QList<PromptId>{PromptId::PasteOverwrite});
    QCOMPARE(program.prompt.asked.first().text, Text(GridText::PasteOverwrite, kEnglish).arg(1));
    QVERIFY(SameDocument(doc, before));

    program.prompt.answers = {PromptAnswer::Yes};
    QTest::keyClick(w->grid(), Qt::Key_V, Qt::ControlModifier);
    RadioDocument expected = before;
    const ChannelPaste rules = PasteChannelRows(copied.toUtf8(), expected, kEnglish, PasteTarget{mode, 2, 1});
    QVERIFY(rules.import.imported);
    QCOMPARE(rules.overwritten, 1);
    QVERIFY(SameDocument(doc, expected));
    QCOMPARE(cell(w, 2), QStringLiteral("28.7000"));
    QCOMPARE(find(doc, mode, 2, 2)->TsqCode, int16_t(45));
    undoes(program, before, QStringLiteral("paste into %1 B").arg(WorkModeText(mode)));

    // Cut takes the rows away after copying them.
    QTest::keyClick(w->groupSelector(), Qt::Key_Up);
    goTo(w, 3);
    QTest::keyClick(w->grid(), Qt::Key_X, Qt::ControlModifier);
    QVERIFY(!find(doc, mode, 1, 3));
    QVERIFY(QApplication::clipboard()->text().contains(QStringLiteral("28.8000")));
}

// Shift+click and Ctrl+click on the CH No. column select as they do on the frequencies, and
// the Edit menu runs the grid's row actions (showing their keys), a paste leaving every pasted
// row selected.
void ChannelGridTest::namesExtendTheSelectionAndEditMenuActsOnRows()
{
    TestInstall install;
    TestProgram program(install, QStringLiteral("en_US"), TestEditors::Real);
    ChannelWindow* w = showChannels(program);
    RadioDocument& doc = program.app.Doc;
    const int mode = ActiveMode(doc.Data);
    const int group = w->shownGroup();
    fillRows(w, {"28.6", "28.5", "28.4", "28.3", "28.2", "28.1"});
    QTableWidget* grid = w->grid();
    const auto clickName = [&](int row, Qt::KeyboardModifiers modifiers) {
        QTest::mouseClick(grid->viewport(), Qt::LeftButton, modifiers,
                          grid->visualItemRect(grid->item(row - 1, 0)).center());
        QCoreApplication::processEvents();
        QCoreApplication::processEvents();
    };
    clickName(2, Qt::NoModifier);
    QCOMPARE(selected(w), (QList<int>{2}));
    clickName(5, Qt::ShiftModifier);
    QCOMPARE(selected(w), (QList<int>{2, 3, 4, 5}));
    QCOMPARE(w->detailPanel()->title(), QStringLiteral("More Information -- CH 2, 3, 4, 5"));
    clickName(4, Qt::ControlModifier);
    QCOMPARE(selected(w), (QList<int>{2, 3, 5}));
    clickName(4, Qt::ControlModifier);
    QCOMPARE(selected(w), (QList<int>{2, 3, 4, 5}));

    // The Edit menu's items name the grid's keys and act on the rows selected.
    const std::pair<const char*, QKeySequence> keys[] = {{"mnuEditCopy", QKeySequence::Copy},
                                                         {"mnuEditCut", QKeySequence::Cut},
                                                         {"mnuEditPaste", QKeySequence::Paste},
                                                         {"mnuEditDelete", QKeySequence(Qt::Key_Delete)}};
    for (const auto& [name, key] : keys) {
        QVERIFY2(item(program, name), name);
        QVERIFY2(item(program, name)->shortcuts().contains(key), name);
        QVERIFY2(item(program, name)->isEnabled(), name);
    }
    QVERIFY(item(program, "mnuEditSort"));
    item(program, "mnuEditCopy")->trigger();
    QCOMPARE(QApplication::clipboard()->text().count(QLatin1Char('\n')), 5); // the header and four rows

    // Pasted from row 20 down: the four rows come in selected.
    goTo(w, 20);
    const RadioDocument beforePaste = doc;
    item(program, "mnuEditPaste")->trigger();
    QCOMPARE(selected(w), (QList<int>{20, 21, 22, 23}));
    QCOMPARE(w->currentRow(), 20);
    QCOMPARE(cell(w, 21), QStringLiteral("28.4000"));
    QVERIFY(!SameDocument(doc, beforePaste));
    QCOMPARE(w->detailPanel()->title(), QStringLiteral("More Information -- CH 20, 21, 22, 23"));

    // Delete takes the selected rows' channels away, Sort numbers the group by frequency.
    item(program, "mnuEditDelete")->trigger();
    for (int id = 20; id <= 23; ++id)
        QVERIFY(!find(doc, mode, group, id));
    item(program, "mnuEditSort")->trigger();
    QCOMPARE(cell(w, 1), QStringLiteral("28.1000"));
    QCOMPARE(item(program, "mnuEditUndo")->text(),
             QStringLiteral("&Undo ") +
                 Text(GridText::SortStep, kEnglish).arg(WorkModeText(mode) + QStringLiteral(" A")));
    goTo(w, 1);
    item(program, "mnuEditCut")->trigger();
    QVERIFY(!find(doc, mode, group, 1));
    QVERIFY(QApplication::clipboard()->text().contains(QStringLiteral("28.1000")));

    // With another window on show, the items wait for the channel window.
    program.window->ShowChildWindow(ChildKind::DTMF);
    QVERIFY(!item(program, "mnuEditCopy")->isEnabled());
    const RadioDocument beforeDelete = doc;
    item(program, "mnuEditDelete")->trigger();
    QVERIFY(SameDocument(doc, beforeDelete));
    program.window->ShowChildWindow(ChildKind::ChannelInfo);
    QVERIFY(item(program, "mnuEditCopy")->isEnabled());
}

void ChannelGridTest::spreadsheetRowsPasteInBothLanguages_data()
{
    QTest::addColumn<QString>("locale");
    QTest::addColumn<QString>("rows");
    QTest::newRow("Chinese captions, decimal comma")
        << "zh_CN" << QString::fromUtf8("频率\t扫描\tTSQ\r\n28,0150\t删除\tC_001(67.0Hz)\r\n28,1250\t添加\tOff\r\n");
    QTest::newRow("English captions, commas")
        << "en_US" << QStringLiteral("Frequency,Scan,TSQ\r\n28.015,Del,C_001(67.0Hz)\r\n28.125,Add,Off\r\n");
}

void ChannelGridTest::spreadsheetRowsPasteInBothLanguages()
{
    QFETCH(QString, locale);
    QFETCH(QString, rows);
    TestInstall install;
    TestProgram program(install, locale, TestEditors::Real);
    ChannelWindow* w = showChannels(program);
    RadioDocument& doc = program.app.Doc;
    const int mode = ActiveMode(doc.Data);
    const int group = w->shownGroup();
    const int lang = program.app.Settings.LanguageIndex;
    QCOMPARE(lang, locale.startsWith(QLatin1String("zh")) ? int(kChinese) : int(kEnglish));
    QVERIFY(!find(doc, mode, group, 20) && !find(doc, mode, group, 21));
    const RadioDocument before = doc;

    QApplication::clipboard()->setText(rows);
    goTo(w, 20);
    QTest::keyClick(w->grid(), Qt::Key_V, Qt::ControlModifier);
    QVERIFY2(program.prompt.asked.isEmpty(), qPrintable(program.prompt.texts().join(QLatin1Char('\n'))));
    RadioDocument expected = before;
    PasteChannelRows(rows.toUtf8(), expected, lang, PasteTarget{mode, group, 20});
    QVERIFY(SameDocument(doc, expected));
    QCOMPARE(cell(w, 20), QStringLiteral("28.0150"));
    QCOMPARE(cell(w, 21), QStringLiteral("28.1250"));
    QCOMPARE(find(doc, mode, group, 20)->Scan, int16_t(0));
    QCOMPARE(find(doc, mode, group, 20)->TsqCode, int16_t(1));
    QCOMPARE(find(doc, mode, group, 21)->Scan, int16_t(1));

    // A row the band refuses refuses the paste, naming its line and column.
    QApplication::clipboard()->setText(QStringLiteral("Frequency\n28.2\n31.5\n"));
    const RadioDocument pasted = doc;
    goTo(w, 30);
    QTest::keyClick(w->grid(), Qt::Key_V, Qt::ControlModifier);
    QCOMPARE(program.prompt.ids(), QList<PromptId>{PromptId::ImportRefused});
    QVERIFY(program.prompt.asked.first().text.contains(QStringLiteral("31.5")));
    QVERIFY(SameDocument(doc, pasted));
}

void ChannelGridTest::moveInsertAndSortTakeReferencesAlong()
{
    TestInstall install;
    TestProgram program(install, QStringLiteral("en_US"), TestEditors::Real);
    ChannelWindow* w = showChannels(program);
    RadioDocument& doc = program.app.Doc;
    const int mode = ActiveMode(doc.Data);
    const int group = w->shownGroup();
    const QString place = WorkModeText(mode) + QLatin1Char(' ') + GroupLetter(int16_t(group));
    fillRows(w, {"28.4", "28.1", "28.3", "28.2"});
    // Emergency channel 1 is 28.1 (channel 2), dual-watch channel 1 is 28.3 (channel 3).
    doc.Data.Opt.EmgCh1[mode][group] = 2;
    doc.Data.Opt.DwCh1[mode][group] = 3;
    program.window->documentEditor().commit(QStringLiteral("setup"));
    const auto frequencyOf = [&](int id) {
        return ShowStoredFrequency(find(doc, mode, group, id)->RxFreq, program.app.DocState.WorkBand).text;
    };
    const auto references = [&] {
        return std::pair<int, int>(doc.Data.Opt.EmgCh1[mode][group], doc.Data.Opt.DwCh1[mode][group]);
    };

    // Alt+Down swaps channel 2 with 3; the cursor and both references go along.
    RadioDocument before = doc;
    goTo(w, 2);
    QTest::keyClick(w->grid(), Qt::Key_Down, Qt::AltModifier);
    RadioDocument expected = before;
    QCOMPARE(MoveRowChannel(expected, mode, group, 2, 1), RenumberOutcome::Done);
    QVERIFY(SameDocument(doc, expected));
    QCOMPARE(frequencyOf(3), QStringLiteral("28.1000"));
    QCOMPARE(references(), (std::pair<int, int>(3, 2)));
    QCOMPARE(w->currentRow(), 3);
    QCOMPARE(cell(w, 2), QStringLiteral("28.3000"));
    undoes(program, before, QStringLiteral("move ") + place + QStringLiteral(" 2"));
    QCOMPARE(references(), (std::pair<int, int>(2, 3)));

    // Insert on row 1 moves every channel down a number.
    before = doc;
    goTo(w, 1);
    QVERIFY(!find(doc, mode, group, 40));
    QTest::keyClick(w->grid(), Qt::Key_Insert);
    expected = before;
    QCOMPARE(InsertAtRow(expected, mode, group, 1), RenumberOutcome::Done);
    QVERIFY(SameDocument(doc, expected));
    QVERIFY(!find(doc, mode, group, 1));
    QCOMPARE(cell(w, 1), QString());
    QCOMPARE(cell(w, 3), QStringLiteral("28.1000"));
    QCOMPARE(references(), (std::pair<int, int>(3, 4)));

    // Sort by frequency from the grid's menu: 28.1, 28.2, 28.3, 28.4 from channel 1 on.
    before = doc;
    QAction* sort = w->grid()->findChild<QAction*>(QStringLiteral("actionGridSort"));
    QVERIFY(sort && w->grid()->actions().contains(sort));
    sort->trigger();
    expected = before;
    QCOMPARE(SortByFrequency(expected, mode, group), RenumberOutcome::Done);
    QVERIFY(SameDocument(doc, expected));
    QCOMPARE(frequencyOf(1), QStringLiteral("28.1000"));
    QCOMPARE(frequencyOf(2), QStringLiteral("28.2000"));
    QCOMPARE(references(), (std::pair<int, int>(1, 3)));
    undoes(program, before, QStringLiteral("sort ") + place + QStringLiteral(" by frequency"));

    // With channel 40 in use nothing can move down: refused with a word, nothing changed.
    goTo(w, 40);
    typeIn(QStringLiteral("28.9"));
    QTest::keyClick(w->frequencyEditor(), Qt::Key_Return);
    before = doc;
    goTo(w, 1);
    QTest::keyClick(w->grid(), Qt::Key_Insert);
    QCOMPARE(program.prompt.ids(), QList<PromptId>{PromptId::EditorNotice});
    QCOMPARE(program.prompt.asked.first().text, Text(GridText::InsertRefused, kEnglish));
    QVERIFY(SameDocument(doc, before));
    // Alt+Up on row 1 has nowhere to go.
    QTest::keyClick(w->grid(), Qt::Key_Up, Qt::AltModifier);
    QVERIFY(SameDocument(doc, before));
}

void ChannelGridTest::fileMenuPrintsAndExportsTheList()
{
    TestInstall install;
    TestProgram program(install, QStringLiteral("en_US"), TestEditors::Real);
    ChannelWindow* w = showChannels(program);
    // A frequency still being typed is part of the list.
    goTo(w, 7);
    typeIn(QStringLiteral("28.77"));
    // The groups are asked first (Enter takes the proposed ones), then the preview shows.
    QString previewName;
    WhenModalShown([&previewName](QWidget* groups) {
        QCOMPARE(groups->objectName(), QStringLiteral("PrintGroupsWindow"));
        QTest::keyClick(groups, Qt::Key_Return);
        WhenModalShown([&previewName](QWidget* modal) {
            previewName = modal->objectName() + QLatin1Char('|') + modal->accessibleName();
            modal->close();
        });
    });
    item(program, "mnuFilePrintChannels")->trigger();
    QCOMPARE(previewName, QStringLiteral("ChannelListPreview|Print Channel List"));
    QVERIFY(!w->frequencyEditor()->isVisible());

    const QString pdf = install.filePath(QStringLiteral("list.pdf"));
    program.files.names = {pdf};
    WhenModalShown([](QWidget* groups) { QTest::keyClick(groups, Qt::Key_Return); });
    item(program, "mnuFileExportChannelsPdf")->trigger();
    QFile file(pdf);
    QVERIFY(file.open(QIODevice::ReadOnly));
    QVERIFY(file.read(5) == "%PDF-");
    QVERIFY(program.prompt.asked.isEmpty());
}

// Each of these came from a random editing session, shrunk to the few actions that show it.
void ChannelGridTest::faultsFoundByRandomSessions()
{
    TestInstall install;
    TestProgram program(install, QStringLiteral("en_US"), TestEditors::Real);
    ChannelWindow* w = showChannels(program);
    RadioDocument& doc = program.app.Doc;
    QTableWidget* grid = w->grid();
    FrequencyEditor* editor = w->frequencyEditor();
    ChannelDetailPanel* detail = w->detailPanel();
    const auto click = [w](int row, Qt::KeyboardModifiers modifiers = Qt::NoModifier) { clickRow(w, row, modifiers); };
    const auto selected = [grid] {
        QList<int> rows;
        for (const QTableWidgetItem* item : grid->selectedItems())
            if (item->column() == 1)
                rows << item->row() + 1;
        std::sort(rows.begin(), rows.end());
        return rows;
    };
    fillRows(w, {QStringLiteral("28.1"), QStringLiteral("28.2"), QStringLiteral("28.3")});

    // Home visits the names and comes back: its row stays selected, not just under the cursor.
    goTo(w, 2);
    QTest::keyClick(grid, Qt::Key_Home);
    QCoreApplication::processEvents();
    QCOMPARE(selected(), QList<int>{2});

    // Ctrl+A in the editor selects its text even where the platform gives "a" as the key's text.
    goTo(w, 5);
    typeIn(QStringLiteral("28"));
    QKeyEvent selectAll(QEvent::KeyPress, Qt::Key_A, Qt::ControlModifier, QStringLiteral("a"));
    QApplication::sendEvent(editor, &selectAll);
    QCOMPARE(editor->selectedText(), QStringLiteral("28"));
    QTest::keyClick(editor, Qt::Key_Escape);

    // The editor stays over its cell when the columns take new widths.
    goTo(w, 6);
    typeIn(QStringLiteral("2"));
    auto* frame = qobject_cast<QMdiSubWindow*>(w->parentWidget());
    QVERIFY(frame);
    frame->resize(frame->width() + 120, frame->height());
    QCoreApplication::processEvents();
    QCoreApplication::processEvents();
    QCOMPARE(editor->geometry(), grid->visualItemRect(grid->item(5, 1)));
    QTest::keyClick(editor, Qt::Key_Escape);

    // And when the grid takes a new height that brings it to the end of its scrolling: there
    // the last row is kept at the bottom, which moves the rows without a scroll. The editor
    // is there at once.
    goTo(w, 39);
    typeIn(QStringLiteral("2"));
    QScrollBar* bar = grid->verticalScrollBar();
    QCOMPARE(bar->value(), bar->maximum() - 1);
    const QSize frameSize = frame->size();
    frame->resize(frameSize.width(), frameSize.height() + grid->rowHeight(0) + 2);
    QCOMPARE(bar->value(), bar->maximum());
    QCOMPARE(editor->geometry(), grid->visualItemRect(grid->item(38, 1)));
    QTest::keyClick(editor, Qt::Key_Escape);
    frame->resize(frameSize);
    goTo(w, 1);

    // A stored text shows in the panel of several selected rows: row 7 had no channel before.
    click(1);
    click(7, Qt::ControlModifier);
    typeIn(QStringLiteral("28.7"));
    QAction* copy = grid->findChild<QAction*>(QStringLiteral("actionGridCopy"));
    copy->trigger(); // stores the text first
    QCOMPARE(detail->title(), QStringLiteral("More Information -- CH 1, 7"));
    QVERIFY(detail->isVisible());

    // A refused text survives Undo and Redo from the menu: told, kept, nothing undone.
    const RadioDocument before = doc;
    click(8);
    typeIn(QStringLiteral("31"));
    for (const char* name : {"mnuEditUndo", "mnuEditRedo"}) {
        item(program, name)->trigger();
        QCoreApplication::processEvents();
        QVERIFY(DocumentHistory::SameContent(doc, before));
        QVERIFY(editor->isVisible());
        QCOMPARE(editor->text(), QStringLiteral("31"));
    }

    // After the cursor went back to the refused text on a Shift+click, a Shift+click extends
    // from that row.
    click(3, Qt::ShiftModifier);
    QCOMPARE(selected(), QList<int>{8});
    QTest::keyClick(editor, Qt::Key_Escape);
    click(10, Qt::ShiftModifier);
    QCOMPARE(selected(), (QList<int>{8, 9, 10}));

    // A group switched valid gets its channel 1, which the panel of several selected rows shows.
    QTest::keyClick(editor, Qt::Key_Escape);
    const int mode = ActiveMode(doc.Data);
    const int group = w->shownGroup();
    doc.Data.ChannelCount[mode][group] = 0;
    doc.Data.Opt.GroupValid[mode][group] = 0;
    emit program.window->documentEvents().documentRestored();
    click(1);
    click(3, Qt::ShiftModifier);
    QVERIFY(!detail->isVisible());
    QComboBox* valid = w->groupPanel()->validSelector();
    valid->setFocus();
    QTest::keyClick(valid, Qt::Key_Down);
    QVERIFY(find(doc, mode, group, 1));
    QVERIFY(detail->isVisible());
    QCOMPARE(detail->title(), QStringLiteral("More Information -- CH 1"));

    // A right-click inside the selection (for its menu) leaves the row a Shift+click extends
    // from where it was; one outside the selection selects its row alone.
    const auto rightPress = [grid](int row) {
        const QPoint at = grid->visualItemRect(grid->item(row - 1, 1)).center();
        QTest::mousePress(grid->viewport(), Qt::RightButton, {}, at);
        QTest::mouseRelease(grid->viewport(), Qt::RightButton, {}, at);
        QCoreApplication::processEvents();
    };
    click(18);
    click(12, Qt::ShiftModifier);
    rightPress(12);
    QCOMPARE(selected().size(), 7);
    click(20, Qt::ShiftModifier);
    QCOMPARE(selected(), QList<int>({18, 19, 20}));
    rightPress(30);
    QCOMPARE(selected(), QList<int>{30});
}

TRK_GUI_TEST_MAIN(ChannelGridTest)
#include "tst_ChannelGrid.moc"
