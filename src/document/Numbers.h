#pragma once

#include <QString>

#include <cstdint>
#include <optional>

// A number as the program writes and reads numbers everywhere: optional blanks around,
// optional sign, digits with at most one "." and at least one digit. Never locale-dependent.
std::optional<double> ParseNumber(const QString& text);
bool IsNumeric(const QString& text);
bool IsDigitsOnly(const QString& text); // non-empty, characters '0'..'9' only
int16_t ToIntOr(const QString& text, int16_t fallback);
int16_t ClampFlag(int16_t value, int16_t fallback);
QString HexByte(int value);
// Formats with a fixed number of decimals and "." (rounding half away from zero, like "#0.0000").
QString FormatFixed(double value, int decimals);
// The shortest decimal text of a value, "." as the point (25.615, not 25.6150).
QString FormatShortest(double value);
// Rounds to the nearest integer, halves to the even neighbour.
double RoundHalfEven(double value);
