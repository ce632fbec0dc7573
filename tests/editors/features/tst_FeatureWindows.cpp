// The optional-features, DTMF and roger-beep windows with their real widgets, offscreen.
#include "GuiTestSupport.h"
#include "RecordingTonePlayer.h"
#include "session/DocumentFiles.h"

#include "document/RadioDocumentOps.h"
#include "editors/features/DtmfWindow.h"
#include "editors/features/OptionFeaturesWindow.h"
#include "editors/features/RogerBeepWindow.h"
#include "files/DataFile.h"
#include "i18n/Texts.h"
#include "image/MemoryImage.h"
#include "rules/DtmfRules.h"
#include "rules/RogerBeepRules.h"
#include "session/DocumentEditor.h"
#include "session/DocumentEvents.h"

#include <QAction>
#include <QCheckBox>
#include <QComboBox>
#include <QFileInfo>
#include <QLineEdit>
#include <QMdiSubWindow>
#include <QProcess>
#include <QPushButton>
#include <QSignalSpy>
#include <QTabBar>
#include <QTabWidget>
#include <QTableWidget>

namespace {

// A started document without a main window, for the windows on their own.
struct Editors {
    // Builds the default document with a fixed clock so every run starts from the same data, and
    // selects English so the captions and list items compared below are the English texts.
    Editors()
    {
        BuildDefaultDocument(app.Doc, app.DocState, FixedClock());
        app.Settings.LanguageIndex = kEnglish;
    }
    AppState app;
    DocumentEvents events;
    // Members are initialized in declaration order, so app and events already exist when editor is
    // built from their parts; the windows under test all edit through this editor and announce
    // through events.
    DocumentEditor editor{app.Doc, app.DocState, app.Settings, events};
};

template <typename T> T* child(QWidget* w, const QString& name)
{
    // Looks the widget up by object name among all descendants; on a miss it logs the name and
    // returns null, so the failing lookup is named in the output before the caller uses the
    // pointer.
    T* found = w->findChild<T*>(name);
    if (!found)
        qWarning("no child %s", qPrintable(name));
    return found;
}

QStringList itemsOf(QComboBox* combo)
{
    // Item texts in index order, so a comparison also checks the order of the list, e.g. {"OFF",
    // "2", "5"}.
    QStringList items;
    for (int i = 0; i < combo->count(); ++i)
        items << combo->itemText(i);
    return items;
}

// Types into a text field as a user does: focus, replace the selected text, leave.
void typeInto(QWidget* window, const QString& name, const QString& text)
{
    auto* edit = child<QLineEdit>(window, name);
    // Focus first and let the event loop deliver the focus-in before selecting; then Backspace
    // empties the field so the typed text replaces the old value entirely.
    edit->setFocus();
    QApplication::processEvents();
    edit->selectAll();
    QTest::keyClick(edit, Qt::Key_Backspace);
    QTest::keyClicks(edit, text);
    // Leaving the field is what makes the windows validate and store it: typed text without a
    // focus-out stays unstored, as voltSwapAndLimits shows with SwrMax.
    edit->clearFocus();
}

// Sequence 1 the only defined one: Recycle and every step as given, the others switched off.
void onlySequenceOne(DataRecord& d, int16_t recycle, RogerTone everyStep)
{
    // Sequences are numbered 1 to 8 and steps 1 to 14; Recycle 0 leaves a sequence undefined, so
    // sequence 1 becomes the only one the refusals protect.
    for (int n = 2; n <= 8; ++n)
        d.RogerSeq[n].Recycle = 0;
    d.RogerSeq[1].Recycle = recycle;
    for (int i = 1; i <= 14; ++i)
        d.RogerSeq[1].Tone[i] = everyStep;
}

void showWindow(QWidget* w)
{
    w->show();
    // Makes the window active so key clicks reach its focused widget; QVERIFY inside this helper
    // records a failure and returns from showWindow only, not from the calling test.
    QApplication::setActiveWindow(w);
    QVERIFY(QTest::qWaitForWindowExposed(w));
}

} // namespace

class TestFeatureWindows : public QObject {
    Q_OBJECT
private slots:
    void typingIntoAutodialMemory()
    {
        Editors e;
        DtmfWindow w(e.editor);
        showWindow(&w);
        // The window opens on the third tab, the autodial memories, with the second tab disabled
        // and the cell editor hidden until a cell is entered.
        QCOMPARE(w.findChild<QTabWidget*>()->currentIndex(), 2);
        QVERIFY(!w.findChild<QTabWidget*>()->isTabEnabled(1));
        QVERIFY(w.editBox()->isHidden());
        QTableWidget* grid = w.grid();
        // Row 2 of the grid is memory 3: rows count from 0 and memories from 1, as the
        // AutodialText check below shows.
        const QRect cell = grid->visualRect(grid->model()->index(2, 1));
        QTest::mouseClick(grid->viewport(), Qt::LeftButton, {}, cell.center());
        QVERIFY(w.editBox()->isVisible());
        QVERIFY(w.editBox()->hasFocus());
        QTest::keyClicks(w.editBox(), QStringLiteral("1a2b"));
        // Lower-case a and b are shown and stored upper-case, and each key is stored at once, with
        // no focus-out needed.
        QCOMPARE(w.editBox()->text(), QStringLiteral("1A2B"));
        QCOMPARE(grid->item(2, 1)->text(), QStringLiteral("1A2B"));
        QCOMPARE(AutodialText(e.app.Doc.Data.Opt, 3), QStringLiteral("1A2B"));
        // Refused keys, then a full memory takes no 17th character.
        QTest::keyClicks(w.editBox(), QStringLiteral("eE x+"));
        QCOMPARE(w.editBox()->text(), QStringLiteral("1A2B"));
        // The memory holds 16 characters: "1A2B" plus the first 12 of these 15 fill it, and the
        // trailing "ABC" is dropped.
        QTest::keyClicks(w.editBox(), QStringLiteral("*#0123456789ABC"));
        QCOMPARE(AutodialText(e.app.Doc.Data.Opt, 3), QStringLiteral("1A2B*#0123456789"));
        QCOMPARE(e.app.Doc.Data.Opt.AutodialCode[3].raw(), QByteArray("1A2B*#0123456789"));
        // Enter moves the focus on; what was typed is already stored.
        QTest::keyClick(w.editBox(), Qt::Key_Return);
        QVERIFY(!w.editBox()->hasFocus());
        // Keyboard alone: arrow down in the grid opens memory 4.
        grid->setFocus();
        // Down from row 2 moves the current cell to row 3 and opens its editor with the focus, so
        // memory 4 can be edited without the mouse.
        QTest::keyClick(grid, Qt::Key_Down);
        QVERIFY(w.editBox()->hasFocus());
        QTest::keyClicks(w.editBox(), QStringLiteral("9"));
        QCOMPARE(AutodialText(e.app.Doc.Data.Opt, 4), QStringLiteral("9"));
    }

