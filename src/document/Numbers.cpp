#include "document/Numbers.h"

#include <QLocale>

#include <cmath>
#include <limits>

std::optional<double> ParseNumber(const QString& text)
{
    const QString t = text.trimmed();
    qsizetype i = 0;
    if (i < t.size() && (t[i] == QLatin1Char('+') || t[i] == QLatin1Char('-')))
        ++i;
    int digits = 0;
    int points = 0;
    for (qsizetype k = i; k < t.size(); ++k) {
        const QChar c = t[k];
        if (c >= QLatin1Char('0') && c <= QLatin1Char('9'))
            ++digits;
        else if (c == QLatin1Char('.'))
            ++points;
        else
            return std::nullopt;
    }
    if (digits == 0 || points > 1)
        return std::nullopt;
    // The C locale parses "." whatever the user's locale is.
    bool ok = false;
    const double value = QLocale::c().toDouble(t, &ok);
    if (!ok)
        return std::nullopt;
    return value;
}

bool IsNumeric(const QString& text)
{
    return ParseNumber(text).has_value();
}

bool IsDigitsOnly(const QString& text)
{
    if (text.isEmpty())
        return false;
    for (QChar c : text)
        if (c < QLatin1Char('0') || c > QLatin1Char('9'))
            return false;
    return true;
}

double RoundHalfEven(double value)
{
    const double floor = std::floor(value);
    const double diff = value - floor;
    if (diff > 0.5)
        return floor + 1;
    if (diff < 0.5)
        return floor;
    return std::fmod(floor, 2.0) == 0.0 ? floor : floor + 1;
}

int16_t ToIntOr(const QString& text, int16_t fallback)
{
    const auto value = ParseNumber(text);
    if (!value)
        return fallback;
    const double rounded = RoundHalfEven(*value);
    if (rounded < std::numeric_limits<int16_t>::min() || rounded > std::numeric_limits<int16_t>::max())
        return fallback;
    return static_cast<int16_t>(rounded);
}

int16_t ClampFlag(int16_t value, int16_t fallback)
{
    return (value == 0 || value == 1) ? value : fallback;
}

QString HexByte(int value)
{
    return QStringLiteral("%1").arg(value & 0xFF, 2, 16, QLatin1Char('0')).toUpper();
}

QString FormatFixed(double value, int decimals)
{
    // Round half away from zero on the decimal value, then print with the C locale.
    const double scale = std::pow(10.0, decimals);
    const double scaled = std::round(value * scale + (value >= 0 ? 1e-9 : -1e-9));
    return QLocale::c().toString(scaled / scale, 'f', decimals);
}

QString FormatShortest(double value)
{
    return QLocale::c().toString(value, 'g', QLocale::FloatingPointShortest);
}
