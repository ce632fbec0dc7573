#pragma once

#include <QString>

// Texts of merging channels from another configuration, English (language 1) and Chinese
// (language 2). Texts with "%1".."%4" take values.
enum class MergeText {
    MenuMerge,          // Edit > "Merge Channels From..."
    Title,              // the merge window's title
    StepName,           // "merge of channels from %1": the change as the Edit menu names it
    SourceDataFile,     // "data file %1"
    SourceBackup,       // "backup of %1 (%2 %3)": the time of the read, model, firmware
    SourceImage,        // "memory image %1"
    SourceLabel,        // the source selector's label
    FileButton,         // opens a data file or an image
    FileFilter,         // the open dialog's filter
    FromModeLabel,      // the source's work mode
    FromGroupLabel,     // the source's group
    ToGroupLabel,       // the group that takes the channels
    TakenLabel,         // the heading of the three choices below
    TakenSkip,          // a number already taken: the channel is left out
    TakenReplace,       // ... the channel there is replaced
    TakenNext,          // ... the channel takes the next free number
    PreviewLabel,       // above the preview
    NoSource,           // nothing chosen to merge from yet
    Heading,            // "From %1, %2 %3 into %2 %4:" (source, work mode, source group, target group)
    Taken,              // "channel %1, %2 MHz: taken"
    Replaced,           // "channel %1, %2 MHz: replaced the channel there"
    Renumbered,         // "channel %1, %2 MHz: renumbered to %3"
    SkippedTaken,       // "channel %1, %2 MHz: skipped, the number is taken"
    SkippedFull,        // "channel %1, %2 MHz: skipped, no free number is left"
    SkippedNoFrequency, // "channel %1: skipped, it holds no frequency"
    SkippedOutOfBand,   // "channel %1, %2 MHz: skipped, outside the band %3"
    SkippedNoMode,      // "channel %1, %2 MHz: skipped, none of FM, AM, USB and LSB is enabled"
    DtmfCarried,        // "DTMF code %1 (%2): carried over as code %3"
    DtmfShared,         // "DTMF code %1 (%2): the same code is already code %3"
    DtmfCleared,        // "DTMF code %1 (%2): no free code memory, the references are cleared"
    DtmfEmpty,          // "DTMF code %1: empty in the source, the references are cleared"
    RogerCarried,       // "roger-beep sequence %1: carried over as sequence %2"
    RogerShared,        // "roger-beep sequence %1: the same sequence is already sequence %2"
    RogerCleared,       // "roger-beep sequence %1: no free sequence, the references are cleared"
    RogerUndefined,     // "roger-beep sequence %1: not defined in the source, the references are cleared"
    Summary,            // "%1 taken, %2 replaced, %3 renumbered, %4 skipped"
    NothingMerged,      // the merge changed nothing
    OtherVersion,       // %1 the file, %2 its version: a data file of a version this program does not read
    Count
};

// language outside 1..2 reads as English.
QString Text(MergeText key, int language);
