// What people expect of a desktop program: the standard keys of the File menu, File > Recent
// Files, file dialogs that come back to the folder last used, and a greyed page that says why.
#include "GuiTestSupport.h"

#include "i18n/DesktopTexts.h"
#include "i18n/FeatureTexts.h"
#include "settings/RecentFiles.h"

#include <QAction>
#include <QFileDialog>
#include <QHelpEvent>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QTabBar>
#include <QTabWidget>
#include <QToolTip>

class DesktopHabitsTest : public QObject {
    Q_OBJECT
private slots:
    void init();
    void standardKeysRunTheirCommands_data();
    void standardKeysRunTheirCommands();
    void recentFilesByKeyboard_data();
    void recentFilesByKeyboard();
    void fileDialogsStartInTheFolderLastUsed();
    void greyedDecodePageSaysWhy_data();
    void greyedDecodePageSaysWhy();
};

namespace {
// Opens a menu of the bar by its access key and picks items by theirs, as a user types them.
void typeMenuPath(QWidget* window, const QList<QChar>& keys)
{
    QTest::keyClick(window, Qt::Key_F, Qt::AltModifier);
    for (const QChar key : keys) {
        QWidget* popup = QApplication::activePopupWidget();
        QVERIFY2(popup, "no menu open");
        QTest::keyClick(popup, key.toLatin1());
    }
}
// WhenModalShown for a step that may open no window at all: the wait ends with scope, so it
// cannot catch a later test's dialog.
void WhenModalShownWithin(QObject& scope, std::function<void(QWidget*)> act)
{
    auto* poll = new QTimer(&scope);
    poll->setInterval(5);
    QObject::connect(poll, &QTimer::timeout, poll, [poll, act] {
        if (QWidget* modal = QApplication::activeModalWidget()) {
            poll->stop();
            act(modal);
        }
    });
    poll->start();
}
} // namespace

void DesktopHabitsTest::init()
{
    // Every test starts with a user who has not used the program yet.
    SaveRecentFiles({});
    SaveLastFolder(QString());
}

void DesktopHabitsTest::standardKeysRunTheirCommands_data()
{
    QTest::addColumn<QKeySequence>("keys");
    QTest::addColumn<QString>("item");
    QTest::addColumn<QString>("effect");
    QTest::newRow("Ctrl+N") << QKeySequence(Qt::CTRL | Qt::Key_N) << "mnuFileNew"
                            << "asks to clear";
    QTest::newRow("Ctrl+O") << QKeySequence(Qt::CTRL | Qt::Key_O) << "mnuFileOpen"
                            << "open dialog";
    QTest::newRow("Ctrl+S") << QKeySequence(Qt::CTRL | Qt::Key_S) << "mnuFileSave"
                            << "save dialog";
    QTest::newRow("Ctrl+Shift+S") << QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_S) << "mnuFileSaveAs"
                                  << "save dialog";
    QTest::newRow("Ctrl+P") << QKeySequence(Qt::CTRL | Qt::Key_P) << "mnuFilePrintChannels"
                            << "print dialog";
    QTest::newRow("Ctrl+Q") << QKeySequence(Qt::CTRL | Qt::Key_Q) << "mnuFileExit"
                            << "closed";
}

void DesktopHabitsTest::standardKeysRunTheirCommands()
{
    QFETCH(QKeySequence, keys);
    QFETCH(QString, item);
    QFETCH(QString, effect);
    TestInstall install;
    TestProgram program(install, QStringLiteral("en_US"), TestEditors::Real);
    program.showAndActivate();
    MainWindow& main = *program.window;
    QVERIFY(main.findChild<QAction*>(item)->shortcuts().contains(keys));

    QString modal;
    QObject scope;
    WhenModalShownWithin(scope, [&modal](QWidget* dialog) {
        modal = dialog->objectName();
        dialog->close();
    });
    QTest::keySequence(QApplication::focusWidget(), keys);
    QStringList seen;
    if (!program.prompt.asked.isEmpty() && program.prompt.asked.first().id == PromptId::ClearDocument)
        seen << "asks to clear";
    if (program.files.opens == 1)
        seen << "open dialog";
    if (program.files.saves == 1)
        seen << "save dialog";
    if (modal == QLatin1String("PrintGroupsWindow"))
        seen << "print dialog";
    if (!main.isVisible())
        seen << "closed";
    QCOMPARE(seen, QStringList{effect});
}

void DesktopHabitsTest::recentFilesByKeyboard_data()
{
    QTest::addColumn<QString>("locale");
    QTest::addColumn<int>("language");
    QTest::newRow("English") << "en_US" << int(kEnglish);
    QTest::newRow("Chinese") << "zh_CN" << int(kChinese);
}

