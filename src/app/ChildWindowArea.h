#pragma once

#include "app/ChildWindows.h"
#include "session/DocumentSession.h"

#include <QObject>
#include <QPointer>

#include <map>

class QMdiArea;
class QMdiSubWindow;
class QWidget;

// The main window's work area and the editor windows in it: at most one window of each kind,
// opened fitted and focused, shown again where it was, closed together when the document is
// replaced, and asked to store what is still being typed in it.
class ChildWindowArea final : public QObject {
    Q_OBJECT
public:
    ChildWindowArea(ChildWindows& windows, EditorServices& services, QObject* parent = nullptr);

    QMdiArea* area() const { return mdi_; }
    // The open window of a kind; nothing when none is open.
    QWidget* window(ChildKind kind) const;
    // Opens the window of a kind, or brings the open one forward with the control last used.
    void show(ChildKind kind);
    // Deleted at once rather than later: the document they show is about to be replaced.
    void closeAll();
    // The keyboard goes into the active window (or the first), to the control last used there.
    void focusActiveWindow();
    // Values still being typed in the open windows are stored in the document.
    void commitPendingEdits(PendingEdits which);

private:
    ChildWindows& windows_;
    EditorServices& services_;
    QMdiArea* mdi_ = nullptr;
    std::map<ChildKind, QPointer<QMdiSubWindow>> children_;
};
