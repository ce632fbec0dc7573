/*
 * Holds the channel grid's texts, keyed by GridText, and serves them through the Text overload
 * that takes a GridText. The other Text overloads, picked by the key's enum type, serve other
 * tables the same way.
 */
#include "i18n/GridTexts.h"

#include "i18n/TextTable.h"

namespace {

// Entries follow the enum's order. The context menu and the Edit menu name copy, paste and delete
// with different access keys, such as &Copy against Cop&y and &Paste against P&aste, so a changed
// letter must not clash with its own menu's others. Cut uses t in both. The Undo step names take a
// group or channel name in %1. PasteOverwrite with 3 reads "The paste replaces 3 existing
// channels. Continue?". The backslash-escaped marks in PrintSent stay in the text around the job's
// title.
constexpr TextEntry<GridText> kGridTexts[] = {
    {GridText::BandLimits, QT_TRANSLATE_NOOP("GridText", "Allowed: %1")},
    {GridText::MenuCopy, QT_TRANSLATE_NOOP("GridText", "&Copy")},
    {GridText::MenuCut, QT_TRANSLATE_NOOP("GridText", "Cu&t")},
    {GridText::MenuPaste, QT_TRANSLATE_NOOP("GridText", "&Paste")},
    {GridText::MenuDelete, QT_TRANSLATE_NOOP("GridText", "&Delete")},
    {GridText::MenuMoveUp, QT_TRANSLATE_NOOP("GridText", "Move &Up")},
    {GridText::MenuMoveDown, QT_TRANSLATE_NOOP("GridText", "Move Dow&n")},
    {GridText::MenuInsert, QT_TRANSLATE_NOOP("GridText", "&Insert Channel")},
    {GridText::MenuSort, QT_TRANSLATE_NOOP("GridText", "&Sort by Frequency")},
    {GridText::DeleteStep, QT_TRANSLATE_NOOP("GridText", "delete channels of %1")},
    {GridText::CutStep, QT_TRANSLATE_NOOP("GridText", "cut channels of %1")},
    {GridText::PasteStep, QT_TRANSLATE_NOOP("GridText", "paste into %1")},
    {GridText::MoveStep, QT_TRANSLATE_NOOP("GridText", "move %1")},
    {GridText::InsertStep, QT_TRANSLATE_NOOP("GridText", "insert at %1")},
    {GridText::SortStep, QT_TRANSLATE_NOOP("GridText", "sort %1 by frequency")},
    {GridText::SelectedStep, QT_TRANSLATE_NOOP("GridText", "%1 of %2 channels of %3")},
    {GridText::PasteOverwrite, QT_TRANSLATE_NOOP("GridText", "The paste replaces %1 existing channels. Continue?")},
    {GridText::PasteNothing, QT_TRANSLATE_NOOP("GridText", "The clipboard holds no channel rows.")},
    {GridText::PastePastEnd, QT_TRANSLATE_NOOP("GridText", "The rows do not fit: the last channel is %1.")},
    {GridText::InsertRefused,
     QT_TRANSLATE_NOOP("GridText", "The last channel of the group is in use: no channel can move down.")},
    {GridText::MenuRogerBeep, QT_TRANSLATE_NOOP("GridText", "Roger &Beep")},
    {GridText::MenuCloseWindow, QT_TRANSLATE_NOOP("GridText", "Cl&ose Window")},
    {GridText::MenuPrint, QT_TRANSLATE_NOOP("GridText", "&Print Channel List...")},
    {GridText::MenuExportPdf, QT_TRANSLATE_NOOP("GridText", "Export Channel List as P&DF...")},
    {GridText::PdfFilter, QT_TRANSLATE_NOOP("GridText", "PDF files (*.pdf)")},
    {GridText::PrintNothing, QT_TRANSLATE_NOOP("GridText", "No group is valid: there are no channels to list.")},
    {GridText::PdfFailed, QT_TRANSLATE_NOOP("GridText", "The file %1 could not be written.")},
    {GridText::PrintGroupHeading, QT_TRANSLATE_NOOP("GridText", "Group %1")},
    {GridText::PrintGroupsLabel, QT_TRANSLATE_NOOP("GridText", "Groups to list:")},
    {GridText::PrintChangedGroups, QT_TRANSLATE_NOOP("GridText", "Groups &changed from a new document (%1)")},
    {GridText::PrintCurrentGroup, QT_TRANSLATE_NOOP("GridText", "The c&urrent group: %1")},
    {GridText::PrintAllGroups, QT_TRANSLATE_NOOP("GridText", "&All valid groups (%1)")},
    {GridText::PrintNoneChanged,
     QT_TRANSLATE_NOOP("GridText",
                       "No group has a channel other than a new document's: there are no channels to list.")},
    {GridText::PdfExported, QT_TRANSLATE_NOOP("GridText", "Channel list saved as %1")},
    {GridText::PrintSent, QT_TRANSLATE_NOOP("GridText", "Channel list \"%1\" sent to the printer %2")},
    {GridText::PrintSentToFile, QT_TRANSLATE_NOOP("GridText", "Channel list \"%1\" printed to the file %2")},
    {GridText::EditMenuCopy, QT_TRANSLATE_NOOP("GridText", "Cop&y Channels")},
    {GridText::EditMenuCut, QT_TRANSLATE_NOOP("GridText", "Cu&t Channels")},
    {GridText::EditMenuPaste, QT_TRANSLATE_NOOP("GridText", "P&aste Channels")},
    {GridText::EditMenuDelete, QT_TRANSLATE_NOOP("GridText", "De&lete Channels")},
};
// A table that IsCompleteTable rejects stops the build.
static_assert(IsCompleteTable(kGridTexts));

} // namespace

// The language number goes on to PickText as it is, without a range check here.
QString Text(GridText key, int language)
{
    // The context passed matches the one every entry above is marked with, which is also the
    // enum's name.
    return PickText("GridText", kGridTexts, key, language);
}
