#include "editors/channels/ChannelGridView.h"

#include "editors/channels/ChannelGridItems.h"
#include "i18n/ChannelTexts.h"
#include "i18n/GridTexts.h"

#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QHeaderView>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QTimer>

namespace {
constexpr int kGridRowsInSight = 10;
} // namespace

ChannelGridView::ChannelGridView(const PlanLibrary& plans, const AppSettings& settings,
                                 ChannelGridController& controller, UserPrompt& prompt, QWidget* parent)
    : QTableWidget(kNumberedChannels, 2, parent), plans_(plans), settings_(settings), controller_(controller),
      prompt_(prompt)
{
    setObjectName(QStringLiteral("MSFlexGrid1"));
    verticalHeader()->hide();
    verticalHeader()->setDefaultSectionSize(fontMetrics().height() + 8);
    horizontalHeader()->setSectionResizeMode(QHeaderView::Stretch);
    horizontalHeader()->setSectionsClickable(false);
    setEditTriggers(QAbstractItemView::NoEditTriggers);
    // Several rows are deleted, copied or edited together.
    setSelectionMode(QAbstractItemView::ExtendedSelection);
    setSelectionBehavior(QAbstractItemView::SelectItems);
    // Tab leaves the grid for the panels; the arrows move inside it.
    setTabKeyNavigation(false);
    setItemDelegateForColumn(kGridNameColumn, new FixedColumnDelegate(this));
    installEventFilter(this);
    viewport()->installEventFilter(this);
    // Ten rows stay in sight however small the screen; where the window has less room, its
    // content scrolls instead.
    setMinimumHeight(horizontalHeader()->sizeHint().height() +
                     kGridRowsInSight * verticalHeader()->defaultSectionSize() + 2 * frameWidth());

    const int lang = controller_.language();
    setHorizontalHeaderLabels({Text(ChannelText::HeaderChannel, lang), Text(ChannelText::HeaderFrequency, lang)});
    setAccessibleName(Text(ChannelText::WindowTitle, lang));

    connect(this, &QTableWidget::currentCellChanged, this,
            [this](int r, int c, int previousRow, int) { onCellEntered(r, c, previousRow); });
    // However the selection changes (a click, Shift or Ctrl with a click, the row header, Select
    // All, a paste or an undo), the panels show what is selected now: a pick there goes to these rows.
    connect(this, &QTableWidget::itemSelectionChanged, this, &ChannelGridView::rowsPicked);
    connect(this, &QTableWidget::cellDoubleClicked, this, [this](int r, int) {
        // A double-click on a name has already put the cursor on that row's frequency.
        if (r < 0 || r >= shownRows()) {
            prompt_.tell(PromptId::EditorNotice, FaultText(ChannelFault::GridDoubleClick));
            return;
        }
        emit editRequested(QString(), false);
    });
    addRowActions();
}

void ChannelGridView::addRowActions()
{
    // The right-click menu of the grid; its keys work while the grid has the focus.
    struct ActionDef {
        const char* name;
        GridText text;
        QList<QKeySequence> keys;
        void (ChannelGridView::*run)();
    };
    const ActionDef defs[] = {
        {"actionGridCopy", GridText::MenuCopy, {QKeySequence::Copy}, &ChannelGridView::copySelectedRows},
        {"actionGridCut", GridText::MenuCut, {QKeySequence::Cut}, &ChannelGridView::cutSelectedRows},
        {"actionGridPaste", GridText::MenuPaste, {QKeySequence::Paste}, &ChannelGridView::pasteRows},
        {"actionGridDelete",
         GridText::MenuDelete,
         {QKeySequence(Qt::Key_Delete), QKeySequence(Qt::Key_Backspace)},
         &ChannelGridView::deleteSelectedRows},
        {"actionGridMoveUp", GridText::MenuMoveUp, {QKeySequence(Qt::ALT | Qt::Key_Up)}, &ChannelGridView::moveUp},
        {"actionGridMoveDown",
         GridText::MenuMoveDown,
         {QKeySequence(Qt::ALT | Qt::Key_Down)},
         &ChannelGridView::moveDown},
        {"actionGridInsert",
         GridText::MenuInsert,
         {QKeySequence(Qt::Key_Insert)},
         &ChannelGridView::insertAtCurrentRow},
        {"actionGridSort", GridText::MenuSort, {}, &ChannelGridView::sortByFrequency},
    };
    for (const ActionDef& def : defs) {
        auto* action = new QAction(Text(def.text, controller_.language()), this);
        action->setObjectName(QLatin1String(def.name));
        action->setShortcuts(def.keys);
        action->setShortcutContext(Qt::WidgetShortcut);
        connect(action, &QAction::triggered, this, def.run);
        addAction(action);
    }
    setContextMenuPolicy(Qt::ActionsContextMenu);
}

