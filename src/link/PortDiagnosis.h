#pragma once

#include "link/SerialLink.h"

#include <QString>
#include <QStringList>

#include <functional>
#include <optional>

// Why the system refused a serial device, found out after the refusal so the message can say
// what to do about it: the device is gone, may not be used by this user, or is held by another
// program (named where the system tells).

// What the system reported when the device would not open.
enum class OpenRefusal { NotFound, Permission, Busy, Other };

// What the file system says about a device, links followed.
struct DeviceFacts {
    bool exists = false;
    bool mayReadWrite = false; // this user may open it for reading and writing
    QString group;             // owning group
    QString canonicalPath;
};

// A program that holds a device open.
struct PortHolder {
    qint64 pid = 0;
    QString program;
};

// The questions the diagnosis asks the system; tests answer them, as root passes every
// permission check and a real refusal cannot be staged.
struct DeviceProbes {
    std::function<DeviceFacts(const QString& device)> facts;
    // device as the user named it (a link, say), canonicalPath the device itself.
    std::function<std::optional<PortHolder>(const QString& device, const QString& canonicalPath)> holder;
};

DeviceFacts ProbeDeviceFacts(const QString& device);
// Where programs put the lock files of serial devices.
QStringList DefaultLockFolders();
// Looks for a lock file (LCK..name in the usual lock folders, holding the owner's process id)
// and then for a process with the device among its open files. The lock file is named after
// the path its owner opened, which may be a link (LCK.._tmp_radio for /tmp/radio), so it is
// looked for under the name given, then under the device's own; it names the program that
// uses the line, where the open files also show whoever merely keeps it open (the other end
// of a pseudo-terminal). procRoot and lockFolders are parameters so tests can stage both.
std::optional<PortHolder> FindPortHolder(const QString& device, const QString& canonicalPath,
                                         const QString& procRoot = QStringLiteral("/proc"),
                                         const QStringList& lockFolders = DefaultLockFolders());
DeviceProbes SystemDeviceProbes();

// The failure to report for `device`, from what the system said and what the probes find.
LinkOpenResult DiagnoseOpenFailure(OpenRefusal refusal, const QString& device,
                                   const DeviceProbes& probes = SystemDeviceProbes());
