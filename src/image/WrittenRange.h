#pragma once

#include "image/MemoryImage.h"

#include <QList>

// The comparison of the written range (0x0000-0x3F3F) with what the radio gave back.
struct VerifyOutcome {
    bool readBack = false; // the read-back completed
    int differingBytes = 0;
    QList<int> firstDifferences; // ascending, at most kMaxReportedDifferences
    bool verified() const { return readBack && differingBytes == 0; }
};
constexpr int kMaxReportedDifferences = 8;
// The part of the image a write sends.
constexpr int kWrittenEnd = 0x3F40;

VerifyOutcome CompareWrittenRange(const MemoryImage& sent, const MemoryImage& readBack);
