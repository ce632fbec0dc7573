/*
 * Keeps a numbered list of serial devices in the port section of a settings file. Lookups read
 * that section anew on each call. refresh holds the file's lock, gives every scanned device not
 * yet listed the lowest free number, writes it, and returns the listed devices that exist now.
 * ResolvePortArgument turns a "COM<n>" argument into its device, refreshing once when the number
 * is unknown.
 */
#include "session/PortDirectory.h"

#include "document/Conversions.h"
#include "session/IniFile.h"

#include <QFile>
#include <QFileInfo>

#include <map>

namespace {

// Reads the whole port section at once; the port window refreshes every second and one
// key lookup per possible number would read the file hundreds of times.
std::map<int, QString> ReadPortSection(const QString& settingsFile)
{
    std::map<int, QString> ports;
    QFile file(settingsFile);
    if (!file.open(QIODevice::ReadOnly | QIODevice::Text))
        return ports;
    bool inSection = false;
    while (!file.atEnd()) {
        const QString line = QString::fromUtf8(file.readLine()).trimmed();
        // A header switches the section on or off, comparing its name without case; lines outside
        // the port section are skipped.
        if (line.startsWith(QLatin1Char('[')) && line.endsWith(QLatin1Char(']'))) {
            inSection = line.mid(1, line.size() - 2).trimmed().compare(kPortSection, Qt::CaseInsensitive) == 0;
            continue;
        }
        if (!inSection)
            continue;
        const qsizetype equals = line.indexOf(QLatin1Char('='));
        // A line without '=', or with '=' first, has no key and is skipped.
        if (equals <= 0)
            continue;
        const int number = PortNumberOf(line.left(equals).trimmed());
        const QString device = line.mid(equals + 1).trimmed();
        // The first entry for a number wins; a key that is no COM number gives 0 and is dropped,
        // e.g. "COM7=/dev/ttyUSB0" gives 7.
        if (number > 0 && !device.isEmpty() && ports.find(number) == ports.end())
            ports[number] = device;
    }
    return ports;
}

QString SameDeviceKey(const QString& device)
{
    // Devices compare by resolved path, so a link and its target count as one; a path that cannot
    // be resolved keeps its own text.
    const QString canonical = QFileInfo(device).canonicalFilePath();
    return canonical.isEmpty() ? device : canonical;
}

} // namespace

PortDirectory::PortDirectory(QString settingsFile, DeviceScanner scanner)
    : settingsFile_(std::move(settingsFile)), scanner_(std::move(scanner))
{
}

QList<PortEntry> PortDirectory::mapping() const
{
    QList<PortEntry> entries;
    for (const auto& [number, device] : ReadPortSection(settingsFile_))
        entries.append({number, device});
    return entries;
}

QString PortDirectory::deviceFor(int number) const
{
    const auto ports = ReadPortSection(settingsFile_);
    const auto found = ports.find(number);
    return found == ports.end() ? QString() : found->second;
}

QList<PortEntry> PortDirectory::refresh()
{
    // Numbers are given out from what the file holds: another process giving out numbers at
    // the same time must wait, or both would give one number to two devices.
    const IniFileLock lock(settingsFile_);
    std::map<int, QString> ports = ReadPortSection(settingsFile_);
    QStringList knownKeys;
    for (const auto& entry : ports)
        knownKeys.append(SameDeviceKey(entry.second));

    for (const QString& device : scanner_()) {
        if (device.isEmpty())
            continue;
        const QString key = SameDeviceKey(device);
        if (knownKeys.contains(key))
            continue;
        // Lowest free number: with 1, 2 and 4 taken, the new device gets 3.
        int number = 1;
        while (number <= kHighestPortNumber && ports.find(number) != ports.end())
            ++number;
        // Once every number up to kHighestPortNumber is taken, no later device gets one.
        if (number > kHighestPortNumber)
            break;
        ports[number] = device;
        knownKeys.append(key);
        // A file we cannot write still gives this run its numbers; they are simply not kept.
        WriteIniValue(lock, settingsFile_, kPortSection, QStringLiteral("COM") + QString::number(number), device);
    }

    QList<PortEntry> present;
    for (const auto& [number, device] : ports) {
        // A device that is gone keeps its number in the file but is not reported.
        if (QFileInfo::exists(device))
            present.append({number, device});
    }
    return present;
}

int16_t EnumeratePorts(QStringList& list, PortDirectory& directory)
{
    list.clear();
    const QList<PortEntry> ports = directory.refresh();
    for (const PortEntry& port : ports)
        list.append(port.name());
    // The first present port's number, the lowest, or 0 when none is present.
    return ports.isEmpty() ? 0 : int16_t(ports.first().number);
}

int PortNumberOf(const QString& entry)
{
    // COM in any case followed by one to three digits within 1..kHighestPortNumber: "com12" gives
    // 12, "COM0" and "COM1234" give 0.
    if (entry.size() < 4 || !entry.startsWith(QStringLiteral("COM"), Qt::CaseInsensitive))
        return 0;
    const QString digits = entry.mid(3);
    if (!IsDigitsOnly(digits) || digits.size() > 3)
        return 0;
    const int number = digits.toInt();
    return number >= 1 && number <= kHighestPortNumber ? number : 0;
}

QString ResolvePortArgument(const QString& argument, PortDirectory& directory)
{
    const int number = PortNumberOf(argument.trimmed());
    // Anything that is no port number, such as a device path, passes through unchanged.
    if (number == 0)
        return argument;
    QString device = directory.deviceFor(number);
    // An unknown number gets one refresh, which may give it to a newly seen device; still unknown,
    // the result is empty.
    if (device.isEmpty()) {
        directory.refresh();
        device = directory.deviceFor(number);
    }
    return device;
}
