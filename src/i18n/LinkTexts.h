#pragma once

#include <QString>

// Texts of the radio link that the shared message table does not hold.
enum class LinkMsg {
    PortLost,            // the port failed or vanished during a transfer
    LaunchFailed,        // the matching software version could not be started
    PermissionHint,      // what to do when the port is refused; %1 is the device's group
    HalfWritten,         // a write ended after blocks went out; %1 the backup of its last read, %2 port, %3 when
    HalfWrittenNoBackup, // the same without a backup of a read through the port; %1 the port
    Count
};

QString LinkText(LinkMsg key, int language);
