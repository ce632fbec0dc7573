#pragma once

class QWidget;

// Keeps the mouse wheel from changing a value the user has not turned to: over a drop-down
// list, a number field, a slider or a row of page tabs that has not the keyboard focus
// (clicked or tabbed into), the wheel scrolls whatever holds the control instead (a window's
// content, a dialog's report), as it does over the rest of the window. Such controls no longer
// take the focus from the wheel either. Installed once for the whole program; every window,
// dialog and editor shares it.
void GuardWheelEverywhere();

// True when a wheel over `control` leaves its value alone: a control that takes the wheel but
// has not the focus.
bool WheelPassesOver(const QWidget& control);
