/*
 * Finds the controls of a window that are hard to see. Text is checked from the palette roles each
 * kind of widget writes with, using the relative-luminance ratio. A check box or radio button is
 * also drawn off-screen by its own style, and the pixels of its frame are measured against the
 * window colour. LowContrastControls walks the window and its descendants, skips hidden and
 * disabled ones, applies both checks, and returns one line for each failure naming the control and
 * its ratio.
 */
#include "app/ContrastCheck.h"

#include <QAbstractButton>
#include <QAbstractItemView>
#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QHeaderView>
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QPainter>
#include <QPushButton>
#include <QRadioButton>
#include <QStyle>
#include <QStyleOptionButton>
#include <QTabBar>
#include <QToolButton>

#include <algorithm>
#include <cmath>
#include <optional>

namespace {

constexpr double kTextContrast = 4.5;
constexpr double kFrameContrast = 3.0;

double luminance(const QColor& c)
{
    // Each sRGB channel is linearised: values at or below 0.03928 are scaled down linearly, higher
    // ones are raised to the power 2.4, so 0.5 becomes about 0.214.
    const auto channel = [](double v) { return v <= 0.03928 ? v / 12.92 : std::pow((v + 0.055) / 1.055, 2.4); };
    const QColor rgb = c.toRgb();
    return 0.2126 * channel(rgb.redF()) + 0.7152 * channel(rgb.greenF()) + 0.0722 * channel(rgb.blueF());
}

struct Roles {
    QPalette::ColorRole text;
    QPalette::ColorRole background;
};

// What the widget writes its text with, on what: a field or list on its base, a push button
// or a drop-down list on the button face, a caption on the window.
std::optional<Roles> textRoles(const QWidget* w)
{
    // Order matters: QToolButton and QPushButton are QAbstractButtons, so they are tested before
    // the generic button case, which would give them window colours. An editable combo writes on
    // the base like a field.
    if (const auto* combo = qobject_cast<const QComboBox*>(w))
        return combo->isEditable() ? Roles{QPalette::Text, QPalette::Base}
                                   : Roles{QPalette::ButtonText, QPalette::Button};
    if (qobject_cast<const QLineEdit*>(w) || qobject_cast<const QAbstractItemView*>(w))
        return Roles{QPalette::Text, QPalette::Base};
    if (qobject_cast<const QHeaderView*>(w))
        return Roles{QPalette::ButtonText, QPalette::Button};
    if (const auto* tool = qobject_cast<const QToolButton*>(w))
        return tool->autoRaise() ? Roles{QPalette::WindowText, QPalette::Window}
                                 : Roles{QPalette::ButtonText, QPalette::Button};
    if (qobject_cast<const QPushButton*>(w))
        return Roles{QPalette::ButtonText, QPalette::Button};
    if (qobject_cast<const QLabel*>(w) || qobject_cast<const QAbstractButton*>(w) ||
        qobject_cast<const QGroupBox*>(w) || qobject_cast<const QTabBar*>(w))
        return Roles{QPalette::WindowText, QPalette::Window};
    return std::nullopt;
}

// The weakest side of the indicator's outer frame: along each side, each position counts as
// seen when a pixel of the frame's band there stands out from the window by the ratio; a side
// is as good as the share of positions seen.
double frameContrast(const QAbstractButton& box)
{
    QStyleOptionButton option;
    option.initFrom(&box);
    option.state |= QStyle::State_Off;
    const bool radio = qobject_cast<const QRadioButton*>(&box) != nullptr;
    const QRect indicator = box.style()->subElementRect(
        radio ? QStyle::SE_RadioButtonIndicator : QStyle::SE_CheckBoxIndicator, &option, &box);
    // An indicator under 4 pixels a side is too small to sample bands from; it returns the largest
    // ratio, 21, so it is never reported.
    if (indicator.width() < 4 || indicator.height() < 4)
        return 21;
    // Drawn on its own, unticked and without focus, on the window colour it stands on.
    const qreal ratio = box.devicePixelRatioF();
    QImage image((QSizeF(indicator.size()) * ratio).toSize(), QImage::Format_RGB32);
    image.setDevicePixelRatio(ratio);
    const QColor window = box.palette().color(QPalette::Window);
    image.fill(window);
    {
        QPainter painter(&image);
        option.rect = QRect(QPoint(0, 0), indicator.size());
        option.state &= ~(QStyle::State_On | QStyle::State_HasFocus | QStyle::State_MouseOver);
        box.style()->drawPrimitive(radio ? QStyle::PE_IndicatorRadioButton : QStyle::PE_IndicatorCheckBox, &option,
                                   &painter, &box);
    }
    const int w = image.width();
    const int h = image.height();
    // The band checked inward from each edge is at least 2 pixels and grows with the device pixel
    // ratio: 2 at ratio 1, 3 at ratios 1.5 and 2.
    const int band = std::max(2, int(std::ceil(ratio)) + 1);
    const auto seen = [&](int x, int y) { return ContrastRatio(image.pixelColor(x, y), window) >= kFrameContrast; };
    double weakest = 1.0;
    // Top, bottom, left, right; the corners are left out (a round box has none).
    for (int side = 0; side < 4; ++side) {
        const bool horizontal = side < 2;
        const int length = horizontal ? w : h;
        int positions = 0;
        int hits = 0;
        // Only the middle half of each side is sampled, which keeps rounded corners out: on a
        // 16-pixel side, positions 4 through 11.
        for (int along = length / 4; along < length - length / 4; ++along) {
            ++positions;
            for (int depth = 0; depth < band; ++depth) {
                const int x = horizontal ? along : (side == 2 ? depth : w - 1 - depth);
                const int y = horizontal ? (side == 0 ? depth : h - 1 - depth) : along;
                if (seen(x, y)) {
                    ++hits;
                    break;
                }
            }
        }
        if (positions > 0)
            weakest = std::min(weakest, double(hits) / positions);
    }
    // When at least 80% of the positions on every side are seen, it returns exactly the threshold,
    // so the caller's less-than test passes.
    if (weakest >= 0.8)
        return kFrameContrast;
    // Not seen: the best ratio any frame pixel reaches says how far off it is.
    double best = 1;
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x)
            if (x < band || y < band || x >= w - band || y >= h - band)
                best = std::max(best, ContrastRatio(image.pixelColor(x, y), window));
    // Capped just below the threshold: a side that is patchy fails even when a single pixel of it
    // reaches 3:1 or more.
    return std::min(best, kFrameContrast - 0.01);
}

