#include "session/DocumentHistory.h"

#include <algorithm>

DocumentHistory::DocumentHistory(std::size_t limit)
    : limit_(std::max<std::size_t>(limit, 1)), base_(std::make_unique<RadioDocument>())
{
}

DocumentHistory::~DocumentHistory() = default;

DocumentHistory::Step DocumentHistory::copyOf(const RadioDocument& doc, const QString& name)
{
    return Step{std::make_unique<RadioDocument>(doc), name, nullptr};
}

bool DocumentHistory::SameContent(const RadioDocument& a, const RadioDocument& b)
{
    if (!(a.Channels == b.Channels))
        return false;
    DataRecord view = b.Data;
    view.CurGroup = a.Data.CurGroup;
    view.CurChannel = a.Data.CurChannel;
    return a.Data == view;
}

void DocumentHistory::reset(const RadioDocument& doc)
{
    undo_.clear();
    redo_.clear();
    *base_ = doc;
    growable_ = false;
}

bool DocumentHistory::record(const RadioDocument& doc, const QString& name)
{
    if (SameContent(doc, *base_))
        return false;
    if (growable_ && !undo_.empty() && undo_.back().name == name) {
        *base_ = doc;
        // Typed and typed back: the run changed nothing after all, so it is no step.
        if (SameContent(*undo_.back().doc, doc)) {
            undo_.pop_back();
            growable_ = false;
        }
        return true;
    }
    push(Step{std::move(base_), name, nullptr});
    base_ = std::make_unique<RadioDocument>(doc);
    growable_ = true;
    return true;
}

void DocumentHistory::push(Step step)
{
    undo_.push_back(std::move(step));
    while (undo_.size() > limit_)
        undo_.pop_front();
    redo_.clear();
}

void DocumentHistory::recordReplacement(const RadioDocument& before, const RadioDocument& savedBefore,
                                        const DocumentState& stateBefore, const RadioDocument& doc, const QString& name)
{
    Step step = copyOf(before, name);
    step.file = std::make_unique<FileSide>(FileSide{savedBefore, stateBefore});
    push(std::move(step));
    *base_ = doc;
    growable_ = false;
}

bool DocumentHistory::swap(std::deque<Step>& from, std::deque<Step>& to, RadioDocument& doc, RadioDocument& saved,
                           DocumentState& state)
{
    if (from.empty())
        return false;
    Step step = std::move(from.back());
    from.pop_back();
    Step back = copyOf(doc, step.name);
    if (step.file) {
        back.file = std::make_unique<FileSide>(FileSide{saved, state});
        saved = step.file->saved;
        state = step.file->state;
    }
    to.push_back(std::move(back));
    doc = *step.doc;
    *base_ = doc;
    growable_ = false;
    return true;
}

bool DocumentHistory::undo(RadioDocument& doc, RadioDocument& saved, DocumentState& state)
{
    return swap(undo_, redo_, doc, saved, state);
}

bool DocumentHistory::redo(RadioDocument& doc, RadioDocument& saved, DocumentState& state)
{
    return swap(redo_, undo_, doc, saved, state);
}

bool DocumentHistory::undo(RadioDocument& doc)
{
    // Without a saved copy to restore, a replacement's own saved copy stays as it was.
    auto saved = std::make_unique<RadioDocument>(undoReplaces() ? undo_.back().file->saved : RadioDocument());
    DocumentState state = undoReplaces() ? undo_.back().file->state : DocumentState();
    return undo(doc, *saved, state);
}

bool DocumentHistory::redo(RadioDocument& doc)
{
    auto saved = std::make_unique<RadioDocument>(redoReplaces() ? redo_.back().file->saved : RadioDocument());
    DocumentState state = redoReplaces() ? redo_.back().file->state : DocumentState();
    return redo(doc, *saved, state);
}

QString DocumentHistory::undoName() const
{
    return undo_.empty() ? QString() : undo_.back().name;
}

QString DocumentHistory::redoName() const
{
    return redo_.empty() ? QString() : redo_.back().name;
}
