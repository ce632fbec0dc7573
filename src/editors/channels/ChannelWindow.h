#pragma once

#include "rules/ChannelRules.h"
#include "session/ChannelGridController.h"

#include <optional>
#include <vector>

#include <QWidget>

class ChannelDetailPanel;
class DocumentEvents;
class FrequencyEditor;
class GroupPanel;
class QComboBox;
class QGroupBox;
class QPushButton;
class QTableWidget;
class UserPrompt;
struct AppState;
struct ChangePlace;
enum class ChannelFault;
struct ChannelRecord;

// The channel window frmCommChInfo: work mode, group and work group selectors, the grid of
// a group's channel frequencies, and the panels of the group and of the current channel.
// Every change goes straight into the document.
class ChannelWindow final : public QWidget {
    Q_OBJECT
public:
    ChannelWindow(AppState& app, UserPrompt& prompt, DocumentEvents& events, QWidget* parent = nullptr);
    ~ChannelWindow() override;

    // Rebuild the detail panel's lists after the DTMF codes or roger-beep sequences changed.
    void ShowDTMF();
    void ShowRB();
    // The enabled modulations changed: the shown channel's "Mode" list is rebuilt and its
    // re-checked modulation written back like a pick.
    void RefreshModeList();
    // Re-shows one grid row (1-based) from the document.
    void reShowGrid(int row);
    // Commits a frequency still being typed; nothing when the editor is closed.
    // Stores what the editor holds; false when the text was refused: it is then back in the
    // editor on its own row, after the message, and the caller leaves what it was about to do.
    bool SaveShowGridData();
    void EnterGridEdit();
    void GridNextLine();
    void GridNextCol();
    void SetEditNoVisable();
    void InitComboWorkGroup();
    // Shows the document again as on opening, after it was replaced under the window (Undo,
    // Redo); a value being typed is dropped and nothing is written back.
    void reloadFromDocument();
    // Shows where a change (an Undo or Redo, an import, a plan, a merge) put channels: its group
    // on show, the rows it changed selected. A place in the other work mode is left alone, as
    // going there would change the document's work mode.
    void showChange(const ChangePlace& place);

    // The group on show (1..10, 11 for the memory view) and the grid's current row (1-based).
    int shownGroup() const { return controller_.group(); }
    int currentRow() const;
    // Rows of the group on show: 40, or 6 in the memory view.
    int shownRows() const;

    QTableWidget* grid() const { return grid_; }
    FrequencyEditor* frequencyEditor() const { return editor_; }
    ChannelDetailPanel* detailPanel() const { return detail_; }
    GroupPanel* groupPanel() const { return groupPanel_; }
    QComboBox* workModeSelector() const { return modeCombo_; }
    QComboBox* groupSelector() const { return groupCombo_; }
    QComboBox* workGroupSelector() const { return workGroupCombo_; }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    // Building the window: its layout, selectors, grid and panels, and the grid's actions.
    void InitShowGrid();
    void ChangShowByLanguage();
    void addGridActions();
    // The grid's row names for the group on show; rows the memory view does not use are hidden.
    void showRowNames();
    void onWorkModePicked(int mode);
    void onGroupPicked(int group);
    void SetGridData();
    void ShowChIfoData(const ChannelRecord& ch, int row);
    void ShowChIfoDataOther(int row);
    void showGroupReferences();
    void onCellEntered(int tableRow, int tableColumn, int previousRow);
    void onDetailPicked(DetailField field, int position, const QString& entry);
    void onReferencePicked(GroupReference ref, const QString& name);
    void onValidPicked(int position);
    // Shows text in the editor on the row it was typed on, with the cursor there.
    void reopenEditor(const QString& text);
    // The row whose channel the panel shows when at most one is selected: the selected row,
    // which Ctrl+click can leave apart from the cursor, else the cursor's.
    int singleRow(const GridRows& rows) const;
    void placeEditor();
    void cancelEdit();
    // Opens the editor on the current row with the row's text, or with `typed` as the start
    // of a new text.
    void openEditor(const QString& typed, bool startTyping);
    // A refused text in the editor is told about and kept there for correction.
    bool keepRejectedText();
    // The selected rows of the group on show (1-based), at least the current one.
    GridRows selectedRows() const;
    // Shows rows again after an action changed their channels, with the group's references.
    void showRows(const GridRows& rows);
    // Tells what an action reports, then shows its rows and announces its step.
    void present(const GridChange& change);
    void tell(const std::optional<GridNotice>& notice);
    void deleteSelectedRows();
    void copySelectedRows();
    void cutSelectedRows();
    void pasteRows();
    // Move Up/Down, Insert and Sort by Frequency renumber channels; references follow.
    void moveCurrentRow(int step);
    // The cursor on a row (1-based), the row alone selected.
    void goToRow(int row);
    // The cursor on the first of the rows, all of them selected.
    void selectRows(const GridRows& rows);
    void moveUp();
    void moveDown();
    void insertAtCurrentRow();
    void sortByFrequency();
    // The detail panel of the current row, or of every selected channel together.
    void showDetailOfSelection();
    void fault(ChannelFault which);
    // Announces a stored change under the name of its undo step.
    void edited(const QString& step);
    // The grid text of a channel's stored frequency; a damaged one is told about.
    QString shownFrequency(const ChannelRecord& ch);

    AppState& app_;
    UserPrompt& prompt_;
    DocumentEvents& events_;
    ChannelGridController controller_;
    bool loading_ = false;
    bool opened_ = false;
    bool committing_ = false;
    QMetaObject::Connection focusWatch_;

    QGroupBox* modeBox_ = nullptr;
    QComboBox* modeCombo_ = nullptr;
    QComboBox* groupCombo_ = nullptr;
    QComboBox* workGroupCombo_ = nullptr;
    QTableWidget* grid_ = nullptr;
    FrequencyEditor* editor_ = nullptr;
    GroupPanel* groupPanel_ = nullptr;
    ChannelDetailPanel* detail_ = nullptr;
    QPushButton* closeButton_ = nullptr;
};
