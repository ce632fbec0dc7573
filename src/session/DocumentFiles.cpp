#include "session/DocumentFiles.h"

#include "document/PlainText.h"
#include "document/RadioDocumentOps.h"
#include "files/DataFile.h"
#include "files/FileAccess.h"
#include "files/OutputGuard.h"
#include "files/PairReadText.h"
#include "files/Paths.h"
#include "files/WriteFailureText.h"
#include "i18n/PairTexts.h"
#include "i18n/SafeguardTexts.h"
#include "i18n/Texts.h"
#include "session/AppState.h"
#include "session/UserPrompt.h"
#include "session/VersionLaunch.h"

#include <QFile>
#include <QFileInfo>
#include <QLockFile>

#include <memory>

namespace {

// How long a save waits for another saver of the same pair before it gives up.
constexpr int kSaveLockWaitMs = 5000;

// NAME.dat.lock beside the pair. Where the data file's name leaves no room for ".lock" the
// name is cut: two long names may then share a lock, which only makes one wait for the other.
QString lockFilePath(const QString& dataFilePath)
{
    const QFileInfo info(dataFilePath);
    QString name = info.fileName();
    const QString suffix = QStringLiteral(".lock");
    constexpr qsizetype kLongestName = 255;
    while (!name.isEmpty() && QFile::encodeName(name + suffix).size() > kLongestName)
        name.chop(1);
    return info.absolutePath() + QLatin1Char('/') + name + suffix;
}

void commitLoadedPair(AppState& app, const RadioDocument& loaded)
{
    CopyCountedDocument(loaded, app.Saved);
    SavedToDocument(app.Doc, app.Saved, app.DocState);
}

} // namespace

OpenResult OpenDataFile(AppState& app, UserPrompt& prompt, ProgramLauncher& launcher,
                        const std::function<void()>& beforeCommit, QString* note)
{
    const int language = app.Settings.LanguageIndex;
    const QString& path = app.DocState.DocPath;
    DataFileRead read = ReadDataFile(path, app.Versions);
    // The program's own message comes first as it always read; the line under it names the
    // file and what is wrong with it.
    const auto refused = [&](PromptId id, Msg message) {
        prompt.tell(id, PairReadFailedText(Text(message, language), read, path, language));
        return OpenResult::Refused;
    };
    switch (read.status) {
    case DataFileStatus::Read:
        break;
    case DataFileStatus::UnknownVersion:
        return refused(PromptId::UnknownDataVersion, Msg::UnknownDataVersion);
    case DataFileStatus::OtherVersion: {
        const QString question = BuildVersionMessage(app.Versions, kProgVersion, read.version, 1, language);
        if (prompt.ask(PromptId::StartOtherVersion, question, PromptButtons::YesNo, PromptIcon::None) ==
                PromptAnswer::Yes &&
            !LaunchVersion(app.Versions, app.Paths, read.version, prompt, language, launcher))
            prompt.tell(PromptId::FileError, Text(Msg::FileError, language));
        return OpenResult::Refused;
    }
    case DataFileStatus::WrongLength:
        return refused(PromptId::FileError, Msg::FailToStart);
    case DataFileStatus::Unreadable:
    case DataFileStatus::BadPair:
        return refused(PromptId::FileError, Msg::FileError);
    }
    if (note)
        *note = LinkedChannelFileNote(read, path, language);
    if (beforeCommit)
        beforeCommit();
    commitLoadedPair(app, *read.document);
    app.DocState.IsNewDoc = 0; // the document now has a file of its own
    app.DocState.NamedByModel = false;
    return OpenResult::Opened;
}

bool LockPairForSaving(const QString& dataFilePath, UserPrompt& prompt, int language, std::unique_ptr<QLockFile>& lock,
                       QString& refusal)
{
    // Files no other process sees need no lock file (and the fuzz targets save thousands of
    // pairs a second to memory, where a lock file would be the one write that reaches the disk).
    if (!FilesSharedWithOtherProcesses())
        return true;
    lock = std::make_unique<QLockFile>(lockFilePath(dataFilePath));
    // A lock is stale only when its process is gone (then it is taken over at once), never
    // by its age: a save to a slow disk must keep its lock however long it takes.
    lock->setStaleLockTime(0);
    if (lock->tryLock(0))
        return true;
    // A folder where no lock file can be made (read-only, or a name too long for it) is no
    // reason to refuse: the save itself then meets the folder's own limits and says so.
    if (lock->error() != QLockFile::LockFailedError)
        return true;
    qint64 pid = 0;
    QString program;
    lock->getLockInfo(&pid, nullptr, &program);
    prompt.note(PromptId::SaveWaiting, PairTextOf(PairText::SaveWaiting, language)
                                           .arg(PrintablePath(dataFilePath), EscapeControlCharacters(program))
                                           .arg(pid));
    if (lock->tryLock(kSaveLockWaitMs) || lock->error() != QLockFile::LockFailedError)
        return true;
    // The holder may have changed while this one waited: name the one holding it now.
    lock->getLockInfo(&pid, nullptr, &program);
    refusal = PairTextOf(PairText::Line, language)
                  .arg(PrintablePath(dataFilePath),
                       PairTextOf(PairText::SaveLocked, language).arg(EscapeControlCharacters(program)).arg(pid));
    return false;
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
    // One saver at a time per pair: two saves into one name at once could leave the data file
    // of one and the channel file of the other.
    std::unique_ptr<QLockFile> lock;
    if (QString refusal; !LockPairForSaving(app.DocState.DocPath, prompt, app.Settings.LanguageIndex, lock, refusal)) {
        prompt.tell(PromptId::FileError,
                    Text(Msg::FileError, app.Settings.LanguageIndex) + QLatin1Char('\n') + refusal);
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

QStringList DocumentPairFiles(const DocumentState& state)
{
    return DocumentHasNoFile(state) ? QStringList() : PairFiles(state.DocPath);
}

bool MayWriteOutput(const QString& path, const QStringList& inputs, int language, UserPrompt& prompt)
{
    if (NonPairOutputClash(path, inputs) == OutputClash::None)
        return true;
    const QString question = PairTextOf(PairText::ReplaceInputQuestion, language).arg(PrintablePath(path));
    return prompt.ask(PromptId::ReplacePairFile, question, PromptButtons::YesNo, PromptIcon::Exclamation) ==
           PromptAnswer::Yes;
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