    void typingOnTheGridKeepsEveryKey()
    {
        Editors e;
        DtmfWindow w(e.editor);
        showWindow(&w);
        w.grid()->setFocus();
        // The key that opens memory 1 from the grid is kept as its first character; processEvents
        // lets the editor open before the second key goes to it, giving "57".
        QTest::keyClick(w.grid(), '5');
        QApplication::processEvents();
        QTest::keyClick(w.editBox(), '7');
        QCOMPARE(AutodialText(e.app.Doc.Data.Opt, 1), QStringLiteral("57"));
    }

    void undoKeysInATextFieldAreTheProgramsUndo()
    {
        Editors e;
        OptionFeaturesWindow w(e.editor);
        // A window action with the standard Undo shortcut stands for the program's Undo; Ctrl+Z
        // pressed in the focused line edit must trigger it once rather than the field's own undo.
        auto* undo = new QAction(&w);
        undo->setShortcut(QKeySequence::Undo);
        w.addAction(undo);
        QSignalSpy undone(undo, &QAction::triggered);
        showWindow(&w);
        auto* swrMax = child<QLineEdit>(&w, QStringLiteral("SwrMax"));
        swrMax->setFocus();
        QTest::keyClick(swrMax, Qt::Key_Z, Qt::ControlModifier);
        QCOMPARE(undone.count(), 1);
    }

    void encodePageStoresWhatItShows()
    {
        Editors e;
        // Neither value has a list item: opening the DTMF window shows "0" and "D Code" and stores
        // those, unlike the optional-features window, which opens without writing.
        e.app.Doc.Data.Opt.DtmfStarHashTone = 3;
        e.app.Doc.Data.Opt.DtmfDKey = 20;
        DtmfWindow w(e.editor);
        QCOMPARE(child<QComboBox>(&w, "DtmfStarHashTone")->currentText(), QStringLiteral("0"));
        QCOMPARE(child<QComboBox>(&w, "DtmfDKey")->currentText(), QStringLiteral("D Code"));
        QCOMPARE(e.app.Doc.Data.Opt.DtmfStarHashTone, int16_t(0));
        QCOMPARE(e.app.Doc.Data.Opt.DtmfDKey, int16_t(0));
        auto* send = child<QComboBox>(&w, "DtmfSendTime");
        send->setFocus();
        QTest::keyClick(send, Qt::Key_End);
        // End picks the last item of the send-time list, which stores 50.
        QCOMPARE(e.app.Doc.Data.Opt.DtmfSendTime, int16_t(50));
    }

    void emptyingMemoryFiveClearsEveryReference()
    {
        Editors e;
        OptionRecord& opt = e.app.Doc.Data.Opt;
        // Memory 5 is referenced three times below (a channel's BotCode, another's CallCode,
        // PubEot); memory 2 is referenced by PubBot and must stay untouched.
        StoreAutodialCode(opt, 5, QStringLiteral("55"));
        StoreAutodialCode(opt, 2, QStringLiteral("2"));
        e.app.Doc.Channels[0][1][1].BotCode = 5;
        e.app.Doc.Channels[1][3][9].CallCode = 5;
        opt.PubEot = 5;
        opt.PubBot = 2;
        // Constructed but never shown: it still follows the DTMF changes through the shared
        // events, and its PubEot list starts with memory 5 selected.
        OptionFeaturesWindow features(e.editor);
        QCOMPARE(child<QComboBox>(&features, "PubEot")->currentText(), QStringLiteral("5"));
        DtmfWindow w(e.editor);
        showWindow(&w);
        QSignalSpy changed(&e.events, &DocumentEvents::dtmfCodesChanged);
        w.enterCell(5);
        QTest::keyClick(w.editBox(), Qt::Key_End);
        // One Backspace leaves "5", still a code, so nothing is cleared yet; the second empties
        // the memory and clears every reference to 5 to 0.
        QTest::keyClick(w.editBox(), Qt::Key_Backspace);
        QCOMPARE(e.app.Doc.Channels[0][1][1].BotCode, int16_t(5)); // "5" is still a code
        QTest::keyClick(w.editBox(), Qt::Key_Backspace);
        // Each stored keystroke announces dtmfCodesChanged, so the two edits give at least two
        // signals.
        QVERIFY(changed.count() >= 2);
        QCOMPARE(e.app.Doc.Channels[0][1][1].BotCode, int16_t(0));
        QCOMPARE(e.app.Doc.Channels[1][3][9].CallCode, int16_t(0));
        QCOMPARE(opt.PubEot, int16_t(0));
        // With memory 5 empty, only memory 2 remains in all three public-channel lists.
        for (const char* name : {"PubBot", "PubEot", "PubCall"})
            QCOMPARE(itemsOf(child<QComboBox>(&features, name)), (QStringList{"OFF", "2"}));
        QCOMPARE(child<QComboBox>(&features, "PubEot")->currentText(), QStringLiteral("OFF"));
        QCOMPARE(child<QComboBox>(&features, "PubBot")->currentText(), QStringLiteral("2"));
        // A new code in memory 5 brings the number back to the lists, not the references.
        QTest::keyClicks(w.editBox(), QStringLiteral("7"));
        // Typing into the now-empty memory 5 restores its list item but not the cleared
        // references.
        QCOMPARE(itemsOf(child<QComboBox>(&features, "PubEot")), (QStringList{"OFF", "2", "5"}));
        QCOMPARE(opt.PubEot, int16_t(0));
        QCOMPARE(child<QComboBox>(&features, "PubEot")->currentText(), QStringLiteral("OFF"));
    }

