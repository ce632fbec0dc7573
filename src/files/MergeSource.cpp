/*
 * Reads a source to merge from into a RadioDocument of its own, so the open document is never
 * touched, and names it for the report. MergeSourceKindOf picks image or data file by file size
 * alone. ReadMergeSource builds the label first, then reads a data file pair through the File Open
 * version checks, or decodes any other kind as an image. The document is handed over only when no
 * problem text was set, so isRead() is true exactly when problem is empty.
 */
#include "files/MergeSource.h"

#include "document/DocumentState.h"
#include "document/PlainText.h"
#include "files/BackupCatalog.h"
#include "files/DataFile.h"
#include "files/PairReadText.h"
#include "files/Paths.h"
#include "files/VersionTable.h"
#include "i18n/MergeTexts.h"
#include "i18n/Texts.h"
#include "image/MemoryImage.h"

namespace {

// The pair at path as File Open reads it, into doc; the reason in the language when it is refused.
QString readMergePair(const QString& path, const VersionTable& versions, int language, RadioDocument& doc)
{
    // The read status alone picks the headline. Every refused case but OtherVersion puts the file
    // and its reason on the line under that headline.
    const DataFileRead read = ReadDataFile(path, versions);
    switch (read.status) {
    case DataFileStatus::Read:
        doc = *read.document;
        return {};
    case DataFileStatus::UnknownVersion:
        return PairReadFailedText(Text(Msg::UnknownDataVersion, language), read, path, language);
    // No reason line here: the text names the file and the version found, with control characters
    // in the version escaped.
    case DataFileStatus::OtherVersion:
        // Merging starts no other program: the version that reads the file can save it anew.
        return Text(MergeText::OtherVersion, language).arg(FileNameOf(path), EscapeControlCharacters(read.version));
    // A length that does not fit uses the same headline as a version this installation does not
    // know how to start.
    case DataFileStatus::WrongLength:
        return PairReadFailedText(Text(Msg::FailToStart, language), read, path, language);
    case DataFileStatus::Unreadable:
    // Unreadable files and broken pairs share the generic file error below, together with any
    // status not listed in this switch.
    case DataFileStatus::BadPair:
        break;
    }
    return PairReadFailedText(Text(Msg::FileError, language), read, path, language);
}

} // namespace

MergeSourceKind MergeSourceKindOf(const QString& path)
{
    // Only the size is checked, not the content. Backup is never returned here; a caller that
    // knows the file is a backup passes that kind itself.
    return HasImageSize(path) ? MergeSourceKind::Image : MergeSourceKind::DataFile;
}

QString MergeSourceLabel(MergeSourceKind kind, const QString& path, int language)
{
    switch (kind) {
    case MergeSourceKind::DataFile:
        return Text(MergeText::SourceDataFile, language).arg(FileNameOf(path));
    case MergeSourceKind::Backup: {
        // The backup's time, model and firmware come from BackupEntryOf. The time format is fixed,
        // so it reads the same in every language.
        const BackupEntry entry = BackupEntryOf(path);
        return Text(MergeText::SourceBackup, language)
            .arg(entry.when.toString(QStringLiteral("yyyy-MM-dd HH:mm:ss")), entry.model, entry.firmware);
    }
    case MergeSourceKind::Image:
        break;
    }
    // Image, and any value outside the switch, get the image label.
    return Text(MergeText::SourceImage, language).arg(FileNameOf(path));
}

MergeSource ReadMergeSource(MergeSourceKind kind, const QString& path, const VersionTable& versions, int language)
{
    // The label is set even when the read fails, so a refused source can still be named in the
    // report. doc stays null until the end.
    MergeSource source{kind, path, MergeSourceLabel(kind, path, language), nullptr, {}};
    // The document is filled in a separate object and moved into the source only on success.
    auto doc = std::make_shared<RadioDocument>();
    if (kind == MergeSourceKind::DataFile) {
        source.problem = readMergePair(path, versions, language, *doc);
    } else if (const std::optional<MemoryImage> image = ReadImageFile(path)) {
        *doc = DecodeOverDefaults(*image);
    } else {
        // ReadImageFile gave nothing, so doc is never attached.
        source.problem = NotAnImageText(path, language);
    }
    if (source.problem.isEmpty())
        source.doc = std::move(doc);
    return source;
}
