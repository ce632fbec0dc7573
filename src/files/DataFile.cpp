#include "files/DataFile.h"

#include "document/PlainText.h"
#include "document/RadioDocumentOps.h"
#include "files/FileAccess.h"
#include "files/VersionTable.h"
#include "rules/ChannelFields.h"
#include "rules/SettingFields.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <array>
#include <cstring>
#include <memory>
#include <type_traits>

#ifdef Q_OS_UNIX
#include <sys/stat.h>
#endif

namespace {

// ---------------------------------------------------------------------------
// Serialisation. One description of each record serves both directions: the
// Writer writes, the Reader reads, so the layout exists exactly once. The
// settings and the channel fields sit at the offsets of their tables
// (SettingFields.h, ChannelFields.h); the rest of the data record is below.
// Integers are 2 bytes, longs 4, little-endian; texts one byte per character.

class Writer {
public:
    explicit Writer(QByteArray& out) : out_(out) {}
    void number(int16_t value) { put(static_cast<uint32_t>(static_cast<uint16_t>(value)), 2); }
    void number(int32_t value) { put(static_cast<uint32_t>(value), 4); }
    template <int N> void text(const FixedText<N>& field)
    {
        for (char c : field.bytes)
            put(static_cast<uint8_t>(c), 1);
    }
    void frequency(const ChannelFrequency& value) { text(value.field()); }
    // The settings are placed by the offsets of their table. Seeking past the end pads with
    // zeros, which the roger beeps, written after the last run of settings, then replace.
    void seek(int offset)
    {
        if (out_.size() < offset)
            out_.append(QByteArray(offset - out_.size(), '\0'));
        at_ = offset;
    }

private:
    void put(uint32_t value, int size)
    {
        for (int i = 0; i < size; ++i, ++at_) {
            const char byte = static_cast<char>((value >> (8 * i)) & 0xFF);
            if (at_ < out_.size())
                out_[at_] = byte;
            else
                out_.append(byte);
        }
    }
    QByteArray& out_;
    qsizetype at_ = 0;
};

class Reader {
public:
    explicit Reader(const char* bytes) : start_(reinterpret_cast<const uint8_t*>(bytes)), at_(start_) {}
    void number(int16_t& value) { value = static_cast<int16_t>(static_cast<uint16_t>(get(2))); }
    void number(int32_t& value) { value = static_cast<int32_t>(get(4)); }
    template <int N> void text(FixedText<N>& field)
    {
        std::memcpy(field.bytes.data(), at_, N);
        at_ += N;
    }
    // A channel frequency is read into its value here, once, keeping its bytes.
    void frequency(ChannelFrequency& value)
    {
        FixedText<ChannelFrequency::length> field;
        text(field);
        value = ChannelFrequency::fromField(field);
    }
    // Only offsets from the settings table, all inside the record the caller checked the size of.
    void seek(int offset) { at_ = start_ + offset; }

private:
    uint32_t get(int size)
    {
        uint32_t value = 0;
        for (int i = 0; i < size; ++i)
            value |= static_cast<uint32_t>(at_[i]) << (8 * i);
        at_ += size;
        return value;
    }
    const uint8_t* start_;
    const uint8_t* at_;
};

// Tables [mode 0..1][x]: the mode varies fastest, (0,1), (1,1), (0,2), ...
template <typename Io, typename Table> void modeTable(Io& io, Table& table)
{
    using Inner = std::remove_cvref_t<decltype(table[0])>;
    for (int x = Inner::low; x <= Inner::high; ++x) {
        for (int mode = 0; mode <= 1; ++mode) {
            auto& element = table[mode][x];
            if constexpr (requires { element.bytes; })
                io.text(element);
            else
                io.number(element);
        }
    }
}

template <typename Io, typename Array> void numberArray(Io& io, Array& array)
{
    for (int i = Array::low; i <= Array::high; ++i)
        io.number(array[i]);
}

// One field of the settings table, by its type: a text, a [mode][group] table, an array
// element after element, or a number.
template <typename Io, typename Field> void settingLayout(Io& io, Field& field)
{
    using Plain = std::remove_cvref_t<Field>;
    if constexpr (requires { field.bytes; })
        io.text(field);
    else if constexpr (std::is_same_v<Plain, ChannelFrequency>)
        io.frequency(field);
    else if constexpr (std::is_same_v<Plain, ModeGroupTable<int16_t>> ||
                       std::is_same_v<Plain, ModeGroupTable<FixedText<4>>>)
        modeTable(io, field);
    else if constexpr (requires { Plain::low; })
        for (int i = Plain::low; i <= Plain::high; ++i)
            settingLayout(io, field[i]);
    else
        io.number(field);
}

// The table's rows follow each other without a gap or an overlap through the option record
// and again from the end of the roger beeps to the end of the record.
constexpr bool settingsTileTheRecord()
{
    int at = kOptionRecordOffset;
    for (const SettingField& field : kSettingFields) {
        if (at == kOptionRecordEnd)
            at = kSettingsTailOffset;
        if (field.offset != at)
            return false;
        at += FileSizeOf(field.member);
    }
    return at == kDataFileSize;
}
static_assert(settingsTileTheRecord(), "the settings table leaves a gap or an overlap in the data record");

template <typename Io, typename Record> void dataRecordLayout(Io& io, Record& data)
{
    io.text(data.DataVersion);        // 0
    io.number(data.WorkMode);         // 4
    numberArray(io, data.CurGroup);   // 6
    modeTable(io, data.CurChannel);   // 10
    modeTable(io, data.ChannelCount); // 54
    io.text(data.ModelName);          // 94
    io.number(data.ModelCode);        // 101
    io.number(data.BandCode);         // 103
    io.text(data.CreateDate);         // 105
    io.text(data.SoftVersion);        // 113
    io.text(data.ModelShort);         // 118
    io.number(data.ModelBand);        // 124
    io.number(data.ModelKind);        // 126
    // 128 .. 831, the option record, and 1312 .. 1343: where the settings table puts them
    for (const SettingField& field : kSettingFields) {
        io.seek(field.offset);
        VisitSetting(
            field, [&io](auto& value) { settingLayout(io, value); }, data);
    }
    // 832 .. 1311, the roger beeps, where their table puts them
    for (int i = 1; i <= 8; ++i) {
        const int base = kRogerSeqFileOffset + kRogerSeqFileSize * (i - 1);
        for (const RogerLayout& row : kRogerSeqLayout) {
            VisitRogerField(row, data.RogerSeq[i], [&](auto& value, int k) {
                io.seek(base + row.fileOffset + k * row.fileStride);
                io.number(value);
            });
        }
    }
}

constexpr bool channelFieldsTileTheRecord()
{
    int at = 0;
    for (const ChannelField& field : kChannelFields) {
        if (field.offset != at)
            return false;
        at += FileSizeOf(field.member);
    }
    return at == kChannelRecordSize;
}
static_assert(channelFieldsTileTheRecord(), "the channel table leaves a gap or an overlap in the channel record");

template <typename Io, typename Record> void channelRecordLayout(Io& io, Record& ch)
{
    for (const ChannelField& field : kChannelFields) {
        io.seek(field.offset);
        VisitChannelField(
            field, [&io](auto& value) { settingLayout(io, value); }, ch);
    }
}

bool countsInRange(const DataRecord& data)
{
    for (int mode = 0; mode <= 1; ++mode) {
        for (int group = 1; group <= kGroupCount; ++group) {
            const int count = data.ChannelCount[mode][group];
            if (count < 0 || count > kMaxChannels)
                return false;
        }
    }
    return true;
}

// The channel file: mode 0 then 1, groups 1..10, positions 1..count.
template <typename Visit> void forEachCountedPosition(const DataRecord& data, Visit visit)
{
    for (int mode = 0; mode <= 1; ++mode)
        for (int group = 1; group <= kGroupCount; ++group)
            for (int pos = 1; pos <= data.ChannelCount[mode][group]; ++pos)
                visit(mode, pos, group);
}

QByteArray serializeChannelFile(const RadioDocument& saved)
{
    QByteArray bytes;
    forEachCountedPosition(saved.Data, [&](int mode, int pos, int group) {
        bytes.append(SerializeChannelRecord(saved.Channels[mode][pos][group]));
    });
    return bytes;
}

// Texts are compared as the windows show them, without the padding.
template <typename Field> bool sameSetting(const Field& x, const Field& y)
{
    if constexpr (requires { x.bytes; })
        return TrimFixed(x.text()) == TrimFixed(y.text());
    else if constexpr (requires { Field::low; }) {
        for (int i = Field::low; i <= Field::high; ++i) {
            if (!sameSetting(x[i], y[i]))
                return false;
        }
        return true;
    } else
        return x == y;
}

} // namespace

