#pragma once

#include "rules/ChannelRules.h"
#include "session/ChannelGridController.h"

#include <optional>

#include <QTableWidget>
#include <QWidget>

class ChannelCellEditor;
class ChannelDetailPanel;
class ChannelGridView;
class DocumentEditor;
class FrequencyEditor;
class GroupPanel;
class QComboBox;
class QGroupBox;
class QPushButton;
class UserPrompt;
struct PlanLibrary;
struct ChangePlace;
enum class ChannelFault;
struct ChannelRecord;

// The channel window frmCommChInfo: work mode, group and work group selectors, the grid of
// a group's channel frequencies with its in-place editor, and the panels of the group and of
// the selected channels. Each part keeps its own state; the window puts them together and
// shows what one part changed in the others. Every change goes straight into the document.
class ChannelWindow final : public QWidget {
    Q_OBJECT
public:
    // Every change goes through `editor`; the plans mark the channels outside the licence plan.
    ChannelWindow(DocumentEditor& editor, const PlanLibrary& plans, UserPrompt& prompt, QWidget* parent = nullptr);
    ~ChannelWindow() override;

    // Stores a frequency still being typed; nothing when the editor is closed. False when the
    // text was refused: it is then back in the editor on its own row, after the message, and
    // the caller leaves what it was about to do.
    bool SaveShowGridData();
    // Opens the editor on the current row, as Enter does.
    void EnterGridEdit();
    // Shows where a change (an Undo or Redo, an import, a plan, a merge) put channels: its group
    // on show, the rows it changed selected. A place in the other work mode is left alone, as
    // going there would change the document's work mode.
    void showChange(const ChangePlace& place);

    // The group on show (1..10, 11 for the memory view) and the grid's current row (1-based).
    int shownGroup() const { return controller_.group(); }
    int currentRow() const;
    // Rows of the group on show: 40, or 6 in the memory view.
    int shownRows() const;

    QTableWidget* grid() const;
    FrequencyEditor* frequencyEditor() const;
    ChannelDetailPanel* detailPanel() const { return detail_; }
    GroupPanel* groupPanel() const { return groupPanel_; }
    QComboBox* workModeSelector() const { return modeCombo_; }
    QComboBox* groupSelector() const { return groupCombo_; }
    QComboBox* workGroupSelector() const { return workGroupCombo_; }

private:
    void buildSelectors();
    void setTexts();
    void connectParts();
    void onWorkModePicked(int mode);
    void onGroupPicked(int group);
    void InitComboWorkGroup();
    // The group on show again, with the panel of the row the document names.
    void SetGridData();
    // Re-shows one grid row (1-based) from the document.
    void reShowGrid(int row);
    void ShowChIfoData(const ChannelRecord& ch, int row);
    void ShowChIfoDataOther(int row);
    void SetEditNoVisable();
    void showGroupReferences();
    // The detail panel of the current row, or of every selected channel together.
    void showDetailOfSelection();
    // Shows rows again after an action changed their channels, with the group's references.
    void showRows(const GridRows& rows);
    // Tells what an action reports, then shows its rows and announces its step.
    void present(const GridChange& change);
    void onDetailPicked(DetailField field, int position, const QString& entry);
    void onReferencePicked(GroupReference ref, const QString& name);
    void onValidPicked(int position);
    // Rebuild the detail panel's lists after the DTMF codes or roger-beep sequences changed.
    void ShowDTMF();
    void ShowRB();
    // The enabled modulations changed: the shown channel's "Mode" list is rebuilt and its
    // re-checked modulation written back like a pick.
    void RefreshModeList();
    // Shows the document again as on opening, after it was replaced under the window (Undo,
    // Redo); a value being typed is dropped and nothing is written back.
    void reloadFromDocument();
    void fault(ChannelFault which);
    // Announces a stored change under the name of its undo step.
    void edited(const QString& step);

    UserPrompt& prompt_;
    DocumentEditor& document_;
    ChannelGridController controller_;
    // While the window opens, changes work mode or fills a panel, nothing is written back.
    bool loading_ = false;

    QGroupBox* modeBox_ = nullptr;
    QComboBox* modeCombo_ = nullptr;
    QComboBox* groupCombo_ = nullptr;
    QComboBox* workGroupCombo_ = nullptr;
    ChannelGridView* grid_ = nullptr;
    ChannelCellEditor* editor_ = nullptr;
    GroupPanel* groupPanel_ = nullptr;
    ChannelDetailPanel* detail_ = nullptr;
    QPushButton* closeButton_ = nullptr;
};
