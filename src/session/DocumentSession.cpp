#include "session/DocumentSession.h"
#include "session/DocumentFiles.h"
#include "session/ReadBackup.h"

#include "document/Clock.h"
#include "document/PlainText.h"
#include "document/RadioDocumentOps.h"
#include "files/BackupCatalog.h"
#include "files/ChannelCsv.h"
#include "files/ChirpExport.h"
#include "files/DataFile.h"
#include "files/ImageBackup.h"
#include "files/Paths.h"
#include "files/WriteFailureText.h"
#include "i18n/BackupTexts.h"
#include "i18n/ExchangeTexts.h"
#include "i18n/ForeignTexts.h"
#include "i18n/MergeTexts.h"
#include "i18n/PlanTexts.h"
#include "i18n/Texts.h"
#include "image/MemoryImage.h"
#include "session/AppState.h"

#include <QFileInfo>

#include <memory>

namespace {

SessionResult failed(SessionMessage message)
{
    SessionResult result;
    result.messages.append(std::move(message));
    return result;
}

SessionResult replacedResult()
{
    SessionResult result;
    result.done = true;
    result.documentReplaced = true;
    return result;
}

} // namespace

DocumentSession::DocumentSession(AppState& app) : app_(app) {}

bool DocumentSession::isModified() const
{
    return IsDocumentModified(app_.Doc, app_.Saved);
}

bool DocumentSession::hasFile() const
{
    return !DocumentHasNoFile(app_.DocState);
}

DocumentSession::Before DocumentSession::replacing()
{
    if (beforeReplace_)
        beforeReplace_();
    return {std::make_unique<RadioDocument>(app_.Doc), std::make_unique<RadioDocument>(app_.Saved), app_.DocState};
}

ChangePlace DocumentSession::replaced(const Before& before, const QString& stepName, Replacement kind)
{
    const ChangePlace place = kind == Replacement::Channels ? PlaceOfChange(*before.doc, app_.Doc) : ChangePlace{};
    history_.recordReplacement(*before.doc, *before.saved, before.state, app_.Doc, stepName, place);
    return place;
}

void DocumentSession::startHistory()
{
    history_.reset(app_.Doc);
}

SessionResult DocumentSession::loadNewDocument()
{
    LoadNewTemplate(app_);
    // A new document belongs to no file, so Save asks for a name instead of overwriting
    // the file that was open before.
    ForgetDocumentFile(app_.DocState);
    return replacedResult();
}

SessionResult DocumentSession::start()
{
    replacing();
    const SessionResult result = loadNewDocument();
    startHistory();
    return result;
}

SessionResult DocumentSession::newDocument()
{
    const Before before = replacing();
    const SessionResult result = loadNewDocument();
    replaced(before, Text(BackupText::StepNew, app_.Settings.LanguageIndex));
    return result;
}

SessionResult DocumentSession::initialSetting()
{
    const Before before = replacing();
    LoadInitTemplate(app_);
    // The factory settings are no longer the user's file: like a read, they make a new document
    // that is not saved yet, so Save asks for a name and Exit asks before they are lost, instead
    // of a plain Save replacing the user's file with them.
    ForgetDocumentFile(app_.DocState, true);
    app_.Saved = *before.saved;
    replaced(before, Text(BackupText::StepInitial, app_.Settings.LanguageIndex));
    return replacedResult();
}

QString DocumentSession::suggestedFileName(const Clock& clock) const
{
    if (hasFile() || !app_.DocState.NamedByModel)
        return app_.DocState.DocPath;
    // A read or the factory settings are named after the radio and the day.
    const QString model = TrimFixed(app_.Doc.Data.ModelName.text());
    return BackupNamePart(model.isEmpty() ? QStringLiteral("MH5120") : model) + QLatin1Char('-') +
           clock.now().toString(QStringLiteral("yyyyMMdd")) + QStringLiteral(".dat");
}

SessionResult DocumentSession::open(const QString& path, UserPrompt& prompt, ProgramLauncher& launcher)
{
    const QString previous = app_.DocState.DocPath;
    app_.DocState.DocPath = path;
    // Only a file that opens replaces the document: the windows go just before that, and a
    // refused file leaves them open on the document as it was.
    Before before;
    const auto replacingNow = [&] {
        app_.DocState.DocPath = previous;
        before = replacing();
        app_.DocState.DocPath = path;
    };
    QString note;
    if (OpenDataFile(app_, prompt, launcher, replacingNow, &note) != OpenResult::Opened) {
        // The caption and later saves must not name a file that was never opened.
        app_.DocState.DocPath = previous;
        return {};
    }
    replaced(before, Text(BackupText::StepOpen, app_.Settings.LanguageIndex).arg(FileNameOf(path)));
    SessionResult result = replacedResult();
    result.note = note;
    return result;
}