QByteArray SerializeDataRecord(const DataRecord& data)
{
    QByteArray bytes;
    bytes.reserve(kDataFileSize);
    Writer writer(bytes);
    dataRecordLayout(writer, data);
    return bytes;
}

DataRecord ParseDataRecord(const QByteArray& bytes)
{
    DataRecord data;
    if (bytes.size() < kDataFileSize)
        return data;
    Reader reader(bytes.constData());
    dataRecordLayout(reader, data);
    return data;
}

QByteArray SerializeChannelRecord(const ChannelRecord& record)
{
    QByteArray bytes;
    bytes.reserve(kChannelRecordSize);
    Writer writer(bytes);
    channelRecordLayout(writer, record);
    return bytes;
}

ChannelRecord ParseChannelRecord(const char* bytes)
{
    ChannelRecord record;
    Reader reader(bytes);
    channelRecordLayout(reader, record);
    return record;
}

QString ChannelFilePath(const QString& dataFilePath)
{
    return dataFilePath.left(std::max<qsizetype>(0, dataFilePath.size() - 3)) + QStringLiteral("fre");
}

bool ValidateDocumentFromDisk(RadioDocument& doc)
{
    DataRecord& data = doc.Data;
    if (!countsInRange(data))
        return false;
    for (int mode = 0; mode <= 1; ++mode) {
        for (int group = 1; group <= kGroupCount; ++group) {
            std::array<bool, kMaxChannels + 1> seen{};
            for (int pos = 1; pos <= data.ChannelCount[mode][group]; ++pos) {
                const int id = doc.Channels[mode][pos][group].ChId;
                if (id < 1 || id > kMaxChannels || seen[static_cast<std::size_t>(id)])
                    return false;
                seen[static_cast<std::size_t>(id)] = true;
            }
        }
    }

    // The view fields only say where the editor stands; a stray value there is
    // put back to the first row rather than refusing the whole file.
    if (data.WorkMode != kModeCB && data.WorkMode != kModeHF)
        data.WorkMode = kModeHF;
    for (int mode = 0; mode <= 1; ++mode) {
        if (data.CurGroup[mode] < 1 || data.CurGroup[mode] > kMemoryView)
            data.CurGroup[mode] = 1;
        for (int group = 1; group <= kMemoryView; ++group) {
            const int rows = group == kMemoryView ? kMaxChannels - kNumberedChannels : kNumberedChannels;
            int16_t& row = data.CurChannel[mode][group];
            if (row < 1 || row > rows)
                row = 1;
        }
    }
    return true;
}

