#include "settings/PortDirectory.h"

#include "document/Numbers.h"
#include "files/IniFile.h"
#include "link/DevicePath.h"

#include <QFile>
#include <QFileInfo>

#include <map>

#include <sys/stat.h>

namespace {

// Reads the whole port section at once; the port window refreshes every second and one
// key lookup per possible number would read the file hundreds of times.
std::map<int, QString> ReadPortSection(const QString& settingsFile)
{
    std::map<int, QString> ports;
    for (const auto& [key, device] : ReadIniSection(settingsFile, kPortSection)) {
        const int number = PortNumberOf(key);
        if (number > 0 && !device.isEmpty() && ports.find(number) == ports.end())
            ports[number] = device;
    }
    return ports;
}

QString SameDeviceKey(const QString& device)
{
    // A path that is no path is never handed to the file system.
    if (!IsValidDevicePath(device))
        return device;
    const QString canonical = QFileInfo(device).canonicalFilePath();
    return canonical.isEmpty() ? device : canonical;
}

// The number the section gives the device whose SameDeviceKey is key; 0 when none.
int NumberOfSameDevice(const std::map<int, QString>& ports, const QString& key)
{
    for (const auto& [number, mapped] : ports) {
        if (SameDeviceKey(mapped) == key)
            return number;
    }
    return 0;
}

// The lowest number no device holds yet; 0 when every number is taken.
int LowestFreeNumber(const std::map<int, QString>& ports)
{
    int number = 1;
    while (number <= kHighestPortNumber && ports.find(number) != ports.end())
        ++number;
    return number <= kHighestPortNumber ? number : 0;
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
        const int number = LowestFreeNumber(ports);
        if (number == 0)
            break;
        ports[number] = device;
        knownKeys.append(key);
        // A file we cannot write still gives this run its numbers; they are simply not kept.
        WriteIniValue(lock, settingsFile_, kPortSection, QStringLiteral("COM") + QString::number(number), device);
    }

    QList<PortEntry> present;
    for (const auto& [number, device] : ports) {
        if (IsValidDevicePath(device) && QFileInfo::exists(device))
            present.append({number, device});
    }
    return present;
}

int PortDirectory::numberOf(const QString& device) const
{
    if (device.isEmpty())
        return 0;
    return NumberOfSameDevice(ReadPortSection(settingsFile_), SameDeviceKey(device));
}

AddedDevice PortDirectory::addDevice(const QString& typedPath)
{
    AddedDevice added;
    const QString trimmed = typedPath.trimmed();
    if (trimmed.isEmpty())
        return added;
    added.device = QFileInfo(trimmed).absoluteFilePath();
    if (!IsValidDevicePath(added.device)) {
        added.device = trimmed;
        added.outcome = AddDeviceOutcome::InvalidPath;
        return added;
    }
    struct stat status {};
    // stat() follows links: a link to a device is as good as the device, and keeps its name.
    if (::stat(QFile::encodeName(added.device).constData(), &status) != 0) {
        added.outcome = AddDeviceOutcome::NotFound;
        return added;
    }
    if (!S_ISCHR(status.st_mode)) {
        added.outcome = AddDeviceOutcome::NotCharacterDevice;
        return added;
    }
    const IniFileLock lock(settingsFile_);
    const std::map<int, QString> ports = ReadPortSection(settingsFile_);
    if (const int known = NumberOfSameDevice(ports, SameDeviceKey(added.device)); known > 0) {
        added.outcome = AddDeviceOutcome::AlreadyNumbered;
        added.number = known;
        added.device = ports.at(known);
        return added;
    }
    const int number = LowestFreeNumber(ports);
    if (number == 0) {
        added.outcome = AddDeviceOutcome::NoFreeNumber;
        return added;
    }
    if (!WriteIniValue(lock, settingsFile_, kPortSection, QStringLiteral("COM") + QString::number(number),
                       added.device)) {
        added.outcome = AddDeviceOutcome::NotSaved;
        return added;
    }
    added.outcome = AddDeviceOutcome::Added;
    added.number = number;
    return added;
}

QList<PortListing> ListPorts(PortDirectory& directory, const DetailsScanner& details)
{
    const QList<PortEntry> present = directory.refresh();
    const QHash<QString, SerialDeviceDetails> known = details ? details() : QHash<QString, SerialDeviceDetails>();
    QList<PortListing> listings;
    QList<int> presentNumbers;
    for (const PortEntry& port : present) {
        presentNumbers.append(port.number);
        listings.append({port, true, known.value(SameDeviceKey(port.device))});
    }
    for (const PortEntry& port : directory.mapping()) {
        if (!presentNumbers.contains(port.number))
            listings.append({port, false, {}});
    }
    return listings;
}

int16_t EnumeratePorts(QStringList& list, PortDirectory& directory)
{
    list.clear();
    const QList<PortEntry> ports = directory.refresh();
    for (const PortEntry& port : ports)
        list.append(port.name());
    return ports.isEmpty() ? 0 : int16_t(ports.first().number);
}

int PortNumberOf(const QString& entry)
{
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
    if (number == 0)
        return argument;
    QString device = directory.deviceFor(number);
    if (device.isEmpty()) {
        directory.refresh();
        device = directory.deviceFor(number);
    }
    return device;
}
