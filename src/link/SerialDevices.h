#pragma once

#include <QStringList>

// The serial devices of the machine; USB adapters by their /dev/serial/by-id name where one exists,
// so that a re-plugged adapter keeps its number.
QStringList ScanSerialDevices();
