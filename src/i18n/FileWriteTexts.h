#pragma once

#include "files/FileAccess.h"

#include <QString>

// Why a file could not be written, in words the user can act on. The usual reasons have texts
// of their own in both languages; any other is worded by the system.
enum class WriteReason {
    Line,         // %1: the file, %2: the reason
    DiskFull,     // ENOSPC, EFBIG
    ReadOnly,     // EROFS
    NoPermission, // EACCES, EPERM
    NoFolder,     // ENOENT
    Unknown,      // no system call failed
    Count
};

QString WriteReasonText(WriteReason key, int language);
// "<file>: <reason>", the line that follows a failed write's own message.
QString WriteFailureLine(const WriteFailure& failure, int language);
// "file error." and, on the next line, the file and the reason.
QString FileWriteFailedText(const WriteFailure& failure, int language);
