#pragma once

#include <QString>

// Texts of the backups kept of every read, of what a write will change on the radio, and of
// the undo steps that take back a replaced document, in English (language 1) and Chinese
// (language 2). Any other language index reads as English.
enum class BackupText {
    StepNew,             // undo step names: "Undo new document"
    StepOpen,            // %1 the file: "Undo opening my.dat"
    StepInitial,         // "Undo Initial Setting"
    StepRead,            // "Undo read from radio"
    StepOpenBackup,      // %1 the backup file
    PreviewNoPort,       // no port to look up the radio's last read by
    PreviewNoReadOfPort, // %1 the port: no backup of a read through it
    PreviewWithoutPort,  // %1 how many backups do not record their port
    PreviewOtherModel,   // %1 the port, %2 date and time, %3 the model read there, %4 the document's model
    PreviewUnreadable,   // %1 the backup file
    PreviewSame,         // %1 date and time of the read, %2 the backup file
    PreviewChanges,      // the same, followed by the changes one a line
    PreviewSamePort,     // %1 the port, %2 date and time of its read, %3 the backup file
    PreviewChangesPort,  // the same, followed by the changes one a line
    MenuBackups,         // File > Backups...
    WindowTitle,
    ColumnWhen,
    ColumnModel,
    ColumnFirmware,
    ColumnSize,
    SizeBytes, // %1 the number of bytes
    ButtonOpen,
    ButtonDelete,
    ButtonClose,
    Differences, // heads the differences from the open document
    NoDifference,
    NoBackups,
    Folder,        // %1 the folder the backups are kept in
    NotAnImage,    // %1 the file, %2 its size in bytes
    ImageMissing,  // %1 the file given as an image does not exist
    ImageIsFolder, // %1 a folder given as an image
    ImageNotFile,  // %1 a device, pipe or socket given as an image
    DeleteConfirm, // %1 how many backups
    DeleteFailed,  // followed by the files one a line
    ImageFilter,   // the file dialog's name for images: "Radio image"
    ShowDetails,   // the message box's button that unfolds its details
    HideDetails,
    Count
};

QString Text(BackupText key, int language);
