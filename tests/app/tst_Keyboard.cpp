// The main window by keyboard alone: access keys, F6 between the tree and the windows, the
// focus a window opens and reopens with, Ctrl+F4.
#include "GuiTestSupport.h"

#include "editors/features/DtmfWindow.h"
#include "rules/DtmfRules.h"

#include <QAction>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QTableWidget>
#include <QTreeWidget>

#include <functional>

class KeyboardTest : public QObject {
    Q_OBJECT
private slots:
    void accessKeysDifferInEveryMenu_data();
    void accessKeysDifferInEveryMenu();
    void f6AndTheFocusOfWindows();

private:
    static QAction* item(TestProgram& program, const char* name)
    {
        return program.window->findChild<QAction*>(QLatin1String(name));
    }
};

namespace {
// The access key of a caption ("Save &As" gives "a"); none for a caption without one.
QString AccessKey(const QString& text)
{
    for (qsizetype i = 0; i + 1 < text.size(); ++i) {
        if (text[i] != QLatin1Char('&'))
            continue;
        if (text[i + 1] == QLatin1Char('&')) {
            ++i;
            continue;
        }
        return text[i + 1].toLower();
    }
    return QString();
}

// The items of a list of actions that share an access key, as "key: first / second".
QStringList SharedKeys(const QList<QAction*>& actions)
{
    QMap<QString, QString> seen;
    QStringList shared;
    for (const QAction* action : actions) {
        const QString key = AccessKey(action->text());
        if (key.isEmpty() || !action->isVisible())
            continue;
        if (seen.contains(key))
            shared << key + QStringLiteral(": ") + seen[key] + QStringLiteral(" / ") + action->text();
        else
            seen[key] = action->text();
    }
    return shared;
}
} // namespace

void KeyboardTest::accessKeysDifferInEveryMenu_data()
{
    QTest::addColumn<QString>("locale");
    QTest::newRow("English") << "en_US";
    QTest::newRow("Chinese") << "zh_CN";
}

void KeyboardTest::accessKeysDifferInEveryMenu()
{
    QFETCH(QString, locale);
    TestInstall install;
    TestProgram program(install, locale, TestEditors::Real);
    program.showAndActivate();
    // Undo and Redo name their steps once there are some.
    emit program.window->documentEvents().documentEdited(QStringLiteral("setup"));
    const QList<QAction*> titles = program.window->menuBar()->actions();
    QVERIFY(titles.size() >= 7);
    // A recent file too, so its list has an entry to check.
    program.files.names << install.filePath(QStringLiteral("kept.dat"));
    program.window->fileSaveAs();
    QStringList shared = SharedKeys(titles);
    QStringList keyless;
    std::function<void(const QList<QAction*>&)> walk = [&](const QList<QAction*>& actions) {
        shared << SharedKeys(actions);
        for (const QAction* action : actions) {
            if (action->isSeparator() || !action->isVisible())
                continue;
            if (AccessKey(action->text()).isEmpty())
                keyless << action->text();
            if (action->menu())
                walk(action->menu()->actions());
        }
    };
    walk(titles);
    QVERIFY2(shared.isEmpty(), qPrintable(shared.join(QLatin1Char('\n'))));
    QVERIFY2(keyless.isEmpty(), qPrintable(keyless.join(QLatin1Char('\n'))));
    QVERIFY(!program.window->findChild<QMenu*>(QStringLiteral("mnuFileRecent"))->actions().isEmpty());
}

void KeyboardTest::f6AndTheFocusOfWindows()
{
    TestInstall install;
    TestProgram program(install, QStringLiteral("en_US"), TestEditors::Real);
    program.showAndActivate();
    MainWindow& main = *program.window;
    QWidget* channels = main.childWindow(ChildKind::ChannelInfo);
    QVERIFY(channels);
    QVERIFY(channels->isAncestorOf(QApplication::focusWidget()));
    QWidget* grid = QApplication::focusWidget();
    auto* tree = main.findChild<QTreeWidget*>(QStringLiteral("TreeView1"));

    // F6 to the tree and back to the window, where the grid has the keys again.
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_F6);
    QCOMPARE(QApplication::focusWidget(), tree);
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_F6);
    QCOMPARE(QApplication::focusWidget(), grid);

    // The DTMF window has its own menu item and opens on its memories, where the keys work at
    // once: Down picks memory 2, a digit on a memory starts it afresh, Enter and F2 open it.
    QVERIFY(!main.childWindow(ChildKind::DTMF));
    item(program, "mnuDTMF")->trigger();
    auto* dtmf = qobject_cast<DtmfWindow*>(main.childWindow(ChildKind::DTMF));
    QVERIFY(dtmf);
    QWidget* first = QApplication::focusWidget();
    QCOMPARE(first, dtmf->grid());
    QTest::keyClick(first, Qt::Key_Down);
    QCOMPARE(QApplication::focusWidget(), dtmf->editBox());
    QTest::keyClicks(QApplication::focusWidget(), QStringLiteral("12"));
    QCOMPARE(AutodialText(program.app.Doc.Data.Opt, 2), QStringLiteral("12"));
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Escape);
    dtmf->grid()->setFocus();
    QTest::keyClick(dtmf->grid(), Qt::Key_9);
    QCOMPARE(QApplication::focusWidget(), dtmf->editBox());
    QCOMPARE(AutodialText(program.app.Doc.Data.Opt, 2), QStringLiteral("9"));
    QTest::keyClicks(QApplication::focusWidget(), QStringLiteral("#a"));
    QCOMPARE(AutodialText(program.app.Doc.Data.Opt, 2), QStringLiteral("9#A"));
    for (const Qt::Key open : {Qt::Key_Return, Qt::Key_F2}) {
        dtmf->grid()->setFocus();
        QTest::keyClick(dtmf->grid(), open);
        QCOMPARE(QApplication::focusWidget(), dtmf->editBox());
        QCOMPARE(dtmf->editBox()->text(), QStringLiteral("9#A"));
    }
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
    QWidget* used = QApplication::focusWidget();
    QVERIFY(used != first && dtmf->isAncestorOf(used));

    // Each window shown again returns to the control last used in it.
    item(program, "mnuChannelInfo")->trigger();
    QCOMPARE(QApplication::focusWidget(), grid);
    item(program, "mnuDTMF")->trigger();
    QCOMPARE(QApplication::focusWidget(), used);

    // Ctrl+F4 closes the active window.
    QCOMPARE(item(program, "mnuWindowClose")->shortcut(), QKeySequence(Qt::CTRL | Qt::Key_F4));
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_F4, Qt::ControlModifier);
    QTRY_VERIFY(!main.childWindow(ChildKind::DTMF));
    QVERIFY(main.childWindow(ChildKind::ChannelInfo));
}

TRK_GUI_TEST_MAIN(KeyboardTest)
#include "tst_Keyboard.moc"
