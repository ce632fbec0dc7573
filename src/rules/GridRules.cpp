/*
 * Carries out grid actions on several rows and renumbers the channels on show. Selected rows are
 * first normalized, then each action goes through the single-row rules: deleting clears through
 * SetChannelFrequency, and detail edits go through StoreDetail. Renumbering never moves records
 * between slots. It rewrites ChId values from an old → new table, rewrites the group's five
 * references with the same table, and then calls RevalidateGroupReferences. The memory view
 * (kMemoryView) works on group 1's list, with row 1 being channel kNumberedChannels + 1.
 */
#include "rules/GridRules.h"

#include "document/ChannelFrequency.h"

#include <algorithm>

GridRows NormalizedRows(GridRows rows, int group)
{
    // Rows outside 1..RowsOfGroup are dropped before sorting and deduplication. In a 40-row group,
    // {5, 0, 3, 5, 41} becomes {3, 5}.
    const int last = RowsOfGroup(group);
    rows.erase(std::remove_if(rows.begin(), rows.end(), [last](int r) { return r < 1 || r > last; }), rows.end());
    std::sort(rows.begin(), rows.end());
    rows.erase(std::unique(rows.begin(), rows.end()), rows.end());
    return rows;
}

RowsDeleted DeleteRowChannels(const ChannelEditContext& ctx, int group, const GridRows& rows)
{
    RowsDeleted result;
    for (int row : NormalizedRows(rows, group)) {
        // Rows without a channel are counted neither as deleted nor as refused.
        if (!RowChannel(ctx.doc, group, row))
            continue;
        // Each deletion sees the document the previous one left. With both numbered channels of a
        // group selected, the first goes; the second is then the group's last, and the
        // last-channel rule decides it.
        const FrequencyCommit commit = SetChannelFrequency(ctx, group, row, std::nullopt);
        if (commit.refused)
            ++result.refused;
        else
            ++result.deleted;
        result.groupInvalidated = result.groupInvalidated || commit.groupInvalidated;
    }
    return result;
}

std::vector<ChannelRecord*> RowChannels(RadioDocument& doc, int group, const GridRows& rows)
{
    // Pointers into the document's channel table, in ascending row order.
    std::vector<ChannelRecord*> channels;
    for (int row : NormalizedRows(rows, group))
        if (ChannelRecord* ch = RowChannel(doc, group, row))
            channels.push_back(ch);
    return channels;
}

std::optional<int16_t> SharedDetailValue(const std::vector<const ChannelRecord*>& channels, DetailField field)
{
    // The first channel seeds the value and any mismatch gives none. An empty list also gives
    // none: values 2, 2, 3 give none, while 2, 2 give 2.
    std::optional<int16_t> shared;
    for (const ChannelRecord* ch : channels) {
        const int16_t value = DetailValue(*ch, field);
        if (shared && *shared != value)
            return std::nullopt;
        shared = value;
    }
    return shared;
}

int StoreDetailOnAll(const std::vector<ChannelRecord*>& channels, DetailField field, int position, const QString& entry)
{
    for (ChannelRecord* ch : channels)
        StoreDetail(*ch, field, position, entry);
    // Counts the channels handed in. StoreDetail's outcome for each one is not looked at.
    return int(channels.size());
}

namespace {

// The list that holds the view's channels and the number of its row 1.
int listGroupOf(int group)
{
    return group == kMemoryView ? 1 : group;
}
int firstIdOf(int group)
{
    return group == kMemoryView ? kNumberedChannels + 1 : 1;
}

// Gives channels new numbers (old -> new) and lets the group's references follow them.
void Renumber(RadioDocument& doc, int mode, int group, const std::vector<std::pair<int, int>>& moves)
{
    const int list = listGroupOf(group);
    // The first matching move applies, and numbers not in the table stay. Every move is looked up
    // from the old number, so a swap {a→b, b→a} works without a spare number.
    const auto renamed = [&moves](int id) {
        for (const auto& [from, to] : moves)
            if (from == id)
                return to;
        return id;
    };
    const int count = ChannelCountOf(doc, mode, list);
    for (int slot = 1; slot <= count; ++slot) {
        ChannelRecord& ch = doc.Channels[mode][slot][list];
        ch.ChId = static_cast<int16_t>(renamed(ch.ChId));
    }
    OptionRecord& o = doc.Data.Opt;
    for (ModeGroupTable<int16_t>* table : {&o.EmgCh1, &o.EmgCh2, &o.WorkCh, &o.DwCh1, &o.DwCh2}) {
        int16_t& ref = (*table)[mode][list];
        // References are renamed with the same table, so they keep naming the same channel.
        // Revalidation afterwards repoints any reference whose channel does not exist.
        ref = static_cast<int16_t>(renamed(ref));
    }
    RevalidateGroupReferences(doc, mode, list);
}

bool validPlace(int mode, int group)
{
    // Mode must be CB or HF. Group runs 1..kMemoryView, which includes the memory view.
    return (mode == kModeCB || mode == kModeHF) && group >= 1 && group <= kMemoryView;
}

} // namespace

