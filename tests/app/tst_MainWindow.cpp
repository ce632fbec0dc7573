/*
 * Qt Test suite for the main window that builds the program over a test installation and checks
 * what the user sees and what is stored. Each test makes a TestInstall, which holds the settings
 * text, and a TestProgram on it, which holds the application state, the window and recorders. The
 * prompt recorder answers questions from a queue and keeps each question asked. The file recorder
 * hands out queued file names and keeps the suggestions and filters it was shown. Tests trigger
 * actions by object name, then compare window text, stored settings, prompt records and editor
 * counts. Placement tests clear the shared QSettings "Settings" group first, and dialog-driven
 * tests register a WhenModalShown handler before the trigger that opens the dialog.
 */
#include "FileBytes.h"
#include "GuiTestSupport.h"

#include "app/WindowPlacement.h"

#include "files/DataFile.h"
#include "files/Paths.h"
#include "i18n/Texts.h"
#include "link/CloneEngine.h"

#include <QAction>
#include <QComboBox>
#include <QDialog>
#include <QGuiApplication>
#include <QMdiArea>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>
#include <QScreen>
#include <QSettings>
#include <QStatusBar>
#include <QToolBar>
#include <QTreeWidget>

// Registers PromptAnswer with Qt's meta-type system so its values can be held in a QVariant.
Q_DECLARE_METATYPE(PromptAnswer)

namespace {

// Returns the value of the first line, after trimming, that starts with key followed by '=', or an
// empty string if no line does. Trimming drops a trailing '\r', so files with "\r\n" endings read
// the same as "\n". Because '=' is part of the prefix, key "comPort" does not match a line such as
// "comPortX=5".
QString SettingOf(const QString& text, const QString& key)
{
    for (const QString& line : text.split(QStringLiteral("\n"))) {
        const QString t = line.trimmed();
        if (t.startsWith(key + QLatin1Char('=')))
            return t.mid(key.size() + 1);
    }
    return {};
}

QStringList MenuTexts(const QMenu* menu)
{
    QStringList texts;
    for (const QAction* a : menu->actions())
        texts << a->text();
    return texts;
}

// Toggles the voice-operated setting so the document differs from its saved copy: 0 becomes 1 and
// any nonzero value becomes 0. Two calls restore the value only when it started at 0 or 1.
void Modify(AppState& app)
{
    app.Doc.Data.Opt.VoxFunction = app.Doc.Data.Opt.VoxFunction ? 0 : 1;
}

} // namespace

// Each private slot runs as one test, and a slot ending in _data supplies the rows for the slot of
// the same name without that suffix.
class MainWindowTest : public QObject {
    Q_OBJECT
private slots:
    void startupLanguage_data();
    void startupLanguage();
    void menusToolbarAndTreeInEnglish();
    void placementRestoredAndSaved();
    void maximisedExitKeepsNormalPlacement();
    void placementKeptPerScreen();
    void newDocument_data();
    void newDocument();
    void saveAndOpenRoundTrip();
    void openCancelPaths_data();
    void openCancelPaths();
    void saveAsFailureKeepsName();
    void initialSettingMakesANewUnsavedDocument();
    void exitQuestions_data();
    void exitQuestions();
    void languageSwitchRebuildsEverything();
    void writeCommitsEditsThenReportsPort();
    void portChoiceShownAtOnce_data();
    void portChoiceShownAtOnce();
    void treeHideButton();
    void contextMenuKeepsViewItemsInStep();
};

void MainWindowTest::startupLanguage_data()
{
    QTest::addColumn<QString>("locale");
    QTest::addColumn<QString>("settings");
    QTest::addColumn<int>("language");
    QTest::addColumn<int>("systemLanguage");
    QTest::addColumn<QString>("comPort");
    QTest::addColumn<QString>("caption");
    QTest::addColumn<QString>("status");
    // The same first-run file serves both first-run rows, so the language they end up in can only
    // come from the system locale.
    const QString firstRun = QStringLiteral("[language]\nIsFirstRun=1\ncomPort=1\nCurrentLanguage=1\n");
    QTest::newRow("first run, Chinese system") << "zh_CN" << firstRun << 2 << 2 << "1"
                                               << "MH5120[28.0000 - 29.6990 MHz][文件名:new.dat]"
                                               << "通信口1";
    QTest::newRow("first run, English system") << "en_US" << firstRun << 1 << 1 << "1"
                                               << "MH5120[28.0000 - 29.6990 MHz][File Name:new.dat]"
                                               << "COM1";
    // The stored language 2 wins over the English system locale once IsFirstRun is 0, and the
    // stored port 3 reaches both the settings file and the status panel.
    QTest::newRow("stored Chinese, English system") << "en_US"
                                                    << "[language]\nIsFirstRun=0\ncomPort=3\nCurrentLanguage=2\n"
                                                    << 2 << 1 << "3"
                                                    << "MH5120[28.0000 - 29.6990 MHz][文件名:new.dat]"
                                                    << "通信口3";
    // A port that is not a number and an empty language fall back to port 1 and language 1, and
    // the rewritten file then holds those values.
    QTest::newRow("broken file") << "en_US"
                                 << "[language]\nIsFirstRun=0\ncomPort=x\nCurrentLanguage=\n"
                                 << 1 << 1 << "1"
                                 << "MH5120[28.0000 - 29.6990 MHz][File Name:new.dat]"
                                 << "COM1";
}

