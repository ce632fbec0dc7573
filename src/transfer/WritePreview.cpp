#include "transfer/WritePreview.h"

#include "document/Clock.h"
#include "document/Conversions.h"
#include "files/DocumentDiff.h"
#include "files/ImageBackup.h"
#include "i18n/BackupTexts.h"
#include "link/LinkFrames.h"
#include "session/AppState.h"
#include "transfer/TransferSafeguards.h"

#include <algorithm>
#include <memory>

MemoryImage ImageAfterWrite(const RadioDocument& doc, const MemoryImage& radioImage)
{
    MemoryImage sent{};
    InitImage(sent);
    EncodeDocument(doc, sent);
    MemoryImage after = radioImage;
    std::copy(sent.begin(), sent.begin() + kWrittenEnd, after.begin());
    return after;
}

namespace {

// Both sides go through the image, so what the image cannot carry never shows as a difference.
QStringList DifferencesBetweenImages(const MemoryImage& before, const MemoryImage& after, int language)
{
    const auto from = std::make_unique<RadioDocument>(DecodeOverDefaults(before));
    const auto to = std::make_unique<RadioDocument>(DecodeOverDefaults(after));
    return DocumentDifferences(*from, *to, DiffScope::RadioContent, language);
}

} // namespace

QStringList DifferencesFromImage(const RadioDocument& doc, const MemoryImage& image, int language)
{
    return DifferencesBetweenImages(ImageAfterWrite(doc, image), image, language);
}

WritePreview PreviewWrite(const RadioDocument& doc, const BackupEntry& against, int language)
{
    WritePreview preview;
    preview.against = against;
    preview.model = against.model;
    preview.firmware = against.firmware;
    const std::optional<MemoryImage> radio = ReadImageFile(against.path);
    if (!radio) {
        preview.readable = false;
        return preview;
    }
    preview.changes = DifferencesBetweenImages(*radio, ImageAfterWrite(doc, *radio), language);
    return preview;
}

WritePreview PreviewWriteAgainstNewest(const AppState& app)
{
    const QString model = LinkFrame::ModelText(app.DocState.CurModel);
    const QString firmware = app.DocState.RadioFwVersion;
    const std::optional<BackupEntry> newest = NewestMatchingBackup(BackupFolder(), model, firmware);
    if (!newest) {
        WritePreview preview;
        preview.model = model;
        preview.firmware = firmware;
        return preview;
    }
    return PreviewWrite(app.Doc, *newest, app.Settings.LanguageIndex);
}

QString WritePreviewText(const WritePreview& preview, int language)
{
    // Model and firmware come from a radio or a file name: printed as they are, they could split a line.
    if (!preview.against)
        return Text(BackupText::PreviewNoBackup, language)
            .arg(EscapeControlCharacters(preview.model), EscapeControlCharacters(preview.firmware));
    const QString file = PrintablePath(preview.against->path);
    if (!preview.readable)
        return Text(BackupText::PreviewUnreadable, language).arg(file);
    const QString when = preview.against->when.toString(QStringLiteral("yyyy-MM-dd HH:mm:ss"));
    const QString name = EscapeControlCharacters(FileNameOf(preview.against->path));
    if (preview.changes.isEmpty())
        return Text(BackupText::PreviewSame, language).arg(when, name);
    return Text(BackupText::PreviewChanges, language).arg(when, name) + QLatin1Char('\n') +
           preview.changes.join(QLatin1Char('\n'));
}
