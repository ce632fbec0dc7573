#pragma once

#include <QString>

// A device path must pass this check before it reaches the serial port layer, wherever it
// came from: the settings file, the port window or the command line. The serial port layer
// builds a lock file name from the path; a path with a NUL byte, say, is cut short there and
// can make it lock the wrong name or fail in ways that never end.

constexpr int kMaxDevicePathBytes = 255;

enum class DevicePathProblem {
    None,
    Empty,
    NotAbsolute,      // does not start with "/"
    TooLong,          // more than kMaxDevicePathBytes bytes in the file system's encoding
    ControlCharacter, // a NUL byte, a line break or any other control character
};

DevicePathProblem CheckDevicePath(const QString& path);
inline bool IsValidDevicePath(const QString& path)
{
    return CheckDevicePath(path) == DevicePathProblem::None;
}
