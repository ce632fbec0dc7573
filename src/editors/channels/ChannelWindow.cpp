#include "editors/channels/ChannelWindow.h"

#include "document/Conversions.h"
#include "editors/channels/ChannelDetailPanel.h"
#include "editors/channels/FrequencyEditor.h"
#include "editors/channels/GroupPanel.h"
#include "i18n/ChannelTexts.h"
#include "session/AppState.h"
#include "session/DocumentEvents.h"
#include "session/DocumentHistory.h"

#include <QApplication>
#include <QClipboard>
#include <QComboBox>
#include <QGroupBox>
#include <QScopedValueRollback>
#include <QSignalBlocker>
#include <QTableWidget>
#include <QTimer>

ChannelWindow::ChannelWindow(AppState& app, UserPrompt& prompt, DocumentEvents& events, QWidget* parent)
    : QWidget(parent), app_(app), prompt_(prompt), events_(events), controller_(app, app.Settings.LanguageIndex)
{
    setObjectName(QStringLiteral("frmCommChInfo"));
    const QScopedValueRollback loading(loading_, true);
    InitShowGrid();
    ChangShowByLanguage();
    {
        const QSignalBlocker block(modeCombo_);
        modeCombo_->setCurrentIndex(controller_.mode());
    }
    onWorkModePicked(controller_.mode());
    opened_ = true;

    connect(&events_, &DocumentEvents::dtmfCodesChanged, this, &ChannelWindow::ShowDTMF);
    connect(&events_, &DocumentEvents::rogerBeepsChanged, this, &ChannelWindow::ShowRB);
    connect(&events_, &DocumentEvents::enabledModesChanged, this, &ChannelWindow::RefreshModeList);
    connect(&events_, &DocumentEvents::documentRestored, this, &ChannelWindow::reloadFromDocument);
    // Leaving the editor in any way commits it: to the grid, to a selector, to another window.
    focusWatch_ = connect(qApp, &QApplication::focusChanged, this, [this](QWidget*, QWidget* now) {
        if (editor_->isVisible() && now != editor_)
            SaveShowGridData();
    });
}

ChannelWindow::~ChannelWindow()
{
    // Children lose their focus while they are destroyed: nothing may be committed then.
    disconnect(focusWatch_);
    opened_ = false;
}

void ChannelWindow::tell(const std::optional<GridNotice>& notice)
{
    if (notice)
        prompt_.tell(notice->id, notice->text, notice->icon);
}

void ChannelWindow::present(const GridChange& change)
{
    tell(change.notice);
    if (!change.stored())
        return;
    showRows(change.rows);
    edited(change.step);
}

QString ChannelWindow::shownFrequency(const ChannelRecord& ch)
{
    const RowFrequency shown = controller_.rowFrequency(ch);
    tell(shown.notice);
    return shown.text;
}

void ChannelWindow::fault(ChannelFault which)
{
    prompt_.tell(PromptId::EditorNotice, FaultText(which));
}

void ChannelWindow::onWorkModePicked(int picked)
{
    if (!SaveShowGridData()) {
        // The refused text stays on its row, in the mode and group it was typed in.
        const QSignalBlocker block(modeCombo_);
        modeCombo_->setCurrentIndex(controller_.mode());
        return;
    }
    if (picked != 0 && picked != 1)
        return;
    const bool switched = controller_.switchWorkMode(picked, !loading_);
    if (switched)
        emit events_.workModeChanged();
    modeBox_->setTitle(modeCombo_->itemText(picked));
    {
        const QSignalBlocker block(groupCombo_);
        groupCombo_->clear();
        groupCombo_->addItems(GroupEntries(picked));
    }
    InitComboWorkGroup();
    const QScopedValueRollback loading(loading_, true);
    const int group = controller_.rememberedGroup(picked);
    {
        const QSignalBlocker block(groupCombo_);
        groupCombo_->setCurrentIndex(groupCombo_->findText(GroupLetter(static_cast<int16_t>(group))));
    }
    onGroupPicked(group);
    // The new mode's work group may have been settled on the way: one step with the switch.
    if (switched)
        edited(controller_.workModeStep());
}

