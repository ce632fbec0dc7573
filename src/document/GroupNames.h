#pragma once

#include <QString>

#include <cstdint>

// Work modes: "CB" for kModeCB, "HF" for any other.
QString WorkModeName(int mode);

// Groups: 1..10 are the letters "A".."J", 11 is "MEM".
QString GroupLetter(int16_t group);
int16_t GroupNumber(const QString& text);
