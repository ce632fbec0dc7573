#include "i18n/OnAirTexts.h"

#include "i18n/TextTable.h"

namespace {

constexpr TextEntry<OnAirText> kOnAirTexts[] = {
    {OnAirText::Transmits, "%1, transmits %2", "%1，发射%2"},
    {OnAirText::TransmitsMHz, "transmits %1 MHz", "发射%1 MHz"},
    {OnAirText::NotHeldDtmf, "the radio keeps its DTMF codes there, not channels",
     "电台在该位置保存DTMF码，不保存信道"},
    {OnAirText::MemViewHidden, "a memory channel of group %1: the radio holds it, the MEM view shows only group A's",
     "%1组的存储信道：电台保存该信道，但MEM视图只显示A组的存储信道"},
    {OnAirText::TxOffsetChange, "Tx Offset %1 -> %2 MHz", "Tx Offset %1 -> %2 MHz"},
    {OnAirText::TxOffsetMoves, "it also moves the transmit frequency of %1 REP channel(s) elsewhere",
     "这也会改变其他%1个REP信道的发射频率"},
    {OnAirText::NeedsTxOffset, "needs Tx Offset %1 MHz, the radio keeps %2 MHz",
     "需要Tx Offset %1 MHz，电台保持%2 MHz"},
    {OnAirText::SetTxOffsetBox, "Set the radio's T&x Offset to %1 MHz", "将电台的Tx Offset设为%1 MHz(&X)"},
    {OnAirText::PrintedTx, "Tx", "发射"},
    {OnAirText::PlaceNotHeld, "%1 %2, channel %3 left out: %4", "%1 %2组，信道%3被略过：%4"},
    {OnAirText::ShiftTooLarge, "a repeater shift of %1 MHz, more than the radio's largest Tx Offset of 5.0000 MHz",
     "中继频差%1 MHz，超过电台最大的Tx Offset 5.0000 MHz"},
};
static_assert(IsCompleteTable(kOnAirTexts));

} // namespace

QString Text(OnAirText key, int language)
{
    return PickText(kOnAirTexts, key, language);
}
