#pragma once

#include <QString>

#include <cstdint>

// Modulations by their index in a channel: 0 FM, 1 AM, 2 USB, 3 LSB, 4 PA; an unknown index
// shows as "FM", an unknown name reads as 0.
QString ModeName(int16_t value);
int16_t ModeIndex(const QString& name);
