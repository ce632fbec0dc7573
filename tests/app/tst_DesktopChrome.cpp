// The things users expect of a desktop program's frame: the unsaved-changes mark in the
// title bar, Ctrl+S, the Window menu's list of open windows, a theme, windows that fit the
// screen, tooltips for abbreviations, Qt's own dialogs in the program's language.
#include "GuiTestSupport.h"
#include "session/DocumentEditor.h"

#include "app/ContrastCheck.h"
#include "app/Theme.h"
#include "app/WindowPlacement.h"
#include "app/WindowTour.h"
#include "i18n/TooltipTexts.h"
#include "session/DocumentEvents.h"

#include <QAction>
#include <QCheckBox>
#include <QComboBox>
#include <QDialogButtonBox>
#include <QLabel>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMenu>
#include <QMessageBox>
#include <QPushButton>
#include <QScrollBar>
#include <QSettings>
#include <QStyleFactory>
#include <QStyleOptionButton>
#include <QTableWidget>
#include <QWheelEvent>

#include <cmath>
#include <memory>

class DesktopChromeTest : public QObject {
    Q_OBJECT
private slots:
    void titleMarksUnsavedChanges();
    void ctrlSSavesThroughSave();
    void windowMenuListsOpenWindows();
    void themeIsChosenAndRemembered();
    void themesKeepTextAndCheckBoxesReadable_data();
    void themesKeepTextAndCheckBoxesReadable();
    void placementIsPulledOntoTheScreen_data();
    void placementIsPulledOntoTheScreen();
    void childWindowsFitTheArea_data();
    void childWindowsFitTheArea();
    void smallestScreenScrollsInsteadOfSqueezing();
    void abbreviationsAreExplained_data();
    void abbreviationsAreExplained();
    void controlsExplainTheirAbbreviations();
    void standardDialogsFollowTheLanguage();
};

void DesktopChromeTest::titleMarksUnsavedChanges()
{
    TestInstall install;
    TestProgram program(install);
    program.showAndActivate();
    MainWindow& w = *program.window;
    QVERIFY(w.windowTitle().endsWith(QStringLiteral("[File Name:new.dat][*]")));
    QVERIFY(!w.isWindowModified());

    program.app.Doc.Data.Opt.VoxFunction = program.app.Doc.Data.Opt.VoxFunction ? 0 : 1;
    w.documentEditor().commit(QStringLiteral("VOX"));
    QVERIFY(w.isWindowModified());

    // Undo brings the saved state back, and with it the clean title.
    w.undoEdit();
    QVERIFY(!w.isWindowModified());
    w.redoEdit();
    QVERIFY(w.isWindowModified());

    // Saved under a name: clean again, the caption names the file.
    program.files.names = {install.filePath(QStringLiteral("mine.dat"))};
    w.fileSaveAs();
    QVERIFY(!w.isWindowModified());
    QVERIFY(w.windowTitle().endsWith(QStringLiteral("[File Name:mine.dat][*]")));
}

void DesktopChromeTest::ctrlSSavesThroughSave()
{
    TestInstall install;
    TestProgram program(install);
    program.showAndActivate();
    MainWindow& w = *program.window;
    auto* save = w.findChild<QAction*>(QStringLiteral("mnuFileSave"));
    QCOMPARE(save->shortcut(), QKeySequence(QKeySequence::Save));

    // A new document has no file yet: Save asks for a name, as the menu item does.
    program.files.names = {install.filePath(QStringLiteral("first.dat"))};
    QTest::keyClick(&w, Qt::Key_S, Qt::ControlModifier);
    QCOMPARE(program.files.saves, 1);
    QCOMPARE(program.app.DocState.DocPath, install.filePath(QStringLiteral("first.dat")));

    // With a file, Save asks before it overwrites: Cancel leaves the file alone.
    program.prompt.answers = {PromptAnswer::Cancel};
    QTest::keyClick(&w, Qt::Key_S, Qt::ControlModifier);
    QCOMPARE(program.prompt.count(PromptId::OverwriteFile), 1);
    QCOMPARE(program.files.saves, 1);
}

