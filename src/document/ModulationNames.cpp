#include "document/ModulationNames.h"

namespace {
const char* const kModeNames[] = {"FM", "AM", "USB", "LSB", "PA"};
}

QString ModeName(int16_t value)
{
    if (value >= 1 && value <= 4)
        return QString::fromLatin1(kModeNames[value]);
    return QStringLiteral("FM");
}

int16_t ModeIndex(const QString& name)
{
    for (int16_t i = 0; i < 5; ++i)
        if (name == QLatin1String(kModeNames[i]))
            return i;
    return 0;
}
