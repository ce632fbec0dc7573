// Edit > Undo and Redo over the real editor windows inside the real main window.
#include "DocumentSnapshot.h"
#include "GuiTestSupport.h"
#include "session/DocumentEditor.h"

#include "document/GroupNames.h"
#include "document/RadioDocumentOps.h"
#include "editors/channels/ChannelDetailPanel.h"
#include "editors/channels/ChannelWindow.h"
#include "editors/channels/FrequencyEditor.h"
#include "editors/channels/GroupPanel.h"
#include "editors/features/DtmfWindow.h"
#include "editors/features/OptionFeaturesWindow.h"
#include "editors/features/RogerBeepWindow.h"
#include "files/DataFile.h"
#include "i18n/EditTexts.h"
#include "i18n/Texts.h"
#include "image/MemoryImage.h"
#include "rules/FrequencyRules.h"

#include <QAction>
#include <QCheckBox>
#include <QComboBox>
#include <QFile>
#include <QItemSelection>
#include <QLineEdit>
#include <QMdiArea>
#include <QPointer>
#include <QTableWidget>

#include <algorithm>

namespace {

// Grid rows here are 1-based and column 1 holds the frequency text, so row 5 reads the item at (4,
// 1).
QString CellText(ChannelWindow* w, int row)
{
    return w->grid()->item(row - 1, 1)->text();
}

// Picks an entry of a selector as a click on it does.
void Pick(QComboBox* combo, const QString& text)
{
    // If the text is not among the entries, QVERIFY2 records the failure with the missing text and
    // leaves this helper before anything is picked.
    const int index = combo->findText(text);
    QVERIFY2(index >= 0, qPrintable(text));
    // setCurrentIndex alone does not emit activated, which Qt sends only for user choices;
    // emitting it by hand runs whatever is connected to a real click.
    combo->setCurrentIndex(index);
    emit combo->activated(index);
}

// The grid rows (1-based) selected in the channel window.
QList<int> SelectedRows(ChannelWindow* w)
{
    // selectedIndexes gives one index per selected cell, so only column 1 is counted and each row
    // is added once; the index's 0-based row 9 is reported as row 10.
    QList<int> rows;
    for (const QModelIndex& index : w->grid()->selectionModel()->selectedIndexes())
        if (index.column() == 1 && !rows.contains(index.row() + 1))
            rows.append(index.row() + 1);
    // The selection model returns cells in no promised order, so the rows are sorted for
    // comparison with literal lists.
    std::sort(rows.begin(), rows.end());
    return rows;
}

// Moves a selector one entry by keyboard, down unless it stands on its last entry.
void StepSelector(QComboBox* combo)
{
    // The focus goes to the selector first so it takes the key as the user's focused control
    // would.
    combo->setFocus();
    // Stepping up from the last entry means the value always changes when there are two or more
    // entries: with 3 entries and index 2, 2 + 1 < 3 is false, so Up is sent.
    QTest::keyClick(combo, combo->currentIndex() + 1 < combo->count() ? Qt::Key_Down : Qt::Key_Up);
}

// What the open windows show of the values the edits below touch.
struct Shown {
    QString frequency;
    QString tsq;
    QString tot;
    QString dtmf;
    QString length;
    // The defaulted comparison checks all five texts member by member, so one differing window is
    // enough to fail an equality check.
    bool operator==(const Shown&) const = default;
};

} // namespace

