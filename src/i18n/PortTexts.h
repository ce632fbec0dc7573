#pragma once

#include "link/SerialDevices.h"
#include "link/SerialLink.h"

#include <QString>

// Texts of the port window and of the reasons a port does not open.
enum class PortMsg {
    NoDevice,           // no port chosen, or the number has no device
    DeviceGone,         // %1 the port
    PermissionDenied,   // %1 the port
    RootGroupHint,      // before the udev rule
    AfterUdevRule,      // after the udev rule
    Busy,               // %1 the port
    BusyBy,             // %1 the port, %2 the program, %3 its process id
    OtherFailure,       // %1 the port
    InvalidPath,        // %1 the port
    NamedTwice,         // %1 the port
    PortNamed,          // %1 the port; under "Check Connection"
    Absent,             // an entry whose device is not there now
    SerialNumber,       // %1 the serial number
    DevicePathLabel,    // the field for a device the system does not list
    AddDeviceButton,    // its button
    DeviceAdded,        // %1 the path, %2 "COMn"
    DeviceAlreadyThere, // %1 the path, %2 "COMn"
    AddNothingTyped,
    AddNotFound,     // %1 the path
    AddNotDevice,    // %1 the path
    AddInvalidPath,  // %1 the path
    AddNoFreeNumber, //
    AddNotSaved,     // %1 the path
    WriteNotCancellable,
    Count
};

QString PortText(PortMsg key, int language);

// "COM3 (/dev/ttyUSB0)", or the one of the two that is known.
QString PortLabel(int number, const QString& device);
// One entry of the port window: "COM3 — /dev/ttyUSB0 — description, manufacturer, serial
// number ...", or the device marked absent.
QString PortEntryText(int number, const QString& device, bool present, const SerialDeviceDetails& details,
                      int language);
// "Cannot Open Communication Port." and on the next lines why, and what can be done.
QString PortOpenFailureText(const LinkOpenResult& result, const QString& portLabel, int language);
// A udev rule that gives the group dialout the device `kernelName` (ttyUSB0).
QString UdevRuleFor(const QString& kernelName);
