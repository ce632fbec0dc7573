// Nothing changes that the user has not turned to: the mouse wheel over a control without the
// keyboard focus changes no value in any window or dialog, and Tab goes round the controls a
// window shows (its page tabs included) and never to a hidden one, where a key would land
// out of sight.
#include "GuiTestSupport.h"

#include "app/WheelGuard.h"
#include "app/WindowTour.h"
#include "editors/channels/ChannelDetailPanel.h"
#include "editors/channels/ChannelWindow.h"
#include "editors/features/DtmfWindow.h"
#include "rules/DtmfRules.h"

#include <QAbstractSlider>
#include <QAbstractSpinBox>
#include <QComboBox>
#include <QLineEdit>
#include <QMdiSubWindow>
#include <QRadioButton>
#include <QScrollBar>
#include <QSpinBox>
#include <QTabBar>
#include <QTabWidget>
#include <QTableWidget>
#include <QWheelEvent>

#include <set>
#include <string_view>

class FocusAndWheelTest : public QObject {
    Q_OBJECT
private slots:
    void wheelOverSelectedRowsSettingChangesNothing();
    void wheelChangesOnlyFocusedControls_data();
    void wheelChangesOnlyFocusedControls();
    void tabGoesRoundTheVisibleControls_data();
    void tabGoesRoundTheVisibleControls();
    void tabOnTheEncodePageNeverTypesIntoAMemory();
};

namespace {

// One notch of the wheel over the middle of `control`, as the window system sends it: true
// when the control took it.
bool turnWheel(QWidget& control, int notches)
{
    const QPointF middle = QRectF(control.rect()).center();
    QWheelEvent turn(middle, control.mapToGlobal(middle), QPoint(), QPoint(0, 120 * notches), Qt::NoButton,
                     Qt::NoModifier, Qt::NoScrollPhase, false);
    QApplication::sendEvent(&control, &turn);
    return turn.isAccepted();
}

// The value a control shows: what a wheel turn would change.
int shownValue(const QWidget& control)
{
    if (const auto* combo = qobject_cast<const QComboBox*>(&control))
        return combo->currentIndex();
    if (const auto* spin = qobject_cast<const QSpinBox*>(&control))
        return spin->value();
    if (const auto* slider = qobject_cast<const QAbstractSlider*>(&control))
        return slider->value();
    if (const auto* tabs = qobject_cast<const QTabBar*>(&control))
        return tabs->currentIndex();
    return 0;
}

bool takesWheelForValue(const QWidget& w)
{
    if (qobject_cast<const QScrollBar*>(&w))
        return false;
    return qobject_cast<const QComboBox*>(&w) || qobject_cast<const QAbstractSpinBox*>(&w) ||
           qobject_cast<const QAbstractSlider*>(&w) || qobject_cast<const QTabBar*>(&w);
}

// The controls Tab may stop at in a window: shown, enabled, taking the focus by Tab.
QList<QWidget*> tabStops(QWidget& window)
{
    QList<QWidget*> stops;
    for (QWidget* w : window.findChildren<QWidget*>())
        if (w->isVisible() && w->isEnabled() && (w->focusPolicy() & Qt::TabFocus) && !w->focusProxy()) {
            // Of a group of radio buttons Tab stops at the one that is on; the arrows choose.
            if (auto* radio = qobject_cast<QRadioButton*>(w); radio && radio->autoExclusive() && !radio->isChecked())
                continue;
            stops << w;
        }
    return stops;
}

QString nameOf(const QWidget* w)
{
    if (!w)
        return QStringLiteral("nothing");
    return (w->objectName().isEmpty() ? QStringLiteral("<unnamed>") : w->objectName()) + QLatin1Char(' ') +
           QLatin1String(w->metaObject()->className());
}

// The window whose controls the keys go round: a child window's frame, or the dialog.
QWidget* keyWindow(QWidget& window)
{
    if (auto* sub = qobject_cast<QMdiSubWindow*>(window.parentWidget()))
        return sub;
    return &window;
}

} // namespace

