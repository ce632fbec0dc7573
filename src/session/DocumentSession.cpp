#include "session/DocumentSession.h"

#include "document/Conversions.h"
#include "document/RadioDocumentOps.h"
#include "files/ChannelCsv.h"
#include "files/DataFile.h"
#include "i18n/ExchangeTexts.h"
#include "i18n/Texts.h"
#include "image/MemoryImage.h"
#include "session/AppState.h"
#include "session/TransferSafeguards.h"

#include <memory>

namespace {

SessionResult failed(SessionMessage message)
{
    SessionResult result;
    result.messages.append(std::move(message));
    return result;
}

SessionResult replaced()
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

void DocumentSession::replacing()
{
    if (beforeReplace_)
        beforeReplace_();
}

void DocumentSession::startHistory()
{
    history_.reset(app_.Doc);
}

SessionResult DocumentSession::newDocument()
{
    replacing();
    LoadNewTemplate(app_);
    // A new document belongs to no file, so Save asks for a name instead of overwriting
    // the file that was open before.
    ForgetDocumentFile(app_.DocState);
    startHistory();
    return replaced();
}

SessionResult DocumentSession::initialSetting()
{
    replacing();
    LoadInitTemplate(app_);
    startHistory();
    return replaced();
}

SessionResult DocumentSession::open(const QString& path, UserPrompt& prompt, ProgramLauncher& launcher)
{
    const QString previous = app_.DocState.DocPath;
    app_.DocState.DocPath = path;
    replacing();
    if (OpenDataFile(app_, prompt, launcher) != OpenResult::Opened) {
        // The caption and later saves must not name a file that was never opened.
        app_.DocState.DocPath = previous;
        return {};
    }
    startHistory();
    return replaced();
}

SessionResult DocumentSession::save(UserPrompt& prompt)
{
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
    const QString previous = app_.DocState.DocPath;
    app_.DocState.DocPath = path;
    SessionResult result;
    result.done = SaveDataFile(app_, prompt, alongside);
    // The caption and later saves must not name a file that was never written.
    if (!result.done)
        app_.DocState.DocPath = previous;
    return result;
}

SessionResult DocumentSession::exportChannels(const QString& path) const
{
    if (!WriteFileAtomically(path, ChannelsToCsv(app_.Doc)))
        return failed({PromptId::FileError, Text(Msg::FileError, app_.Settings.LanguageIndex), PromptIcon::Critical});
    SessionResult result;
    result.done = true;
    return result;
}

SessionResult DocumentSession::importChannels(const QString& path, int shownProblems)
{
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
    replacing();
    app_.Doc = *imported;
    // Not saved: the imported channels are an edit of the open document like any other.
    recordEdit(Text(ExchangeText::ImportOf, lang).arg(FileNameOf(path)));
    return replaced();
}

SessionResult DocumentSession::adoptRead(const RadioIdentity& radio, const Clock& clock)
{
    return adoptRead(app_.Image, KeepReadBackup(app_, radio, clock));
}

SessionResult DocumentSession::adoptRead(const MemoryImage& image, const BackupResult& backup)
{
    const int lang = app_.Settings.LanguageIndex;
    replacing();
    app_.Image = image;
    DecodeImage(app_.Image, app_.Doc, app_.DocState);
    ForgetDocumentFile(app_.DocState);
    startHistory();
    SessionResult result = replaced();
    result.backup = backup;
    result.messages.append({PromptId::Completed, CompletedText(kLinkRead, lang)});
    if (!backup.written)
        result.messages.append({PromptId::BackupFailed, BackupFailedText(backup, lang), PromptIcon::Exclamation});
    return result;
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
    result.moved = back ? history_.undo(app_.Doc) : history_.redo(app_.Doc);
    result.workModeChanged = result.moved && app_.Doc.Data.WorkMode != modeBefore;
    if (result.workModeChanged) {
        app_.DocState.WorkBand = BandOf(WorkModeOf(app_.Doc.Data.WorkMode));
    }
    return result;
}
