#include "document/DtmfDigits.h"

QString DtmfDigitText(int16_t value)
{
    const QString hex = QString::number(static_cast<uint16_t>(value), 16).toUpper();
    if (hex == QLatin1String("E"))
        return QStringLiteral("#");
    if (hex == QLatin1String("F"))
        return QStringLiteral("*");
    return hex;
}

int16_t DtmfDigitValue(const QString& text)
{
    return text.isEmpty() ? int16_t(16) : DtmfDigitValue(text.at(0));
}

int16_t DtmfDigitValue(QChar c)
{
    if (c == QLatin1Char('#'))
        return 14;
    if (c == QLatin1Char('*'))
        return 15;
    if (c >= QLatin1Char('0') && c <= QLatin1Char('9'))
        return static_cast<int16_t>(c.unicode() - '0');
    if (c >= QLatin1Char('A') && c <= QLatin1Char('F'))
        return static_cast<int16_t>(c.unicode() - 'A' + 10);
    if (c >= QLatin1Char('a') && c <= QLatin1Char('f'))
        return static_cast<int16_t>(c.unicode() - 'a' + 10);
    return 16;
}
