#pragma once

#include <QString>

#include <cstdint>

// Work modes: "CB" for kModeCB, "HF" for any other.
QString WorkModeName(int mode);

// Groups: 1..10 are the letters "A".."J", 11 is "MEM"; any other number shows as "A", any other
// text reads as 0.
QString GroupLetter(int16_t group);
int16_t GroupNumber(const QString& text);
