#include "editors/channels/ChannelWindow.h"

#include "document/Conversions.h"
#include "document/RadioDocumentOps.h"
#include "editors/channels/ChannelDetailPanel.h"
#include "editors/channels/ChannelGridItems.h"
#include "editors/channels/FrequencyEditor.h"
#include "editors/channels/GroupPanel.h"
#include "files/ChannelCsv.h"
#include "i18n/ChannelTexts.h"
#include "i18n/EditTexts.h"
#include "i18n/GridTexts.h"
#include "i18n/Texts.h"
#include "rules/FrequencyRules.h"
#include "rules/GridRules.h"
#include "session/AppState.h"
#include "session/DocumentEvents.h"
#include "session/UserPrompt.h"

#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QMdiSubWindow>
#include <QPushButton>
#include <QScrollBar>
#include <QSignalBlocker>
#include <QTableWidget>
#include <QTimer>
#include <QVBoxLayout>

namespace {
constexpr int kNameColumn = 0;
constexpr int kFrequencyColumn = 1;

// A flag set for the lifetime of a scope and put back afterwards.
class FlagScope {
public:
    FlagScope(bool& flag, bool value) : flag_(flag), saved_(flag) { flag_ = value; }
    ~FlagScope() { flag_ = saved_; }

private:
    bool& flag_;
    bool saved_;
};
} // namespace

