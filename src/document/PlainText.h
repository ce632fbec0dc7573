#pragma once

#include <QString>

// A fixed-length text field as text: blanks on the right and everything from a NUL on cut off.
QString TrimFixed(const QString& text);
// Text from a file, an image, a radio or the settings, made safe to print on one line: line
// breaks, tabs and every other control character become escapes ("\n", "\r", "\t",
// "\u001b"), so such text can neither split a line nor send commands to a terminal.
QString EscapeControlCharacters(const QString& text);
