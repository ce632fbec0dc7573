#pragma once

#include "files/ImageBackup.h"
#include "image/MemoryImage.h"

#include <QDateTime>
#include <QList>
#include <QString>
#include <QStringList>

#include <optional>

// The backups WriteImageBackup keeps, as the user and a write find them again. Only files
// named the way backups are named count; anything else in the folder is left alone.
struct BackupEntry {
    QString path;
    QDateTime when; // from the name: the time of the read
    QString model;  // as the name carries it (see BackupNamePart)
    QString firmware;
    qint64 size = 0; // in bytes; a complete image holds kImageSize
    int counter = 1; // the "-2", "-3", ... of reads in the same second
    ReadPort port;   // what its port file says; not known for a backup without one
    bool isImage() const { return size == kImageSize; }
};

// The backups in folder, newest first. A folder that does not exist holds none.
QList<BackupEntry> ListBackups(const QString& folder);
// Any image file as a backup: what its name tells when it is named like one, else the time
// it was last written.
BackupEntry BackupEntryOf(const QString& path);
// The newest complete image read from a radio of this model and firmware (the radio's own
// texts, as the identification gave them); none when no such read is known.
std::optional<BackupEntry> NewestMatchingBackup(const QString& folder, const QString& model, const QString& firmware);
// Whether two reads came through the same port: the same adapter where both know its serial
// number (wherever it was plugged in), else the same device path, or paths that lead to the
// same device. A port that is not known matches none.
bool SamePort(const ReadPort& a, const ReadPort& b);
// The newest complete image read through `port`, and how many complete images do not say
// which port they came through (kept before ports were recorded), so could be of any.
struct PortBackups {
    std::optional<BackupEntry> newest;
    int withoutPort = 0;
};
// With a model, only reads of a radio of that model (its own text, as the identification gave it) count.
PortBackups NewestBackupOfPort(const QString& folder, const ReadPort& port, const QString& model = {});
// A file of exactly kImageSize bytes, which is taken for a memory image wherever a data file
// pair could stand as well.
bool HasImageSize(const QString& path);
// The image in a file of exactly kImageSize bytes; none for any other file.
std::optional<MemoryImage> ReadImageFile(const QString& path);
// Why the file at path is no image, in the language asked for: missing, a folder, not a file,
// or its size. path is shown as given (with native separators).
QString NotAnImageText(const QString& path, int language);
// Deletes the files, each with its port file; returns those that could not be deleted.
QStringList DeleteBackups(const QList<BackupEntry>& backups);