ChannelWindow::ChannelWindow(AppState& app, UserPrompt& prompt, DocumentEvents& events, QWidget* parent)
    : QWidget(parent), app_(app), prompt_(prompt), events_(events), language_(app.Settings.LanguageIndex)
{
    setObjectName(QStringLiteral("frmCommChInfo"));
    FlagScope loading(loading_, true);
    InitShowGrid();
    ChangShowByLanguage();
    {
        const QSignalBlocker block(modeCombo_);
        modeCombo_->setCurrentIndex(mode());
    }
    onWorkModePicked(mode());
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

int ChannelWindow::mode() const
{
    return ActiveMode(app_.Doc.Data);
}

ChannelEditContext ChannelWindow::context() const
{
    return ChannelEditContext{app_.Doc, app_.DocState.WorkBand};
}

void ChannelWindow::tellVerdict(const FrequencyVerdict& verdict)
{
    switch (verdict.message) {
    case FrequencyMessage::None:
        break;
    case FrequencyMessage::OutOfBand:
        // The band's limits on a line of their own say what would have been taken.
        prompt_.tell(PromptId::InvalidInput,
                     Text(Msg::FreqOutOfRange, language_) + QLatin1Char('\n') +
                         Text(GridText::BandLimits, language_).arg(BandText(app_.DocState.WorkBand)),
                     PromptIcon::Exclamation);
        break;
    case FrequencyMessage::StoredNotNumeric:
        prompt_.tell(PromptId::EditorNotice, Text(ChannelText::NotIsNumeric, language_));
        break;
    }
}

QString ChannelWindow::shownFrequency(const ChannelRecord& ch)
{
    const ShownFrequency shown = ShowStoredFrequency(ch.RxFreq, app_.DocState.WorkBand);
    tellVerdict(shown.verdict);
    return shown.text;
}

void ChannelWindow::fault(ChannelFault which)
{
    prompt_.tell(PromptId::EditorNotice, FaultText(which));
}

void ChannelWindow::InitShowGrid()
{
    auto* outer = new QHBoxLayout(this);
    auto* left = new QVBoxLayout;
    auto* right = new QVBoxLayout;
    outer->addLayout(left, 3);
    outer->addLayout(right, 4);

    modeBox_ = new QGroupBox;
    modeBox_->setObjectName(QStringLiteral("FrameWorkMode"));
    auto* selectors = new QGridLayout(modeBox_);
    modeCombo_ = new QComboBox;
    modeCombo_->setObjectName(QStringLiteral("ComboWorkMode"));
    groupCombo_ = new QComboBox;
    groupCombo_->setObjectName(QStringLiteral("ComboGroup"));
    workGroupCombo_ = new QComboBox;
    workGroupCombo_->setObjectName(QStringLiteral("ComboWorkGroup"));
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
    left->addWidget(modeBox_);

    grid_ = new QTableWidget(kNumberedChannels, 2);
    grid_->setObjectName(QStringLiteral("MSFlexGrid1"));
    grid_->verticalHeader()->hide();
    grid_->verticalHeader()->setDefaultSectionSize(grid_->fontMetrics().height() + 8);
    grid_->horizontalHeader()->setSectionResizeMode(QHeaderView::Stretch);
    grid_->horizontalHeader()->setSectionsClickable(false);
    grid_->setEditTriggers(QAbstractItemView::NoEditTriggers);
    // Several rows are deleted, copied or edited together.
    grid_->setSelectionMode(QAbstractItemView::ExtendedSelection);
    grid_->setSelectionBehavior(QAbstractItemView::SelectItems);
    // Tab leaves the grid for the panels; the arrows move inside it.
    grid_->setTabKeyNavigation(false);
    grid_->setItemDelegateForColumn(kNameColumn, new FixedColumnDelegate(grid_));
    grid_->installEventFilter(this);
    left->addWidget(grid_, 1);

    editor_ = new FrequencyEditor(grid_->viewport());
    editor_->hide();
    connect(editor_, &FrequencyEditor::enterPressed, this, [this] {
        // A refused text stays in the editor to be corrected.
        if (keepRejectedText())
            return;
        if (grid_->currentColumn() == kFrequencyColumn && editor_->text().isEmpty())
            GridNextLine();
        else
            GridNextCol();
    });
    connect(editor_, &FrequencyEditor::escapePressed, this, &ChannelWindow::cancelEdit);
    connect(editor_, &FrequencyEditor::movePressed, this, [this](int key) {
        // A refused text stays in the editor, and the cursor with it.
        if (!SaveShowGridData())
            return;
        grid_->setFocus();
        QKeyEvent move(QEvent::KeyPress, key, Qt::NoModifier);
        QCoreApplication::sendEvent(grid_, &move);
    });
    // The editor stays over its cell when the grid scrolls.
    for (QScrollBar* bar : {grid_->verticalScrollBar(), grid_->horizontalScrollBar()})
        connect(bar, &QScrollBar::valueChanged, this, [this] { placeEditor(); });
    // A column that takes a new width (a wider window, a scroll bar that comes or goes) is
    // laid out after its signal: the editor follows once that is done.
    connect(grid_->horizontalHeader(), &QHeaderView::sectionResized, this,
            [this] { QTimer::singleShot(0, this, [this] { placeEditor(); }); });

    groupPanel_ = new GroupPanel(language_);
    right->addWidget(groupPanel_);
    detail_ = new ChannelDetailPanel(language_);
    detail_->hide();
    right->addWidget(detail_);
    right->addStretch(1);
    closeButton_ = new QPushButton;
    closeButton_->setObjectName(QStringLiteral("CommandClose"));
    closeButton_->setAutoDefault(false);
    right->addWidget(closeButton_, 0, Qt::AlignRight);

    connect(modeCombo_, &QComboBox::activated, this, [this](int index) { onWorkModePicked(index); });
    connect(groupCombo_, &QComboBox::activated, this,
            [this](int index) { onGroupPicked(GroupNumber(groupCombo_->itemText(index))); });
    connect(workGroupCombo_, &QComboBox::activated, this, [this](int index) {
        StoreWorkGroup(app_.Doc, workGroupCombo_->itemText(index));
        edited(StepName(EditText::WorkGroup, language_, WorkModeText(mode())));
    });
    connect(grid_, &QTableWidget::currentCellChanged, this,
            [this](int r, int c, int previousRow, int) { onCellEntered(r, c, previousRow); });
    // However the selection changes (a click, Shift or Ctrl with a click, the row header, Select
    // All, a paste or an undo), the panel shows what is selected now: a pick there goes to these rows.
    connect(grid_, &QTableWidget::itemSelectionChanged, this, [this] { showDetailOfSelection(); });
    connect(grid_, &QTableWidget::cellDoubleClicked, this, [this](int r, int) {
        // A double-click on a name has already put the cursor on that row's frequency.
        if (r < 0 || r >= shownRows()) {
            fault(ChannelFault::GridDoubleClick);
            return;
        }
        setWindowTitle(Text(ChannelText::WindowTitle, language_));
        EnterGridEdit();
    });
    connect(detail_, &ChannelDetailPanel::picked, this, &ChannelWindow::onDetailPicked);
    connect(groupPanel_, &GroupPanel::referencePicked, this, &ChannelWindow::onReferencePicked);
    connect(groupPanel_, &GroupPanel::validPicked, this, &ChannelWindow::onValidPicked);
    connect(closeButton_, &QPushButton::clicked, this, [this] {
        if (auto* sub = qobject_cast<QMdiSubWindow*>(parentWidget()))
            sub->close();
        else
            close();
    });

    addGridActions();

    setTabOrder(modeCombo_, groupCombo_);
    setTabOrder(groupCombo_, workGroupCombo_);
    setTabOrder(workGroupCombo_, grid_);
    setFocusProxy(grid_);
    resize(760, 640);
}

void ChannelWindow::ChangShowByLanguage()
{
    const int lang = language_;
    setWindowTitle(Text(ChannelText::WindowTitle, lang));
    findChild<QLabel*>(QStringLiteral("ComboWorkModeLabel"))->setText(Text(ChannelText::WorkModeLabel, lang));
    findChild<QLabel*>(QStringLiteral("ComboGroupLabel"))->setText(Text(ChannelText::GroupLabel, lang));
    findChild<QLabel*>(QStringLiteral("ComboWorkGroupLabel"))->setText(Text(ChannelText::WorkGroupLabel, lang));
    modeCombo_->addItems({Text(ChannelText::WorkModeCB, lang), Text(ChannelText::WorkModeHF, lang)});
    grid_->setHorizontalHeaderLabels(
        {Text(ChannelText::HeaderChannel, lang), Text(ChannelText::HeaderFrequency, lang)});
    grid_->setAccessibleName(Text(ChannelText::WindowTitle, lang));
    closeButton_->setText(Text(Cap::Close, lang));
    const QString off = Text(ChannelText::Off, lang);
    detail_->setRogerList(RogerList(app_.Doc.Data, off));
    detail_->setCodeList(CodeList(app_.Doc.Data, off));
}

void ChannelWindow::onWorkModePicked(int picked)
{
    if (!SaveShowGridData()) {
        // The refused text stays on its row, in the mode and group it was typed in.
        const QSignalBlocker block(modeCombo_);
        modeCombo_->setCurrentIndex(mode());
        return;
    }
    if (picked != 0 && picked != 1)
        return;
    const bool switched = picked != mode() && !loading_;
    if (switched) {
        app_.Doc.Data.WorkMode = static_cast<int16_t>(picked);
        app_.DocState.WorkBand = BandOf(WorkModeOf(picked));
        emit events_.workModeChanged();
    }
    modeBox_->setTitle(modeCombo_->itemText(picked));
    {
        const QSignalBlocker block(groupCombo_);
        groupCombo_->clear();
        groupCombo_->addItems(GroupEntries(picked));
    }
    InitComboWorkGroup();
    FlagScope loading(loading_, true);
    const int group = ShownGroup(picked, app_.Doc.Data.CurGroup[picked]);
    {
        const QSignalBlocker block(groupCombo_);
        groupCombo_->setCurrentIndex(groupCombo_->findText(GroupLetter(static_cast<int16_t>(group))));
    }
    onGroupPicked(group);
    // The new mode's work group may have been settled on the way: one step with the switch.
    if (switched)
        edited(Text(EditText::WorkMode, language_));
}

void ChannelWindow::onGroupPicked(int group)
{
    if (!SaveShowGridData()) {
        const QSignalBlocker block(groupCombo_);
        groupCombo_->setCurrentIndex(groupCombo_->findText(GroupLetter(static_cast<int16_t>(group_))));
        return;
    }
    if (group < 1 || group > kMemoryView) {
        fault(ChannelFault::SetGridData);
        return;
    }
    if (!loading_)
        app_.Doc.Data.CurGroup[mode()] = static_cast<int16_t>(group);
    group_ = group;
    groupPanel_->setGroupTitle(GroupLetter(static_cast<int16_t>(group)));
    groupPanel_->setChannelNames(InitValidComboList(app_.Doc, mode(), group));
    SetEditNoVisable();
    SetGridData();
}

void ChannelWindow::InitComboWorkGroup()
{
    const WorkGroupChoice choice = ::InitComboWorkGroup(app_.Doc);
    const QSignalBlocker block(workGroupCombo_);
    workGroupCombo_->clear();
    workGroupCombo_->addItems(choice.letters);
    workGroupCombo_->setCurrentIndex(choice.selected);
    if (choice.selected >= 0)
        StoreWorkGroup(app_.Doc, choice.letters.at(choice.selected));
}

void ChannelWindow::showGroupReferences()
{
    if (group_ == kMemoryView)
        return;
    // While the window opens or the work mode changes nothing is written back; afterwards
    // a reference that names no listed channel becomes the first listed one.
    groupPanel_->selectReferences(ShowValidComboText(app_.Doc, mode(), group_, !loading_));
}

void ChannelWindow::SetGridData()
{
    const int m = mode();
    const int g = group_;
    const bool memoryView = g == kMemoryView;
    groupPanel_->setSelectorsVisible(!memoryView);
    if (!memoryView) {
        groupPanel_->selectValid(FixedListPosition(app_.Doc.Data.Opt.GroupValid[m][g], 2));
        showGroupReferences();
    }

    // The grid keeps its 40 rows; the memory view hides those it does not use, which
    // spares rebuilding the rows on every switch.
    const int rows = RowsOfGroup(g);
    const QSignalBlocker block(grid_);
    for (int r = 1; r <= kNumberedChannels; ++r) {
        if (grid_->isRowHidden(r - 1) != (r > rows))
            grid_->setRowHidden(r - 1, r > rows);
        for (int c : {kNameColumn, kFrequencyColumn}) {
            QTableWidgetItem* item = grid_->item(r - 1, c);
            if (!item) {
                item = c == kNameColumn ? new QTableWidgetItem : new ChannelGridItem(app_, group_, r, language_);
                item->setTextAlignment(Qt::AlignCenter);
                if (c == kNameColumn) {
                    item->setFlags(Qt::ItemIsEnabled);
                } else {
                    item->setFlags(Qt::ItemIsEnabled | Qt::ItemIsSelectable);
                }
                grid_->setItem(r - 1, c, item);
            }
            item->setText(c == kNameColumn && r <= rows ? GetCHName(memoryView ? r + kNumberedChannels : r)
                                                        : QString());
        }
    }

    const int listGroup = memoryView ? 1 : g;
    const int count = ChannelCountOf(app_.Doc, m, listGroup);
    for (int slot = 1; slot <= count; ++slot) {
        const ChannelRecord& ch = app_.Doc.Channels[m][slot][listGroup];
        const int row = memoryView ? ch.ChId - kNumberedChannels : ch.ChId;
        if (row < 1 || row > rows)
            continue;
        grid_->item(row - 1, kFrequencyColumn)->setText(shownFrequency(ch));
    }
    const int current = std::clamp<int>(app_.Doc.Data.CurChannel[m][g], 1, rows);
    // The rows selected before (in another group, or before an undo) mean nothing here: the
    // channel window shows one row selected, the one the document names.
    goToRow(current);
    ShowChIfoDataOther(current);
    editRow_ = current;
}

void ChannelWindow::ShowChIfoData(const ChannelRecord& ch, int row)
{
    if (row < 1 || row > shownRows()) {
        fault(ChannelFault::ShowChIfoData);
        return;
    }
    grid_->item(row - 1, kFrequencyColumn)->setText(shownFrequency(ch));
    // Several selected rows show what they share, refreshed once by whoever changed them.
    const GridRows rows = selectedRows();
    if (rows.size() <= 1 && singleRow(rows) == row) {
        FlagScope loading(loading_, true);
        detail_->showChannel(ch, ModeList(app_.Doc.Data, group_ == kMemoryView));
        detail_->show();
    }
}

void ChannelWindow::ShowChIfoDataOther(int row)
{
    if (row <= 0)
        return;
    const ChannelRecord* ch = RowChannel(app_.Doc, group_, row);
    if (!ch) {
        SetEditNoVisable();
        return;
    }
    FlagScope loading(loading_, true);
    detail_->showChannel(*ch, ModeList(app_.Doc.Data, group_ == kMemoryView));
    detail_->show();
}

void ChannelWindow::SetEditNoVisable()
{
    detail_->hide();
}

int ChannelWindow::shownRows() const
{
    return RowsOfGroup(group_);
}

int ChannelWindow::currentRow() const
{
    return grid_->currentRow() + 1;
}

void ChannelWindow::onCellEntered(int tableRow, int tableColumn, int previousRow)
{
    if (tableRow < 0)
        return;
    if (tableColumn == kNameColumn) {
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
    if (editor_->isVisible() && tableRow != editRow_ - 1) {
        QTimer::singleShot(0, this, [this] {
            if (!editor_->isVisible() || editRow_ < 1 || editRow_ > shownRows())
                return;
            goToRow(editRow_);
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
    const int m = mode();
    if (group_ != kMemoryView) {
        groupPanel_->selectValid(FixedListPosition(app_.Doc.Data.Opt.GroupValid[m][group_], 2));
        InitComboWorkGroup();
    }
    if (const ChannelRecord* ch = RowChannel(app_.Doc, group_, row)) {
        ShowChIfoData(*ch, row);
        return;
    }
    grid_->item(row - 1, kFrequencyColumn)->setText(QString());
    editor_->clear();
    // The detail panel always shows the channel of the current row, and this row has none now.
    if (currentRow() == row)
        SetEditNoVisable();
}

void ChannelWindow::EnterGridEdit()
{
    openEditor(QString(), false);
}

void ChannelWindow::openEditor(const QString& typed, bool startTyping)
{
    const int row = currentRow();
    const int column = grid_->currentColumn();
    if (row < 1 || row > RowsOfGroup(group_)) {
        fault(ChannelFault::EnterGridEdit);
        return;
    }
    editRow_ = row;
    editColumn_ = column;
    app_.Doc.Data.CurChannel[mode()][group_] = static_cast<int16_t>(row);
    if (column != kFrequencyColumn)
        return;
    // Typing on a row starts the editor with what was typed, as in a spreadsheet.
    editor_->setText(startTyping ? typed : grid_->item(row - 1, kFrequencyColumn)->text());
    placeEditor();
    editor_->show();
    editor_->setFocus();
    if (startTyping)
        editor_->deselect();
    else
        editor_->selectAll();
}

bool ChannelWindow::isRejected(const QString& text) const
{
    return !text.isEmpty() && !CheckTypedFrequency(text, app_.DocState.WorkBand).value;
}

bool ChannelWindow::keepRejectedText()
{
    if (!isRejected(editor_->text()))
        return false;
    {
        // The box takes the focus for a moment; that must not commit the text it is about.
        FlagScope committing(committing_, true);
        tellVerdict(CheckTypedFrequency(editor_->text(), app_.DocState.WorkBand).verdict);
    }
    editor_->show();
    editor_->setFocus();
    editor_->selectAll();
    return true;
}

void ChannelWindow::reopenEditor(const QString& text)
{
    const int row = editRow_;
    if (row < 1 || row > shownRows())
        return;
    if (currentRow() != row)
        grid_->setCurrentCell(row - 1, kFrequencyColumn);
    editColumn_ = kFrequencyColumn;
    editor_->setText(text);
    placeEditor();
    editor_->show();
    editor_->setFocus();
    editor_->selectAll();
}

void ChannelWindow::placeEditor()
{
    if (editRow_ < 1 || editRow_ > shownRows())
        return;
    editor_->setGeometry(grid_->visualItemRect(grid_->item(editRow_ - 1, kFrequencyColumn)));
}

void ChannelWindow::cancelEdit()
{
    editor_->hide();
    grid_->setFocus();
}

bool ChannelWindow::SaveShowGridData()
{
    if (!editor_->isVisible() || committing_)
        return true;
    FlagScope committing(committing_, true);
    editor_->hide();
    if (editRow_ < 1 || editRow_ > shownRows() || editColumn_ != kFrequencyColumn)
        return true;
    const QString text = editor_->text();
    if (isRejected(text)) {
        // Left for elsewhere with a refused text: told, the channel stays as it was, and the text
        // waits in the editor on its own row again; only Escape throws it away.
        tellVerdict(CheckTypedFrequency(text, app_.DocState.WorkBand).verdict);
        if (opened_)
            reopenEditor(text);
        return false;
    }
    if (const auto typed = ParseFrequency(text))
        grid_->item(editRow_ - 1, kFrequencyColumn)->setText(FormatFrequency(typed->value));
    const FrequencyCommit result = SetChannelFrequency(context(), group_, editRow_, text);
    tellVerdict(result.verdict);
    const QString step = StepName(EditText::Frequency, language_, channelPlace(editRow_));
    if (!opened_) {
        edited(step);
        return true;
    }
    // As after any action on rows: the group's reference lists offer its channels as they are
    // now (with the last one the group itself went, whose references are then not re-checked),
    // and the panel of several selected rows shows what they share now.
    showRows({editRow_});
    edited(step);
    return true;
}

void ChannelWindow::GridNextLine()
{
    if (!SaveShowGridData())
        return;
    const int rows = shownRows();
    if (rows <= 0) {
        fault(ChannelFault::GridNextLine);
        return;
    }
    const int next = currentRow() >= rows ? 1 : currentRow() + 1;
    grid_->setCurrentCell(next - 1, kFrequencyColumn);
    grid_->setFocus();
}

void ChannelWindow::GridNextCol()
{
    // One data column: past it the cursor goes to the next row.
    if (grid_->currentColumn() < kFrequencyColumn) {
        if (!SaveShowGridData())
            return;
        grid_->setCurrentCell(grid_->currentRow(), kFrequencyColumn);
        return;
    }
    GridNextLine();
}

bool ChannelWindow::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == grid_ && event->type() == QEvent::KeyPress) {
        const auto* key = static_cast<QKeyEvent*>(event);
        if (key->key() == Qt::Key_Return || key->key() == Qt::Key_Enter || key->key() == Qt::Key_F2) {
            EnterGridEdit();
            return true;
        }
        // Ctrl+Home and Ctrl+End select the row they go to, so Shift+arrows extend from there.
        if ((key->key() == Qt::Key_Home || key->key() == Qt::Key_End) && key->modifiers() == Qt::ControlModifier) {
            goToRow(key->key() == Qt::Key_Home ? 1 : shownRows());
            return true;
        }
        const Qt::KeyboardModifiers commandKeys = Qt::ControlModifier | Qt::AltModifier | Qt::MetaModifier;
        const QString text = key->text();
        if (!(key->modifiers() & commandKeys) && text.size() == 1 && text[0].isPrint()) {
            // A digit or a point starts the editor with it; any other character is swallowed,
            // since the grid's own search would jump to a row starting with it.
            if (text[0].isDigit() || text[0] == QLatin1Char('.'))
                openEditor(text, true);
            return true;
        }
    }
    return QWidget::eventFilter(watched, event);
}

GridRows ChannelWindow::selectedRows() const
{
    GridRows rows;
    for (const QTableWidgetItem* item : grid_->selectedItems())
        if (item->column() == kFrequencyColumn && !grid_->isRowHidden(item->row()))
            rows.push_back(item->row() + 1);
    if (rows.empty() && currentRow() >= 1)
        rows.push_back(currentRow());
    return NormalizedRows(rows, group_);
}

int ChannelWindow::singleRow(const GridRows& rows) const
{
    return rows.empty() ? currentRow() : rows.front();
}

void ChannelWindow::showRows(const GridRows& rows)
{
    for (int row : rows)
        reShowGrid(row);
    groupPanel_->setChannelNames(InitValidComboList(app_.Doc, mode(), group_));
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
    const std::vector<ChannelRecord*> channels = RowChannels(app_.Doc, group_, rows);
    if (channels.empty()) {
        SetEditNoVisable();
        return;
    }
    FlagScope loading(loading_, true);
    detail_->showChannels(channels, ModeList(app_.Doc.Data, group_ == kMemoryView));
    detail_->show();
}

void ChannelWindow::addGridActions()
{
    // The right-click menu of the grid; its keys work while the grid has the focus.
    struct ActionDef {
        const char* name;
        GridText text;
        QList<QKeySequence> keys;
        void (ChannelWindow::*run)();
    };
    const ActionDef defs[] = {
        {"actionGridCopy", GridText::MenuCopy, {QKeySequence::Copy}, &ChannelWindow::copySelectedRows},
        {"actionGridCut", GridText::MenuCut, {QKeySequence::Cut}, &ChannelWindow::cutSelectedRows},
        {"actionGridPaste", GridText::MenuPaste, {QKeySequence::Paste}, &ChannelWindow::pasteRows},
        {"actionGridDelete",
         GridText::MenuDelete,
         {QKeySequence(Qt::Key_Delete), QKeySequence(Qt::Key_Backspace)},
         &ChannelWindow::deleteSelectedRows},
        {"actionGridMoveUp", GridText::MenuMoveUp, {QKeySequence(Qt::ALT | Qt::Key_Up)}, &ChannelWindow::moveUp},
        {"actionGridMoveDown",
         GridText::MenuMoveDown,
         {QKeySequence(Qt::ALT | Qt::Key_Down)},
         &ChannelWindow::moveDown},
        {"actionGridInsert", GridText::MenuInsert, {QKeySequence(Qt::Key_Insert)}, &ChannelWindow::insertAtCurrentRow},
        {"actionGridSort", GridText::MenuSort, {}, &ChannelWindow::sortByFrequency},
    };
    for (const ActionDef& def : defs) {
        auto* action = new QAction(Text(def.text, language_), grid_);
        action->setObjectName(QLatin1String(def.name));
        action->setShortcuts(def.keys);
        action->setShortcutContext(Qt::WidgetShortcut);
        connect(action, &QAction::triggered, this, def.run);
        grid_->addAction(action);
    }
    grid_->setContextMenuPolicy(Qt::ActionsContextMenu);
}

QString ChannelWindow::selectedRowsText() const
{
    std::vector<int> ids;
    for (int row : selectedRows())
        ids.push_back(group_ == kMemoryView ? row + kNumberedChannels : row);
    return ChannelRowsToText(app_.Doc, mode(), group_ == kMemoryView ? 1 : group_, ids);
}

void ChannelWindow::copySelectedRows()
{
    if (!SaveShowGridData())
        return;
    QApplication::clipboard()->setText(selectedRowsText());
}

void ChannelWindow::cutSelectedRows()
{
    if (!SaveShowGridData())
        return;
    QApplication::clipboard()->setText(selectedRowsText());
    const GridRows rows = selectedRows();
    if (DeleteRowChannels(context(), group_, rows).deleted == 0)
        return;
    showRows(rows);
    edited(Text(GridText::CutStep, language_).arg(groupPlace()));
}

void ChannelWindow::pasteRows()
{
    if (!SaveShowGridData())
        return;
    const QString text = QApplication::clipboard()->text();
    auto work = std::make_unique<RadioDocument>(app_.Doc);
    const ChannelPaste paste =
        PasteChannelRows(text.toUtf8(), *work, language_, PasteTarget{mode(), group_, currentRow()});
    if (!paste.import.imported) {
        prompt_.tell(PromptId::ImportRefused, ImportRefusedText(paste.import, language_), PromptIcon::Exclamation);
        return;
    }
    if (paste.overwritten > 0 &&
        prompt_.ask(PromptId::PasteOverwrite, Text(GridText::PasteOverwrite, language_).arg(paste.overwritten),
                    PromptButtons::YesNo, PromptIcon::Question) != PromptAnswer::Yes)
        return;
    app_.Doc = *work;
    showRows(paste.rows);
    edited(Text(GridText::PasteStep, language_).arg(groupPlace()));
}

void ChannelWindow::goToRow(int row)
{
    // Through the view, which makes the row the start of a Shift selection; while a key is
    // still held (the cursor snapping back after a Shift+click) it would keep the old start,
    // so the view takes the row as in single selection, where keys do not count. Then the row
    // alone is selected.
    grid_->setSelectionMode(QAbstractItemView::SingleSelection);
    grid_->setCurrentCell(row - 1, kFrequencyColumn);
    grid_->setSelectionMode(QAbstractItemView::ExtendedSelection);
    grid_->selectionModel()->select(grid_->model()->index(row - 1, kFrequencyColumn),
                                    QItemSelectionModel::ClearAndSelect);
}

void ChannelWindow::moveCurrentRow(int step)
{
    if (!SaveShowGridData())
        return;
    const int row = currentRow();
    if (MoveRowChannel(app_.Doc, mode(), group_, row, step) != RenumberOutcome::Done)
        return;
    // The cursor goes with the channel, so repeated moves carry it further.
    goToRow(row + step);
    showRows({row, row + step});
    edited(Text(GridText::MoveStep, language_).arg(channelPlace(row)));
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
    const int row = currentRow();
    switch (InsertAtRow(app_.Doc, mode(), group_, row)) {
    case RenumberOutcome::Refused:
        prompt_.tell(PromptId::EditorNotice, Text(GridText::InsertRefused, language_));
        return;
    case RenumberOutcome::Nothing:
        return;
    case RenumberOutcome::Done:
        break;
    }
    showRows(allRows());
    edited(Text(GridText::InsertStep, language_).arg(channelPlace(row)));
}

void ChannelWindow::sortByFrequency()
{
    if (!SaveShowGridData())
        return;
    if (SortByFrequency(app_.Doc, mode(), group_) != RenumberOutcome::Done)
        return;
    showRows(allRows());
    edited(Text(GridText::SortStep, language_).arg(groupPlace()));
}

std::vector<int> ChannelWindow::allRows() const
{
    std::vector<int> rows;
    for (int r = 1; r <= shownRows(); ++r)
        rows.push_back(r);
    return rows;
}

void ChannelWindow::deleteSelectedRows()
{
    if (!SaveShowGridData())
        return;
    const GridRows rows = selectedRows();
    const RowsDeleted result = DeleteRowChannels(context(), group_, rows);
    if (result.deleted == 0)
        return;
    showRows(rows);
    edited(Text(GridText::DeleteStep, language_).arg(groupPlace()));
}

void ChannelWindow::onDetailPicked(DetailField field, int position, const QString& entry)
{
    if (loading_)
        return;
    const GridRows rows = selectedRows();
    if (rows.size() > 1) {
        // One pick for every selected channel, each through the same rule as a single pick.
        const std::vector<ChannelRecord*> channels = RowChannels(app_.Doc, group_, rows);
        const int stored = StoreDetailOnAll(channels, field, position, entry);
        if (stored == 0)
            return;
        if (field == DetailField::Public)
            detail_->applyPublicLock(position >= 1);
        edited(Text(GridText::SelectedStep, language_).arg(detail_->caption(field)).arg(stored).arg(groupPlace()));
        return;
    }
    const int row = singleRow(rows);
    ChannelRecord* ch = RowChannel(app_.Doc, group_, row);
    if (!ch)
        return;
    StoreDetail(*ch, field, position, entry);
    if (field == DetailField::Public)
        detail_->applyPublicLock(position >= 1);
    edited(StepName(EditText::FieldOf, language_, detail_->caption(field), channelPlace(row)));
}

void ChannelWindow::onReferencePicked(GroupReference ref, const QString& name)
{
    if (loading_ || group_ == kMemoryView)
        return;
    StoreReference(app_.Doc, ref, mode(), group_, name);
    edited(StepName(EditText::FieldOf, language_, groupPanel_->referenceCaption(ref), groupPlace()));
}

void ChannelWindow::onValidPicked(int position)
{
    if (loading_ || group_ == kMemoryView)
        return;
    switch (PickGroupValid(app_.Doc, mode(), group_, position)) {
    case GroupValidOutcome::SnappedBack:
        groupPanel_->selectValid(1);
        return;
    case GroupValidOutcome::Stored:
        InitComboWorkGroup();
        break;
    case GroupValidOutcome::StoredWithDefaultChannel:
        InitComboWorkGroup();
        // The group's reference lists were empty; they now offer its new channel, and the
        // panel shows it where row 1 is among several selected rows.
        showRows({1});
        break;
    }
    edited(StepName(EditText::FieldOf, language_, Text(ChannelText::GroupValid, language_), groupPlace()));
}

void ChannelWindow::ShowRB()
{
    detail_->setRogerList(RogerList(app_.Doc.Data, Text(ChannelText::Off, language_)));
}

void ChannelWindow::ShowDTMF()
{
    detail_->setCodeList(CodeList(app_.Doc.Data, Text(ChannelText::Off, language_)));
}

void ChannelWindow::RefreshModeList()
{
    if (!detail_->isVisible() || !detail_->selector(DetailField::Mode)->isVisible())
        return;
    const int16_t k = CoerceMode(app_.Doc.Data.Opt, ModeIndex(detail_->shownText(DetailField::Mode)));
    detail_->setModeList(ModeList(app_.Doc.Data, group_ == kMemoryView), ModeName(k));
    if (ChannelRecord* ch = RowChannel(app_.Doc, group_, currentRow()))
        StoreDetail(*ch, DetailField::Mode, detail_->selector(DetailField::Mode)->currentIndex(),
                    detail_->shownText(DetailField::Mode));
}

QString ChannelWindow::groupPlace() const
{
    return GroupPlaceText(mode(), GroupLetter(static_cast<int16_t>(group_)));
}

QString ChannelWindow::channelPlace(int row) const
{
    return ChannelPlaceText(mode(), GroupLetter(static_cast<int16_t>(group_)),
                            GetCHName(group_ == kMemoryView ? row + kNumberedChannels : row));
}

void ChannelWindow::edited(const QString& step)
{
    emit events_.documentEdited(step);
}

void ChannelWindow::reloadFromDocument()
{
    // What was being typed belongs to the document that is gone.
    editor_->hide();
    FlagScope loading(loading_, true);
    const QString off = Text(ChannelText::Off, language_);
    detail_->setRogerList(RogerList(app_.Doc.Data, off));
    detail_->setCodeList(CodeList(app_.Doc.Data, off));
    {
        const QSignalBlocker block(modeCombo_);
        modeCombo_->setCurrentIndex(mode());
    }
    onWorkModePicked(mode());
}
