#pragma once

// Writes that fail as a full disk, a read-only disk or a missing folder would, without one:
// a fault for ScopedWriteFault (files/FileAccess.h).

#include "files/FileAccess.h"

#include <QString>

// Fails step with error on every file whose path ends in nameEnd (any file when empty); every
// other step and file is written for real.
inline WriteFault failingStep(WriteStep step, int error, const QString& nameEnd = QString())
{
    return [step, error, nameEnd](WriteStep tried, const QString& target) {
        return tried == step && target.endsWith(nameEnd) ? error : 0;
    };
}
