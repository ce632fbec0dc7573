#include "editors/channels/ChannelWindow.h"

#include "document/Conversions.h"
#include "editors/channels/ChannelDetailPanel.h"
#include "editors/channels/ChannelGridItems.h"
#include "editors/channels/FrequencyEditor.h"
#include "editors/channels/GroupPanel.h"
#include "i18n/ChannelTexts.h"
#include "i18n/GridTexts.h"
#include "i18n/Texts.h"

#include <QAction>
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
#include <QTableWidget>
#include <QTimer>
#include <QVBoxLayout>

namespace {
constexpr int kGridRowsInSight = 10;
} // namespace

// The channel window's widgets and how their signals reach the window; what the window does
// with them is in ChannelWindow.cpp.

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
    grid_->setItemDelegateForColumn(kGridNameColumn, new FixedColumnDelegate(grid_));
    grid_->installEventFilter(this);
    // Ten rows stay in sight however small the screen; where the window has less room, its
    // content scrolls instead.
    grid_->setMinimumHeight(grid_->horizontalHeader()->sizeHint().height() +
                            kGridRowsInSight * grid_->verticalHeader()->defaultSectionSize() + 2 * grid_->frameWidth());
    left->addWidget(grid_, 1);

    editor_ = new FrequencyEditor(grid_->viewport());
    editor_->hide();
    connect(editor_, &FrequencyEditor::enterPressed, this, [this] {
        // A refused text stays in the editor to be corrected.
        if (keepRejectedText())
            return;
        if (grid_->currentColumn() == kGridFrequencyColumn && editor_->text().isEmpty())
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
    // So does a grid that takes a new height: scrolled to its end, it keeps the last row at
    // the bottom, which moves the rows without a scroll.
    grid_->viewport()->installEventFilter(this);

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

    connect(modeCombo_, &QComboBox::activated, this, [this](int index) { onWorkModePicked(index); });
    connect(groupCombo_, &QComboBox::activated, this,
            [this](int index) { onGroupPicked(GroupNumber(groupCombo_->itemText(index))); });
    connect(workGroupCombo_, &QComboBox::activated, this,
            [this](int index) { edited(controller_.pickWorkGroup(workGroupCombo_->itemText(index))); });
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
        setWindowTitle(Text(ChannelText::WindowTitle, controller_.language()));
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
    const int lang = controller_.language();
    setWindowTitle(Text(ChannelText::WindowTitle, lang));
    findChild<QLabel*>(QStringLiteral("ComboWorkModeLabel"))->setText(Text(ChannelText::WorkModeLabel, lang));
    findChild<QLabel*>(QStringLiteral("ComboGroupLabel"))->setText(Text(ChannelText::GroupLabel, lang));
    findChild<QLabel*>(QStringLiteral("ComboWorkGroupLabel"))->setText(Text(ChannelText::WorkGroupLabel, lang));
    modeCombo_->addItems({Text(ChannelText::WorkModeCB, lang), Text(ChannelText::WorkModeHF, lang)});
    grid_->setHorizontalHeaderLabels(
        {Text(ChannelText::HeaderChannel, lang), Text(ChannelText::HeaderFrequency, lang)});
    grid_->setAccessibleName(Text(ChannelText::WindowTitle, lang));
    closeButton_->setText(Text(Cap::Close, lang));
    detail_->setRogerList(controller_.rogerList());
    detail_->setCodeList(controller_.codeList());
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
        auto* action = new QAction(Text(def.text, controller_.language()), grid_);
        action->setObjectName(QLatin1String(def.name));
        action->setShortcuts(def.keys);
        action->setShortcutContext(Qt::WidgetShortcut);
        connect(action, &QAction::triggered, this, def.run);
        grid_->addAction(action);
    }
    grid_->setContextMenuPolicy(Qt::ActionsContextMenu);
}

void ChannelWindow::showRowNames()
{
    // The grid keeps its 40 rows; the memory view hides those it does not use, which
    // spares rebuilding the rows on every switch.
    const int rows = controller_.rows();
    for (int r = 1; r <= kNumberedChannels; ++r) {
        if (grid_->isRowHidden(r - 1) != (r > rows))
            grid_->setRowHidden(r - 1, r > rows);
        for (int c : {kGridNameColumn, kGridFrequencyColumn}) {
            QTableWidgetItem* item = grid_->item(r - 1, c);
            if (!item) {
                item = c == kGridNameColumn ? new QTableWidgetItem : new ChannelGridItem(app_, controller_, r);
                item->setTextAlignment(Qt::AlignCenter);
                if (c == kGridNameColumn) {
                    item->setFlags(Qt::ItemIsEnabled);
                } else {
                    item->setFlags(Qt::ItemIsEnabled | Qt::ItemIsSelectable);
                }
                grid_->setItem(r - 1, c, item);
            }
            item->setText(c == kGridNameColumn && r <= rows ? controller_.rowName(r) : QString());
        }
    }
}
