#include "app/WindowPlacement.h"

#include <QLocale>
#include <QRect>
#include <QSettings>
#include <QWidget>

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

} // namespace

void RestoreWindowPlacement(QWidget& window)
{
    QSettings settings = placementStore();
    settings.beginGroup(QStringLiteral("Settings"));
    const int left = readPlacement(settings, kLeft);
    const int top = readPlacement(settings, kTop);
    const int width = readPlacement(settings, kWidth);
    const int height = readPlacement(settings, kHeight);
    window.move(left / kTwipsPerPixel, top / kTwipsPerPixel);
    window.resize(width / kTwipsPerPixel, height / kTwipsPerPixel);
}

void SaveWindowPlacement(const QRect& frame)
{
    QSettings settings = placementStore();
    settings.beginGroup(QStringLiteral("Settings"));
    settings.setValue(QLatin1String(kLeft.key), QString::number(frame.x() * kTwipsPerPixel));
    settings.setValue(QLatin1String(kTop.key), QString::number(frame.y() * kTwipsPerPixel));
    settings.setValue(QLatin1String(kWidth.key), QString::number(frame.width() * kTwipsPerPixel));
    settings.setValue(QLatin1String(kHeight.key), QString::number(frame.height() * kTwipsPerPixel));
}
