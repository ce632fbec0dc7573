/*
 * Builds the channel window from its parts and relays between them. The selectors pick a work
 * mode, group and work group through the controller. The grid and the cell editor report row
 * actions and stored rows, and the group and detail panels report picks; each stored change
 * becomes a document commit named by its undo step. Before the mode or group changes, a frequency
 * still typed in the cell editor is stored, and a refusal puts the selector back. The loading_
 * flag, set while the window opens, switches mode or fills a panel, stops panel signals from
 * writing back and tells the controller not to rewrite the document.
 */
#include "editors/channels/ChannelWindow.h"

#include "document/GroupNames.h"
#include "editors/channels/ChannelCellEditor.h"
#include "editors/channels/ChannelDetailPanel.h"
#include "editors/channels/ChannelGridView.h"
#include "editors/channels/GroupPanel.h"
#include "i18n/ChannelTexts.h"
#include "i18n/Texts.h"
#include "session/DocumentEditor.h"
#include "session/DocumentEvents.h"
#include "session/DocumentHistory.h"

#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QMdiSubWindow>
#include <QPushButton>
#include <QScopedValueRollback>
#include <QSignalBlocker>
#include <QVBoxLayout>

ChannelWindow::ChannelWindow(DocumentEditor& editor, const PlanLibrary& plans, UserPrompt& prompt, QWidget* parent)
    : QWidget(parent), prompt_(prompt), document_(editor), controller_(editor.channelGrid())
{
    setObjectName(QStringLiteral("frmCommChInfo"));
    // loading_ stays true for the whole constructor, so the first onWorkModePicked below passes
    // false to switchWorkMode and nothing is written back; the rollback resets it when the
    // constructor returns.
    const QScopedValueRollback loading(loading_, true);

    auto* outer = new QHBoxLayout(this);
    auto* left = new QVBoxLayout;
    auto* right = new QVBoxLayout;
    outer->addLayout(left, 3);
    outer->addLayout(right, 4);
    buildSelectors();
    left->addWidget(modeBox_);
    // The grid is created before the cell editor because the editor takes the grid by reference.
    grid_ = new ChannelGridView(plans, document_.settings(), controller_, prompt_);
    left->addWidget(grid_, 1);
    editor_ = new ChannelCellEditor(controller_, prompt_, *grid_);
    groupPanel_ = new GroupPanel(controller_.language());
    right->addWidget(groupPanel_);
    detail_ = new ChannelDetailPanel(controller_.language());
    detail_->hide();
    right->addWidget(detail_);
    right->addStretch(1);
    closeButton_ = new QPushButton;
    closeButton_->setObjectName(QStringLiteral("CommandClose"));
    closeButton_->setAutoDefault(false);
    right->addWidget(closeButton_, 0, Qt::AlignRight);
    // Signals are connected only once every part exists, since connectParts uses all of them.
    connectParts();
    setTabOrder(modeCombo_, groupCombo_);
    setTabOrder(groupCombo_, workGroupCombo_);
    setTabOrder(workGroupCombo_, grid_);
    setFocusProxy(grid_);
    resize(760, 640);
    // setTexts appends the two mode items, so it has to run before the mode index is set below;
    // with an empty combo that index would select nothing.
    setTexts();

    {
        // Blocked, so setting the index emits nothing; the mode is then shown once by the explicit
        // call that follows.
        const QSignalBlocker block(modeCombo_);
        modeCombo_->setCurrentIndex(controller_.mode());
    }
    onWorkModePicked(controller_.mode());

    // The document's events are connected only after the first display, so none of them can arrive
    // half way through it.
    connect(&document_.events(), &DocumentEvents::dtmfCodesChanged, this, &ChannelWindow::ShowDTMF);
    connect(&document_.events(), &DocumentEvents::rogerBeepsChanged, this, &ChannelWindow::ShowRB);
    connect(&document_.events(), &DocumentEvents::enabledModesChanged, this, &ChannelWindow::RefreshModeList);
    connect(&document_.events(), &DocumentEvents::documentRestored, this, &ChannelWindow::reloadFromDocument);
    editor_->start();
}

