#include "app/WheelGuard.h"

#include <QAbstractSlider>
#include <QAbstractSpinBox>
#include <QApplication>
#include <QComboBox>
#include <QEvent>
#include <QScrollBar>
#include <QTabBar>

namespace {

constexpr const char* kGuardName = "trkWheelGuard";

// The controls whose value a wheel turn changes. Scroll bars scroll: that is what the wheel
// is for.
bool takesWheelForValue(const QObject* object)
{
    if (qobject_cast<const QScrollBar*>(object))
        return false;
    return qobject_cast<const QComboBox*>(object) || qobject_cast<const QAbstractSpinBox*>(object) ||
           qobject_cast<const QAbstractSlider*>(object) || qobject_cast<const QTabBar*>(object);
}

class WheelGuard final : public QObject {
public:
    explicit WheelGuard(QObject* parent) : QObject(parent) { setObjectName(QLatin1String(kGuardName)); }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        switch (event->type()) {
        case QEvent::Polish:
        case QEvent::Enter:
            // Qt gives the focus to a control under the wheel before anyone sees the wheel;
            // a control that is only clicked or tabbed into keeps the wheel from choosing it.
            if (takesWheelForValue(watched)) {
                auto* control = static_cast<QWidget*>(watched);
                if (control->focusPolicy() == Qt::WheelFocus)
                    control->setFocusPolicy(Qt::StrongFocus);
            }
            return false;
        case QEvent::Wheel:
            if (!takesWheelForValue(watched) || !WheelPassesOver(*static_cast<QWidget*>(watched)))
                return false;
            // Not taken: Qt hands the wheel on to the parents, up to what scrolls.
            event->ignore();
            return true;
        default:
            return false;
        }
    }
};

} // namespace

bool WheelPassesOver(const QWidget& control)
{
    const QWidget* focus = QApplication::focusWidget();
    return focus != &control && !control.isAncestorOf(focus);
}

void GuardWheelEverywhere()
{
    if (!qApp || qApp->findChild<WheelGuard*>(QLatin1String(kGuardName), Qt::FindDirectChildrenOnly))
        return;
    qApp->installEventFilter(new WheelGuard(qApp));
}
