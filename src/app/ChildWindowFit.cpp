#include "app/ChildWindowFit.h"

#include <QAbstractItemView>
#include <QApplication>
#include <QBoxLayout>
#include <QEvent>
#include <QFormLayout>
#include <QGridLayout>
#include <QItemSelectionModel>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QScrollArea>
#include <QScrollBar>
#include <QTimer>
#include <QVBoxLayout>

#include <algorithm>

namespace {

constexpr const char* kPreferredSize = "trkPreferredSize";
constexpr const char* kContentName = "WindowContent";
// However little room there is, a window keeps this much of its content in sight; what is
// left over is scrolled to.
constexpr QSize kLeastInSight(240, 160);

// The scroll area a child window's content lies in. It asks for the room the content asks
// for (QScrollArea on its own caps that at a few dozen lines), and at the least for a few
// controls' worth, or for the whole height of a list or grid that asks to keep a number of
// rows in sight (the channel grid its ten): with less room the content scrolls.
void keepFocusInSight(QWidget& content);

class ContentScroll final : public QScrollArea {
public:
    explicit ContentScroll(QWidget* parent) : QScrollArea(parent) {}

protected:
    // A view that changes size (a scroll bar that comes or goes, a panel shown for the row the
    // cursor went to) keeps the control the keyboard is in in sight.
    bool viewportEvent(QEvent* event) override
    {
        const bool done = QScrollArea::viewportEvent(event);
        if (event->type() == QEvent::Resize && widget())
            QTimer::singleShot(0, this, [this] { keepFocusInSight(*widget()); });
        return done;
    }

public:
    QSize sizeHint() const override
    {
        return widget() ? widget()->sizeHint().expandedTo(widget()->minimumSizeHint()) : QScrollArea::sizeHint();
    }

    QSize minimumSizeHint() const override
    {
        QSize least = sizeHint().boundedTo(kLeastInSight);
        if (widget())
            for (const QAbstractScrollArea* view : widget()->findChildren<QAbstractScrollArea*>())
                if (view->isVisibleTo(widget()))
                    least.setHeight(std::max(least.height(), view->minimumHeight()));
        return least;
    }
};

// Brings `rect` of `w` into sight through the scroll areas around it: first the window's
// content, then the child-window area, which scrolls where a window is taller than it.
void bringIntoSight(QWidget& w, const QRect& rect)
{
    for (QWidget* p = w.parentWidget(); p; p = p->parentWidget()) {
        if (auto* content = dynamic_cast<ContentScroll*>(p); content && content->widget()) {
            const QRect r(w.mapTo(content->widget(), rect.topLeft()), rect.size());
            content->ensureVisible(r.center().x(), r.center().y(), r.width() / 2 + 1, r.height() / 2 + 1);
        } else if (auto* area = qobject_cast<QMdiArea*>(p)) {
            const QRect r(w.mapTo(area->viewport(), rect.topLeft()), rect.size());
            const QRect view = area->viewport()->rect();
            const auto follow = [](QScrollBar* bar, int low, int high, int viewLow, int viewHigh) {
                if (high > viewHigh)
                    bar->setValue(bar->value() + std::min(high - viewHigh, low - viewLow));
                else if (low < viewLow)
                    bar->setValue(bar->value() + low - viewLow);
            };
            follow(area->verticalScrollBar(), r.top(), r.bottom(), view.top(), view.bottom());
            follow(area->horizontalScrollBar(), r.left(), r.right(), view.left(), view.right());
            return;
        }
    }
}

// The control with the keyboard focus, or in a list or grid its current cell, in sight.
void keepFocusInSight(QWidget& content)
{
    QWidget* focus = QApplication::focusWidget();
    if (!focus || !content.isAncestorOf(focus))
        return;
    if (auto* view = qobject_cast<QAbstractItemView*>(focus); view && view->currentIndex().isValid())
        bringIntoSight(*view->viewport(), view->visualRect(view->currentIndex()));
    else
        bringIntoSight(*focus, focus->rect());
}

} // namespace