// Each test builds its own TestInstall and TestProgram, so no history or window carries over
// between them.
class UndoTest : public QObject {
    Q_OBJECT
private slots:
    void editsInEveryWindowUndoneAndRedone();
    void pendingFrequencyIsTakenFirst();
    void undoneToTheSavedStateAsksNothing();
    void replacementUndoneThroughTheMenus_data();
    void replacementUndoneThroughTheMenus();
    void languageChangeKeepsTheSteps();
    void everyKindOfChangeIsOneNamedStep_data();
    void everyKindOfChangeIsOneNamedStep();
    void undoShowsWhatItChanged();

private:
    static QAction* item(TestProgram& program, const char* name)
    {
        // Looks the menu item up by its object name; a name with no matching action gives null.
        return program.window->findChild<QAction*>(QLatin1String(name));
    }
    static ChannelWindow* channels(TestProgram& program)
    {
        // The cast yields null both when no channel window is open and when the child is of
        // another type, which lets tests check that the window was closed.
        return qobject_cast<ChannelWindow*>(program.window->childWindow(ChildKind::ChannelInfo));
    }
    static QWidget* window(TestProgram& program, ChildKind kind) { return program.window->childWindow(kind); }
    // Enter on `row` (from the top, by arrow keys), the text, and Enter unless `finish` is false.
    static void typeFrequency(ChannelWindow* w, int row, const QString& text, bool finish = true)
    {
        // Works with keys only, as a user would: Ctrl+Home goes to the first cell and Down is
        // pressed row - 1 times, so row 1 needs no Down.
        QTableWidget* grid = w->grid();
        grid->setFocus();
        QTest::keyClick(grid, Qt::Key_Home, Qt::ControlModifier);
        for (int r = 1; r < row; ++r)
            QTest::keyClick(grid, Qt::Key_Down);
        // Return on the cell opens the frequency editor; the check below fails the test if it did
        // not appear.
        QTest::keyClick(grid, Qt::Key_Return);
        QVERIFY(w->frequencyEditor()->isVisible());
        // Ctrl+A then Backspace clears the cell's old frequency so the typed text replaces it
        // rather than being appended.
        QTest::keyClick(w->frequencyEditor(), Qt::Key_A, Qt::ControlModifier);
        QTest::keyClick(w->frequencyEditor(), Qt::Key_Backspace);
        QTest::keyClicks(w->frequencyEditor(), text);
        // With `finish` false the editor stays open holding uncommitted text, the pending state
        // that Undo must take first.
        if (finish)
            QTest::keyClick(w->frequencyEditor(), Qt::Key_Return);
    }
    static void editTot(TestProgram& program)
    {
        // Opening the option features window first makes sure its TotTime selector exists and is
        // shown before it is stepped.
        program.window->ShowChildWindow(ChildKind::OptFeatures);
        QWidget* features = window(program, ChildKind::OptFeatures);
        // Each call moves TOT by one entry, and the tests expect it to be recorded as a step named
        // "TOT".
        StepSelector(features->findChild<QComboBox*>(QStringLiteral("TotTime")));
    }
    static QString channelPlace(TestProgram& program, int row)
    {
        ChannelWindow* w = channels(program);
        // Builds the place used in step names from the active work mode, the letter of the group
        // on show and the row number, so names follow whatever group the window shows.
        return ChannelPlaceText(ActiveMode(program.app.Doc.Data), GroupLetter(int16_t(w->shownGroup())),
                                QString::number(row));
    }
};

