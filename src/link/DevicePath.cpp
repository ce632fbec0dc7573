/*
 * Checks a device path in a fixed order and reports the first problem found: empty, any control
 * character, not starting with "/", then more than kMaxDevicePathBytes bytes once encoded.
 */
#include "link/DevicePath.h"

#include <QFile>

DevicePathProblem CheckDevicePath(const QString& path)
{
    if (path.isEmpty())
        return DevicePathProblem::Empty;
    for (const QChar c : path) {
        if (c.category() == QChar::Other_Control)
            return DevicePathProblem::ControlCharacter;
    }
    if (!path.startsWith(QLatin1Char('/')))
        return DevicePathProblem::NotAbsolute;
    if (QFile::encodeName(path).size() > kMaxDevicePathBytes)
        return DevicePathProblem::TooLong;
    return DevicePathProblem::None;
}