    void openingShowsWithoutWriting()
    {
        Editors e;
        e.app.Doc.Data.Opt.TotTime = 7;
        e.app.Doc.Data.Opt.MicLevel = 0;
        e.app.Doc.Data.Opt.Beep = 2;
        e.app.Doc.Data.Opt.Rtix = 1200;
        // The expected document is the one given, except Rtix, which opening changes from 1200 to
        // 1000; every other stored value, including TotTime 7 and Beep 2, stays as it was.
        RadioDocument expected = e.app.Doc;
        expected.Data.Opt.Rtix = 1000;
        OptionFeaturesWindow w(e.editor);
        QVERIFY(e.app.Doc.Data == expected.Data);
        // Out-of-list values are shown but not stored: TotTime 7 reads "60s", MicLevel 0 reads "1"
        // and Beep 2 reads as checked.
        QCOMPARE(child<QComboBox>(&w, "TotTime")->currentText(), QStringLiteral("60s"));
        QCOMPARE(child<QComboBox>(&w, "MicLevel")->currentText(), QStringLiteral("1"));
        QVERIFY(child<QCheckBox>(&w, "Beep")->isChecked());
        QCOMPARE(child<QLineEdit>(&w, "TxOffset")->text(), QStringLiteral("0.0100"));
        QCOMPARE(child<QLineEdit>(&w, "SwrMax")->text(), QStringLiteral("16.0"));
        QCOMPARE(child<QLineEdit>(&w, "RssiLevel11")->text(), QStringLiteral("36"));
        QCOMPARE(w.windowTitle(), QStringLiteral("Optional Features"));
    }

    // Tab follows the screen: each column top to bottom, the columns left to right, then the
    // RSSI groups, so it never jumps back up or to the left within the columns.
    void tabFollowsTheScreen()
    {
        Editors e;
        OptionFeaturesWindow w(e.editor);
        showWindow(&w);
        // Start from the first visible widget that takes Tab focus, walking the window's focus
        // chain.
        QWidget* first = w.nextInFocusChain();
        while (!(first->focusPolicy() & Qt::TabFocus) || !first->isVisible())
            first = first->nextInFocusChain();
        first->setFocus();
        QList<QWidget*> order{first};
        // At most 200 Tabs; the walk stops when focus wraps back to the first widget or leaves the
        // window.
        for (int i = 0; i < 200; ++i) {
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
            QWidget* now = QApplication::focusWidget();
            if (!now || now == first || !w.isAncestorOf(now))
                break;
            order << now;
        }
        // A widget's top-left in window coordinates, used as its position on screen.
        const auto column = [&w](QWidget* widget) { return widget->mapTo(&w, QPoint(0, 0)); };
        const int rssiTop = column(child<QLineEdit>(&w, "RssiLevel0")).y();
        int seen = 0;
        for (int i = 1; i < order.size(); ++i) {
            const QPoint a = column(order[i - 1]);
            const QPoint b = column(order[i]);
            // Widgets from 40 px above the first RSSI field downwards count as the RSSI groups,
            // and the step into them and the steps inside them are not held to the column rule.
            // Elsewhere a step may go down, go to a column more than 40 px further right even if
            // that column starts higher, or go right along the same row; the failure message names
            // both widgets.
            if (b.y() >= rssiTop - 40 && a.y() < rssiTop - 40)
                continue; // on to the RSSI groups
            if (a.y() >= rssiTop - 40)
                continue; // within the RSSI groups: row by row
            // Down the same column, or on to a column further right.
            QVERIFY2(b.y() > a.y() || b.x() > a.x() + 40 || (b.y() == a.y() && b.x() > a.x()),
                     qPrintable(order[i - 1]->objectName() + " -> " + order[i]->objectName()));
            ++seen;
        }
        // More than 20 checked steps rules out a chain too short to prove anything.
        QVERIFY(seen > 20);
        // The mode boxes come right after Max[V], before the public channel's selectors.
        const qsizetype voltMax = order.indexOf(child<QLineEdit>(&w, "VoltMax"));
        QVERIFY(voltMax >= 0);
        // The mode check boxes start right after VoltMax in the chain.
        QCOMPARE(order.value(voltMax + 1)->objectName(), QStringLiteral("ModeEnable0"));
    }

    void rssiRefusal()
    {
        Editors e;
        OptionFeaturesWindow w(e.editor);
        showWindow(&w);
        typeInto(&w, "RssiLevel2", "16");
        // 16 is refused: the field reverts to the stored 10, shown one higher as 11.
        QCOMPARE(child<QLineEdit>(&w, "RssiLevel2")->text(), QStringLiteral("11"));
        QCOMPARE(e.app.Doc.Data.RssiLevel[2], int16_t(10));
        typeInto(&w, "RssiLevel2", "14");
        // Shown and stored differ by one here too: 14 typed, 13 stored.
        QCOMPARE(child<QLineEdit>(&w, "RssiLevel2")->text(), QStringLiteral("14"));
        QCOMPARE(e.app.Doc.Data.RssiLevel[2], int16_t(13));
        // Only digits, at most two.
        typeInto(&w, "RssiLevel0", "a.5x79");
        // Non-digits are filtered out and at most two digits are kept; the result is refused, so
        // level 0 keeps its stored 0, shown as 1.
        QCOMPARE(e.app.Doc.Data.RssiLevel[0], int16_t(0));
        QCOMPARE(child<QLineEdit>(&w, "RssiLevel0")->text(), QStringLiteral("1"));
    }

    void voltSwapAndLimits()
    {
        Editors e;
        // Volts are stored in tenths: 100 is 10.0 V.
        e.app.Doc.Data.Opt.VoltMax = 100;
        OptionFeaturesWindow w(e.editor);
        showWindow(&w);
        // A minimum above the current maximum swaps them: typing 12 against a maximum of 10.0
        // gives 10.0 to 12.0, stored as 100 and 120.
        typeInto(&w, "VoltMin", "12");
        QCOMPARE(child<QLineEdit>(&w, "VoltMin")->text(), QStringLiteral("10.0"));
        QCOMPARE(child<QLineEdit>(&w, "VoltMax")->text(), QStringLiteral("12.0"));
        QCOMPARE(e.app.Doc.Data.Opt.VoltMin, int16_t(100));
        QCOMPARE(e.app.Doc.Data.Opt.VoltMax, int16_t(120));
        typeInto(&w, "SwrMax", "0.5");
        // 0.5 is below the SWR limit and is raised to 1.2, stored as 12.
        QCOMPARE(e.app.Doc.Data.Opt.SwrMax, int16_t(12));
        typeInto(&w, "TxOffset", "7");
        // 7 is above the offset limit and is lowered to 5.0000, stored in ten-thousandths as
        // 50000.
        QCOMPARE(child<QLineEdit>(&w, "TxOffset")->text(), QStringLiteral("5.0000"));
        QCOMPARE(e.app.Doc.Data.TxOffset, 50000);
        // Write to Radio validates a focused "Max" as if it lost the focus.
        auto* max = child<QLineEdit>(&w, "SwrMax");
        max->setFocus();
        max->selectAll();
        QTest::keyClicks(max, QStringLiteral("25"));
        // Typed but not left, so nothing is stored yet.
        QCOMPARE(e.app.Doc.Data.Opt.SwrMax, int16_t(12));
        w.commitPendingEdits();
        // commitPendingEdits validates the focused field as a focus-out would: 25 is lowered to
        // 20.0, stored as 200.
        QCOMPARE(e.app.Doc.Data.Opt.SwrMax, int16_t(200));
        QCOMPARE(max->text(), QStringLiteral("20.0"));
    }

