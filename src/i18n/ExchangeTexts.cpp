#include "i18n/ExchangeTexts.h"

#include "i18n/TextTable.h"
#include "i18n/Texts.h"

namespace {

constexpr TextEntry<ExchangeText> kExchangeTexts[] = {
    {ExchangeText::MenuExport, QT_TRANSLATE_NOOP("ExchangeText", "&Export Channels...")},
    {ExchangeText::MenuImport, QT_TRANSLATE_NOOP("ExchangeText", "&Import Channels...")},
    {ExchangeText::FileFilter, QT_TRANSLATE_NOOP("ExchangeText", "Channel list")},
    {ExchangeText::ColumnWorkMode, QT_TRANSLATE_NOOP("ExchangeText", "Work Mode")},
    {ExchangeText::ColumnGroup, QT_TRANSLATE_NOOP("ExchangeText", "Group")},
    {ExchangeText::ImportOf,
     QT_TRANSLATE_NOOP3("ExchangeText", "import of %1", "Undo step of a channel list import, %1 the file")},
    {ExchangeText::ImportRefused, QT_TRANSLATE_NOOP("ExchangeText", "The channels were not imported:")},
    {ExchangeText::Location, QT_TRANSLATE_NOOP("ExchangeText", "line %1, column %2 (%3): %4")},
    {ExchangeText::LocationUnnamed, QT_TRANSLATE_NOOP("ExchangeText", "line %1, column %2: %3")},
    {ExchangeText::LineOnly, QT_TRANSLATE_NOOP("ExchangeText", "line %1: %2")},
    {ExchangeText::NoHeader, QT_TRANSLATE_NOOP("ExchangeText", "the file has no header line")},
    {ExchangeText::NoRows, QT_TRANSLATE_NOOP("ExchangeText", "the file names no channels")},
    {ExchangeText::MissingColumn, QT_TRANSLATE_NOOP("ExchangeText", "the column \"%1\" is missing")},
    {ExchangeText::UnknownColumn, QT_TRANSLATE_NOOP("ExchangeText", "unknown column")},
    {ExchangeText::DuplicateColumn, QT_TRANSLATE_NOOP("ExchangeText", "the column appears twice")},
    {ExchangeText::UnclosedQuote, QT_TRANSLATE_NOOP("ExchangeText", "a quoted cell is not closed")},
    {ExchangeText::ExtraCells, QT_TRANSLATE_NOOP("ExchangeText", "more cells than the header names")},
    {ExchangeText::BadWorkMode, QT_TRANSLATE_NOOP("ExchangeText", "\"%1\" is not a work mode (CB or HF)")},
    {ExchangeText::BadGroup, QT_TRANSLATE_NOOP("ExchangeText", "\"%1\" is not a group of %2")},
    {ExchangeText::BadChannelName, QT_TRANSLATE_NOOP("ExchangeText", "\"%1\" is not a channel name (1..40, M1..M6)")},
    {ExchangeText::MemoryViewOnly, QT_TRANSLATE_NOOP("ExchangeText", "the memory view holds only M1..M6")},
    {ExchangeText::DuplicateChannel,
     QT_TRANSLATE_NOOP("ExchangeText", "channel %1 is given twice in this group (first in line %2)")},
    {ExchangeText::NotAFrequency, QT_TRANSLATE_NOOP("ExchangeText", "\"%1\" is not a frequency")},
    {ExchangeText::OutOfBand, QT_TRANSLATE_NOOP("ExchangeText", "%1 is outside the band %2")},
    {ExchangeText::NotInList, QT_TRANSLATE_NOOP("ExchangeText", "\"%1\" is not one of: %2")},
    {ExchangeText::NoNumberedChannel,
     QT_TRANSLATE_NOOP("ExchangeText", "group %1 of %2 would hold no numbered channel")},
    {ExchangeText::MoreProblems, QT_TRANSLATE_NOOP("ExchangeText", "... and %1 more")},
    {ExchangeText::TooLarge,
     QT_TRANSLATE_NOOP("ExchangeText", "The file is larger than %1 MiB, more than any channel list: it was not read.")},
};
static_assert(IsCompleteTable(kExchangeTexts));

} // namespace

QString Text(ExchangeText key, int language)
{
    return PickText("ExchangeText", kExchangeTexts, key, language);
}
