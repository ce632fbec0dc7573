#include "session/DocumentFiles.h"

#include "document/Conversions.h"
#include "document/RadioDocumentOps.h"
#include "files/DataFile.h"
#include "files/WriteFailureText.h"
#include "i18n/SafeguardTexts.h"
#include "i18n/Texts.h"
#include "session/AppState.h"
#include "session/UserPrompt.h"
#include "session/VersionLaunch.h"

#include <memory>

namespace {

void commitLoadedPair(AppState& app, const RadioDocument& loaded)
{
    CopyCountedDocument(loaded, app.Saved);
    SavedToDocument(app.Doc, app.Saved, app.DocState);
}

} // namespace

OpenResult OpenDataFile(AppState& app, UserPrompt& prompt, ProgramLauncher& launcher,
                        const std::function<void()>& beforeCommit)
{
    const int language = app.Settings.LanguageIndex;
    DataFileRead read = ReadDataFile(app.DocState.DocPath, app.Versions);
    switch (read.status) {
    case DataFileStatus::Read:
        break;
    case DataFileStatus::UnknownVersion:
        prompt.tell(PromptId::UnknownDataVersion, Text(Msg::UnknownDataVersion, language));
        return OpenResult::Refused;
    case DataFileStatus::OtherVersion: {
        const QString question = BuildVersionMessage(app.Versions, kProgVersion, read.version, 1, language);
        if (prompt.ask(PromptId::StartOtherVersion, question, PromptButtons::YesNo, PromptIcon::None) ==
                PromptAnswer::Yes &&
            !LaunchVersion(app.Versions, app.Paths, read.version, prompt, language, launcher))
            prompt.tell(PromptId::FileError, Text(Msg::FileError, language));
        return OpenResult::Refused;
    }
    case DataFileStatus::WrongLength:
        prompt.tell(PromptId::FileError, Text(Msg::FailToStart, language));
        return OpenResult::Refused;
    case DataFileStatus::Unreadable:
    case DataFileStatus::BadPair:
        prompt.tell(PromptId::FileError, Text(Msg::FileError, language));
        return OpenResult::Refused;
    }
    if (beforeCommit)
        beforeCommit();
    commitLoadedPair(app, *read.document);
    app.DocState.IsNewDoc = 0; // the document now has a file of its own
    app.DocState.NamedByModel = false;
    return OpenResult::Opened;
}

bool SaveDataFile(AppState& app, UserPrompt& prompt)
{
    AtomicFileSet files;
    return SaveDataFile(app, prompt, files);
}

bool SaveDataFile(AppState& app, UserPrompt& prompt, AtomicFileSet& alongside)
{
    // "a.new" saves its channels as "a.fre": where that is the channel file of "a.dat", the
    // save would leave a.dat with channels not its own, so the user decides.
    const QStringList owners = OtherOwnersOfChannelFile(app.DocState.DocPath);
    if (!owners.isEmpty()) {
        const int language = app.Settings.LanguageIndex;
        QStringList shown;
        for (const QString& owner : owners)
            shown.append(PrintablePath(owner));
        const QString question =
            SafeguardText(SafeguardMsg::ChannelFileShared, language)
                .arg(PrintablePath(ChannelFilePath(app.DocState.DocPath)), shown.join(QStringLiteral(", ")));
        if (prompt.ask(PromptId::ChannelFileShared, question, PromptButtons::YesNo, PromptIcon::Exclamation) !=
            PromptAnswer::Yes)
            return false;
    }
    // If the pair cannot be written the saved copy must go on describing what is
    // on disk, or the unsaved edits would no longer count as changes.
    auto previous = std::make_unique<RadioDocument>(app.Saved);
    DocumentToSaved(app.Doc, app.Saved, app.DocState);
    // A path refused before anything is written has no system reason to show.
    if (!AddDocumentPair(alongside, app.DocState.DocPath, app.Saved)) {
        app.Saved = *previous;
        prompt.tell(PromptId::FileError, Text(Msg::FileError, app.Settings.LanguageIndex));
        return false;
    }
    if (const WriteResult written = alongside.commit(); !written) {
        app.Saved = *previous;
        prompt.tell(PromptId::FileError, FileWriteFailedText(written.failure, app.Settings.LanguageIndex));
        return false;
    }
    app.DocState.IsNewDoc = 0; // the document now has a file of its own
    app.DocState.NamedByModel = false;
    return true;
}

bool LoadTemplate(AppState& app, const QString& dataFilePath)
{
    QByteArray bytes;
    auto loaded = std::make_unique<RadioDocument>();
    if (!ReadRegularFile(dataFilePath, kDataFileSize, bytes) ||
        !ReadDocumentPair(dataFilePath, bytes, false, *loaded)) {
        DocumentToSaved(app.Doc, app.Saved, app.DocState);
        return false;
    }
    commitLoadedPair(app, *loaded);
    return true;
}

QString NewTemplatePath(const AppState& app)
{
    return TemplatePath(app.Paths.initFolder(), app.DocState.WorkBand.mode, QStringLiteral("MH5120_New.dat"));
}

QString InitTemplatePath(const AppState& app)
{
    return TemplatePath(app.Paths.initFolder(), app.DocState.WorkBand.mode, QStringLiteral("MH5120.dat"));
}

bool LoadNewTemplate(AppState& app)
{
    return LoadTemplate(app, NewTemplatePath(app));
}

bool LoadInitTemplate(AppState& app)
{
    return LoadTemplate(app, InitTemplatePath(app));
}
