#pragma once

#include <QString>

// Texts of the safeguards around a radio transfer and a save: the backup kept of every read,
// the read-back that verifies a write, a channel file that another data file shares, and a
// version table that could not be read.
enum class SafeguardMsg {
    BackupFailed,          // %1: the backup file or folder
    BackupKept,            // %1: the backup file
    Verified,              // the radio gave back exactly what was written
    VerifyDifferent,       // %1: number of differing bytes, %2: their first addresses
    VerifyNotRead,         // the read-back did not complete
    MenuVerifyWrite,       // the Setup menu item
    ChannelFileShared,     // %1: the channel file, %2: the other data file(s)
    VersionFileMissing,    // %1: Version.ini's path
    VersionFileUnreadable, // %1: Version.ini's path
    Count
};

QString SafeguardText(SafeguardMsg key, int language);