void MainWindowTest::startupLanguage()
{
    QFETCH(QString, locale);
    QFETCH(QString, settings);
    QFETCH(int, language);
    QFETCH(int, systemLanguage);
    QFETCH(QString, comPort);
    QFETCH(QString, caption);
    QFETCH(QString, status);
    // The settings text is written before the program starts, so startup reads it and then writes
    // it back, which is what the checks on ini below read.
    TestInstall install(settings);
    TestProgram program(install, locale);
    QCOMPARE(program.app.Settings.LanguageIndex, language);
    QCOMPARE(program.app.Settings.SystemLanguage, systemLanguage);
    const QString ini = install.settingsText();
    QCOMPARE(SettingOf(ini, QStringLiteral("IsFirstRun")), QStringLiteral("0"));
    QCOMPARE(SettingOf(ini, QStringLiteral("CurrentLanguage")), QString::number(language));
    QCOMPARE(SettingOf(ini, QStringLiteral("comPort")), comPort);

    // Captions, menus and the tree are compared only after activation, because AppliedLanguage is
    // set once the first activation builds the windows.
    program.showAndActivate();
    MainWindow& w = *program.window;
    QCOMPARE(w.windowTitle(), caption + QStringLiteral("[*]")); // the unsaved-changes mark
    QCOMPARE(w.findChild<QLabel*>(QStringLiteral("portPanel"))->text(), status);
    QCOMPARE(w.findChild<QMenu*>(QStringLiteral("mnuFile"))->title(), Text(Menu::File, language));
    QCOMPARE(w.findChild<QTreeWidget*>()->topLevelItem(0)->child(0)->text(0), Text(Menu::ChannelInfo, language));
    // After the first activation the windows are built in the language in force.
    QCOMPARE(program.app.Settings.AppliedLanguage, language);
    QVERIFY(w.childWindow(ChildKind::ChannelInfo));
    // Startup opens exactly one child window, the channel window, and asks nothing.
    QCOMPARE(w.mdiArea()->subWindowList().size(), 1);
    QVERIFY(program.prompt.asked.empty());
    // The MDI area's background brush must carry a texture image, not only a plain colour.
    QVERIFY(!w.mdiArea()->background().texture().isNull());
}

void MainWindowTest::menusToolbarAndTreeInEnglish()
{
    TestInstall install;
    TestProgram program(install);
    MainWindow& w = *program.window;
    QStringList titles;
    for (const QAction* a : w.menuBar()->actions())
        titles << a->text();
    QCOMPARE(titles, QStringList({"&File", "&Edit", "&Program", "&Setup", "&View", "&Window", "&Help"}));
    // Pairs a menu's object name with its expected entries in order; an empty string is a
    // separator, whose action text is empty.
    const std::pair<const char*, QStringList> menus[] = {
        {"mnuFile",
         {"&New", "&Open", "&Save", "Save &As", "&Export Channels...", "&Import Channels...", "&Backups...",
          "&Print Channel List...", "Export Channel List as P&DF...", "Recent &Files", "E&xit"}},
        {"mnuEdit",
         {"&Undo", "&Redo", "", "Cop&y Channels", "Cu&t Channels", "P&aste Channels", "De&lete Channels",
          "&Sort by Frequency", "", "&Channel Information", "&Option Features", "Roger &Beep", "&DTMF", "",
          "Load Channel &Plan...", "&Merge Channels From..."}},
        {"mnuProgram", {"&Read from Radio", "&Write to Radio", "Write to &Several Radios..."}},
        {"mnuSet",
         {"&Communication Port", "&Language Setup", "&Initial Setting", "Verify after &Write", "&Theme",
          "Licence &Plan"}},
        {"mnuView", {"Tree &View", "&Toolbar", "&Status Bar"}},
        {"mnuWindow", {"&Cascade", "Close All &Windows", "Cl&ose Window"}},
        {"mnuHelp", {"&About TRK5120"}},
    };
    for (const auto& [name, items] : menus)
        QCOMPARE(MenuTexts(w.findChild<QMenu*>(QLatin1String(name))), items);

    QStringList keys, tips;
    for (const QAction* a : w.findChild<QToolBar*>(QStringLiteral("tbToolBar"))->actions()) {
        keys << a->objectName();
        tips << a->toolTip();
    }
    // Toolbar actions are looked up by these object names elsewhere in the suite, and the first
    // three are Chinese words while their tooltips are English.
    QCOMPARE(keys, QStringList({"新建", "打开", "保存", "ReadRadio", "CommSet", "WriteRadio", "About"}));
    QCOMPARE(tips, QStringList({"New", "Open", "Save", "Read from Radio", "Communication Port", "Write to Radio",
                                "About TRK5120"}));

    // The tree keeps a key such as "N0" in Qt::UserRole, and the checks below use these keys
    // rather than the visible text, which changes with the language.
    const QTreeWidgetItem* root = w.findChild<QTreeWidget*>(QStringLiteral("TreeView1"))->topLevelItem(0);
    QCOMPARE(root->data(0, Qt::UserRole).toString(), QStringLiteral("N0"));
    QCOMPARE(root->text(0), QStringLiteral("MH5120"));
    QStringList nodes;
    for (int i = 0; i < root->childCount(); ++i)
        nodes << root->child(i)->data(0, Qt::UserRole).toString() + QLatin1Char('=') + root->child(i)->text(0);
    // The children appear in the order N1, N2, N12, N5, not in the numeric order of their keys.
    QCOMPARE(nodes, QStringList({"N1=&Channel Information", "N2=&Option Features", "N12=Roger Beep", "N5=&DTMF"}));
    QCOMPARE(w.fileFilter(), QStringLiteral("Data File (*.dat)"));
}

