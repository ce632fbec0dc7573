/*
 * Handles the roger-beep sequences kept in `DataRecord.RogerSeq`, numbered 1..kRogerSequences,
 * each with steps 1..kRogerSteps. It decides which sequences count as defined and builds the
 * selector lists. It maps between stored values and item indexes, and refuses edits that would
 * leave no sequence defined. It also turns a sequence into the chart's bars. `ApplyShownSequence`
 * ties these together: it reads a sequence through `ShownSequence`, writes back what the selectors
 * show unless a refusal applies, and calls `RevalidateRogerReferences` after each Recycle or
 * Length change, since that may change which sequences are defined.
 */
#include "rules/RogerBeepRules.h"

#include "i18n/DesktopTexts.h"

#include "document/DataRecord.h"
#include "i18n/FeatureTexts.h"

#include <algorithm>
#include <cmath>

namespace {

constexpr int kLowestFrequencyCode = 40;   // 400 Hz
constexpr int kHighestFrequencyCode = 255; // 2550 Hz

bool validSequence(int n)
{
    return n >= 1 && n <= kRogerSequences;
}

// A reference of 0 means off; a reference to a sequence that is not defined, including a number
// outside 1..8, is reset to 0.
void revalidate(int16_t& reference, const DataRecord& data)
{
    if (!IsSequenceDefined(data, reference))
        reference = 0;
}

// What a "Tone Long[ms]" selector shows for a stored length.
int shownLength(int16_t length)
{
    return ItemIndexOf(length, kTenMsItems);
}

// Rounds to the nearest integer through double; halves go away from zero, so 5 / 2 gives 3.
int roundedDiv(long long numerator, long long denominator)
{
    return int(std::llround(double(numerator) / double(denominator)));
}

} // namespace

bool IsSequenceDefined(const DataRecord& data, int n)
{
    if (!validSequence(n))
        return false;
    // Sequences are indexed from 1; element 0 of `RogerSeq` is never read here.
    const RogerSeqEntry& seq = data.RogerSeq[n];
    if (seq.Recycle < 1)
        return false;
    for (int i = 1; i <= kRogerSteps; ++i)
        if (seq.Tone[i].Length > 0)
            return true;
    return false;
}

int DefinedSequenceCount(const DataRecord& data)
{
    int count = 0;
    for (int n = 1; n <= kRogerSequences; ++n)
        count += IsSequenceDefined(data, n) ? 1 : 0;
    return count;
}

QStringList RogerListItems(const DataRecord& data, int language)
{
    QStringList items{Text(FeatureText::OffUpper, language)};
    for (int n = 1; n <= kRogerSequences; ++n)
        if (IsSequenceDefined(data, n))
            items << QString::number(n);
    return items;
}

void RevalidateRogerReferences(RadioDocument& doc)
{
    for (int mode = 0; mode <= 1; ++mode)
        for (int group = 1; group <= kGroupCount; ++group) {
            // The stored channel count is clamped so that `pos` never runs past kMaxChannels, even
            // when the count is negative or too large.
            const int count = std::clamp<int>(doc.Data.ChannelCount[mode][group], 0, kMaxChannels);
            for (int pos = 1; pos <= count; ++pos)
                revalidate(doc.Channels[mode][pos][group].RogerTone, doc.Data);
        }
    revalidate(doc.Data.Opt.PubRoger, doc.Data);
}

QStringList RecycleItems(int language)
{
    // Item 0 stands for a stored 0 and items 1..10 are their own numbers, so the item index equals
    // the stored Recycle.
    QStringList items{RogerBeepCaption(29200, language)};
    for (int i = 1; i < kRecycleItems; ++i)
        items << QString::number(i);
    return items;
}

QStringList TenMsItems()
{
    QStringList items;
    // Item i shows i * 10 ms, so a stored 25 reads as "250".
    for (int i = 0; i < kTenMsItems; ++i)
        items << QString::number(i * 10);
    return items;
}

QStringList FrequencyItems(int language)
{
    // Item 0 stands for no tone; item k shows code k + 39 as Hz (code * 10), so item 1 is code 40,
    // "400".
    QStringList items{RogerBeepCaption(29201, language)};
    for (int code = kLowestFrequencyCode; code <= kHighestFrequencyCode; ++code)
        items << QString::number(code * 10);
    return items;
}

int ItemIndexOf(int16_t stored, int itemCount)
{
    return stored >= 0 && stored < itemCount ? stored : 0;
}

int FrequencyItemIndex(int16_t code)
{
    // Code 255 gives index 216; code 39, 0 or a negative code gives 0.
    if (code < kLowestFrequencyCode || code > kHighestFrequencyCode)
        return 0;
    return code - kLowestFrequencyCode + 1;
}

int16_t FrequencyCodeOf(int itemIndex)
{
    // The inverse of `FrequencyItemIndex`: index 1 gives code 40, 216 gives 255; index 0 or
    // anything past 216 gives 0, which is stored as no tone.
    if (itemIndex < 1 || itemIndex > kHighestFrequencyCode - kLowestFrequencyCode + 1)
        return 0;
    return int16_t(itemIndex - 1 + kLowestFrequencyCode);
}

bool RefusesRecycle(const DataRecord& data, int current, int newIndex)
{
    (void)current;
    // `current` plays no part: with exactly one defined sequence, choosing item 0 is refused
    // whichever sequence is being edited.
    return DefinedSequenceCount(data) == 1 && newIndex == 0;
}

