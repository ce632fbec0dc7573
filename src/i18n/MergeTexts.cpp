/*
 * Holds the texts of merging channels from another configuration, keyed by MergeText, and serves
 * them through the Text overload for that key type.
 */
#include "i18n/MergeTexts.h"

#include "i18n/TextTable.h"

namespace {

// Entries follow the enum's order. The window's labels and choices each carry a different access
// key (S, F, w, p, g, k, R, n), so a new one needs a free letter. Heading uses %2 twice, so the
// target group is named in the source's work mode. With "data file a.dat", "CB", "A" and "C" it
// reads "From data file a.dat, CB A into CB C:". Channel lines take the channel in %1 and its MHz
// in %2. SkippedNoFrequency has no %2, while Renumbered and SkippedOutOfBand add a %3. Summary
// with 5, 2, 1 and 0 reads "5 taken, 2 replaced, 1 renumbered, 0 skipped".
constexpr TextEntry<MergeText> kMergeTexts[] = {
    {MergeText::MenuMerge, QT_TRANSLATE_NOOP("MergeText", "&Merge Channels From...")},
    {MergeText::Title, QT_TRANSLATE_NOOP("MergeText", "Merge Channels")},
    {MergeText::StepName, QT_TRANSLATE_NOOP("MergeText", "merge of channels from %1")},
    {MergeText::SourceDataFile, QT_TRANSLATE_NOOP("MergeText", "data file %1")},
    {MergeText::SourceBackup, QT_TRANSLATE_NOOP("MergeText", "backup of %1 (%2 %3)")},
    {MergeText::SourceImage, QT_TRANSLATE_NOOP("MergeText", "memory image %1")},
    {MergeText::SourceLabel, QT_TRANSLATE_NOOP("MergeText", "&Source:")},
    {MergeText::FileButton, QT_TRANSLATE_NOOP("MergeText", "&File...")},
    {MergeText::FileFilter, QT_TRANSLATE_NOOP("MergeText", "Data File or Memory Image (*.dat *.img)")},
    {MergeText::FromModeLabel, QT_TRANSLATE_NOOP("MergeText", "Source &work mode:")},
    {MergeText::FromGroupLabel, QT_TRANSLATE_NOOP("MergeText", "Source grou&p:")},
    {MergeText::ToGroupLabel, QT_TRANSLATE_NOOP("MergeText", "Into &group:")},
    {MergeText::TakenLabel, QT_TRANSLATE_NOOP("MergeText", "Where a channel number is taken:")},
    {MergeText::TakenSkip, QT_TRANSLATE_NOOP("MergeText", "S&kip the channel")},
    {MergeText::TakenReplace, QT_TRANSLATE_NOOP("MergeText", "&Replace the channel there")},
    {MergeText::TakenNext, QT_TRANSLATE_NOOP("MergeText", "Use the &next free number")},
    {MergeText::PreviewLabel, QT_TRANSLATE_NOOP("MergeText", "Preview:")},
    {MergeText::NoSource,
     QT_TRANSLATE_NOOP("MergeText", "Choose a data file, a backup or a memory image to merge from.")},
    {MergeText::Heading, QT_TRANSLATE_NOOP("MergeText", "From %1, %2 %3 into %2 %4:")},
    {MergeText::Taken, QT_TRANSLATE_NOOP("MergeText", "channel %1, %2 MHz: taken")},
    {MergeText::Replaced, QT_TRANSLATE_NOOP("MergeText", "channel %1, %2 MHz: replaced the channel there")},
    {MergeText::Renumbered, QT_TRANSLATE_NOOP("MergeText", "channel %1, %2 MHz: renumbered to %3")},
    {MergeText::SkippedTaken, QT_TRANSLATE_NOOP("MergeText", "channel %1, %2 MHz: skipped, the number is taken")},
    {MergeText::SkippedFull, QT_TRANSLATE_NOOP("MergeText", "channel %1, %2 MHz: skipped, no free number is left")},
    {MergeText::SkippedNoFrequency, QT_TRANSLATE_NOOP("MergeText", "channel %1: skipped, it holds no frequency")},
    {MergeText::SkippedOutOfBand, QT_TRANSLATE_NOOP("MergeText", "channel %1, %2 MHz: skipped, outside the band %3")},
    {MergeText::SkippedNoMode,
     QT_TRANSLATE_NOOP("MergeText", "channel %1, %2 MHz: skipped, none of FM, AM, USB and LSB is enabled")},
    {MergeText::DtmfCarried, QT_TRANSLATE_NOOP("MergeText", "DTMF code %1 (%2): carried over as code %3")},
    {MergeText::DtmfShared, QT_TRANSLATE_NOOP("MergeText", "DTMF code %1 (%2): the same code is already code %3")},
    {MergeText::DtmfCleared,
     QT_TRANSLATE_NOOP("MergeText", "DTMF code %1 (%2): no free code memory, the references are cleared")},
    {MergeText::DtmfEmpty,
     QT_TRANSLATE_NOOP("MergeText", "DTMF code %1: empty in the source, the references are cleared")},
    {MergeText::RogerCarried, QT_TRANSLATE_NOOP("MergeText", "roger-beep sequence %1: carried over as sequence %2")},
    {MergeText::RogerShared,
     QT_TRANSLATE_NOOP("MergeText", "roger-beep sequence %1: the same sequence is already sequence %2")},
    {MergeText::RogerCleared,
     QT_TRANSLATE_NOOP("MergeText", "roger-beep sequence %1: no free sequence, the references are cleared")},
    {MergeText::RogerUndefined,
     QT_TRANSLATE_NOOP("MergeText", "roger-beep sequence %1: not defined in the source, the references are cleared")},
    {MergeText::Summary, QT_TRANSLATE_NOOP("MergeText", "%1 taken, %2 replaced, %3 renumbered, %4 skipped")},
    {MergeText::NothingMerged, QT_TRANSLATE_NOOP("MergeText", "No channel was merged.")},
    {MergeText::OtherVersion,
     QT_TRANSLATE_NOOP("MergeText", "%1 is a data file of version %2, which this program does not merge.")},
};
// A table that IsCompleteTable rejects stops the build.
static_assert(IsCompleteTable(kMergeTexts));

} // namespace

// Overload resolution on the key's enum type picks this Text among the others of the same name.
// The language number goes on to PickText as it is.
QString Text(MergeText key, int language)
{
    // The context passed matches the one the entries are marked with.
    return PickText("MergeText", kMergeTexts, key, language);
}
