#pragma once

#include "link/SerialDevices.h"

#include <QList>
#include <QString>
#include <QStringList>

#include <cstdint>
#include <functional>

// Serial ports are offered as "COM" followed by a number on every platform. On Linux a
// device path gets its number once and keeps it: the numbers live in section "ports" of
// mysetup.ini (COM1=/dev/ttyS0, COM2=/dev/serial/by-id/usb-..., ...), where the user may
// read and edit them, so any device path, a pseudo-terminal included, can carry a number.
struct PortEntry {
    int number = 0;
    QString device;
    QString name() const { return QStringLiteral("COM") + QString::number(number); }
};

inline const QString kPortSection = QStringLiteral("ports");
constexpr int kHighestPortNumber = 999; // three digits, as a port entry holds

using DeviceScanner = std::function<QStringList()>;

// A device typed by the user for a number of its own; the outcomes the port window words.
enum class AddDeviceOutcome {
    Added,
    AlreadyNumbered,    // the device (or the one it links to) has a number already
    Empty,              // nothing typed
    NotFound,           // no such file
    NotCharacterDevice, // a file or folder, not a device
    InvalidPath,        // too long, or with control characters: no serial port gets to see it
    NoFreeNumber,       // every number up to kHighestPortNumber is taken
    NotSaved            // the settings file cannot be written
};
struct AddedDevice {
    AddDeviceOutcome outcome = AddDeviceOutcome::Empty;
    int number = 0;
    QString device;
    bool ok() const { return outcome == AddDeviceOutcome::Added || outcome == AddDeviceOutcome::AlreadyNumbered; }
};

class PortDirectory {
public:
    explicit PortDirectory(QString settingsFile, DeviceScanner scanner = ScanSerialDevices);
    // Scans the devices, gives each new one the lowest free number (written to the settings
    // file) and returns the ports present now, ordered by number.
    QList<PortEntry> refresh();
    // The device of a port number, from the file; empty when the number is not mapped.
    QString deviceFor(int number) const;
    QList<PortEntry> mapping() const; // every entry of the file, present or not
    // The number of a device (the same device through a link counts), 0 when it has none.
    int numberOf(const QString& device) const;
    // Gives a device the system does not list (a pseudo-terminal, an unusual adapter) the
    // lowest free number, kept in the settings file. Only an existing character device, or a
    // link to one, is taken.
    AddedDevice addDevice(const QString& typedPath);

private:
    QString settingsFile_;
    DeviceScanner scanner_;
};

// One entry of the port window: a numbered device, whether it is there now, and what the
// system tells about it.
struct PortListing {
    PortEntry port;
    bool present = false;
    SerialDeviceDetails details;
};
using DetailsScanner = std::function<QHash<QString, SerialDeviceDetails>()>;

// Every numbered device, those present first and then the absent ones, each group by number;
// new devices get their numbers on the way (refresh()).
QList<PortListing> ListPorts(PortDirectory& directory, const DetailsScanner& details = ScanSerialDeviceDetails);

// Port enumeration for the port window: fills `list` with "COMn" entries of the ports present
// and returns the number of the first one, 0 when there is none.
int16_t EnumeratePorts(QStringList& list, PortDirectory& directory);
// Port number of an entry such as "COM3"; 0 when it is not of that form.
int PortNumberOf(const QString& entry);
// A port argument: "COMn" (any case) is looked up in the file, anything else is a device path used as is.
QString ResolvePortArgument(const QString& argument, PortDirectory& directory);
