#pragma once

#include <QString>

#include <cstdint>

// A DTMF digit as the radio stores it (0..15; 14 is "#", 15 is "*") and as a person reads it.
// A text that starts with no digit reads as 16.
QString DtmfDigitText(int16_t value);
int16_t DtmfDigitValue(const QString& text);
int16_t DtmfDigitValue(QChar digit);
