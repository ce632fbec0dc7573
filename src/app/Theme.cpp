#include "app/Theme.h"

#include "i18n/DesktopTexts.h"

#include <QActionGroup>
#include <QApplication>
#include <QMenu>
#include <QPainter>
#include <QPalette>
#include <QProxyStyle>
#include <QSettings>
#include <QStyle>
#include <QStyleFactory>
#include <QStyleOption>

namespace {

constexpr const char* kThemeKey = "Settings/Theme";

QSettings userStore()
{
    return QSettings(QStringLiteral("TRK5120"), QStringLiteral("TRK5120"));
}

QString themeName(Theme theme)
{
    switch (theme) {
    case Theme::Light:
        return QStringLiteral("Light");
    case Theme::Dark:
        return QStringLiteral("Dark");
    case Theme::System:
        break;
    }
    return QStringLiteral("System");
}

// Fusion's dark colours: light text on dark surfaces, the selection and links in a blue that
// reads on both.
QPalette darkPalette()
{
    QPalette p;
    const QColor window(0x35, 0x35, 0x38);
    const QColor base(0x24, 0x24, 0x27);
    const QColor text(0xe8, 0xe8, 0xe8);
    const QColor disabledText(0x80, 0x80, 0x80);
    // Placeholders are read, unlike greyed text: they keep 4.5:1 on the fields.
    const QColor placeholder(0x9a, 0x9a, 0x9e);
    // White on it keeps 4.5:1.
    const QColor highlight(0x2a, 0x6c, 0xb8);
    p.setColor(QPalette::Window, window);
    p.setColor(QPalette::WindowText, text);
    p.setColor(QPalette::Base, base);
    p.setColor(QPalette::AlternateBase, window);
    p.setColor(QPalette::ToolTipBase, QColor(0x45, 0x45, 0x48));
    p.setColor(QPalette::ToolTipText, text);
    p.setColor(QPalette::PlaceholderText, placeholder);
    p.setColor(QPalette::Text, text);
    p.setColor(QPalette::Button, window);
    p.setColor(QPalette::ButtonText, text);
    p.setColor(QPalette::BrightText, QColor(0xff, 0x60, 0x60));
    p.setColor(QPalette::Light, QColor(0x50, 0x50, 0x54));
    p.setColor(QPalette::Midlight, QColor(0x44, 0x44, 0x48));
    p.setColor(QPalette::Mid, QColor(0x2c, 0x2c, 0x2f));
    p.setColor(QPalette::Dark, QColor(0x1c, 0x1c, 0x1e));
    p.setColor(QPalette::Shadow, QColor(0x10, 0x10, 0x10));
    p.setColor(QPalette::Highlight, highlight);
    p.setColor(QPalette::HighlightedText, Qt::white);
    p.setColor(QPalette::Link, QColor(0x6a, 0xb0, 0xf3));
    p.setColor(QPalette::LinkVisited, QColor(0xa0, 0x8c, 0xf0));
    for (const auto role : {QPalette::WindowText, QPalette::Text, QPalette::ButtonText})
        p.setColor(QPalette::Disabled, role, disabledText);
    p.setColor(QPalette::Disabled, QPalette::Highlight, QColor(0x50, 0x50, 0x54));
    return p;
}

// Fusion's standard colours, with a selection dark enough for white text at 4.5:1.
QPalette lightPalette(const QStyle& style)
{
    QPalette p = style.standardPalette();
    p.setColor(QPalette::Active, QPalette::Highlight, QColor(0x2a, 0x6c, 0xb0));
    p.setColor(QPalette::Inactive, QPalette::Highlight, QColor(0x2a, 0x6c, 0xb0));
    return p;
}

// Fusion outlines a check box or radio button in a shade of the window colour: an unticked
// box all but disappears, in the dark palette entirely. A frame of the text colour mixed seven
// parts to three into the window colour stands out at 3:1 or more in both palettes, also where
// a radio button's round frame is smoothed into its background.
class VisibleIndicatorStyle final : public QProxyStyle {
public:
    explicit VisibleIndicatorStyle(QStyle* base) : QProxyStyle(base) {}

