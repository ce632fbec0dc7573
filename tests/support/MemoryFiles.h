#pragma once

#include "files/FileAccess.h"

#include <QDir>
#include <QFileInfo>
#include <QHash>
#include <QSet>

#include <cerrno>

// A file store that keeps its files in memory: what the file layer reads and writes while it
// is installed (ScopedFileStore) never reaches the disk. Folders exist only where added. A set
// of files is refused, leaving every file as it was, where the disk would refuse it too: an
// empty name, a folder under a target's name, a target in a missing folder, two contents for
// one file.
class MemoryFiles final : public FileStore {
public:
    // Adds the folder and the folders above it.
    void addFolder(const QString& path)
    {
        for (QString folder = normal(path); !folders_.contains(folder);) {
            folders_.insert(folder);
            const QString parent = QFileInfo(folder).path();
            if (parent == folder)
                break;
            folder = parent;
        }
    }
    void put(const QString& path, const QByteArray& bytes) { files_.insert(normal(path), bytes); }
    QByteArray bytes(const QString& path) const { return files_.value(normal(path)); }
    bool contains(const QString& path) const { return files_.contains(normal(path)); }

    bool readRegular(const QString& path, qint64 maxBytes, QByteArray& bytes, qint64* fileSize) override
    {
        const auto found = files_.constFind(normal(path));
        if (found == files_.constEnd())
            return false;
        if (fileSize)
            *fileSize = found->size();
        bytes = found->left(maxBytes);
        return true;
    }
    FileKind kindOf(const QString& path) override
    {
        const QString name = normal(path);
        return files_.contains(name)     ? FileKind::Regular
               : folders_.contains(name) ? FileKind::Folder
                                         : FileKind::Missing;
    }
    QList<FolderFile> regularFilesIn(const QString& folder) override
    {
        const QString parent = normal(folder);
        QList<FolderFile> found;
        for (auto it = files_.constBegin(); it != files_.constEnd(); ++it)
            if (QFileInfo(it.key()).path() == parent)
                found.append({it.key(), it->size()});
        return found;
    }
    WriteResult putTogether(const QList<FileWrite>& files, const ReplaceFile&) override
    {
        QSet<QString> seen;
        for (const FileWrite& file : files) {
            const QString name = normal(file.target);
            const int error = file.target.isEmpty()                        ? ENOENT
                              : folders_.contains(name)                    ? EISDIR
                              : !folders_.contains(QFileInfo(name).path()) ? ENOENT
                                                                           : 0;
            if (error || seen.contains(name))
                return {false, {file.target, error}};
            seen.insert(name);
        }
        for (const FileWrite& file : files)
            put(file.target, file.bytes);
        return {true, {}};
    }

private:
    static QString normal(const QString& path)
    {
        return QDir::cleanPath(QDir::isAbsolutePath(path) ? path : QDir::current().absoluteFilePath(path));
    }

    QHash<QString, QByteArray> files_;
    QSet<QString> folders_;
};
