/*
 * Keeps undo and redo as stacks of whole-document copies. base_ holds the document as last
 * recorded; record compares a new document with it, pushes base_ as the step to return to, and
 * keeps a copy of the new document as the next base. Records in a row with the same name merge
 * into the last step while growable_ is set, and undo, redo, reset and replacements clear it. Each
 * step carries a ChangePlace, the first mode and group or memory view whose channels or group
 * settings differ. Steps that replace the file also carry the saved copy and file state to
 * restore.
 */
#include "session/DocumentHistory.h"

#include <algorithm>
#include <array>

namespace {

// The channels of a list by number (1..46); a number that is not there stays empty. Slots past
// what the list counts are not channels, whatever they hold.
std::array<const ChannelRecord*, kMaxChannels + 1> ChannelsByNumber(const RadioDocument& doc, int mode, int group)
{
    // Indexed by channel number; slot 0 is never filled and every entry starts as null.
    std::array<const ChannelRecord*, kMaxChannels + 1> byNumber{};
    // A negative or oversized count is clamped, so the loop never reads past kMaxChannels slots.
    const int count = std::clamp<int>(doc.Data.ChannelCount[mode][group], 0, kMaxChannels);
    for (int slot = 1; slot <= count; ++slot) {
        const ChannelRecord& ch = doc.Channels[mode][slot][group];
        // The first slot holding a number wins; a later duplicate number, or one outside
        // 1..kMaxChannels, is skipped.
        if (ch.ChId >= 1 && ch.ChId <= kMaxChannels && !byNumber[size_t(ch.ChId)])
            byNumber[size_t(ch.ChId)] = &ch;
    }
    return byNumber;
}

// The channel numbers first..last that one list holds and the other does not, or holds otherwise.
std::vector<int> ChangedNumbers(const RadioDocument& before, const RadioDocument& after, int mode, int group, int first,
                                int last)
{
    const auto was = ChannelsByNumber(before, mode, group);
    const auto is = ChannelsByNumber(after, mode, group);
    std::vector<int> numbers;
    for (int number = first; number <= last; ++number) {
        const ChannelRecord* a = was[size_t(number)];
        const ChannelRecord* b = is[size_t(number)];
        // A number counts when only one list holds it, e.g. channel 5 deleted, or when both hold
        // it with different records.
        if (bool(a) != bool(b) || (a && !(*a == *b)))
            numbers.push_back(number);
    }
    return numbers;
}

// The settings the group panel shows for a group, and what the radio keeps per group besides.
bool GroupSettingsDiffer(const OptionRecord& a, const OptionRecord& b, int mode, int group)
{
    return a.GroupValid[mode][group] != b.GroupValid[mode][group] ||
           !(a.GroupName[mode][group] == b.GroupName[mode][group]) || a.EmgCh1[mode][group] != b.EmgCh1[mode][group] ||
           a.EmgCh2[mode][group] != b.EmgCh2[mode][group] || a.DwCh1[mode][group] != b.DwCh1[mode][group] ||
           a.DwCh2[mode][group] != b.DwCh2[mode][group] || a.WorkCh[mode][group] != b.WorkCh[mode][group] ||
           a.MemCh[mode][group] != b.MemCh[mode][group];
}

ChangePlace PlaceInMode(const RadioDocument& before, const RadioDocument& after, int mode)
{
    for (int group = 1; group <= kGroupCount; ++group) {
        std::vector<int> rows = ChangedNumbers(before, after, mode, group, 1, kNumberedChannels);
        // Groups are scanned from 1 upward and the first that differs is returned; its rows may be
        // empty when only the group settings changed.
        if (!rows.empty() || GroupSettingsDiffer(before.Data.Opt, after.Data.Opt, mode, group))
            return ChangePlace{mode, group, std::move(rows)};
    }
    // The memory view shows the memory channels of group 1.
    std::vector<int> memory = ChangedNumbers(before, after, mode, 1, kNumberedChannels + 1, kMaxChannels);
    if (memory.empty())
        return {};
    // Memory numbers are shown from 1, so kNumberedChannels + 1 becomes 1.
    for (int& number : memory)
        number -= kNumberedChannels;
    return ChangePlace{mode, kMemoryView, std::move(memory)};
}

} // namespace

ChangePlace PlaceOfChange(const RadioDocument& before, const RadioDocument& after)
{
    const int shown = ActiveMode(after.Data);
    // The mode shown in the new document is tried first, then the other: for shown 0, mode 0 and
    // then mode 1.
    for (const int mode : {shown, 1 - shown}) {
        const ChangePlace place = PlaceInMode(before, after, mode);
        if (place.known())
            return place;
    }
    // No place when neither mode shows a channel or group change, as when only other options
    // changed.
    return {};
}

DocumentHistory::DocumentHistory(std::size_t limit)
    : limit_(std::max<std::size_t>(limit, 1)), base_(std::make_unique<RadioDocument>())
{
}