void MainWindowTest::placementRestoredAndSaved()
{
    // The window placement lives in the user's QSettings under this organisation and application
    // pair, so the group is removed to stop a placement left by an earlier run from steering the
    // first window.
    QSettings store(QStringLiteral("TRK5120"), QStringLiteral("TRK5120"));
    store.remove(QStringLiteral("Settings"));
    store.sync();
    TestInstall install;
    {
        TestProgram program(install);
        // No stored placement: the first size comes from the screen, never beyond it, and is
        // at least the old default where the screen holds it.
        const QRect screen = QGuiApplication::primaryScreen()->availableGeometry();
        QVERIFY(screen.contains(program.window->geometry()));
        // 14500 / 15 is 966 pixels, so on a screen narrower than that the window is as wide as the
        // screen.
        QVERIFY(program.window->width() >= std::min(14500 / 15, screen.width()));
        program.window->show();
        // The stored values are the pixel sizes times 15: 600 and 450 become the "9000" and "6750"
        // checked after the close.
        program.window->resize(600, 450);
        QVERIFY(program.window->close());
    }
    store.sync();
    QCOMPARE(store.value(QStringLiteral("Settings/MainWidth")).toString(), QStringLiteral("9000"));
    QCOMPARE(store.value(QStringLiteral("Settings/MainHeight")).toString(), QStringLiteral("6750"));
    {
        TestProgram program(install);
        QCOMPARE(program.window->size(), QSize(600, 450));
        // A resize while minimized must not reach the store: at exit the earlier 600 by 450
        // placement is kept, which the check on MainWidth confirms.
        program.window->showMinimized();
        program.window->resize(300, 300);
        QVERIFY(program.window->isMinimized());
        QVERIFY(program.window->close());
    }
    store.sync();
    // Minimized at exit: the earlier placement stays.
    QCOMPARE(store.value(QStringLiteral("Settings/MainWidth")).toString(), QStringLiteral("9000"));
    // A width that is not a number is ignored on the next start, which then uses the default
    // width.
    store.setValue(QStringLiteral("Settings/MainWidth"), QStringLiteral("garbage"));
    store.sync();
    TestProgram program(install);
    // The default width, unless the screen is narrower.
    QCOMPARE(program.window->width(),
             std::min(14500 / 15, QGuiApplication::primaryScreen()->availableGeometry().width()));
}

void MainWindowTest::placementKeptPerScreen()
{
    QSettings store(QStringLiteral("TRK5120"), QStringLiteral("TRK5120"));
    store.remove(QStringLiteral("Settings"));
    store.sync();
    // This key names the current screen's group, "Settings/Screen" + here, and is the value
    // MainScreen must hold after a session here.
    const QString here = ScreenKey(QGuiApplication::primaryScreen()->geometry());
    // What a session on a large screen leaves: its window at the far side of that screen.
    const auto sessionOnALargeScreen = [&store] {
        // Writes the same far-off placement both to the flat keys and to the group of a 3840x2160
        // screen, and marks that screen as the last one used.
        const std::pair<const char*, int> large[] = {
            {"MainLeft", 1900 * 15}, {"MainTop", 1000 * 15}, {"MainWidth", 1800 * 15}, {"MainHeight", 1000 * 15}};
        for (const auto& [key, value] : large) {
            store.setValue(QStringLiteral("Settings/") + QLatin1String(key), QString::number(value));
            store.setValue(QStringLiteral("Settings/Screen3840x2160/") + QLatin1String(key), QString::number(value));
        }
        store.setValue(QStringLiteral("Settings/MainScreen"), QStringLiteral("3840x2160"));
        store.sync();
    };
    TestInstall install;
    QRect first;
    {
        // The geometry of a start with nothing stored, used below as the placement expected when
        // this screen has no group of its own.
        TestProgram program(install);
        first = program.window->geometry();
        QVERIFY(program.window->close());
    }
    store.remove(QStringLiteral("Settings"));
    sessionOnALargeScreen();
    {
        // This screen never had a window: the first placement, as with nothing stored.
        TestProgram program(install);
        // The flat keys left by the large screen are not applied here, because MainScreen names
        // another screen and this screen has no group yet.
        QCOMPARE(program.window->geometry(), first);
        program.window->show();
        program.window->resize(600, 450);
        QVERIFY(program.window->close());
    }
    store.sync();
    QCOMPARE(store.value(QStringLiteral("Settings/MainScreen")).toString(), here);
    // Closing here writes this screen's own group, and 600 pixels are stored as 9000.
    QCOMPARE(store.value(QStringLiteral("Settings/Screen") + here + QStringLiteral("/MainWidth")).toString(),
             QStringLiteral("9000"));
    // After another session on the large screen this one comes back as it was left here.
    sessionOnALargeScreen();
    // The flat keys again describe the large screen, so the 600 by 450 size can only come from
    // this screen's group.
    TestProgram program(install);
    QCOMPARE(program.window->size(), QSize(600, 450));
}