    void clearingPaEnable()
    {
        Editors e;
        // Mode 4 is PA, as the PubMode display shows; two channels use it and one uses mode 1.
        e.app.Doc.Data.Opt.PubMode = 4;
        e.app.Doc.Channels[0][2][1].Modulation = 4;
        e.app.Doc.Channels[1][7][6].Modulation = 4;
        e.app.Doc.Channels[1][6][6].Modulation = 1;
        OptionFeaturesWindow w(e.editor);
        showWindow(&w);
        QCOMPARE(child<QComboBox>(&w, "PubMode")->currentText(), QStringLiteral("PA"));
        QSignalSpy modes(&e.events, &DocumentEvents::enabledModesChanged);
        auto* pa = child<QCheckBox>(&w, "ModeEnable4");
        pa->setFocus();
        // Space toggles the focused check box off, as a user would.
        QTest::keyClick(pa, Qt::Key_Space);
        QVERIFY(!pa->isChecked());
        QCOMPARE(modes.count(), 1);
        QCOMPARE(e.app.Doc.Data.Opt.ModeEnable[4], int16_t(0));
        // With PA disabled, the public mode list loses PA, and the public mode and each channel
        // using PA fall back to 0, FM; the channel on mode 1 keeps it, and a single
        // enabledModesChanged announces the change.
        QCOMPARE(itemsOf(child<QComboBox>(&w, "PubMode")), (QStringList{"FM", "AM", "USB", "LSB"}));
        QCOMPARE(child<QComboBox>(&w, "PubMode")->currentText(), QStringLiteral("FM"));
        QCOMPARE(e.app.Doc.Data.Opt.PubMode, int16_t(0));
        QCOMPARE(e.app.Doc.Channels[0][2][1].Modulation, int16_t(0));
        QCOMPARE(e.app.Doc.Channels[1][7][6].Modulation, int16_t(0));
        QCOMPARE(e.app.Doc.Channels[1][6][6].Modulation, int16_t(1));
        // The last of FM, AM, USB, LSB cannot be cleared.
        for (const char* name : {"ModeEnable1", "ModeEnable2", "ModeEnable3", "ModeEnable0"})
            child<QCheckBox>(&w, name)->click();
        // Clearing 1, 2 and 3 is accepted; the click on 0 would leave none of FM, AM, USB and LSB,
        // so it is refused and 0 stays checked.
        QVERIFY(child<QCheckBox>(&w, "ModeEnable0")->isChecked());
        QCOMPARE(e.app.Doc.Data.Opt.ModeEnable[0], int16_t(1));
        QCOMPARE(itemsOf(child<QComboBox>(&w, "PubMode")), QStringList{"FM"});
    }

    // A stored value without an item (kept by the refusals while its sequence is the only one
    // defined) reads the same in the lists, the chart, its description and Play, and the window
    // names it.
    void chartListsAndPlayAgree()
    {
        Editors e;
        DataRecord& d = e.app.Doc.Data;
        // Recycle 15 and every step {0, 0}; then step 1 gets a length that no list item shows.
        onlySequenceOne(d, 15, {0, 0});
        d.RogerSeq[1].Tone[1] = {100, 300}; // 1000 Hz for 3000 ms: no such length item
        auto* player = new RecordingTonePlayer;
        RogerBeepWindow w(e.editor, player);
        showWindow(&w);
        // The refusals keep both stored values, since sequence 1 is the only defined one, while
        // the lists show "Off" and "0".
        QCOMPARE(d.RogerSeq[1].Recycle, int16_t(15));
        QCOMPARE(d.RogerSeq[1].Tone[1].Length, int16_t(300));
        QCOMPARE(child<QComboBox>(&w, "Recycle")->currentText(), QStringLiteral("Off"));
        QCOMPARE(child<QComboBox>(&w, "Length1")->currentText(), QStringLiteral("0"));
        auto* chart = w.findChild<QWidget*>(QStringLiteral("rogerChart"));
        QCOMPARE(chart->accessibleDescription(), QStringLiteral("No tone in this sequence"));
        auto* stored = child<QLabel>(&w, "StoredValuesNotice");
        QVERIFY(stored->isVisible());
        // The notice names each stored value that is not shown, with the step length in ms: 300
        // stored reads 3000 ms.
        QVERIFY2(stored->text().endsWith(QStringLiteral(": Recycle 15, step 1 length 3000 ms")),
                 qPrintable(stored->text()));
        // Play sounds what the lists show: nothing.
        child<QPushButton>(&w, "CommandPlay")->click();
        // runToEnd drains the player; an empty event list means nothing was played.
        player->runToEnd();
        QCOMPARE(player->events, QList<ToneEvent>());
        // A value picked from its list is one the lists show: only the other stays named.
        auto* recycle = child<QComboBox>(&w, "Recycle");
        recycle->setFocus();
        // Down from "Off" picks item "1", stored as 1, so the notice lists only the step length.
        QTest::keyClick(recycle, Qt::Key_Down);
        QCOMPARE(d.RogerSeq[1].Recycle, int16_t(1));
        QVERIFY2(stored->text().endsWith(QStringLiteral(": step 1 length 3000 ms")), qPrintable(stored->text()));
    }

