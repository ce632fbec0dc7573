#pragma once

#include <QList>
#include <QPair>
#include <QString>

#include <memory>

class QLockFile;

// Private-profile INI access: sections in brackets, key=value lines; names compare
// without regard to case; a missing file, section or key reads as empty text; a write
// replaces or adds one line and keeps every other line as it was.
QString ReadIniValue(const QString& path, const QString& section, const QString& key);
// Every key=value line of a section in file order, keys and values trimmed, read with the same
// checks as a single value (a regular file of sensible size, never a pipe or a device).
QList<QPair<QString, QString>> ReadIniSection(const QString& path, const QString& section);

// The settings file is shared by every running copy of the program and the command-line tool.
// Whoever reads, changes and writes it back holds this advisory lock ("<file>.lock" beside it)
// meanwhile, so two of them never build their changes on the same old content.
class IniFileLock {
public:
    explicit IniFileLock(const QString& path);
    ~IniFileLock();
    // False when another process kept the file locked for too long: leave the file alone. Where
    // no lock file can be made (a folder nobody may write), nobody can hold one: go ahead.
    bool mayWrite() const { return mayWrite_; }

private:
    std::unique_ptr<QLockFile> lock_;
    bool mayWrite_ = false;
};

// Writes one key under the file's lock.
bool WriteIniValue(const QString& path, const QString& section, const QString& key, const QString& value);
// The same for a caller that already holds the lock around a longer read-change-write.
bool WriteIniValue(const IniFileLock& held, const QString& path, const QString& section, const QString& key,
                   const QString& value);
