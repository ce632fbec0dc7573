#include "app/ChildWindowFit.h"

#include <QMdiArea>
#include <QMdiSubWindow>

#include <algorithm>

void FitChildWindow(QMdiSubWindow& window, const QMdiArea& area)
{
    if (window.isMaximized() || window.isMinimized())
        return;
    const QRect room = area.viewport()->rect();
    if (room.isEmpty())
        return;
    // A window given a roomier size of its own (the channel grid) keeps it where it fits.
    const QSize wanted = window.sizeHint().expandedTo(window.minimumSizeHint()).expandedTo(window.size());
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