void DesktopHabitsTest::recentFilesByKeyboard()
{
    QFETCH(QString, locale);
    QFETCH(int, language);
    TestInstall install;
    const QString first = install.filePath(QStringLiteral("first & one.dat"));
    const QString second = install.filePath(QStringLiteral("second.dat"));
    {
        TestProgram program(install, locale, TestEditors::Real);
        program.showAndActivate();
        MainWindow& main = *program.window;
        auto* recent = main.findChild<QMenu*>(QStringLiteral("mnuFileRecent"));
        QCOMPARE(recent->title(), Text(DesktopText::RecentFilesMenu, language));
        QVERIFY(!recent->isEnabled());

        // Saved and opened files go to the top, each once.
        program.files.names = {first, second};
        main.fileSaveAs();
        main.fileSaveAs();
        QCOMPARE(main.recentFiles(), QStringList({second, first}));
        program.files.names = {first};
        main.fileOpen();
        QCOMPARE(main.recentFiles(), QStringList({first, second}));
        QStringList captions;
        for (const QAction* entry : recent->actions())
            captions << entry->text();
        QCOMPARE(captions, QStringList({"&1 " + QString(first).replace("&", "&&"), "&2 " + second}));

        // Alt+F, F, 2 opens the second entry and brings it to the top.
        typeMenuPath(&main, {QLatin1Char('f'), QLatin1Char('2')});
        QTRY_COMPARE(program.app.DocState.DocPath, second);
        QCOMPARE(main.recentFiles(), QStringList({second, first}));
        QVERIFY(program.prompt.asked.isEmpty());
    }

    // The next start of the program, by the same user, has the list; a file deleted meanwhile
    // is taken off when chosen, with a word, and the document stays as it was.
    QVERIFY(QFile::remove(first));
    TestProgram program(install, locale, TestEditors::Real);
    program.showAndActivate();
    MainWindow& main = *program.window;
    QCOMPARE(main.recentFiles(), QStringList({second, first}));
    const QString before = program.app.DocState.DocPath;
    typeMenuPath(&main, {QLatin1Char('f'), QLatin1Char('2')});
    QTRY_COMPARE(program.prompt.ids(), QList<PromptId>{PromptId::RecentFileMissing});
    QCOMPARE(program.prompt.asked.first().text, FillText(DesktopText::RecentFileMissing, language, {first}));
    QCOMPARE(program.app.DocState.DocPath, before);
    QCOMPARE(main.recentFiles(), QStringList{second});
    QCOMPARE(LoadRecentFiles(), QStringList{second});
    QCOMPARE(main.findChild<QMenu*>(QStringLiteral("mnuFileRecent"))->actions().size(), 1);
}

void DesktopHabitsTest::fileDialogsStartInTheFolderLastUsed()
{
    QTemporaryDir first;
    QTemporaryDir second;
    QFile existing(second.filePath(QStringLiteral("old.dat")));
    QVERIFY(existing.open(QIODevice::WriteOnly));
    existing.close();
    QWidget parent;
    parent.show();

    // Each dialog notes the folder it opened in, then takes a name typed into it; without a
    // name it is cancelled.
    QStringList startedIn;
    const auto typeName = [&startedIn](const QString& name) {
        WhenModalShown([&startedIn, name](QWidget* modal) {
            auto* dialog = qobject_cast<QFileDialog*>(modal);
            QVERIFY(dialog);
            startedIn << dialog->directory().absolutePath();
            if (name.isEmpty()) {
                QTest::keyClick(dialog, Qt::Key_Escape);
                return;
            }
            auto* edit = dialog->findChild<QLineEdit*>(QStringLiteral("fileNameEdit"));
            edit->setText(name);
            QTest::keyClick(edit, Qt::Key_Return);
        });
    };
    {
        DialogFileChooser chooser;
        typeName(second.filePath(QStringLiteral("old.dat")));
        QCOMPARE(chooser.chooseOpen(&parent, QStringLiteral("Data File (*.dat)")),
                 std::optional<QString>(second.filePath(QStringLiteral("old.dat"))));
        // A new document's bare name is offered in that folder; a file's own folder is kept.
        typeName(QStringLiteral("new.dat"));
        QCOMPARE(chooser.chooseSave(&parent, QStringLiteral("Data File (*.dat)"), QStringLiteral("new.dat")),
                 std::optional<QString>(second.filePath(QStringLiteral("new.dat"))));
        typeName(first.filePath(QStringLiteral("mine")));
        QCOMPARE(chooser.chooseSave(&parent, QStringLiteral("Data File (*.dat)"),
                                    first.filePath(QStringLiteral("mine.dat"))),
                 std::optional<QString>(first.filePath(QStringLiteral("mine.dat"))));
    }
    // Another run starts where the last one was left.
    DialogFileChooser later;
    typeName(QString());
    QCOMPARE(later.chooseOpen(&parent, QStringLiteral("Data File (*.dat)")), std::nullopt);
    QCOMPARE(startedIn, QStringList({QDir::currentPath(), second.path(), first.path(), first.path()}));
}

void DesktopHabitsTest::greyedDecodePageSaysWhy_data()
{
    QTest::addColumn<QString>("locale");
    QTest::addColumn<int>("language");
    QTest::newRow("English") << "en_US" << int(kEnglish);
    QTest::newRow("Chinese") << "zh_CN" << int(kChinese);
}

void DesktopHabitsTest::greyedDecodePageSaysWhy()
{
    QFETCH(QString, locale);
    QFETCH(int, language);
    TestInstall install;
    TestProgram program(install, locale, TestEditors::Real);
    program.showAndActivate();
    program.window->ShowChildWindow(ChildKind::DTMF);
    auto* pages = program.window->childWindow(ChildKind::DTMF)->findChild<QTabWidget*>(QStringLiteral("SSTab1"));
    QTabBar* tabs = pages->tabBar();
    const int decode = 1;
    QVERIFY(!tabs->isTabEnabled(decode));
    const int shown = pages->currentIndex();

    // The mouse rests on the greyed tab: its tip explains; a click there changes nothing.
    const QPoint on = tabs->tabRect(decode).center();
    QTest::mouseMove(tabs, on);
    QHelpEvent hover(QEvent::ToolTip, on, tabs->mapToGlobal(on));
    QApplication::sendEvent(tabs, &hover);
    QTRY_VERIFY(QToolTip::isVisible());
    QCOMPARE(QToolTip::text(), Text(FeatureText::DtmfDecodeUnavailable, language));
    QTest::mouseClick(tabs, Qt::LeftButton, Qt::NoModifier, on);
    QCOMPARE(pages->currentIndex(), shown);
}

TRK_GUI_TEST_MAIN(DesktopHabitsTest)
#include "tst_DesktopHabits.moc"