bool RefusesLength(const DataRecord& data, int current, int step, int newIndex)
{
    if (!validSequence(current) || DefinedSequenceCount(data) != 1)
        return false;
    const RogerSeqEntry& seq = data.RogerSeq[current];
    // Each step is read as its selector shows it, with the edited step taking `newIndex`; a stored
    // length outside 0..255 shows as 0. The edit is refused only when every step would then show
    // 0. For example, if only step 3 has length 5, setting step 3 to 0 is refused.
    for (int i = 1; i <= kRogerSteps; ++i) {
        const int shown = i == step ? newIndex : shownLength(seq.Tone[i].Length);
        if (shown != 0)
            return false;
    }
    return true;
}

RogerSeqEntry ShownSequence(const RogerSeqEntry& seq)
{
    RogerSeqEntry shown = seq;
    shown.Recycle = int16_t(ItemIndexOf(seq.Recycle, kRecycleItems));
    shown.InterTime = int16_t(ItemIndexOf(seq.InterTime, kTenMsItems));
    for (int i = 1; i <= kRogerSteps; ++i) {
        // Round trip through the item index: a code outside 40..255 becomes 0, a code inside stays
        // as it is.
        shown.Tone[i].Freq = FrequencyCodeOf(FrequencyItemIndex(seq.Tone[i].Freq));
        shown.Tone[i].Length = int16_t(ItemIndexOf(seq.Tone[i].Length, kTenMsItems));
    }
    return shown;
}

QStringList ValuesWithoutItem(const RogerSeqEntry& seq, int language)
{
    // Whatever the shown reading changes had no item of its own.
    const RogerSeqEntry shown = ShownSequence(seq);
    QStringList values;
    if (shown.Recycle != seq.Recycle)
        values << FillText(DesktopText::StoredRecycle, language, {QString::number(seq.Recycle)});
    if (shown.InterTime != seq.InterTime)
        values << FillText(DesktopText::StoredInterTime, language, {QString::number(seq.InterTime * 10)});
    for (int i = 1; i <= kRogerSteps; ++i) {
        const RogerTone& tone = seq.Tone[i];
        if (shown.Tone[i].Length != tone.Length)
            values << FillText(DesktopText::StoredLength, language,
                               {QString::number(i), QString::number(tone.Length * 10)});
        if (shown.Tone[i].Freq != tone.Freq)
            values << FillText(DesktopText::StoredFrequency, language,
                               {QString::number(i), QString::number(tone.Freq * 10)});
    }
    return values;
}

bool ApplyShownSequence(RadioDocument& doc, int current)
{
    if (!validSequence(current))
        return false;
    DataRecord& data = doc.Data;
    RogerSeqEntry& seq = data.RogerSeq[current];
    const RogerSeqEntry shown = ShownSequence(seq);
    bool changed = false;

    // The refusal is checked before the store, against the defined count as it stands now.
    if (shown.Recycle != seq.Recycle && !RefusesRecycle(data, current, shown.Recycle)) {
        seq.Recycle = shown.Recycle;
        RevalidateRogerReferences(doc);
        changed = true;
    }
    // InterTime and Freq carry no refusal and are always overwritten with their shown values; only
    // Recycle and Length changes set `changed`.
    seq.InterTime = shown.InterTime;
    for (int i = 1; i <= kRogerSteps; ++i) {
        RogerTone& tone = seq.Tone[i];
        tone.Freq = shown.Tone[i].Freq;
        const int16_t length = shown.Tone[i].Length;
        // `RefusesLength` reads `data` after the earlier steps of this loop were stored, so each
        // check sees the count those stores left.
        if (length != tone.Length && !RefusesLength(data, current, i, length)) {
            tone.Length = length;
            RevalidateRogerReferences(doc);
            changed = true;
        }
    }
    return changed;
}

std::vector<ChartBar> ChartBars(const RogerSeqEntry& seq, QSize surface, int margin)
{
    std::vector<ChartBar> bars;
    // Widths and heights are computed in long long so `Length * innerWidth` cannot overflow int.
    const long long innerWidth = surface.width() - 2LL * margin;
    const long long innerHeight = surface.height() - 2LL * margin;
    long long total = 0;
    for (int i = 1; i <= kRogerSteps; ++i)
        total += seq.Tone[i].Length;
    // With every length 0 there is nothing to divide, so no bars are returned.
    if (total < 1)
        return bars;
    const int bottom = surface.height() - margin;
    int x = margin;
    for (int i = 1; i <= kRogerSteps; ++i) {
        const RogerTone& tone = seq.Tone[i];
        if (tone.Length <= 0)
            continue;
        // Example: a 200x100 surface with margin 10 leaves 180x80 inside. Lengths 10 and 30 give
        // total 40 and widths 45 and 135. Freq 128 gives height round(128 * 80 / 256) = 40, so the
        // rect starts at y = 90 - 40 = 50. Because each width is rounded, the bars' widths need
        // not add up to the inner width exactly.
        const int w = roundedDiv(tone.Length * innerWidth, total);
        // A negative code only comes from a damaged file; it draws no height.
        const int h = std::max(0, roundedDiv(tone.Freq * innerHeight, 256));
        bars.push_back({i, QRect(x, bottom - h, w, h), i % 2 == 1});
        x += w;
    }
    return bars;
}
