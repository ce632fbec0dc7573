#pragma once

#include <QString>

// Texts of channel lists from and for other programs: the import's report row by row, the
// column mapping, the export's report, English (language 1) and Chinese (language 2). Texts
// with "%1".."%4" take values.
enum class ForeignText {
    FormatChirp,          // the open-source programmer's CSV, as the report's heading names it
    FormatCommercial,     // the commercial programmer's CSV
    FormatSpreadsheet,    // any spreadsheet, through the column mapping
    NoHeader,             // the file holds no header line
    NoRows,               // a header and no channel
    UnclosedQuote,        // %1 the line
    NeedsMapping,         // %1 the file's columns: no format recognised and no mapping given
    MapBadEntry,          // %1 the entry of a mapping that is not FIELD=COLUMN
    MapUnknownField,      // %1 the field, %2 the fields there are
    MapUnknownColumn,     // %1 the column, %2 the file's columns
    MapNoFrequency,       // the mapping names no frequency column
    Heading,              // "%1 into %2 %3:" format, work mode, group
    RowTaken,             // "line %1 (%2): channel %3, %4 MHz, taken as it stood"
    RowChanged,           // "line %1 (%2): channel %3, %4 MHz, changed to fit: %5"
    RowLeftOut,           // "line %1 (%2): left out: %3"
    RowSource,            // "Location %1": how a row names itself in the file
    NoteNarrowFm,         // %1 the mode: taken as FM
    NoteNarrowAm,         // %1 the mode: taken as AM
    NoteModeNotEnabled,   // %1 the mode, %2 the one taken
    NoteToneRounded,      // %1 the file's Hz, %2 the radio's tone
    NoteTransmitTone,     // %1 the tone: a transmit tone taken as the channel's one tone, and what is heard
    NoteRaster,           // %1 the file's MHz, %2 the stored MHz
    NoteShift,            // %1 the file's shift, %2 the radio's Tx Offset, in MHz
    NoteSplitAsShift,     // a split whose transmit frequency lies one offset away
    NotePriority,         // priority scan taken as scan
    NoteName,             // %1 the name: not stored
    NotePower,            // %1 the power: not stored
    NoteLocation,         // %1 the location: no channel of the group, the next free channel taken
    NoteLocationTaken,    // %1 the location: held by an earlier row, the next free channel taken
    WhyOutOfBand,         // %1 the MHz, %2 the band
    WhyNotFrequency,      // %1 the cell
    WhyMode,              // %1 the mode the radio lacks
    WhyNoModeEnabled,     // none of FM, AM, USB and LSB is enabled
    WhySplit,             // %1 the transmit MHz
    WhyTransmitOff,       // a channel that must not transmit
    WhyCrossTone,         // %1 the cross mode
    WhyReverseTone,       // %1 the tone mode
    WhyPolarity,          // %1 the polarity
    WhyDcsCode,           // %1 the code
    WhyToneValue,         // %1 the cell
    WhyNoFreeChannel,     // %1 the group
    WhyBadValue,          // %1 the column, %2 the cell
    WhyExtraCells,        // %1 cells, %2 columns: more cells than the header in a comma-separated file
    WhyCellsPastHeader,   // %1 cells, %2 columns: values past the header's columns (";" or tab)
    WhyComment,           // a record starting with "#" after the header
    WhyShiftTooLarge,     // %1 the file's shift, %2 the largest Tx Offset in MHz
    Summary,              // "%1 taken, %2 changed to fit, %3 left out"
    Replaces,             // %1 the group's numbered channels the import replaces
    NothingToTake,        // no channel of the file can be taken
    ImportOf,             // "import of %1": the step Undo names
    ReportRefused,        // the CLI without --accept-changes
    ExportHeadingGroup,   // "%1 %2 as one file" work mode, group
    ExportHeadingAll,     // "%1: groups numbered on, group A from location 1, B from 47, ..."
    ExportRow,            // "location %1: %2 %3, channel %4, %5 MHz"
    ExportNotHeld,        // "location %1: %2 %3, channel %4: %5 not written"
    ExportLeftOut,        // "%1 %2, channel %3: left out: %4"
    ExportWhyPa,          // PA
    ExportWhyNoFrequency, // no readable frequency
    HeldRoger,            // %1 the sequence
    HeldDtmf,             // DTMF codes
    HeldPublic,           // public channel
    HeldSwitches,         // %1 the switches
    ExportSummary,        // "%1 written, %2 left out"
    // The windows.
    ImportTitle,
    MapTitle,
    MapIntro,      // %1 the file
    MapNotUsed,    // the entry of a field without a column
    FieldLocation, // the fields a spreadsheet column can give
    FieldFrequency,
    FieldDuplex,
    FieldOffset,
    FieldTxFrequency,
    FieldMode,
    FieldTone,
    FieldDcs,
    FieldSkip,
    FieldName,
    FieldPower,
    WorkModeLabel,
    GroupLabel,
    ReportLabel,
    ExportTitle,
    FormatLabel,
    FormatOwn,       // this program's channel list
    FormatChirpFile, // the open-source programmer's CSV, as the export offers it
    AllGroups,
    ChirpFilter, // the file dialog's filter name
    Count
};

// language outside 1..2 reads as English.
QString Text(ForeignText key, int language);