    void rogerBeepRefusals()
    {
        Editors e;
        DataRecord& d = e.app.Doc.Data;
        // Sequences 3 to 8 are undefined; sequence 2 keeps its Recycle but gets no lengths, and
        // sequence 1 keeps only step 1's length.
        for (int n = 3; n <= 8; ++n)
            d.RogerSeq[n].Recycle = 0;
        for (int i = 1; i <= 14; ++i)
            d.RogerSeq[2].Tone[i].Length = 0; // Recycle 1 but no length: not defined
        for (int i = 2; i <= 14; ++i)
            d.RogerSeq[1].Tone[i].Length = 0;
        // DefinedSequenceCount confirms that sequence 1 is the only defined sequence before the
        // window opens.
        QCOMPARE(DefinedSequenceCount(d), 1);
        auto* player = new RecordingTonePlayer;
        RogerBeepWindow w(e.editor, player);
        showWindow(&w);
        auto* recycle = child<QComboBox>(&w, "Recycle");
        recycle->setFocus();
        // Up would pick "Off" and leave no defined sequence, so it is refused and the stored 1
        // stays shown.
        QTest::keyClick(recycle, Qt::Key_Up);
        QCOMPARE(recycle->currentText(), QStringLiteral("1"));
        QCOMPARE(d.RogerSeq[1].Recycle, int16_t(1));
        auto* length = child<QComboBox>(&w, "Length1");
        length->setFocus();
        // Home would pick the first length item, which undefines the only sequence, so it is
        // refused; the list keeps 100, the stored 10.
        QTest::keyClick(length, Qt::Key_Home);
        QCOMPARE(length->currentText(), QStringLiteral("100"));
        QCOMPARE(d.RogerSeq[1].Tone[1].Length, int16_t(10));
        // Sequence 2 current: its "Off" is refused too, though sequence 1 is the defined one.
        w.findChild<QTabBar*>()->setCurrentIndex(1);
        QCOMPARE(w.currentSequence(), 2);
        recycle->setFocus();
        QTest::keyClick(recycle, Qt::Key_Up);
        QCOMPARE(recycle->currentText(), QStringLiteral("1"));
        QCOMPARE(d.RogerSeq[2].Recycle, int16_t(1));
        // With sequence 3 defined as well, both changes are accepted and references follow.
        d.RogerSeq[3].Recycle = 1;
        e.app.Doc.Channels[0][1][1].RogerTone = 1;
        d.Opt.PubRoger = 1;
        QSignalSpy changed(&e.events, &DocumentEvents::rogerBeepsChanged);
        w.findChild<QTabBar*>()->setCurrentIndex(0);
        length->setFocus();
        // Now accepted: step 1's length becomes 0, so sequence 1 is no longer defined, and each
        // reference to it, the channel's RogerTone and PubRoger, is cleared, with a single
        // rogerBeepsChanged.
        QTest::keyClick(length, Qt::Key_Home);
        QCOMPARE(d.RogerSeq[1].Tone[1].Length, int16_t(0));
        QCOMPARE(e.app.Doc.Channels[0][1][1].RogerTone, int16_t(0));
        QCOMPARE(d.Opt.PubRoger, int16_t(0));
        QCOMPARE(changed.count(), 1);
    }

    // A sequence shown with a value its lists cannot show stores what they show, as one
    // announced step, so Undo takes back that replacement and not the step before it.
    void showingASequenceIsAnUndoStep()
    {
        Editors e;
        DataRecord& d = e.app.Doc.Data;
        // InterTime counts in tens of ms: 300 is 3000 ms.
        d.RogerSeq[2].InterTime = 300; // past 2550 ms: the list shows 0
        QStringList announced;
        QObject::connect(&e.events, &DocumentEvents::documentEdited,
                         [&announced](const QString& step) { announced << step; });
        RogerBeepWindow w(e.editor, new RecordingTonePlayer);
        showWindow(&w);
        // Drop the announcements made while opening, so only those from showing sequence 2 remain.
        announced.clear();
        w.findChild<QTabBar*>()->setCurrentIndex(1);
        QCOMPARE(d.RogerSeq[2].InterTime, int16_t(0));
        // Showing the tab replaces the value with 0 as one announced edit, whose text names the
        // sequence.
        QCOMPARE(announced, QStringList{QStringLiteral("roger beep 2 as its lists show it")});
    }

    void rogerListFollowsTheSequences()
    {
        Editors e;
        DataRecord& d = e.app.Doc.Data;
        // Sequences 2, 4 and 5 are undefined; PubRoger refers to sequence 3.
        for (int n : {2, 4, 5})
            d.RogerSeq[n].Recycle = 0;
        d.Opt.PubRoger = 3;
        OptionFeaturesWindow features(e.editor);
        QCOMPARE(itemsOf(child<QComboBox>(&features, "PubRoger")), (QStringList{"OFF", "1", "3"}));
        QCOMPARE(child<QComboBox>(&features, "PubRoger")->currentText(), QStringLiteral("3"));
        RogerBeepWindow w(e.editor, new RecordingTonePlayer);
        w.findChild<QTabBar*>()->setCurrentIndex(2);
        auto* recycle = child<QComboBox>(&w, "Recycle");
        // setCurrentIndex alone does not emit activated, so it is emitted by hand, as a user's
        // pick of "Off" would emit it; sequence 3 then drops from the list and PubRoger falls back
        // to 0.
        recycle->setCurrentIndex(0);
        emit recycle->activated(0);
        QCOMPARE(d.Opt.PubRoger, int16_t(0));
        QCOMPARE(itemsOf(child<QComboBox>(&features, "PubRoger")), (QStringList{"OFF", "1"}));
        QCOMPARE(child<QComboBox>(&features, "PubRoger")->currentText(), QStringLiteral("OFF"));
    }

    void chartPixels()
    {
        Editors e;
        RogerSeqEntry& seq = e.app.Doc.Data.RogerSeq[1];
        // Reset the sequence so that only steps 1 and 2 have values.
        seq = RogerSeqEntry{};
        seq.Recycle = 1;
        seq.Tone[1] = {128, 10};
        seq.Tone[2] = {255, 30};
        RogerBeepWindow w(e.editor, new RecordingTonePlayer);
        auto* chart = w.findChild<RogerChart*>();
        // The bars' own area is 403 x 206; the axes stand around it.
        chart->setFixedSize(chart->sizeForPlot(QSize(403, 206)));
        showWindow(&w);
        // sizeForPlot gave the whole chart size whose plot area is exactly 403 x 206, which this
        // confirms after layout.
        QCOMPARE(chart->plotArea().size(), QSize(403, 206));
        const QImage image = chart->grab().toImage();
        const QPoint o = chart->plotArea().topLeft();
        // Inner 397 x 200, baseline at y = 203: step 1 takes a quarter, step 2 the rest.
        const int w1 = 99, h1 = 100, h2 = 199;
        auto at = [&](int x, int y) { return image.pixelColor(o.x() + x, o.y() + y); };
        const QColor surface = chart->palette().color(QPalette::Base);
        // Step 1's bar is red from the baseline up to h1, and step 2's bar is blue from x = 3 + 99
        // to the inner right edge; each pixel just outside them is the Base colour.
        QCOMPARE(at(3, 202), QColor(Qt::red));
        QCOMPARE(at(3 + w1 - 1, 203 - h1), QColor(Qt::red));
        QCOMPARE(at(3 + w1 - 1, 203 - h1 - 1), surface);
        QCOMPARE(at(3 + w1, 203 - h2), QColor(Qt::blue));
        QCOMPARE(at(3 + w1, 203 - h2 - 1), surface);
        QCOMPARE(at(3 + 397 - 1, 202), QColor(Qt::blue));
        QCOMPARE(at(3 + 397, 202), surface);
        QCOMPARE(at(2, 202), surface);
        QCOMPARE(at(50, 203), surface);
        // Each bar tells its step; the chart has a name and tells every step.
        QCOMPARE(chart->stepTipAt(o.x() + 10), QStringLiteral("Step 1: 1280 Hz for 100 ms"));
        QCOMPARE(chart->stepTipAt(o.x() + 3 + w1 + 10), QStringLiteral("Step 2: 2550 Hz for 300 ms"));
        QVERIFY(chart->stepTipAt(o.x() - 20).isEmpty());
        QCOMPARE(chart->accessibleName(), QStringLiteral("Roger beep chart"));
        QCOMPARE(chart->describe(), QStringLiteral("Step 1: 1280 Hz for 100 ms; Step 2: 2550 Hz for 300 ms"));
    }

