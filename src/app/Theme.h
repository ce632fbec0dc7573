#pragma once

#include <QObject>

class QAction;
class QMenu;

// The look of the program: the desktop's own style and colours, or Fusion with a light or
// a dark palette. Every window takes its colours from the palette, so a switch needs no
// rebuild.
enum class Theme { System, Light, Dark };

// The choice in the per-user settings store (section "Settings", key "Theme"); System when
// none or an unknown one is stored.
Theme StoredTheme();
void StoreTheme(Theme theme);
// Sets the application's style and palette.
void ApplyTheme(Theme theme);

// Setup > Theme: three check marks, the current one set; a pick applies and stores it.
class ThemeMenu final : public QObject {
    Q_OBJECT
public:
    ThemeMenu(QMenu& setup, QObject* parent);
    void setCaptions(int language);
    QMenu* menu() const { return menu_; }

signals:
    // After the new palette is in place.
    void themeChanged();

private:
    QMenu* menu_;
    QAction* system_;
    QAction* light_;
    QAction* dark_;
};
