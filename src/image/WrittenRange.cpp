/*
 * Counts every byte below kWrittenEnd where the sent image and the read-back differ, keeping only
 * the first kMaxReportedDifferences addresses, in ascending order.
 */
#include "image/WrittenRange.h"

VerifyOutcome CompareWrittenRange(const MemoryImage& sent, const MemoryImage& readBack)
{
    VerifyOutcome outcome;
    outcome.readBack = true;
    for (int address = 0; address < kWrittenEnd; ++address) {
        if (sent[size_t(address)] == readBack[size_t(address)])
            continue;
        ++outcome.differingBytes;
        if (outcome.firstDifferences.size() < kMaxReportedDifferences)
            outcome.firstDifferences.append(address);
    }
    return outcome;
}
