/*
 * Keeps the channel window's grid logic apart from its widgets. Grid rows are mapped to channel
 * numbers and document slots, typed and pasted text becomes document edits, and each action comes
 * back as a GridChange whose non-empty step names the undo entry. The document and its
 * DocumentState are held by reference and edited in place. The controller's own state is only the
 * group on show and the open cell. The mode is read from the document on every call, so a stored
 * work-mode switch takes effect at once. Pasting takes two calls: preparePaste fills a copy, and
 * applyPaste then replaces the document with it.
 */
#include "session/ChannelGridController.h"

#include "document/DocumentState.h"
#include "document/GroupNames.h"
#include "document/ModulationNames.h"
#include "files/ChannelCsv.h"
#include "i18n/ChannelTexts.h"
#include "i18n/EditTexts.h"
#include "i18n/GridTexts.h"
#include "i18n/Texts.h"
#include "rules/FrequencyRules.h"
#include "rules/ModulationRules.h"

#include <algorithm>

ChannelGridController::ChannelGridController(RadioDocument& doc, DocumentState& state, int language)
    : doc_(doc), state_(state), language_(language)
{
}

int ChannelGridController::mode() const
{
    // Read from the document each time rather than cached, so every method follows a
    // switchWorkMode at once.
    return ActiveMode(doc_.Data);
}

ChannelEditContext ChannelGridController::context() const
{
    // Built per call, so the edit rules see the band stored by the latest work-mode switch.
    return ChannelEditContext{doc_, state_.WorkBand};
}

GridRows ChannelGridController::allRows() const
{
    GridRows all;
    // One entry per row of the group on show, for example 1..6 in the memory view.
    for (int r = 1; r <= rows(); ++r)
        all.push_back(r);
    return all;
}

QString ChannelGridController::rowName(int row) const
{
    // In the memory view, row 2 names channel kNumberedChannels + 2.
    return GetCHName(memoryView() ? row + kNumberedChannels : row);
}

std::optional<GridNotice> ChannelGridController::verdictNotice(const FrequencyVerdict& verdict) const
{
    // FrequencyMessage::None falls out of the switch to the nullopt below, so an accepted value
    // produces no notice.
    switch (verdict.message) {
    case FrequencyMessage::None:
        break;
    case FrequencyMessage::OutOfBand:
        // The band's limits on a line of their own say what would have been taken.
        return GridNotice{PromptId::InvalidInput,
                          Text(Msg::FreqOutOfRange, language_) + QLatin1Char('\n') +
                              Text(GridText::BandLimits, language_).arg(BandText(state_.WorkBand)),
                          PromptIcon::Exclamation};
    case FrequencyMessage::StoredNotNumeric:
        return GridNotice{PromptId::EditorNotice, Text(ChannelText::NotIsNumeric, language_), PromptIcon::None};
    }
    return std::nullopt;
}

bool ChannelGridController::switchWorkMode(int picked, bool store)
{
    // Modes outside 0 and 1 are rejected before anything is compared or stored.
    if (picked != 0 && picked != 1)
        return false;
    // Unstored picks and re-picks of the current mode report false, so no undo step is made for
    // them.
    if (!store || picked == mode())
        return false;
    doc_.Data.WorkMode = static_cast<int16_t>(picked);
    // The band follows the mode, so later frequency checks use the new mode's limits.
    state_.WorkBand = BandOf(WorkModeOf(picked));
    return true;
}

QString ChannelGridController::workModeStep() const
{
    return Text(EditText::WorkMode, language_);
}

int ChannelGridController::rememberedGroup(int mode) const
{
    return ShownGroup(mode, doc_.Data.CurGroup[mode]);
}

bool ChannelGridController::showGroup(int group, bool store)
{
    // kMemoryView is the highest group accepted.
    if (group < 1 || group > kMemoryView)
        return false;
    // group_ changes even without store, so a group can be shown without being remembered in the
    // document.
    if (store)
        doc_.Data.CurGroup[mode()] = static_cast<int16_t>(group);
    group_ = group;
    return true;
}

WorkGroupChoice ChannelGridController::settleWorkGroup()
{
    WorkGroupChoice choice = InitComboWorkGroup(doc_);
    // A negative selection means no letter is selected, and then the stored work group is left as
    // it was.
    if (choice.selected >= 0)
        StoreWorkGroup(doc_, choice.letters.at(choice.selected));
    return choice;
}

