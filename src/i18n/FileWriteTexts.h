#pragma once

#include <QString>

// Why a file could not be written, in words the user can act on. The usual reasons have texts
// of their own in both languages; any other is worded by the system.
enum class WriteReason {
    Line,         // %1: the file, %2: the reason
    DiskFull,     // ENOSPC, EFBIG
    ReadOnly,     // EROFS
    NoPermission, // EACCES, EPERM
    NoFolder,     // ENOENT
    NameTooLong,  // ENAMETOOLONG
    Unknown,      // no system call failed
    Count
};

QString WriteReasonText(WriteReason key, int language);
// The reason for a write that failed with the system's error number, in a few words.
QString WriteErrorText(int error, int language);
