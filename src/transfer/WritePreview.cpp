/*
 * Works out what a write will change on a radio before the write starts. ImageAfterWrite builds
 * the image the radio would hold afterwards: the document's encoding over the written range, and
 * the radio's own bytes beyond it. Each comparison decodes both images over defaults and diffs
 * their radio content. PreviewWriteToPort looks up the newest backup read through the port and
 * hands over to PreviewWrite only when that backup is of the document's model. WritePreviewText
 * then turns the preview into a heading line followed by one change per line.
 */
#include "transfer/WritePreview.h"

#include "compare/DocumentDiff.h"
#include "document/Clock.h"
#include "document/PlainText.h"
#include "files/ImageBackup.h"
#include "files/Paths.h"
#include "i18n/BackupTexts.h"
#include "link/LinkFrames.h"
#include "transfer/TransferSafeguards.h"

#include <algorithm>
#include <memory>

MemoryImage ImageAfterWrite(const RadioDocument& doc, const MemoryImage& radioImage)
{
    MemoryImage sent{};
    // Initialise before encoding, so any byte in the written range that EncodeDocument leaves
    // alone takes InitImage's value rather than the radio's.
    InitImage(sent);
    EncodeDocument(doc, sent);
    MemoryImage after = radioImage;
    // Only the half-open range [0, kWrittenEnd) is overwritten; every byte from kWrittenEnd on
    // stays as the radio had it.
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
    // The document's side, as it would land on this image, is passed as "before", so each change
    // reads from the document's value to the image's.
    return DifferencesBetweenImages(ImageAfterWrite(doc, image), image, language);
}

WritePreview PreviewWrite(const RadioDocument& doc, const BackupEntry& against, int language)
{
    WritePreview preview;
    preview.against = against;
    // An unreadable backup leaves changes empty and readable false, so the text reports the file
    // as unreadable instead of claiming nothing differs.
    const std::optional<MemoryImage> radio = ReadImageFile(against.path);
    if (!radio) {
        preview.readable = false;
        return preview;
    }
    // Radio first, written image second: each change reads from what the radio holds now to what
    // it will hold.
    preview.changes = DifferencesBetweenImages(*radio, ImageAfterWrite(doc, *radio), language);
    return preview;
}

WritePreview PreviewWriteToPort(const RadioDocument& doc, const DocumentState& state, int language,
                                const ReadPort& port, const QString& portLabel)
{
    WritePreview preview;
    preview.model = LinkFrame::ModelText(state.CurModel);
    preview.portLabel = portLabel;
    // With no port, nothing is looked up; model and portLabel are still set for the text.
    preview.portChosen = port.known();
    if (!port.known())
        return preview;
    // The newest read through the port, whatever it was of: an older read of this model would
    // describe a radio that is no longer on that port.
    const PortBackups found = NewestBackupOfPort(BackupFolder(), port);
    // Kept even when no backup is found, so the text can say how many backups record no port.
    preview.withoutPort = found.withoutPort;
    if (!found.newest)
        return preview;
    // The model is compared in the form backup file names use; on a mismatch no diff is made and
    // the text names both models.
    if (found.newest->model != BackupNamePart(preview.model)) {
        preview.against = found.newest;
        preview.otherModel = true;
        return preview;
    }
    // PreviewWrite fills only against, readable and changes, so the port fields set above are
    // copied onto its result.
    WritePreview compared = PreviewWrite(doc, *found.newest, language);
    compared.model = preview.model;
    compared.portLabel = portLabel;
    compared.withoutPort = preview.withoutPort;
    return compared;
}

QString WritePreviewText(const WritePreview& preview, int language)
{
    // Model, firmware and port come from a radio, a file name or the settings: printed as they
    // are, they could split a line.
    const QString port = EscapeControlCharacters(preview.portLabel);
    // Checked in this order: no port, no read of the port, another model, an unreadable file, and
    // only then the comparison.
    if (!preview.portChosen)
        return Text(BackupText::PreviewNoPort, language);
    if (!preview.against) {
        QString text = Text(BackupText::PreviewNoReadOfPort, language).arg(port);
        if (preview.withoutPort > 0)
            text += QLatin1Char(' ') + Text(BackupText::PreviewWithoutPort, language).arg(preview.withoutPort);
        return text;
    }
    const QString when = preview.against->when.toString(QStringLiteral("yyyy-MM-dd HH:mm:ss"));
    if (preview.otherModel)
        return Text(BackupText::PreviewOtherModel, language)
            .arg(port, when, EscapeControlCharacters(preview.against->model), EscapeControlCharacters(preview.model));
    const QString file = PrintablePath(preview.against->path);
    if (!preview.readable)
        return Text(BackupText::PreviewUnreadable, language).arg(file);
    const QString name = EscapeControlCharacters(FileNameOf(preview.against->path));
    // An empty label means the preview is against a file the user chose, so the wording leaves the
    // port out.
    const bool named = !preview.portLabel.isEmpty();
    QString text;
    if (preview.changes.isEmpty())
        text = named ? Text(BackupText::PreviewSamePort, language).arg(port, when, name)
                     : Text(BackupText::PreviewSame, language).arg(when, name);
    else
        text = named ? Text(BackupText::PreviewChangesPort, language).arg(port, when, name)
                     : Text(BackupText::PreviewChanges, language).arg(when, name);
    return preview.changes.isEmpty() ? text : text + QLatin1Char('\n') + preview.changes.join(QLatin1Char('\n'));
}