void UndoTest::editsInEveryWindowUndoneAndRedone()
{
    TestInstall install;
    TestProgram program(install, QStringLiteral("en_US"), TestEditors::Real);
    program.showAndActivate();
    MainWindow& main = *program.window;
    QAction* undo = item(program, "mnuEditUndo");
    QAction* redo = item(program, "mnuEditRedo");
    QVERIFY(undo && redo);
    // The shortcuts are checked here because the last part of this test sends Ctrl+Z and Ctrl+Y
    // from inside the channel grid.
    QCOMPARE(undo->shortcut(), QKeySequence(QStringLiteral("Ctrl+Z")));
    QCOMPARE(redo->shortcut(), QKeySequence(QStringLiteral("Ctrl+Y")));
    // A fresh program has no steps, so Undo is disabled and its text carries no step name.
    QVERIFY(!undo->isEnabled());
    QCOMPARE(undo->text(), QStringLiteral("&Undo"));

    main.ShowChildWindow(ChildKind::OptFeatures);
    main.ShowChildWindow(ChildKind::DTMF);
    main.ShowChildWindow(ChildKind::ToneTips);
    ChannelWindow* chw = channels(program);
    // QPointer becomes null if the window is destroyed, which later shows whether undoing closed
    // the features or roger beep window.
    QPointer<QWidget> features = window(program, ChildKind::OptFeatures);
    auto* dtmf = qobject_cast<DtmfWindow*>(window(program, ChildKind::DTMF));
    QPointer<QWidget> roger = window(program, ChildKind::ToneTips);
    QVERIFY(chw && features && dtmf && roger);
    auto* tsq = chw->detailPanel()->selector(DetailField::Tsq);
    auto* tot = features->findChild<QComboBox*>(QStringLiteral("TotTime"));
    auto* length = roger->findChild<QComboBox*>(QStringLiteral("Length4"));
    // Reads what the windows show: channel row 5, the TSQ of the current channel, TOT, DTMF grid
    // row 2 (memory 3) and roger beep step 4 length.
    const auto shown = [&] {
        return Shown{CellText(chw, 5), tsq->currentText(), tot->currentText(), dtmf->grid()->item(2, 1)->text(),
                     length->currentText()};
    };
    const RadioDocument before = program.app.Doc;
    const Shown shownBefore = shown();
    QVERIFY(!IsDocumentModified(program.app.Doc, program.app.Saved));

    QStringList names;
    main.ShowChildWindow(ChildKind::ChannelInfo);
    typeFrequency(chw, 5, QStringLiteral("28.5"));
    names << QStringLiteral("frequency of ") + channelPlace(program, 5);
    QCOMPARE(undo->text(), QStringLiteral("&Undo ") + names.last());
    // Row 5 is made current so the detail panel's TSQ selector shows that channel before it is
    // stepped.
    chw->grid()->setCurrentCell(4, 1);
    QVERIFY(tsq->isVisible());
    StepSelector(tsq);
    names << QStringLiteral("TSQ of ") + channelPlace(program, 5);
    QCOMPARE(undo->text(), QStringLiteral("&Undo ") + names.last());

    editTot(program);
    // Names are collected in the order the edits are made; the undo loop below walks them
    // backwards to check each menu text.
    names << QStringLiteral("TOT");
    main.ShowChildWindow(ChildKind::DTMF);
    dtmf->enterCell(3);
    QTest::keyClicks(dtmf->editBox(), QStringLiteral("12#"));
    names << QStringLiteral("DTMF 3");
    QCOMPARE(undo->text(), QStringLiteral("&Undo DTMF 3"));
    main.ShowChildWindow(ChildKind::ToneTips);
    StepSelector(length);
    names << QStringLiteral("roger beep 1 step 4");
    QCOMPARE(undo->text(), QStringLiteral("&Undo roger beep 1 step 4"));
    // Three keystrokes into one code memory are one step.
    QCOMPARE(main.history().undoCount(), std::size_t(5));

    const RadioDocument after = program.app.Doc;
    const Shown shownAfter = shown();
    // Each field is compared on its own, so the test proves every one of the five edits was
    // visible, not just that something changed.
    QVERIFY(!(shownAfter.frequency == shownBefore.frequency) && !(shownAfter.tsq == shownBefore.tsq) &&
            !(shownAfter.tot == shownBefore.tot) && !(shownAfter.dtmf == shownBefore.dtmf) &&
            !(shownAfter.length == shownBefore.length));

    // Each Undo must offer the newest remaining step, and once done that step must become the one
    // Redo names.
    for (qsizetype i = names.size() - 1; i >= 0; --i) {
        QCOMPARE(undo->text(), QStringLiteral("&Undo ") + names.at(i));
        undo->trigger();
        QCOMPARE(redo->text(), QStringLiteral("&Redo ") + names.at(i));
    }
    // After all five undos the document equals the starting one and counts as unmodified against
    // the saved copy.
    QVERIFY(SameDocument(program.app.Doc, before));
    QVERIFY(!IsDocumentModified(program.app.Doc, program.app.Saved));
    QVERIFY(!undo->isEnabled());
    QCOMPARE(undo->text(), QStringLiteral("&Undo"));
    // The windows stayed open and show the restored values.
    QCOMPARE(channels(program), chw);
    QVERIFY(features && roger);
    // Four windows: channels, option features, DTMF and roger beep; undoing must not close or add
    // any.
    QCOMPARE(main.mdiArea()->subWindowList().size(), 4);
    // Row 5 is selected again so the TSQ selector shows the channel that was edited before the
    // values are compared.
    chw->grid()->setCurrentCell(4, 1);
    QVERIFY(shown() == shownBefore);

    // One Redo per step replays them all; afterwards nothing is left to redo.
    for (int i = 0; i < int(names.size()); ++i)
        redo->trigger();
    QVERIFY(SameDocument(program.app.Doc, after));
    QVERIFY(!redo->isEnabled());
    chw->grid()->setCurrentCell(4, 1);
    QVERIFY(shown() == shownAfter);

    // The keys reach the items from inside an editor window.
    chw->grid()->setFocus();
    // Ctrl+Z sent to the grid undoes only the newest step, the roger beep length, which proves the
    // shortcut reaches the menu item from within a child window.
    QTest::keyClick(chw->grid(), Qt::Key_Z, Qt::ControlModifier);
    QCOMPARE(redo->text(), QStringLiteral("&Redo roger beep 1 step 4"));
    QTest::keyClick(chw->grid(), Qt::Key_Y, Qt::ControlModifier);
    QVERIFY(SameDocument(program.app.Doc, after));
}

