#pragma once

// Addresses of the radio's memory image, written down from its memory map for the tests that
// check bytes by hand (the codec has its own; these must not come from it).

constexpr int kSlotSize = 16;           // one channel slot
constexpr int kSettingsArea = 0x3C00;   // after the channel slots of both modes
constexpr int kRogerSequences = 0x3E00; // two sequences of 30 bytes in each 64-byte block

// The first byte of channel slot `slot` (1..48) of a mode's group.
inline int SlotAddress(int mode, int group, int slot)
{
    return mode * 0x1E00 + (group - 1) * 0x300 + (slot - 1) * kSlotSize;
}

// The sixteen DTMF code memories take the last eight slots of HF groups 9 and 10.
inline bool IsDtmfCodeAddress(int address)
{
    return (address >= 0x3880 && address < 0x3900) || (address >= 0x3B80 && address < 0x3C00);
}
