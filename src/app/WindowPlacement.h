#pragma once

class QRect;
class QWidget;

// Placement is kept in twips, as the settings store has always held it; at 96 dpi a pixel is
// 15 twips.
constexpr int kTwipsPerPixel = 15;

// The main window's placement in the per-user settings store, section "Settings", keys
// "MainLeft", "MainTop", "MainWidth" and "MainHeight". A value a damaged store holds (one that
// would put the window off every screen) falls back to its default.
void RestoreWindowPlacement(QWidget& window);
// frame: the frame's position and the client size of the normal (not maximised) window.
void SaveWindowPlacement(const QRect& frame);