void UndoTest::pendingFrequencyIsTakenFirst()
{
    TestInstall install;
    TestProgram program(install, QStringLiteral("en_US"), TestEditors::Real);
    program.showAndActivate();
    // A TOT edit is made first so there is an older step for the pending frequency's step to sit
    // on top of.
    editTot(program);
    const RadioDocument afterTot = program.app.Doc;
    program.window->ShowChildWindow(ChildKind::ChannelInfo);
    ChannelWindow* w = channels(program);
    // The frequency is typed on row 7 but not confirmed, leaving the editor open.
    typeFrequency(w, 7, QStringLiteral("28.6"), false);
    QVERIFY(w->frequencyEditor()->isVisible());
    // Undo takes the frequency being typed as the latest change and takes it back.
    item(program, "mnuEditUndo")->trigger();
    // Undo closed the editor and the document holds no part of the typed frequency, only the TOT
    // edit.
    QVERIFY(!w->frequencyEditor()->isVisible());
    QVERIFY(SameDocument(program.app.Doc, afterTot));
    const QString step = QStringLiteral("frequency of ") + channelPlace(program, 7);
    QCOMPARE(item(program, "mnuEditRedo")->text(), QStringLiteral("&Redo ") + step);
    item(program, "mnuEditRedo")->trigger();
    // Redo commits the frequency in the grid's four-decimal form: "28.6" is shown as "28.6000".
    QCOMPARE(CellText(w, 7), QStringLiteral("28.6000"));
    QCOMPARE(item(program, "mnuEditUndo")->text(), QStringLiteral("&Undo ") + step);
}

void UndoTest::undoneToTheSavedStateAsksNothing()
{
    TestInstall install;
    TestProgram program(install, QStringLiteral("en_US"), TestEditors::Real);
    program.showAndActivate();
    QVERIFY(!IsDocumentModified(program.app.Doc, program.app.Saved));
    editTot(program);
    // Two TOT edits leave the document differing from the saved one, which the next check
    // confirms.
    editTot(program);
    QVERIFY(IsDocumentModified(program.app.Doc, program.app.Saved));
    // The test expects one Undo to bring the document back to the saved state after these two TOT
    // edits.
    item(program, "mnuEditUndo")->trigger();
    QVERIFY(!IsDocumentModified(program.app.Doc, program.app.Saved));
    // Closing must succeed with no question asked, since nothing differs from the saved copy; the
    // prompt log stays empty.
    QVERIFY(program.window->close());
    QVERIFY(program.prompt.asked.isEmpty());
}