DocumentHistory::~DocumentHistory() = default;

DocumentHistory::Step DocumentHistory::copyOf(const RadioDocument& doc, const QString& name)
{
    return Step{std::make_unique<RadioDocument>(doc), name, nullptr, {}};
}

bool DocumentHistory::SameContent(const RadioDocument& a, const RadioDocument& b)
{
    if (!(a.Channels == b.Channels))
        return false;
    // b is compared with a's CurGroup and CurChannel put in, so moving the selection alone is no
    // change of content.
    DataRecord view = b.Data;
    view.CurGroup = a.Data.CurGroup;
    view.CurChannel = a.Data.CurChannel;
    return a.Data == view;
}

void DocumentHistory::reset(const RadioDocument& doc)
{
    undo_.clear();
    redo_.clear();
    *base_ = doc;
    growable_ = false;
    lastMoved_ = {};
}

bool DocumentHistory::record(const RadioDocument& doc, const QString& name)
{
    if (SameContent(doc, *base_))
        return false;
    // A same-named run keeps its first step, whose stored document is the state before the run, so
    // the place is recomputed against it and covers the whole run.
    if (growable_ && !undo_.empty() && undo_.back().name == name) {
        *base_ = doc;
        undo_.back().place = PlaceOfChange(*undo_.back().doc, doc);
        // Typed and typed back: the run changed nothing after all, so it is no step.
        if (SameContent(*undo_.back().doc, doc)) {
            undo_.pop_back();
            growable_ = false;
        }
        return true;
    }
    const ChangePlace place = PlaceOfChange(*base_, doc);
    // The old base moves into the step without a copy, and a new copy of doc becomes the base.
    push(Step{std::move(base_), name, nullptr, place});
    base_ = std::make_unique<RadioDocument>(doc);
    growable_ = true;
    return true;
}

void DocumentHistory::push(Step step)
{
    undo_.push_back(std::move(step));
    // The oldest steps are dropped first, and any new step clears redo.
    while (undo_.size() > limit_)
        undo_.pop_front();
    redo_.clear();
}

void DocumentHistory::recordReplacement(const RadioDocument& before, const RadioDocument& savedBefore,
                                        const DocumentState& stateBefore, const RadioDocument& doc, const QString& name,
                                        const ChangePlace& place)
{
    Step step = copyOf(before, name);
    step.file = std::make_unique<FileSide>(FileSide{savedBefore, stateBefore});
    step.place = place;
    push(std::move(step));
    *base_ = doc;
    // Cleared so the next record starts a new step and never merges into a replacement.
    growable_ = false;
}

bool DocumentHistory::swap(std::deque<Step>& from, std::deque<Step>& to, RadioDocument& doc, RadioDocument& saved,
                           DocumentState& state)
{
    if (from.empty())
        return false;
    Step step = std::move(from.back());
    from.pop_back();
    // The current document becomes the opposite step under the same name, so undo and redo mirror
    // each other.
    Step back = copyOf(doc, step.name);
    // Undone or done again, a step changes the same channels.
    back.place = step.place;
    lastMoved_ = step.place;
    if (step.file) {
        // Only a replacement swaps the saved copy and state: the current ones go into the opposite
        // step and the step's own take their place.
        back.file = std::make_unique<FileSide>(FileSide{saved, state});
        saved = step.file->saved;
        state = step.file->state;
    }
    to.push_back(std::move(back));
    doc = *step.doc;
    *base_ = doc;
    growable_ = false;
    return true;
}

bool DocumentHistory::undo(RadioDocument& doc, RadioDocument& saved, DocumentState& state)
{
    return swap(undo_, redo_, doc, saved, state);
}

bool DocumentHistory::redo(RadioDocument& doc, RadioDocument& saved, DocumentState& state)
{
    return swap(redo_, undo_, doc, saved, state);
}

bool DocumentHistory::undo(RadioDocument& doc)
{
    // Without a saved copy to restore, a replacement's own saved copy stays as it was.
    auto saved = std::make_unique<RadioDocument>(undoReplaces() ? undo_.back().file->saved : RadioDocument());
    // These temporaries are thrown away after the call; only doc is changed for the caller.
    DocumentState state = undoReplaces() ? undo_.back().file->state : DocumentState();
    return undo(doc, *saved, state);
}

bool DocumentHistory::redo(RadioDocument& doc)
{
    auto saved = std::make_unique<RadioDocument>(redoReplaces() ? redo_.back().file->saved : RadioDocument());
    DocumentState state = redoReplaces() ? redo_.back().file->state : DocumentState();
    return redo(doc, *saved, state);
}

QString DocumentHistory::undoName() const
{
    // An empty QString when there is nothing to undo.
    return undo_.empty() ? QString() : undo_.back().name;
}

QString DocumentHistory::redoName() const
{
    // An empty QString when there is nothing to redo.
    return redo_.empty() ? QString() : redo_.back().name;
}