void ChannelGridView::showGroupRows(int cursorRow)
{
    const QSignalBlocker block(this);
    // The grid keeps its 40 rows; the memory view hides those it does not use, which
    // spares rebuilding the rows on every switch.
    const int rows = controller_.rows();
    for (int r = 1; r <= kNumberedChannels; ++r) {
        if (isRowHidden(r - 1) != (r > rows))
            setRowHidden(r - 1, r > rows);
        for (int c : {kGridNameColumn, kGridFrequencyColumn}) {
            QTableWidgetItem* cell = item(r - 1, c);
            if (!cell) {
                cell = c == kGridNameColumn ? new QTableWidgetItem
                                            : new ChannelGridItem(plans_, settings_, controller_, r);
                cell->setTextAlignment(Qt::AlignCenter);
                if (c == kGridNameColumn) {
                    cell->setFlags(Qt::ItemIsEnabled);
                } else {
                    cell->setFlags(Qt::ItemIsEnabled | Qt::ItemIsSelectable);
                }
                setItem(r - 1, c, cell);
            }
            cell->setText(c == kGridNameColumn && r <= rows ? controller_.rowName(r) : QString());
        }
    }
    for (const ShownChannel& shown : controller_.shownChannels())
        showChannel(shown.row, *shown.channel);
    // The rows selected before (in another group, or before an undo) mean nothing here: the
    // grid shows one row selected, the one the document names.
    goToRow(cursorRow);
}

void ChannelGridView::showChannel(int row, const ChannelRecord& ch)
{
    // A damaged stored frequency is told about.
    const RowFrequency shown = controller_.rowFrequency(ch);
    tell(shown.notice);
    setCellText(row, shown.text);
}

void ChannelGridView::clearRow(int row)
{
    setCellText(row, QString());
}

void ChannelGridView::setCellText(int row, const QString& text)
{
    item(row - 1, kGridFrequencyColumn)->setText(text);
}

QRect ChannelGridView::cellRect(int row) const
{
    return visualItemRect(item(row - 1, kGridFrequencyColumn));
}

int ChannelGridView::cursorRow() const
{
    return currentRow() + 1;
}

GridRows ChannelGridView::selectedRows() const
{
    GridRows rows;
    for (const QTableWidgetItem* cell : selectedItems())
        if (cell->column() == kGridFrequencyColumn && !isRowHidden(cell->row()))
            rows.push_back(cell->row() + 1);
    if (rows.empty() && cursorRow() >= 1)
        rows.push_back(cursorRow());
    return NormalizedRows(rows, controller_.group());
}

int ChannelGridView::singleRow(const GridRows& rows) const
{
    return rows.empty() ? cursorRow() : rows.front();
}

void ChannelGridView::goToRow(int row)
{
    // Through the view, which makes the row the start of a Shift selection; while a key is
    // still held (the cursor snapping back after a Shift+click) it would keep the old start,
    // so the view takes the row as in single selection, where keys do not count. Then the row
    // alone is selected.
    setSelectionMode(QAbstractItemView::SingleSelection);
    setCurrentCell(row - 1, kGridFrequencyColumn);
    setSelectionMode(QAbstractItemView::ExtendedSelection);
    selectionModel()->select(model()->index(row - 1, kGridFrequencyColumn), QItemSelectionModel::ClearAndSelect);
}

void ChannelGridView::selectRows(const GridRows& rows)
{
    if (rows.empty())
        return;
    goToRow(rows.front());
    QItemSelection selection;
    for (int row : rows) {
        if (row < 1 || row > shownRows())
            continue;
        const QModelIndex cell = model()->index(row - 1, kGridFrequencyColumn);
        selection.select(cell, cell);
    }
    // As the selection in the making, like a range dragged with the mouse: a Shift range from
    // the cursor then replaces it, while Ctrl+click adds to it.
    selectionModel()->select(selection, QItemSelectionModel::ClearAndSelect | QItemSelectionModel::Current);
}

void ChannelGridView::scrollToRow(int row)
{
    scrollTo(model()->index(row - 1, kGridFrequencyColumn));
}

