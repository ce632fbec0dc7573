#include "files/FileAccess.h"

#include <QBuffer>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QStringList>
#include <QTemporaryFile>

#include <cerrno>
#include <filesystem>
#include <memory>
#include <system_error>
#include <vector>

#ifdef Q_OS_UNIX
#include <csignal>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>
#endif

namespace {

// The fault a test installed, if any; ScopedWriteFault puts it here and takes it away again.
const WriteFault* g_writeFault = nullptr;

// The store a test installed, if any; ScopedFileStore puts it here. Without one: the disk.
FileStore* g_fileStore = nullptr;
FileStore& currentStore();

// One step of a write: the installed fault first, else the real call. On failure, error gets
// the errno the call left (cleared first, so an old one is never blamed); the file classes
// keep no errno of their own, so it is taken at once, before anything else can change it.
template <typename Call> bool runStep(WriteStep step, const QString& target, int& error, Call call)
{
    if (g_writeFault && *g_writeFault) {
        if (const int fault = (*g_writeFault)(step, target)) {
            error = fault;
            return false;
        }
    }
    errno = 0;
    if (call())
        return true;
    error = errno;
    return false;
}

WriteResult writtenResult()
{
    return {true, {}};
}

WriteResult failedResult(const QString& path, int error)
{
    return {false, {path, error}};
}

// The longest file name the folder takes, in bytes of the system's encoding.
constexpr qsizetype kLongestName = 255;

// A name cut to at most `room` bytes, whole characters only.
QString cutToBytes(QString name, qsizetype room)
{
    while (!name.isEmpty() && QFile::encodeName(name).size() > room)
        name.chop(name.back().isLowSurrogate() && name.size() > 1 ? 2 : 1);
    return name;
}

// A temporary file beside its target is named after it; where the target's own name leaves no
// room for the dot, the tag and the random part, the name is cut, so a target whose name the
// folder takes never fails for its temporary file's name.
QString besideTemplate(const QString& target, const QString& tag)
{
    const QFileInfo info(target);
    const QString suffix = tag + QStringLiteral("XXXXXX");
    const QString name = cutToBytes(info.fileName(), kLongestName - 1 - QFile::encodeName(suffix).size());
    return info.absolutePath() + QStringLiteral("/.") + name + suffix;
}

// Moves from over to; false with the reason in errno.
bool moveOver(const QString& from, const QString& to)
{
    std::error_code error;
    std::filesystem::rename(std::filesystem::path(from.toStdU16String()), std::filesystem::path(to.toStdU16String()),
                            error);
    if (error)
        errno = error.default_error_condition().value();
    return !error;
}

bool syncToDisk([[maybe_unused]] QFileDevice& file)
{
#ifdef Q_OS_UNIX
    return ::fsync(file.handle()) == 0;
#else
    return true;
#endif
}

// A write counts only when every byte reached the file: a short write, a failed flush or a
// failed close (where some file systems report a full disk) is a failure.
bool finishWriting(QFileDevice& file, const FileContent& content, bool sync, const QString& target, int& error)
{
    if (!runStep(WriteStep::Write, target, error, [&] { return content(file) && file.flush(); }))
        return false;
    if (sync && !runStep(WriteStep::Sync, target, error, [&] { return syncToDisk(file); }))
        return false;
    errno = 0;
    file.close();
    error = errno;
    return file.error() == QFileDevice::NoError;
}

// A regular file is overwritten from its start and cut to length only after the new bytes are
// all written; a device or a pipe simply takes the bytes.
WriteResult writeInPlace(const QString& target, const FileContent& content, bool regular)
{
    QFile file(target);
    int error = 0;
    const bool written =
        runStep(
            WriteStep::Create, target, error,
            [&] { return file.open(regular ? QIODevice::ReadWrite : QIODevice::WriteOnly | QIODevice::Unbuffered); }) &&
        runStep(WriteStep::Write, target, error, [&] { return content(file) && file.flush(); }) &&
        (!regular ||
         runStep(WriteStep::Sync, target, error, [&] { return file.resize(file.pos()) && syncToDisk(file); }));
    if (!written)
        return failedResult(target, error);
    errno = 0;
    file.close();
    error = errno;
    return file.error() == QFileDevice::NoError ? writtenResult() : failedResult(target, error);
}

bool isExistingNonRegular(const QFileInfo& info)
{
    return info.exists() && !info.isFile();
}

// One regular target on its way: the new content beside it, the old file kept aside.
struct Pending {
    QString target;
    std::unique_ptr<QTemporaryFile> temp;
    QString backup; // empty while the old file (if any) is still in place
    bool replaced = false;
};

enum class Prepared { Ok, NoTempFile, Failed };

Prepared prepare(Pending& pending, const FileContent& content, int& error)
{
    pending.temp = std::make_unique<QTemporaryFile>(besideTemplate(pending.target, QStringLiteral(".")));
    if (!runStep(WriteStep::Create, pending.target, error, [&] { return pending.temp->open(); }))
        return Prepared::NoTempFile;
    // An existing target keeps its permissions; a new file gets the usual ones instead of
    // the private ones of a temporary file.
    const QFileInfo info(pending.target);
    pending.temp->setPermissions(info.exists()
                                     ? info.permissions()
                                     : QFile::ReadOwner | QFile::WriteOwner | QFile::ReadGroup | QFile::ReadOther);
    return finishWriting(*pending.temp, content, true, pending.target, error) ? Prepared::Ok : Prepared::Failed;
}

bool moveAside(Pending& pending, int& error)
{
    if (!QFileInfo::exists(pending.target))
        return true;
    QTemporaryFile placeholder(besideTemplate(pending.target, QStringLiteral(".old-")));
    errno = 0;
    if (!placeholder.open()) {
        error = errno;
        return false;
    }
    const QString name = placeholder.fileName();
    placeholder.close();
    if (!moveOver(pending.target, name)) {
        error = errno;
        return false; // the placeholder goes with its QTemporaryFile
    }
    placeholder.setAutoRemove(false);
    pending.backup = name;
    return true;
}

// Undoes everything done to the targets, newest first.
void rollBack(std::vector<Pending>& pendings)
{
    for (auto it = pendings.rbegin(); it != pendings.rend(); ++it) {
        if (it->replaced && it->backup.isEmpty())
            QFile::remove(it->target);
        if (!it->backup.isEmpty())
            moveOver(it->backup, it->target);
    }
}

} // namespace