void MainWindowTest::maximisedExitKeepsNormalPlacement()
{
    QSettings store(QStringLiteral("TRK5120"), QStringLiteral("TRK5120"));
    store.remove(QStringLiteral("Settings"));
    store.sync();
    TestInstall install;
    QPoint framePos;
    QSize normalSize;
    {
        TestProgram program(install);
        MainWindow& w = *program.window;
        w.show();
        QVERIFY(QTest::qWaitForWindowExposed(&w));
        // The move and resize go through the window system, so QTRY_COMPARE waits for the position
        // to take effect before it is recorded.
        w.move(120, 90);
        w.resize(640, 480);
        QTRY_COMPARE(w.pos(), QPoint(120, 90));
        framePos = w.pos();
        normalSize = w.size();
        w.showMaximized();
        QTRY_VERIFY(w.isMaximized());
        // Waiting for the size to change makes sure the maximised geometry is in force before
        // NormalPlacement is read, so the check shows it still returns the earlier rectangle.
        QTRY_VERIFY(w.size() != normalSize);
        QCOMPARE(w.NormalPlacement(), QRect(framePos, normalSize));
        QVERIFY(w.close());
    }
    store.sync();
    // Each stored value is the normal placement in pixels times 15, not the maximised geometry.
    QCOMPARE(store.value(QStringLiteral("Settings/MainLeft")).toString(), QString::number(framePos.x() * 15));
    QCOMPARE(store.value(QStringLiteral("Settings/MainTop")).toString(), QString::number(framePos.y() * 15));
    QCOMPARE(store.value(QStringLiteral("Settings/MainWidth")).toString(), QString::number(normalSize.width() * 15));
    // The next start comes up where the window was before it was maximised.
    TestProgram program(install);
    program.window->show();
    QVERIFY(QTest::qWaitForWindowExposed(program.window.get()));
    // The frame position is restored through the window system, so the check waits for it; the
    // size is already set when the window shows.
    QTRY_COMPARE(program.window->pos(), framePos);
    QCOMPARE(program.window->size(), normalSize);
}

void MainWindowTest::newDocument_data()
{
    QTest::addColumn<bool>("fromMenu");
    QTest::addColumn<int>("answers"); // -1: none asked
    QTest::addColumn<bool>("replaced");
    QTest::newRow("menu, OK") << true << int(PromptAnswer::Ok) << true;
    QTest::newRow("menu, Cancel") << true << int(PromptAnswer::Cancel) << false;
    QTest::newRow("toolbar, no question") << false << -1 << true;
}

void MainWindowTest::newDocument()
{
    QFETCH(bool, fromMenu);
    QFETCH(int, answers);
    QFETCH(bool, replaced);
    TestInstall install;
    TestProgram program(install);
    // The document must differ from its saved state first, otherwise New has nothing to clear and
    // the question would not be a test of anything.
    Modify(program.app);
    QVERIFY(IsDocumentModified(program.app.Doc, program.app.Saved));
    if (answers >= 0)
        program.prompt.answers.push_back(PromptAnswer(answers));
    const int before = program.editors.created;
    // The menu action asks before clearing; the toolbar action, found by its object name, replaces
    // the document without a question.
    program.window->findChild<QAction*>(fromMenu ? QStringLiteral("mnuFileNew") : QStringLiteral("新建"))->trigger();
    if (fromMenu) {
        QCOMPARE(program.prompt.asked.size(), size_t(1));
        QCOMPARE(program.prompt.asked[0].text, QStringLiteral("All data will be cleared."));
        QCOMPARE(program.prompt.asked[0].buttons, PromptButtons::OkCancel);
        QCOMPARE(program.prompt.asked[0].icon, PromptIcon::Exclamation);
    } else {
        QVERIFY(program.prompt.asked.empty());
    }
    QCOMPARE(IsDocumentModified(program.app.Doc, program.app.Saved), !replaced);
    // A replaced document creates exactly one new editor window, and the old one is closed, so one
    // subwindow remains in every row.
    QCOMPARE(program.editors.created, before + (replaced ? 1 : 0));
    QCOMPARE(program.window->mdiArea()->subWindowList().size(), 1);
}

