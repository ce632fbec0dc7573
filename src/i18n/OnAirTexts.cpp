/*
 * Holds the texts of what a channel does on the air and of where the radio's memory holds no
 * channel, keyed by OnAirText and served through the Text overload for that type.
 */
#include "i18n/OnAirTexts.h"

#include "i18n/TextTable.h"

namespace {

// Entries follow the enum's order. Only SetTxOffsetBox marks an access key, x. TxOffsetChange with
// 0.6 and 5.0 reads "Tx Offset 0.6 -> 5.0 MHz".
constexpr TextEntry<OnAirText> kOnAirTexts[] = {
    {OnAirText::Transmits, QT_TRANSLATE_NOOP("OnAirText", "%1, transmits %2")},
    {OnAirText::TransmitsMHz, QT_TRANSLATE_NOOP("OnAirText", "transmits %1 MHz")},
    {OnAirText::NotHeldDtmf, QT_TRANSLATE_NOOP("OnAirText", "the radio keeps its DTMF codes there, not channels")},
    {OnAirText::MemViewHidden,
     QT_TRANSLATE_NOOP("OnAirText",
                       "a memory channel of group %1: the radio holds it, the MEM view shows only group A's")},
    {OnAirText::TxOffsetChange, QT_TRANSLATE_NOOP("OnAirText", "Tx Offset %1 -> %2 MHz")},
    {OnAirText::TxOffsetMoves,
     QT_TRANSLATE_NOOP("OnAirText", "it also moves the transmit frequency of %1 REP channel(s) elsewhere")},
    {OnAirText::NeedsTxOffset, QT_TRANSLATE_NOOP("OnAirText", "needs Tx Offset %1 MHz, the radio keeps %2 MHz")},
    {OnAirText::SetTxOffsetBox, QT_TRANSLATE_NOOP("OnAirText", "Set the radio's T&x Offset to %1 MHz")},
    {OnAirText::PrintedTx, QT_TRANSLATE_NOOP("OnAirText", "Tx")},
    {OnAirText::PlaceNotHeld, QT_TRANSLATE_NOOP("OnAirText", "%1 %2, channel %3 left out: %4")},
};
static_assert(IsCompleteTable(kOnAirTexts));

} // namespace

QString Text(OnAirText key, int language)
{
    return PickText("OnAirText", kOnAirTexts, key, language);
}