    void chartReadsInADarkPalette()
    {
        Editors e;
        e.app.Settings.LanguageIndex = kChinese;
        RogerBeepWindow w(e.editor, new RecordingTonePlayer);
        QPalette dark;
        // Only Base and Text are set, so the chart's surface and labels must take their colours
        // from the palette.
        dark.setColor(QPalette::Base, QColor(0x24, 0x24, 0x27));
        dark.setColor(QPalette::Text, QColor(0xe8, 0xe8, 0xe8));
        w.setPalette(dark);
        auto* chart = w.findChild<RogerChart*>();
        showWindow(&w);
        const QImage image = chart->grab().toImage();
        // The surface follows the palette: no white left in the corner, the axis labels in the text colour.
        QCOMPARE(image.pixelColor(1, 1), QColor(0x24, 0x24, 0x27));
        bool textSeen = false;
        // Scan left of the plot area, where the axis labels are, for any pixel lighter than 200:
        // on this dark surface only text in the light colour is that light.
        for (int y = 0; y < image.height() && !textSeen; ++y)
            for (int x = 0; x < chart->plotArea().left() && !textSeen; ++x)
                textSeen = image.pixelColor(x, y).lightness() > 200;
        QVERIFY(textSeen);
        // Step 1 of the default sequence 1, read in Chinese.
        QCOMPARE(chart->stepTipAt(chart->plotArea().left() + 5), QStringLiteral("第 1 个音：2100 Hz，100 ms"));
        QCOMPARE(w.findChild<QComboBox*>(QStringLiteral("Length3"))->accessibleName(),
                 QStringLiteral("第三个音 音长[ms]"));
    }

    void playAndStop()
    {
        Editors e;
        // Sequence 2 is made to repeat, with a pause of 20 between passes, played as 200 ms.
        e.app.Doc.Data.RogerSeq[2].Recycle = 3;
        e.app.Doc.Data.RogerSeq[2].InterTime = 20;
        auto* player = new RecordingTonePlayer;
        RogerBeepWindow w(e.editor, player);
        w.findChild<QTabBar*>()->setCurrentIndex(1);
        auto* play = child<QPushButton>(&w, "CommandPlay");
        play->click();
        // Play is disabled while a sequence plays; starts counts the player's starts.
        QVERIFY(!play->isEnabled());
        QCOMPARE(player->starts, 1);
        // After 15 advances, the first recorded event is sequence 2's first tone and the last is
        // the pass pause.
        for (int i = 0; i < 15; ++i)
            player->advance();
        QCOMPARE(player->events.first(), (ToneEvent{ToneEvent::Kind::Tone, 800, 40}));
        QCOMPARE(player->events.last(), (ToneEvent{ToneEvent::Kind::PassPause, 0, 200}));
        // "&Stop" during the pause: the next pass sounds nothing.
        child<QPushButton>(&w, "CommandStop")->click();
        // Stop during the pause re-enables Play, and the next advance finishes without sounding
        // another pass, so there are still 15 events.
        QVERIFY(play->isEnabled());
        QCOMPARE(player->advance().kind, ToneEvent::Kind::Finished);
        QCOMPARE(player->events.size(), 15);
        // A sequence without lengths does nothing.
        for (int i = 1; i <= 14; ++i)
            e.app.Doc.Data.RogerSeq[6].Tone[i].Length = 0;
        // Tab index 5 is sequence 6, whose steps have no length: Play does not start the player
        // and stays enabled.
        w.findChild<QTabBar*>()->setCurrentIndex(5);
        play->click();
        QCOMPARE(player->starts, 1);
        QVERIFY(play->isEnabled());
        // No sound device: said once, in the window.
        player->reportNoDevice();
        player->reportNoDevice();
        QCOMPARE(child<QLabel>(&w, "SoundNotice")->text(),
                 QStringLiteral("No sound device was found: the tones are played silently."));
    }

    // The window's refusals keep stored values its lists cannot show in the only defined
    // sequence; Play sounds what the window shows, never the stored numbers.
    void playSoundsWhatTheWindowShows()
    {
        Editors e;
        DataRecord& d = e.app.Doc.Data;
        // Recycle 10, and every step gets frequency 255 with a length of 32767, which no length
        // item shows.
        onlySequenceOne(d, 10, {255, 32767});
        auto* player = new RecordingTonePlayer;
        RogerBeepWindow w(e.editor, player);
        auto* play = child<QPushButton>(&w, "CommandPlay");
        QCOMPARE(d.RogerSeq[1].Tone[1].Length, int16_t(32767));
        QCOMPARE(child<QComboBox>(&w, "Length1")->currentText(), QStringLiteral("0"));
        play->click();
        // The length list shows 0, so the shown sequence has no tone and Play does not start the
        // player.
        QCOMPARE(player->starts, 0);

        d.RogerSeq[1].Recycle = 32767;
        d.RogerSeq[1].Tone[3] = {255, 255};
        // Switching away and back makes the window show sequence 1 again from the changed
        // document; Recycle 32767 has no item and is shown as "Off" but stays stored.
        w.findChild<QTabBar*>()->setCurrentIndex(1);
        w.findChild<QTabBar*>()->setCurrentIndex(0);
        QCOMPARE(d.RogerSeq[1].Recycle, int16_t(32767));
        QCOMPARE(child<QComboBox>(&w, "Recycle")->currentText(), QStringLiteral("Off"));
        // With Recycle shown as "Off", step 3's valid tone is not played either: there are no
        // events, and Play is enabled again after the run.
        play->click();
        player->runToEnd();
        QCOMPARE(player->events, QList<ToneEvent>());
        QVERIFY(play->isEnabled());
    }

