// Nothing changes that the user has not turned to: the mouse wheel over a control without the
// keyboard focus changes no value in any window or dialog.
#include "GuiTestSupport.h"

#include "app/WheelGuard.h"
#include "app/WindowTour.h"
#include "editors/channels/ChannelDetailPanel.h"
#include "editors/channels/ChannelWindow.h"

#include <QAbstractSlider>
#include <QAbstractSpinBox>
#include <QComboBox>
#include <QScrollBar>
#include <QSpinBox>
#include <QTabBar>
#include <QTableWidget>
#include <QWheelEvent>

#include <string_view>

class FocusAndWheelTest : public QObject {
    Q_OBJECT
private slots:
    void wheelOverSelectedRowsSettingChangesNothing();
    void wheelChangesOnlyFocusedControls_data();
    void wheelChangesOnlyFocusedControls();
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

QString nameOf(const QWidget* w)
{
    if (!w)
        return QStringLiteral("nothing");
    return (w->objectName().isEmpty() ? QStringLiteral("<unnamed>") : w->objectName()) + QLatin1Char(' ') +
           QLatin1String(w->metaObject()->className());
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

TRK_GUI_TEST_MAIN(FocusAndWheelTest)
#include "tst_FocusAndWheel.moc"