void ChannelGridView::onCellEntered(int tableRow, int tableColumn, int previousRow)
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
            if (cursorRow() == row && selectedItems().isEmpty())
                goToRow(row);
        });
        return;
    }
    if (tableRow != previousRow)
        emit rowsPicked();
}

bool ChannelGridView::commitPending()
{
    return !commitPending_ || commitPending_();
}

void ChannelGridView::tell(const std::optional<GridNotice>& notice)
{
    if (notice)
        prompt_.tell(notice->id, notice->text, notice->icon);
}

void ChannelGridView::copySelectedRows()
{
    if (!commitPending())
        return;
    QApplication::clipboard()->setText(controller_.rowsText(selectedRows()));
}

void ChannelGridView::cutSelectedRows()
{
    if (!commitPending())
        return;
    const GridRows rows = selectedRows();
    QApplication::clipboard()->setText(controller_.rowsText(rows));
    emit changed(controller_.cutRows(rows));
}

void ChannelGridView::pasteRows()
{
    if (!commitPending())
        return;
    PastePlan plan = controller_.preparePaste(QApplication::clipboard()->text(), cursorRow());
    if (plan.refusal) {
        tell(plan.refusal);
        return;
    }
    if (plan.question && prompt_.ask(plan.question->id, plan.question->text, PromptButtons::YesNo,
                                     plan.question->icon) != PromptAnswer::Yes)
        return;
    const GridChange change = controller_.applyPaste(plan);
    emit changed(change);
    // What came in is selected, ready to be given a setting together or taken out again.
    if (change.stored())
        selectRows(change.rows);
}

void ChannelGridView::moveCurrentRow(int step)
{
    if (!commitPending())
        return;
    const int row = cursorRow();
    const GridChange change = controller_.moveRow(row, step);
    if (!change.stored())
        return;
    // The cursor goes with the channel, so repeated moves carry it further.
    goToRow(row + step);
    emit changed(change);
}

void ChannelGridView::insertAtCurrentRow()
{
    if (!commitPending())
        return;
    emit changed(controller_.insertAt(cursorRow()));
}

void ChannelGridView::sortByFrequency()
{
    if (!commitPending())
        return;
    emit changed(controller_.sortByFrequency());
}

void ChannelGridView::deleteSelectedRows()
{
    if (!commitPending())
        return;
    emit changed(controller_.deleteRows(selectedRows()));
}

bool ChannelGridView::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == viewport() &&
        (event->type() == QEvent::MouseButtonPress || event->type() == QEvent::MouseButtonRelease ||
         event->type() == QEvent::MouseButtonDblClick || event->type() == QEvent::MouseMove)) {
        // Shift+click and Ctrl+click on a channel name extend the selection as they do on its
        // frequency: the click goes to the frequency cell of the same row.
        const auto* mouse = static_cast<QMouseEvent*>(event);
        const QPointF at = mouse->position();
        const int row = rowAt(static_cast<int>(at.y()));
        // A right-click inside the selection opens the menu for the selected rows and leaves
        // them as they are, the cursor and the row a Shift+click extends from too: Qt would make
        // the clicked row the start of the next Shift range. The menu comes from its own event.
        if (mouse->button() == Qt::RightButton && event->type() != QEvent::MouseMove && row >= 0 &&
            selectionModel()->isSelected(model()->index(row, kGridFrequencyColumn)))
            return true;
        if ((mouse->modifiers() & (Qt::ShiftModifier | Qt::ControlModifier)) && row >= 0 &&
            columnAt(static_cast<int>(at.x())) == kGridNameColumn) {
            const QRect cell = visualRect(model()->index(row, kGridFrequencyColumn));
            const QPointF moved(cell.center().x(), at.y());
            QMouseEvent redirected(mouse->type(), moved, viewport()->mapToGlobal(moved), mouse->button(),
                                   mouse->buttons(), mouse->modifiers(), mouse->pointingDevice());
            QCoreApplication::sendEvent(watched, &redirected);
            return true;
        }
    }
    if (watched == this && event->type() == QEvent::KeyPress) {
        const auto* key = static_cast<QKeyEvent*>(event);
        if (key->key() == Qt::Key_Return || key->key() == Qt::Key_Enter || key->key() == Qt::Key_F2) {
            emit editRequested(QString(), false);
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
                emit editRequested(text, true);
            return true;
        }
    }
    return false;
}