void MainWindowTest::saveAndOpenRoundTrip()
{
    TestInstall install;
    TestProgram program(install);
    const QString path = install.filePath(QStringLiteral("my.dat"));
    Modify(program.app);
    // The value written by the first save, which the later Open must bring back after a second
    // Modify has changed it again.
    const int16_t vox = program.app.Doc.Data.Opt.VoxFunction;
    // A new document: Save asks for a name, suggesting the current one.
    program.files.names.push_back(path);
    program.window->findChild<QAction*>(QStringLiteral("mnuFileSave"))->trigger();
    QCOMPARE(program.files.saves, 1);
    QCOMPARE(program.files.suggestions, QStringList({"new.dat"}));
    QCOMPARE(program.files.filters.value(0), QStringLiteral("Data File (*.dat)"));
    QVERIFY(QFile::exists(path));
    QCOMPARE(program.app.DocState.DocPath, path);
    // After the save the document counts as an existing file, so the next Save asks about
    // overwriting instead of asking for a name.
    QCOMPARE(program.app.DocState.IsNewDoc, int16_t(0));
    QVERIFY(program.window->windowTitle().endsWith(QStringLiteral("[File Name:my.dat][*]")));
    QVERIFY(program.prompt.asked.empty());

    // Saved once: Save asks before overwriting; Cancel writes nothing.
    Modify(program.app);
    program.prompt.answers = {PromptAnswer::Cancel};
    // Saving through the toolbar's Save action, answered Cancel, writes nothing and leaves the
    // document modified.
    program.window->findChild<QAction*>(QStringLiteral("保存"))->trigger();
    QCOMPARE(program.prompt.asked.back().text, QStringLiteral("\"my.dat\"file will be Overwrite,Continue?"));
    QCOMPARE(program.prompt.asked.back().buttons, PromptButtons::OkCancel);
    QCOMPARE(program.prompt.asked.back().icon, PromptIcon::Question);
    QVERIFY(IsDocumentModified(program.app.Doc, program.app.Saved));

    // Open the saved file over the modified document, answering No to saving it.
    program.prompt.answers = {PromptAnswer::No};
    program.files.names.push_back(path);
    program.window->findChild<QAction*>(QStringLiteral("mnuFileOpen"))->trigger();
    QCOMPARE(program.prompt.asked.back().text, QStringLiteral("File has been modify,save it now?"));
    QCOMPARE(program.prompt.asked.back().buttons, PromptButtons::YesNoCancel);
    QCOMPARE(program.prompt.asked.back().icon, PromptIcon::Exclamation);
    // The loaded file restores the value saved before the second Modify, proving the read matches
    // what was written.
    QCOMPARE(program.app.Doc.Data.Opt.VoxFunction, vox);
    QVERIFY(!IsDocumentModified(program.app.Doc, program.app.Saved));
    QVERIFY(program.window->childWindow(ChildKind::ChannelInfo));
    // No question outside the queued answers was put to the user.
    QVERIFY(program.prompt.unexpected.isEmpty());
}

void MainWindowTest::openCancelPaths_data()
{
    QTest::addColumn<int>("answer");
    QTest::addColumn<bool>("dialogShown");
    QTest::addColumn<QString>("chosen"); // empty: dialog cancelled
    QTest::addColumn<QString>("message");
    // Cancel on the save-changes question stops the open before the file dialog, so no open is
    // recorded.
    QTest::newRow("question cancelled") << int(PromptAnswer::Cancel) << false << ""
                                        << "";
    // No drops the changes and shows the dialog, but no file name is queued for this row.
    QTest::newRow("dialog cancelled") << int(PromptAnswer::No) << true << ""
                                      << "";
    // A file without a version code is refused, and the Ok queued second in the answers closes the
    // error message.
    QTest::newRow("not a data file") << int(PromptAnswer::No) << true << "bad.dat"
                                     << "Unknown version Of DataFile!";
}

void MainWindowTest::openCancelPaths()
{
    QFETCH(int, answer);
    QFETCH(bool, dialogShown);
    QFETCH(QString, chosen);
    QFETCH(QString, message);
    TestInstall install;
    TestProgram program(install);
    Modify(program.app);
    // A copy of the modified document, to show below that a refused open leaves its values as they
    // were.
    const RadioDocument before = program.app.Doc;
    const QString title = program.window->windowTitle();
    program.prompt.answers = {PromptAnswer(answer), PromptAnswer::Ok};
    if (!chosen.isEmpty()) {
        // Writes plain text with no version code into the chosen file, so reading it fails on the
        // version check.
        QFile bad(install.filePath(chosen));
        QVERIFY(bad.open(QIODevice::WriteOnly));
        bad.write("garbage, no version");
        bad.close();
        program.files.names.push_back(install.filePath(chosen));
    }
    // A second child window is opened so the test can show that a refused open keeps every window,
    // not only the channel window.
    program.window->ShowChildWindow(ChildKind::OptFeatures);
    QVERIFY(program.window->childWindow(ChildKind::OptFeatures));
    program.window->findChild<QAction*>(QStringLiteral("打开"))->trigger();
    QCOMPARE(program.files.opens, dialogShown ? 1 : 0);
    QCOMPARE(program.app.DocState.DocPath, QStringLiteral("new.dat"));
    QCOMPARE(program.window->windowTitle(), title);
    QCOMPARE(program.app.Doc.Data.Opt.VoxFunction, before.Data.Opt.VoxFunction);
    // The program's own message, then the file and why it did not open.
    if (!message.isEmpty())
        QCOMPARE(program.prompt.asked.back().text,
                 message + "\n" + PrintablePath(install.filePath(chosen)) +
                     ": no version code (V and three digits) in its first four bytes.");
    // Only a file that opens replaces the document, and with it the windows: a refused one
    // leaves every window open on the document as it was.
    QVERIFY(program.window->childWindow(ChildKind::ChannelInfo));
    QVERIFY(program.window->childWindow(ChildKind::OptFeatures));
}

