/*
 * Holds the texts that tell why a data file pair, its channel file or an image is refused, along
 * with the clashes met when saving one. They are keyed by PairText and served through PairTextOf.
 */
#include "i18n/PairTexts.h"

#include "i18n/TextTable.h"

namespace {

// Line joins a file and a reason as "%1: %2". The entries from Missing to CountOutOfRange are
// lower-case clauses ending in a full stop, fit to follow its colon. The limits are written into
// the texts, not filled in: an image of 16,384 bytes, a data file of 1,344, counts 0 to 46 and
// channel numbers 1 to 46. NotAnImage with 100 reads "an image must be 16,384 bytes and this file
// has 100.". SaveWaiting places %2 and %3 before %1, so each number, not its position, ties a
// value to its place.
constexpr TextEntry<PairText> kPairTexts[] = {
    {PairText::Line, QT_TRANSLATE_NOOP("PairText", "%1: %2")},
    {PairText::Missing, QT_TRANSLATE_NOOP("PairText", "the file does not exist.")},
    {PairText::Folder, QT_TRANSLATE_NOOP("PairText", "this is a folder, not a file.")},
    {PairText::NotAFile, QT_TRANSLATE_NOOP("PairText", "this is not a regular file.")},
    {PairText::Unreadable, QT_TRANSLATE_NOOP("PairText", "the file cannot be read.")},
    {PairText::NoVersionCode,
     QT_TRANSLATE_NOOP("PairText", "no version code (V and three digits) in its first four bytes.")},
    {PairText::NotAnImage, QT_TRANSLATE_NOOP("PairText", "an image must be 16,384 bytes and this file has %1.")},
    {PairText::WrongLength, QT_TRANSLATE_NOOP("PairText", "a data file must be 1,344 bytes and this file has %1.")},
    {PairText::CountOutOfRange, QT_TRANSLATE_NOOP("PairText", "a channel count in it lies outside 0 to 46.")},
    {PairText::ChannelFileMissing, QT_TRANSLATE_NOOP("PairText", "%1 is missing.")},
    {PairText::ChannelFileShort, QT_TRANSLATE_NOOP("PairText", "%1 holds %2 records where the data file counts %3.")},
    {PairText::ChannelFileUnreadable, QT_TRANSLATE_NOOP("PairText", "%1 cannot be read.")},
    {PairText::BadChannelNumbers,
     QT_TRANSLATE_NOOP("PairText", "%1 holds a channel number outside 1 to 46, or one twice in a group.")},
    {PairText::ChannelFileLinked,
     QT_TRANSLATE_NOOP("PairText", "The channel file %1 is a link to %2: the channels shown are that file's.")},
    {PairText::ChannelFileHardLinked,
     QT_TRANSLATE_NOOP(
         "PairText",
         "The channel file %1 has other names elsewhere (a hard link): its channels may belong to another data file.")},
    {PairText::SaveLocked,
     QT_TRANSLATE_NOOP("PairText", "%1 (process %2) is saving this file pair; try again when it has finished.")},
    {PairText::SaveWaiting, QT_TRANSLATE_NOOP("PairText", "Waiting for %2 (process %3), which is saving %1 ...")},
    {PairText::OutputIsInput,
     QT_TRANSLATE_NOOP("PairText", "%1 is also an input of this command; choose another name for the output.")},
    {PairText::OutputIsPairFile,
     QT_TRANSLATE_NOOP("PairText",
                       "%1 is a file of a data file pair (.dat or .fre); choose another name for the output.")},
    {PairText::ReplaceInputQuestion,
     QT_TRANSLATE_NOOP(
         "PairText", "%1 is a file of a data file pair or the open document's own file. Replace it with this output?")},
};
// A table that IsCompleteTable rejects stops the build.
static_assert(IsCompleteTable(kPairTexts));

} // namespace

QString PairTextOf(PairText key, int language)
{
    // The context passed matches the one the entries are marked with.
    return PickText("PairText", kPairTexts, key, language);
}