void DesktopChromeTest::windowMenuListsOpenWindows()
{
    TestInstall install;
    TestProgram program(install, QStringLiteral("en_US"), TestEditors::Real);
    program.showAndActivate();
    MainWindow& w = *program.window;
    w.ShowChildWindow(ChildKind::OptFeatures);
    w.ShowChildWindow(ChildKind::DTMF);

    auto* menu = w.findChild<QMenu*>(QStringLiteral("mnuWindow"));
    const auto listed = [menu] {
        QList<QAction*> entries;
        for (QAction* action : menu->actions())
            if (action->objectName().startsWith(QStringLiteral("mnuWindowEntry")))
                entries << action;
        return entries;
    };
    emit menu->aboutToShow();
    QList<QAction*> entries = listed();
    QCOMPARE(entries.size(), w.mdiArea()->subWindowList().size());
    QCOMPARE(entries.size(), 3);
    // Opened last, so active: the only one checked.
    QCOMPARE(entries.at(2)->text(), QStringLiteral("&3 ") + w.childWindow(ChildKind::DTMF)->windowTitle());
    QVERIFY(entries.at(2)->isChecked());
    QVERIFY(!entries.at(0)->isChecked());

    entries.at(0)->trigger();
    QCOMPARE(w.mdiArea()->activeSubWindow()->objectName(), ChildWindowName(ChildKind::ChannelInfo));

    // Opened again: the list is made afresh, so it does not grow and names no closed window.
    w.mdiArea()->activeSubWindow()->close();
    emit menu->aboutToShow();
    entries = listed();
    QCOMPARE(entries.size(), 2);
    QCOMPARE(entries.at(0)->text(), QStringLiteral("&1 Optional Features"));
}

void DesktopChromeTest::themeIsChosenAndRemembered()
{
    QSettings store(QStringLiteral("TRK5120"), QStringLiteral("TRK5120"));
    store.remove(QStringLiteral("Settings/Theme"));
    QCOMPARE(StoredTheme(), Theme::System);
    TestInstall install;
    TestProgram program(install, QStringLiteral("en_US"), TestEditors::Real);
    program.showAndActivate();
    auto* dark = program.window->findChild<QAction*>(QStringLiteral("mnuThemeDark"));
    auto* system = program.window->findChild<QAction*>(QStringLiteral("mnuThemeSystem"));
    QVERIFY(dark && system);
    QVERIFY(system->isChecked());
    QCOMPARE(program.window->findChild<QMenu*>(QStringLiteral("mnuTheme"))->title(), QStringLiteral("&Theme"));

    dark->trigger();
    QCOMPARE(StoredTheme(), Theme::Dark);
    QVERIFY(QApplication::palette().color(QPalette::Base).lightness() < 80);
    QVERIFY(QApplication::palette().color(QPalette::Text).lightness() > 180);
    // The grid's name column follows the palette: light numbers on a dark button colour.
    auto* grid = program.window->findChild<QTableWidget*>(QStringLiteral("MSFlexGrid1"));
    QCoreApplication::processEvents();
    const QImage picture = grid->grab().toImage();
    const QRect nameCell = grid->visualItemRect(grid->item(0, 0)).translated(grid->viewport()->pos());
    const QColor nameBackground = picture.pixelColor(nameCell.left() + 2, nameCell.top() + 2);
    QVERIFY2(nameBackground.lightness() < 120, qPrintable(QStringLiteral("the name column stays light under a dark "
                                                                         "palette: ") +
                                                          nameBackground.name()));

    // A later start finds the choice.
    QSettings again(QStringLiteral("TRK5120"), QStringLiteral("TRK5120"));
    QCOMPARE(again.value(QStringLiteral("Settings/Theme")).toString(), QStringLiteral("Dark"));
    system->trigger();
    QCOMPARE(StoredTheme(), Theme::System);
    QVERIFY(QApplication::palette().color(QPalette::Base).lightness() > 200);
}

namespace {
// The contrast ratio of two colours as the web's accessibility guidelines define it (1 to 21).
double Contrast(const QColor& a, const QColor& b)
{
    const auto luminance = [](const QColor& c) {
        const auto channel = [](double v) { return v <= 0.03928 ? v / 12.92 : std::pow((v + 0.055) / 1.055, 2.4); };
        return 0.2126 * channel(c.redF()) + 0.7152 * channel(c.greenF()) + 0.0722 * channel(c.blueF());
    };
    const double la = luminance(a);
    const double lb = luminance(b);
    return (std::max(la, lb) + 0.05) / (std::min(la, lb) + 0.05);
}
} // namespace

void DesktopChromeTest::themesKeepTextAndCheckBoxesReadable_data()
{
    QTest::addColumn<int>("theme");
    QTest::newRow("light") << int(Theme::Light);
    QTest::newRow("dark") << int(Theme::Dark);
}

