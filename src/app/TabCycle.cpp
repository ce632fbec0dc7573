#include "app/TabCycle.h"

#include <QAbstractButton>
#include <QAbstractItemView>
#include <QApplication>
#include <QDialog>
#include <QKeyEvent>
#include <QMdiSubWindow>
#include <QPlainTextEdit>
#include <QPointer>
#include <QTextEdit>
#include <QTimer>

namespace {

constexpr const char* kCycleName = "trkTabCycle";

// Of a row of radio buttons Tab stops at the one that is on; the arrows choose among them.
bool isOffRadio(const QWidget& w)
{
    const auto* button = qobject_cast<const QAbstractButton*>(&w);
    if (!button || !button->isCheckable() || !button->autoExclusive() || button->isChecked() || !w.parentWidget())
        return false;
    for (const QAbstractButton* other : w.parentWidget()->findChildren<QAbstractButton*>(Qt::FindDirectChildrenOnly))
        if (other != button && other->autoExclusive() && other->isChecked() && other->isVisible())
            return true;
    return false;
}

bool isStop(const QWidget& w, const QWidget& window)
{
    return w.isVisible() && w.isEnabled() && (w.focusPolicy() & Qt::TabFocus) && !w.focusProxy() &&
           window.isAncestorOf(&w) && !isOffRadio(w);
}

// The window whose controls Tab goes round: an editor window inside the main window, or one
// of the program's own dialogs (Qt's own, whose class names start with "Q", keep Qt's ways).
QWidget* cycleWindowOf(QWidget* w)
{
    for (QWidget* p = w ? w->parentWidget() : nullptr; p; p = p->parentWidget()) {
        if (qobject_cast<QMdiSubWindow*>(p->parentWidget()))
            return p;
        if (p->isWindow()) {
            if (qobject_cast<QDialog*>(p) && p->metaObject()->className()[0] != 'Q')
                return p;
            return nullptr;
        }
    }
    return nullptr;
}

// Controls that keep Tab for themselves: an editable text, a table moving between its cells.
bool takesTabItself(const QWidget& w)
{
    if (const auto* view = qobject_cast<const QAbstractItemView*>(&w))
        return view->tabKeyNavigation();
    if (const auto* text = qobject_cast<const QPlainTextEdit*>(&w))
        return !text->isReadOnly() && !text->tabChangesFocus();
    if (const auto* text = qobject_cast<const QTextEdit*>(&w))
        return !text->isReadOnly() && !text->tabChangesFocus();
    return false;
}

QWidget* nextStop(QWidget& from, QWidget& window, bool forward)
{
    QWidget* w = &from;
    // The focus chain is a ring over the whole top-level window: once round at most.
    for (int guard = 0; guard < 10000; ++guard) {
        w = forward ? w->nextInFocusChain() : w->previousInFocusChain();
        if (!w || w == &from)
            return nullptr;
        if (isStop(*w, window))
            return w;
    }
    return nullptr;
}

class TabCycle final : public QObject {
public:
    explicit TabCycle(QObject* parent) : QObject(parent) { setObjectName(QLatin1String(kCycleName)); }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (event->type() == QEvent::KeyPress)
            return keyPress(watched, static_cast<QKeyEvent*>(event));
        if (event->type() == QEvent::FocusIn && watched->isWidgetType())
            focusIn(static_cast<QWidget*>(watched));
        return false;
    }

private:
    bool keyPress(QObject* watched, QKeyEvent* key)
    {
        const bool tab = key->key() == Qt::Key_Tab || key->key() == Qt::Key_Backtab;
        if (!tab || (key->modifiers() & (Qt::ControlModifier | Qt::AltModifier | Qt::MetaModifier)))
            return false;
        QWidget* focus = QApplication::focusWidget();
        // Once per key: at the control it is sent to, before it or its parents see it.
        if (!focus || watched != focus || takesTabItself(*focus))
            return false;
        QWidget* window = cycleWindowOf(focus);
        if (!window)
            return false;
        const bool forward = key->key() == Qt::Key_Tab && !(key->modifiers() & Qt::ShiftModifier);
        QWidget* next = nextStop(*focus, *window, forward);
        if (!next)
            return false;
        next->setFocus(forward ? Qt::TabFocusReason : Qt::BacktabFocusReason);
        return true;
    }

    void focusIn(QWidget* w)
    {
        if (w->isVisible())
            return;
        QWidget* window = cycleWindowOf(w);
        if (!window)
            return;
        // Not while the focus is being handed round: once it has settled.
        QTimer::singleShot(0, window, [widget = QPointer<QWidget>(w), window = QPointer<QWidget>(window)] {
            if (!widget || !window || QApplication::focusWidget() != widget || widget->isVisible())
                return;
            const QList<QWidget*> stops = TabStops(*window);
            if (!stops.isEmpty())
                stops.first()->setFocus(Qt::OtherFocusReason);
        });
    }
};

} // namespace

QList<QWidget*> TabStops(QWidget& window)
{
    QList<QWidget*> stops;
    for (QWidget* w = window.nextInFocusChain(); w && w != &window; w = w->nextInFocusChain())
        if (isStop(*w, window) && !stops.contains(w))
            stops << w;
    return stops;
}

void KeepTabOnShownControls()
{
    if (!qApp || qApp->findChild<TabCycle*>(QLatin1String(kCycleName), Qt::FindDirectChildrenOnly))
        return;
    qApp->installEventFilter(new TabCycle(qApp));
}