// The factory settings never replace the user's file by a plain Save: after Initial Setting the
// document has no file, counts as unsaved, and Save asks for a name made of the model and the day.
void MainWindowTest::initialSettingMakesANewUnsavedDocument()
{
    TestInstall install;
    TestProgram program(install, QStringLiteral("en_US"));
    const QString mine = install.filePath(QStringLiteral("mine.dat"));
    Modify(program.app); // the user's own settings, not the factory's
    // Save As takes this queued name; the Ok answer is kept ready for a question the save may ask.
    program.files.names = {mine};
    program.prompt.answers = {PromptAnswer::Ok};
    program.window->findChild<QAction*>(QStringLiteral("mnuFileSaveAs"))->trigger();
    QCOMPARE(program.app.DocState.DocPath, mine);
    // The bytes of the user's file, compared at the end to show the factory settings never reached
    // it.
    const QByteArray saved = fileBytes(mine);

    program.window->findChild<QAction*>(QStringLiteral("MnuInitial"))->trigger();
    QCOMPARE(program.app.DocState.DocPath, QStringLiteral("new.dat"));
    QVERIFY(program.window->windowTitle().contains(QStringLiteral("new.dat")));
    QVERIFY(program.window->isWindowModified());
    // Clearing the record leaves only questions asked from here on, so the overwrite check below
    // cannot see an earlier one.
    program.prompt.asked.clear();
    program.files.names = {QString()}; // the dialog is cancelled
    program.window->findChild<QAction*>(QStringLiteral("mnuFileSave"))->trigger();
    // The suggested name is not the user's file, so Save after Initial Setting behaves like Save
    // As for a new document.
    QCOMPARE(program.files.suggestions.last(), QStringLiteral("MH5120-20260115.dat"));
    QVERIFY(!program.prompt.ids().contains(PromptId::OverwriteFile));
    QCOMPARE(fileBytes(mine), saved);
    // Closing asks before the factory settings are lost.
    program.prompt.answers = {PromptAnswer::Cancel};
    // Cancel on the save-changes question refuses the close, so close() returns false and the
    // window stays.
    QVERIFY(!program.window->close());
    QCOMPARE(program.prompt.ids().last(), PromptId::SaveChanges);
}

void MainWindowTest::saveAsFailureKeepsName()
{
    TestInstall install;
    TestProgram program(install);
    // A path in a folder that does not exist makes the save fail.
    program.files.names.push_back(install.filePath(QStringLiteral("no/such/folder/x.dat")));
    program.prompt.answers = {PromptAnswer::Ok};
    program.window->findChild<QAction*>(QStringLiteral("mnuFileSaveAs"))->trigger();
    QCOMPARE(program.prompt.asked.size(), size_t(1));
    // The error names x.fre at the same place, not the chosen x.dat, followed by the reason the
    // folder gives.
    QCOMPARE(program.prompt.asked[0].text, "file error.\n" +
                                               PrintablePath(install.filePath(QStringLiteral("no/such/folder/x.fre"))) +
                                               ": the folder does not exist.");
    // A failed Save As keeps the old name in both the document state and the caption.
    QCOMPARE(program.app.DocState.DocPath, QStringLiteral("new.dat"));
    QVERIFY(program.window->windowTitle().endsWith(QStringLiteral(":new.dat][*]")));
}

void MainWindowTest::exitQuestions_data()
{
    QTest::addColumn<bool>("modified");
    QTest::addColumn<int>("answer");
    QTest::addColumn<QString>("saveAs"); // name given to the save dialog
    QTest::addColumn<bool>("closes");
    // An unmodified document closes without a question and queues no answer.
    QTest::newRow("unmodified") << false << -1 << "" << true;
    QTest::newRow("Cancel keeps running") << true << int(PromptAnswer::Cancel) << "" << false;
    QTest::newRow("No discards") << true << int(PromptAnswer::No) << "" << true;
    QTest::newRow("Yes saves a new document under a chosen name")
        << true << int(PromptAnswer::Yes) << "exit.dat" << true;
    // Yes on a new document opens the save dialog, and with no name queued nothing is saved, so
    // the close is refused.
    QTest::newRow("Yes, save dialog cancelled") << true << int(PromptAnswer::Yes) << "" << false;
}

void MainWindowTest::exitQuestions()
{
    QFETCH(bool, modified);
    QFETCH(int, answer);
    QFETCH(QString, saveAs);
    QFETCH(bool, closes);
    TestInstall install;
    TestProgram program(install);
    program.window->show();
    if (modified)
        Modify(program.app);
    if (answer >= 0)
        program.prompt.answers.push_back(PromptAnswer(answer));
    if (!saveAs.isEmpty())
        program.files.names.push_back(install.filePath(saveAs));
    QCOMPARE(program.window->close(), closes);
    // Exactly one question is asked for a modified document and none for an unmodified one,
    // whatever the answer.
    QCOMPARE(program.prompt.asked.size(), size_t(modified ? 1 : 0));
    if (!saveAs.isEmpty())
        QVERIFY(QFile::exists(install.filePath(saveAs)));
    QVERIFY(program.prompt.unexpected.isEmpty());
}

