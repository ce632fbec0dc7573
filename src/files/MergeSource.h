#pragma once

#include "document/DataRecord.h"

#include <QString>

#include <memory>

struct VersionTable;

// The configuration channels are merged from: a data file pair, a backup of a read, or any
// memory image.
enum class MergeSourceKind { DataFile, Backup, Image };

struct MergeSource {
    MergeSourceKind kind = MergeSourceKind::DataFile;
    QString path;
    QString label;                            // as the report and the Undo step name it
    std::shared_ptr<const RadioDocument> doc; // none when it could not be read
    QString problem;                          // why not, in the language asked for
    bool isRead() const { return doc != nullptr; }
};

// A file of exactly an image's size is an image, anything else a data file.
MergeSourceKind MergeSourceKindOf(const QString& path);
// "data file radio.dat", "backup of 2026-12-12 14:30:05 (MH5120 V200)", "memory image x.img".
QString MergeSourceLabel(MergeSourceKind kind, const QString& path, int language);
// Reads the source without touching the document: a data file with the version and length
// tests of File Open (a file of another version is refused, nothing is started), an image
// decoded over the start-up document as opening a backup does.
MergeSource ReadMergeSource(MergeSourceKind kind, const QString& path, const VersionTable& versions, int language);