// Text at 4.5:1 on what it is written on, an unticked check box's frame at 3:1 on the window.
void DesktopChromeTest::themesKeepTextAndCheckBoxesReadable()
{
    QFETCH(int, theme);
    ApplyTheme(Theme(theme));
    const QPalette palette = QApplication::palette();
    const std::pair<QPalette::ColorRole, QPalette::ColorRole> pairs[] = {
        {QPalette::Text, QPalette::Base},
        {QPalette::WindowText, QPalette::Window},
        {QPalette::ButtonText, QPalette::Button},
        {QPalette::ToolTipText, QPalette::ToolTipBase},
        {QPalette::HighlightedText, QPalette::Highlight},
        {QPalette::PlaceholderText, QPalette::Base},
    };
    for (const auto& [text, ground] : pairs)
        QVERIFY2(Contrast(palette.color(text), palette.color(ground)) >= 4.5,
                 qPrintable(palette.color(text).name() + QStringLiteral(" on ") + palette.color(ground).name()));

    // The frame of the box: the pixels along the edge of its indicator, which the window
    // colour surrounds. Most of them must stand out; corners may be softened.
    QWidget window;
    QCheckBox box(QStringLiteral("Verify after Write"), &window);
    window.resize(box.sizeHint() + QSize(20, 20));
    box.move(10, 10);
    box.resize(box.sizeHint());
    QStyleOptionButton option;
    option.initFrom(&box);
    const QRect indicator = box.style()->subElementRect(QStyle::SE_CheckBoxIndicator, &option, &box);
    const QImage picture = box.grab().toImage();
    int edge = 0;
    int visible = 0;
    for (int x = indicator.left() + 2; x <= indicator.right() - 2; ++x)
        for (const int y : {indicator.top(), indicator.bottom()}) {
            ++edge;
            visible += Contrast(picture.pixelColor(x, y), palette.color(QPalette::Window)) >= 3.0;
        }
    for (int y = indicator.top() + 2; y <= indicator.bottom() - 2; ++y)
        for (const int x : {indicator.left(), indicator.right()}) {
            ++edge;
            visible += Contrast(picture.pixelColor(x, y), palette.color(QPalette::Window)) >= 3.0;
        }
    QVERIFY2(edge > 0 && visible * 10 >= edge * 9,
             qPrintable(QStringLiteral("%1 of %2 frame pixels stand out").arg(visible).arg(edge)));

    // The screens check judges alike: nothing to name here; a grey caption and a box in
    // Fusion's own outline, a shade of the window, it names.
    QLabel caption(QStringLiteral("Min[V]"), &window);
    QVERIFY2(LowContrastControls(window).isEmpty(), qPrintable(LowContrastControls(window).join(u'\n')));
    std::unique_ptr<QStyle> fusion(QStyleFactory::create(QStringLiteral("Fusion")));
    box.setStyle(fusion.get());
    QPalette grey = caption.palette();
    grey.setColor(QPalette::WindowText, palette.color(QPalette::Window).darker(130));
    caption.setPalette(grey);
    const QStringList named = LowContrastControls(window);
    QCOMPARE(named.size(), 2);
    QVERIFY2(named.first().contains(QLatin1String("QCheckBox")) && named.first().contains(QLatin1String("box frame")),
             qPrintable(named.first()));
    QVERIFY2(named.last().contains(QLatin1String("QLabel")), qPrintable(named.last()));
    box.setStyle(nullptr);
    ApplyTheme(Theme::System);
}

void DesktopChromeTest::placementIsPulledOntoTheScreen_data()
{
    QTest::addColumn<QRect>("stored");
    QTest::addColumn<QRect>("available");
    QTest::addColumn<QRect>("expected");
    // 1920x1080 at scale 2 is a 960x540 screen; its task bar takes 40 at the bottom.
    const QRect scaled(0, 0, 960, 500);
    QTest::newRow("fits, stays") << QRect(100, 50, 600, 400) << scaled << QRect(100, 50, 600, 400);
    QTest::newRow("old default on a scaled screen") << QRect(7, 7, 966, 700) << scaled << QRect(0, 7, 960, 460);
    QTest::newRow("off to the right") << QRect(2500, 100, 600, 300) << scaled << QRect(360, 100, 600, 300);
    QTest::newRow("above and left") << QRect(-800, -300, 500, 300) << scaled << QRect(0, 0, 500, 300);
    QTest::newRow("second screen's offset")
        << QRect(0, 0, 800, 600) << QRect(1366, 0, 1366, 728) << QRect(1366, 0, 800, 600);
}