void ScrollContent(QWidget& window)
{
    if (window.findChild<ContentScroll*>(QLatin1String(kContentName), Qt::FindDirectChildrenOnly))
        return;
    QLayout* layout = window.layout();
    if (!layout)
        return;
    auto* scroll = new ContentScroll(&window);
    scroll->setObjectName(QLatin1String(kContentName));
    scroll->setFrameShape(QFrame::NoFrame);
    scroll->setWidgetResizable(true);
    scroll->setFocusPolicy(Qt::NoFocus);
    // Built inside the window, so the controls move within one top-level window and keep
    // their focus order.
    auto* content = new QWidget;
    content->setObjectName(QStringLiteral("WindowControls"));
    scroll->setWidget(content);
    content->setLayout(layout);
    // A list or grid whose current cell the keys move keeps it in sight too, also where the
    // view itself is taller than the room the window has.
    for (QAbstractItemView* view : content->findChildren<QAbstractItemView*>()) {
        if (!view->selectionModel())
            continue;
        QObject::connect(view->selectionModel(), &QItemSelectionModel::currentChanged, view, [view] {
            // After the view has scrolled to the cell itself.
            QTimer::singleShot(0, view, [view] {
                if (view->hasFocus() && view->currentIndex().isValid())
                    bringIntoSight(*view->viewport(), view->visualRect(view->currentIndex()));
            });
        });
    }
    auto* whole = new QVBoxLayout(&window);
    whole->setContentsMargins(0, 0, 0, 0);
    whole->addWidget(scroll);
}

namespace {

bool fits(const QSize& size, const QSize& room)
{
    return size.width() <= room.width() && size.height() <= room.height();
}

// Narrower gaps between the rows and around the groups: on a small or strongly scaled screen
// they are what stands between a window and the area it must fit.
void compact(QWidget& window)
{
    constexpr int kGap = 2;
    constexpr int kMargin = 4;
    for (QLayout* layout : window.findChildren<QLayout*>()) {
        if (auto* form = qobject_cast<QFormLayout*>(layout))
            form->setVerticalSpacing(kGap);
        else if (auto* grid = qobject_cast<QGridLayout*>(layout))
            grid->setVerticalSpacing(kGap);
        else if (auto* box = qobject_cast<QBoxLayout*>(layout))
            box->setSpacing(kGap * 2);
        const QMargins m = layout->contentsMargins();
        layout->setContentsMargins(std::min(m.left(), kMargin), std::min(m.top(), kMargin),
                                   std::min(m.right(), kMargin), std::min(m.bottom(), kMargin));
    }
}

class RefitOnResize final : public QObject {
public:
    explicit RefitOnResize(QMdiArea& area) : QObject(&area), area_(area) {}

protected:
    bool eventFilter(QObject*, QEvent* event) override
    {
        if (event->type() == QEvent::Resize)
            for (QMdiSubWindow* window : area_.subWindowList())
                FitChildWindow(*window, area_);
        return false;
    }

private:
    QMdiArea& area_;
};

} // namespace

bool IsWindowContent(const QWidget* widget)
{
    return dynamic_cast<const ContentScroll*>(widget) != nullptr;
}

void SetPreferredSize(QMdiSubWindow& window, const QSize& size)
{
    window.setProperty(kPreferredSize, size);
}

void KeepChildWindowsFitted(QMdiArea& area)
{
    area.viewport()->installEventFilter(new RefitOnResize(area));
    // The control the keyboard reaches (Tab, an access key, F6, the grid's editor) is brought
    // into sight, however the window and its content are scrolled.
    QObject::connect(qApp, &QApplication::focusChanged, &area, [&area](QWidget*, QWidget* now) {
        if (now && area.isAncestorOf(now) && !qobject_cast<QMdiSubWindow*>(now))
            bringIntoSight(*now, now->rect());
    });
}

void FitChildWindow(QMdiSubWindow& window, const QMdiArea& area)
{
    if (window.isMaximized() || window.isMinimized())
        return;
    const QRect room = area.viewport()->rect();
    if (room.isEmpty())
        return;
    if (!fits(window.sizeHint(), room.size()) && window.widget()) {
        compact(*window.widget());
        if (QLayout* layout = window.widget()->layout())
            layout->activate();
    }
    // Even at its smallest the window needs more than the area: it takes the whole area and,
    // where its least size is larger still, that size; the area scrolls to the rest.
    if (!fits(window.minimumSizeHint(), room.size())) {
        window.setGeometry(QRect(room.topLeft(), room.size().expandedTo(window.minimumSizeHint())));
        return;
    }
    // A window given a roomier size of its own (the channel grid) keeps it where it fits.
    const QSize wanted = window.sizeHint()
                             .expandedTo(window.minimumSizeHint())
                             .expandedTo(window.size())
                             .expandedTo(window.property(kPreferredSize).toSize());
    QRect placed(window.pos(), wanted.boundedTo(room.size()));
    if (placed.right() > room.right())
        placed.moveRight(room.right());
    if (placed.bottom() > room.bottom())
        placed.moveBottom(room.bottom());
    placed.moveTopLeft(QPoint(std::max(placed.left(), 0), std::max(placed.top(), 0)));
    window.setGeometry(placed);
}

void CascadeAndFit(QMdiArea& area)
{
    area.cascadeSubWindows();
    for (QMdiSubWindow* window : area.subWindowList())
        FitChildWindow(*window, area);
}
