#pragma once

#include <QObject>
#include <QPoint>
#include <QRect>

#include <optional>

class QString;
class QSize;
class QWidget;

// Placement is kept in twips, as the settings store has always held it; at 96 dpi a pixel is
// 15 twips.
constexpr int kTwipsPerPixel = 15;

// The main window's placement in the per-user settings store, section "Settings", keys
// "MainLeft", "MainTop", "MainWidth" and "MainHeight". A value a damaged store holds falls back
// to its default. Without a stored placement the window takes a first size from the screen it
// opens on and its own size hint; a stored one that no longer fits the screen (a smaller
// monitor, a larger scale) is pulled back onto it.
// The placement is also kept per screen geometry ("1920x1080"; a scale gives its own logical
// size): a start on another screen than the last one takes the placement last used on that
// screen, or a first placement, never the other screen's window pulled into a corner.
void RestoreWindowPlacement(QWidget& window);
// frame: the frame's position and the client size of the normal (not maximised) window;
// screen: the geometry of the screen it was on.
void SaveWindowPlacement(const QRect& frame, const QRect& screen);
// The name a screen's own placement is kept under: its logical size, "1366x768".
QString ScreenKey(const QRect& screen);

// The frame that fits: no larger than the available area and wholly inside it, moved as
// little as it can be.
QRect PullOntoScreen(const QRect& frame, const QRect& available);
// A first placement, centred: three quarters of the available width and four fifths of its
// height, at least the size hint and the program's old default size, as long as the screen
// holds them.
QRect FirstPlacement(const QSize& hint, const QRect& available);

// Follows a window's frame while it is in the normal state, so that its normal placement can
// be told also while it is maximised.
class NormalPlacementWatcher final : public QObject {
public:
    explicit NormalPlacementWatcher(QWidget& window);
    // The frame's position and the client size of the normal (not maximised) window.
    QRect placement() const;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    bool isInNormalState() const;

    QWidget& window_;
    // Client area position relative to the frame, as last seen in the normal state.
    std::optional<QPoint> frameOffset_;
};
