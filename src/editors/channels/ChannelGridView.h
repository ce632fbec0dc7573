#pragma once

#include "rules/ChannelRules.h"
#include "session/ChannelGridController.h"

#include <functional>

#include <QTableWidget>

class UserPrompt;
struct AppSettings;
struct PlanLibrary;

// The grid MSFlexGrid1 of the group on show: a row per channel, its name and its frequency.
// It owns what is selected and where the cursor is, the keys and the right-click menu of
// the grid, and the actions on rows (copy, cut, paste, delete, move, insert, sort). What an
// action did is announced for the window to show in every panel; a frequency still being
// typed is stored first, through the hook the window gives.
class ChannelGridView final : public QTableWidget {
    Q_OBJECT
public:
    // The document is only read, to describe rows to a screen reader and to mark channels
    // outside the licence plan (the installed plans, the one the settings name); every change
    // goes through the controller.
    ChannelGridView(const PlanLibrary& plans, const AppSettings& settings, ChannelGridController& controller,
                    UserPrompt& prompt, QWidget* parent = nullptr);

    // Stores a frequency still being typed; false when it was refused, and the action waits.
    void setCommitPending(std::function<bool()> commit) { commitPending_ = std::move(commit); }

    // The cursor's row (1-based; 0 when none) and the rows of the group on show.
    int cursorRow() const;
    int shownRows() const { return controller_.rows(); }
    // The selected rows of the group on show (1-based), at least the cursor's.
    GridRows selectedRows() const;
    // The row whose channel the panel shows when at most one is selected: the selected row,
    // which Ctrl+click can leave apart from the cursor, else the cursor's.
    int singleRow(const GridRows& rows) const;
    // The cursor on a row (1-based), the row alone selected.
    void goToRow(int row);
    // The cursor on the first of the rows, all of them selected.
    void selectRows(const GridRows& rows);
    void scrollToRow(int row);

    // The group on show again: its row names, the frequencies of its channels and the cursor
    // on `cursorRow` alone selected. Quietly: the caller shows the panels for that row.
    void showGroupRows(int cursorRow);
    // The grid text of a row's channel, or an empty row.
    void showChannel(int row, const ChannelRecord& ch);
    void clearRow(int row);
    void setCellText(int row, const QString& text);
    QRect cellRect(int row) const;

signals:
    // The rows the panels follow may be others now (a new selection, the cursor on another row).
    void rowsPicked();
    // Enter, F2 or a double-click edit the cursor's frequency; a typed digit or point starts a
    // new text with it.
    void editRequested(const QString& typed, bool startTyping);
    // An action on rows: what it reports is told, its rows shown and its step announced.
    void changed(const GridChange& change);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void addRowActions();
    void onCellEntered(int tableRow, int tableColumn, int previousRow);
    bool commitPending();
    void tell(const std::optional<GridNotice>& notice);
    void copySelectedRows();
    void cutSelectedRows();
    void pasteRows();
    void deleteSelectedRows();
    // Move Up/Down, Insert and Sort by Frequency renumber channels; references follow.
    void moveCurrentRow(int step);
    void moveUp() { moveCurrentRow(-1); }
    void moveDown() { moveCurrentRow(1); }
    void insertAtCurrentRow();
    void sortByFrequency();

    const PlanLibrary& plans_;
    const AppSettings& settings_;
    ChannelGridController& controller_;
    UserPrompt& prompt_;
    std::function<bool()> commitPending_;
};
