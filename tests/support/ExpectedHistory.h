#pragma once

// The undo history a random session expects, kept by the rules a person reads in the README
// rather than taken from the program: every change is a step named as Edit > Undo should name
// it; a change under the name of the step just made grows that step (the keys through one
// selector, one row typed over again), and such a run that brings the document back to where
// it started is no step at all. A document replaced as a whole (New, Open, Initial Setting)
// is a step that never grows. Undo lands on the document before the last step and nowhere
// else; Redo on the document that step left.

#include "document/DataRecord.h"
#include "session/DocumentHistory.h"

#include <QString>

#include <memory>
#include <vector>

class ExpectedHistory {
public:
    // `doc` as opened: the steps before it (the opening itself) are not the session's to undo.
    void start(const RadioDocument& doc, std::size_t floor)
    {
        undo_.clear();
        redo_.clear();
        floor_ = floor;
        for (std::size_t i = 0; i < floor; ++i)
            undo_.push_back(Step{std::make_unique<RadioDocument>(doc), QString(), true});
        base_ = std::make_unique<RadioDocument>(doc);
        growable_ = false;
    }

    // `doc` after a change the window announces as `name`.
    void record(const RadioDocument& doc, const QString& name)
    {
        if (DocumentHistory::SameContent(doc, *base_))
            return;
        if (growable_ && undo_.size() > floor_ && undo_.back().name == name) {
            *base_ = doc;
            if (DocumentHistory::SameContent(*undo_.back().doc, doc)) {
                undo_.pop_back();
                growable_ = false;
            }
            return;
        }
        undo_.push_back(Step{std::move(base_), name, false});
        redo_.clear();
        base_ = std::make_unique<RadioDocument>(doc);
        growable_ = true;
    }
    // `doc` replaced `before` as a whole. `showsPlace`: the window then shows where the channels
    // changed (an import), not where the document itself points.
    void replace(const RadioDocument& before, const RadioDocument& doc, const QString& name, bool showsPlace = false)
    {
        undo_.push_back(Step{std::make_unique<RadioDocument>(before), name, true, showsPlace});
        redo_.clear();
        *base_ = doc;
        growable_ = false;
    }

    bool canUndo() const { return undo_.size() > floor_; }
    bool canRedo() const { return !redo_.empty(); }
    QString undoName() const { return undo_.empty() ? QString() : undo_.back().name; }
    QString redoName() const { return redo_.empty() ? QString() : redo_.back().name; }
    // The step Undo (Redo) takes replaced the document as a whole: the window is a new one.
    bool undoReplaces() const { return canUndo() && undo_.back().replaces; }
    bool redoReplaces() const { return canRedo() && redo_.back().replaces; }
    bool undoShowsPlace() const { return canUndo() && undo_.back().showsPlace; }
    bool redoShowsPlace() const { return canRedo() && redo_.back().showsPlace; }
    std::size_t undoCount() const { return undo_.size() - floor_; }

    // The document Undo (Redo) must give when `doc` is the document now; the step goes over.
    std::unique_ptr<RadioDocument> undo(const RadioDocument& doc) { return shift(undo_, redo_, doc); }
    std::unique_ptr<RadioDocument> redo(const RadioDocument& doc) { return shift(redo_, undo_, doc); }

private:
    struct Step {
        std::unique_ptr<RadioDocument> doc;
        QString name;
        bool replaces = false;
        bool showsPlace = false;
    };
    static std::unique_ptr<RadioDocument> copy(const RadioDocument& doc)
    {
        return std::make_unique<RadioDocument>(doc);
    }
    std::unique_ptr<RadioDocument> shift(std::vector<Step>& from, std::vector<Step>& to, const RadioDocument& doc)
    {
        Step step = std::move(from.back());
        from.pop_back();
        to.push_back(Step{copy(doc), step.name, step.replaces, step.showsPlace});
        *base_ = *step.doc;
        growable_ = false;
        return std::move(step.doc);
    }

    std::vector<Step> undo_;
    std::vector<Step> redo_;
    std::unique_ptr<RadioDocument> base_ = std::make_unique<RadioDocument>();
    std::size_t floor_ = 0;
    bool growable_ = false;
};
