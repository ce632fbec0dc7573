#pragma once

#include "document/DataRecord.h"
#include "files/FileAccess.h"

#include <QByteArray>
#include <QString>

#include <memory>

struct VersionTable;

constexpr int kDataFileSize = 1344;
constexpr int kChannelRecordSize = 54;

// Byte layouts of the data file and the channel file.
QByteArray SerializeDataRecord(const DataRecord& data);
DataRecord ParseDataRecord(const QByteArray& bytes); // bytes must be 1344 long
QByteArray SerializeChannelRecord(const ChannelRecord& record);
ChannelRecord ParseChannelRecord(const char* bytes); // 54 bytes
QString ChannelFilePath(const QString& dataFilePath);

// False when a document read from disk cannot be used (bad channel counts, channel
// numbers out of range or twice in a list). Clamps the harmless view fields
// (WorkMode, CurGroup, CurChannel) in place.
bool ValidateDocumentFromDisk(RadioDocument& doc);

// False for a data file path whose channel file would be the data file itself, would lie
// outside the data file's folder, or where a folder, device or pipe stands under either name.
bool IsUsableDataPath(const QString& dataFilePath);
// The first of folder/stem.dat, folder/stem-2.dat, folder/stem-3.dat ... whose data file and
// channel file are both new, so a save there replaces nobody's pair; empty when the first
// thousand are all taken.
QString FreeDataFilePath(const QString& folder, const QString& stem);
// The data files in the channel file's folder, other than dataFilePath itself, whose channel
// file is the one dataFilePath's save would replace: "a.new" saves "a.fre", which belongs to
// "a.dat". Only an existing channel file counts, and only files of a data file's size.
QStringList OtherOwnersOfChannelFile(const QString& dataFilePath);
// A name typed without an extension gets ".dat", so its channel file sits beside it.
QString WithDataFileExtension(const QString& name);
// The same for any extension ("csv", "pdf"): a name without one gets ".extension".
QString WithExtension(const QString& name, const QString& extension);

// Adds the saved copy's pair to files, which are put in place together; false (nothing
// added) when the path is not usable or the counts are out of range.
bool AddDocumentPair(AtomicFileSet& files, const QString& dataFilePath, const RadioDocument& saved);
// Writes the saved copy as a complete pair, or leaves the previous pair exactly as it was.
bool WriteDocumentPair(const QString& dataFilePath, const RadioDocument& saved,
                       const ReplaceFile& replace = RenameOver);

bool WriteChannelFile(const QString& dataFilePath, const RadioDocument& saved);
// Reads the records that the counts of saved.Data call for; false (saved unchanged)
// when a count is out of range or the file is missing or too short.
bool ReadChannelFile(const QString& dataFilePath, RadioDocument& saved);
// Only the counted positions travel between a document and a copy of it: the slots above a
// count keep what they held.
void CopyCountedDocument(const RadioDocument& from, RadioDocument& to);
// Reads and checks a whole pair whose data file holds dataBytes into out; out is untouched on
// failure. stampVersion marks the document as this program's version.
bool ReadDocumentPair(const QString& dataFilePath, const QByteArray& dataBytes, bool stampVersion, RadioDocument& out);

// What reading the data file pair at a path found, in the order the tests are made: the file
// unreadable, a version code that is none, a version this program does not handle (another
// may: version names it), a data file of the wrong length, a channel file or counts that cannot
// be used, or the document.
enum class DataFileStatus { Read, Unreadable, UnknownVersion, OtherVersion, WrongLength, BadPair };
// Why, in more detail, for the line that follows the message and names the file: missing, a
// folder, no regular file, unreadable; no version code; the wrong size; a channel count out of
// range; the channel file missing, too short or unreadable; channel numbers out of range or twice.
enum class PairProblem {
    None,
    Missing,
    Folder,
    NotAFile,
    Unreadable,
    NoVersionCode,
    WrongLength,
    CountOutOfRange,
    ChannelFileMissing,
    ChannelFileShort,
    ChannelFileUnreadable,
    BadChannelNumbers,
};
struct DataFileRead {
    DataFileStatus status = DataFileStatus::Unreadable;
    QString version;
    std::unique_ptr<RadioDocument> document; // only when Read
    PairProblem problem = PairProblem::None;
    qint64 size = 0;    // the data file's size in bytes
    qint64 records = 0; // whole records in the channel file (ChannelFileShort)
    qint64 counted = 0; // records the data file's counts call for (ChannelFileShort)
    // A pair that opened whose channel file is a link (symbolic, or another name of the same
    // file): its channels may be another pair's. sharedWith names the other file where known.
    bool channelFileLinked = false;
    QString sharedWith;
};
DataFileRead ReadDataFile(const QString& path, const VersionTable& versions);

// The template of the work mode's band in the templates folder: "<folder>/<band code>_<name>".
QString TemplatePath(const QString& initFolder, WorkMode mode, const QString& name);
bool IsDocumentUnchanged(const RadioDocument& doc, const RadioDocument& saved);
inline bool IsDocumentModified(const RadioDocument& doc, const RadioDocument& saved)
{
    return !IsDocumentUnchanged(doc, saved);
}