SessionResult DocumentSession::save(UserPrompt& prompt)
{
    // A frequency still being typed is the user's latest change: it belongs to the file, as it
    // does to an export (Ctrl+S does not take the focus from the field).
    commitPendingEdits(PendingEdits::All);
    SessionResult result;
    result.done = SaveDataFile(app_, prompt);
    return result;
}

SessionResult DocumentSession::saveAs(const QString& path, UserPrompt& prompt)
{
    AtomicFileSet nothingElse;
    return saveAs(path, prompt, nothingElse);
}

SessionResult DocumentSession::saveAs(const QString& path, UserPrompt& prompt, AtomicFileSet& alongside)
{
    commitPendingEdits(PendingEdits::All);
    const QString previous = app_.DocState.DocPath;
    app_.DocState.DocPath = path;
    SessionResult result;
    result.done = SaveDataFile(app_, prompt, alongside);
    // The caption and later saves must not name a file that was never written.
    if (!result.done)
        app_.DocState.DocPath = previous;
    return result;
}

void DocumentSession::commitPendingEdits(PendingEdits which)
{
    if (commitPending_)
        commitPending_(which);
}

bool DocumentSession::IsImageFile(const QString& path)
{
    return QFileInfo(path).suffix().compare(QStringLiteral("img"), Qt::CaseInsensitive) == 0 || HasImageSize(path);
}

SessionResult DocumentSession::openFile(const QString& path, UserPrompt& prompt, ProgramLauncher& launcher)
{
    return IsImageFile(path) ? openImage(path) : open(path, prompt, launcher);
}

QString DocumentSession::suggestedChannelListName(const QString& suffix) const
{
    QString suggested = app_.DocState.DocPath;
    if (suggested.endsWith(QStringLiteral(".dat"), Qt::CaseInsensitive))
        suggested.chop(4);
    return suggested + suffix;
}

SessionResult DocumentSession::exportChannels(const QString& path)
{
    // A frequency still in the grid's editor belongs to the list.
    commitPendingEdits(PendingEdits::Channels);
    return writeExport(path, ChannelsToCsv(app_.Doc));
}

SessionResult DocumentSession::exportChirp(const QString& path, const ChirpExportRequest& request)
{
    commitPendingEdits(PendingEdits::Channels);
    return writeExport(path, ChannelsToChirpCsv(app_.Doc, request, app_.Settings.LanguageIndex).csv);
}

SessionResult DocumentSession::writeExport(const QString& path, const QByteArray& bytes) const
{
    if (const WriteResult written = WriteFileAtomically(path, bytes); !written)
        return failed({PromptId::FileError, FileWriteFailedText(written.failure, app_.Settings.LanguageIndex),
                       PromptIcon::Critical});
    SessionResult result;
    result.done = true;
    return result;
}

SessionResult DocumentSession::importChannels(const QString& path, int shownProblems)
{
    // Whatever is still being typed belongs to the document the list goes into.
    commitPendingEdits(PendingEdits::All);
    const int lang = app_.Settings.LanguageIndex;
    QByteArray csv;
    if (const ChannelListFile read = ReadChannelListFile(path, csv); read != ChannelListFile::Read)
        return failed({PromptId::FileError,
                       read == ChannelListFile::TooLarge ? ChannelListTooLargeText(lang) : Text(Msg::FileError, lang),
                       PromptIcon::Critical});
    auto imported = std::make_unique<RadioDocument>(app_.Doc);
    const ChannelCsvImport list = ImportChannelsFromCsv(csv, *imported, lang);
    if (!list.imported)
        return failed({PromptId::ImportRefused, ImportRefusedText(list, lang, shownProblems), PromptIcon::Exclamation});
    const Before before = replacing();
    app_.Doc = *imported;
    // Not saved: the imported channels change the open document, which keeps its file.
    SessionResult result = replacedResult();
    result.place = replaced(before, Text(ExchangeText::ImportOf, lang).arg(FileNameOf(path)), Replacement::Channels);
    if (!list.leftOut.isEmpty())
        result.messages.push_back(
            {PromptId::EditorNotice, list.leftOut.join(QLatin1Char('\n')), PromptIcon::Exclamation});
    return result;
}

SessionResult DocumentSession::applyForeignImport(const ForeignImport& import, const QString& path)
{
    const int lang = app_.Settings.LanguageIndex;
    if (!import.result)
        return failed({PromptId::ImportRefused,
                       import.problem.isEmpty() ? Text(ForeignText::NothingToTake, lang) : import.problem,
                       PromptIcon::Exclamation});
    const Before before = replacing();
    app_.Doc = *import.result;
    // Like the own list: the open document changes and keeps its file.
    SessionResult result = replacedResult();
    result.place = replaced(before, Text(ForeignText::ImportOf, lang).arg(FileNameOf(path)), Replacement::Channels);
    return result;
}