void FocusAndWheelTest::wheelOverSelectedRowsSettingChangesNothing()
{
    TestInstall install;
    TestProgram program(install, QStringLiteral("en_US"), TestEditors::Real);
    program.showAndActivate();
    auto* channels = qobject_cast<ChannelWindow*>(program.window->childWindow(ChildKind::ChannelInfo));
    QVERIFY(channels);
    // Three rows with channels (13 to 15 where the template has them) selected from the
    // keyboard, the focus in the grid.
    QTableWidget* grid = channels->grid();
    grid->setFocus();
    grid->setCurrentCell(12, 1);
    for (const char* frequency : {"28.13", "28.14", "28.15"}) {
        for (const char c : std::string_view(frequency))
            QTest::keyClicks(QApplication::focusWidget(), QString(QLatin1Char(c)));
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
    }
    QCOMPARE(grid->item(14, 1)->text(), QStringLiteral("28.1500"));
    grid->setFocus();
    grid->setCurrentCell(12, 1);
    QTest::keyClick(grid, Qt::Key_Down, Qt::ShiftModifier);
    QTest::keyClick(grid, Qt::Key_Down, Qt::ShiftModifier);
    QCOMPARE(grid->selectedItems().size(), 3);
    QComboBox* mode = channels->detailPanel()->selector(DetailField::Mode);
    QVERIFY(mode->isVisible());
    const RadioDocument before = program.app.Doc;
    const int shown = mode->currentIndex();

    // The wheel passes over the list: neither the list nor the three channels change.
    QVERIFY(!turnWheel(*mode, -1));
    QVERIFY(!turnWheel(*mode, 1));
    QCOMPARE(mode->currentIndex(), shown);
    QVERIFY(SameDocument(program.app.Doc, before));
    QCOMPARE(grid->selectedItems().size(), 3);

    // Clicked into, the list takes the wheel, and the pick goes to the three rows.
    mode->setFocus();
    QVERIFY(turnWheel(*mode, -1));
    QVERIFY(mode->currentIndex() != shown);
    QVERIFY(!SameDocument(program.app.Doc, before));
}

void FocusAndWheelTest::wheelChangesOnlyFocusedControls_data()
{
    QTest::addColumn<QString>("locale");
    QTest::newRow("English") << "en_US";
    QTest::newRow("Chinese") << "zh_CN";
}

void FocusAndWheelTest::wheelChangesOnlyFocusedControls()
{
    QFETCH(QString, locale);
    TestInstall install;
    TestProgram program(install, locale, TestEditors::Real);
    program.showAndActivate();
    QStringList changed;
    int turned = 0;
    const QStringList missed = VisitEveryWindow(*program.window, [&](QWidget& window, const QString& name) {
        const RadioDocument before = program.app.Doc;
        for (QWidget* control : window.findChildren<QWidget*>()) {
            if (!control->isVisible() || !control->isEnabled() || !takesWheelForValue(*control) ||
                !WheelPassesOver(*control))
                continue;
            const int value = shownValue(*control);
            for (int notches : {-1, 1, 1}) {
                turnWheel(*control, notches);
                ++turned;
                if (shownValue(*control) != value) {
                    changed << name + QStringLiteral(": ") + nameOf(control);
                    break;
                }
            }
        }
        if (!SameDocument(program.app.Doc, before))
            changed << name + QStringLiteral(": the document");
    });
    QVERIFY2(missed.isEmpty(), qPrintable(missed.join(u' ')));
    QVERIFY(turned > 40);
    QVERIFY2(changed.isEmpty(), qPrintable(changed.join(u'\n')));
}

void FocusAndWheelTest::tabGoesRoundTheVisibleControls_data()
{
    QTest::addColumn<bool>("backwards");
    QTest::newRow("Tab") << false;
    QTest::newRow("Shift+Tab") << true;
}

