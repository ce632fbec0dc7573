#pragma once

#include <QString>
#include <QStringList>

#include <functional>

class MainWindow;
class QWidget;

// Opens every window the program can open, one at a time, and hands each to `visit` while it
// is shown: the main window, each editor window of the registry (inside the main window),
// then each dialog a menu item of dialogActions() opens (modal; closed again after the
// visit). A window that did not open is named in the result, so checks over "every window"
// cannot pass by missing one.
QStringList VisitEveryWindow(MainWindow& main, const std::function<void(QWidget& window, const QString& name)>& visit);

// The controls of the window that are not wholly visible: each visible control whose
// rectangle is not inside every one of its parents up to the top-level window (a child
// window clipped by the main window's area, a dialog too small for its layout), each one
// given less than its minimum size hint in either direction, and each caption or drop-down
// value whose text is wider than the room it is shown in. Controls
// inside a scrolled list or table are left out: scrolling there is their job. Each entry
// names the control by its object name, class and caption.
QStringList CutOffControls(QWidget& window);