void DesktopChromeTest::placementIsPulledOntoTheScreen()
{
    QFETCH(QRect, stored);
    QFETCH(QRect, available);
    QFETCH(QRect, expected);
    QCOMPARE(PullOntoScreen(stored, available), expected);
    // A first start on the same screen: inside it, at least the hint where it fits.
    const QRect first = FirstPlacement(QSize(700, 420), available);
    QVERIFY(available.contains(first));
    QVERIFY(first.width() >= std::min(700, available.width()));
}

void DesktopChromeTest::childWindowsFitTheArea_data()
{
    QTest::addColumn<QString>("locale");
    QTest::addColumn<QSize>("frame");
    // The main window a 1366x768 screen leaves, and the one a 1920x1080 screen at scale 2
    // (960x540) leaves, with the tree panel shown.
    QTest::newRow("1366x768, English") << QStringLiteral("en_US") << QSize(1366, 690);
    QTest::newRow("1920x1080 at 2, English") << QStringLiteral("en_US") << QSize(960, 500);
    QTest::newRow("1920x1080 at 2, Chinese") << QStringLiteral("zh_CN") << QSize(960, 500);
    // 1366x768 at scale 2 leaves 683x384: there the windows' content scrolls.
    QTest::newRow("1366x768 at 2, English") << QStringLiteral("en_US") << QSize(683, 344);
    QTest::newRow("1366x768 at 2, Chinese") << QStringLiteral("zh_CN") << QSize(683, 344);
}

void DesktopChromeTest::childWindowsFitTheArea()
{
    QFETCH(QString, locale);
    QFETCH(QSize, frame);
    TestInstall install;
    TestProgram program(install, locale, TestEditors::Real);
    program.window->resize(frame);
    program.showAndActivate();
    QStringList cut;
    const QStringList missed = VisitEveryWindow(*program.window, [&](QWidget& window, const QString& name) {
        for (const QString& control : CutOffControls(window))
            cut << name + QStringLiteral(": ") + control;
    });
    QVERIFY(missed.isEmpty());
    QVERIFY2(cut.isEmpty(), qPrintable(cut.join(u'\n')));
}

void DesktopChromeTest::smallestScreenScrollsInsteadOfSqueezing()
{
    TestInstall install;
    TestProgram program(install, QStringLiteral("zh_CN"), TestEditors::Real);
    program.window->resize(683, 344);
    program.showAndActivate();
    QWidget* channels = program.window->childWindow(ChildKind::ChannelInfo);
    QVERIFY(channels);
    auto* grid = channels->findChild<QTableWidget*>(QStringLiteral("MSFlexGrid1"));
    QVERIFY(grid);
    // Ten rows of the grid in sight, with every control at the size it is read at: the
    // window is taller than the area, which scrolls to the rest.
    QVERIFY(grid->viewport()->height() >= 10 * grid->rowHeight(0));
    auto* area = program.window->findChild<QMdiArea*>(QStringLiteral("childWindowArea"));
    QVERIFY(area->verticalScrollBar()->isVisible());
    QVERIFY(CutOffControls(*channels).isEmpty());

    // Tab to the Close button, out of sight at first: the window's content scrolls it in.
    auto* close = channels->findChild<QPushButton*>(QStringLiteral("CommandClose"));
    const auto inSight = [&](const QWidget* w) {
        const QWidget* view = w->parentWidget();
        while (view && !qobject_cast<const QAbstractScrollArea*>(view->parentWidget()))
            view = view->parentWidget();
        return view && view->rect().contains(QRect(w->mapTo(view, QPoint(0, 0)), w->size()));
    };
    QVERIFY(!inSight(close));
    grid->setFocus();
    for (int presses = 0; presses < 40 && !close->hasFocus(); ++presses)
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
    QVERIFY(close->hasFocus());
    QVERIFY(inSight(close));

    // The wheel over a list nobody clicked into changes nothing and goes on to the parents,
    // up to the scroll area; clicked into, the list takes it as always.
    program.window->ShowChildWindow(ChildKind::OptFeatures);
    QWidget* options = program.window->childWindow(ChildKind::OptFeatures);
    QVERIFY(options);
    auto* asq = options->findChild<QComboBox*>(QStringLiteral("AsqLevel"));
    QVERIFY(asq && !asq->hasFocus());
    const int shown = asq->currentIndex();
    const QPoint middle = asq->rect().center();
    const auto turn = [&] {
        QWheelEvent down(middle, asq->mapToGlobal(middle), QPoint(), QPoint(0, -120), Qt::NoButton, Qt::NoModifier,
                         Qt::NoScrollPhase, false);
        QApplication::sendEvent(asq, &down);
        return down.isAccepted();
    };
    QVERIFY(!turn());
    QCOMPARE(asq->currentIndex(), shown);
    asq->setFocus();
    QVERIFY(turn());
    QVERIFY(asq->currentIndex() != shown);
}

