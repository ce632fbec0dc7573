#pragma once

#include <QString>

// Modal questions and messages. The GUI shows message boxes; tests and the
// command-line tool script the answers.
enum class PromptButtons { Ok, OkCancel, YesNo, YesNoCancel, RetryCancel };
enum class PromptIcon { None, Critical, Question, Exclamation };
enum class PromptAnswer { Ok, Cancel, Yes, No, Retry };

// What is being asked or told, independent of its wording and language: scripted
// answers (tests, the command-line tool) are chosen by this, never by the text.
enum class PromptId {
    // The document's life.
    ClearDocument,      // New from the menu: "All data will be cleared."
    SaveChanges,        // unsaved changes before Open or Exit
    OverwriteFile,      // Save onto the file the document came from
    FileError,          // a data file pair that cannot be read or written
    ChannelFileShared,  // the save would replace the channel file of another data file: save anyway?
    UnknownDataVersion, // a data file of a version no installed program knows
    StartOtherVersion,  // another installed version handles this file or radio: start it?
    StartFailed,        // that version could not be started
    // The radio link.
    ReadConfirm,     // before a read
    WriteConfirm,    // before a write
    PortOpenFailed,  // the serial port cannot be opened
    CheckConnection, // the radio does not answer
    WrongModel,      // the radio is another model
    PortLost,        // the port vanished during a transfer
    HalfWritten,     // a write ended midway: the radio holds part old, part new
    Completed,       // a read or write has finished
    BackupFailed,    // the backup of a read could not be written; the read still counts
    VerifyFailed,    // a write finished but the radio does not give back what was sent
    // The editors.
    InvalidInput,  // a value typed into an editor is refused
    EditorNotice,  // an editor explains what it did or refused
    ImportRefused, // a channel list that cannot be imported: nothing was changed
    // The backups.
    DeleteBackups,       // delete the backups chosen in the backups window?
    DeleteBackupsFailed, // some of them could not be deleted
    // Pasted channel rows would replace existing channels.
    PasteOverwrite,
    // A file chosen from File > Recent Files is gone and was taken off the list.
    RecentFileMissing,
    // A channel plan of which no channel could be loaded: nothing was changed.
    PlanNotLoaded,
    // A merge of which no channel could be taken: nothing was changed.
    NothingMerged,
    // A save waits for another program that saves the same file pair.
    SaveWaiting,
    // An export (CSV, PDF, ...) would replace the open document's file or a data file pair's.
    ReplacePairFile,
};

class UserPrompt {
public:
    virtual ~UserPrompt() = default;
    virtual PromptAnswer ask(PromptId id, const QString& text, PromptButtons buttons, PromptIcon icon) = 0;
    // The same with a longer explanation the user may unfold; where there is no room for it
    // (or nobody to read it), only the question is asked.
    virtual PromptAnswer askWithDetails(PromptId id, const QString& text, const QString& /*details*/,
                                        PromptButtons buttons, PromptIcon icon)
    {
        return ask(id, text, buttons, icon);
    }
    void tell(PromptId id, const QString& text, PromptIcon icon = PromptIcon::None)
    {
        ask(id, text, PromptButtons::Ok, icon);
    }
    // Says what is going on while the caller goes on, without waiting for anyone: where there
    // is nobody to read it in passing (a window busy with the save), it is left unsaid.
    virtual void note(PromptId /*id*/, const QString& /*text*/) {}
};
