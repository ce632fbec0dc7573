#pragma once

#include <QHash>
#include <QString>
#include <QStringList>

// The serial devices of the machine; USB adapters by their /dev/serial/by-id name where one exists,
// so that a re-plugged adapter keeps its number.
QStringList ScanSerialDevices();

// What the system tells about a serial device besides its path; any of it may be empty.
struct SerialDeviceDetails {
    QString description;
    QString manufacturer;
    QString serialNumber;
};

// The details of every device the system lists, by its path with links followed.
QHash<QString, SerialDeviceDetails> ScanSerialDeviceDetails();

// The serial number the system reports for the device behind a path (a by-id link resolves to its
// tty); empty when the system knows none, as for a pseudo-terminal.
QString SerialNumberOf(const QString& device);