void DesktopChromeTest::abbreviationsAreExplained_data()
{
    QTest::addColumn<QString>("caption");
    QTest::addColumn<int>("language");
    QTest::addColumn<QString>("tip");
    QTest::newRow("TOT") << "TOT" << 1 << "TOT: time-out timer, the longest one transmission may last";
    QTest::newRow("one word with a sign") << "NB/ANL" << 1 << "NB/ANL: noise blanker and automatic noise limiter";
    QTest::newRow("Freq_CH is one word") << "Freq_CH" << 1
                                         << "Freq_CH: the display shows the channel number or the frequency";
    QTest::newRow("two in one caption") << "EMG CHX" << 1 << "EMG: emergency channel\nCHX: channel number X";
    QTest::newRow("group title") << "FM/AM RSSI" << 1
                                 << "FM: frequency modulation\nAM: amplitude modulation\nRSSI: received signal "
                                    "strength; the fields are the meter readings (S1, S3, S5, S7, S9, S9+30 dB)";
    QTest::newRow("beside Chinese characters") << "DW信道" << 2 << "DW：双守，同时守候两个信道";
    QTest::newRow("access key marker") << "+10KHz" << 2 << "+10KHz：信道频率上移 10 kHz 使用";
    QTest::newRow("inside a word: none") << "Frequency" << 1 << "";
    QTest::newRow("plain caption") << "Beep" << 1 << "";
}

void DesktopChromeTest::abbreviationsAreExplained()
{
    QFETCH(QString, caption);
    QFETCH(int, language);
    QFETCH(QString, tip);
    QCOMPARE(AbbreviationTip(caption, language), tip);
}

void DesktopChromeTest::controlsExplainTheirAbbreviations()
{
    TestInstall install;
    TestProgram program(install, QStringLiteral("zh_CN"), TestEditors::Real);
    program.showAndActivate();
    program.window->ShowChildWindow(ChildKind::OptFeatures);
    QWidget* features = program.window->childWindow(ChildKind::OptFeatures);
    // The control a caption names carries the tip as well, in the window's language.
    QCOMPARE(features->findChild<QComboBox*>(QStringLiteral("TotTime"))->toolTip(),
             AbbreviationTip(QStringLiteral("TOT"), 2));
    QVERIFY(features->findChild<QComboBox*>(QStringLiteral("TotTime"))->toolTip().startsWith(QStringLiteral("TOT：")));
    QVERIFY(!features->findChild<QComboBox*>(QStringLiteral("PubHiCut"))->toolTip().isEmpty());
    // Every abbreviation of the issue has its line in both languages.
    for (const char* term : {"TOT", "INDIC", "MIC", "ASQ", "NOG", "SCM", "Fin", "Freq_CH", "EMG", "DW", "REP", "BOT",
                             "EOT", "+10KHz", "NB/ANL", "HI-CUT", "RSSI"}) {
        QVERIFY2(AbbreviationTip(QLatin1String(term), 1).startsWith(QLatin1String(term) + QLatin1Char(':')), term);
        QVERIFY2(AbbreviationTip(QLatin1String(term), 2).startsWith(QLatin1String(term) + QStringLiteral("：")), term);
    }
}

void DesktopChromeTest::standardDialogsFollowTheLanguage()
{
    TestInstall install;
    {
        TestProgram program(install, QStringLiteral("zh_CN"));
        program.showAndActivate();
        QCOMPARE(program.app.Settings.LanguageIndex, kChinese);
        // A button the program's tables do not cover.
        QMessageBox box;
        box.setStandardButtons(QMessageBox::Discard | QMessageBox::Apply);
        QCOMPARE(box.button(QMessageBox::Discard)->text(), QStringLiteral("丢弃"));
        QCOMPARE(box.button(QMessageBox::Apply)->text(), QStringLiteral("应用"));
        QCOMPARE(QDialogButtonBox(QDialogButtonBox::Open).button(QDialogButtonBox::Open)->text(),
                 QStringLiteral("打开"));
    }
    // English again once the program is built in English.
    TestInstall english;
    TestProgram program(english, QStringLiteral("en_US"));
    program.showAndActivate();
    QMessageBox box;
    box.setStandardButtons(QMessageBox::Discard);
    QCOMPARE(box.button(QMessageBox::Discard)->text(), QStringLiteral("Discard"));
}

TRK_GUI_TEST_MAIN(DesktopChromeTest)
#include "tst_DesktopChrome.moc"