void MainWindowTest::languageSwitchRebuildsEverything()
{
    TestInstall install;
    TestProgram program(install, QStringLiteral("zh_CN"));
    // Start in English on a Chinese system, then choose Chinese in the language window.
    program.app.Settings.LanguageIndex = program.app.Settings.AppliedLanguage = kEnglish;
    program.window->Change_Language();
    program.showAndActivate();
    const int before = program.editors.created;
    QStringList offered;
    // The handler runs when the language dialog shows modally: it records the entries and the
    // current one, picks index 1 and presses OK.
    WhenModalShown([&offered](QWidget* dialog) {
        auto* combo = dialog->findChild<QComboBox*>(QStringLiteral("languageList"));
        for (int i = 0; i < combo->count(); ++i)
            offered << combo->itemText(i);
        offered << QStringLiteral("selected:") + combo->currentText();
        combo->setCurrentIndex(1);
        dialog->findChild<QPushButton*>(QStringLiteral("okButton"))->click();
    });
    program.window->findChild<QAction*>(QStringLiteral("mnuLanguage"))->trigger();
    // The list offers English then Chinese and starts on the language in force, so index 1 is
    // Chinese.
    QCOMPARE(offered, QStringList({"English", "Chinese", "selected:English"}));
    // Choosing Chinese sets both the chosen and the applied language to 2 and writes 2 to the
    // settings file.
    QCOMPARE(program.app.Settings.LanguageIndex, int16_t(2));
    QCOMPARE(program.app.Settings.AppliedLanguage, int16_t(2));
    QCOMPARE(SettingOf(install.settingsText(), QStringLiteral("CurrentLanguage")), QStringLiteral("2"));
    MainWindow& w = *program.window;
    QCOMPARE(w.findChild<QMenu*>(QStringLiteral("mnuFile"))->title(), QStringLiteral("文件&F"));
    QCOMPARE(w.findChild<QAction*>(QStringLiteral("mnuHelpAbout"))->text(), QStringLiteral("关于 TRK5120(&A)"));
    QCOMPARE(w.findChild<QTreeWidget*>()->topLevelItem(0)->child(2)->text(0), QStringLiteral("RB音"));
    QCOMPARE(w.findChild<QLabel*>(QStringLiteral("portPanel"))->text(), QStringLiteral("通信口1"));
    QVERIFY(w.windowTitle().contains(QStringLiteral("[文件名:new.dat]")));
    QCOMPARE(w.fileFilter(), QStringLiteral("数据文件 (*.dat)"));
    QStringList tips;
    for (const QAction* a : w.findChild<QToolBar*>(QStringLiteral("tbToolBar"))->actions())
        tips << a->toolTip();
    QCOMPARE(tips,
             QStringList({"新建", "打开", "保存", "从对讲机读取数据", "通讯端口", "向对讲机写入数据", "关于 TRK5120"}));
    // The rebuild creates one new channel editor and closes the old one, leaving one subwindow.
    QCOMPARE(program.editors.created, before + 1);
    QCOMPARE(w.mdiArea()->subWindowList().size(), 1);
}

void MainWindowTest::writeCommitsEditsThenReportsPort()
{
    TestInstall install;
    TestProgram program(install);
    // A device path that does not exist, so opening the port fails.
    program.window->setPortDevice(install.filePath(QStringLiteral("no-such-port")));
    program.prompt.answers = {PromptAnswer::Ok};
    // The write first commits the edits of open editor windows, then starts the transfer later
    // from a timer.
    program.window->findChild<QAction*>(QStringLiteral("mnuWriteToRadio"))->trigger();
    QCOMPARE(program.editors.committed, 1); // the channel window is open; the others are not
    QVERIFY(program.prompt.asked.empty());  // the write starts from TimerWrite
    // QTRY_COMPARE runs the event loop until the timer has fired and the port error has been
    // asked.
    QTRY_COMPARE(program.prompt.asked.size(), size_t(1));
    // The message of the port window stays first; the next line says why.
    QCOMPARE(program.prompt.asked[0].text, "Cannot Open Communication Port.\r\n" +
                                               install.filePath(QStringLiteral("no-such-port")) +
                                               " is not there: check that the cable is plugged in.");
    QCOMPARE(program.prompt.asked[0].icon, PromptIcon::Critical);
    // The failed open leaves the link free, so a later read or write can start.
    QVERIFY(!program.window->radioLink().isBusy());
}

void MainWindowTest::portChoiceShownAtOnce_data()
{
    QTest::addColumn<QString>("locale");
    QTest::addColumn<QString>("settings");
    QTest::addColumn<QString>("before");
    QTest::addColumn<QString>("after");
    // The settings use "\r\n" line ends, and the port panel text follows the language: "COM" in
    // English and "通信口" in Chinese.
    QTest::newRow("English") << "en_US"
                             << "[language]\r\nIsFirstRun=0\r\ncomPort=1\r\nCurrentLanguage=1\r\n"
                             << "COM1"
                             << "COM4";
    QTest::newRow("Chinese") << "zh_CN"
                             << "[language]\r\nIsFirstRun=0\r\ncomPort=1\r\nCurrentLanguage=2\r\n"
                             << "通信口1"
                             << "通信口4";
}