ChannelWindow::~ChannelWindow()
{
    // Children lose their focus while they are destroyed: nothing may be committed then.
    editor_->stop();
}

void ChannelWindow::buildSelectors()
{
    modeBox_ = new QGroupBox;
    modeBox_->setObjectName(QStringLiteral("FrameWorkMode"));
    auto* selectors = new QGridLayout(modeBox_);
    modeCombo_ = new QComboBox;
    modeCombo_->setObjectName(QStringLiteral("ComboWorkMode"));
    groupCombo_ = new QComboBox;
    groupCombo_->setObjectName(QStringLiteral("ComboGroup"));
    workGroupCombo_ = new QComboBox;
    workGroupCombo_->setObjectName(QStringLiteral("ComboWorkGroup"));
    // Each label is named after its combo plus "Label", the name setTexts looks it up by. It is
    // the combo's buddy, in column 0 of the combo's row.
    int row = 0;
    for (QComboBox* combo : {modeCombo_, groupCombo_, workGroupCombo_}) {
        auto* label = new QLabel;
        label->setObjectName(combo->objectName() + QStringLiteral("Label"));
        label->setBuddy(combo);
        selectors->addWidget(label, row, 0);
        selectors->addWidget(combo, row, 1);
        ++row;
    }
    selectors->setColumnStretch(1, 1);
}

void ChannelWindow::setTexts()
{
    const int lang = controller_.language();
    setWindowTitle(Text(ChannelText::WindowTitle, lang));
    // These lookups depend on the label names given in buildSelectors; a differently named label
    // is not found.
    findChild<QLabel*>(QStringLiteral("ComboWorkModeLabel"))->setText(Text(ChannelText::WorkModeLabel, lang));
    findChild<QLabel*>(QStringLiteral("ComboGroupLabel"))->setText(Text(ChannelText::GroupLabel, lang));
    findChild<QLabel*>(QStringLiteral("ComboWorkGroupLabel"))->setText(Text(ChannelText::WorkGroupLabel, lang));
    // The items are appended, so index 0 is CB and index 1 is HF, the only two indices
    // onWorkModePicked accepts. A second call would add them twice.
    modeCombo_->addItems({Text(ChannelText::WorkModeCB, lang), Text(ChannelText::WorkModeHF, lang)});
    closeButton_->setText(Text(Cap::Close, lang));
    detail_->setRogerList(controller_.rogerList());
    detail_->setCodeList(controller_.codeList());
}

void ChannelWindow::connectParts()
{
    // activated is emitted only for a user's pick, not for setCurrentIndex, so setting the
    // selectors in code never runs these handlers.
    connect(modeCombo_, &QComboBox::activated, this, [this](int index) { onWorkModePicked(index); });
    connect(groupCombo_, &QComboBox::activated, this,
            [this](int index) { onGroupPicked(GroupNumber(groupCombo_->itemText(index))); });
    connect(workGroupCombo_, &QComboBox::activated, this,
            [this](int index) { edited(controller_.pickWorkGroup(workGroupCombo_->itemText(index))); });

    // Every action on rows stores a frequency still being typed first.
    grid_->setCommitPending([this] { return editor_->commit(); });
    connect(grid_, &ChannelGridView::rowsPicked, this, &ChannelWindow::showDetailOfSelection);
    // Enter, F2, a double-click or a typed digit open the cell editor straight from the grid, with
    // no stop in the window.
    connect(grid_, &ChannelGridView::editRequested, editor_, &ChannelCellEditor::open);
    connect(grid_, &ChannelGridView::changed, this, &ChannelWindow::present);
    // Rows the cell editor stored are shown again the same way as the rows of a grid action.
    connect(editor_, &ChannelCellEditor::rowsStored, this, &ChannelWindow::showRows);
    connect(editor_, &ChannelCellEditor::edited, this, &ChannelWindow::edited);
    connect(detail_, &ChannelDetailPanel::picked, this, &ChannelWindow::onDetailPicked);
    connect(groupPanel_, &GroupPanel::referencePicked, this, &ChannelWindow::onReferencePicked);
    connect(groupPanel_, &GroupPanel::validPicked, this, &ChannelWindow::onValidPicked);
    connect(closeButton_, &QPushButton::clicked, this, [this] {
        // Inside an MDI subwindow the frame is closed; otherwise the widget closes itself.
        if (auto* sub = qobject_cast<QMdiSubWindow*>(parentWidget()))
            sub->close();
        else
            close();
    });
}