QString FreeDataFilePath(const QString& folder, const QString& stem)
{
    constexpr int kTries = 1000;
    const QDir dir(folder);
    for (int n = 1; n <= kTries; ++n) {
        const QString path =
            dir.filePath(stem + (n == 1 ? QString() : QStringLiteral("-%1").arg(n)) + QStringLiteral(".dat"));
        // A dangling link counts as taken: saving through it would write wherever it points.
        const QFileInfo data(path);
        const QFileInfo channels(ChannelFilePath(path));
        if (!data.exists() && !data.isSymLink() && !channels.exists() && !channels.isSymLink())
            return path;
    }
    return {};
}

QStringList OtherOwnersOfChannelFile(const QString& dataFilePath)
{
    const QFileInfo channels(ChannelFilePath(dataFilePath));
    if (KindOfFile(channels.filePath()) != FileKind::Regular)
        return {};
    // Every name that differs from the channel file's only in its last three characters has
    // this channel file.
    const QString channelName = channels.fileName();
    const QString stem = channelName.left(channelName.size() - 3);
    const QString own = QFileInfo(dataFilePath).absoluteFilePath();
    QStringList owners;
    for (const FolderFile& entry : RegularFilesIn(channels.absolutePath())) {
        const QString name = QFileInfo(entry.path).fileName();
        if (name.size() != channelName.size() || !name.startsWith(stem) ||
            name.compare(channelName, Qt::CaseInsensitive) == 0 || entry.path == own || entry.size != kDataFileSize)
            continue;
        owners.append(entry.path);
    }
    return owners;
}