void FocusAndWheelTest::tabGoesRoundTheVisibleControls()
{
    QFETCH(bool, backwards);
    TestInstall install;
    TestProgram program(install, QStringLiteral("en_US"), TestEditors::Real);
    program.showAndActivate();
    QStringList faults;
    int pressed = 0;
    const QStringList missed = VisitEveryWindow(*program.window, [&](QWidget& window, const QString& name) {
        if (&window == program.window.get())
            return;
        // Every page of a window in turn: Tab goes round what that page shows.
        QList<QTabWidget*> pages = window.findChildren<QTabWidget*>();
        const int rounds = pages.isEmpty() ? 1 : pages.first()->count();
        for (int page = 0; page < rounds; ++page) {
            if (!pages.isEmpty()) {
                if (!pages.first()->isTabEnabled(page))
                    continue;
                pages.first()->setCurrentIndex(page);
            }
            QApplication::processEvents();
            const QList<QWidget*> stops = tabStops(window);
            if (stops.isEmpty())
                continue;
            stops.first()->setFocus(Qt::TabFocusReason);
            std::set<QWidget*> reached;
            QStringList order;
            for (int press = 0; press < 2 * stops.size() + 2; ++press) {
                QWidget* from = QApplication::focusWidget();
                QTest::keyClick(from ? from : keyWindow(window), Qt::Key_Tab,
                                backwards ? Qt::ShiftModifier : Qt::NoModifier);
                ++pressed;
                QWidget* now = QApplication::focusWidget();
                if (!now || !now->isVisible()) {
                    faults << QStringLiteral("%1 page %2: Tab from %3 went to hidden %4")
                                  .arg(name)
                                  .arg(page)
                                  .arg(nameOf(from), nameOf(now));
                    break;
                }
                if (!keyWindow(window)->isAncestorOf(now) && now != keyWindow(window)) {
                    faults << QStringLiteral("%1 page %2: Tab from %3 left the window for %4")
                                  .arg(name)
                                  .arg(page)
                                  .arg(nameOf(from), nameOf(now));
                    break;
                }
                reached.insert(now->focusProxy() ? now->focusProxy() : now);
                order << nameOf(now);
            }
            for (QWidget* stop : stops)
                if (!reached.count(stop))
                    faults << QStringLiteral("%1 page %2: Tab never reached %3 (went %4)")
                                  .arg(name)
                                  .arg(page)
                                  .arg(nameOf(stop), order.join(QStringLiteral(", ")));
        }
    });
    QVERIFY2(missed.isEmpty(), qPrintable(missed.join(u' ')));
    QVERIFY(pressed > 100);
    QVERIFY2(faults.isEmpty(), qPrintable(faults.join(u'\n')));
}

void FocusAndWheelTest::tabOnTheEncodePageNeverTypesIntoAMemory()
{
    TestInstall install;
    TestProgram program(install, QStringLiteral("en_US"), TestEditors::Real);
    program.showAndActivate();
    program.window->ShowChildWindow(ChildKind::DTMF);
    auto* dtmf = qobject_cast<DtmfWindow*>(program.window->childWindow(ChildKind::DTMF));
    QVERIFY(dtmf);
    auto* pages = dtmf->findChild<QTabWidget*>(QStringLiteral("SSTab1"));
    QVERIFY(pages);
    const QString memory1 = AutodialText(program.app.Doc.Data.Opt, 1);
    // The Encode page picked by mouse, then its first control clicked into.
    pages->setCurrentIndex(0);
    auto* first = dtmf->findChild<QComboBox*>(QStringLiteral("DtmfSendTime"));
    QVERIFY(first && first->isVisible());
    first->setFocus(Qt::MouseFocusReason);
    QStringList visited;
    for (int press = 0; press < 12; ++press) {
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        QWidget* now = QApplication::focusWidget();
        visited << nameOf(now);
        QVERIFY2(now && now->isVisible(), qPrintable(visited.join(QStringLiteral(", "))));
    }
    // The page tabs were among the stops.
    QVERIFY2(visited.join(u',').contains(QStringLiteral("QTabBar")), qPrintable(visited.join(QStringLiteral(", "))));
    // A digit typed wherever the focus is now reaches no memory out of sight.
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_5);
    QCOMPARE(AutodialText(program.app.Doc.Data.Opt, 1), memory1);
    QVERIFY(!dtmf->editBox()->isVisible());
}

TRK_GUI_TEST_MAIN(FocusAndWheelTest)
#include "tst_FocusAndWheel.moc"
