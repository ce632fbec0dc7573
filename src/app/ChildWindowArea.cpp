#include "app/ChildWindowArea.h"

#include "app/ChildWindowFit.h"
#include "app/ControlHelp.h"
#include "session/DocumentEditor.h"

#include <QAction>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMenu>

namespace {

// A window opens with its first control focused, unless it names the control its keys start
// in (the channel window's grid).
void FocusFirstControl(QWidget* window)
{
    if (!window->focusProxy()) {
        for (QWidget* w = window->nextInFocusChain(); w && w != window; w = w->nextInFocusChain()) {
            if (window->isAncestorOf(w) && (w->focusPolicy() & Qt::TabFocus) && w->isVisibleTo(window) &&
                w->isEnabled()) {
                w->setFocus(Qt::TabFocusReason);
                return;
            }
        }
    }
    window->setFocus();
}

// A window shown again goes back to the control last used in it.
void FocusLastUsed(QWidget* window)
{
    QWidget* last = window->focusWidget();
    if (last && window->isAncestorOf(last) && last->isVisible())
        last->setFocus(Qt::OtherFocusReason);
    else
        FocusFirstControl(window);
}

} // namespace

ChildWindowArea::ChildWindowArea(ChildWindows& windows, EditorServices& services, QObject* parent)
    : QObject(parent), windows_(windows), services_(services), mdi_(new QMdiArea)
{
    mdi_->setObjectName(QStringLiteral("childWindowArea"));
    // An editor taller or wider than the frame (the optional features on a small screen) stays
    // reachable by scrolling the area.
    mdi_->setHorizontalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    mdi_->setVerticalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    KeepChildWindowsFitted(*mdi_);
}

QWidget* ChildWindowArea::window(ChildKind kind) const
{
    const auto it = children_.find(kind);
    if (it == children_.end() || it->second.isNull())
        return nullptr;
    return it->second->widget();
}

void ChildWindowArea::show(ChildKind kind)
{
    if (const auto it = children_.find(kind); it != children_.end() && !it->second.isNull()) {
        mdi_->setActiveSubWindow(it->second);
        FocusLastUsed(it->second->widget());
        return;
    }
    const ChildWindowEntry* entry = windows_.find(kind);
    if (!entry || !entry->create)
        return;
    QWidget* window = entry->create(services_);
    if (!window)
        return;
    window->setObjectName(ChildWindowName(kind));
    ExplainAbbreviations(*window, services_.editor.language());
    // The size a window gave itself (room for more grid rows) is what it prefers; fitting
    // takes it where the area has room.
    const bool sized = window->testAttribute(Qt::WA_Resized);
    const QSize preferred = window->size();
    ScrollContent(*window);
    QMdiSubWindow* sub = mdi_->addSubWindow(window);
    if (sized)
        SetPreferredSize(*sub, preferred + (sub->sizeHint() - window->sizeHint()));
    sub->setAttribute(Qt::WA_DeleteOnClose);
    sub->setObjectName(ChildWindowName(kind));
    // Ctrl+F4 belongs to Window > Close Window; the frame's own menu would make it ambiguous.
    if (QMenu* frameMenu = sub->systemMenu())
        for (QAction* action : frameMenu->actions())
            if (action->shortcuts().contains(QKeySequence(Qt::CTRL | Qt::Key_F4)))
                action->setShortcuts({});
    children_[kind] = sub;
    sub->show();
    CascadeAndFit(*mdi_);
    // The keyboard starts in the new window, so it can be used without the mouse.
    mdi_->setActiveSubWindow(sub);
    FocusFirstControl(window);
}

void ChildWindowArea::closeAll()
{
    for (auto& [kind, sub] : children_) {
        if (!sub.isNull())
            delete sub.data();
    }
    children_.clear();
    for (QMdiSubWindow* sub : mdi_->subWindowList())
        delete sub;
}

void ChildWindowArea::focusActiveWindow()
{
    QMdiSubWindow* sub = mdi_->activeSubWindow();
    if (!sub && !mdi_->subWindowList().isEmpty())
        sub = mdi_->subWindowList().first();
    if (!sub || !sub->widget())
        return;
    mdi_->setActiveSubWindow(sub);
    FocusLastUsed(sub->widget());
}

void ChildWindowArea::commitPendingEdits(PendingEdits which)
{
    std::vector<ChildKind> kinds{ChildKind::ChannelInfo};
    if (which == PendingEdits::All)
        kinds.push_back(ChildKind::OptFeatures);
    for (const ChildKind kind : kinds) {
        QWidget* open = window(kind);
        const ChildWindowEntry* entry = windows_.find(kind);
        if (open && entry && entry->commitPendingEdits)
            entry->commitPendingEdits(open);
    }
}
