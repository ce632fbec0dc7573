#pragma once

#include <QList>

class QWidget;

// Tab and Shift+Tab go round the controls a window shows, in their focus order: inside an
// editor window (which Qt would leave for the main window and enter again at the control
// the window names for its keys) and inside each of the program's dialogs. A control on a
// page that is not on show, or hidden otherwise, is never a stop; page tabs are. Should the
// focus still land on a hidden control (a window handing its focus to a control of another
// page), it moves on to the window's first shown control, so no key goes out of sight.
// Installed once for the whole program.
void KeepTabOnShownControls();

// The controls Tab stops at in `window`, in the order Tab visits them.
QList<QWidget*> TabStops(QWidget& window);
