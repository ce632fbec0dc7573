#pragma once

#include <QString>

// The channel grid's own texts beyond the window's captions: the band limits told with a
// refused frequency, its context menu, the names of its steps in Undo and its questions, in
// English (language 1) and Chinese (language 2). "%1" and "%2" are filled in by the caller.
enum class GridText {
    BandLimits, // %1 the band: "Allowed: 28.0000 - 29.6990 MHz"
    // Context menu of the grid.
    MenuCopy,
    MenuCut,
    MenuPaste,
    MenuDelete,
    MenuMoveUp,
    MenuMoveDown,
    MenuInsert,
    MenuSort,
    // Undo step names; %1 the group ("CB A") or the channel ("CB A 7").
    DeleteStep,   // "delete channels of CB A"
    CutStep,      // "cut channels of CB A"
    PasteStep,    // "paste into CB A"
    MoveStep,     // "move CB A 7"
    InsertStep,   // "insert at CB A 7"
    SortStep,     // "sort CB A by frequency"
    SelectedStep, // %1 a setting, %2 the count, %3 the group: "TSQ of 5 channels of CB A"
    // Questions and refusals.
    PasteOverwrite, // %1 how many channels a paste replaces
    PasteNothing,   // the clipboard holds no channel rows
    PastePastEnd,   // %1 the last channel name
    InsertRefused,  // the group's last channel number is in use
    // Main window items that keep each menu's access keys apart.
    MenuRogerBeep,
    MenuCloseWindow, // Ctrl+F4
    // The printed channel list.
    MenuPrint,
    MenuExportPdf,
    PdfFilter,
    PrintNothing,       // no group is valid
    PdfFailed,          // %1 the file
    PrintGroupHeading,  // %1 the group's letter: "Group A"
    PrintGroupsLabel,   // the print and PDF dialog's question
    PrintChangedGroups, // %1 how many groups
    PrintCurrentGroup,  // %1 the group, "CB A"
    PrintAllGroups,     // %1 how many groups
    PrintNoneChanged,   // the list of changed groups is empty
    PdfExported,        // %1 the file, in the status bar
    PrintSent,          // %1 the print job's title, %2 the printer, in the status bar
    PrintSentToFile,    // %1 the print job's title, %2 the file, in the status bar
    // The grid's row actions in the Edit menu, with access keys apart from the menu's others.
    EditMenuCopy,
    EditMenuCut,
    EditMenuPaste,
    EditMenuDelete,
    Count
};

QString Text(GridText key, int language);