QTableWidget* ChannelWindow::grid() const
{
    return grid_;
}

FrequencyEditor* ChannelWindow::frequencyEditor() const
{
    return editor_->lineEdit();
}

int ChannelWindow::shownRows() const
{
    return controller_.rows();
}

int ChannelWindow::currentRow() const
{
    return grid_->cursorRow();
}

bool ChannelWindow::SaveShowGridData()
{
    return editor_->commit();
}

void ChannelWindow::EnterGridEdit()
{
    editor_->open(QString(), false);
}

void ChannelWindow::present(const GridChange& change)
{
    // The notice is told whether or not anything was stored. Only a stored change shows its rows
    // again and commits its step.
    if (change.notice)
        prompt_.tell(change.notice->id, change.notice->text, change.notice->icon);
    if (!change.stored())
        return;
    showRows(change.rows);
    edited(change.step);
}

void ChannelWindow::fault(ChannelFault which)
{
    // Every fault message is shown under the same EditorNotice id.
    prompt_.tell(PromptId::EditorNotice, FaultText(which));
}

void ChannelWindow::edited(const QString& step)
{
    // Each call becomes one undo step, named by step.
    document_.commit(step);
}

void ChannelWindow::onWorkModePicked(int picked)
{
    // The typed text is stored before anything changes; on a refusal the combo goes back to the
    // controller's mode, unannounced.
    if (!SaveShowGridData()) {
        // The refused text stays on its row, in the mode and group it was typed in.
        const QSignalBlocker block(modeCombo_);
        modeCombo_->setCurrentIndex(controller_.mode());
        return;
    }
    // Any index other than 0 or 1, such as -1, is ignored once the text has been stored.
    if (picked != 0 && picked != 1)
        return;
    // While loading, false is passed, so the switch writes nothing to the document.
    const bool switched = controller_.switchWorkMode(picked, !loading_);
    if (switched)
        document_.workModeSwitched();
    modeBox_->setTitle(modeCombo_->itemText(picked));
    {
        const QSignalBlocker block(groupCombo_);
        groupCombo_->clear();
        // The group list is rebuilt for the picked mode; not every group is offered in every mode.
        groupCombo_->addItems(GroupEntries(picked));
    }
    // The work group is settled before the remembered group is shown.
    InitComboWorkGroup();
    // From here loading_ is true, so the remembered group is shown without write-back. The final
    // edited still commits, because edited does not check loading_.
    const QScopedValueRollback loading(loading_, true);
    const int group = controller_.rememberedGroup(picked);
    {
        const QSignalBlocker block(groupCombo_);
        groupCombo_->setCurrentIndex(groupCombo_->findText(GroupLetter(static_cast<int16_t>(group))));
    }
    // The combo was set quietly above, so the group is shown through this direct call.
    onGroupPicked(group);
    // The new mode's work group may have been settled on the way: one step with the switch.
    if (switched)
        edited(controller_.workModeStep());
}

void ChannelWindow::onGroupPicked(int group)
{
    // On a refusal the combo is set back to the group still on show, and nothing else changes.
    if (!SaveShowGridData()) {
        const QSignalBlocker block(groupCombo_);
        groupCombo_->setCurrentIndex(groupCombo_->findText(GroupLetter(static_cast<int16_t>(controller_.group()))));
        return;
    }
    // If the controller cannot show the group, a fault is told and the panels keep showing the
    // previous group.
    if (!controller_.showGroup(group, !loading_)) {
        fault(ChannelFault::SetGridData);
        return;
    }
    groupPanel_->setGroupTitle(GroupLetter(static_cast<int16_t>(group)));
    groupPanel_->setChannelNames(controller_.referenceNames());
    // The detail panel is hidden first; SetGridData shows it again only when the current row has a
    // channel.
    SetEditNoVisable();
    SetGridData();
}

