#pragma once

#include <QColor>
#include <QStringList>

class QWidget;

// The contrast ratio of two colours as the accessibility guidelines define it: from 1 (the
// same) to 21 (black on white).
double ContrastRatio(const QColor& a, const QColor& b);

// The controls of the window that are hard to see: a text (a caption, a list's or a field's
// text, a button's) with less than 4.5:1 on what it is written on, and a check box or radio
// button whose frame, as the style draws it unticked, stands out less than 3:1 from the window.
// Disabled controls are left out: they are meant to recede. Each entry names the control
// and the ratio it has.
QStringList LowContrastControls(QWidget& window);
