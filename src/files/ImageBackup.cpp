#include "files/ImageBackup.h"

#include "files/FileAccess.h"

#include <QDir>
#include <QStandardPaths>

#include <cerrno>

namespace {

// More backups of one second would mean a loop gone wrong, not a user at work.
constexpr int kMaxSameNameBackups = 1000;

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
                              const QString& firmware, const QDateTime& when)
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
        case NewFile::Written:
            result.written = true;
            return result;
        case NewFile::Failed:
            result.error = written.failure.error;
            return result;
        case NewFile::NameTaken:
            break;
        }
    }
    return result;
}