bool IsUsableDataPath(const QString& dataFilePath)
{
    // The three characters that make the channel file's name must belong to the data file's
    // own name: otherwise the channel file lands in another folder ("docs/a" gives "docfre").
    if (dataFilePath.size() - 3 <= dataFilePath.lastIndexOf(QLatin1Char('/')))
        return false;
    // A data file that already ends in "fre" would be its own channel file; the comparison
    // ignores case because a memory stick's file system does.
    const QString channelFilePath = ChannelFilePath(dataFilePath);
    if (channelFilePath.compare(dataFilePath, Qt::CaseInsensitive) == 0)
        return false;
    // A folder, a device or a pipe under either name is never replaced by a file.
    for (const QString& path : {dataFilePath, channelFilePath}) {
        if (const FileKind kind = KindOfFile(path); kind != FileKind::Missing && kind != FileKind::Regular)
            return false;
    }
    return true;
}

QString WithDataFileExtension(const QString& name)
{
    return WithExtension(name, QStringLiteral("dat"));
}

QString WithExtension(const QString& name, const QString& extension)
{
    const QString fileName = name.mid(name.lastIndexOf(QLatin1Char('/')) + 1);
    if (fileName.isEmpty() || extension.isEmpty())
        return name;
    const qsizetype dot = fileName.lastIndexOf(QLatin1Char('.'));
    if (dot <= 0)
        return name + QLatin1Char('.') + extension;
    if (dot == fileName.size() - 1)
        return name + extension;
    return name;
}

bool AddDocumentPair(AtomicFileSet& files, const QString& dataFilePath, const RadioDocument& saved)
{
    if (!countsInRange(saved.Data) || !IsUsableDataPath(dataFilePath))
        return false;
    // Extra records in a channel file are harmless, missing ones are not: the channel file
    // goes first so a data file never outruns its channels.
    files.add(ChannelFilePath(dataFilePath), serializeChannelFile(saved));
    files.add(dataFilePath, SerializeDataRecord(saved.Data));
    return true;
}

bool WriteDocumentPair(const QString& dataFilePath, const RadioDocument& saved, const ReplaceFile& replace)
{
    AtomicFileSet pair(replace);
    return AddDocumentPair(pair, dataFilePath, saved) && pair.commit().written;
}

bool WriteChannelFile(const QString& dataFilePath, const RadioDocument& saved)
{
    if (!countsInRange(saved.Data) || !IsUsableDataPath(dataFilePath))
        return false;
    return WriteFileAtomically(ChannelFilePath(dataFilePath), serializeChannelFile(saved)).written;
}

