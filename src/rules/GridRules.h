#pragma once

#include "rules/ChannelRules.h"
#include "rules/FrequencyRules.h"

#include <optional>
#include <vector>

// What the grid does to several rows at once, without widgets: each action runs the rules a
// typed frequency or a detail pick runs (band, raster, the last-channel rule, references
// re-validated) and reports what happened, for the window to show as one step.

// The rows of the group on show (1..40, or 1..6 in the memory view), ascending and unique.
using GridRows = std::vector<int>;
GridRows NormalizedRows(GridRows rows, int group);

struct RowsDeleted {
    int deleted = 0;
    int refused = 0;               // channels the last-channel rule kept
    bool groupInvalidated = false; // the group's last numbered channel went and the group with it
};
// Clears each row's frequency as an emptied cell does.
RowsDeleted DeleteRowChannels(const ChannelEditContext& ctx, int group, const GridRows& rows);

// The channels of the rows that have one.
std::vector<ChannelRecord*> RowChannels(RadioDocument& doc, int group, const GridRows& rows);
// The value a detail field has on every one of the channels; none when they differ or there
// are none.
std::optional<int16_t> SharedDetailValue(const std::vector<const ChannelRecord*>& channels, DetailField field);
// A pick stored into each channel as a pick on one of them stores it; returns how many.
int StoreDetailOnAll(const std::vector<ChannelRecord*>& channels, DetailField field, int position,
                     const QString& entry);

// Renumbering the channels of the group on show (the memory view renumbers the memory
// channels of group 1). The group's emergency, dual-watch and work channel references follow
// the channels they name. Each answers whether anything changed.
enum class RenumberOutcome {
    Done,
    Nothing, // no channel to move
    Refused, // past the first or the last channel number
};
// Swaps the channel of `row` with the neighbouring number (`step` -1 up, +1 down).
RenumberOutcome MoveRowChannel(RadioDocument& doc, int mode, int group, int row, int step);
// Moves the channels from `row` down by one number, freeing `row`; refused while the last
// number of the view is in use.
RenumberOutcome InsertAtRow(RadioDocument& doc, int mode, int group, int row);
// Numbers the channels in the order of their frequencies, from the first number on; a
// channel whose stored frequency is damaged goes last.
RenumberOutcome SortByFrequency(RadioDocument& doc, int mode, int group);