void MainWindowTest::portChoiceShownAtOnce()
{
    QFETCH(QString, locale);
    QFETCH(QString, settings);
    QFETCH(QString, before);
    QFETCH(QString, after);
    TestInstall install(settings);
    TestProgram program(install, locale);
    // Three ports numbered 1, 4 and 2; port 2 is marked false, and one Down key from port 1 is
    // expected to reach port 4.
    program.ports = {{{1, QStringLiteral("/dev/fake-COM1")}, true, {}},
                     {{4, QStringLiteral("/dev/fake-COM4")}, true, {}},
                     {{2, QStringLiteral("/dev/fake-COM2")}, false, {}}};
    program.showAndActivate();
    MainWindow& w = *program.window;
    auto* panel = w.findChild<QLabel*>(QStringLiteral("portPanel"));
    QCOMPARE(panel->text(), before);
    // By keyboard: the next entry, then Enter for OK. The keys go where the focus is once the
    // window has given it to its list (on a busy machine that came after the window showed).
    WhenModalShown([](QWidget* window) {
        QCOMPARE(window->objectName(), QStringLiteral("FrmComSet"));
        auto* list = window->findChild<QComboBox*>(QStringLiteral("portList"));
        if (!QTest::qWaitFor([&] { return list && window->focusWidget() == list; }, 10000)) {
            // Rejecting the dialog ends its modal loop so the trigger below returns before the
            // failure is reported.
            static_cast<QDialog*>(window)->reject();
            QFAIL("the port list never had the focus");
        }
        QTest::keyClick(window->focusWidget(), Qt::Key_Down);
        QTest::keyClick(window->focusWidget(), Qt::Key_Return);
    });
    w.findChild<QAction*>(QStringLiteral("mnuComm"))->trigger();
    // The chosen port is stored and the panel shows it as soon as the dialog closes, without
    // another activation.
    QCOMPARE(program.app.Settings.comPort, int16_t(4));
    QCOMPARE(panel->text(), after);
}

void MainWindowTest::treeHideButton()
{
    TestInstall install;
    TestProgram program(install);
    program.window->show();
    auto* treeView = program.window->findChild<QAction*>(QStringLiteral("mnuTreeView"));
    auto* panel = program.window->findChild<QWidget*>(QStringLiteral("treePanel"));
    QVERIFY(panel->isVisible());
    // The tree panel's hide button, found by object name, hides the panel and clears the View
    // menu's check mark.
    program.window->findChild<QAction*>(QStringLiteral("删除"))->trigger();
    QVERIFY(!panel->isVisible());
    QVERIFY(!treeView->isChecked());
    treeView->trigger();
    QVERIFY(panel->isVisible());
    // A width of 20 is the smallest allowed, 19 is refused, and a width equal to the whole 600 is
    // refused too.
    QVERIFY(MainWindow::IsTreeWidthAllowed(20, 600));
    QVERIFY(!MainWindow::IsTreeWidthAllowed(19, 600));
    QVERIFY(!MainWindow::IsTreeWidthAllowed(600, 600));
}

void MainWindowTest::contextMenuKeepsViewItemsInStep()
{
    TestInstall install;
    TestProgram program(install);
    MainWindow& w = *program.window;
    w.show();
    QVERIFY(QTest::qWaitForWindowExposed(&w));
    const std::pair<const char*, QWidget*> items[] = {
        {"mnuTreeView", w.findChild<QWidget*>(QStringLiteral("treePanel"))},
        {"mnuViewToolbar", w.findChild<QToolBar*>(QStringLiteral("tbToolBar"))},
        {"mnuViewStatusBar", w.statusBar()},
    };
    // True only when every View action's check mark matches whether its widget is shown.
    auto inStep = [&] {
        for (const auto& [name, widget] : items) {
            if (w.findChild<QAction*>(QLatin1String(name))->isChecked() != widget->isVisible())
                return false;
        }
        return true;
    };
    // Every entry of the frame's context menu, switched off and on again, leaves each
    // View item's check mark telling whether its part of the window is shown.
    std::unique_ptr<QMenu> popup(w.createPopupMenu());
    QVERIFY(popup && !popup->actions().isEmpty());
    // Each entry is triggered twice, so every part returns to its starting visibility before the
    // next entry is tried.
    for (QAction* entry : popup->actions()) {
        entry->trigger();
        QVERIFY2(inStep(), qPrintable(entry->text()));
        entry->trigger();
        QVERIFY2(inStep(), qPrintable(entry->text()));
    }
    // After all entries have been switched back, the toolbar is shown as it was at the start.
    QVERIFY(w.findChild<QToolBar*>(QStringLiteral("tbToolBar"))->isVisible());
}

TRK_GUI_TEST_MAIN(MainWindowTest)
#include "tst_MainWindow.moc"
