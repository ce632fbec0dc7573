#pragma once

#include "rules/ChannelRules.h"
#include "rules/GridRules.h"
#include "session/UserPrompt.h"

#include <QString>
#include <QStringList>

#include <array>
#include <memory>
#include <optional>
#include <vector>

struct DocumentState;

// The channel grid's columns: the fixed column of names, then the frequency, the one column
// that is typed into.
constexpr int kGridNameColumn = 0;
constexpr int kGridFrequencyColumn = 1;

// Something the user is to be told or asked, in the current language; the window chooses
// the buttons and shows it.
struct GridNotice {
    PromptId id = PromptId::EditorNotice;
    QString text;
    PromptIcon icon = PromptIcon::None;
};

// What an action did to the document: the name of its undo step (empty when nothing was
// stored), the rows to show again, and what to tell before they are shown.
struct GridChange {
    QString step;
    GridRows rows;
    std::optional<GridNotice> notice;
    bool stored() const { return !step.isEmpty(); }
};

// A stored frequency as its row shows it; a damaged one comes with a notice.
struct RowFrequency {
    QString text;
    std::optional<GridNotice> notice;
};

// A channel and the grid row it is shown in.
struct ShownChannel {
    int row = 0;
    const ChannelRecord* channel = nullptr;
};

// A typed frequency committed. A refused text changes nothing: the notice says why and the
// text goes back into the editor. Otherwise the cell shows `cellText` (the text in the grid's
// form, empty when it is no number) until its row is shown again from the document.
struct TypedCommit {
    bool refused = false;
    QString cellText;
    GridChange change;
};

// Pasted rows, in two steps: the rows read into a copy of the document, then, once the user
// agreed to any channels they replace, that copy taken over.
struct PastePlan {
    std::optional<GridNotice> refusal;  // the rows cannot be taken: nothing is pasted
    std::optional<GridNotice> question; // they replace channels: ask first (Yes pastes)
    std::unique_ptr<RadioDocument> work;
    GridRows rows;
};

// A pick on the detail panel: how many channels took it.
struct DetailPick {
    int stored = 0;
    QString step;
};

// A pick on "Group Valid"; nothing is stored when the change has no step.
struct ValidPick {
    GroupValidOutcome outcome = GroupValidOutcome::Stored;
    GridChange change;
};

// The behaviour of the channel window's grid and panels without a widget: which work mode
// and group are on show and which cell is being edited, what each action does to the
// document, and what it reports for the window to show and to tell. It asks nobody; the
// window presents every answer.
class ChannelGridController {
public:
    // `doc` is the document the grid edits and `state` its file's state (the band it is in).
    ChannelGridController(RadioDocument& doc, DocumentState& state, int language);

    const RadioDocument& document() const { return doc_; }

    int language() const { return language_; }
    int mode() const;
    // The group on show: 1..10, 11 the memory view.
    int group() const { return group_; }
    bool memoryView() const { return group_ == kMemoryView; }
    // Rows of the group on show: 40, or 6 in the memory view.
    int rows() const { return RowsOfGroup(group_); }
    GridRows allRows() const;
    // The name of a row of the group on show: "7", or "M2" in the memory view.
    QString rowName(int row) const;

    // Work mode picked: stores it with its band when `store` and it differs from the
    // document's; answers whether it did. Modes other than 0 and 1 change nothing.
    bool switchWorkMode(int picked, bool store);
    QString workModeStep() const;
    // The group a work mode showed last, as its selector offers it.
    int rememberedGroup(int mode) const;
    // Shows `group`; stores it as the mode's current group when `store`. False for a group
    // outside 1..11, which changes nothing.
    bool showGroup(int group, bool store);

    // The work group selector: the valid groups' letters, the one selected stored as the
    // work mode's work group.
    WorkGroupChoice settleWorkGroup();
    QString pickWorkGroup(const QString& letter);

    // What the group on show holds: its channels in slot order with their rows, the row the
    // document names as current, the entries of the group panel and of the detail lists.
    std::vector<ShownChannel> shownChannels() const;
    int currentChannelRow() const;
    RowFrequency rowFrequency(const ChannelRecord& ch) const;
    const ChannelRecord* rowChannel(int row) const;
    std::vector<const ChannelRecord*> rowChannels(const GridRows& rows) const;
    int groupValidPosition() const;
    QStringList referenceNames() const;
    // The entry each reference selects; a reference naming no listed channel becomes the
    // first listed one when `store`.
    std::array<QString, 4> references(bool store);
    QStringList modeList() const;
    QStringList rogerList() const;
    QStringList codeList() const;

    // The cell being edited (row 1-based; 0 when none).
    int editRow() const { return editRow_; }
    int editColumn() const { return editColumn_; }
    // Opens the cell for editing; the row becomes the group's current channel. False for a
    // row outside the group on show.
    bool beginEdit(int row, int column);
    void setEditRow(int row) { editRow_ = row; }
    void setEditColumn(int column) { editColumn_ = column; }
    // Why a typed text would be refused; none when it would be taken.
    std::optional<GridNotice> rejection(const QString& text) const;
    TypedCommit commitTyped(const QString& text);

    // The rows' channels as the clipboard takes them.
    QString rowsText(const GridRows& rows) const;
    GridChange deleteRows(const GridRows& rows);
    GridChange cutRows(const GridRows& rows);
    PastePlan preparePaste(const QString& text, int firstRow) const;
    GridChange applyPaste(PastePlan& plan);
    // Moves the channel of `row` by one number (`step` -1 up, +1 down).
    GridChange moveRow(int row, int step);
    GridChange insertAt(int row);
    GridChange sortByFrequency();

    // A detail pick for the rows: one row stores into its channel, several into each of theirs.
    DetailPick pickDetail(const GridRows& rows, DetailField field, int position, const QString& entry);
    // The entry the "Mode" list shows again, after the enabled modulations changed, for the
    // modulation it showed: that one while enabled, else the first enabled one.
    QString offeredMode(const QString& shown) const;
    // What the rebuilt "Mode" list shows, written back into the row's channel like a pick,
    // without a step of its own.
    void rewriteMode(int row, int position, const QString& entry);
    QString pickReference(GroupReference ref, const QString& name);
    ValidPick pickValid(int position);

    // "CB A" and "CB A 7": the group on show and a row of it, as undo steps name them.
    QString groupPlace() const;
    QString channelPlace(int row) const;

private:
    ChannelEditContext context() const;
    std::optional<GridNotice> verdictNotice(const FrequencyVerdict& verdict) const;

    RadioDocument& doc_;
    DocumentState& state_;
    int language_;
    int group_ = 1;
    int editRow_ = 0;
    int editColumn_ = 0;
};

// The caption of a group reference's selector: "EMG CHX1".
QString ReferenceCaption(GroupReference ref, int language);
