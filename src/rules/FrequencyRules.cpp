/*
 * Looks up channels, checks typed frequencies and commits them to the grid, and keeps each group's
 * channel references pointing at channels that exist. Channels sit in one slot list per (mode,
 * group), counted from slot 1 up to ChannelCount clamped to kMaxChannels. A channel's number is
 * its ChId, not its slot. A typed text is parsed, checked against the band and snapped to its
 * raster, and then SetChannelFrequency adds, changes or deletes the row's channel. When a channel
 * is added, or a numbered one deleted, RevalidateGroupReferences repoints the emergency, work and
 * dual-watch references.
 */
#include "rules/FrequencyRules.h"

#include "document/RadioDocumentOps.h"

#include <algorithm>
#include <cstdint>

namespace {

// Numbers 1..kNumberedChannels are numbered channels; kFirstMemoryChannel..kMaxChannels are memory
// channels.
bool isNumbered(int id)
{
    return id >= 1 && id <= kNumberedChannels;
}
bool isMemory(int id)
{
    return id >= kFirstMemoryChannel && id <= kMaxChannels;
}

// Counts by ChId rather than by slot. The last-channel rule in SetChannelFrequency relies on this
// count.
int numberedChannelsOf(const RadioDocument& doc, int mode, int group)
{
    int n = 0;
    const int count = ChannelCountOf(doc, mode, group);
    for (int slot = 1; slot <= count; ++slot)
        n += isNumbered(doc.Channels[mode][slot][group].ChId) ? 1 : 0;
    return n;
}

} // namespace

int ChannelCountOf(const RadioDocument& doc, int mode, int group)
{
    // A damaged or negative stored count yields a value in 0..kMaxChannels.
    return std::clamp<int>(doc.Data.ChannelCount[mode][group], 0, kMaxChannels);
}

// A linear scan in slot order: with duplicate numbers the first slot wins. Slot 0 does not exist,
// so a return of 0 means the number was not found.
int FindChannelSlot(const RadioDocument& doc, int mode, int group, int id)
{
    const int count = ChannelCountOf(doc, mode, group);
    for (int slot = 1; slot <= count; ++slot)
        if (doc.Channels[mode][slot][group].ChId == id)
            return slot;
    return 0;
}

ShownFrequency ShowStoredFrequency(const ChannelFrequency& stored, const Band& band)
{
    const ChannelFrequencyText shown = ShowChannelFrequency(stored, band);
    // A damaged stored field still returns its text for the grid, together with a StoredNotNumeric
    // warning.
    if (!shown.damaged)
        return {shown.text, {}};
    return {shown.text, {RuleOutcome::Warned, FrequencyMessage::StoredNotNumeric}};
}

CheckedFrequency CheckTypedFrequency(const QString& typed, const Band& band, DecimalMarks marks)
{
    return CheckTypedFrequency(ParseFrequency(typed, marks), band);
}

CheckedFrequency CheckTypedFrequency(const std::optional<TypedFrequency>& value, const Band& band)
{
    // A text that parsed to no number and a value outside the band both give the OutOfBand warning
    // and no value. Any other value is snapped to the band's raster.
    if (!value || !band.holds(*value))
        return {std::nullopt, {RuleOutcome::Warned, FrequencyMessage::OutOfBand}};
    return {band.snap(value->value), {}};
}

void RevalidateGroupReferences(RadioDocument& doc, int mode, int group)
{
    // Out-of-range places are ignored, because the tables are indexed by mode 0..1 and group
    // 1..kGroupCount.
    if (mode < 0 || mode > 1 || group < 1 || group > kGroupCount)
        return;
    int firstNumbered = 0;
    int firstMemory = 0;
    const int count = ChannelCountOf(doc, mode, group);
    // The scan runs from the last slot to the first, so the last assignment made is from the
    // lowest slot. If slot 1 holds channel 5 and slot 2 holds channel 3, firstNumbered ends as 5.
    for (int slot = count; slot >= 1; --slot) {
        const int id = doc.Channels[mode][slot][group].ChId;
        if (isNumbered(id))
            firstNumbered = id;
        else if (isMemory(id))
            firstMemory = id;
    }
    OptionRecord& o = doc.Data.Opt;
    for (ModeGroupTable<int16_t>* table : {&o.EmgCh1, &o.EmgCh2, &o.WorkCh, &o.DwCh1, &o.DwCh2}) {
        int16_t& ref = (*table)[mode][group];
        // A reference of 0 (or any stray number) counts as one to a numbered channel.
        const int first = isMemory(ref) ? firstMemory : firstNumbered;
        const bool exists = ref != 0 && FindChannelSlot(doc, mode, group, ref) != 0;
        // A reference is kept only when it is nonzero and its channel is in the list. Otherwise it
        // takes the first channel of its kind, which is 0 when the group has none.
        if (!(exists && first != 0))
            ref = static_cast<int16_t>(first);
    }
}

