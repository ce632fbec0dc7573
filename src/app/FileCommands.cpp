#include "app/FileCommands.h"

#include "app/BackupsWindow.h"
#include "app/ChannelExportWindow.h"
#include "app/FileChooser.h"
#include "app/MainWindow.h"
#include "app/MergeWindow.h"
#include "app/PlanLoadWindow.h"
#include "app/RecentFilesMenu.h"
#include "files/ChannelPlan.h"
#include "files/ImageBackup.h"
#include "files/Paths.h"
#include "i18n/BackupTexts.h"
#include "i18n/DesktopTexts.h"
#include "i18n/ExchangeTexts.h"
#include "i18n/PlanTexts.h"
#include "i18n/Texts.h"
#include "session/AppState.h"
#include "session/DocumentFiles.h"
#include "session/UserPrompt.h"

#include <QFileInfo>

FileCommands::FileCommands(DocumentSession& session, MainWindowServices& services, RecentFilesMenu& recent,
                           QWidget* window, std::function<void(const SessionResult&)> present)
    : QObject(window), session_(session), services_(services), recent_(recent), window_(window),
      present_(std::move(present))
{
}

int FileCommands::language() const
{
    return session_.app().Settings.LanguageIndex;
}

void FileCommands::newDocument(bool confirm)
{
    if (confirm && services_.prompt.ask(PromptId::ClearDocument, Text(Msg::AllDataCleared, language()),
                                        PromptButtons::OkCancel, PromptIcon::Exclamation) != PromptAnswer::Ok)
        return;
    present_(session_.newDocument());
}

bool FileCommands::saveUnderCurrentName()
{
    // A document without a file of its own has only the placeholder name: saving it
    // there would put the data where the user never finds it, so ask for a name.
    if (!session_.hasFile())
        return saveAs();
    const bool saved = session_.save(services_.prompt).done;
    if (saved)
        rememberDocumentFile();
    return saved;
}

bool FileCommands::settleModifiedDocument()
{
    if (!session_.isModified())
        return true;
    switch (services_.prompt.ask(PromptId::SaveChanges, Text(Msg::FileModified, language()), PromptButtons::YesNoCancel,
                                 PromptIcon::Exclamation)) {
    case PromptAnswer::Yes:
        // A failed save must not let the changes go: the command stops instead.
        return saveUnderCurrentName();
    case PromptAnswer::No:
        return true;
    default:
        return false;
    }
}

void FileCommands::open()
{
    if (!settleModifiedDocument())
        return;
    const std::optional<QString> chosen = services_.files.chooseOpen(window_, openFileFilter());
    if (!chosen || chosen->isEmpty())
        return;
    openChosen(*chosen);
}

void FileCommands::openChosen(const QString& path)
{
    const SessionResult result = session_.openFile(path, services_.prompt, services_.launcher);
    present_(result);
    if (result.done)
        rememberDocumentFile();
}

void FileCommands::openRecent(const QString& path)
{
    if (!QFileInfo::exists(path)) {
        recent_.forget(path);
        services_.prompt.tell(PromptId::RecentFileMissing, FillText(DesktopText::RecentFileMissing, language(), {path}),
                              PromptIcon::Exclamation);
        return;
    }
    if (!settleModifiedDocument())
        return;
    openChosen(path);
}

void FileCommands::rememberDocumentFile()
{
    if (session_.hasFile())
        recent_.remember(session_.app().DocState.DocPath);
}

void FileCommands::save()
{
    if (!session_.hasFile()) {
        saveAs();
        return;
    }
    const QString question = QLatin1Char('"') + FileNameOf(session_.app().DocState.DocPath) + QLatin1Char('"') +
                             Text(Msg::FileOverwrite, language());
    if (services_.prompt.ask(PromptId::OverwriteFile, question, PromptButtons::OkCancel, PromptIcon::Question) !=
        PromptAnswer::Ok)
        return;
    const SessionResult result = session_.save(services_.prompt);
    present_(result);
    if (result.done)
        rememberDocumentFile();
}