    void drawPrimitive(PrimitiveElement element, const QStyleOption* option, QPainter* painter,
                       const QWidget* widget) const override
    {
        QProxyStyle::drawPrimitive(element, option, painter, widget);
        if (element != PE_IndicatorCheckBox && element != PE_IndicatorRadioButton)
            return;
        const QColor window = option->palette.color(QPalette::Window);
        const QColor text = option->palette.color(QPalette::WindowText);
        constexpr double kTextShare = 0.7;
        const QColor frame = QColor::fromRgbF(float(window.redF() + (text.redF() - window.redF()) * kTextShare),
                                              float(window.greenF() + (text.greenF() - window.greenF()) * kTextShare),
                                              float(window.blueF() + (text.blueF() - window.blueF()) * kTextShare));
        painter->save();
        painter->setRenderHint(QPainter::Antialiasing, false);
        // A round frame is smoothed into its background: twice as wide, it still reads as a line.
        painter->setPen(QPen(frame, element == PE_IndicatorRadioButton ? 2 : 1));
        painter->setBrush(Qt::NoBrush);
        const QRect box = option->rect.adjusted(0, 0, -1, -1);
        if (element == PE_IndicatorRadioButton)
            painter->drawEllipse(QRectF(box).adjusted(0.5, 0.5, -0.5, -0.5));
        else
            painter->drawRect(box);
        painter->restore();
    }
};

} // namespace

Theme StoredTheme()
{
    const QString stored = userStore().value(QLatin1String(kThemeKey)).toString();
    for (const Theme theme : {Theme::Light, Theme::Dark})
        if (stored == themeName(theme))
            return theme;
    return Theme::System;
}

void StoreTheme(Theme theme)
{
    userStore().setValue(QLatin1String(kThemeKey), themeName(theme));
}

void ApplyTheme(Theme theme)
{
    // The style the desktop gave the program, kept from before the first switch.
    static const QString systemStyle = QApplication::style()->name();
    if (theme == Theme::System) {
        QApplication::setStyle(QStyleFactory::create(systemStyle));
        QApplication::setPalette(QApplication::style()->standardPalette());
        return;
    }
    QApplication::setStyle(new VisibleIndicatorStyle(QStyleFactory::create(QStringLiteral("Fusion"))));
    QApplication::setPalette(theme == Theme::Dark ? darkPalette() : lightPalette(*QApplication::style()));
}

ThemeMenu::ThemeMenu(QMenu& setup, QObject* parent) : QObject(parent)
{
    menu_ = setup.addMenu(QString());
    menu_->setObjectName(QStringLiteral("mnuTheme"));
    auto* group = new QActionGroup(menu_);
    const Theme current = StoredTheme();
    const auto add = [&](Theme theme, const char* name) {
        QAction* action = menu_->addAction(QString());
        action->setObjectName(QLatin1String(name));
        action->setCheckable(true);
        action->setChecked(theme == current);
        group->addAction(action);
        connect(action, &QAction::triggered, this, [this, theme] {
            StoreTheme(theme);
            ApplyTheme(theme);
            emit themeChanged();
        });
        return action;
    };
    system_ = add(Theme::System, "mnuThemeSystem");
    light_ = add(Theme::Light, "mnuThemeLight");
    dark_ = add(Theme::Dark, "mnuThemeDark");
}

void ThemeMenu::setCaptions(int language)
{
    menu_->setTitle(Text(DesktopText::ThemeMenu, language));
    system_->setText(Text(DesktopText::ThemeSystem, language));
    light_->setText(Text(DesktopText::ThemeLight, language));
    dark_->setText(Text(DesktopText::ThemeDark, language));
}