void UndoTest::replacementUndoneThroughTheMenus_data()
{
    // `command` chooses the menu action, `systemLocale` the locale the program starts in, and
    // `undoText` the exact Undo menu text expected, accelerator included.
    QTest::addColumn<QString>("command");
    QTest::addColumn<QString>("systemLocale");
    QTest::addColumn<QString>("undoText");
    QTest::newRow("New") << "New"
                         << "en_US"
                         << "&Undo new document";
    QTest::newRow("Initial Setting") << "Initial"
                                     << "en_US"
                                     << "&Undo Initial Setting";
    QTest::newRow("Open") << "Open"
                          << "en_US"
                          << "&Undo opening other.dat";
    QTest::newRow("Open an image") << "Image"
                                   << "en_US"
                                   << "&Undo opening backup radio.img";
    QTest::newRow("Import") << "Import"
                            << "en_US"
                            << "&Undo import of list.csv";
    QTest::newRow("Initial Setting, Chinese") << "Initial"
                                              << "zh_CN" << QString::fromUtf8("撤销 初始化设置(&U)");
}

// New, Open (a data file or an image), Initial Setting and an import, each from its menu item:
// Undo brings back the document, its saved copy and its file name to the byte, in fresh
// windows and a caption naming the file again; Redo brings the replacement back.
void UndoTest::replacementUndoneThroughTheMenus()
{
    QFETCH(QString, command);
    QFETCH(QString, systemLocale);
    QFETCH(QString, undoText);
    TestInstall install;
    TestProgram program(install, systemLocale, TestEditors::Real);
    program.showAndActivate();
    MainWindow& main = *program.window;
    const QString other = install.filePath(QStringLiteral("other.dat"));
    const QString mine = install.filePath(QStringLiteral("radio.dat"));
    const QString image = install.filePath(QStringLiteral("radio.img"));
    const QString list = install.filePath(QStringLiteral("list.csv"));
    program.files.names << other;
    QVERIFY(main.fileSaveAs());
    {
        // An image whose TOT is 9 and a one-channel CSV are written for the image Open and Import
        // cases; the inner block closes both files before they are read.
        RadioDocument radio = program.app.Doc;
        radio.Data.Opt.TotTime = 9;
        MemoryImage bytes{};
        InitImage(bytes);
        EncodeDocument(radio, bytes);
        QFile file(image);
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write(reinterpret_cast<const char*>(bytes.data()), kImageSize);
        QFile csv(list);
        QVERIFY(csv.open(QIODevice::WriteOnly));
        csv.write("Work Mode,Group,CH No.,Frequency\nCB,B,5,28.1230\n");
    }
    // Saving as radio.dat between two TOT edits leaves a named document with an unsaved change, so
    // Undo must restore both the name and the modified state.
    editTot(program);
    program.files.names << mine;
    QVERIFY(main.fileSaveAs());
    editTot(program);
    QVERIFY(main.session().isModified());
    const DocumentSnapshot before = DocumentSnapshot::of(program.app);
    const QString captionBefore = main.windowTitle();
    QVERIFY(captionBefore.contains(QStringLiteral("radio.dat")));

    if (command == QLatin1String("New")) {
        // The New case expects exactly one prompt and answers it with Ok.
        program.prompt.answers = {PromptAnswer::Ok};
        item(program, "mnuFileNew")->trigger();
    } else if (command == QLatin1String("Initial")) {
        item(program, "MnuInitial")->trigger();
    } else if (command == QLatin1String("Import")) {
        program.files.names << list;
        item(program, "mnuFileImportChannels")->trigger();
    } else {
        program.prompt.answers = {PromptAnswer::No}; // keep the edit unsaved
        program.files.names << (command == QLatin1String("Open") ? other : image);
        item(program, "mnuFileOpen")->trigger();
    }
    QVERIFY(program.prompt.unexpected.isEmpty());
    const DocumentSnapshot after = DocumentSnapshot::of(program.app);
    // The command must have changed either the document or its state, or the undo check below
    // would prove nothing.
    QVERIFY(after.doc != before.doc || after.state != before.state);
    const QString captionAfter = main.windowTitle();
    QAction* undo = item(program, "mnuEditUndo");
    QCOMPARE(undo->text(), undoText);

    const QPointer<QWidget> replacedWindow = channels(program);
    QVERIFY(replacedWindow);
    undo->trigger();
    // On a failed snapshot comparison the test stops, since the window and caption checks that
    // follow assume the restored state.
    compareSnapshots(DocumentSnapshot::of(program.app), before);
    if (QTest::currentTestFailed())
        return;
    // Undo replaces the channel window with a new one instead of reloading the old one.
    QVERIFY(replacedWindow.isNull());
    QVERIFY(channels(program));
    QCOMPARE(main.windowTitle(), captionBefore);
    // The restored document still carries the edit made after the last save, so it stays modified.
    QVERIFY(main.session().isModified());
    QVERIFY(item(program, "mnuEditRedo")->isEnabled());

    item(program, "mnuEditRedo")->trigger();
    compareSnapshots(DocumentSnapshot::of(program.app), after);
    if (QTest::currentTestFailed())
        return;
    QCOMPARE(main.windowTitle(), captionAfter);
    QVERIFY(channels(program));
    QCOMPARE(undo->text(), undoText);
}