QString describe(const QWidget* w)
{
    return QStringLiteral("%1 (%2)").arg(w->objectName().isEmpty() ? QStringLiteral("<no object name>")
                                                                   : w->objectName(),
                                         QLatin1String(w->metaObject()->className()));
}

} // namespace

double ContrastRatio(const QColor& a, const QColor& b)
{
    const double la = luminance(a);
    const double lb = luminance(b);
    // The 0.05 added to both sides keeps the ratio finite for black: black on white gives 1.05 /
    // 0.05 = 21.
    return (std::max(la, lb) + 0.05) / (std::min(la, lb) + 0.05);
}

QStringList LowContrastControls(QWidget& window)
{
    QStringList low;
    // Visibility is judged against the top-level window, so a control on a hidden tab page is
    // skipped even before the window itself is shown.
    QWidget* top = window.window();
    QList<QWidget*> widgets = window.findChildren<QWidget*>();
    // findChildren leaves out the window itself, so it is put first to be checked too.
    widgets.prepend(&window);
    for (QWidget* w : widgets) {
        if (!w->isVisibleTo(top) || !w->isEnabled())
            continue;
        if (const std::optional<Roles> roles = textRoles(w)) {
            const QPalette& p = w->palette();
            const double ratio = ContrastRatio(p.color(roles->text), p.color(roles->background));
            if (ratio < kTextContrast)
                low << describe(w) + QStringLiteral(" writes its text at %1:1 on its background, it needs %2:1")
                                         .arg(ratio, 0, 'f', 2)
                                         .arg(kTextContrast);
        }
        // A check box or radio button can fail twice: once for its caption through textRoles, and
        // once here for its indicator's frame.
        if (qobject_cast<QCheckBox*>(w) || qobject_cast<QRadioButton*>(w)) {
            const double ratio = frameContrast(*static_cast<QAbstractButton*>(w));
            if (ratio < kFrameContrast)
                low << describe(w) + QStringLiteral(" has a box frame of %1:1 on the window, it needs %2:1")
                                         .arg(ratio, 0, 'f', 2)
                                         .arg(kFrameContrast);
        }
    }
    return low;
}