    void chineseCaptions()
    {
        Editors e;
        e.app.Settings.LanguageIndex = kChinese;
        RogerBeepWindow roger(e.editor, new RecordingTonePlayer);
        QCOMPARE(roger.windowTitle(), QString::fromUtf8("RB音"));
        // Tab index 7 is sequence 8.
        QCOMPARE(roger.findChild<QTabBar*>()->tabText(7), QString::fromUtf8("RB音 8"));
        QCOMPARE(child<QComboBox>(&roger, "Freq1")->itemText(0), QString::fromUtf8("无"));
        QCOMPARE(child<QPushButton>(&roger, "CommandPlay")->text(), QString::fromUtf8("播放(&P)"));
        DtmfWindow dtmf(e.editor);
        QCOMPARE(dtmf.windowTitle(), QString::fromUtf8("DTMF(双音多频)"));
        QCOMPARE(dtmf.findChild<QTabWidget*>()->tabText(2), QString::fromUtf8("自动拨号存储器"));
        OptionFeaturesWindow features(e.editor);
        QCOMPARE(features.windowTitle(), QString::fromUtf8("可选功能"));
        QCOMPARE(child<QComboBox>(&features, "PubHiCut")->itemText(1), QString::fromUtf8("开"));
        QCOMPARE(child<QCheckBox>(&features, "VoltProtect")->text(), QString::fromUtf8("电池电压保护"));
    }

    void mainWindowWiring()
    {
        TestInstall install;
        TestProgram program(install);
        RegisterEditorWindows(program.windows);
        program.showAndActivate();
        MainWindow& w = *program.window;
        // Triggered twice, the menu action leaves one optional-features window, as the
        // findChildren count checks.
        w.findChild<QAction*>(QStringLiteral("mnuOptFeature"))->trigger();
        w.findChild<QAction*>(QStringLiteral("mnuOptFeature"))->trigger();
        w.findChild<QAction*>(QStringLiteral("mnuToneTips"))->trigger();
        // Shown through the main window directly rather than through a menu action.
        w.ShowChildWindow(ChildKind::DTMF);
        QVERIFY(qobject_cast<OptionFeaturesWindow*>(w.childWindow(ChildKind::OptFeatures)));
        QVERIFY(qobject_cast<RogerBeepWindow*>(w.childWindow(ChildKind::ToneTips)));
        QVERIFY(qobject_cast<DtmfWindow*>(w.childWindow(ChildKind::DTMF)));
        QCOMPARE(w.findChildren<OptionFeaturesWindow*>().size(), 1);
        // The DTMF window's changes reach the optional-features window through the main window.
        auto* dtmf = qobject_cast<DtmfWindow*>(w.childWindow(ChildKind::DTMF));
        dtmf->enterCell(9);
        QTest::keyClicks(dtmf->editBox(), QStringLiteral("12"));
        // The features window lists memory 9 once it holds "12".
        QCOMPARE(itemsOf(child<QComboBox>(w.childWindow(ChildKind::OptFeatures), "PubCall")),
                 (QStringList{"OFF", "9"}));
        // A focused "Max" is stored by Write to Radio.
        auto* features = w.childWindow(ChildKind::OptFeatures);
        w.ShowChildWindow(ChildKind::OptFeatures);
        auto* max = child<QLineEdit>(features, "SwrMax");
        max->setFocus();
        max->selectAll();
        QTest::keyClicks(max, QStringLiteral("3"));
        // Cancel is queued as the answer to the write confirmation, so writeToRadio stores the
        // focused field and then stops without writing.
        program.prompt.answers = {PromptAnswer::Cancel};
        w.writeToRadio();
        // The focused SwrMax "3" is stored as 30 before the prompt.
        QCOMPARE(program.app.Doc.Data.Opt.SwrMax, int16_t(30));
        // QTRY waits until the confirmation has been asked exactly once.
        QTRY_COMPARE(program.prompt.count(PromptId::WriteConfirm), 1);
        // A replaced document closes them.
        w.initialSetting();
        QVERIFY(!w.childWindow(ChildKind::OptFeatures));
        QVERIFY(!w.childWindow(ChildKind::DTMF));
        QVERIFY(!w.childWindow(ChildKind::ToneTips));
    }

