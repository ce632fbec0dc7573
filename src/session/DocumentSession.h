#pragma once

#include "compare/ChannelMerge.h"
#include "files/ChannelPlanLoad.h"
#include "files/ChirpExport.h"
#include "files/ForeignImport.h"
#include "files/ImageBackup.h"
#include "image/WrittenRange.h"
#include "link/CloneEngine.h"
#include "session/DocumentHistory.h"
#include "session/ReadBackup.h"
#include "session/UserPrompt.h"

#include <QList>
#include <QString>

#include <functional>
#include <memory>
#include <optional>

struct AppState;
class AtomicFileSet;
class Clock;
class ProgramLauncher;

// A message an operation leaves for its caller to show, in the order given.
struct SessionMessage {
    PromptId id;
    QString text;
    PromptIcon icon = PromptIcon::None;
};

// What one operation of the document's life did, for the window or the command-line tool to
// present: whether it went through, whether the document was replaced as a whole (so nothing
// may go on showing the old one), and the messages it leaves in the current language.
struct SessionResult {
    bool done = false;
    bool documentReplaced = false;
    QList<SessionMessage> messages;
    std::optional<BackupResult> backup;    // after a read: where the radio's image was kept
    std::optional<VerifyOutcome> verified; // after a write read back: what the radio gave back
    // Something to say in passing about a file that opened (its channel file is a link): the
    // window's status bar shows it, the command-line tool prints it on standard error.
    QString note;
    // After an import, a plan's load or a merge: where the channels changed, for the channel
    // window to show.
    ChangePlace place;
};

// Values still being typed in the open windows: those of the channel grid only, or of every
// window (the optional features too).
enum class PendingEdits { Channels, All };

// Undo or Redo: whether a step was taken, and whether it changed the work mode and with it
// the band that captions name.
struct RestoreResult {
    bool moved = false;
    bool workModeChanged = false;
    // The step replaced the document as a whole (new, open, a read, ...): the windows that
    // showed it are gone and the restored document wants fresh ones, like any replacement.
    bool documentReplaced = false;
    // Where the step changed the channels, for the channel window to show what it put back.
    ChangePlace place;
};

// The life of the one document the program edits: new, open, save, save as, initial setting,
// a channel list import, adopting a radio's read and undo/redo over every change. The document,
// its saved copy, the image and the file name stay in AppState, which every window is given;
// this is the one place that replaces or saves them as a whole and keeps the history. The
// main window and the command-line tool call these and present the results.
class DocumentSession {
public:
    explicit DocumentSession(AppState& app);
    DocumentSession(const DocumentSession&) = delete;
    DocumentSession& operator=(const DocumentSession&) = delete;

    // Called just before the document is replaced as a whole, so windows showing it can go
    // while they still show the document they were made for.
    void setBeforeReplace(std::function<void()> notice) { beforeReplace_ = std::move(notice); }

    // Stores the values still being typed in the open windows (the windows install it); the
    // operations below that take the document as it stands call it first.
    void setPendingEditsCommitter(std::function<void(PendingEdits)> commit) { commitPending_ = std::move(commit); }
    void commitPendingEdits(PendingEdits which);

    AppState& app() const { return app_; }
    const DocumentHistory& history() const { return history_; }
    bool isModified() const;
    // A new document or one read from a radio has only the placeholder name: Save must ask.
    bool hasFile() const;

