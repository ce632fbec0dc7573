#include "settings/RecentFiles.h"

#include <QDir>
#include <QFileInfo>
#include <QSettings>

namespace {

QSettings userStore()
{
    return QSettings(QStringLiteral("TRK5120"), QStringLiteral("TRK5120"));
}

const QString kFilesKey = QStringLiteral("Recent/Files");
const QString kFolderKey = QStringLiteral("Recent/LastFolder");

// One spelling per file, so "/a/./b.dat" and "/a/b.dat" are one entry.
QString canonicalPath(const QString& path)
{
    return QDir::cleanPath(QFileInfo(path).absoluteFilePath());
}

} // namespace

QStringList WithRecentFile(const QStringList& list, const QString& path)
{
    QStringList result = WithoutRecentFile(list, path);
    result.prepend(canonicalPath(path));
    while (result.size() > kMaxRecentFiles)
        result.removeLast();
    return result;
}

QStringList WithoutRecentFile(const QStringList& list, const QString& path)
{
    const QString wanted = canonicalPath(path);
    QStringList result;
    for (const QString& entry : list)
        if (canonicalPath(entry) != wanted)
            result << entry;
    return result;
}

QStringList LoadRecentFiles()
{
    QStringList list;
    for (const QString& entry : userStore().value(kFilesKey).toStringList())
        if (QDir::isAbsolutePath(entry) && list.size() < kMaxRecentFiles && !list.contains(entry))
            list << entry;
    return list;
}

void SaveRecentFiles(const QStringList& list)
{
    QSettings store = userStore();
    store.setValue(kFilesKey, list);
}

QString LoadLastFolder()
{
    const QString folder = userStore().value(kFolderKey).toString();
    return !folder.isEmpty() && QFileInfo(folder).isDir() ? folder : QString();
}

void SaveLastFolder(const QString& folder)
{
    QSettings store = userStore();
    store.setValue(kFolderKey, folder);
}