QString ChannelGridController::pickWorkGroup(const QString& letter)
{
    StoreWorkGroup(doc_, letter);
    return StepName(EditText::WorkGroup, language_, WorkModeText(mode()));
}

std::vector<ShownChannel> ChannelGridController::shownChannels() const
{
    // The memory view shows the memory channels of group 1; channels of other numbers are
    // not shown there, nor memory channels in a numbered group.
    const int m = mode();
    // The memory channels are read from group 1's slots, whichever group was shown before.
    const int listGroup = memoryView() ? 1 : group_;
    const int count = ChannelCountOf(doc_, m, listGroup);
    std::vector<ShownChannel> shown;
    for (int slot = 1; slot <= count; ++slot) {
        const ChannelRecord& ch = doc_.Channels[m][slot][listGroup];
        // Memory channels store their number above kNumberedChannels, and subtracting it gives the
        // row. Any id that lands outside 1..rows() is skipped.
        const int row = memoryView() ? ch.ChId - kNumberedChannels : ch.ChId;
        if (row >= 1 && row <= rows())
            shown.push_back({row, &ch});
    }
    return shown;
}

int ChannelGridController::currentChannelRow() const
{
    // A stored current channel beyond the group's rows is pulled back into range. For example, 40
    // in the memory view becomes 6.
    return std::clamp<int>(doc_.Data.CurChannel[mode()][group_], 1, rows());
}

RowFrequency ChannelGridController::rowFrequency(const ChannelRecord& ch) const
{
    const ShownFrequency shown = ShowStoredFrequency(ch.RxFreq, state_.WorkBand);
    return RowFrequency{shown.text, verdictNotice(shown.verdict)};
}

const ChannelRecord* ChannelGridController::rowChannel(int row) const
{
    return RowChannel(doc_, group_, row);
}

std::vector<const ChannelRecord*> ChannelGridController::rowChannels(const GridRows& rows) const
{
    const std::vector<ChannelRecord*> found = RowChannels(doc_, group_, rows);
    // The range constructor turns the found non-const pointers into const ones for callers that
    // only read.
    return {found.begin(), found.end()};
}

int ChannelGridController::groupValidPosition() const
{
    return FixedListPosition(doc_.Data.Opt.GroupValid[mode()][group_], 2);
}

QStringList ChannelGridController::referenceNames() const
{
    return InitValidComboList(doc_, mode(), group_);
}

std::array<QString, 4> ChannelGridController::references(bool store)
{
    return ShowValidComboText(doc_, mode(), group_, store);
}

QStringList ChannelGridController::modeList() const
{
    return ModeList(doc_.Data, memoryView());
}

QStringList ChannelGridController::rogerList() const
{
    return RogerList(doc_.Data, Text(ChannelText::Off, language_));
}

QStringList ChannelGridController::codeList() const
{
    return CodeList(doc_.Data, Text(ChannelText::Off, language_));
}

bool ChannelGridController::beginEdit(int row, int column)
{
    if (row < 1 || row > rows())
        return false;
    editRow_ = row;
    editColumn_ = column;
    // The edited row is written to the document at once as the group's current channel, before any
    // value is committed.
    doc_.Data.CurChannel[mode()][group_] = static_cast<int16_t>(row);
    return true;
}

std::optional<GridNotice> ChannelGridController::rejection(const QString& text) const
{
    // An empty text is never reported, because committing it deletes the channel instead of being
    // refused.
    if (text.isEmpty())
        return std::nullopt;
    const CheckedFrequency checked = CheckTypedFrequency(text, state_.WorkBand);
    if (checked.value)
        return std::nullopt;
    return verdictNotice(checked.verdict);
}