void UndoTest::languageChangeKeepsTheSteps()
{
    TestInstall install;
    // The system locale is Chinese but the settings select English, so the TOT step is recorded
    // while the program runs in English.
    TestProgram program(install, QStringLiteral("zh_CN"), TestEditors::Real);
    program.app.Settings.LanguageIndex = program.app.Settings.AppliedLanguage = kEnglish;
    program.showAndActivate();
    const RadioDocument before = program.app.Doc;
    editTot(program);
    program.app.Settings.LanguageIndex = kChinese;
    program.window->ApplyLanguageIfChanged();
    QAction* undo = item(program, "mnuEditUndo");
    // After switching to Chinese, the existing step's menu text is rebuilt in Chinese around the
    // name TOT.
    QCOMPARE(undo->text(), QString::fromUtf8("撤销 TOT(&U)"));
    // With nothing to redo, Redo shows only its translated bare text.
    QCOMPARE(item(program, "mnuEditRedo")->text(), QString::fromUtf8("重做(&R)"));
    undo->trigger();
    QVERIFY(SameDocument(program.app.Doc, before));
    // Steps made now carry Chinese names.
    program.window->ShowChildWindow(ChildKind::ChannelInfo);
    ChannelWindow* w = channels(program);
    // Row 1 is made current so the Scan selector edits channel 1 of the group on show.
    w->grid()->setCurrentCell(0, 1);
    StepSelector(w->detailPanel()->selector(DetailField::Scan));
    QCOMPARE(undo->text(), QString::fromUtf8("撤销 ") + channelPlace(program, 1) + QString::fromUtf8(" 的 扫描(&U)"));
}

void UndoTest::everyKindOfChangeIsOneNamedStep_data()
{
    QTest::addColumn<QString>("change");
    // `change` is the object name of the widget to use; `step` is the expected step name.
    QTest::addColumn<QString>("step"); // "%m" stands for the work mode
    QTest::newRow("work mode") << "ComboWorkMode"
                               << "work mode";
    QTest::newRow("work group") << "ComboWorkGroup"
                                << "Work Group of %m";
    QTest::newRow("group valid") << "ComboGroupValid"
                                 << "Group Valid of %m A";
    QTest::newRow("emergency channel") << "ComboEmgCh1"
                                       << "EMG CHX1 of %m A";
    QTest::newRow("option check box") << "Beep"
                                      << "Beep";
    QTest::newRow("mode enable") << "ModeEnable1"
                                 << "AM Enable";
    QTest::newRow("public channel") << "PubMode"
                                    << "Mode of Public";
    QTest::newRow("SWR limit") << "SwrMax"
                               << "Max of SWR Protect";
    QTest::newRow("transmit offset") << "TxOffset"
                                     << "Tx Offset";
    QTest::newRow("DTMF timing") << "DtmfSendTime"
                                 << "DTMF Send Time[ms]";
    QTest::newRow("DTMF display") << "DtmfDisplay"
                                  << "DTMF DISP";
    QTest::newRow("roger pause") << "InterTime"
                                 << "Inter Time[ms] of roger beep 1";
    QTest::newRow("roger frequency") << "Freq9"
                                     << "roger beep 1 step 9";
}