RenumberOutcome MoveRowChannel(RadioDocument& doc, int mode, int group, int row, int step)
{
    const int target = row + step;
    // An invalid place or row returns Nothing, while a target past the view's first or last row
    // returns Refused.
    if (!validPlace(mode, group) || row < 1 || row > RowsOfGroup(group))
        return RenumberOutcome::Nothing;
    if (target < 1 || target > RowsOfGroup(group))
        return RenumberOutcome::Refused;
    const int list = listGroupOf(group);
    const int from = firstIdOf(group) + row - 1;
    const int to = firstIdOf(group) + target - 1;
    const bool hasFrom = FindChannelSlot(doc, mode, list, from) != 0;
    const bool hasTo = FindChannelSlot(doc, mode, list, to) != 0;
    // If neither number holds a channel, there is nothing to swap.
    if (!hasFrom && !hasTo)
        return RenumberOutcome::Nothing;
    // When only one of the two numbers holds a channel, the swap simply moves it onto the free
    // number.
    Renumber(doc, mode, group, {{from, to}, {to, from}});
    return RenumberOutcome::Done;
}

RenumberOutcome InsertAtRow(RadioDocument& doc, int mode, int group, int row)
{
    const int rows = RowsOfGroup(group);
    if (!validPlace(mode, group) || row < 1 || row > rows)
        return RenumberOutcome::Nothing;
    const int list = listGroupOf(group);
    const int first = firstIdOf(group);
    // If the view's last number is in use, shifting would push that channel past the view, so the
    // insert is refused.
    if (FindChannelSlot(doc, mode, list, first + rows - 1) != 0)
        return RenumberOutcome::Refused;
    std::vector<std::pair<int, int>> moves;
    // Each channel from `row` to the second-to-last number moves one number down, all at once from
    // the old numbers. With channels 3, 4 and 6 and row 3, the moves are 3→4, 4→5 and 6→7, leaving
    // 3 free.
    for (int r = row; r < rows; ++r)
        if (FindChannelSlot(doc, mode, list, first + r - 1) != 0)
            moves.emplace_back(first + r - 1, first + r);
    if (moves.empty())
        return RenumberOutcome::Nothing;
    Renumber(doc, mode, group, moves);
    return RenumberOutcome::Done;
}

RenumberOutcome SortByFrequency(RadioDocument& doc, int mode, int group)
{
    if (!validPlace(mode, group))
        return RenumberOutcome::Nothing;
    const int list = listGroupOf(group);
    const int first = firstIdOf(group);
    const int last = first + RowsOfGroup(group) - 1;
    struct Entry {
        int id;
        std::optional<Frequency> frequency;
    };
    std::vector<Entry> entries;
    const int count = ChannelCountOf(doc, mode, list);
    for (int slot = 1; slot <= count; ++slot) {
        const ChannelRecord& ch = doc.Channels[mode][slot][list];
        // Only channels numbered inside the view are sorted. In group 1 this keeps the numbered
        // and memory channels apart.
        if (ch.ChId < first || ch.ChId > last)
            continue;
        // A channel without a readable frequency gets none and is sorted last.
        entries.push_back({ch.ChId, ch.RxFreq.hasValue() ? std::optional(ch.RxFreq.value()) : std::nullopt});
    }
    // Equal frequencies keep the order of their numbers.
    std::sort(entries.begin(), entries.end(), [](const Entry& a, const Entry& b) { return a.id < b.id; });
    // Channels with a frequency come first, in ascending order. Two channels without one compare
    // equal and keep their number order from the sort above.
    std::stable_sort(entries.begin(), entries.end(), [](const Entry& a, const Entry& b) {
        if (a.frequency && b.frequency)
            return *a.frequency < *b.frequency;
        return a.frequency.has_value() && !b.frequency.has_value();
    });
    std::vector<std::pair<int, int>> moves;
    // The i-th entry gets number first + i, so gaps close up. If channel 5 is on 14.2 MHz and
    // channel 2 on 14.5 MHz, the order is [5, 2] and the only move is 5→1.
    for (std::size_t i = 0; i < entries.size(); ++i)
        if (entries[i].id != first + int(i))
            moves.emplace_back(entries[i].id, first + int(i));
    if (moves.empty())
        return RenumberOutcome::Nothing;
    Renumber(doc, mode, group, moves);
    return RenumberOutcome::Done;
}