void ChannelWindow::InitComboWorkGroup()
{
    const WorkGroupChoice choice = controller_.settleWorkGroup();
    const QSignalBlocker block(workGroupCombo_);
    workGroupCombo_->clear();
    workGroupCombo_->addItems(choice.letters);
    // The combo is rebuilt quietly from the letters and index the controller chose, so it fires no
    // pick.
    workGroupCombo_->setCurrentIndex(choice.selected);
}

void ChannelWindow::showGroupReferences()
{
    // The memory view has no group references to show.
    if (controller_.memoryView())
        return;
    // While the window opens or the work mode changes nothing is written back; afterwards
    // a reference that names no listed channel becomes the first listed one.
    groupPanel_->selectReferences(controller_.references(!loading_));
}

void ChannelWindow::SetGridData()
{
    const bool memoryView = controller_.memoryView();
    // Valid position and reference selectors are hidden in the memory view and set only outside
    // it.
    groupPanel_->setSelectorsVisible(!memoryView);
    if (!memoryView) {
        groupPanel_->selectValid(controller_.groupValidPosition());
        showGroupReferences();
    }
    const int current = controller_.currentChannelRow();
    // The grid is filled quietly, so the detail panel is shown by hand for the same row, and the
    // controller is then told which row edits go to.
    grid_->showGroupRows(current);
    ShowChIfoDataOther(current);
    controller_.setEditRow(current);
}

void ChannelWindow::ShowChIfoData(const ChannelRecord& ch, int row)
{
    // Rows run from 1 to shownRows(); row 41 of a 40-row group, or row 0, only reports a fault.
    if (row < 1 || row > shownRows()) {
        fault(ChannelFault::ShowChIfoData);
        return;
    }
    grid_->showChannel(row, ch);
    // Several selected rows show what they share, refreshed once by whoever changed them.
    const GridRows rows = grid_->selectedRows();
    // The panel is refreshed only when this row is the one it shows alone. With several rows
    // selected, whoever changed them refreshes it once.
    if (rows.size() <= 1 && grid_->singleRow(rows) == row) {
        // loading_ makes onDetailPicked ignore the picked signals the panel emits while it is
        // filled.
        const QScopedValueRollback loading(loading_, true);
        detail_->showChannel(ch, controller_.modeList());
        detail_->show();
    }
}