void UndoTest::everyKindOfChangeIsOneNamedStep()
{
    QFETCH(QString, change);
    QFETCH(QString, step);
    TestInstall install;
    TestProgram program(install, QStringLiteral("en_US"), TestEditors::Real);
    program.showAndActivate();
    MainWindow& main = *program.window;
    // Every selector below can move: all groups valid, two channels in A, every mode offered.
    RadioDocument& doc = program.app.Doc;
    const int mode = ActiveMode(doc.Data);
    for (int g = 1; g <= 9; ++g)
        doc.Data.Opt.GroupValid[mode][g] = 1;
    doc.Data.CurGroup[mode] = 1;
    for (int id : {1, 2})
        if (!FindChannelSlot(doc, mode, 1, id))
            AddChannel(doc, id, mode, 1, DefaultGroupFrequency(1), ChannelFrequency::Form::Hertz);
    for (int k = 0; k <= 4; ++k)
        doc.Data.Opt.ModeEnable[k] = 1;
    // Announces the direct edits above the way a restored document is announced, before the
    // windows under test are opened.
    emit main.documentEvents().documentRestored();
    for (ChildKind kind : {ChildKind::OptFeatures, ChildKind::DTMF, ChildKind::ToneTips})
        main.ShowChildWindow(kind);
    // The preparation is committed as its own "setup" step, so the single Undo below must stop
    // there and not reach the starting document.
    main.documentEditor().commit(QStringLiteral("setup"));
    const RadioDocument before = doc;

    QWidget* found = nullptr;
    // If several widgets carry the name, the last one found is used.
    for (QWidget* w : main.mdiArea()->findChildren<QWidget*>(change))
        found = w;
    QVERIFY2(found, qPrintable(change));
    if (auto* combo = qobject_cast<QComboBox*>(found)) {
        StepSelector(combo);
    } else if (auto* box = qobject_cast<QCheckBox*>(found)) {
        box->click();
    } else if (auto* edit = qobject_cast<QLineEdit*>(found)) {
        const bool swr = change == QLatin1String("SwrMax");
        // The value typed always differs from the current one: when SwrMax already holds 27, "3.1"
        // is typed instead of "2.7", and the same for TxOffset 12345 and "1.2345".
        const bool first = swr ? doc.Data.Opt.SwrMax != 27 : doc.Data.TxOffset != 12345;
        edit->setFocus();
        edit->selectAll();
        QTest::keyClicks(edit, swr ? (first ? "2.7" : "3.1") : (first ? "1.2345" : "2.3456"));
        // Taking the focus away ends the line edit's editing so the typed value is handed over as
        // a change.
        edit->clearFocus();
    }
    QVERIFY(!SameDocument(doc, before));
    // The expected name uses the mode the document had before the change, which matters when the
    // change is the work mode itself.
    step.replace(QStringLiteral("%m"), WorkModeText(ActiveMode(before.Data)));
    QCOMPARE(item(program, "mnuEditUndo")->text(), QStringLiteral("&Undo ") + step);
    item(program, "mnuEditUndo")->trigger();
    QVERIFY(SameDocument(doc, before));
    QCOMPARE(item(program, "mnuEditUndo")->text(), QStringLiteral("&Undo setup"));
    // The band follows the restored work mode.
    QCOMPARE(BandText(program.app.DocState.WorkBand), BandTextOf(ActiveMode(before.Data)));
    // The caption also names the band of the restored mode.
    QVERIFY(main.windowTitle().contains(BandTextOf(ActiveMode(before.Data))));
}

