#pragma once

#include <QByteArray>
#include <QList>
#include <QString>

#include <functional>

class QIODevice;

// Reads at most maxBytes from the start of a regular file. Anything else (a folder, a named
// pipe, a device) is refused at once, without waiting for a writer that may never come.
// fileSize, when given, receives the whole file's size.
bool ReadRegularFile(const QString& path, qint64 maxBytes, QByteArray& bytes, qint64* fileSize = nullptr);

// What stands under a name, links followed: nothing, a regular file, a folder, or anything
// else (a device, a pipe, a socket).
enum class FileKind { Missing, Regular, Folder, Other };
FileKind KindOfFile(const QString& path);
// The regular files in a folder (links to one included), with their sizes.
struct FolderFile {
    QString path; // absolute
    qint64 size = 0;
};
QList<FolderFile> RegularFilesIn(const QString& folder);

// Which file a write failed on and why: the user's file (never a temporary one beside it) and
// the errno of the system call that failed, 0 when none did (two contents for one file).
struct WriteFailure {
    QString path;
    int error = 0;
};

// A write's outcome. It tests true when everything was written; otherwise failure says where
// and why, for the message that names both.
struct WriteResult {
    bool written = false;
    WriteFailure failure;
    explicit operator bool() const { return written; }
};

// The steps of a write where the system can refuse: creating a file (or opening it for
// writing), writing its bytes, syncing them to the disk, putting it in place under its name.
enum class WriteStep { Create, Write, Sync, Replace };
// Asked before each step with the user's file it is for: a nonzero errno makes that step fail
// as the system would have, without trying it. Tests use it to stand in for a full disk or a
// read-only one.
using WriteFault = std::function<int(WriteStep step, const QString& target)>;
// Installs a fault for every write while it lives; the one installed before comes back when it
// goes, or earlier with reset().
class ScopedWriteFault {
public:
    explicit ScopedWriteFault(WriteFault fault);
    ~ScopedWriteFault();
    ScopedWriteFault(const ScopedWriteFault&) = delete;
    ScopedWriteFault& operator=(const ScopedWriteFault&) = delete;
    void reset();

private:
    WriteFault fault_;
    const WriteFault* previous_ = nullptr;
    bool active_ = true;
};

// Puts a finished file over its target; tests hand in one that fails. RenameOver leaves the
// system's reason in errno when it fails.
using ReplaceFile = std::function<bool(const QString& from, const QString& to)>;
bool RenameOver(const QString& from, const QString& to);

// One file's whole new content.
struct FileWrite {
    QString target;
    QByteArray bytes;
};

// Files that are put in place together or not at all. Each content is written, flushed and
// synced to a temporary file beside its target first; then the targets are replaced in the
// order they were added, each old file kept aside until every new one is in place. A failure
// at any step puts the old files back and removes what the set created, so the targets are
// left exactly as they were.
// A target that exists but is not a regular file (a device, a pipe) cannot be replaced: it is
// written in place, before any other target is touched, and checked to the last byte.
class AtomicFileSet {
public:
    explicit AtomicFileSet(ReplaceFile replace = RenameOver);
    void add(const QString& target, const QByteArray& bytes);
    WriteResult commit();

private:
    ReplaceFile replace_;
    QList<FileWrite> entries_;
};

// Where ReadRegularFile, KindOfFile, RegularFilesIn, AtomicFileSet and WriteFileAtomically go:
// the disk, unless a stand-in is installed. Tests and the fuzz targets install one that keeps
// files in memory, so the data file pair's save and open run unchanged without the disk (and
// its syncs) thousands of times a second. WriteNewFile and AppendWhole always use the disk.
class FileStore {
public:
    virtual ~FileStore() = default;
    virtual bool readRegular(const QString& path, qint64 maxBytes, QByteArray& bytes, qint64* fileSize) = 0;
    virtual FileKind kindOf(const QString& path) = 0;
    virtual QList<FolderFile> regularFilesIn(const QString& folder) = 0;
    // Puts the files in place together or not at all, as AtomicFileSet::commit promises;
    // replace is the disk's last step.
    virtual WriteResult putTogether(const QList<FileWrite>& files, const ReplaceFile& replace) = 0;
    // Whether other processes see these files, so that writers lock them against each other:
    // the disk's they do; a store in memory belongs to one process.
    virtual bool sharedWithOtherProcesses() const { return false; }
};
bool FilesSharedWithOtherProcesses();
// Installs a store for every read and write above while it lives; the one before comes back
// when it goes.
class ScopedFileStore {
public:
    explicit ScopedFileStore(FileStore& store);
    ~ScopedFileStore();
    ScopedFileStore(const ScopedFileStore&) = delete;
    ScopedFileStore& operator=(const ScopedFileStore&) = delete;

private:
    FileStore* previous_;
};

// Where a temporary file cannot be created beside an existing file (its folder is not
// writable but the file is), InPlace::WhenNoTempFile writes the file itself instead.
enum class InPlace { Never, WhenNoTempFile };
WriteResult WriteFileAtomically(const QString& path, const QByteArray& bytes, InPlace fallback = InPlace::Never);

// Content written piece by piece, for a file too large to hold in memory at once; false when
// a piece could not be written.
using FileContent = std::function<bool(QIODevice& out)>;
FileContent BytesContent(const QByteArray& bytes); // bytes must outlive the content
// The same for one file whose content is produced while it is written.
WriteResult WriteFileAtomically(const QString& path, const FileContent& content);

// Creates a file that must not replace anything: it appears complete under path only when no
// file of that name exists, even when another process picks the same name at the same moment.
enum class NewFile { Written, NameTaken, Failed };
struct NewFileResult {
    NewFile outcome = NewFile::Failed;
    WriteFailure failure; // when Failed
};
NewFileResult WriteNewFile(const QString& path, const QByteArray& bytes);

// Appends bytes with one write straight to the file (made when missing) and checks it. A
// short write (a full disk, a file-size limit) is cut off again, so the file never ends in
// part of what was meant to go at its end; TakeBack takes the bytes away in any case, which
// tries whether the file could take them.
enum class Appended { Keep, TakeBack };
WriteResult AppendWhole(const QString& path, const QByteArray& bytes, Appended then);

// Lets a write past the process's file-size limit (RLIMIT_FSIZE) fail with EFBIG, so it goes
// through the same failure paths as a full disk, instead of ending the process with SIGXFSZ.
void LetOversizedWritesFail();
