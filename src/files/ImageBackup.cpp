#include "files/ImageBackup.h"

#include "files/FileAccess.h"

#include <QDir>
#include <QStandardPaths>

#include <cerrno>

namespace {

// More backups of one second would mean a loop gone wrong, not a user at work.
constexpr int kMaxSameNameBackups = 1000;
// A port file is two short lines; anything longer was not written by us.
constexpr int kMaxPortTextBytes = 1024;
constexpr int kMaxDevicePathBytes = 255;
constexpr int kMaxSerialNumberBytes = 128;

const QByteArray kDeviceKey = QByteArrayLiteral("device=");
const QByteArray kSerialKey = QByteArrayLiteral("serial=");

bool HasControlCharacter(const QString& text)
{
    for (const QChar c : text) {
        if (c.unicode() < 0x20 || c.unicode() == 0x7F)
            return true;
    }
    return false;
}

bool IsDevicePath(const QString& device)
{
    return device.startsWith(QLatin1Char('/')) && device.toUtf8().size() <= kMaxDevicePathBytes &&
           !HasControlCharacter(device);
}

bool IsSerialNumber(const QString& serial)
{
    return serial.toUtf8().size() <= kMaxSerialNumberBytes && !HasControlCharacter(serial);
}

} // namespace

QString BackupNamePart(const QString& text)
{
    QString part;
    for (const QChar c : text) {
        const bool allowed = (c >= QLatin1Char('A') && c <= QLatin1Char('Z')) ||
                             (c >= QLatin1Char('a') && c <= QLatin1Char('z')) ||
                             (c >= QLatin1Char('0') && c <= QLatin1Char('9')) || c == QLatin1Char('.') ||
                             c == QLatin1Char('_') || c == QLatin1Char('-');
        part += allowed ? c : QLatin1Char('_');
    }
    return part.isEmpty() ? QStringLiteral("unknown") : part;
}

QString BackupPortFile(const QString& imagePath)
{
    QString stem = imagePath;
    if (stem.endsWith(QStringLiteral(".img"), Qt::CaseInsensitive))
        stem.chop(4);
    return stem + QStringLiteral(".port");
}

QByteArray BackupPortText(const ReadPort& port)
{
    if (!port.known() || !IsDevicePath(port.device))
        return {};
    QByteArray text = kDeviceKey + port.device.toUtf8() + '\n';
    // A serial number the system reports oddly is left out rather than spoiling the file.
    if (!port.serialNumber.isEmpty() && IsSerialNumber(port.serialNumber))
        text += kSerialKey + port.serialNumber.toUtf8() + '\n';
    return text;
}

ReadPort ParseBackupPortText(const QByteArray& text)
{
    ReadPort port;
    if (text.size() > kMaxPortTextBytes)
        return port;
    for (const QByteArray& line : text.split('\n')) {
        if (line.startsWith(kDeviceKey))
            port.device = QString::fromUtf8(line.mid(kDeviceKey.size()));
        else if (line.startsWith(kSerialKey))
            port.serialNumber = QString::fromUtf8(line.mid(kSerialKey.size()));
    }
    if (!IsDevicePath(port.device))
        return {};
    if (!IsSerialNumber(port.serialNumber))
        port.serialNumber.clear();
    return port;
}

QString BackupFolder()
{
    const QString data = QStandardPaths::writableLocation(QStandardPaths::GenericDataLocation);
    return data.isEmpty() ? QString() : data + QStringLiteral("/TRK5120/backups");
}

QString BackupFileName(const QDateTime& when, const QString& model, const QString& firmware)
{
    return when.toString(QStringLiteral("yyyyMMdd-HHmmss")) + QLatin1Char('_') + BackupNamePart(model) +
           QLatin1Char('_') + BackupNamePart(firmware) + QStringLiteral(".img");
}

BackupResult WriteImageBackup(const QString& folder, const MemoryImage& image, const QString& model,
                              const QString& firmware, const QDateTime& when, const ReadPort& port)
{
    BackupResult result;
    result.path = folder;
    if (folder.isEmpty())
        return result;
    errno = 0;
    if (!QDir().mkpath(folder)) {
        result.error = errno;
        return result;
    }
    const QString name = BackupFileName(when, model, firmware);
    const QString stem = name.chopped(4); // without ".img"
    const QByteArray bytes(reinterpret_cast<const char*>(image.data()), kImageSize);
    // Another read (this program or a second one) may take the same name at the same moment:
    // each backup claims its own name, and a name already taken is never replaced.
    for (int counter = 1; counter <= kMaxSameNameBackups; ++counter) {
        result.path =
            folder + QLatin1Char('/') +
            (counter == 1 ? name : stem + QLatin1Char('-') + QString::number(counter) + QStringLiteral(".img"));
        const NewFileResult written = WriteNewFile(result.path, bytes);
        switch (written.outcome) {
        case NewFile::Written: {
            result.written = true;
            // The image's name is ours now, and with it the port file's: one left behind by
            // a backup deleted by hand is replaced.
            const QByteArray portText = BackupPortText(port);
            result.portRecorded = !portText.isEmpty() && WriteFileAtomically(BackupPortFile(result.path), portText);
            return result;
        }
        case NewFile::Failed:
            result.error = written.failure.error;
            return result;
        case NewFile::NameTaken:
            break;
        }
    }
    return result;
}
