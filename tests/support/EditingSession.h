#pragma once

// The part every editor window's random session shares: the real program with its real
// editor windows, opened on a data file pair of the session's own, and the trail of document
// contents the session went through, which Undo and Redo must walk along and nowhere else.

#include "DocumentSnapshot.h"
#include "FileBytes.h"
#include "GuiTestSupport.h"
#include "RandomSession.h"

#include "compare/DocumentDiff.h"
#include "document/RadioDocumentOps.h"
#include "files/DataFile.h"
#include "session/DocumentHistory.h"

#include <QAction>
#include <QApplication>

#include <memory>
#include <vector>

class EditingSession : public WindowSession {
public:
    // `shape` turns the program's start-up document into the session's starting document.
    // `locale` is the system's: "zh_CN" gives the Chinese interface.
    EditingSession(ChildKind kind, const std::function<void(RadioDocument&)>& shape,
                   const QString& locale = QStringLiteral("en_US"))
    {
        program_ = std::make_unique<TestProgram>(install_, locale, TestEditors::Real);
        program_->showAndActivate();
        startup_ = std::make_unique<RadioDocument>(program_->app.Doc);
        auto start = std::make_unique<RadioDocument>(program_->app.Doc);
        shape(*start);
        auto saved = std::make_unique<RadioDocument>();
        DocumentState state = program_->app.DocState;
        state.WorkBand = BandOf(WorkModeOf(start->Data.WorkMode));
        DocumentToSaved(*start, *saved, state);
        startPath_ = install_.filePath(QStringLiteral("start.dat"));
        WriteDocumentPair(startPath_, *saved);
        // A session may save over its file: the opened pair is kept as it was.
        startPair_ = {fileBytes(startPath_), fileBytes(ChannelFilePath(startPath_))};
        program_->files.names << startPath_;
        action("mnuFileOpen")->trigger();
        program_->window->ShowChildWindow(kind);
        QCoreApplication::processEvents();
        trail_.push_back(std::make_unique<RadioDocument>(program_->app.Doc));
        startBytes_ = documentBytes(program_->app.Doc);
    }
    ~EditingSession() override
    {
        program_.reset();
        // Message boxes and popups of this window must not reach the next session.
        QCoreApplication::processEvents();
    }

    QString finish() override
    {
        const RadioDocument& doc = program_->app.Doc;
        if (!savedSince_ && !replacedSince_ && !IsDocumentUnchanged(*trail_.front(), program_->app.Saved))
            return QStringLiteral("the opened document already counts as changed");
        for (int guard = 0; canUndo(); ++guard) {
            if (guard > 1000 || !action("mnuEditUndo")->isEnabled())
                return QStringLiteral("Undo is greyed before the opened document is back");
            if (QString wrong = undoStep(); !wrong.isEmpty())
                return QStringLiteral("undoing everything: ") + wrong;
        }
        at_ = 0;
        // What the channel window has on show is no change and is not undone.
        auto undone = std::make_unique<RadioDocument>(doc);
        undone->Data.CurGroup = trail_.front()->Data.CurGroup;
        undone->Data.CurChannel = trail_.front()->Data.CurChannel;
        if (documentBytes(*undone) != startBytes_)
            return QStringLiteral("undoing everything does not give the opened document back byte for byte: ") +
                   differences(*trail_.front(), *undone);
        // Saved on the way, the document is changed again once its saved content is undone.
        if (!savedSince_ && !IsDocumentUnchanged(doc, program_->app.Saved))
            return QStringLiteral("undoing everything leaves the document marked as changed");
        auto saved = std::make_unique<RadioDocument>();
        DocumentState state = program_->app.DocState;
        DocumentToSaved(*undone, *saved, state);
        const QString again = install_.filePath(QStringLiteral("undone.dat"));
        if (!WriteDocumentPair(again, *saved) || fileBytes(again) != startPair_.first ||
            fileBytes(ChannelFilePath(again)) != startPair_.second)
            return QStringLiteral("the undone document saves other bytes than the opened pair");
        for (int guard = 0; canRedo(); ++guard) {
            if (guard > 1000 || !action("mnuEditRedo")->isEnabled())
                return QStringLiteral("Redo is greyed before the end is back");
            if (QString wrong = redoStep(); !wrong.isEmpty())
                return QStringLiteral("redoing everything: ") + wrong;
        }
        return QString();
    }

protected:
    TestProgram& program() { return *program_; }
    RadioDocument& doc() { return program_->app.Doc; }
    int language() const { return program_->app.Settings.LanguageIndex; }
    QAction* action(const char* name) const { return program_->window->findChild<QAction*>(QLatin1String(name)); }
    QWidget* child(ChildKind kind) const { return program_->window->childWindow(kind); }
    // Back at the opened document's content (a change and its reverse make no step), the
    // next Undo would take back the opening itself.
    virtual bool canUndo() const
    {
        return at_ > 0 && !DocumentHistory::SameContent(program_->app.Doc, *trail_.front());
    }
    virtual bool canRedo() const
    {
        return at_ + 1 < trail_.size() && !DocumentHistory::SameContent(program_->app.Doc, *trail_.back());
    }
    // One Undo (Redo) from the menu while everything is undone (redone) at the end: what is
    // wrong, or empty. A session that keeps its own steps checks them here.
    virtual QString undoStep() { return undo(false); }
    virtual QString redoStep() { return redo(false); }
    // The session saved the document on the way: the saved copy is no longer the opened one.
    void savedOnTheWay() { savedSince_ = true; }
    // A document replaced on the way (New, Open, ...) came with a saved copy of its own, which
    // Undo puts back.
    void replacedOnTheWay() { replacedSince_ = true; }
    const RadioDocument& startDocument() const { return *trail_.front(); }
    // The document the program starts with, which File > New gives again.
    const RadioDocument& startupDocument() const { return *startup_; }
    QString startPath() const { return startPath_; }
    TestInstall& install() { return install_; }