TypedCommit ChannelGridController::commitTyped(const QString& text)
{
    TypedCommit commit;
    // Without an open frequency cell, a default TypedCommit comes back: not refused, with no step,
    // so nothing was stored.
    if (editRow_ < 1 || editRow_ > rows() || editColumn_ != kGridFrequencyColumn)
        return commit;
    // The text becomes a value here, once; an emptied cell is no value and deletes the channel.
    std::optional<Frequency> value;
    if (!text.isEmpty()) {
        const CheckedFrequency checked = CheckTypedFrequency(text, state_.WorkBand);
        // Left with a refused text: the channel stays as it was and the text waits for correction.
        if (!checked.value) {
            commit.refused = true;
            commit.change.notice = verdictNotice(checked.verdict);
            return commit;
        }
        value = checked.value;
        // The cell shows the grid's own format of the parsed value, not the text as typed.
        commit.cellText = FormatFrequency(*value);
    }
    // A nullopt value here deletes the channel in the row.
    const FrequencyCommit result = SetChannelFrequency(context(), group_, editRow_, value);
    // A verdict can come with a stored value too. Only FrequencyMessage::None yields no notice.
    commit.change.notice = verdictNotice(result.verdict);
    commit.change.step = StepName(EditText::Frequency, language_, channelPlace(editRow_));
    commit.change.rows = {editRow_};
    return commit;
}

QString ChannelGridController::rowsText(const GridRows& rows) const
{
    std::vector<int> ids;
    for (int row : rows)
        ids.push_back(memoryView() ? row + kNumberedChannels : row);
    return ChannelRowsToText(doc_, mode(), memoryView() ? 1 : group_, ids);
}

GridChange ChannelGridController::deleteRows(const GridRows& rows)
{
    // When nothing was deleted, an empty GridChange comes back, and its stored() is false.
    if (DeleteRowChannels(context(), group_, rows).deleted == 0)
        return {};
    return GridChange{Text(GridText::DeleteStep, language_).arg(groupPlace()), rows, std::nullopt};
}

GridChange ChannelGridController::cutRows(const GridRows& rows)
{
    // Deletes exactly as deleteRows does and differs only in the undo step's name. The clipboard
    // text has to be taken with rowsText beforehand.
    if (DeleteRowChannels(context(), group_, rows).deleted == 0)
        return {};
    return GridChange{Text(GridText::CutStep, language_).arg(groupPlace()), rows, std::nullopt};
}

PastePlan ChannelGridController::preparePaste(const QString& text, int firstRow) const
{
    PastePlan plan;
    // All pasting is done on a copy, so a refused or declined paste leaves the document untouched.
    // This is why the method can be const.
    plan.work = std::make_unique<RadioDocument>(doc_);
    const ChannelPaste paste =
        PasteChannelRows(text.toUtf8(), *plan.work, language_, PasteTarget{mode(), group_, firstRow});
    if (!paste.import.imported) {
        // Dropping the copy makes a later applyPaste of this plan do nothing.
        plan.work.reset();
        plan.refusal =
            GridNotice{PromptId::ImportRefused, ImportRefusedText(paste.import, language_), PromptIcon::Exclamation};
        return plan;
    }
    // The question is only set when existing channels would be replaced. Otherwise the window can
    // apply the plan without asking.
    if (paste.overwritten > 0)
        plan.question =
            GridNotice{PromptId::PasteOverwrite, Text(GridText::PasteOverwrite, language_).arg(paste.overwritten),
                       PromptIcon::Question};
    plan.rows = paste.rows;
    return plan;
}

GridChange ChannelGridController::applyPaste(PastePlan& plan)
{
    if (!plan.work)
        return {};
    // doc_ is a reference, so the whole referenced document is overwritten with the prepared copy.
    doc_ = *plan.work;
    // Resetting the copy means applying the same plan a second time returns an empty change.
    plan.work.reset();
    return GridChange{Text(GridText::PasteStep, language_).arg(groupPlace()), plan.rows, std::nullopt};
}

GridChange ChannelGridController::moveRow(int row, int step)
{
    if (MoveRowChannel(doc_, mode(), group_, row, step) != RenumberOutcome::Done)
        return {};
    // Both the old and the new row are shown again. For example, moving row 5 up with step -1
    // refreshes rows 5 and 4.
    return GridChange{Text(GridText::MoveStep, language_).arg(channelPlace(row)), {row, row + step}, std::nullopt};
}

GridChange ChannelGridController::insertAt(int row)
{
    switch (InsertAtRow(doc_, mode(), group_, row)) {
    case RenumberOutcome::Refused:
        // A refused insert has no step but carries a notice, so the window tells the user while
        // nothing is stored.
        return GridChange{QString(), {}, GridNotice{PromptId::EditorNotice, Text(GridText::InsertRefused, language_)}};
    case RenumberOutcome::Nothing:
        return {};
    case RenumberOutcome::Done:
        break;
    }
    // Inserting renumbers the channels after the row, so every row is shown again.
    return GridChange{Text(GridText::InsertStep, language_).arg(channelPlace(row)), allRows(), std::nullopt};
}

