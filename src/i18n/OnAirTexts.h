#pragma once

#include <QString>

// Texts of what a channel does on the air (the frequency it transmits on, the Tx Offset a plan
// or a list needs) and of the places the radio's memory cannot hold a channel, English
// (language 1) and Chinese (language 2). Texts with "%1".."%3" take values.
enum class OnAirText {
    Transmits,      // "%1, transmits %2": a receive frequency and the transmit one, in MHz
    TransmitsMHz,   // "transmits %1 MHz": after a line's own frequency
    NotHeldDtmf,    // the radio keeps the DTMF codes where HF group I's M1-M6 would be
    MemViewHidden,  // a memory channel of groups B-J: the radio has it, the MEM view not
    TxOffsetChange, // "Tx Offset %1 -> %2 MHz": the radio-wide shift a load or an import sets
    TxOffsetMoves,  // %1 the count: REP channels elsewhere that the new offset moves too
    NeedsTxOffset,  // "needs Tx Offset %1 MHz, the radio keeps %2 MHz": a row or channel left out
    SetTxOffsetBox, // "Set the radio's &Tx Offset to %1 MHz": the load window's check box
    PrintedTx,      // the printed list's transmit column
    PlaceNotHeld,   // "%1 %2, channel %3 left out: %4" (work mode, group, channel, why)
    Count
};

// language outside 1..2 reads as English.
QString Text(OnAirText key, int language);