    // The document the program starts with: a new document, with nothing to undo.
    SessionResult start();
    // Every replacement of the document is one step that Undo takes back, with the saved copy
    // and the file name the document had.
    SessionResult newDocument();
    SessionResult initialSetting();
    // A file the user chose to open: a memory image (a backup of a read, or any image the
    // command-line tool wrote; known by its ".img" name or its size) opens as a read did,
    // anything else as a data file pair.
    SessionResult openFile(const QString& path, UserPrompt& prompt, ProgramLauncher& launcher);
    static bool IsImageFile(const QString& path);
    // The data file pair at path, with the version and length tests of the data file; a file
    // of another version may ask whether to start the version that handles it.
    SessionResult open(const QString& path, UserPrompt& prompt, ProgramLauncher& launcher);
    // Saves under the current name, or under path, together with the files in alongside; a
    // failed save leaves the file name as it was.
    SessionResult save(UserPrompt& prompt);
    SessionResult saveAs(const QString& path, UserPrompt& prompt);
    SessionResult saveAs(const QString& path, UserPrompt& prompt, AtomicFileSet& alongside);
    // The name Save As proposes: the document's file, or for a document without one other than
    // a new one (a read, the factory settings) the model and the day, "MH5120-20261213.dat".
    QString suggestedFileName(const Clock& clock) const;
    // The new-document template of the document's band as it is installed now, which New would
    // give; nothing when it cannot be read.
    std::unique_ptr<RadioDocument> newDocumentTemplate() const;
    // The channel list as CSV; the list read from path replaces the channels of every group it
    // names, as one change of the document that can be undone.
    SessionResult exportChannels(const QString& path);
    // The same in CHIRP's format, for the work mode and group(s) asked for.
    SessionResult exportChirp(const QString& path, const ChirpExportRequest& request);
    // The name the channel list export proposes: the data file's, beside it, ending in suffix.
    QString suggestedChannelListName(const QString& suffix = QStringLiteral(".csv")) const;
    // A refused list's message names at most shownProblems of its problems.
    SessionResult importChannels(const QString& path, int shownProblems = 12);
    // Another program's channels as the import's report showed them, put into the document as
    // one change Undo takes back; a refused import changes nothing.
    SessionResult applyForeignImport(const ForeignImport& import, const QString& path);
    // The channels of a plan loaded into the document, as one change that Undo takes back;
    // `report` says what was created, replaced and refused. A load that changes no channel
    // leaves the document and its history alone and says so.
    SessionResult loadChannelPlan(const ChannelPlan& plan, const PlanLoadRequest& request, PlanLoadReport& report);
    // Channels of another configuration merged into a group, as one change that Undo takes back;
    // `report` says what became of each channel and of what they refer to. A merge that changes
    // no channel leaves the document and its history alone and says so.
    SessionResult mergeChannels(const RadioDocument& source, const QString& sourceLabel, const MergeRequest& request,
                                MergeReport& report);
    // A memory image (a backup of a read) decoded into a new document without a file, as one
    // step; a file that is no image is refused with a message and changes nothing.
    SessionResult openImage(const QString& path);
    // After a successful read into app.Image: keeps the image as a backup, decodes it into a new
    // document without a file and starts a fresh history; the completion message follows.
    // `port` is the one the radio was read through, recorded with the backup.
    SessionResult adoptRead(const RadioIdentity& radio, const Clock& clock, const ReadPort& port = {});
    // The same for an image read into a buffer of its own (one radio of several) and kept as backup already.
    SessionResult adoptRead(const MemoryImage& image, const BackupResult& backup);

    // An editor stored a change that `name` describes; true when it made or grew a step.
    bool recordEdit(const QString& name);
    RestoreResult undo();
    RestoreResult redo();

private:
    // The document, its saved copy and file state just before a replacement.
    struct Before {
        std::unique_ptr<RadioDocument> doc;
        std::unique_ptr<RadioDocument> saved;
        DocumentState state;
    };
    Before replacing();
    // A replacement that changes some channels of the document (an import, a plan, a merge)
    // rather than bringing another document says where: the step keeps it for Undo and Redo.
    enum class Replacement { Document, Channels };
    ChangePlace replaced(const Before& before, const QString& stepName, Replacement kind = Replacement::Document);
    SessionResult loadNewDocument();
    // A channel list export's bytes put in place, or the reason they are not.
    SessionResult writeExport(const QString& path, const QByteArray& bytes) const;
    void startHistory();
    RestoreResult restore(bool back);

    AppState& app_;
    DocumentHistory history_;
    std::function<void()> beforeReplace_;
    std::function<void(PendingEdits)> commitPending_;
};