    void everySettingEditedSavedAndRead()
    {
        TestInstall install;
        Editors e;
        DotDecimalPoint decimalPoint;
        // Startup with the install's program folder, the trk5120 model and the en_US locale, at
        // the fixed time.
        RunStartup(e.app, decimalPoint, install.programFolder(), QStringLiteral("trk5120"), QStringLiteral("en_US"),
                   FixedClock());
        {
            // Each window lives in its own block and is destroyed before the next one opens; the
            // edits remain in the document.
            OptionFeaturesWindow w(e.editor);
            showWindow(&w);
            for (const char* name :
                 {"TotTime", "TxDisplay", "MicLevel", "AsqLevel", "Nog", "BacklightColor", "ScanMode", "Fin",
                  "FreqChMode", "PubHiCut", "PubNbAnl", "PubEcho", "PubAdd10k", "PubRoger", "PubMode"}) {
                auto* combo = child<QComboBox>(&w, name);
                combo->setFocus();
                // End picks the last item of each list.
                QTest::keyClick(combo, Qt::Key_End);
            }
            for (const char* name : {"Beep", "SwrProtect", "VoltProtect"})
                child<QCheckBox>(&w, name)->click();
            typeInto(&w, "SwrMax", "3.3");
            typeInto(&w, "VoltMin", "10.5");
            typeInto(&w, "VoltMax", "15.5");
            typeInto(&w, "TxOffset", "0.6");
            typeInto(&w, "RssiLevel10", "30");
            child<QCheckBox>(&w, "ModeEnable2")->click();
        }
        {
            DtmfWindow w(e.editor);
            showWindow(&w);
            for (const char* name :
                 {"DtmfSendTime", "DtmfFirstDigitTime", "DtmfFirstDigitDelay", "DtmfStarHashTone", "DtmfDKey"}) {
                auto* combo = child<QComboBox>(&w, name);
                combo->setFocus();
                QTest::keyClick(combo, Qt::Key_End);
            }
            child<QCheckBox>(&w, "DtmfDisplay")->click();
            for (int row = 1; row <= 16; ++row) {
                w.enterCell(row);
                // Row r gets r*7 followed by "*#d": memory 16 gets "112*#d", stored as "112*#D".
                QTest::keyClicks(w.editBox(), QString::number(row * 7) + QStringLiteral("*#d"));
            }
        }
        {
            RogerBeepWindow w(e.editor, new RecordingTonePlayer);
            showWindow(&w);
            for (int n = 0; n < 8; ++n) {
                // Tab n shows sequence n+1; each sequence edits Recycle, InterTime and a different
                // step: Freq n+1 and Length 14-n.
                w.findChild<QTabBar*>()->setCurrentIndex(n);
                for (const QString& name :
                     {QStringLiteral("Recycle"), QStringLiteral("InterTime"), QStringLiteral("Freq%1").arg(n + 1),
                      QStringLiteral("Length%1").arg(14 - n)}) {
                    auto* combo = child<QComboBox>(&w, name);
                    combo->setFocus();
                    QTest::keyClick(combo, Qt::Key_End);
                }
            }
        }
        const DataRecord& d = e.app.Doc.Data;
        // Last items: TotTime 60, PubMode 4 (PA), DKey 16 and Recycle 10; sequence 8 had Freq8 and
        // Length7 set to 255.
        QCOMPARE(d.Opt.TotTime, int16_t(60));
        QCOMPARE(d.Opt.PubMode, int16_t(4));
        QCOMPARE(d.Opt.ModeEnable[2], int16_t(0));
        // Typed values are stored as SWR 3.3 to 33, offset 0.6 to 6000 and RSSI 30 to 29.
        QCOMPARE(d.Opt.SwrMax, int16_t(33));
        QCOMPARE(d.TxOffset, 6000);
        QCOMPARE(d.RssiLevel[10], int16_t(29));
        QCOMPARE(d.Opt.DtmfDKey, int16_t(16));
        QCOMPARE(AutodialText(d.Opt, 16), QStringLiteral("112*#D"));
        QCOMPARE(d.RogerSeq[8].Recycle, int16_t(10));
        QCOMPARE(d.RogerSeq[8].Tone[8].Freq, int16_t(255));
        QCOMPARE(d.RogerSeq[8].Tone[7].Length, int16_t(255));

        // Saved and reopened.
        QTemporaryDir dir;
        ScriptedPrompt prompt;
        RecordingLauncher launcher;
        e.app.DocState.DocPath = dir.filePath(QStringLiteral("features.dat"));
        const RadioDocument edited = e.app.Doc;
        QVERIFY(SaveDataFile(e.app, prompt));
        // The document is emptied, so OpenDataFile must restore every compared value from the
        // file.
        e.app.Doc = RadioDocument{};
        QCOMPARE(OpenDataFile(e.app, prompt, launcher), OpenResult::Opened);
        QVERIFY(e.app.Doc.Data.Opt == edited.Data.Opt);
        QVERIFY(e.app.Doc.Data.RogerSeq == edited.Data.RogerSeq);
        QCOMPARE(e.app.Doc.Data.TxOffset, edited.Data.TxOffset);
        QVERIFY(e.app.Doc.Data.RssiLevel == edited.Data.RssiLevel);

        // Written to the simulated radio and read back with the command-line tool.
        const QString stage = qEnvironmentVariable("TRK_STAGE") + QStringLiteral("/V200/");
        // The simulator and the command-line tool come from the directory named by TRK_STAGE; the
        // rest is skipped when the simulator is absent.
        if (!QFile::exists(stage + QStringLiteral("trk5120-radio-sim")))
            QSKIP("the radio simulator is not built");
        const QString link = dir.filePath(QStringLiteral("radio"));
        QProcess sim;
        sim.start(stage + QStringLiteral("trk5120-radio-sim"),
                  {QStringLiteral("--image"), dir.filePath(QStringLiteral("radio.img")), QStringLiteral("--link"), link,
                   QStringLiteral("--exit-on-stdin-eof")});
        QVERIFY(sim.waitForStarted(5000));
        // The simulator creates the link path; wait up to 10 s for it, where a symlink counts even
        // while its target does not exist yet.
        QTRY_VERIFY_WITH_TIMEOUT(QFileInfo::exists(link) || QFileInfo(link).isSymLink(), 10000);
        // Runs the tool to completion, waiting up to 2 minutes, and succeeds only on a normal exit
        // with code 0.
        auto cli = [&](const QStringList& args) {
            QProcess p;
            p.start(stage + QStringLiteral("trk5120-cli"), args);
            return p.waitForFinished(120000) && p.exitStatus() == QProcess::NormalExit && p.exitCode() == 0;
        };
        QVERIFY(cli({QStringLiteral("write"), QStringLiteral("--port"), link, e.app.DocState.DocPath}));
        const QString backPath = dir.filePath(QStringLiteral("back.dat"));
        QVERIFY(cli({QStringLiteral("read"), QStringLiteral("--port"), link, backPath}));
        // Closing stdin ends the simulator, which was started with --exit-on-stdin-eof.
        sim.closeWriteChannel();
        QVERIFY(sim.waitForFinished(10000));
        e.app.DocState.DocPath = backPath;
        QCOMPARE(OpenDataFile(e.app, prompt, launcher), OpenResult::Opened);
        const RadioDocument back = e.app.Doc;
        // Read back from the radio, every sequence, memory and compared setting must equal the
        // edited document.
        for (int n = 1; n <= 8; ++n)
            QVERIFY(back.Data.RogerSeq[n] == edited.Data.RogerSeq[n]);
        for (int n = 1; n <= 16; ++n)
            QCOMPARE(AutodialText(back.Data.Opt, n), AutodialText(edited.Data.Opt, n));
        QCOMPARE(back.Data.Opt.DtmfDKey, edited.Data.Opt.DtmfDKey);
        QCOMPARE(back.Data.Opt.SwrMax, edited.Data.Opt.SwrMax);
        QCOMPARE(back.Data.Opt.PubMode, edited.Data.Opt.PubMode);
        QCOMPARE(back.Data.TxOffset, edited.Data.TxOffset);
        QVERIFY(back.Data.RssiLevel == edited.Data.RssiLevel);
    }
};

TRK_GUI_TEST_MAIN(TestFeatureWindows)
#include "tst_FeatureWindows.moc"
