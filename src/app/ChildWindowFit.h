#pragma once

class QMdiArea;
class QMdiSubWindow;
class QSize;

// A child window takes the size its controls ask for (its size hint), as far as the
// area holds it, and lies wholly inside the area, so none of its controls needs the area's
// scroll bars. A window that does not fit first narrows the gaps between its rows; one whose
// controls still ask for more than the area has gets the whole area.
void FitChildWindow(QMdiSubWindow& window, const QMdiArea& area);
// Cascades the child windows, then fits each of them.
void CascadeAndFit(QMdiArea& area);
// Fits the child windows again whenever the area changes size (the main window is shown,
// resized or maximised), so a window opened before the main window took its size fits too.
void KeepChildWindowsFitted(QMdiArea& area);
// The size a window asks for beyond its size hint (room for more rows), frame included;
// cascading resets sizes, fitting brings this one back where the area has room.
void SetPreferredSize(QMdiSubWindow& window, const QSize& size);