FileContent BytesContent(const QByteArray& bytes)
{
    return [&bytes](QIODevice& out) { return out.write(bytes) == bytes.size(); };
}

namespace {

bool readFromDisk(const QString& path, qint64 maxBytes, QByteArray& bytes, qint64* fileSize)
{
    QFile file;
#ifdef Q_OS_UNIX
    // Opened without blocking, so a named pipe without a writer cannot hold the program;
    // its type is then taken from the open file itself, not from its name.
    const int fd = ::open(QFile::encodeName(path).constData(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
    if (fd < 0)
        return false;
    struct stat status {};
    if (::fstat(fd, &status) != 0 || !S_ISREG(status.st_mode) ||
        ::fcntl(fd, F_SETFL, ::fcntl(fd, F_GETFL) & ~O_NONBLOCK) != 0 ||
        !file.open(fd, QIODevice::ReadOnly, QFileDevice::AutoCloseHandle)) {
        ::close(fd);
        return false;
    }
#else
    if (!QFileInfo(path).isFile())
        return false;
    file.setFileName(path);
    if (!file.open(QIODevice::ReadOnly))
        return false;
#endif
    if (fileSize)
        *fileSize = file.size();
    bytes = file.read(maxBytes);
    return file.error() == QFileDevice::NoError;
}

} // namespace

bool RenameOver(const QString& from, const QString& to)
{
    return moveOver(from, to);
}

ScopedWriteFault::ScopedWriteFault(WriteFault fault) : fault_(std::move(fault)), previous_(g_writeFault)
{
    g_writeFault = &fault_;
}

ScopedWriteFault::~ScopedWriteFault()
{
    reset();
}

void ScopedWriteFault::reset()
{
    if (!active_)
        return;
    g_writeFault = previous_;
    active_ = false;
}

AtomicFileSet::AtomicFileSet(ReplaceFile replace) : replace_(std::move(replace)) {}

void AtomicFileSet::add(const QString& target, const QByteArray& bytes)
{
    entries_.append({target, bytes});
}

WriteResult AtomicFileSet::commit()
{
    return currentStore().putTogether(entries_, replace_);
}

namespace {

WriteResult putTogetherOnDisk(const QList<FileWrite>& entries, const ReplaceFile& replace)
{
    std::vector<Pending> pendings;
    QList<const FileWrite*> inPlace;
    QStringList seen;
    int error = 0;
    for (const FileWrite& entry : entries) {
        const QFileInfo info(entry.target);
        if (entry.target.isEmpty())
            return failedResult(entry.target, ENOENT);
        if (info.isDir())
            return failedResult(entry.target, EISDIR);
        // Two contents for one file (an image named like its data file) would leave only the
        // last one, with nothing said: the set is refused instead.
        const QString name = info.exists() ? info.canonicalFilePath() : info.absoluteFilePath();
        if (seen.contains(name))
            return failedResult(entry.target, 0);
        seen.append(name);
        if (isExistingNonRegular(info)) {
            inPlace.append(&entry);
            continue;
        }
        pendings.push_back({entry.target, nullptr, QString(), false});
        if (prepare(pendings.back(), BytesContent(entry.bytes), error) != Prepared::Ok)
            return failedResult(entry.target, error);
    }
    // Nothing can be taken back from a device or a pipe, so they go before any file is replaced.
    for (const FileWrite* entry : std::as_const(inPlace)) {
        if (WriteResult written = writeInPlace(entry->target, BytesContent(entry->bytes), false); !written)
            return written;
    }
    for (Pending& pending : pendings) {
        if (!moveAside(pending, error) || !runStep(WriteStep::Replace, pending.target, error,
                                                   [&] { return replace(pending.temp->fileName(), pending.target); })) {
            rollBack(pendings);
            return failedResult(pending.target, error);
        }
        pending.temp->setAutoRemove(false);
        pending.replaced = true;
    }
    for (const Pending& pending : pendings) {
        if (!pending.backup.isEmpty())
            QFile::remove(pending.backup);
    }
    return writtenResult();
}

class DiskStore final : public FileStore {
public:
    bool readRegular(const QString& path, qint64 maxBytes, QByteArray& bytes, qint64* fileSize) override
    {
        return readFromDisk(path, maxBytes, bytes, fileSize);
    }
    FileKind kindOf(const QString& path) override
    {
        const QFileInfo info(path);
        if (!info.exists())
            return FileKind::Missing;
        return info.isFile() ? FileKind::Regular : info.isDir() ? FileKind::Folder : FileKind::Other;
    }
    QList<FolderFile> regularFilesIn(const QString& folder) override
    {
        QList<FolderFile> files;
        const QFileInfoList entries = QDir(folder).entryInfoList(QDir::Files | QDir::Hidden | QDir::System, QDir::Name);
        for (const QFileInfo& entry : entries)
            if (entry.isFile())
                files.append({entry.absoluteFilePath(), entry.size()});
        return files;
    }
    WriteResult putTogether(const QList<FileWrite>& files, const ReplaceFile& replace) override
    {
        return putTogetherOnDisk(files, replace);
    }
    bool sharedWithOtherProcesses() const override { return true; }
};

FileStore& currentStore()
{
    static DiskStore disk;
    return g_fileStore ? *g_fileStore : disk;
}

} // namespace

bool FilesSharedWithOtherProcesses()
{
    return currentStore().sharedWithOtherProcesses();
}

bool ReadRegularFile(const QString& path, qint64 maxBytes, QByteArray& bytes, qint64* fileSize)
{
    return currentStore().readRegular(path, maxBytes, bytes, fileSize);
}

FileKind KindOfFile(const QString& path)
{
    return currentStore().kindOf(path);
}

QList<FolderFile> RegularFilesIn(const QString& folder)
{
    return currentStore().regularFilesIn(folder);
}

ScopedFileStore::ScopedFileStore(FileStore& store) : previous_(g_fileStore)
{
    g_fileStore = &store;
}

ScopedFileStore::~ScopedFileStore()
{
    g_fileStore = previous_;
}

WriteResult WriteFileAtomically(const QString& path, const QByteArray& bytes, InPlace fallback)
{
    if (fallback == InPlace::WhenNoTempFile && !g_fileStore && QFileInfo(path).isFile()) {
        Pending pending{path, nullptr, QString(), false};
        int error = 0;
        switch (prepare(pending, BytesContent(bytes), error)) {
        case Prepared::NoTempFile:
            return writeInPlace(path, BytesContent(bytes), true);
        case Prepared::Failed:
            return failedResult(path, error);
        case Prepared::Ok:
            break;
        }
        if (!runStep(WriteStep::Replace, path, error, [&] { return moveOver(pending.temp->fileName(), path); }))
            return failedResult(path, error);
        pending.temp->setAutoRemove(false);
        return writtenResult();
    }
    AtomicFileSet set;
    set.add(path, bytes);
    return set.commit();
}

WriteResult WriteFileAtomically(const QString& path, const FileContent& content)
{
    if (g_fileStore) {
        QBuffer buffer;
        buffer.open(QIODevice::WriteOnly);
        if (!content(buffer))
            return failedResult(path, EIO);
        return g_fileStore->putTogether({{path, buffer.data()}}, RenameOver);
    }
    const QFileInfo info(path);
    if (path.isEmpty())
        return failedResult(path, ENOENT);
    if (info.isDir())
        return failedResult(path, EISDIR);
    if (isExistingNonRegular(info))
        return writeInPlace(path, content, false);
    Pending pending{path, nullptr, QString(), false};
    int error = 0;
    if (prepare(pending, content, error) != Prepared::Ok ||
        !runStep(WriteStep::Replace, path, error, [&] { return moveOver(pending.temp->fileName(), path); }))
        return failedResult(path, error);
    pending.temp->setAutoRemove(false);
    return writtenResult();
}

NewFileResult WriteNewFile(const QString& path, const QByteArray& bytes)
{
    const auto failed = [&path](int error) { return NewFileResult{NewFile::Failed, {path, error}}; };
    if (QFileInfo::exists(path) || QFileInfo(path).isSymLink())
        return {NewFile::NameTaken, {}};
    Pending pending{path, nullptr, QString(), false};
    int error = 0;
    if (prepare(pending, BytesContent(bytes), error) != Prepared::Ok)
        return failed(error);
#ifdef Q_OS_UNIX
    // A hard link is made only where the name is free, in one step: of two processes that
    // chose the same name, exactly one gets it. The finished file is linked, so the name never
    // shows a partly written file; the temporary name goes with its QTemporaryFile.
    if (runStep(WriteStep::Replace, path, error, [&] {
            return ::link(QFile::encodeName(pending.temp->fileName()).constData(),
                          QFile::encodeName(path).constData()) == 0;
        }))
        return {NewFile::Written, {}};
    if (error == EEXIST)
        return {NewFile::NameTaken, {}};
    if (error != EPERM && error != EOPNOTSUPP)
        return failed(error);
    // A file system without hard links (FAT on a memory stick): the name is claimed by an
    // exclusive create and filled; a failed fill removes it again.
    QFile file(path);
    if (!runStep(WriteStep::Create, path, error, [&] { return file.open(QIODevice::NewOnly); }))
        return file.exists() ? NewFileResult{NewFile::NameTaken, {}} : failed(error);
    if (!finishWriting(file, BytesContent(bytes), true, path, error)) {
        file.remove();
        return failed(error);
    }
    return {NewFile::Written, {}};
#else
    if (QFileInfo::exists(path))
        return {NewFile::NameTaken, {}};
    if (!runStep(WriteStep::Replace, path, error, [&] { return moveOver(pending.temp->fileName(), path); }))
        return failed(error);
    pending.temp->setAutoRemove(false);
    return {NewFile::Written, {}};
#endif
}

WriteResult AppendWhole(const QString& path, const QByteArray& bytes, Appended then)
{
    QFile file(path);
    int error = 0;
    if (!runStep(WriteStep::Create, path, error,
                 [&] { return file.open(QIODevice::WriteOnly | QIODevice::Append | QIODevice::Unbuffered); }))
        return failedResult(path, error);
    const qint64 earlier = file.size();
    const bool whole = runStep(WriteStep::Write, path, error, [&] { return file.write(bytes) == bytes.size(); });
    const bool restored = (whole && then == Appended::Keep) || file.resize(earlier);
    if (whole && !restored)
        error = errno;
    errno = 0;
    file.close();
    if (whole && restored && file.error() != QFileDevice::NoError)
        error = errno;
    return whole && restored && file.error() == QFileDevice::NoError ? writtenResult() : failedResult(path, error);
}

void LetOversizedWritesFail()
{
#ifdef Q_OS_UNIX
    std::signal(SIGXFSZ, SIG_IGN);
#endif
}
