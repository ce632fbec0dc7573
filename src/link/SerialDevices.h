#pragma once

#include <QStringList>

// The serial devices of the machine; USB adapters by their /dev/serial/by-id name where one exists,
// so that a re-plugged adapter keeps its number.
QStringList ScanSerialDevices();

// The serial number the system reports for the device behind a path (a by-id link resolves to its
// tty); empty when the system knows none, as for a pseudo-terminal.
QString SerialNumberOf(const QString& device);