void ChannelWindow::onGroupPicked(int group)
{
    if (!SaveShowGridData()) {
        const QSignalBlocker block(groupCombo_);
        groupCombo_->setCurrentIndex(groupCombo_->findText(GroupLetter(static_cast<int16_t>(controller_.group()))));
        return;
    }
    if (!controller_.showGroup(group, !loading_)) {
        fault(ChannelFault::SetGridData);
        return;
    }
    groupPanel_->setGroupTitle(GroupLetter(static_cast<int16_t>(group)));
    groupPanel_->setChannelNames(controller_.referenceNames());
    SetEditNoVisable();
    SetGridData();
}

void ChannelWindow::InitComboWorkGroup()
{
    const WorkGroupChoice choice = controller_.settleWorkGroup();
    const QSignalBlocker block(workGroupCombo_);
    workGroupCombo_->clear();
    workGroupCombo_->addItems(choice.letters);
    workGroupCombo_->setCurrentIndex(choice.selected);
}

void ChannelWindow::showGroupReferences()
{
    if (controller_.memoryView())
        return;
    // While the window opens or the work mode changes nothing is written back; afterwards
    // a reference that names no listed channel becomes the first listed one.
    groupPanel_->selectReferences(controller_.references(!loading_));
}

void ChannelWindow::SetGridData()
{
    const bool memoryView = controller_.memoryView();
    groupPanel_->setSelectorsVisible(!memoryView);
    if (!memoryView) {
        groupPanel_->selectValid(controller_.groupValidPosition());
        showGroupReferences();
    }

    const QSignalBlocker block(grid_);
    showRowNames();
    for (const ShownChannel& shown : controller_.shownChannels())
        grid_->item(shown.row - 1, kGridFrequencyColumn)->setText(shownFrequency(*shown.channel));
    const int current = controller_.currentChannelRow();
    // The rows selected before (in another group, or before an undo) mean nothing here: the
    // channel window shows one row selected, the one the document names.
    goToRow(current);
    ShowChIfoDataOther(current);
    controller_.setEditRow(current);
}

void ChannelWindow::ShowChIfoData(const ChannelRecord& ch, int row)
{
    if (row < 1 || row > shownRows()) {
        fault(ChannelFault::ShowChIfoData);
        return;
    }
    grid_->item(row - 1, kGridFrequencyColumn)->setText(shownFrequency(ch));
    // Several selected rows show what they share, refreshed once by whoever changed them.
    const GridRows rows = selectedRows();
    if (rows.size() <= 1 && singleRow(rows) == row) {
        const QScopedValueRollback loading(loading_, true);
        detail_->showChannel(ch, controller_.modeList());
        detail_->show();
    }
}

void ChannelWindow::ShowChIfoDataOther(int row)
{
    if (row <= 0)
        return;
    const ChannelRecord* ch = controller_.rowChannel(row);
    if (!ch) {
        SetEditNoVisable();
        return;
    }
    const QScopedValueRollback loading(loading_, true);
    detail_->showChannel(*ch, controller_.modeList());
    detail_->show();
}

void ChannelWindow::SetEditNoVisable()
{
    detail_->hide();
}

int ChannelWindow::shownRows() const
{
    return controller_.rows();
}

int ChannelWindow::currentRow() const
{
    return grid_->currentRow() + 1;
}

void ChannelWindow::onCellEntered(int tableRow, int tableColumn, int previousRow)
{
    if (tableRow < 0)
        return;
    if (tableColumn == kGridNameColumn) {
        // The names are the fixed column: the cursor stays on the frequencies, with its row
        // selected. After Home the view clears the selection once this signal is handled, so
        // the row is selected again then; a row without a highlight would still take picks.
        const int row = tableRow + 1;
        goToRow(row);
        QTimer::singleShot(0, this, [this, row] {
            if (currentRow() == row && grid_->selectedItems().isEmpty())
                goToRow(row);
        });
        return;
    }
    if (tableRow != previousRow)
        showDetailOfSelection();
    // An open editor here holds a refused text (any other was stored when the focus left it):
    // the cursor goes back to its row once the click or key that moved it is done.
    if (editor_->isVisible() && tableRow != controller_.editRow() - 1) {
        QTimer::singleShot(0, this, [this] {
            const int row = controller_.editRow();
            if (!editor_->isVisible() || row < 1 || row > shownRows())
                return;
            goToRow(row);
            editor_->setFocus();
        });
    }
}