bool FileCommands::saveAs()
{
    const SystemClock systemClock;
    const Clock& clock = services_.clock ? *services_.clock : systemClock;
    const std::optional<QString> chosen =
        services_.files.chooseSave(window_, dataFileFilter(), session_.suggestedFileName(clock));
    if (!chosen || chosen->isEmpty())
        return false;
    const SessionResult result = session_.saveAs(*chosen, services_.prompt);
    present_(result);
    if (result.done)
        rememberDocumentFile();
    return result.done;
}

QString FileCommands::dataFileFilter() const
{
    return Text(Cap::DataFile, language()) + QStringLiteral(" (*.dat)");
}

QString FileCommands::openFileFilter() const
{
    return dataFileFilter() + QStringLiteral(";;") + Text(BackupText::ImageFilter, language()) +
           QStringLiteral(" (*.img)");
}

QString FileCommands::channelListFilter() const
{
    return Text(ExchangeText::FileFilter, language()) + QStringLiteral(" (*.csv)");
}

void FileCommands::exportChannels()
{
    // A frequency still in the grid's editor belongs to the list, and to the format window's counts.
    session_.commitPendingEdits(PendingEdits::Channels);
    ChannelExportWindow format(session_.app().Doc, language(), window_);
    if (format.exec() != QDialog::Accepted)
        return;
    if (format.chirp()) {
        exportChirp(format.request());
        return;
    }
    const std::optional<QString> chosen =
        services_.files.chooseSave(window_, channelListFilter(), session_.suggestedChannelListName());
    if (!chosen || chosen->isEmpty() ||
        !MayWriteOutput(*chosen, DocumentPairFiles(session_.app().DocState), language(), services_.prompt))
        return;
    present_(session_.exportChannels(*chosen));
}

void FileCommands::importChannels()
{
    const std::optional<QString> chosen = services_.files.chooseOpen(window_, channelListFilter());
    if (!chosen || chosen->isEmpty())
        return;
    importChannelsFrom(*chosen);
}

void FileCommands::importChannelsFrom(const QString& path)
{
    // Whatever is still being typed belongs to the document the list goes into.
    session_.commitPendingEdits(PendingEdits::All);
    if (importOtherProgramsList(path))
        return;
    present_(session_.importChannels(path));
}

void FileCommands::loadChannelPlan()
{
    const int lang = language();
    // Whatever is still being typed belongs to the document the plan goes into, and the
    // preview shows it.
    session_.commitPendingEdits(PendingEdits::All);
    const PlanLibrary library = ReadPlanLibrary(session_.app().Paths.planFolder(), lang);
    for (const QString& problem : library.problems)
        services_.prompt.tell(PromptId::FileError, problem, PromptIcon::Exclamation);
    if (library.plans.isEmpty()) {
        services_.prompt.tell(PromptId::FileError,
                              Text(PlanText::NoPlans, lang).arg(PrintablePath(session_.app().Paths.planFolder())),
                              PromptIcon::Exclamation);
        return;
    }
    PlanLoadWindow window(library, session_.app().Doc, lang, window_);
    if (window.exec() != QDialog::Accepted || !window.chosenPlan())
        return;
    PlanLoadReport report;
    present_(session_.loadChannelPlan(*window.chosenPlan(), window.request(), report));
}

void FileCommands::mergeChannels()
{
    // Whatever is still being typed belongs to the document the channels go into, and the
    // preview shows it.
    session_.commitPendingEdits(PendingEdits::All);
    MergeWindow window(session_.app().Doc, session_.app().Versions, language(), services_.files, BackupFolder(),
                       window_);
    if (window.exec() != QDialog::Accepted || !window.source().isRead())
        return;
    MergeReport report;
    present_(session_.mergeChannels(*window.source().doc, window.source().label, window.request(), report));
}

void FileCommands::showBackups()
{
    BackupsWindow window(
        session_.app().Doc, language(), services_.prompt,
        [this](const QString& path) {
            const SessionResult result = session_.openImage(path);
            present_(result);
            return result.done;
        },
        window_);
    window.exec();
}

void FileCommands::initialSetting()
{
    present_(session_.initialSetting());
}
