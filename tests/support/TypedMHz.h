#pragma once

// A frequency as a test writes it, in MHz ("28.1230"), read as the grid reads a typed one.

#include "document/Frequency.h"

#include <QString>

inline Frequency MHz(const QString& text)
{
    return ParseFrequency(text).value_or(TypedFrequency{}).value;
}