void ChannelWindow::reShowGrid(int row)
{
    if (row < 1 || row > shownRows()) {
        fault(ChannelFault::ReShowGrid);
        return;
    }
    if (!controller_.memoryView()) {
        groupPanel_->selectValid(controller_.groupValidPosition());
        InitComboWorkGroup();
    }
    if (const ChannelRecord* ch = controller_.rowChannel(row)) {
        ShowChIfoData(*ch, row);
        return;
    }
    grid_->item(row - 1, kGridFrequencyColumn)->setText(QString());
    editor_->clear();
    // The detail panel always shows the channel of the current row, and this row has none now.
    if (currentRow() == row)
        SetEditNoVisable();
}

GridRows ChannelWindow::selectedRows() const
{
    GridRows rows;
    for (const QTableWidgetItem* item : grid_->selectedItems())
        if (item->column() == kGridFrequencyColumn && !grid_->isRowHidden(item->row()))
            rows.push_back(item->row() + 1);
    if (rows.empty() && currentRow() >= 1)
        rows.push_back(currentRow());
    return NormalizedRows(rows, controller_.group());
}

int ChannelWindow::singleRow(const GridRows& rows) const
{
    return rows.empty() ? currentRow() : rows.front();
}

void ChannelWindow::showRows(const GridRows& rows)
{
    for (int row : rows)
        reShowGrid(row);
    groupPanel_->setChannelNames(controller_.referenceNames());
    showGroupReferences();
    // The detail panel follows the current row, whose channel may have come or gone.
    showDetailOfSelection();
}

void ChannelWindow::showDetailOfSelection()
{
    const GridRows rows = selectedRows();
    if (rows.size() <= 1) {
        ShowChIfoDataOther(singleRow(rows));
        return;
    }
    const std::vector<ChannelRecord*> channels = controller_.rowChannels(rows);
    if (channels.empty()) {
        SetEditNoVisable();
        return;
    }
    const QScopedValueRollback loading(loading_, true);
    detail_->showChannels(channels, controller_.modeList());
    detail_->show();
}

void ChannelWindow::copySelectedRows()
{
    if (!SaveShowGridData())
        return;
    QApplication::clipboard()->setText(controller_.rowsText(selectedRows()));
}

void ChannelWindow::cutSelectedRows()
{
    if (!SaveShowGridData())
        return;
    const GridRows rows = selectedRows();
    QApplication::clipboard()->setText(controller_.rowsText(rows));
    present(controller_.cutRows(rows));
}

void ChannelWindow::pasteRows()
{
    if (!SaveShowGridData())
        return;
    PastePlan plan = controller_.preparePaste(QApplication::clipboard()->text(), currentRow());
    if (plan.refusal) {
        tell(plan.refusal);
        return;
    }
    if (plan.question && prompt_.ask(plan.question->id, plan.question->text, PromptButtons::YesNo,
                                     plan.question->icon) != PromptAnswer::Yes)
        return;
    const GridChange change = controller_.applyPaste(plan);
    present(change);
    // What came in is selected, ready to be given a setting together or taken out again.
    if (change.stored())
        selectRows(change.rows);
}

void ChannelWindow::selectRows(const GridRows& rows)
{
    if (rows.empty())
        return;
    goToRow(rows.front());
    QItemSelection selection;
    for (int row : rows) {
        if (row < 1 || row > shownRows())
            continue;
        const QModelIndex cell = grid_->model()->index(row - 1, kGridFrequencyColumn);
        selection.select(cell, cell);
    }
    // As the selection in the making, like a range dragged with the mouse: a Shift range from
    // the cursor then replaces it, while Ctrl+click adds to it.
    grid_->selectionModel()->select(selection, QItemSelectionModel::ClearAndSelect | QItemSelectionModel::Current);
}

void ChannelWindow::goToRow(int row)
{
    // Through the view, which makes the row the start of a Shift selection; while a key is
    // still held (the cursor snapping back after a Shift+click) it would keep the old start,
    // so the view takes the row as in single selection, where keys do not count. Then the row
    // alone is selected.
    grid_->setSelectionMode(QAbstractItemView::SingleSelection);
    grid_->setCurrentCell(row - 1, kGridFrequencyColumn);
    grid_->setSelectionMode(QAbstractItemView::ExtendedSelection);
    grid_->selectionModel()->select(grid_->model()->index(row - 1, kGridFrequencyColumn),
                                    QItemSelectionModel::ClearAndSelect);
}