namespace {

// ReadChannelFile, saying why it failed; detail (when given) gets the numbers of a short file.
PairProblem readChannelFile(const QString& dataFilePath, RadioDocument& saved, DataFileRead* detail)
{
    if (!countsInRange(saved.Data))
        return PairProblem::CountOutOfRange;
    qsizetype needed = 0;
    forEachCountedPosition(saved.Data, [&](int, int, int) { needed += kChannelRecordSize; });
    QByteArray bytes;
    const QString channelFile = ChannelFilePath(dataFilePath);
    if (!ReadRegularFile(channelFile, needed, bytes)) {
        const QFileInfo info(channelFile);
        return info.exists() || info.isSymLink() ? PairProblem::ChannelFileUnreadable : PairProblem::ChannelFileMissing;
    }
    if (bytes.size() < needed) {
        if (detail) {
            detail->records = bytes.size() / kChannelRecordSize;
            detail->counted = needed / kChannelRecordSize;
        }
        return PairProblem::ChannelFileShort;
    }
    qsizetype offset = 0;
    forEachCountedPosition(saved.Data, [&](int mode, int pos, int group) {
        saved.Channels[mode][pos][group] = ParseChannelRecord(bytes.constData() + offset);
        offset += kChannelRecordSize;
    });
    return PairProblem::None;
}

PairProblem readDocumentPair(const QString& dataFilePath, const QByteArray& dataBytes, bool stampVersion,
                             RadioDocument& out, DataFileRead* detail)
{
    if (dataBytes.size() < kDataFileSize)
        return PairProblem::WrongLength;
    auto parsed = std::make_unique<RadioDocument>();
    parsed->Data = ParseDataRecord(dataBytes.left(kDataFileSize));
    if (stampVersion)
        parsed->Data.DataVersion.set(kProgVersion);
    if (const PairProblem problem = readChannelFile(dataFilePath, *parsed, detail); problem != PairProblem::None)
        return problem;
    if (!ValidateDocumentFromDisk(*parsed))
        return PairProblem::BadChannelNumbers;
    CopyCountedDocument(*parsed, out);
    return PairProblem::None;
}

// Why a file could not be read at all.
PairProblem unreadableProblem(const QString& path)
{
    const QFileInfo info(path);
    if (!info.exists())
        return PairProblem::Missing;
    if (info.isDir())
        return PairProblem::Folder;
    if (!info.isFile())
        return PairProblem::NotAFile;
    return PairProblem::Unreadable;
}

// Whether the channel file of a pair is a link, and to what: a symbolic link names its target;
// a file with several names (a hard link) names another of them in its folder, if there is one.
void noteLinkedChannelFile(const QString& dataFilePath, DataFileRead& read)
{
    const QString channelFile = ChannelFilePath(dataFilePath);
    const QFileInfo info(channelFile);
    if (info.isSymLink()) {
        read.channelFileLinked = true;
        read.sharedWith = info.canonicalFilePath();
        return;
    }
#ifdef Q_OS_UNIX
    struct stat own {};
    if (::stat(QFile::encodeName(channelFile).constData(), &own) != 0 || own.st_nlink < 2)
        return;
    read.channelFileLinked = true;
    const QFileInfoList entries = info.dir().entryInfoList(QDir::Files | QDir::Hidden | QDir::System, QDir::Name);
    for (const QFileInfo& entry : entries) {
        struct stat other {};
        if (entry.fileName() != info.fileName() &&
            ::stat(QFile::encodeName(entry.absoluteFilePath()).constData(), &other) == 0 &&
            other.st_ino == own.st_ino && other.st_dev == own.st_dev) {
            read.sharedWith = entry.absoluteFilePath();
            return;
        }
    }
#endif
}

} // namespace

bool ReadChannelFile(const QString& dataFilePath, RadioDocument& saved)
{
    return readChannelFile(dataFilePath, saved, nullptr) == PairProblem::None;
}

// Only the counted positions travel between a document and a copy of it, as
// everywhere else: the slots above a count keep what they held.
void CopyCountedDocument(const RadioDocument& from, RadioDocument& to)
{
    to.Data = from.Data;
    forEachCountedPosition(from.Data, [&](int mode, int pos, int group) {
        to.Channels[mode][pos][group] = from.Channels[mode][pos][group];
    });
}

