#pragma once

#include "document/DataRecord.h"
#include "document/DocumentState.h"

#include <QString>

#include <cstddef>
#include <deque>
#include <memory>
#include <vector>

// Where a change of the document shows in the channel window: the work mode and the group
// whose channels or group settings it changed, and the grid rows of the channels it changed,
// added or removed (a numbered group's row is the channel number; the memory view, group 11,
// shows the memory channels of group 1, row = number - 40). Not known for a change that
// touches no channel and no group setting (an option, a DTMF code, the work mode alone).
struct ChangePlace {
    int mode = -1;
    int group = 0;
    std::vector<int> rows; // ascending; empty when only the group's settings changed
    bool known() const { return group > 0; }
    bool operator==(const ChangePlace&) const = default;
};

// The first place, in the order the channel window offers them, where `after` differs from
// `before`: the groups A..J and then the memory view, of the work mode `after` is in first.
// A change spread over several groups (a plan, an import) names the first of them.
ChangePlace PlaceOfChange(const RadioDocument& before, const RadioDocument& after);

// Undo and redo over whole copies of the document. The history keeps the document as it was
// when the last change was announced; the next announcement that finds the document changed
// turns that copy into an undo step with the announcement's name. Announcements that change
// nothing make no step, and a run of announcements with one name (the keystrokes of one code
// memory, the arrow keys through one selector) makes one step. A document replaced as a whole
// (new, open, a read, ...) makes a step of its own that also takes back the saved copy and the
// file the document belonged to, so undoing it brings back the modified state and the name.
class DocumentHistory {
public:
    // A copy is about 50 KB: the default keeps some 10 MB at most, three times that when every
    // step replaced the document (which keeps its saved copy too).
    static constexpr std::size_t kDefaultLimit = 200;

    explicit DocumentHistory(std::size_t limit = kDefaultLimit);
    ~DocumentHistory();
    DocumentHistory(const DocumentHistory&) = delete;
    DocumentHistory& operator=(const DocumentHistory&) = delete;

    // Forgets every step: `doc` is where the next change starts from.
    void reset(const RadioDocument& doc);
    // `doc` has just been changed by what `name` says. True when a step was added or grown.
    bool record(const RadioDocument& doc, const QString& name);
    // Put back the document before the last step (after the last undone step); false when
    // there is none. What `doc` holds goes to the other side, so the move can be reversed.
    bool undo(RadioDocument& doc);
    bool redo(RadioDocument& doc);
    // `doc` has just replaced `before` as a whole, and with it the saved copy and the file's
    // state: one step, never grown, that takes all three back. `place` is where it changed the
    // channels, for a replacement that changes some of them (an import, a plan, a merge); a new
    // or opened document has none.
    void recordReplacement(const RadioDocument& before, const RadioDocument& savedBefore,
                           const DocumentState& stateBefore, const RadioDocument& doc, const QString& name,
                           const ChangePlace& place = {});
    // Undo and Redo that also put back the saved copy and the file's state of a replacement.
    bool undo(RadioDocument& doc, RadioDocument& saved, DocumentState& state);
    bool redo(RadioDocument& doc, RadioDocument& saved, DocumentState& state);
    // The step Undo or Redo would take replaces the document as a whole.
    bool undoReplaces() const { return !undo_.empty() && undo_.back().file; }
    bool redoReplaces() const { return !redo_.empty() && redo_.back().file; }

    bool canUndo() const { return !undo_.empty(); }
    bool canRedo() const { return !redo_.empty(); }
    // Names of the step Undo and Redo would take back or do again; empty when there is none.
    QString undoName() const;
    QString redoName() const;
    std::size_t undoCount() const { return undo_.size(); }
    std::size_t redoCount() const { return redo_.size(); }
    std::size_t limit() const { return limit_; }
    // Where the step Undo or Redo would take changed the channels; and, once taken, where the
    // last Undo or Redo did, so the channel window can show what it put back.
    ChangePlace undoPlace() const { return undo_.empty() ? ChangePlace{} : undo_.back().place; }
    ChangePlace redoPlace() const { return redo_.empty() ? ChangePlace{} : redo_.back().place; }
    const ChangePlace& lastMovedPlace() const { return lastMoved_; }

    // Equal in everything but what the channel window has on show (CurGroup, CurChannel):
    // moving about the channels is no change of the document.
    static bool SameContent(const RadioDocument& a, const RadioDocument& b);

private:
    // What a replacement took along besides the document.
    struct FileSide {
        RadioDocument saved;
        DocumentState state;
    };
    struct Step {
        std::unique_ptr<RadioDocument> doc;
        QString name;
        std::unique_ptr<FileSide> file; // only in the steps of replacements
        ChangePlace place;
    };
    static Step copyOf(const RadioDocument& doc, const QString& name);
    void push(Step step);
    bool swap(std::deque<Step>& from, std::deque<Step>& to, RadioDocument& doc, RadioDocument& saved,
              DocumentState& state);

    std::size_t limit_;
    std::deque<Step> undo_;
    std::deque<Step> redo_;
    std::unique_ptr<RadioDocument> base_;
    // The last step was added by the last announcement: one with the same name grows it.
    bool growable_ = false;
    ChangePlace lastMoved_;
};
