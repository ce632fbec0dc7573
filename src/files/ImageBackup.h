#pragma once

#include "image/MemoryImage.h"

#include <QDateTime>
#include <QString>

// Every image read from a radio is kept as a raw 16,384-byte file, so the radio's contents
// from before any change can be recovered (trk5120-cli decode turns one back into a pair).

// <user data folder>/TRK5120/backups (~/.local/share/TRK5120/backups); the program and the
// command-line tool find the same folder whatever their application names. Empty when the
// system names no data folder.
QString BackupFolder();

// YYYYMMDD-HHMMSS_<model>_<firmware>.img. The radio's texts are reduced to [A-Za-z0-9._-]
// (anything else becomes "_", nothing at all "unknown"), so no byte from the radio can
// reach the file system as a path.
// One of the radio's texts as a backup's name carries it.
QString BackupNamePart(const QString& text);
QString BackupFileName(const QDateTime& when, const QString& model, const QString& firmware);

// The port a read came through: the device path the link opened and, for a USB adapter, the
// serial number the system reports for it. A write is previewed against the last read of its
// own port, not of any radio of the model.
struct ReadPort {
    QString device;       // empty: not known (a backup kept before ports were recorded)
    QString serialNumber; // empty where the system reports none (a built-in port, a pseudo-terminal)
    bool known() const { return !device.isEmpty(); }
};

// The port is kept beside the image, in a small text file of the image's name with ".port" for
// ".img" ("device=/dev/ttyUSB0", "serial=A10K1234"), so the image stays the radio's bytes alone
// and the names of earlier backups keep their meaning.
QString BackupPortFile(const QString& imagePath);
// The port file's text; empty for a port that is not known or whose path is no device path.
QByteArray BackupPortText(const ReadPort& port);
// The port a port file's text names; not known when the text is not one BackupPortText writes
// (a device path must start with "/" and hold no control characters).
ReadPort ParseBackupPortText(const QByteArray& text);

struct BackupResult {
    bool written = false;
    QString path;  // the file written, or where it was meant to go
    int error = 0; // why it was not written: the system's errno, 0 when it gave none
    // The port was recorded beside the image; a backup whose port file could not be written
    // still counts, as one of an unknown port.
    bool portRecorded = false;
};

// Writes the image into folder (made when missing) under BackupFileName; a name already
// taken gets "-2", "-3", ... before ".img". The file appears complete or not at all. A known
// port is recorded beside it (BackupPortFile).
BackupResult WriteImageBackup(const QString& folder, const MemoryImage& image, const QString& model,
                              const QString& firmware, const QDateTime& when, const ReadPort& port = {});
