#pragma once

class QMdiArea;
class QMdiSubWindow;
class QSize;
class QWidget;

// Puts the window's controls into a scroll area, the window's only content, so that a window
// given less room than its controls need scrolls them instead of squeezing them below the
// size they are read at. The controls stay the window's own (the window is still the child
// window's widget) and keep their order for Tab, which moves the view to the control it
// reaches. Done once, before the window is shown: moving a control that has the focus
// would take the focus away, and a text field stores its text when it loses it.
void ScrollContent(QWidget& window);
// A child window takes the size its controls ask for (its size hint), as far as the
// area holds it, and lies wholly inside the area, so none of its controls needs the area's
// scroll bars. Its controls lie in a scroll area: a window that does not fit first narrows
// the gaps between its rows, then takes the room there is and its content scrolls; no
// control gets less than it needs to be read. A window that cannot keep even its least
// content in sight in the area (the channel grid's ten rows) keeps that size, and the area
// scrolls.
void FitChildWindow(QMdiSubWindow& window, const QMdiArea& area);
// Cascades the child windows, then fits each of them.
void CascadeAndFit(QMdiArea& area);
// Fits the child windows again whenever the area changes size (the main window is shown,
// resized or maximised), so a window opened before the main window took its size fits too.
void KeepChildWindowsFitted(QMdiArea& area);
// The size a window asks for beyond its size hint (room for more rows), frame included;
// cascading resets sizes, fitting brings this one back where the area has room.
void SetPreferredSize(QMdiSubWindow& window, const QSize& size);
// True for the scroll area a fitted child window's controls lie in.
bool IsWindowContent(const QWidget* widget);
