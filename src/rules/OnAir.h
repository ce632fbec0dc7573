#pragma once

#include "document/DataRecord.h"
#include "document/Frequency.h"

#include <QString>

#include <optional>
#include <set>
#include <tuple>

// What a channel does on the air, worked out once for every place that tells it: the licence
// checks, the grid's warning sign, the write preview, the printed list and the CHIRP export.
// The stored TxFreq plays no part: it is set when a channel is created and never kept up.
//
// "+10KHz" moves the whole channel, receive and transmit, 10 kHz up: the radio tunes its
// synthesizer to the channel plus 10 kHz, as the channel window's tooltip says. REP "+" or "-"
// then puts the transmitter the radio-wide Tx Offset above or below that. A public channel
// takes the public channel's +10KHz switch instead of its own.

constexpr int64_t kAdd10kHz = 10000;
constexpr int64_t kTxOffsetUnitHz = 100; // TxOffset counts 100 Hz

struct OnAirFrequencies {
    Frequency receive;
    Frequency transmit;
    bool operator==(const OnAirFrequencies&) const = default;
};

// Whether the channel's +10KHz is on: the public channel's switch for a public channel.
bool Adds10k(const ChannelRecord& channel, const DataRecord& data);
// The radio-wide Tx Offset as a frequency.
Frequency TxOffsetFrequency(int32_t txOffset);
// None when the channel has no frequency the radio reads (blank, damaged or signed).
std::optional<OnAirFrequencies> ChannelOnAir(const ChannelRecord& channel, const DataRecord& data);

// The REP channels the radio holds whose transmit frequency follows its Tx Offset, leaving out
// the places `skip` names (mode, group, channel number): what a new offset moves besides.
int RepChannelsOutside(const RadioDocument& doc, const std::set<std::tuple<int, int, int>>& skip);

// Whether the radio's memory keeps a channel at this place: every numbered and memory channel of
// both work modes' ten groups, except M1-M6 of HF I and HF J, where it keeps the DTMF codes.
bool RadioHoldsPlace(int mode, int group, int id);
// Whether the radio can put the channel on the air: it holds it, in a group the work mode
// offers (CB A-J, HF A-I).
bool RadioUsesPlace(int mode, int group, int id);
// Why not, in a language; "" where it does.
QString PlaceNotHeldReason(int mode, int group, int id, int language);