SessionResult DocumentSession::loadChannelPlan(const ChannelPlan& plan, const PlanLoadRequest& request,
                                               PlanLoadReport& report)
{
    commitPendingEdits(PendingEdits::All);
    const int lang = app_.Settings.LanguageIndex;
    auto loaded = std::make_unique<RadioDocument>(app_.Doc);
    report = LoadChannelPlan(*loaded, plan, request);
    if (!report.changed())
        return failed({PromptId::PlanNotLoaded, Text(PlanText::NothingLoaded, lang), PromptIcon::Exclamation});
    const Before before = replacing();
    app_.Doc = *loaded;
    // Like an import: the open document changes and keeps its file.
    SessionResult result = replacedResult();
    result.place = replaced(before, Text(PlanText::LoadOf, lang).arg(plan.name), Replacement::Channels);
    return result;
}

SessionResult DocumentSession::mergeChannels(const RadioDocument& source, const QString& sourceLabel,
                                             const MergeRequest& request, MergeReport& report)
{
    const int lang = app_.Settings.LanguageIndex;
    auto merged = std::make_unique<RadioDocument>(app_.Doc);
    report = MergeChannels(*merged, source, request);
    if (!report.changed())
        return failed({PromptId::NothingMerged, Text(MergeText::NothingMerged, lang), PromptIcon::Exclamation});
    const Before before = replacing();
    app_.Doc = *merged;
    // Like a plan's load: the open document changes and keeps its file.
    SessionResult result = replacedResult();
    result.place = replaced(before, Text(MergeText::StepName, lang).arg(sourceLabel), Replacement::Channels);
    return result;
}

SessionResult DocumentSession::adoptRead(const RadioIdentity& radio, const Clock& clock, const ReadPort& port)
{
    return adoptRead(app_.Image, KeepReadBackup(app_.Image, radio, clock, port));
}

SessionResult DocumentSession::adoptRead(const MemoryImage& image, const BackupResult& backup)
{
    const int lang = app_.Settings.LanguageIndex;
    const Before before = replacing();
    app_.Image = image;
    DecodeImage(app_.Image, app_.Doc, app_.DocState);
    ForgetDocumentFile(app_.DocState, true);
    replaced(before, Text(BackupText::StepRead, lang));
    SessionResult result = replacedResult();
    result.backup = backup;
    result.messages.append({PromptId::Completed, CompletedText(kLinkRead, lang)});
    if (!backup.written)
        result.messages.append({PromptId::BackupFailed, BackupFailedText(backup, lang), PromptIcon::Exclamation});
    return result;
}

SessionResult DocumentSession::openImage(const QString& path)
{
    // Whatever is still being typed belongs to the document the image replaces, so Undo
    // brings it back too.
    commitPendingEdits(PendingEdits::All);
    const int lang = app_.Settings.LanguageIndex;
    const std::optional<MemoryImage> image = ReadImageFile(path);
    if (!image)
        return failed({PromptId::FileError, NotAnImageText(path, lang), PromptIcon::Critical});
    const Before before = replacing();
    DocumentState decoded;
    app_.Doc = DecodeOverDefaults(*image, &decoded);
    // Like a read: the document has no file of its own, and its band is the image's.
    app_.DocState.WorkBand = decoded.WorkBand;
    ForgetDocumentFile(app_.DocState, true);
    replaced(before, Text(BackupText::StepOpenBackup, lang).arg(FileNameOf(path)));
    return replacedResult();
}

std::unique_ptr<RadioDocument> DocumentSession::newDocumentTemplate() const
{
    // Read into a copy of the state, so the document and its file stay as they are.
    auto scratch = std::make_unique<AppState>(app_);
    if (!LoadNewTemplate(*scratch))
        return nullptr;
    return std::make_unique<RadioDocument>(scratch->Doc);
}

bool DocumentSession::recordEdit(const QString& name)
{
    return history_.record(app_.Doc, name);
}

RestoreResult DocumentSession::undo()
{
    return restore(true);
}

RestoreResult DocumentSession::redo()
{
    return restore(false);
}

RestoreResult DocumentSession::restore(bool back)
{
    const int16_t modeBefore = app_.Doc.Data.WorkMode;
    RestoreResult result;
    const bool replaces = back ? history_.undoReplaces() : history_.redoReplaces();
    if (replaces)
        replacing();
    result.moved =
        back ? history_.undo(app_.Doc, app_.Saved, app_.DocState) : history_.redo(app_.Doc, app_.Saved, app_.DocState);
    result.documentReplaced = result.moved && replaces;
    if (result.moved)
        result.place = history_.lastMovedPlace();
    result.workModeChanged = result.moved && app_.Doc.Data.WorkMode != modeBefore;
    // A replacement brings back the band with the rest of the document's state.
    if (result.workModeChanged && !replaces)
        app_.DocState.WorkBand = BandOf(WorkModeOf(app_.Doc.Data.WorkMode));
    return result;
}