FrequencyCommit SetChannelFrequency(const ChannelEditContext& ctx, int group, int row, std::optional<Frequency> value)
{
    FrequencyCommit result;
    RadioDocument& doc = ctx.doc;
    const int mode = ActiveMode(doc.Data);
    const bool memoryView = group == kMemoryView;
    // Memory view rows run 1..kMaxChannels - kNumberedChannels; other groups' rows run
    // 1..kNumberedChannels. A row outside these returns an empty result.
    if (group < 1 || group > kMemoryView || row < 1 ||
        row > (memoryView ? kMaxChannels - kNumberedChannels : kNumberedChannels))
        return result;

    if (value) {
        // A refused value is told about and changes nothing: only no value deletes.
        if (!ctx.band.holds(TypedFrequency{*value, 0})) {
            result.verdict = {RuleOutcome::Warned, FrequencyMessage::OutOfBand};
            return result;
        }
        // Snapping happens only after the band check, so a refused value never reaches the
        // document.
        value = ctx.band.snap(*value);
    }

    if (memoryView) {
        // Memory view rows sit in group 1's list: row 1 is channel kNumberedChannels + 1.
        const int id = row + kNumberedChannels;
        const int slot = FindChannelSlot(doc, mode, 1, id);
        if (slot != 0 && !value) {
            DeleteChannelSlot(doc, slot, mode, 1);
        } else if (slot != 0) {
            doc.Channels[mode][slot][1].RxFreq = ChannelFrequency::of(*value);
        } else if (value) {
            AddChannel(doc, id, mode, 1, *value);
            RevalidateGroupReferences(doc, mode, 1);
            result.referencesChecked = true;
            result.referenceGroup = 1;
        }
        return result;
    }

    // A numbered row's channel number equals the row.
    const int slot = FindChannelSlot(doc, mode, group, row);
    if (slot != 0 && !value) {
        // While the group keeps another numbered channel, deleting is allowed, and references that
        // named the deleted channel move to the group's first channel.
        if (numberedChannelsOf(doc, mode, group) >= 2) {
            DeleteChannelSlot(doc, slot, mode, group);
            RevalidateGroupReferences(doc, mode, group);
            result.referencesChecked = true;
            result.referenceGroup = group;
            return result;
        }
        // The group's last numbered channel: it may go only while another valid group of
        // the work mode keeps a numbered channel, and its group stops being valid with it.
        const int groups = mode == kModeCB ? kGroupCount : kGroupCount - 1;
        int elsewhere = 0;
        for (int g = 1; g <= groups; ++g)
            if (doc.Data.Opt.GroupValid[mode][g] == 1)
                elsewhere += numberedChannelsOf(doc, mode, g);
        // The channel being cleared was counted above, so it comes off. If this is the only valid
        // group and it holds a single numbered channel, the count is 1 - 1 = 0 and the clearing is
        // refused.
        if (group <= groups && doc.Data.Opt.GroupValid[mode][group] == 1)
            elsewhere -= 1; // the channel being cleared
        if (elsewhere > 0) {
            doc.Data.Opt.GroupValid[mode][group] = 0;
            DeleteChannelSlot(doc, slot, mode, group);
            result.groupInvalidated = true;
        } else {
            result.refused = true;
        }
    } else if (slot != 0) {
        // A changed frequency keeps the channel's number and slot, so no reference needs checking.
        doc.Channels[mode][slot][group].RxFreq = ChannelFrequency::of(*value);
    } else if (value) {
        AddChannel(doc, row, mode, group, *value);
        // A new channel can give the references a target they lacked, for instance ones left at 0.
        RevalidateGroupReferences(doc, mode, group);
        result.referencesChecked = true;
        result.referenceGroup = group;
    }
    return result;
}
