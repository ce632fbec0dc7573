#include "app/WindowPlacement.h"

#include <QGuiApplication>
#include <QLocale>
#include <QRect>
#include <QScreen>
#include <QSettings>
#include <QWidget>

#include <algorithm>

namespace {

struct PlacementKey {
    const char* key;
    int fallback;
    int low;
    int high;
};
constexpr PlacementKey kLeft{"MainLeft", 100, -15000, 150000};
constexpr PlacementKey kTop{"MainTop", 100, -15000, 150000};
constexpr PlacementKey kWidth{"MainWidth", 14500, 1500, 150000};
constexpr PlacementKey kHeight{"MainHeight", 10500, 1500, 150000};

int readPlacement(QSettings& settings, const PlacementKey& k)
{
    const QString text = settings.value(QLatin1String(k.key)).toString().trimmed();
    bool ok = false;
    const int value = QLocale::c().toInt(text, &ok);
    if (!ok || value < k.low || value > k.high)
        return k.fallback;
    return value;
}

QSettings placementStore()
{
    return QSettings(QStringLiteral("TRK5120"), QStringLiteral("TRK5120"));
}

// Which screen the plain keys were kept on, and the group of the copies kept per screen.
constexpr const char* kScreenKey = "MainScreen";
constexpr const char* kScreensGroup = "Screen";

// Room for the title bar and borders the window manager adds around the client area: a
// window never gets taller than the screen less this.
constexpr int kFrameAllowance = 40;

QRect availableArea(const QPoint& near)
{
    QScreen* screen = QGuiApplication::screenAt(near);
    if (!screen)
        screen = QGuiApplication::primaryScreen();
    return screen ? screen->availableGeometry() : QRect(0, 0, 1024, 768);
}

} // namespace

QRect PullOntoScreen(const QRect& frame, const QRect& available)
{
    const QSize room(available.width(), std::max(1, available.height() - kFrameAllowance));
    QRect fitted(frame.topLeft(), frame.size().boundedTo(room));
    if (fitted.right() > available.right())
        fitted.moveRight(available.right());
    if (fitted.bottom() > available.bottom())
        fitted.moveBottom(available.bottom());
    if (fitted.left() < available.left())
        fitted.moveLeft(available.left());
    if (fitted.top() < available.top())
        fitted.moveTop(available.top());
    return fitted;
}

QRect FirstPlacement(const QSize& hint, const QRect& available)
{
    const QSize old(kWidth.fallback / kTwipsPerPixel, kHeight.fallback / kTwipsPerPixel);
    const QSize room(available.width(), std::max(1, available.height() - kFrameAllowance));
    QSize size(available.width() * 3 / 4, available.height() * 4 / 5);
    size = size.expandedTo(hint).expandedTo(old).boundedTo(room);
    QRect placed(QPoint(), size);
    placed.moveCenter(available.center());
    return PullOntoScreen(placed, available);
}

QString ScreenKey(const QRect& screen)
{
    return QStringLiteral("%1x%2").arg(screen.width()).arg(screen.height());
}

void RestoreWindowPlacement(QWidget& window)
{
    QSettings settings = placementStore();
    settings.beginGroup(QStringLiteral("Settings"));
    QScreen* screen = QGuiApplication::primaryScreen();
    const QString current = screen ? ScreenKey(screen->geometry()) : QString();
    // The placement was kept on another screen (another monitor, resolution or scale): this
    // screen's own, when one was kept here before, else a first placement for this screen.
    const QString savedOn = settings.value(QLatin1String(kScreenKey)).toString();
    if (!savedOn.isEmpty() && savedOn != current)
        settings.beginGroup(QLatin1String(kScreensGroup) + current);
    const bool stored = settings.contains(QLatin1String(kWidth.key)) && settings.contains(QLatin1String(kHeight.key));
    const int left = readPlacement(settings, kLeft);
    const int top = readPlacement(settings, kTop);
    const int width = readPlacement(settings, kWidth);
    const int height = readPlacement(settings, kHeight);
    const QRect wanted(left / kTwipsPerPixel, top / kTwipsPerPixel, width / kTwipsPerPixel, height / kTwipsPerPixel);
    const QRect available = availableArea(wanted.center());
    const QRect placed = stored ? PullOntoScreen(wanted, available) : FirstPlacement(window.sizeHint(), available);
    window.move(placed.topLeft());
    window.resize(placed.size());
}

void SaveWindowPlacement(const QRect& frame, const QRect& screen)
{
    QSettings settings = placementStore();
    settings.beginGroup(QStringLiteral("Settings"));
    const auto write = [&settings, &frame] {
        settings.setValue(QLatin1String(kLeft.key), QString::number(frame.x() * kTwipsPerPixel));
        settings.setValue(QLatin1String(kTop.key), QString::number(frame.y() * kTwipsPerPixel));
        settings.setValue(QLatin1String(kWidth.key), QString::number(frame.width() * kTwipsPerPixel));
        settings.setValue(QLatin1String(kHeight.key), QString::number(frame.height() * kTwipsPerPixel));
    };
    // The keys every version reads, and a copy kept for this screen alone.
    write();
    settings.setValue(QLatin1String(kScreenKey), ScreenKey(screen));
    settings.beginGroup(QLatin1String(kScreensGroup) + ScreenKey(screen));
    write();
}

NormalPlacementWatcher::NormalPlacementWatcher(QWidget& window) : QObject(&window), window_(window)
{
    window.installEventFilter(this);
}

bool NormalPlacementWatcher::isInNormalState() const
{
    return !(window_.windowState() & (Qt::WindowMinimized | Qt::WindowMaximized | Qt::WindowFullScreen));
}

bool NormalPlacementWatcher::eventFilter(QObject* watched, QEvent* event)
{
    // The frame is known only once the window manager has decorated the shown window.
    if (watched == &window_ && (event->type() == QEvent::Move || event->type() == QEvent::Resize) &&
        window_.isVisible() && isInNormalState())
        frameOffset_ = window_.geometry().topLeft() - window_.frameGeometry().topLeft();
    return QObject::eventFilter(watched, event);
}

QRect NormalPlacementWatcher::placement() const
{
    if (isInNormalState())
        return QRect(window_.pos(), window_.size());
    // A maximised window's own frame position is the screen corner; the place to come
    // back to is the normal one. Qt keeps that as the client area, and move() places
    // the frame: the frame's offset as seen in the normal state turns one into the
    // other, else every start would come up a title bar lower than the last.
    const QRect normal = window_.normalGeometry();
    const QPoint offset =
        frameOffset_ ? *frameOffset_ : window_.geometry().topLeft() - window_.frameGeometry().topLeft();
    return QRect(normal.topLeft() - offset, normal.size());
}
