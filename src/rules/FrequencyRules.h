#pragma once

#include "document/ChannelFrequency.h"
#include "document/DataRecord.h"
#include "document/Frequency.h"

#include <QString>

#include <optional>

// What the frequency rules work on: the document and the band of its work mode on show.
struct ChannelEditContext {
    RadioDocument& doc;
    const Band& band;
};

// Rules answer and their callers tell the user: the channel window shows a box, the list
// import reports a problem of the cell.
enum class RuleOutcome { Accepted, Refused, Warned };
enum class FrequencyMessage {
    None,
    OutOfBand,        // a typed frequency outside the band, or no number at all
    StoredNotNumeric, // a stored field that holds no number
};
struct FrequencyVerdict {
    RuleOutcome outcome = RuleOutcome::Accepted;
    FrequencyMessage message = FrequencyMessage::None;
    bool operator==(const FrequencyVerdict&) const = default;
};

// A stored frequency as the grid shows it (ShowChannelFrequency), a damaged one warned about.
struct ShownFrequency {
    QString text;
    FrequencyVerdict verdict;
};
ShownFrequency ShowStoredFrequency(const ChannelFrequency& stored, const Band& band);

// A typed text as a frequency inside the band (limits included) on its raster; none, and a
// warning, for a text outside the band or no number at all.
struct CheckedFrequency {
    std::optional<Frequency> value;
    FrequencyVerdict verdict;
};
CheckedFrequency CheckTypedFrequency(const QString& typed, const Band& band, DecimalMarks marks = DecimalMarks::Point);
// The same check of a text already parsed (none: no number at all).
CheckedFrequency CheckTypedFrequency(const std::optional<TypedFrequency>& typed, const Band& band);

struct FrequencyCommit {
    bool referencesChecked = false; // the group's channel references were re-validated
    bool groupInvalidated = false;  // the last numbered channel went and its group with it
    bool refused = false;           // clearing the work mode's last numbered channel was refused
    int referenceGroup = 0;         // the group whose references were checked
    FrequencyVerdict verdict;       // about the value, told before anything else
};

// Stores `value` as the frequency of row `row` (1..40, or 1..6 in the memory view `group` 11) of
// the group shown: creates or changes the row's channel, or deletes it for no value. A value
// outside the band is refused with its verdict and changes nothing; one inside it is put on the
// band's raster (CheckTypedFrequency's values already are).
FrequencyCommit SetChannelFrequency(const ChannelEditContext& ctx, int group, int row, std::optional<Frequency> value);

// Keeps EmgCh1, EmgCh2, WorkCh, DwCh1 and DwCh2 of the group naming channels it holds.
void RevalidateGroupReferences(RadioDocument& doc, int mode, int group);

// Slot of the channel with number `id` in list (mode, group), 0 when there is none.
int FindChannelSlot(const RadioDocument& doc, int mode, int group, int id);
// The list's count, limited to the slots that exist.
int ChannelCountOf(const RadioDocument& doc, int mode, int group);