// Undo and Redo show what they did: the channel window goes to the group the step changed and
// selects its rows, whatever group was on show, also when the channel window was closed.
void UndoTest::undoShowsWhatItChanged()
{
    TestInstall install;
    TestProgram program(install, QStringLiteral("en_US"), TestEditors::Real);
    program.showAndActivate();
    MainWindow& main = *program.window;
    RadioDocument& doc = program.app.Doc;
    // CB mode with groups 3 and 6 valid and 20 channels each gives two full groups to move
    // between.
    doc.Data.WorkMode = kModeCB;
    for (int k = 0; k <= 4; ++k)
        doc.Data.Opt.ModeEnable[k] = 1;
    for (const int group : {3, 6}) {
        doc.Data.Opt.GroupValid[kModeCB][group] = 1;
        for (int id = 1; id <= 20; ++id)
            if (!FindChannelSlot(doc, kModeCB, group, id))
                AddChannel(doc, id, kModeCB, group, DefaultGroupFrequency(group), ChannelFrequency::Form::Hertz);
    }
    emit main.documentEvents().documentRestored();
    main.documentEditor().commit(QStringLiteral("setup"));
    ChannelWindow* w = channels(program);
    QVERIFY(w);

    // "Mode of 3 channels of CB F": rows 10 to 12 of group F take another modulation.
    Pick(w->groupSelector(), QStringLiteral("F"));
    QCOMPARE(w->shownGroup(), 6);
    QTableWidget* grid = w->grid();
    // Grid rows 9 to 11 are 0-based, so channels 10 to 12 are selected.
    grid->setCurrentCell(9, 1);
    grid->selectionModel()->select(QItemSelection(grid->model()->index(9, 1), grid->model()->index(11, 1)),
                                   QItemSelectionModel::ClearAndSelect);
    QCOMPARE(SelectedRows(w), (QList<int>{10, 11, 12}));
    // One step of the Mode selector changes all three selected channels and is recorded as one
    // step naming the count, mode and group.
    StepSelector(w->detailPanel()->selector(DetailField::Mode));
    QCOMPARE(main.history().undoName(), QStringLiteral("Mode of 3 channels of CB F"));

    // Elsewhere on show: group C, its row 2.
    Pick(w->groupSelector(), QStringLiteral("C"));
    // Group C row 2 is left on show so Undo has to move the window away from it.
    grid->setCurrentCell(1, 1);
    item(program, "mnuEditUndo")->trigger();
    // Undo brings back group F in both the window and its selector, with the three changed rows
    // selected again.
    QCOMPARE(w->shownGroup(), 6);
    QCOMPARE(w->groupSelector()->currentText(), QStringLiteral("F"));
    QCOMPARE(SelectedRows(w), (QList<int>{10, 11, 12}));

    Pick(w->groupSelector(), QStringLiteral("C"));
    // Redo does the same from group C.
    item(program, "mnuEditRedo")->trigger();
    QCOMPARE(w->shownGroup(), 6);
    QCOMPARE(SelectedRows(w), (QList<int>{10, 11, 12}));

    // With the channel window closed, Undo opens it on the change.
    Pick(w->groupSelector(), QStringLiteral("C"));
    // With the channel window closed, Undo has to open a new one on group F.
    program.window->CloseOtherWindows();
    QVERIFY(!channels(program));
    item(program, "mnuEditUndo")->trigger();
    w = channels(program);
    QVERIFY(w);
    QCOMPARE(w->shownGroup(), 6);
    QCOMPARE(SelectedRows(w), (QList<int>{10, 11, 12}));

    // A step that touched no channel leaves the window where it is.
    Pick(w->groupSelector(), QStringLiteral("C"));
    // The TOT step touches no channel, so undoing it leaves group C (3) on show.
    editTot(program);
    item(program, "mnuEditUndo")->trigger();
    QCOMPARE(channels(program)->shownGroup(), 3);
}

TRK_GUI_TEST_MAIN(UndoTest)
#include "tst_Undo.moc"