bool ReadDocumentPair(const QString& dataFilePath, const QByteArray& dataBytes, bool stampVersion, RadioDocument& out)
{
    return readDocumentPair(dataFilePath, dataBytes, stampVersion, out, nullptr) == PairProblem::None;
}

DataFileRead ReadDataFile(const QString& path, const VersionTable& versions)
{
    DataFileRead read;
    QByteArray bytes;
    qint64 fileSize = 0;
    if (!ReadRegularFile(path, kDataFileSize, bytes, &fileSize)) {
        read.status = DataFileStatus::Unreadable;
        read.problem = unreadableProblem(path);
        return read;
    }
    read.size = fileSize;
    read.version = TrimFixed(QString::fromLatin1(bytes.left(4)));
    if (!IsValidVersionCode(read.version)) {
        read.status = DataFileStatus::UnknownVersion;
        read.problem = PairProblem::NoVersionCode;
    } else if (!IsCompatibleVersion(versions, kProgVersion, read.version)) {
        read.status = DataFileStatus::OtherVersion;
    } else if (fileSize != kDataFileSize || bytes.size() != kDataFileSize) {
        read.status = DataFileStatus::WrongLength;
        read.problem = PairProblem::WrongLength;
    } else {
        read.document = std::make_unique<RadioDocument>();
        read.problem = readDocumentPair(path, bytes, true, *read.document, &read);
        if (read.problem == PairProblem::None) {
            read.status = DataFileStatus::Read;
            noteLinkedChannelFile(path, read);
        } else {
            read.document.reset();
            read.status = DataFileStatus::BadPair;
        }
    }
    return read;
}

QString TemplatePath(const QString& initFolder, WorkMode mode, const QString& name)
{
    return initFolder + QLatin1Char('/') + QString::number(BandCodeOf(mode)) + QLatin1Char('_') + name;
}

bool IsDocumentUnchanged(const RadioDocument& doc, const RadioDocument& saved)
{
    const DataRecord& cur = doc.Data;
    const DataRecord& old = saved.Data;
    if (!countsInRange(cur) || !countsInRange(old))
        return false;

    for (int mode = 0; mode <= 1; ++mode) {
        for (int group = 1; group <= kGroupCount; ++group) {
            const int count = old.ChannelCount[mode][group];
            if (cur.ChannelCount[mode][group] != count)
                return false;
            for (int pos = 1; pos <= count; ++pos) {
                const ChannelRecord& s = saved.Channels[mode][pos][group];
                const ChannelRecord* c = &doc.Channels[mode][pos][group];
                if (c->ChId != s.ChId) {
                    c = nullptr;
                    for (int other = 1; other <= count && !c; ++other) {
                        if (doc.Channels[mode][other][group].ChId == s.ChId)
                            c = &doc.Channels[mode][other][group];
                    }
                    if (!c)
                        return false;
                }
                // Channel fields compare as stored, the frequency's padding included.
                for (const ChannelField& field : kChannelFields) {
                    bool same = true;
                    if (field.compared)
                        VisitChannelField(
                            field, [&same](const auto& x, const auto& y) { same = x == y; }, *c, s);
                    if (!same)
                        return false;
                }
            }
        }
    }

    if (cur.ModelName != old.ModelName || cur.SoftVersion != old.SoftVersion || cur.CreateDate != old.CreateDate ||
        cur.ModelShort != old.ModelShort || cur.ModelKind != old.ModelKind || cur.ModelBand != old.ModelBand ||
        cur.ModelCode != old.ModelCode || cur.BandCode != old.BandCode)
        return false;

    for (const SettingField& field : kSettingFields) {
        bool same = true;
        if (field.compared)
            VisitSetting(
                field, [&same](const auto& x, const auto& y) { same = sameSetting(x, y); }, cur, old);
        if (!same)
            return false;
    }
    return cur.RogerSeq == old.RogerSeq;
}
