#include "files/BackupCatalog.h"

#include "files/FileAccess.h"
#include "files/Paths.h"
#include "i18n/BackupTexts.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>

#include <algorithm>
#include <cstring>

namespace {

// A port file is a few dozen bytes; reading a little more tells a file that is not one.
constexpr qint64 kPortFileReadLimit = 1025;

ReadPort PortOf(const QString& imagePath)
{
    QByteArray text;
    if (!ReadRegularFile(BackupPortFile(imagePath), kPortFileReadLimit, text))
        return {};
    return ParseBackupPortText(text);
}

// YYYYMMDD-HHMMSS_<model>_<firmware>[-<counter>].img; the name parts hold no "_" of their own
// in the firmware (BackupNamePart keeps "_" only where the radio's text had something else).
std::optional<BackupEntry> EntryOf(const QFileInfo& file)
{
    static const QRegularExpression pattern(
        QStringLiteral("^([0-9]{8}-[0-9]{6})_(.+)_([A-Za-z0-9.-]+?)(?:-([0-9]{1,4}))?\\.img$"));
    const QRegularExpressionMatch match = pattern.match(file.fileName());
    if (!match.hasMatch())
        return std::nullopt;
    BackupEntry entry;
    entry.when = QDateTime::fromString(match.captured(1), QStringLiteral("yyyyMMdd-HHmmss"));
    if (!entry.when.isValid())
        return std::nullopt;
    entry.path = file.filePath();
    entry.model = match.captured(2);
    entry.firmware = match.captured(3);
    entry.counter = match.captured(4).isEmpty() ? 1 : match.captured(4).toInt();
    entry.size = file.size();
    entry.port = PortOf(entry.path);
    return entry;
}

} // namespace

QList<BackupEntry> ListBackups(const QString& folder)
{
    QList<BackupEntry> entries;
    if (folder.isEmpty())
        return entries;
    const QFileInfoList files = QDir(folder).entryInfoList({QStringLiteral("*.img")}, QDir::Files, QDir::Name);
    for (const QFileInfo& file : files) {
        if (const std::optional<BackupEntry> entry = EntryOf(file))
            entries.append(*entry);
    }
    std::sort(entries.begin(), entries.end(), [](const BackupEntry& a, const BackupEntry& b) {
        if (a.when != b.when)
            return a.when > b.when;
        if (a.counter != b.counter)
            return a.counter > b.counter;
        return a.path > b.path;
    });
    return entries;
}

BackupEntry BackupEntryOf(const QString& path)
{
    const QFileInfo file(path);
    if (const std::optional<BackupEntry> entry = EntryOf(file))
        return *entry;
    BackupEntry entry;
    entry.path = path;
    entry.when = file.lastModified();
    entry.size = file.size();
    return entry;
}

std::optional<BackupEntry> NewestMatchingBackup(const QString& folder, const QString& model, const QString& firmware)
{
    // Compared as one text: where the model or firmware holds a "_", the name alone cannot
    // tell where one ends and the other begins.
    const QString wanted = BackupNamePart(model) + QLatin1Char('_') + BackupNamePart(firmware);
    for (const BackupEntry& entry : ListBackups(folder)) {
        if (entry.isImage() && entry.model + QLatin1Char('_') + entry.firmware == wanted)
            return entry;
    }
    return std::nullopt;
}

bool SamePort(const ReadPort& a, const ReadPort& b)
{
    if (!a.known() || !b.known())
        return false;
    if (!a.serialNumber.isEmpty() && !b.serialNumber.isEmpty())
        return a.serialNumber == b.serialNumber;
    if (a.device == b.device)
        return true;
    // A link (/dev/serial/by-id/...) and the tty it leads to, while both are there.
    const QString target = QFileInfo(a.device).canonicalFilePath();
    return !target.isEmpty() && target == QFileInfo(b.device).canonicalFilePath();
}

PortBackups NewestBackupOfPort(const QString& folder, const ReadPort& port, const QString& model)
{
    PortBackups found;
    for (const BackupEntry& entry : ListBackups(folder)) {
        if (!entry.isImage() || (!model.isEmpty() && entry.model != BackupNamePart(model)))
            continue;
        if (!entry.port.known())
            ++found.withoutPort;
        else if (!found.newest && SamePort(entry.port, port))
            found.newest = entry;
    }
    return found;
}

bool HasImageSize(const QString& path)
{
    const QFileInfo file(path);
    return file.isFile() && file.size() == kImageSize;
}

std::optional<MemoryImage> ReadImageFile(const QString& path)
{
    QFile file(path);
    if (!QFileInfo(path).isFile() || file.size() != kImageSize || !file.open(QIODevice::ReadOnly))
        return std::nullopt;
    // One byte more than an image: a file that grew since its size was taken is no image.
    const QByteArray bytes = file.read(kImageSize + 1);
    if (bytes.size() != kImageSize)
        return std::nullopt;
    MemoryImage image{};
    std::memcpy(image.data(), bytes.constData(), kImageSize);
    return image;
}

QString NotAnImageText(const QString& path, int language)
{
    const QFileInfo info(path);
    const QString shown = PrintablePath(path);
    if (!info.exists())
        return Text(BackupText::ImageMissing, language).arg(shown);
    if (info.isDir())
        return Text(BackupText::ImageIsFolder, language).arg(shown);
    if (!info.isFile())
        return Text(BackupText::ImageNotFile, language).arg(shown);
    return Text(BackupText::NotAnImage, language).arg(shown).arg(info.size());
}

QStringList DeleteBackups(const QList<BackupEntry>& backups)
{
    QStringList failed;
    for (const BackupEntry& entry : backups) {
        if (!QFile::remove(entry.path)) {
            failed.append(entry.path);
            continue;
        }
        // A port file that is missing is no failure: the image was the backup.
        QFile::remove(BackupPortFile(entry.path));
    }
    return failed;
}
