/*
 * Lists the machine's serial ports through QSerialPortInfo and reports each one's description,
 * manufacturer and serial number. ScanSerialDevices sorts the system paths, then puts each
 * /dev/serial/by-id link in place of the path it resolves to. ScanSerialDeviceDetails keys its
 * details by the link-followed path, and SerialNumberOf resolves its argument the same way before
 * it looks the path up.
 */
#include "link/SerialDevices.h"

#include <QDir>
#include <QFileInfo>
#include <QSerialPortInfo>

#include <algorithm>

QStringList ScanSerialDevices()
{
    QStringList devices;
    for (const QSerialPortInfo& info : QSerialPortInfo::availablePorts())
        devices.append(info.systemLocation());
    std::sort(devices.begin(), devices.end());

    const QDir byId(QStringLiteral("/dev/serial/by-id"));
    const QFileInfoList links = byId.entryInfoList(QDir::AllEntries | QDir::System | QDir::NoDotAndDotDot, QDir::Name);
    for (const QFileInfo& link : links) {
        const QString target = link.canonicalFilePath();
        if (target.isEmpty())
            continue;
        // A by-id link whose target is not among the listed ports is appended after the sorted
        // paths rather than dropped.
        const qsizetype at = devices.indexOf(target);
        if (at >= 0)
            devices[at] = link.absoluteFilePath();
        else
            devices.append(link.absoluteFilePath());
    }
    return devices;
}

QHash<QString, SerialDeviceDetails> ScanSerialDeviceDetails()
{
    QHash<QString, SerialDeviceDetails> details;
    for (const QSerialPortInfo& info : QSerialPortInfo::availablePorts()) {
        const QString location = info.systemLocation();
        const QString canonical = QFileInfo(location).canonicalFilePath();
        // A location that does not resolve is kept as given, so it is still found under that path.
        details.insert(canonical.isEmpty() ? location : canonical,
                       {info.description().trimmed(), info.manufacturer().trimmed(), info.serialNumber().trimmed()});
    }
    return details;
}

QString SerialNumberOf(const QString& device)
{
    const QString target = QFileInfo(device).canonicalFilePath();
    if (target.isEmpty())
        return {};
    return ScanSerialDeviceDetails().value(target).serialNumber;
}
