#include "editors/channels/ChannelWindow.h"

#include "editors/channels/FrequencyEditor.h"

#include <QCoreApplication>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QScopedValueRollback>
#include <QTableWidget>

// The frequency editor laid over its grid cell, and the keys of the grid that open it: what a
// typed text does is the controller's answer, shown here.

void ChannelWindow::EnterGridEdit()
{
    openEditor(QString(), false);
}

void ChannelWindow::openEditor(const QString& typed, bool startTyping)
{
    const int row = currentRow();
    const int column = grid_->currentColumn();
    if (!controller_.beginEdit(row, column)) {
        fault(ChannelFault::EnterGridEdit);
        return;
    }
    if (column != kGridFrequencyColumn)
        return;
    // Typing on a row starts the editor with what was typed, as in a spreadsheet.
    editor_->setText(startTyping ? typed : grid_->item(row - 1, kGridFrequencyColumn)->text());
    placeEditor();
    editor_->show();
    editor_->setFocus();
    if (startTyping)
        editor_->deselect();
    else
        editor_->selectAll();
}

bool ChannelWindow::keepRejectedText()
{
    const std::optional<GridNotice> refused = controller_.rejection(editor_->text());
    if (!refused)
        return false;
    {
        // The box takes the focus for a moment; that must not commit the text it is about.
        const QScopedValueRollback committing(committing_, true);
        tell(refused);
    }
    editor_->show();
    editor_->setFocus();
    editor_->selectAll();
    return true;
}

void ChannelWindow::reopenEditor(const QString& text)
{
    const int row = controller_.editRow();
    if (row < 1 || row > shownRows())
        return;
    if (currentRow() != row)
        grid_->setCurrentCell(row - 1, kGridFrequencyColumn);
    controller_.setEditColumn(kGridFrequencyColumn);
    editor_->setText(text);
    placeEditor();
    editor_->show();
    editor_->setFocus();
    editor_->selectAll();
}

void ChannelWindow::placeEditor()
{
    const int row = controller_.editRow();
    if (row < 1 || row > shownRows())
        return;
    editor_->setGeometry(grid_->visualItemRect(grid_->item(row - 1, kGridFrequencyColumn)));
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
    const QScopedValueRollback committing(committing_, true);
    editor_->hide();
    const QString text = editor_->text();
    const TypedCommit commit = controller_.commitTyped(text);
    if (commit.refused) {
        // Left for elsewhere with a refused text: told, the channel stays as it was, and the text
        // waits in the editor on its own row again; only Escape throws it away.
        tell(commit.change.notice);
        if (opened_)
            reopenEditor(text);
        return false;
    }
    if (!commit.change.stored())
        return true;
    if (!commit.cellText.isEmpty())
        grid_->item(controller_.editRow() - 1, kGridFrequencyColumn)->setText(commit.cellText);
    tell(commit.change.notice);
    // As after any action on rows: the group's reference lists offer its channels as they are
    // now (with the last one the group itself went, whose references are then not re-checked),
    // and the panel of several selected rows shows what they share now.
    if (opened_)
        showRows(commit.change.rows);
    edited(commit.change.step);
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
    grid_->setCurrentCell(next - 1, kGridFrequencyColumn);
    grid_->setFocus();
}

void ChannelWindow::GridNextCol()
{
    // One data column: past it the cursor goes to the next row.
    if (grid_->currentColumn() < kGridFrequencyColumn) {
        if (!SaveShowGridData())
            return;
        grid_->setCurrentCell(grid_->currentRow(), kGridFrequencyColumn);
        return;
    }
    GridNextLine();
}

bool ChannelWindow::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == grid_->viewport() && event->type() == QEvent::Resize) {
        // The grid lays its rows out for the new height first (this filter comes before its
        // own), then the editor follows, before anything else looks at it.
        watched->removeEventFilter(this);
        QCoreApplication::sendEvent(watched, event);
        watched->installEventFilter(this);
        placeEditor();
        return true;
    }
    if (watched == grid_->viewport() &&
        (event->type() == QEvent::MouseButtonPress || event->type() == QEvent::MouseButtonRelease ||
         event->type() == QEvent::MouseButtonDblClick || event->type() == QEvent::MouseMove)) {
        // Shift+click and Ctrl+click on a channel name extend the selection as they do on its
        // frequency: the click goes to the frequency cell of the same row.
        const auto* mouse = static_cast<QMouseEvent*>(event);
        const QPointF at = mouse->position();
        const int row = grid_->rowAt(static_cast<int>(at.y()));
        if ((mouse->modifiers() & (Qt::ShiftModifier | Qt::ControlModifier)) && row >= 0 &&
            grid_->columnAt(static_cast<int>(at.x())) == kGridNameColumn) {
            const QRect cell = grid_->visualRect(grid_->model()->index(row, kGridFrequencyColumn));
            const QPointF moved(cell.center().x(), at.y());
            QMouseEvent redirected(mouse->type(), moved, grid_->viewport()->mapToGlobal(moved), mouse->button(),
                                   mouse->buttons(), mouse->modifiers(), mouse->pointingDevice());
            QCoreApplication::sendEvent(watched, &redirected);
            return true;
        }
    }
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