    // The document after an action must be `expected` (what is on show aside); the trail
    // follows it. What differs, or empty.
    QString expectDocument(const RadioDocument& expected)
    {
        if (!DocumentHistory::SameContent(doc(), expected))
            return QStringLiteral("the document is not what the rules give: ") + differences(expected, doc());
        if (!DocumentHistory::SameContent(doc(), *trail_[at_])) {
            trail_.resize(at_ + 1);
            trail_.push_back(std::make_unique<RadioDocument>(doc()));
            ++at_;
        }
        return QString();
    }

    // A change the action makes before something else happens in the same action (a typed
    // frequency stored as Undo takes the focus): it joins the trail unseen.
    void anticipate(const RadioDocument& expected)
    {
        if (DocumentHistory::SameContent(expected, *trail_[at_]))
            return;
        trail_.resize(at_ + 1);
        trail_.push_back(std::make_unique<RadioDocument>(expected));
        ++at_;
    }

    // Changes under one name that brought the document back to where they started are no
    // step of the history (DocumentHistory::record): the trail goes back to that start too.
    void forgetReturnedRun()
    {
        for (std::size_t j = at_; j-- > 0;)
            if (DocumentHistory::SameContent(*trail_[j], *trail_[at_])) {
                trail_.resize(j + 1);
                at_ = j;
                return;
            }
    }

    // A change announced under the name of the step before grows that step: the document
    // before the change is no place Undo or Redo stops at any more.
    void growStep()
    {
        if (at_ >= 2) {
            trail_.erase(trail_.begin() + std::ptrdiff_t(at_ - 1));
            --at_;
        }
    }

    // Undo or Redo, by its key to the focused widget or from the menu: the document must be
    // one the session had before (after) the current one.
    QString undo(bool byKey) { return restore(true, byKey); }
    QString redo(bool byKey) { return restore(false, byKey); }
    // The document on the trail where Undo or Redo left it.
    const RadioDocument& trailDocument() const { return *trail_[at_]; }

    static QString differences(const RadioDocument& expected, const RadioDocument& actual)
    {
        const QStringList lines = DocumentDifferences(expected, actual, DiffScope::WholeDocument, kEnglish);
        return lines.isEmpty() ? QStringLiteral("(bytes outside the compared fields)")
                               : lines.join(QStringLiteral("; "));
    }

private:
    QString restore(bool back, bool byKey)
    {
        if (byKey) {
            QWidget* target = QApplication::focusWidget() ? QApplication::focusWidget() : program_->window.get();
            QTest::keyClick(target, back ? Qt::Key_Z : Qt::Key_Y, Qt::ControlModifier);
        } else {
            action(back ? "mnuEditUndo" : "mnuEditRedo")->trigger();
        }
        QCoreApplication::processEvents();
        // A value the focus change stored first may have been the last step (Redo then has
        // nothing left); a step announced under one name grows, so it may span several entries.
        if (DocumentHistory::SameContent(doc(), *trail_[at_]))
            return QString();
        if (back) {
            for (std::size_t j = at_; j-- > 0;)
                if (DocumentHistory::SameContent(doc(), *trail_[j])) {
                    at_ = j;
                    return QString();
                }
        } else {
            for (std::size_t j = at_ + 1; j < trail_.size(); ++j)
                if (DocumentHistory::SameContent(doc(), *trail_[j])) {
                    at_ = j;
                    return QString();
                }
        }
        return QStringLiteral("%1 gives a document the session never had: ").arg(back ? "Undo" : "Redo") +
               differences(*trail_[at_], doc());
    }

    TestInstall install_;
    std::unique_ptr<TestProgram> program_;
    std::unique_ptr<RadioDocument> startup_;
    QString startPath_;
    std::pair<QByteArray, QByteArray> startPair_;
    QByteArray startBytes_;
    std::vector<std::unique_ptr<RadioDocument>> trail_;
    std::size_t at_ = 0;
    bool savedSince_ = false;
    bool replacedSince_ = false;
};