void ChannelWindow::ShowChIfoDataOther(int row)
{
    // Row 0, no cursor, leaves the panel as it was.
    if (row <= 0)
        return;
    const ChannelRecord* ch = controller_.rowChannel(row);
    // A row with no channel hides the panel instead.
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

void ChannelWindow::reShowGrid(int row)
{
    if (row < 1 || row > shownRows()) {
        fault(ChannelFault::ReShowGrid);
        return;
    }
    // Outside the memory view, the valid position and the work-group list are refreshed each time
    // a row is shown again.
    if (!controller_.memoryView()) {
        groupPanel_->selectValid(controller_.groupValidPosition());
        InitComboWorkGroup();
    }
    if (const ChannelRecord* ch = controller_.rowChannel(row)) {
        ShowChIfoData(*ch, row);
        return;
    }
    // A row with no channel is emptied in the grid, and so is the cell editor.
    grid_->clearRow(row);
    editor_->clear();
    // The detail panel always shows the channel of the current row, and this row has none now.
    if (currentRow() == row)
        SetEditNoVisable();
}

void ChannelWindow::showRows(const GridRows& rows)
{
    for (int row : rows)
        reShowGrid(row);
    // The reference names are rebuilt once after all the rows, not once per row.
    groupPanel_->setChannelNames(controller_.referenceNames());
    showGroupReferences();
    // The detail panel follows the current row, whose channel may have come or gone.
    showDetailOfSelection();
}

void ChannelWindow::showDetailOfSelection()
{
    const GridRows rows = grid_->selectedRows();
    if (rows.size() <= 1) {
        // For one row or none, singleRow may give 0, which ShowChIfoDataOther ignores.
        ShowChIfoDataOther(grid_->singleRow(rows));
        return;
    }
    const std::vector<const ChannelRecord*> channels = controller_.rowChannels(rows);
    // When none of the selected rows has a channel, the panel is hidden.
    if (channels.empty()) {
        SetEditNoVisable();
        return;
    }
    const QScopedValueRollback loading(loading_, true);
    detail_->showChannels(channels, controller_.modeList());
    detail_->show();
}

void ChannelWindow::onDetailPicked(DetailField field, int position, const QString& entry)
{
    // Picks the panel emits while it is being filled are ignored.
    if (loading_)
        return;
    // Several selected rows take the pick together; else the row the panel shows.
    const GridRows rows = grid_->selectedRows();
    // Selected rows {3, 7} both take the pick, while {5} or no selection become {singleRow}, the
    // row the panel shows.
    const DetailPick pick =
        controller_.pickDetail(rows.size() > 1 ? rows : GridRows{grid_->singleRow(rows)}, field, position, entry);
    // When nothing was stored, there is no commit and the Public lock stays as it was.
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
    // An empty step means nothing was stored, so nothing is committed.
    if (!step.isEmpty())
        edited(step);
}

void ChannelWindow::onValidPicked(int position)
{
    if (loading_)
        return;
    const ValidPick pick = controller_.pickValid(position);
    // A snapped-back pick puts the panel back on position 1 and commits nothing.
    if (pick.outcome == GroupValidOutcome::SnappedBack) {
        groupPanel_->selectValid(1);
        return;
    }
    if (!pick.change.stored())
        return;
    // The group's validity changed, so the work-group list is settled again.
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
    // Nothing is rebuilt unless the panel and its Mode selector are both visible.
    if (!detail_->isVisible() || !detail_->selector(DetailField::Mode)->isVisible())
        return;
    // The list is rebuilt first, then the modulation re-checked in it is written back for the
    // current row, not for the whole selection.
    detail_->setModeList(controller_.modeList(), controller_.offeredMode(detail_->shownText(DetailField::Mode)));
    controller_.rewriteMode(currentRow(), detail_->selector(DetailField::Mode)->currentIndex(),
                            detail_->shownText(DetailField::Mode));
}

void ChannelWindow::showChange(const ChangePlace& place)
{
    // A place that is unknown, or lies in the other work mode, is ignored.
    if (!place.known() || place.mode != controller_.mode())
        return;
    const int entry = groupCombo_->findText(GroupLetter(static_cast<int16_t>(place.group)));
    // A value still being typed waits for correction; a group the selector does not offer (J
    // in HF) cannot be shown.
    if (entry < 0 || (editor_->isOpen() && !SaveShowGridData()))
        return;
    // Another group is shown through onGroupPicked. loading_ is false here, so that display may
    // write back.
    if (place.group != controller_.group()) {
        {
            const QSignalBlocker block(groupCombo_);
            groupCombo_->setCurrentIndex(entry);
        }
        // As a pick of the group: it is the one on show from now on.
        onGroupPicked(place.group);
    }
    std::vector<int> rows;
    // Rows outside 1..shownRows() are dropped; for example, row 7 in the 6-row memory view.
    for (const int row : place.rows)
        if (row >= 1 && row <= shownRows())
            rows.push_back(row);
    if (rows.empty())
        return;
    // The cursor goes to the first row kept, and all the kept rows are selected.
    grid_->selectRows(rows);
    grid_->scrollToRow(rows.front());
    showDetailOfSelection();
}

void ChannelWindow::reloadFromDocument()
{
    // What was being typed belongs to the document that is gone.
    editor_->discard();
    // loading_ stays true for the whole reload, so the mode switch and the group display write
    // nothing back to the restored document.
    const QScopedValueRollback loading(loading_, true);
    detail_->setRogerList(controller_.rogerList());
    detail_->setCodeList(controller_.codeList());
    {
        const QSignalBlocker block(modeCombo_);
        modeCombo_->setCurrentIndex(controller_.mode());
    }
    onWorkModePicked(controller_.mode());
}