void ChannelWindow::moveCurrentRow(int step)
{
    if (!SaveShowGridData())
        return;
    const int row = currentRow();
    const GridChange change = controller_.moveRow(row, step);
    if (!change.stored())
        return;
    // The cursor goes with the channel, so repeated moves carry it further.
    goToRow(row + step);
    present(change);
}

void ChannelWindow::moveUp()
{
    moveCurrentRow(-1);
}

void ChannelWindow::moveDown()
{
    moveCurrentRow(1);
}

void ChannelWindow::insertAtCurrentRow()
{
    if (!SaveShowGridData())
        return;
    present(controller_.insertAt(currentRow()));
}

void ChannelWindow::sortByFrequency()
{
    if (!SaveShowGridData())
        return;
    present(controller_.sortByFrequency());
}

void ChannelWindow::deleteSelectedRows()
{
    if (!SaveShowGridData())
        return;
    present(controller_.deleteRows(selectedRows()));
}

void ChannelWindow::onDetailPicked(DetailField field, int position, const QString& entry)
{
    if (loading_)
        return;
    // Several selected rows take the pick together; else the row the panel shows.
    const GridRows rows = selectedRows();
    const DetailPick pick =
        controller_.pickDetail(rows.size() > 1 ? rows : GridRows{singleRow(rows)}, field, position, entry);
    if (pick.stored == 0)
        return;
    if (field == DetailField::Public)
        detail_->applyPublicLock(position >= 1);
    edited(pick.step);
}

void ChannelWindow::onReferencePicked(GroupReference ref, const QString& name)
{
    if (loading_)
        return;
    const QString step = controller_.pickReference(ref, name);
    if (!step.isEmpty())
        edited(step);
}

void ChannelWindow::onValidPicked(int position)
{
    if (loading_)
        return;
    const ValidPick pick = controller_.pickValid(position);
    if (pick.outcome == GroupValidOutcome::SnappedBack) {
        groupPanel_->selectValid(1);
        return;
    }
    if (!pick.change.stored())
        return;
    InitComboWorkGroup();
    // A group that got its channel 1: the group's reference lists were empty and now offer it,
    // and the panel shows it where row 1 is among several selected rows.
    if (!pick.change.rows.empty())
        showRows(pick.change.rows);
    edited(pick.change.step);
}

void ChannelWindow::ShowRB()
{
    detail_->setRogerList(controller_.rogerList());
}

void ChannelWindow::ShowDTMF()
{
    detail_->setCodeList(controller_.codeList());
}

void ChannelWindow::RefreshModeList()
{
    if (!detail_->isVisible() || !detail_->selector(DetailField::Mode)->isVisible())
        return;
    detail_->setModeList(controller_.modeList(), controller_.offeredMode(detail_->shownText(DetailField::Mode)));
    controller_.rewriteMode(currentRow(), detail_->selector(DetailField::Mode)->currentIndex(),
                            detail_->shownText(DetailField::Mode));
}

void ChannelWindow::edited(const QString& step)
{
    emit events_.documentEdited(step);
}

void ChannelWindow::showChange(const ChangePlace& place)
{
    if (!place.known() || place.mode != controller_.mode())
        return;
    const int entry = groupCombo_->findText(GroupLetter(static_cast<int16_t>(place.group)));
    // A value still being typed waits for correction; a group the selector does not offer (J
    // in HF) cannot be shown.
    if (entry < 0 || (editor_->isVisible() && !SaveShowGridData()))
        return;
    if (place.group != controller_.group()) {
        {
            const QSignalBlocker block(groupCombo_);
            groupCombo_->setCurrentIndex(entry);
        }
        // As a pick of the group: it is the one on show from now on.
        onGroupPicked(place.group);
    }
    std::vector<int> rows;
    for (const int row : place.rows)
        if (row >= 1 && row <= shownRows())
            rows.push_back(row);
    if (rows.empty())
        return;
    selectRows(rows);
    grid_->scrollTo(grid_->model()->index(rows.front() - 1, kGridFrequencyColumn));
    showDetailOfSelection();
}

void ChannelWindow::reloadFromDocument()
{
    // What was being typed belongs to the document that is gone.
    editor_->hide();
    const QScopedValueRollback loading(loading_, true);
    detail_->setRogerList(controller_.rogerList());
    detail_->setCodeList(controller_.codeList());
    {
        const QSignalBlocker block(modeCombo_);
        modeCombo_->setCurrentIndex(controller_.mode());
    }
    onWorkModePicked(controller_.mode());
}
