#include "editors/channels/ChannelCellEditor.h"

#include "editors/channels/ChannelGridView.h"
#include "editors/channels/FrequencyEditor.h"
#include "i18n/ChannelTexts.h"
#include "session/ChannelGridController.h"

#include <QApplication>
#include <QHeaderView>
#include <QKeyEvent>
#include <QScopedValueRollback>
#include <QScrollBar>
#include <QTimer>

ChannelCellEditor::ChannelCellEditor(ChannelGridController& controller, UserPrompt& prompt, ChannelGridView& grid)
    : QObject(&grid), controller_(controller), prompt_(prompt), grid_(grid)
{
    line_ = new FrequencyEditor(grid_.viewport());
    line_->hide();
    connect(line_, &FrequencyEditor::enterPressed, this, [this] {
        // A refused text stays in the editor to be corrected.
        if (keepRejectedText())
            return;
        if (grid_.currentColumn() == kGridFrequencyColumn && line_->text().isEmpty())
            nextLine();
        else
            nextCol();
    });
    connect(line_, &FrequencyEditor::escapePressed, this, &ChannelCellEditor::cancel);
    connect(line_, &FrequencyEditor::movePressed, this, [this](int key) {
        // A refused text stays in the editor, and the cursor with it.
        if (!commit())
            return;
        grid_.setFocus();
        QKeyEvent move(QEvent::KeyPress, key, Qt::NoModifier);
        QCoreApplication::sendEvent(&grid_, &move);
    });
    // The editor stays over its cell when the grid scrolls.
    for (QScrollBar* bar : {grid_.verticalScrollBar(), grid_.horizontalScrollBar()})
        connect(bar, &QScrollBar::valueChanged, this, [this] { place(); });
    // A column that takes a new width (a wider window, a scroll bar that comes or goes) is
    // laid out after its signal: the editor follows once that is done.
    connect(grid_.horizontalHeader(), &QHeaderView::sectionResized, this,
            [this] { QTimer::singleShot(0, this, [this] { place(); }); });
    // So does a grid that takes a new height: scrolled to its end, it keeps the last row at
    // the bottom, which moves the rows without a scroll.
    viewport_ = grid_.viewport();
    viewport_->installEventFilter(this);
    connect(&grid_, &QTableWidget::currentCellChanged, this, [this](int r, int c, int, int) { onCellEntered(r, c); });
}

void ChannelCellEditor::start()
{
    live_ = true;
    // Leaving the editor in any way commits it: to the grid, to a selector, to another window.
    focusWatch_ = connect(qApp, &QApplication::focusChanged, this, [this](QWidget*, QWidget* now) {
        if (line_->isVisible() && now != line_)
            commit();
    });
}

void ChannelCellEditor::stop()
{
    // Widgets lose their focus while they are destroyed: nothing may be committed then.
    disconnect(focusWatch_);
    live_ = false;
}

bool ChannelCellEditor::isOpen() const
{
    return line_->isVisible();
}

void ChannelCellEditor::tell(const std::optional<GridNotice>& notice)
{
    if (notice)
        prompt_.tell(notice->id, notice->text, notice->icon);
}

void ChannelCellEditor::open(const QString& typed, bool startTyping)
{
    const int row = grid_.cursorRow();
    const int column = grid_.currentColumn();
    if (!controller_.beginEdit(row, column)) {
        prompt_.tell(PromptId::EditorNotice, FaultText(ChannelFault::EnterGridEdit));
        return;
    }
    if (column != kGridFrequencyColumn)
        return;
    // Typing on a row starts the editor with what was typed, as in a spreadsheet.
    line_->setText(startTyping ? typed : grid_.item(row - 1, kGridFrequencyColumn)->text());
    place();
    line_->show();
    line_->setFocus();
    if (startTyping)
        line_->deselect();
    else
        line_->selectAll();
}

bool ChannelCellEditor::keepRejectedText()
{
    const std::optional<GridNotice> refused = controller_.rejection(line_->text());
    if (!refused)
        return false;
    {
        // The box takes the focus for a moment; that must not commit the text it is about.
        const QScopedValueRollback committing(committing_, true);
        tell(refused);
    }
    line_->show();
    line_->setFocus();
    line_->selectAll();
    return true;
}

