/*
 * Works out the receive and transmit frequencies from the stored receive frequency, the +10 kHz
 * switch and the REP shift, and decides which places of the channel table the radio keeps.
 * RadioHoldsPlace rules out places outside the table and the DTMF storage slots. RadioUsesPlace
 * also requires the group to lie within the work mode's groups, and RepChannelsOutside counts
 * shifted channels the radio uses.
 */
#include "rules/OnAir.h"

#include "i18n/OnAirTexts.h"
#include "image/MemoryImage.h"
#include "rules/ChannelRules.h"
#include "rules/FrequencyRules.h"

namespace {

constexpr int16_t kShiftUp = 1;   // REP "+"
constexpr int16_t kShiftDown = 2; // REP "-"

} // namespace

bool Adds10k(const ChannelRecord& channel, const DataRecord& data)
{
    return (channel.PublicCh != 0 ? data.Opt.PubAdd10k : channel.Add10k) != 0;
}

Frequency TxOffsetFrequency(int32_t txOffset)
{
    return Frequency::fromHz(int64_t(txOffset) * kTxOffsetUnitHz);
}

std::optional<OnAirFrequencies> ChannelOnAir(const ChannelRecord& channel, const DataRecord& data)
{
    if (!channel.RxFreq.hasValue() || channel.RxFreq.isSigned())
        return std::nullopt;
    // A channel stored at 27.000000 MHz with +10KHz on receives at 27.010000 MHz.
    const int64_t receive = channel.RxFreq.value().hz() + (Adds10k(channel, data) ? kAdd10kHz : 0);
    // TxOffset counts 100 Hz, so a stored 6000 is 600000 Hz. With REP "+", the channel above then
    // transmits at 27.610000 MHz.
    const int64_t offset = TxOffsetFrequency(data.TxOffset).hz();
    int64_t transmit = receive;
    // RptShift values other than 1 and 2 leave transmit equal to receive.
    if (channel.RptShift == kShiftUp)
        transmit += offset;
    else if (channel.RptShift == kShiftDown)
        transmit -= offset;
    return OnAirFrequencies{Frequency::fromHz(receive), Frequency::fromHz(transmit)};
}

int RepChannelsOutside(const RadioDocument& doc, const std::set<std::tuple<int, int, int>>& skip)
{
    int count = 0;
    for (int mode = kModeCB; mode <= kModeHF; ++mode)
        for (int group = 1; group <= kGroupCount; ++group)
            for (int slot = 1; slot <= ChannelCountOf(doc, mode, group); ++slot) {
                const ChannelRecord& ch = doc.Channels[mode][slot][group];
                // `skip` is keyed by channel number (ChId), not by slot.
                if (ch.RptShift != 0 && RadioUsesPlace(mode, group, ch.ChId) &&
                    !skip.count({mode, group, int(ch.ChId)}))
                    ++count;
            }
    return count;
}

bool RadioHoldsPlace(int mode, int group, int id)
{
    if ((mode != kModeCB && mode != kModeHF) || group < 1 || group > kGroupCount || id < 1 || id > kMaxChannels)
        return false;
    return !IsDtmfStorageSlot(mode, group, id);
}

bool RadioUsesPlace(int mode, int group, int id)
{
    return RadioHoldsPlace(mode, group, id) && group <= GroupsOfMode(mode);
}

QString PlaceNotHeldReason(int mode, int group, int id, int language)
{
    // Every place the radio does not hold gets the DTMF text, including places outside the table.
    if (RadioHoldsPlace(mode, group, id))
        return {};
    return Text(OnAirText::NotHeldDtmf, language);
}
