#include "app/Theme.h"

#include "i18n/DesktopTexts.h"

#include <QActionGroup>
#include <QApplication>
#include <QMenu>
#include <QPalette>
#include <QSettings>
#include <QStyle>
#include <QStyleFactory>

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
    const QColor highlight(0x2f, 0x7f, 0xd6);
    p.setColor(QPalette::Window, window);
    p.setColor(QPalette::WindowText, text);
    p.setColor(QPalette::Base, base);
    p.setColor(QPalette::AlternateBase, window);
    p.setColor(QPalette::ToolTipBase, QColor(0x45, 0x45, 0x48));
    p.setColor(QPalette::ToolTipText, text);
    p.setColor(QPalette::PlaceholderText, disabledText);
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
    QApplication::setStyle(QStyleFactory::create(QStringLiteral("Fusion")));
    QApplication::setPalette(theme == Theme::Dark ? darkPalette() : QApplication::style()->standardPalette());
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