GridChange ChannelGridController::sortByFrequency()
{
    if (SortByFrequency(doc_, mode(), group_) != RenumberOutcome::Done)
        return {};
    return GridChange{Text(GridText::SortStep, language_).arg(groupPlace()), allRows(), std::nullopt};
}

DetailPick ChannelGridController::pickDetail(const GridRows& rows, DetailField field, int position,
                                             const QString& entry)
{
    const QString caption = Text(DetailCaption(field), language_);
    // The several-row case is checked first. A single or empty selection falls through to the
    // checks below.
    if (rows.size() > 1) {
        // One pick for every selected channel, each through the same rule as a single pick.
        const int stored = StoreDetailOnAll(RowChannels(doc_, group_, rows), field, position, entry);
        if (stored == 0)
            return {};
        // The step names how many channels took the pick. Rows with no channel do not add to this
        // count.
        return DetailPick{stored, Text(GridText::SelectedStep, language_).arg(caption).arg(stored).arg(groupPlace())};
    }
    if (rows.empty())
        return {};
    ChannelRecord* ch = RowChannel(doc_, group_, rows.front());
    // A row with no channel takes nothing and produces no step.
    if (!ch)
        return {};
    StoreDetail(*ch, field, position, entry);
    return DetailPick{1, StepName(EditText::FieldOf, language_, caption, channelPlace(rows.front()))};
}

QString ChannelGridController::offeredMode(const QString& shown) const
{
    // The shown entry goes to its index and is coerced against the enabled modulations in Opt,
    // then named again.
    return ModeName(CoerceMode(doc_.Data.Opt, ModeIndex(shown)));
}

void ChannelGridController::rewriteMode(int row, int position, const QString& entry)
{
    // An empty row is skipped silently. With no step returned, the write joins the surrounding
    // undo step.
    if (ChannelRecord* ch = RowChannel(doc_, group_, row))
        StoreDetail(*ch, DetailField::Mode, position, entry);
}

QString ChannelGridController::pickReference(GroupReference ref, const QString& name)
{
    // The memory view has no group references, so an empty step is returned and nothing is stored.
    if (memoryView())
        return {};
    StoreReference(doc_, ref, mode(), group_, name);
    return StepName(EditText::FieldOf, language_, ReferenceCaption(ref, language_), groupPlace());
}

ValidPick ChannelGridController::pickValid(int position)
{
    // The memory view has no group settings: nothing is stored there.
    ValidPick pick;
    if (memoryView())
        return pick;
    pick.outcome = PickGroupValid(doc_, mode(), group_, position);
    // A snapped-back pick returns with an empty step, which tells the caller nothing was stored.
    if (pick.outcome == GroupValidOutcome::SnappedBack)
        return pick;
    pick.change.step = StepName(EditText::FieldOf, language_, Text(ChannelText::GroupValid, language_), groupPlace());
    // The group's new channel 1 is shown, and its reference lists offer it.
    if (pick.outcome == GroupValidOutcome::StoredWithDefaultChannel)
        pick.change.rows = {1};
    return pick;
}

QString ChannelGridController::groupPlace() const
{
    // GroupLetter takes an int16_t, so group_ is narrowed to fit it.
    return GroupPlaceText(mode(), GroupLetter(static_cast<int16_t>(group_)));
}

QString ChannelGridController::channelPlace(int row) const
{
    return ChannelPlaceText(mode(), GroupLetter(static_cast<int16_t>(group_)), rowName(row));
}

QString ReferenceCaption(GroupReference ref, int language)
{
    switch (ref) {
    case GroupReference::EmgCh1:
        // The shared caption text gets the reference's number, 1 or 2, appended.
        return Text(ChannelText::EmgChx, language) + QLatin1Char('1');
    case GroupReference::EmgCh2:
        return Text(ChannelText::EmgChx, language) + QLatin1Char('2');
    case GroupReference::DwCh1:
        return Text(ChannelText::DwChx, language) + QLatin1Char('1');
    case GroupReference::DwCh2:
        return Text(ChannelText::DwChx, language) + QLatin1Char('2');
    }
    // Only reached for a value outside the four listed references, which yields an empty caption.
    return {};
}