void ChannelCellEditor::reopen(const QString& text)
{
    const int row = controller_.editRow();
    if (row < 1 || row > grid_.shownRows())
        return;
    if (grid_.cursorRow() != row)
        grid_.setCurrentCell(row - 1, kGridFrequencyColumn);
    controller_.setEditColumn(kGridFrequencyColumn);
    line_->setText(text);
    place();
    line_->show();
    line_->setFocus();
    line_->selectAll();
}

void ChannelCellEditor::place()
{
    const int row = controller_.editRow();
    if (row < 1 || row > grid_.shownRows())
        return;
    line_->setGeometry(grid_.cellRect(row));
}

void ChannelCellEditor::cancel()
{
    line_->hide();
    grid_.setFocus();
}

void ChannelCellEditor::discard()
{
    line_->hide();
}

void ChannelCellEditor::clear()
{
    line_->clear();
}

bool ChannelCellEditor::commit()
{
    if (!line_->isVisible() || committing_)
        return true;
    const QScopedValueRollback committing(committing_, true);
    line_->hide();
    const QString text = line_->text();
    const TypedCommit commit = controller_.commitTyped(text);
    if (commit.refused) {
        // Left for elsewhere with a refused text: told, the channel stays as it was, and the text
        // waits in the editor on its own row again; only Escape throws it away.
        tell(commit.change.notice);
        if (live_)
            reopen(text);
        return false;
    }
    if (!commit.change.stored())
        return true;
    if (!commit.cellText.isEmpty())
        grid_.setCellText(controller_.editRow(), commit.cellText);
    tell(commit.change.notice);
    // As after any action on rows: the group's reference lists offer its channels as they are
    // now (with the last one the group itself went, whose references are then not re-checked),
    // and the panel of several selected rows shows what they share now.
    if (live_)
        emit rowsStored(commit.change.rows);
    emit edited(commit.change.step);
    return true;
}

void ChannelCellEditor::nextLine()
{
    if (!commit())
        return;
    const int rows = grid_.shownRows();
    if (rows <= 0) {
        prompt_.tell(PromptId::EditorNotice, FaultText(ChannelFault::GridNextLine));
        return;
    }
    const int next = grid_.cursorRow() >= rows ? 1 : grid_.cursorRow() + 1;
    grid_.setCurrentCell(next - 1, kGridFrequencyColumn);
    grid_.setFocus();
}

void ChannelCellEditor::nextCol()
{
    // One data column: past it the cursor goes to the next row.
    if (grid_.currentColumn() < kGridFrequencyColumn) {
        if (!commit())
            return;
        grid_.setCurrentCell(grid_.currentRow(), kGridFrequencyColumn);
        return;
    }
    nextLine();
}

void ChannelCellEditor::onCellEntered(int tableRow, int tableColumn)
{
    // An open editor here holds a refused text (any other was stored when the focus left it):
    // the cursor goes back to its row once the click or key that moved it is done.
    if (tableRow < 0 || tableColumn == kGridNameColumn)
        return;
    if (line_->isVisible() && tableRow != controller_.editRow() - 1) {
        QTimer::singleShot(0, this, [this] {
            const int row = controller_.editRow();
            if (!line_->isVisible() || row < 1 || row > grid_.shownRows())
                return;
            grid_.goToRow(row);
            line_->setFocus();
        });
    }
}

bool ChannelCellEditor::eventFilter(QObject* watched, QEvent* event)
{
    // The viewport as it was when watched: the grid is not asked, as its own destruction sends
    // the viewport events after the grid's part of it is gone.
    if (watched == viewport_ && event->type() == QEvent::Resize) {
        // The grid lays its rows out for the new height first (this filter comes before its
        // own), then the editor follows, before anything else looks at it.
        watched->removeEventFilter(this);
        QCoreApplication::sendEvent(watched, event);
        watched->installEventFilter(this);
        place();
        return true;
    }
    return false;
}
