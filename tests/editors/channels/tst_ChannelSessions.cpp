// Long random sessions in the channel window: clicks, drags, keys, typing, picks in every
// selector, the mouse wheel, row commands, Undo and Redo, saving, opening, New, Initial
// Setting, an import, a channel plan's load and a merge in any order, in English and in
// Chinese. After every action the document must be what the rules give for the action itself
// (this row, this field, this value), every cell of the grid and every selector of the panels
// must show the document, Edit > Undo and Redo must name the steps the session counted
// itself, and a typed text must be stored, still in the editor on its own row, or thrown away
// by Escape.
#include "EditingSession.h"
#include "ExpectedHistory.h"

#include "app/MergeWindow.h"
#include "app/PlanLoadWindow.h"

#include "compare/ChannelMerge.h"
#include "document/GroupNames.h"
#include "document/ModulationNames.h"
#include "editors/channels/ChannelDetailPanel.h"
#include "editors/channels/ChannelWindow.h"
#include "editors/channels/FrequencyEditor.h"
#include "editors/channels/GroupPanel.h"
#include "editors/features/DtmfWindow.h"
#include "files/ChannelCsv.h"
#include "files/ChannelPlan.h"
#include "files/ChannelPlanLoad.h"
#include "files/DataFile.h"
#include "files/MergeSource.h"
#include "files/Paths.h"
#include "i18n/BackupTexts.h"
#include "i18n/ChannelTexts.h"
#include "i18n/EditTexts.h"
#include "i18n/ExchangeTexts.h"
#include "i18n/GridTexts.h"
#include "i18n/MergeTexts.h"
#include "i18n/PlanTexts.h"
#include "rules/ChannelRules.h"
#include "rules/DtmfRules.h"
#include "rules/FrequencyRules.h"
#include "rules/GridRules.h"
#include "rules/OptionFeatureRules.h"
#include "session/AppState.h"
#include "session/ChannelGridController.h"
#include "session/DocumentFiles.h"

#include <QAbstractItemView>
#include <QCheckBox>
#include <QClipboard>
#include <QComboBox>
#include <QContextMenuEvent>
#include <QListWidget>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMenu>
#include <QMouseEvent>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollBar>
#include <QSignalSpy>
#include <QSpinBox>
#include <QStyle>
#include <QTableWidget>
#include <QTimer>
#include <QWheelEvent>

#include <optional>
#include <set>
#include <utility>

namespace {

QString RandomFrequencyText(SessionRandom& random, const Band& band)
{
    switch (RandomBelow(random, 10)) {
    case 0: // outside the band
        return RandomChance(random, 50) ? QStringLiteral("31") : QStringLiteral("2.5");
    case 1: // off the raster
        return FormatFrequency(Frequency::fromSteps(band.low.steps() + 1 + RandomBelow(random, 400)));
    default: {
        const int64_t places = (band.high.steps() - band.low.steps()) / band.raster.steps();
        const int64_t at = RandomBelow(random, int(std::min<int64_t>(places, 1 << 20)) + 1);
        return FormatFrequency(Frequency::fromSteps(band.low.steps() + at * band.raster.steps()));
    }
    }
}

// Channels in most groups of both work modes and in the memory view, with varied details,
// some DTMF codes and roger-beep sequences for them to name, references that hold.
void ShapeStart(RadioDocument& doc, quint64 seed)
{
    SessionRandom random(seed * 7919 + 17);
    for (int n = 1; n <= 4; ++n)
        StoreAutodialCode(doc.Data.Opt, 1 + RandomBelow(random, 16), QStringLiteral("12A#").left(1 + n));
    for (int n = 1; n <= 3; ++n) {
        RogerSeqEntry& seq = doc.Data.RogerSeq[1 + RandomBelow(random, 8)];
        seq.Recycle = 1;
        seq.Tone[1] = {int16_t(100), int16_t(5)};
    }
    // Some modulations switched off: channels may hold one the Mode list no longer offers.
    for (int m = 0; m <= 4; ++m)
        doc.Data.Opt.ModeEnable[m] = int16_t(RandomChance(random, 70) ? 1 : 0);
    if (!doc.Data.Opt.ModeEnable[0] && !doc.Data.Opt.ModeEnable[1] && !doc.Data.Opt.ModeEnable[2] &&
        !doc.Data.Opt.ModeEnable[3])
        doc.Data.Opt.ModeEnable[RandomBelow(random, 4)] = 1;
    const int startMode = RandomBelow(random, 2);
    for (int mode : {kModeCB, kModeHF}) {
        doc.Data.WorkMode = int16_t(mode);
        const Band band = BandOf(WorkModeOf(mode));
        const ChannelEditContext ctx{doc, band};
        for (int group = 1; group <= GroupsOfMode(mode); ++group) {
            if (RandomChance(random, 30))
                continue;
            for (int k = RandomBelow(random, 12); k >= 0; --k) {
                const QString text = RandomFrequencyText(random, band);
                if (const std::optional<Frequency> value = CheckTypedFrequency(text, band).value)
                    SetChannelFrequency(ctx, group, 1 + RandomBelow(random, kNumberedChannels), value);
            }
        }
        for (int row = 1; row <= RowsOfGroup(kMemoryView); ++row)
            if (RandomChance(random, 50))
                SetChannelFrequency(ctx, kMemoryView, row, band.low);
        const QString off = Text(ChannelText::Off, kEnglish);
        for (int group = 1; group <= kGroupCount; ++group) {
            for (int slot = 1; slot <= ChannelCountOf(doc, mode, group); ++slot) {
                ChannelRecord& ch = doc.Channels[mode][slot][group];
                for (int f = 0; f < kDetailFieldCount; ++f) {
                    const auto field = DetailField(f);
                    if (RandomChance(random, 50))
                        continue;
                    QStringList entries = FixedListEntries(field, kEnglish);
                    if (field == DetailField::Mode)
                        entries = QStringList{"FM", "AM", "USB", "LSB", "PA"};
                    else if (field == DetailField::Roger)
                        entries = RogerList(doc.Data, off);
                    else if (IsNumberedList(field))
                        entries = CodeList(doc.Data, off);
                    const int at = RandomBelow(random, int(entries.size()));
                    if (!entries.isEmpty())
                        StoreDetail(ch, field, at, entries.at(at));
                }
            }
            doc.Data.CurChannel[mode][group] = int16_t(1 + RandomBelow(random, kNumberedChannels));
        }
        doc.Data.CurChannel[mode][kMemoryView] = int16_t(1 + RandomBelow(random, RowsOfGroup(kMemoryView)));
        doc.Data.CurGroup[mode] = int16_t(1 + RandomBelow(random, GroupsOfMode(mode)));
        for (int group = 1; group <= GroupsOfMode(mode); ++group)
            RevalidateGroupReferences(doc, mode, group);
    }
    doc.Data.WorkMode = int16_t(startMode);
    const WorkGroupChoice choice = InitComboWorkGroup(doc);
    if (choice.selected >= 0)
        StoreWorkGroup(doc, choice.letters.at(choice.selected));
}

struct TypedText {
    int row = 0;
    QString text;
    bool allSelected = false; // the next key replaces the whole text
};

class ChannelSession final : public EditingSession {
public:
    // One session in three runs in the Chinese interface, chosen once the file is open (the
    // language change reopens the channel window; the opening keeps its English name).
    explicit ChannelSession(quint64 seed)
        : EditingSession(ChildKind::ChannelInfo, [seed](RadioDocument& doc) { ShapeStart(doc, seed); })
    {
        if (seed % 3 == 2) {
            program().app.Settings.LanguageIndex = kChinese;
            program().window->ApplyLanguageIfChanged();
            QCoreApplication::processEvents();
        }
        model_ = std::make_unique<RadioDocument>(doc());
        // The opening of the session's file is the step below the session's own.
        history_.start(doc(), 1);
        openingUndo_ = action("mnuEditUndo")->text();
        files_.push_back({startPath(), std::make_unique<RadioDocument>(doc())});
        planCount_ = int(ReadPlanLibrary(program().app.Paths.planFolder(), language()).plans.size());
        showFromDocument();
        QApplication::clipboard()->clear();
        // Pasting over channels is answered Yes; every other question is a message.
        program().prompt.setStandingAnswer(PromptAnswer::Yes);
    }

    SessionAction next(SessionRandom& random) override
    {
        const bool typing = typed_.has_value();
        const auto action = [](const char* verb, QStringList args = {}) {
            return SessionAction{QLatin1String(verb), std::move(args)};
        };
        const auto n = [](int value) { return QString::number(value); };
        const QString how = RandomChance(random, 50) ? QStringLiteral("key") : QStringLiteral("mouse");
        const int row = nearRow(random);
        switch (RandomBelow(random, 25)) {
        case 0:
        case 1:
        case 2: {
            static const char* const kinds[] = {"plain", "plain", "plain", "shift", "ctrl"};
            return action("click", {n(row), QLatin1String(kinds[RandomBelow(random, 5)])});
        }
        case 3:
            return RandomChance(random, 50) ? action("drag", {n(row), n(nearRow(random))}) : action("dclick", {n(row)});
        case 4:
        case 5:
        case 6:
        case 7: {
            static const char* const whileTyping[] = {"Return", "Escape",  "Up",    "Down",    "PageUp",    "PageDown",
                                                      "AltUp",  "AltDown", "Tab",   "Backtab", "Backspace", "Delete",
                                                      "CtrlA",  "Return",  "CtrlC", "CtrlS"};
            static const char* const onGrid[] = {
                "Up",    "Down",   "PageUp",  "PageDown", "ShiftUp", "ShiftDown", "CtrlHome", "CtrlEnd", "Home",
                "End",   "Return", "F2",      "Escape",   "Delete",  "Backspace", "CtrlA",    "CtrlC",   "CtrlX",
                "CtrlV", "AltUp",  "AltDown", "Insert",   "Tab",     "Up",        "CtrlS"};
            return typing ? action("key", {QLatin1String(whileTyping[RandomBelow(random, 16)])})
                          : action("key", {QLatin1String(onGrid[RandomBelow(random, 25)])});
        }
        case 8:
        case 9:
        case 10: {
            static const char* const pieces[] = {"2", "8", ".", "5", "0", "1", "3", "x", "28.", "27.1", "31"};
            QString text = QLatin1String(pieces[RandomBelow(random, 11)]);
            if (RandomChance(random, 25))
                text = RandomFrequencyText(random, band_);
            return action("type", {text});
        }
        case 11:
        case 12:
        case 13: {
            // An entry the selector offers now.
            const auto entry = [&random](const QComboBox* combo) { return RandomBelow(random, combo->count()); };
            const int f = RandomBelow(random, kDetailFieldCount);
            switch (RandomBelow(random, 8)) {
            case 0:
                return action("group", {n(entry(w_->groupSelector())), how});
            case 1:
                return action("mode", {n(entry(w_->workModeSelector())), how});
            case 2:
                return action("workgroup", {n(entry(w_->workGroupSelector())), how});
            case 3:
                return action("valid", {n(entry(w_->groupPanel()->validSelector())), how});
            case 4: {
                const int k = RandomBelow(random, int(kGroupReferences.size()));
                return action(
                    "reference",
                    {n(k), n(entry(w_->groupPanel()->referenceSelector(kGroupReferences[std::size_t(k)]))), how});
            }
            default:
                return action("pick", {n(f), n(entry(w_->detailPanel()->selector(DetailField(f)))), how});
            }
        }
        case 14:
        case 15: {
            static const char* const commands[] = {"copy",     "cut",    "paste", "delete", "moveup",
                                                   "movedown", "insert", "sort",  "paste",  "copy"};
            const QString command = QLatin1String(commands[RandomBelow(random, 10)]);
            // Now and then through the menu a right-click on a row opens.
            if (RandomChance(random, 20))
                return action("context", {n(row), command});
            return action("menu", {command});
        }
        case 16:
        case 17:
            if (canUndo())
                return action("undo",
                              {typing || RandomChance(random, 50) ? QStringLiteral("menu") : QStringLiteral("key")});
            return action("key", {QStringLiteral("Down")});
        case 18:
        case 19:
        case 20:
            if (canRedo())
                return action("redo",
                              {typing || RandomChance(random, 50) ? QStringLiteral("menu") : QStringLiteral("key")});
            return action("click", {n(row), QStringLiteral("plain")});
        case 21:
        case 22: {
            // Over a selector with and without the focus, or over the grid.
            static const char* const targets[] = {"pick",      "pick",  "pick",      "group", "mode",
                                                  "workgroup", "valid", "reference", "grid"};
            const QString target = QLatin1String(targets[RandomBelow(random, 9)]);
            const int k = target == QLatin1String("pick") ? RandomBelow(random, kDetailFieldCount)
                                                          : RandomBelow(random, int(kGroupReferences.size()));
            return action("wheel",
                          {target, n(k), RandomChance(random, 50) ? QStringLiteral("up") : QStringLiteral("down"),
                           RandomChance(random, 40) ? QStringLiteral("focused") : QStringLiteral("unfocused")});
        }
        case 23: {
            // Rarely (their windows and the channel window opening again take time), a shipped
            // channel plan or the channels of a file the session wrote, through the windows of
            // the Edit menu; now and then left by Cancel.
            if (!RandomChance(random, 40))
                return action("click", {n(row), QStringLiteral("plain")});
            const QString ending = RandomChance(random, 10) ? QStringLiteral("cancel") : how;
            if (RandomChance(random, 50)) {
                // The plan's channel to start from and how many (0: the whole plan, as offered);
                // the first group as offered (-1) or another.
                const int from = RandomBelow(random, kNumberedChannels);
                const int count = RandomChance(random, 50) ? 0 : 1 + RandomBelow(random, 6);
                const int group = RandomChance(random, 50) ? -1 : RandomBelow(random, kGroupCount);
                return action("plan",
                              {n(RandomBelow(random, planCount_)), n(group), n(from), n(count),
                               RandomChance(random, 30) ? QStringLiteral("flip") : QStringLiteral("keep"), ending});
            }
            // The source work mode and group, the group that takes them (-1: as offered), what
            // happens where a number is taken (skip, replace, next).
            const int file = RandomBelow(random, int(files_.size()));
            const int fromMode = RandomChance(random, 75) ? mode_ : 1 - mode_;
            const int fromGroup = RandomBelow(random, kGroupCount);
            const int toGroup = RandomChance(random, 50) ? -1 : RandomBelow(random, kGroupCount);
            return action("merge", {n(file), n(fromMode), n(fromGroup), n(toGroup), n(RandomBelow(random, 3)), ending});
        }
        default: {
            // Now and then a second editor beside the channel window, opened from the Edit menu.
            if (RandomChance(random, 25))
                return action("beside",
                              {RandomChance(random, 50) ? QStringLiteral("dtmf") : QStringLiteral("options")});
            static const char* const commands[] = {"save", "save", "saveas", "open", "new", "initial", "import"};
            const QString command = QLatin1String(commands[RandomBelow(random, 7)]);
            // Open takes one of the files the session wrote (or the one it opened).
            return action("file", {command, n(RandomBelow(random, int(files_.size()))), how});
        }
        }
    }

    QString perform(const SessionAction& a) override
    {
        const QString& verb = a.verb;
        if (verb == QLatin1String("click"))
            click(a.number(0), a.word(1));
        else if (verb == QLatin1String("drag"))
            drag(a.number(0), a.number(1));
        else if (verb == QLatin1String("dclick"))
            doubleClick(a.number(0));
        else if (verb == QLatin1String("key")) {
            key(a.word(0));
            if (QString wrong = std::exchange(saveFailure_, QString()); !wrong.isEmpty())
                return wrong;
        } else if (verb == QLatin1String("type"))
            type(a.word(0));
        else if (verb == QLatin1String("pick"))
            pickDetail(a.number(0, -1), a.number(1, -1), a.word(2) == QLatin1String("mouse"));
        else if (verb == QLatin1String("group") || verb == QLatin1String("mode") ||
                 verb == QLatin1String("workgroup") || verb == QLatin1String("valid") ||
                 verb == QLatin1String("reference"))
            pickSelector(a);
        else if (verb == QLatin1String("menu"))
            menu(a.word(0));
        else if (verb == QLatin1String("context")) {
            if (QString wrong = contextMenu(a.number(0), a.word(1)); !wrong.isEmpty())
                return wrong;
        } else if (verb == QLatin1String("beside")) {
            if (QString wrong =
                    openBeside(a.word(0) == QLatin1String("dtmf") ? ChildKind::DTMF : ChildKind::OptFeatures);
                !wrong.isEmpty())
                return wrong;
        } else if (verb == QLatin1String("wheel")) {
            if (QString wrong = wheel(a); !wrong.isEmpty())
                return wrong;
        } else if (verb == QLatin1String("file")) {
            if (QString wrong = fileCommand(a.word(0), a.number(1), a.word(2) == QLatin1String("key"));
                !wrong.isEmpty())
                return wrong;
        } else if (verb == QLatin1String("plan")) {
            if (QString wrong = loadPlan(a); !wrong.isEmpty())
                return wrong;
        } else if (verb == QLatin1String("merge")) {
            if (QString wrong = mergeFrom(a); !wrong.isEmpty())
                return wrong;
        } else if (verb == QLatin1String("undo") || verb == QLatin1String("redo")) {
            if (QString wrong = restore(verb == QLatin1String("undo"), a.word(0) == QLatin1String("key"));
                !wrong.isEmpty())
                return wrong;
        }
        // Twice: what the first round posts (a deferred placement, a snap back) runs in the second.
        QCoreApplication::processEvents();
        QCoreApplication::processEvents();
        return check();
    }

    QString finish() override
    {
        // What is still being typed is thrown away, so Undo starts from what was stored.
        if (typed_) {
            key(QStringLiteral("Escape"));
            QCoreApplication::processEvents();
            if (QString wrong = check(); !wrong.isEmpty())
                return wrong;
        }
        return EditingSession::finish();
    }

protected:
    bool canUndo() const override { return history_.canUndo(); }
    bool canRedo() const override { return history_.canRedo(); }
    // Undoing and redoing everything at the end: the window is checked after every step too.
    QString undoStep() override { return restoreAndCheck(true); }
    QString redoStep() override { return restoreAndCheck(false); }
    QString restoreAndCheck(bool back)
    {
        if (QString wrong = restore(back, false); !wrong.isEmpty())
            return wrong;
        QCoreApplication::processEvents();
        QCoreApplication::processEvents();
        return check();
    }

private:
    int rows() const { return RowsOfGroup(group_); }
    // Rows where faults live: the cursor's own row and its neighbours, and the edges of the
    // selection, more often than any row of the group.
    int nearRow(SessionRandom& random) const
    {
        int row = 1 + RandomBelow(random, rows());
        switch (RandomBelow(random, 10)) {
        case 0:
        case 1:
            row = current_;
            break;
        case 2:
        case 3:
            row = current_ + RandomBelow(random, 5) - 2;
            break;
        case 4:
        case 5:
            if (!selected_.empty())
                row =
                    (RandomChance(random, 50) ? *selected_.begin() : *selected_.rbegin()) + RandomBelow(random, 3) - 1;
            break;
        default:
            break;
        }
        return std::clamp(row, 1, rows());
    }
    // The window as a new document opens it: the mode, group and row the document names.
    void showFromDocument()
    {
        w_ = qobject_cast<ChannelWindow*>(child(ChildKind::ChannelInfo));
        mode_ = ActiveMode(model_->Data);
        band_ = BandOf(WorkModeOf(mode_));
        group_ = ShownGroup(mode_, model_->Data.CurGroup[mode_]);
        typed_.reset();
        selectOnly(std::clamp<int>(model_->Data.CurChannel[mode_][group_], 1, rows()));
    }
    // After Undo and Redo the window shows what it chooses (the group and rows the step
    // changed, say): the session takes the group and the rows from the window and checks them
    // against the document from then on.
    void showFromWindow()
    {
        w_ = qobject_cast<ChannelWindow*>(child(ChildKind::ChannelInfo));
        mode_ = ActiveMode(model_->Data);
        band_ = BandOf(WorkModeOf(mode_));
        typed_.reset();
        if (!w_)
            return;
        group_ = w_->shownGroup();
        current_ = std::clamp(w_->currentRow(), 1, rows());
        selected_.clear();
        for (const QTableWidgetItem* item : w_->grid()->selectedItems())
            if (item->column() == kGridFrequencyColumn && !w_->grid()->isRowHidden(item->row()))
                selected_.insert(item->row() + 1);
        // A selection the window made is no Ctrl selection: a Shift range replaces it.
        kept_.clear();
        anchor_ = current_;
    }

    // The names Edit > Undo gives the steps of this window, as a person reads them there.
    QString groupPlace() const { return GroupPlaceText(mode_, GroupLetter(int16_t(group_))); }
    QString channelPlace(int row) const
    {
        return ChannelPlaceText(mode_, GroupLetter(int16_t(group_)),
                                GetCHName(group_ == kMemoryView ? row + kNumberedChannels : row));
    }
    // The document as the model has it now is a change the window announces as `name`.
    void stepped(const QString& name) { history_.record(*model_, name); }
    ChannelEditContext context() { return ChannelEditContext{*model_, band_}; }
    QString rowText(int row)
    {
        const ChannelRecord* ch = RowChannel(*model_, group_, row);
        return ch ? ShowStoredFrequency(ch->RxFreq, band_).text : QString();
    }
    bool refused(const QString& text) const { return !text.isEmpty() && !CheckTypedFrequency(text, band_).value; }
    void selectOnly(int row)
    {
        selected_ = {row};
        kept_ = selected_;
        current_ = row;
        anchor_ = row;
    }
    // Shift with a click or an arrow: the rows from the anchor join those kept by Ctrl.
    void extendTo(int row)
    {
        selected_ = kept_;
        for (int r = std::min(anchor_, row); r <= std::max(anchor_, row); ++r)
            selected_.insert(r);
        current_ = row;
    }
    GridRows targetRows() const
    {
        return NormalizedRows(selected_.empty() ? GridRows{current_} : GridRows(selected_.begin(), selected_.end()),
                              group_);
    }
    QTableWidgetItem* cell(int row) const { return w_->grid()->item(row - 1, 1); }
    QPoint cellCentre(int row) const
    {
        w_->grid()->scrollToItem(cell(row));
        return w_->grid()->visualItemRect(cell(row)).center();
    }
    // What the window settles after a change: the work group of the valid groups, and the
    // group's references on channels it holds.
    void settle(bool references = true)
    {
        const WorkGroupChoice choice = InitComboWorkGroup(*model_);
        if (choice.selected >= 0)
            StoreWorkGroup(*model_, choice.letters.at(choice.selected));
        if (references && group_ != kMemoryView)
            ShowValidComboText(*model_, mode_, group_, true);
    }
    // The focus leaves the editor: its text is stored, or, refused, stays there on its row
    // with the cursor. False in that case.
    bool commitTyped()
    {
        if (!typed_)
            return true;
        if (refused(typed_->text)) {
            typed_->allSelected = true;
            if (current_ != typed_->row)
                selectOnly(typed_->row);
            return false;
        }
        // An emptied cell is no value; any other text passed the check above.
        const std::optional<Frequency> value =
            typed_->text.isEmpty() ? std::nullopt : CheckTypedFrequency(typed_->text, band_).value;
        SetChannelFrequency(context(), group_, typed_->row, value);
        const int row = typed_->row;
        typed_.reset();
        settle();
        // Stored as a step of its own, before whatever the action goes on to do.
        stepped(StepName(EditText::Frequency, language(), channelPlace(row)));
        return true;
    }
    void openEditor(const QString& text, bool allSelected)
    {
        typed_ = TypedText{current_, text, allSelected};
        model_->Data.CurChannel[mode_][group_] = int16_t(current_);
    }
    void typeCharacter(QChar c)
    {
        if (!FrequencyEditor::IsAcceptedCharacter(c))
            return;
        if (typed_->allSelected) {
            typed_->text = c;
            typed_->allSelected = false;
        } else if (typed_->text.size() < w_->frequencyEditor()->maxLength()) {
            typed_->text += c;
        }
    }
    // The grid, with the focus, where keys go when no editor is open.
    QTableWidget* focusedGrid()
    {
        if (QApplication::focusWidget() != w_->grid())
            w_->grid()->setFocus();
        return w_->grid();
    }

    void click(int row, const QString& kind)
    {
        // A click on the open editor's own row lands in the editor itself.
        if (row < 1 || row > rows() || (typed_ && row == typed_->row))
            return;
        const Qt::KeyboardModifiers mods = kind == QLatin1String("shift")  ? Qt::ShiftModifier
                                           : kind == QLatin1String("ctrl") ? Qt::ControlModifier
                                                                           : Qt::NoModifier;
        QTest::mouseClick(w_->grid()->viewport(), Qt::LeftButton, mods, cellCentre(row));
        QCoreApplication::processEvents();
        if (!commitTyped()) {
            selectOnly(typed_->row); // the cursor goes back to the refused text, alone
            return;
        }
        if (mods == Qt::ShiftModifier) {
            extendTo(row);
        } else if (mods == Qt::ControlModifier) {
            if (!selected_.erase(row))
                selected_.insert(row);
            kept_ = selected_;
            current_ = row;
            anchor_ = row;
        } else {
            selectOnly(row);
        }
    }
    void drag(int from, int to)
    {
        if (from < 1 || from > rows() || to < 1 || to > rows() || typed_)
            return;
        QTableWidget* grid = w_->grid();
        const QPoint start = cellCentre(from);
        const QPoint end = grid->visualItemRect(cell(to)).center();
        if (!grid->viewport()->rect().contains(end))
            return;
        QTest::mousePress(grid->viewport(), Qt::LeftButton, {}, start);
        QTest::mouseMove(grid->viewport(), end);
        QTest::mouseRelease(grid->viewport(), Qt::LeftButton, {}, end);
        kept_.clear();
        anchor_ = from;
        extendTo(to);
    }
    void doubleClick(int row)
    {
        if (row < 1 || row > rows() || typed_)
            return;
        // As a window system delivers it: a click, then the second press as a double-click.
        QWidget* viewport = w_->grid()->viewport();
        const QPoint at = cellCentre(row);
        QTest::mouseClick(viewport, Qt::LeftButton, {}, at);
        QMouseEvent second(QEvent::MouseButtonDblClick, at, viewport->mapToGlobal(at), Qt::LeftButton, Qt::LeftButton,
                           Qt::NoModifier);
        QApplication::sendEvent(viewport, &second);
        QTest::mouseRelease(viewport, Qt::LeftButton, {}, at);
        selectOnly(row);
        openEditor(rowText(row), true);
    }

    void type(const QString& text)
    {
        for (const QChar c : text) {
            if (typed_) {
                QTest::keyClicks(w_->frequencyEditor(), QString(c));
                typeCharacter(c);
                continue;
            }
            QTest::keyClicks(focusedGrid(), QString(c));
            if (c.isDigit() || c == QLatin1Char('.'))
                openEditor(QString(c), false);
        }
    }

    // Up, Down and the Page keys on the grid, as the view moves its cursor.
    void moveOnGrid(int keyCode, bool extend)
    {
        const int before = current_;
        QTest::keyClick(focusedGrid(), Qt::Key(keyCode), extend ? Qt::ShiftModifier : Qt::NoModifier);
        QCoreApplication::processEvents();
        int after = before;
        if (keyCode == Qt::Key_Up)
            after = std::max(1, before - 1);
        else if (keyCode == Qt::Key_Down)
            after = std::min(rows(), before + 1);
        else
            after = w_->currentRow(); // a page is as tall as the window
        if (after == before)
            return;
        if (extend)
            extendTo(after);
        else
            selectOnly(after);
    }

    void key(const QString& name)
    {
        struct KeyDef {
            const char* name;
            int code;
            Qt::KeyboardModifiers mods;
        };
        static const KeyDef keys[] = {
            {"Return", Qt::Key_Return, {}},
            {"Escape", Qt::Key_Escape, {}},
            {"Up", Qt::Key_Up, {}},
            {"Down", Qt::Key_Down, {}},
            {"PageUp", Qt::Key_PageUp, {}},
            {"PageDown", Qt::Key_PageDown, {}},
            {"AltUp", Qt::Key_Up, Qt::AltModifier},
            {"AltDown", Qt::Key_Down, Qt::AltModifier},
            {"ShiftUp", Qt::Key_Up, Qt::ShiftModifier},
            {"ShiftDown", Qt::Key_Down, Qt::ShiftModifier},
            {"Tab", Qt::Key_Tab, {}},
            {"Backtab", Qt::Key_Backtab, Qt::ShiftModifier},
            {"Backspace", Qt::Key_Backspace, {}},
            {"Delete", Qt::Key_Delete, {}},
            {"CtrlA", Qt::Key_A, Qt::ControlModifier},
            {"CtrlC", Qt::Key_C, Qt::ControlModifier},
            {"CtrlX", Qt::Key_X, Qt::ControlModifier},
            {"CtrlV", Qt::Key_V, Qt::ControlModifier},
            {"CtrlHome", Qt::Key_Home, Qt::ControlModifier},
            {"CtrlEnd", Qt::Key_End, Qt::ControlModifier},
            {"Home", Qt::Key_Home, {}},
            {"End", Qt::Key_End, {}},
            {"F2", Qt::Key_F2, {}},
            {"Insert", Qt::Key_Insert, {}},
        };
        // Ctrl+S saves, whatever has the focus.
        if (name == QLatin1String("CtrlS")) {
            saveFailure_ = fileCommand(QStringLiteral("save"), 0, true);
            return;
        }
        const KeyDef* def = nullptr;
        for (const KeyDef& k : keys)
            if (name == QLatin1String(k.name))
                def = &k;
        if (!def)
            return;
        if (typed_)
            keyWhileTyping(name, *def);
        else
            keyOnGrid(name, *def);
    }

    template <typename KeyDef> void keyWhileTyping(const QString& name, const KeyDef& def)
    {
        FrequencyEditor* editor = w_->frequencyEditor();
        const auto is = [&name](const char* n) { return name == QLatin1String(n); };
        // Keys that move the text cursor would need a model of it; a person's Home is left out.
        if (is("Home") || is("End") || is("Insert") || is("CtrlX") || is("CtrlV") || is("F2") || is("ShiftUp") ||
            is("ShiftDown") || is("CtrlHome") || is("CtrlEnd"))
            return;
        QTest::keyClick(editor, Qt::Key(def.code), def.mods);
        QCoreApplication::processEvents();
        if (is("Escape")) {
            typed_.reset();
        } else if (is("Return")) {
            if (refused(typed_->text)) {
                typed_->allSelected = true;
            } else {
                const int row = typed_->row;
                commitTyped();
                selectOnly(row >= rows() ? 1 : row + 1);
            }
        } else if (is("Up") || is("Down") || is("PageUp") || is("PageDown") || is("AltUp") || is("AltDown")) {
            if (commitTyped())
                moveAfterCommit(def.code);
        } else if (is("Tab") || is("Backtab")) {
            commitTyped();
        } else if (is("Backspace")) {
            if (typed_->allSelected)
                typed_->text.clear();
            else
                typed_->text.chop(1);
            typed_->allSelected = false;
        } else if (is("Delete")) {
            if (typed_->allSelected)
                typed_->text.clear();
            typed_->allSelected = false;
        } else if (is("CtrlA")) {
            typed_->allSelected = true;
        }
    }
    // The key that committed the text moves the cursor as it would on the grid.
    void moveAfterCommit(int keyCode)
    {
        int after = current_;
        if (keyCode == Qt::Key_Up)
            after = std::max(1, current_ - 1);
        else if (keyCode == Qt::Key_Down)
            after = std::min(rows(), current_ + 1);
        else
            after = w_->currentRow();
        if (after != current_)
            selectOnly(after);
    }

    template <typename KeyDef> void keyOnGrid(const QString& name, const KeyDef& def)
    {
        const auto is = [&name](const char* n) { return name == QLatin1String(n); };
        if (is("Up") || is("Down") || is("PageUp") || is("PageDown") || is("ShiftUp") || is("ShiftDown")) {
            moveOnGrid(def.code, def.mods == Qt::ShiftModifier);
            return;
        }
        QTest::keyClick(focusedGrid(), Qt::Key(def.code), def.mods);
        QCoreApplication::processEvents();
        if (is("Return") || is("F2")) {
            openEditor(rowText(current_), true);
        } else if (is("CtrlHome")) {
            selectOnly(1);
        } else if (is("CtrlEnd")) {
            selectOnly(rows());
        } else if (is("Home")) {
            // The cursor visits the names and comes back to the row's frequency alone.
            selectOnly(current_);
        } else if (is("CtrlA")) {
            selected_.clear();
            for (int r = 1; r <= rows(); ++r)
                selected_.insert(r);
            kept_.clear(); // Select All is no Ctrl selection: a Shift range replaces it
        } else if (is("Delete") || is("Backspace")) {
            runCommand(QStringLiteral("delete"));
        } else if (is("CtrlC")) {
            runCommand(QStringLiteral("copy"));
        } else if (is("CtrlX")) {
            runCommand(QStringLiteral("cut"));
        } else if (is("CtrlV")) {
            runCommand(QStringLiteral("paste"));
        } else if (is("AltUp")) {
            runCommand(QStringLiteral("moveup"));
        } else if (is("AltDown")) {
            runCommand(QStringLiteral("movedown"));
        } else if (is("Insert")) {
            runCommand(QStringLiteral("insert"));
        }
    }

    // The grid's action of a row command, by its object name.
    static QString commandAction(const QString& command)
    {
        static const std::pair<const char*, const char*> actions[] = {
            {"copy", "actionGridCopy"},     {"cut", "actionGridCut"},       {"paste", "actionGridPaste"},
            {"delete", "actionGridDelete"}, {"moveup", "actionGridMoveUp"}, {"movedown", "actionGridMoveDown"},
            {"insert", "actionGridInsert"}, {"sort", "actionGridSort"}};
        for (const auto& [name, objectName] : actions)
            if (command == QLatin1String(name))
                return QLatin1String(objectName);
        return QString();
    }
    void menu(const QString& command)
    {
        const QString objectName = commandAction(command);
        if (objectName.isEmpty())
            return;
        w_->grid()->findChild<QAction*>(objectName)->trigger();
        QCoreApplication::processEvents();
        if (commitTyped())
            runCommand(command);
    }
    // A right-click on a row as a window system delivers it (the button, then the menu's
    // event), and one of the commands of the menu the grid opens there, picked by keys. The row
    // pressed joins nothing: outside the selection it is selected alone, inside it the
    // selection stays (a row of it other than the cursor's is left to the plain clicks).
    QString contextMenu(int row, const QString& command)
    {
        const QString objectName = commandAction(command);
        if (row < 1 || row > rows() || typed_ || objectName.isEmpty())
            return QString();
        if (selected_.count(row) && row != current_)
            row = current_;
        QWidget* viewport = w_->grid()->viewport();
        const QPoint at = cellCentre(row);
        QTest::mousePress(viewport, Qt::RightButton, {}, at);
        QTest::mouseRelease(viewport, Qt::RightButton, {}, at);
        QCoreApplication::processEvents();
        if (!selected_.count(row))
            selectOnly(row);
        QString wrong;
        bool chosen = false;
        // The menu runs its own loop: the pick comes from inside it, and a menu still open
        // after it is closed so the session goes on to tell it.
        QTimer::singleShot(0, viewport, [&] {
            auto* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget());
            if (!menu) {
                wrong = QStringLiteral("a right-click on row %1 opens no menu").arg(row);
                return;
            }
            QAction* item = nullptr;
            for (QAction* candidate : menu->actions())
                if (candidate->objectName() == objectName)
                    item = candidate;
            if (!item || !item->isVisible() || !item->isEnabled()) {
                if (!item)
                    wrong = QStringLiteral("the grid's menu has no %1").arg(objectName);
                menu->close();
                return;
            }
            // Down the menu to the command and Return.
            QTest::keyClick(menu, Qt::Key_Down);
            for (int guard = int(menu->actions().size()); guard > 0 && menu->activeAction() != item; --guard)
                QTest::keyClick(menu, Qt::Key_Down);
            QTest::keyClick(menu, Qt::Key_Return);
            chosen = true;
            QTimer::singleShot(0, viewport, [&wrong, &command] {
                if (QWidget* still = QApplication::activePopupWidget()) {
                    wrong = QStringLiteral("the grid's menu stays open after %1").arg(command);
                    still->close();
                }
            });
        });
        QContextMenuEvent event(QContextMenuEvent::Mouse, at, viewport->mapToGlobal(at));
        QApplication::sendEvent(viewport, &event);
        QCoreApplication::processEvents();
        // The window system gives the activation back to the main window when the menu closes;
        // the offscreen platform of the tests leaves none active, so keys would go nowhere.
        if (QApplication::activeWindow() != program().window.get()) {
            program().window->activateWindow();
            QCoreApplication::processEvents();
        }
        if (!wrong.isEmpty())
            return wrong;
        if (chosen)
            runCommand(command);
        return QString();
    }

    // Edit > Option Features or DTMF while the channel window stays open; then a click on the
    // channel window's title brings it back to the front, where the next actions go on.
    QString openBeside(ChildKind kind)
    {
        // What the focus leaving a typed text does with it is the other actions' business.
        if (typed_)
            return QString();
        action(kind == ChildKind::DTMF ? "mnuDTMF" : "mnuOptFeature")->trigger();
        QCoreApplication::processEvents();
        if (!child(kind) || !child(kind)->isVisible())
            return QStringLiteral("the Edit menu opens no %1 window").arg(ChildWindowName(kind));
        if (child(ChildKind::ChannelInfo) != w_ || !w_->isVisible())
            return QStringLiteral("the channel window closes when %1 opens").arg(ChildWindowName(kind));
        beside_.insert(kind);
        QMdiArea* area = program().window->mdiArea();
        QMdiSubWindow* frame = nullptr;
        for (QMdiSubWindow* sub : area->subWindowList())
            if (sub->widget() == w_ || sub->isAncestorOf(w_))
                frame = sub;
        if (!frame)
            return QStringLiteral("the channel window has no frame in the work area");
        const int title = frame->style()->pixelMetric(QStyle::PM_TitleBarHeight, nullptr, frame);
        QTest::mouseClick(frame, Qt::LeftButton, {}, QPoint(frame->width() / 3, title / 2));
        QCoreApplication::processEvents();
        // A maximized window has no title of its own: the Window menu's pick does the same.
        if (area->activeSubWindow() != frame)
            area->setActiveSubWindow(frame);
        QCoreApplication::processEvents();
        return QString();
    }
    // The windows a replaced document left open are the ones beside the channel window now.
    void keepBesideOpen()
    {
        std::erase_if(beside_, [this](ChildKind kind) { return child(kind) == nullptr; });
    }
    // The second window shows the document too: what the channel actions can change there
    // comes with Undo, Redo, Open, New and Initial Setting.
    QString checkBeside()
    {
        for (ChildKind kind : beside_) {
            QWidget* window = child(kind);
            if (!window || !window->isVisible())
                return QStringLiteral("the %1 window beside the channel window is gone").arg(ChildWindowName(kind));
            if (kind == ChildKind::DTMF) {
                const QTableWidget* grid = qobject_cast<DtmfWindow*>(window)->grid();
                for (int row = 1; row <= kAutodialCount; ++row)
                    if (grid->item(row - 1, 1)->text() != AutodialText(model_->Data.Opt, row))
                        return QStringLiteral("DTMF memory %1 shows \"%2\" where \"%3\" is stored")
                            .arg(row)
                            .arg(grid->item(row - 1, 1)->text(), AutodialText(model_->Data.Opt, row));
            } else {
                for (int m = 0; m <= 4; ++m) {
                    const auto* box = window->findChild<QCheckBox*>(QStringLiteral("ModeEnable%1").arg(m));
                    const int id = m < 4 ? OptId::FmEnable + m : OptId::PaEnable;
                    if (!box || box->isChecked() != (*OptFeatField(model_->Data, id) != 0))
                        return QStringLiteral("Option Features' ModeEnable%1 does not show the document").arg(m);
                }
            }
        }
        return QString();
    }
    // What a row command does to the document and the cursor.
    void runCommand(const QString& command)
    {
        const int listGroup = group_ == kMemoryView ? 1 : group_;
        if (command == QLatin1String("copy") || command == QLatin1String("cut")) {
            std::vector<int> ids;
            for (int row : targetRows())
                ids.push_back(group_ == kMemoryView ? row + kNumberedChannels : row);
            clipboard_ = ChannelRowsToText(*model_, mode_, listGroup, ids);
            if (command == QLatin1String("cut") && DeleteRowChannels(context(), group_, targetRows()).deleted > 0) {
                settle();
                stepped(Text(GridText::CutStep, language()).arg(groupPlace()));
            }
        } else if (command == QLatin1String("delete")) {
            if (DeleteRowChannels(context(), group_, targetRows()).deleted > 0) {
                settle();
                stepped(Text(GridText::DeleteStep, language()).arg(groupPlace()));
            }
        } else if (command == QLatin1String("paste")) {
            auto work = std::make_unique<RadioDocument>(*model_);
            const ChannelPaste paste =
                PasteChannelRows(clipboard_.toUtf8(), *work, language(), PasteTarget{mode_, group_, current_});
            if (paste.import.imported) {
                *model_ = *work;
                settle();
                stepped(Text(GridText::PasteStep, language()).arg(groupPlace()));
                // What came in is selected, the cursor on its first row.
                if (!paste.rows.empty()) {
                    selectOnly(paste.rows.front());
                    for (int row : paste.rows)
                        if (row >= 1 && row <= rows())
                            selected_.insert(row);
                    kept_.clear();
                }
            }
        } else if (command == QLatin1String("moveup") || command == QLatin1String("movedown")) {
            const int step = command == QLatin1String("moveup") ? -1 : 1;
            const int row = current_;
            if (MoveRowChannel(*model_, mode_, group_, row, step) == RenumberOutcome::Done) {
                selectOnly(row + step);
                settle();
                stepped(Text(GridText::MoveStep, language()).arg(channelPlace(row)));
            }
        } else if (command == QLatin1String("insert")) {
            if (InsertAtRow(*model_, mode_, group_, current_) == RenumberOutcome::Done) {
                settle();
                stepped(Text(GridText::InsertStep, language()).arg(channelPlace(current_)));
            }
        } else if (command == QLatin1String("sort")) {
            if (SortByFrequency(*model_, mode_, group_) == RenumberOutcome::Done) {
                settle();
                stepped(Text(GridText::SortStep, language()).arg(groupPlace()));
            }
        }
    }

    // One notch of the wheel over a selector or the grid. A selector takes it only with the
    // focus (a click or Tab put it there): over any other it changes nothing.
    QString wheel(const SessionAction& a)
    {
        const QString target = a.word(0);
        const int k = a.number(1, -1);
        QComboBox* combo = target == QLatin1String("grid") ? nullptr : selectorNamed(target, k);
        QWidget* over = combo ? static_cast<QWidget*>(combo) : w_->grid()->viewport();
        if (!over->isVisible())
            return QString();
        bool focused = false;
        if (combo && a.word(3) == QLatin1String("focused")) {
            if (!combo->isEnabled())
                return QString();
            combo->setFocus();
            QCoreApplication::processEvents();
            // A refused text in the editor takes the focus back.
            commitTyped();
            focused = QApplication::focusWidget() == combo;
        } else if (combo && QApplication::focusWidget() == combo) {
            focusedGrid();
        }
        std::optional<QSignalSpy> activated;
        if (combo)
            activated.emplace(combo, &QComboBox::activated);
        const QPoint at = over->rect().center();
        QWheelEvent notch(at, over->mapToGlobal(at), QPoint(), QPoint(0, a.word(2) == QLatin1String("up") ? 120 : -120),
                          Qt::NoButton, Qt::NoModifier, Qt::NoScrollPhase, false);
        QApplication::sendEvent(over, &notch);
        QCoreApplication::processEvents();
        if (!combo)
            return QString();
        QList<int> picks;
        for (const QList<QVariant>& signal : *activated)
            picks << signal.at(0).toInt();
        if (!focused && !picks.isEmpty())
            return QStringLiteral("a wheel over the unfocused %1 picks entry %2")
                .arg(combo->objectName())
                .arg(picks.front());
        if (target == QLatin1String("pick"))
            applyDetailPicks(DetailField(k), picks);
        else
            applySelectorPicks(target,
                               target == QLatin1String("reference") ? std::optional(kGroupReferences[std::size_t(k)])
                                                                    : std::nullopt,
                               picks, true);
        return QString();
    }

    // The File menu's commands and Initial Setting, with what they ask answered as a person
    // who keeps the session's files would.
    QString fileCommand(const QString& command, int index, bool byKey)
    {
        // A refused text waits in the editor; what the commands do with it is not modelled.
        if (typed_ && refused(typed_->text))
            return QString();
        ScriptedPrompt& prompt = program().prompt;
        ScriptedFiles& files = program().files;
        MainWindow& main = *program().window;
        prompt.answers.clear();
        files.names.clear();
        // Changes are not saved before another document comes; New clears everything, Save
        // overwrites the document's own file; anything else gets the standing Yes.
        prompt.onAsk = [&prompt](const AskedPrompt& asked) {
            if (asked.id == PromptId::SaveChanges)
                prompt.answers.prepend(PromptAnswer::No);
            else if (asked.id == PromptId::ClearDocument || asked.id == PromptId::OverwriteFile)
                prompt.answers.prepend(PromptAnswer::Ok);
        };
        const int lang = language();
        auto before = std::make_unique<RadioDocument>(*model_);
        QString result;
        bool replaced = false;  // the document and its windows are new
        bool onChanges = false; // the window ends on the rows the command changed
        if (command == QLatin1String("save") || command == QLatin1String("saveas")) {
            const bool asks = command == QLatin1String("saveas") || !main.session().hasFile();
            const QString path = asks ? install().filePath(QStringLiteral("saved-%1.dat").arg(files_.size()))
                                      : program().app.DocState.DocPath;
            files.names << path;
            // Ctrl+S where the focus is, often while a frequency is typed: it is stored first.
            if (command == QLatin1String("save") && byKey)
                QTest::keyClick(QApplication::focusWidget() ? QApplication::focusWidget() : w_, Qt::Key_S,
                                Qt::ControlModifier);
            else
                action(command == QLatin1String("save") ? "mnuFileSave" : "mnuFileSaveAs")->trigger();
            QCoreApplication::processEvents();
            commitTyped();
            // Saving stamps the document with the model, band and program version it is saved for.
            auto saved = std::make_unique<RadioDocument>();
            DocumentState state = program().app.DocState;
            DocumentToSaved(*model_, *saved, state);
            if (program().app.DocState.DocPath != path || main.session().isModified())
                result = QStringLiteral("%1 leaves the document unsaved as %2").arg(command, FileNameOf(path));
            rememberFile(path);
            savedOnTheWay();
        } else if (command == QLatin1String("open")) {
            const auto& [path, content] = files_.at(std::size_t(std::clamp<int>(index, 0, int(files_.size()) - 1)));
            files.names << path;
            action("mnuFileOpen")->trigger();
            QCoreApplication::processEvents();
            // The windows close before the file replaces the document: what is typed is stored.
            commitTyped();
            before = std::make_unique<RadioDocument>(*model_);
            // The file's channels take the counted places; those past the counts keep what they held.
            CopyCountedDocument(*content, *model_);
            history_.replace(*before, *model_, Text(BackupText::StepOpen, lang).arg(FileNameOf(path)));
            replaced = true;
        } else if (command == QLatin1String("new") || command == QLatin1String("initial")) {
            const bool isNew = command == QLatin1String("new");
            action(isNew ? "mnuFileNew" : "MnuInitial")->trigger();
            QCoreApplication::processEvents();
            commitTyped();
            before = std::make_unique<RadioDocument>(*model_);
            // The template of the band the document was in; an installation without one keeps
            // the channels and settings as they were.
            auto scratch = std::make_unique<AppState>();
            scratch->Paths = program().app.Paths;
            scratch->DocState = program().app.DocState;
            scratch->DocState.WorkBand = BandOf(WorkModeOf(mode_));
            scratch->Doc = *model_;
            isNew ? LoadNewTemplate(*scratch) : LoadInitTemplate(*scratch);
            *model_ = scratch->Doc;
            history_.replace(*before, *model_, Text(isNew ? BackupText::StepNew : BackupText::StepInitial, lang));
            replaced = true;
        } else if (command == QLatin1String("import")) {
            const QString path = install().filePath(QStringLiteral("list-%1.csv").arg(index));
            const QByteArray csv = smallList(index);
            QFile file(path);
            if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate) || file.write(csv) != csv.size())
                return QStringLiteral("cannot write %1").arg(path);
            file.close();
            files.names << path;
            action("mnuFileImportChannels")->trigger();
            QCoreApplication::processEvents();
            // What is typed goes into the document the list goes into.
            commitTyped();
            before = std::make_unique<RadioDocument>(*model_);
            auto imported = std::make_unique<RadioDocument>(*model_);
            if (ImportChannelsFromCsv(csv, *imported, lang).imported) {
                *model_ = *imported;
                history_.replace(*before, *model_, Text(ExchangeText::ImportOf, lang).arg(FileNameOf(path)), true);
                replaced = true;
                onChanges = true;
            }
        }
        prompt.onAsk = nullptr;
        prompt.answers.clear();
        files.names.clear();
        if (replaced) {
            replacedOnTheWay();
            model_->Data.CurGroup = doc().Data.CurGroup;
            model_->Data.CurChannel = doc().Data.CurChannel;
            keepBesideOpen();
            if (!onChanges) {
                showFromDocument();
            } else {
                showFromWindow();
                if (result.isEmpty())
                    result = checkFirstChange(*before);
                if (result.isEmpty())
                    result = checkChangesSelected(*before);
            }
        }
        return result;
    }
    // Edit > Load Channel Plan: a plan picked in the list by keys or a click, the first group as
    // the window offers it or another, a narrower range of its channels, the Tx Offset box as
    // offered or flipped, then OK (Enter or a click) or Cancel. The load is one step, named
    // after the plan, and the window ends on the first group it changed.
    QString loadPlan(const SessionAction& a)
    {
        // A refused text waits in the editor; what the command does with it is not modelled.
        if (typed_ && refused(typed_->text))
            return QString();
        const int lang = language();
        const PlanLibrary library = ReadPlanLibrary(program().app.Paths.planFolder(), lang);
        if (library.plans.isEmpty())
            return QStringLiteral("no channel plan is installed");
        const int index = std::clamp<int>(a.number(0), 0, int(library.plans.size()) - 1);
        const ChannelPlan& plan = library.plans.at(index);
        const int planMode = int(plan.mode);
        PlanLoadRequest request;
        request.mode = plan.mode;
        request.firstChannel = plan.channels.first().number;
        request.lastChannel = plan.channels.last().number;
        if (const int count = a.number(3); count > 0) {
            const int from = std::clamp<int>(a.number(2), 0, int(plan.channels.size()) - 1);
            request.firstChannel = plan.channels.at(from).number;
            request.lastChannel = plan.channels.at(std::min<int>(from + count, int(plan.channels.size())) - 1).number;
        }
        // The group on show when the plan is for the work mode on show, else A.
        const int offered = planMode == mode_ && group_ <= GroupsOfMode(mode_) ? group_ : 1;
        request.firstGroup = a.number(1, -1) < 0 ? offered : std::min(a.number(1), GroupsOfMode(planMode) - 1) + 1;
        const bool byKey = a.word(5) == QLatin1String("key");
        const bool cancel = a.word(5) == QLatin1String("cancel");
        QString wrong;
        bool accepted = false;
        const auto act = [&](QWidget* modal) {
            auto* window = qobject_cast<PlanLoadWindow*>(modal);
            if (!window) {
                wrong = QStringLiteral("Load Channel Plan opens %1").arg(modal->objectName());
                modal->close();
                return;
            }
            // As the window manager does; offscreen, a modal window is not always activated.
            QApplication::setActiveWindow(window);
            QListWidget* list = window->planList();
            if (byKey) {
                list->setFocus();
                for (int guard = list->count(); guard > 0 && list->currentRow() != index; --guard)
                    QTest::keyClick(list, index > list->currentRow() ? Qt::Key_Down : Qt::Key_Up);
            } else if (QListWidgetItem* item = list->item(index)) {
                list->scrollToItem(item);
                QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, list->visualItemRect(item).center());
            }
            if (window->chosenPlan() == nullptr || window->chosenPlan()->id != plan.id)
                wrong = QStringLiteral("the plan window picks another plan than %1").arg(plan.id);
            else if (window->groupList()->currentIndex() != offered - 1)
                wrong = QStringLiteral("the plan window offers group %1 for %2, the group on show being %3")
                            .arg(window->groupList()->currentText(), GroupLetter(int16_t(offered)),
                                 GroupLetter(int16_t(group_)));
            pickInDialog(window->groupList(), request.firstGroup - 1, byKey);
            if (a.number(3) > 0) {
                window->firstChannel()->setValue(request.firstChannel);
                window->lastChannel()->setValue(request.lastChannel);
            }
            QCheckBox* box = window->txOffsetBox();
            if (box->isVisible() && a.word(4) == QLatin1String("flip"))
                clickIndicator(box);
            // What a person reads there: a ticked box sets the offset with the load.
            request.setTxOffset = !box->isVisible() || box->isChecked();
            accepted = endDialog(window, cancel, byKey);
            if (window->isVisible()) {
                wrong = QStringLiteral("the plan window stays open after %1").arg(cancel ? "Escape" : "OK");
                window->reject();
            }
        };
        const bool opened = runDialog(action("mnuEditLoadPlan"), act);
        QCoreApplication::processEvents();
        backFromDialog();
        if (!opened)
            return QStringLiteral("Load Channel Plan opens no window");
        // What is typed goes into the document the plan goes into.
        commitTyped();
        if (!accepted)
            return wrong;
        auto before = std::make_unique<RadioDocument>(*model_);
        auto loaded = std::make_unique<RadioDocument>(*model_);
        if (!LoadChannelPlan(*loaded, plan, request).changed())
            return QStringLiteral("the plan window takes OK for %1, which changes nothing").arg(plan.id);
        *model_ = *loaded;
        history_.replace(*before, *model_, Text(PlanText::LoadOf, lang).arg(plan.name), true);
        return wrong.isEmpty() ? channelsReplaced(*before) : wrong;
    }

    // Edit > Merge Channels From...: File... takes a data file the session wrote (or opened),
    // the source work mode and group and the group that takes them as picked, a choice for the
    // numbers already held, then OK or Cancel. The merge is one step, named after its source.
    QString mergeFrom(const SessionAction& a)
    {
        if (typed_ && refused(typed_->text))
            return QString();
        const int lang = language();
        const QString path = files_.at(std::size_t(std::clamp<int>(a.number(0), 0, int(files_.size()) - 1))).first;
        const int fromMode = std::clamp(a.number(1), 0, 1);
        MergeRequest request;
        request.mode = fromMode == kModeHF ? WorkMode::HF : WorkMode::CB;
        request.fromGroup = std::min(std::max(a.number(2), 0), GroupsOfMode(fromMode) - 1) + 1;
        // The group on show takes the channels unless told otherwise; its place in the list
        // stays when the source work mode changes (clamped to that mode's groups).
        const int shownOffer = group_ <= GroupsOfMode(mode_) ? group_ : 1;
        const int offered = std::min(shownOffer, GroupsOfMode(fromMode));
        request.toGroup = a.number(3, -1) < 0 ? offered : std::min(a.number(3), GroupsOfMode(fromMode) - 1) + 1;
        static constexpr TakenNumber kTaken[] = {TakenNumber::Skip, TakenNumber::Replace, TakenNumber::Next};
        request.taken = kTaken[std::clamp(a.number(4), 0, 2)];
        const bool byKey = a.word(5) == QLatin1String("key");
        const bool cancel = a.word(5) == QLatin1String("cancel");
        ScriptedFiles& files = program().files;
        files.names.clear();
        QString wrong;
        bool accepted = false;
        const auto act = [&](QWidget* modal) {
            auto* window = qobject_cast<MergeWindow*>(modal);
            if (!window) {
                wrong = QStringLiteral("Merge Channels From opens %1").arg(modal->objectName());
                modal->close();
                return;
            }
            QApplication::setActiveWindow(window);
            if (window->groupList()->currentIndex() != shownOffer - 1)
                wrong = QStringLiteral("the merge window offers group %1 for %2, the group on show being %3")
                            .arg(window->groupList()->currentText(), GroupLetter(int16_t(shownOffer)),
                                 GroupLetter(int16_t(group_)));
            files.names << path;
            QTest::mouseClick(window->fileButton(), Qt::LeftButton);
            QCoreApplication::processEvents();
            if (wrong.isEmpty() && !window->source().isRead())
                wrong = QStringLiteral("the merge window cannot read %1, which the session wrote: %2")
                            .arg(FileNameOf(path), window->source().problem);
            pickInDialog(window->fromModeList(), fromMode, byKey);
            pickInDialog(window->fromGroupList(), request.fromGroup - 1, byKey);
            pickInDialog(window->groupList(), request.toGroup - 1, byKey);
            clickIndicator(window->takenButton(request.taken));
            accepted = endDialog(window, cancel, byKey);
            if (window->isVisible()) {
                wrong = QStringLiteral("the merge window stays open after %1").arg(cancel ? "Escape" : "OK");
                window->reject();
            }
        };
        const bool opened = runDialog(action("mnuEditMergeChannels"), act);
        QCoreApplication::processEvents();
        backFromDialog();
        files.names.clear();
        if (!opened)
            return QStringLiteral("Merge Channels From opens no window");
        commitTyped();
        if (!accepted)
            return wrong;
        // The file as the core reads it, apart from the window.
        const MergeSource source = ReadMergeSource(MergeSourceKind::DataFile, path, program().app.Versions, lang);
        if (!source.isRead())
            return QStringLiteral("%1, merged, cannot be read: %2").arg(FileNameOf(path), source.problem);
        auto before = std::make_unique<RadioDocument>(*model_);
        auto merged = std::make_unique<RadioDocument>(*model_);
        if (!MergeChannels(*merged, *source.doc, request).changed())
            return QStringLiteral("the merge window takes OK for a merge that changes nothing");
        *model_ = *merged;
        history_.replace(*before, *model_,
                         Text(MergeText::StepName, lang).arg(MergeSourceLabel(MergeSourceKind::DataFile, path, lang)),
                         true);
        return wrong.isEmpty() ? channelsReplaced(*before) : wrong;
    }
    // Triggers `item` and runs `act` on the modal window it opens, while it is open. False when
    // none opened; the watch ends with the command either way, so it never reaches a later one.
    template <typename Act> static bool runDialog(QAction* item, const Act& act)
    {
        bool opened = false;
        QTimer poll;
        poll.setInterval(5);
        QObject::connect(&poll, &QTimer::timeout, [&] {
            if (QWidget* modal = QApplication::activeModalWidget()) {
                poll.stop();
                opened = true;
                act(modal);
            }
        });
        poll.start();
        item->trigger();
        return opened;
    }
    // The main window is active again once a dialog of its own has closed, as a window manager
    // makes it; offscreen nobody does, and Ctrl+S and the other shortcuts would go nowhere.
    void backFromDialog()
    {
        if (QApplication::activeWindow() != program().window.get()) {
            QApplication::setActiveWindow(program().window.get());
            QCoreApplication::processEvents();
        }
    }
    // A pick in a list of a dialog: Up and Down with the focus, or as the popup's click leaves it.
    static void pickInDialog(QComboBox* combo, int index, bool byKey)
    {
        index = std::clamp(index, 0, combo->count() - 1);
        if (!byKey) {
            combo->setCurrentIndex(index);
            return;
        }
        combo->setFocus();
        for (int guard = combo->count(); guard > 0 && combo->currentIndex() != index; --guard)
            QTest::keyClick(combo, index > combo->currentIndex() ? Qt::Key_Down : Qt::Key_Up);
    }
    // A click on the box or the round button itself: a button stretched by its layout takes
    // no click far right of its text.
    static void clickIndicator(QAbstractButton* button)
    {
        QStyleOptionButton option;
        option.initFrom(button);
        const bool round = qobject_cast<QRadioButton*>(button) != nullptr;
        const QRect indicator = button->style()->subElementRect(
            round ? QStyle::SE_RadioButtonIndicator : QStyle::SE_CheckBoxIndicator, &option, button);
        QTest::mouseClick(button, Qt::LeftButton, {}, indicator.center());
    }
    // OK by Enter where the focus is or by a click on it; Cancel by Escape, and whenever OK is
    // greyed (the choice changes nothing). Whether the window took OK.
    static bool endDialog(QDialog* window, bool cancel, bool byKey)
    {
        auto* ok = window->findChild<QPushButton*>(QStringLiteral("okButton"));
        QWidget* focus = QApplication::focusWidget() ? QApplication::focusWidget() : window;
        if (cancel || !ok || !ok->isEnabled())
            QTest::keyClick(focus, Qt::Key_Escape);
        else if (byKey)
            QTest::keyClick(focus, Qt::Key_Return);
        else
            QTest::mouseClick(ok, Qt::LeftButton);
        QCoreApplication::processEvents();
        return !window->isVisible() && window->result() == QDialog::Accepted;
    }
    // After a plan's load or a merge the document is the core's result: the channel window
    // opens again on the first group of the work mode on show it changed.
    QString channelsReplaced(RadioDocument& before)
    {
        if (!DocumentHistory::SameContent(doc(), *model_))
            return QStringLiteral("the document is not what the rules give: ") + differences(*model_, doc());
        replacedOnTheWay();
        model_->Data.CurGroup = doc().Data.CurGroup;
        model_->Data.CurChannel = doc().Data.CurChannel;
        keepBesideOpen();
        showFromWindow();
        if (QString wrong = checkFirstChange(before); !wrong.isEmpty())
            return wrong;
        return checkChangesSelected(before);
    }
    // The rows of `group` (in the work mode on show) whose channel differs from `before`.
    std::set<int> changedRows(RadioDocument& before, int group) const
    {
        std::set<int> changed;
        for (int row = 1; row <= RowsOfGroup(group); ++row) {
            const ChannelRecord* was = RowChannel(before, group, row);
            const ChannelRecord* now = RowChannel(*model_, group, row);
            if (bool(was) != bool(now) || (was && !(*was == *now)))
                changed.insert(row);
        }
        return changed;
    }
    // A change spread over several groups ends on the first of them, in the order the group
    // selector offers them, with exactly its changed rows selected and the cursor on the first.
    QString checkFirstChange(RadioDocument& before) const
    {
        if (!w_)
            return QString();
        const OptionRecord& was = before.Data.Opt;
        const OptionRecord& now = model_->Data.Opt;
        for (int group = 1; group <= GroupsOfMode(mode_); ++group) {
            const std::set<int> rows = changedRows(before, group);
            const bool settings = was.GroupValid[mode_][group] != now.GroupValid[mode_][group] ||
                                  was.EmgCh1[mode_][group] != now.EmgCh1[mode_][group] ||
                                  was.EmgCh2[mode_][group] != now.EmgCh2[mode_][group] ||
                                  was.DwCh1[mode_][group] != now.DwCh1[mode_][group] ||
                                  was.DwCh2[mode_][group] != now.DwCh2[mode_][group] ||
                                  was.WorkCh[mode_][group] != now.WorkCh[mode_][group];
            if (rows.empty() && !settings)
                continue;
            if (group_ != group)
                return QStringLiteral("shows group %1 after the change; the first group it changed is %2")
                    .arg(group_)
                    .arg(group);
            if (!rows.empty() && (selected_ != rows || current_ != *rows.begin()))
                return QStringLiteral("cursor on row %1 with %2 rows selected; the change was to %3 rows from row %4")
                    .arg(current_)
                    .arg(selected_.size())
                    .arg(rows.size())
                    .arg(*rows.begin());
            return QString();
        }
        return QString();
    }
    // After an import the window shows a group the command changed, with the rows it changed
    // selected: none of them may be left out of the selection.
    QString checkChangesSelected(RadioDocument& before)
    {
        if (!w_)
            return QString();
        const std::set<int> here = changedRows(before, group_);
        if (here.empty()) {
            // Changes in the work mode on show bring the window to one of their groups.
            for (int group = 1; group <= GroupsOfMode(mode_); ++group)
                if (!changedRows(before, group).empty())
                    return QStringLiteral("shows group %1, unchanged, though group %2 changed").arg(group_).arg(group);
        }
        for (int row : here)
            if (!selected_.count(row))
                return QStringLiteral("row %1 of group %2 changed but is not selected").arg(row).arg(group_);
        return QString();
    }
    // Channels of both work modes in a list of the program's own columns, some outside the band.
    QByteArray smallList(int index) const
    {
        SessionRandom random(quint64(index) * 104729 + quint64(files_.size()));
        QByteArray csv = "Work Mode,Group,CH No.,Frequency\n";
        for (int n = 1 + RandomBelow(random, 3); n > 0; --n) {
            const int mode = RandomBelow(random, 2);
            csv += (mode == kModeCB ? "CB," : "HF,") +
                   GroupLetter(int16_t(1 + RandomBelow(random, GroupsOfMode(mode)))).toUtf8() + ',' +
                   QByteArray::number(1 + RandomBelow(random, kNumberedChannels)) + ',' +
                   RandomFrequencyText(random, BandOf(WorkModeOf(mode))).toUtf8() + '\n';
        }
        return csv;
    }
    // The file at `path` holds the document as it is now: Open must give it back.
    void rememberFile(const QString& path)
    {
        for (auto& [known, content] : files_)
            if (known == path) {
                *content = *model_;
                return;
            }
        files_.push_back({path, std::make_unique<RadioDocument>(*model_)});
    }

    // Picks as Qt delivers them: every entry the keys or the popup made current counts.
    QList<int> pickIn(QComboBox* combo, int index, bool byMouse)
    {
        QSignalSpy activated(combo, &QComboBox::activated);
        if (!byMouse) {
            combo->setFocus();
            QCoreApplication::processEvents();
            // A refused text in the editor takes the focus back: the keys go there instead.
            for (int guard = combo->count() + 1;
                 guard > 0 && QApplication::focusWidget() == combo && combo->currentIndex() != index; --guard)
                QTest::keyClick(combo, index > combo->currentIndex() ? Qt::Key_Down : Qt::Key_Up);
        } else {
            QTest::mouseClick(combo, Qt::LeftButton);
            QCoreApplication::processEvents();
            QAbstractItemView* view = combo->view();
            if (view->isVisible()) {
                const QModelIndex item = view->model()->index(index, combo->modelColumn(), view->rootIndex());
                view->scrollTo(item);
                const QPoint at = view->visualRect(item).center();
                QTest::mouseMove(view->viewport(), at);
                QTest::mouseClick(view->viewport(), Qt::LeftButton, {}, at);
                QCoreApplication::processEvents();
                if (view->isVisible())
                    combo->hidePopup();
            }
        }
        QList<int> picks;
        for (const QList<QVariant>& signal : activated)
            picks << signal.at(0).toInt();
        return picks;
    }
    bool usable(QComboBox* combo, int index) const
    {
        return combo->isVisible() && combo->isEnabled() && index >= 0 && index < combo->count();
    }

    void pickDetail(int f, int index, bool byMouse)
    {
        if (f < 0 || f >= kDetailFieldCount)
            return;
        const auto field = DetailField(f);
        QComboBox* combo = w_->detailPanel()->selector(field);
        if (!usable(combo, index) || (!byMouse && index == combo->currentIndex()))
            return;
        const QList<int> picks = pickIn(combo, index, byMouse);
        if (!commitTyped() && !byMouse)
            return;
        applyDetailPicks(field, picks);
    }
    void applyDetailPicks(DetailField field, const QList<int>& picks)
    {
        const QString caption = Text(DetailCaption(field), language());
        for (int at : picks) {
            const QStringList entries = detailEntries(field);
            if (at < 0 || at >= entries.size())
                continue;
            const GridRows rows = targetRows();
            if (rows.size() > 1) {
                const int stored = StoreDetailOnAll(RowChannels(*model_, group_, rows), field, at, entries.at(at));
                if (stored > 0)
                    stepped(Text(GridText::SelectedStep, language()).arg(caption).arg(stored).arg(groupPlace()));
            } else if (ChannelRecord* ch = RowChannel(*model_, group_, rows.front())) {
                StoreDetail(*ch, field, at, entries.at(at));
                stepped(StepName(EditText::FieldOf, language(), caption, channelPlace(rows.front())));
            }
        }
    }
    QStringList detailEntries(DetailField field) const
    {
        const QString off = Text(ChannelText::Off, language());
        if (field == DetailField::Roger)
            return RogerList(model_->Data, off);
        if (IsNumberedList(field))
            return CodeList(model_->Data, off);
        if (field == DetailField::Mode)
            return ModeList(model_->Data, group_ == kMemoryView);
        return FixedListEntries(field, language());
    }

    void pickSelector(const SessionAction& a)
    {
        const bool byMouse = a.word(a.args.size() - 1) == QLatin1String("mouse");
        QComboBox* combo = nullptr;
        int index = a.number(0, -1);
        std::optional<GroupReference> ref;
        if (a.verb == QLatin1String("group")) {
            combo = w_->groupSelector();
        } else if (a.verb == QLatin1String("mode")) {
            combo = w_->workModeSelector();
        } else if (a.verb == QLatin1String("workgroup")) {
            combo = w_->workGroupSelector();
        } else if (a.verb == QLatin1String("valid")) {
            combo = w_->groupPanel()->validSelector();
        } else {
            const int k = a.number(0, -1);
            if (k < 0 || k >= int(kGroupReferences.size()))
                return;
            ref = kGroupReferences[std::size_t(k)];
            combo = w_->groupPanel()->referenceSelector(*ref);
            index = a.number(1, -1);
        }
        if (!usable(combo, index) || (!byMouse && index == combo->currentIndex()))
            return;
        const QList<int> picks = pickIn(combo, index, byMouse);
        const bool committed = commitTyped();
        applySelectorPicks(a.verb, ref, picks, committed);
    }
    // `combo` as the verbs of the selector actions name it; null when it has no such selector.
    QComboBox* selectorNamed(const QString& verb, int k) const
    {
        if (verb == QLatin1String("group"))
            return w_->groupSelector();
        if (verb == QLatin1String("mode"))
            return w_->workModeSelector();
        if (verb == QLatin1String("workgroup"))
            return w_->workGroupSelector();
        if (verb == QLatin1String("valid"))
            return w_->groupPanel()->validSelector();
        if (verb == QLatin1String("reference") && k >= 0 && k < int(kGroupReferences.size()))
            return w_->groupPanel()->referenceSelector(kGroupReferences[std::size_t(k)]);
        if (verb == QLatin1String("pick") && k >= 0 && k < kDetailFieldCount)
            return w_->detailPanel()->selector(DetailField(k));
        return nullptr;
    }
    void applySelectorPicks(const QString& verb, std::optional<GroupReference> ref, const QList<int>& picks,
                            bool committed)
    {
        for (int at : picks) {
            if (verb == QLatin1String("group")) {
                // The window takes the text first; refused, it stays in its group.
                if (!committed)
                    continue;
                group_ = GroupNumber(GroupEntries(mode_).value(at));
                model_->Data.CurGroup[mode_] = int16_t(group_);
                selectOnly(std::clamp<int>(model_->Data.CurChannel[mode_][group_], 1, rows()));
                settle();
            } else if (verb == QLatin1String("mode")) {
                if (!committed)
                    continue;
                const bool switched = at != mode_;
                if (switched) {
                    model_->Data.WorkMode = int16_t(at);
                    mode_ = at;
                    band_ = BandOf(WorkModeOf(mode_));
                }
                group_ = ShownGroup(mode_, model_->Data.CurGroup[mode_]);
                selectOnly(std::clamp<int>(model_->Data.CurChannel[mode_][group_], 1, rows()));
                settle(false);
                if (switched)
                    stepped(Text(EditText::WorkMode, language()));
            } else if (verb == QLatin1String("workgroup")) {
                const WorkGroupChoice choice = InitComboWorkGroup(*model_);
                if (at < choice.letters.size()) {
                    StoreWorkGroup(*model_, choice.letters.at(at));
                    stepped(StepName(EditText::WorkGroup, language(), WorkModeText(mode_)));
                }
            } else if (verb == QLatin1String("valid")) {
                // A group that got its first channel offers it in the references, which take it.
                const GroupValidOutcome outcome = PickGroupValid(*model_, mode_, group_, at);
                if (outcome != GroupValidOutcome::SnappedBack) {
                    settle(outcome == GroupValidOutcome::StoredWithDefaultChannel);
                    stepped(StepName(EditText::FieldOf, language(), Text(ChannelText::GroupValid, language()),
                                     groupPlace()));
                }
            } else if (ref) {
                const QStringList names = InitValidComboList(*model_, mode_, group_);
                if (at < names.size()) {
                    StoreReference(*model_, *ref, mode_, group_, names.at(at));
                    stepped(StepName(EditText::FieldOf, language(), ReferenceCaption(*ref, language()), groupPlace()));
                }
            }
        }
    }

    // Undo or Redo by its key to the focused widget or from the menu: the document must be the
    // one before (after) the step the session counted last, not any other it went through.
    QString restore(bool back, bool byKey)
    {
        if ((back && !canUndo()) || (!back && !canRedo()) || (byKey && typed_))
            return QString();
        // The menu's Undo takes a typed text first, as the focus leaving it would.
        if (typed_) {
            if (refused(typed_->text)) {
                // Told; the text waits in the editor for correction and nothing is undone.
                action(back ? "mnuEditUndo" : "mnuEditRedo")->trigger();
                commitTyped();
                return QString();
            }
            commitTyped();
            // The stored text was the step Redo would have done again: nothing is left to redo.
            if (!back && !canRedo()) {
                action("mnuEditRedo")->trigger();
                QCoreApplication::processEvents();
                return QString();
            }
        }
        const QString step = back ? history_.undoName() : history_.redoName();
        const bool replaces = back ? history_.undoReplaces() : history_.redoReplaces();
        const bool onChanges = back ? history_.undoOnChanges() : history_.redoOnChanges();
        if (byKey) {
            QWidget* target = QApplication::focusWidget() ? QApplication::focusWidget() : w_;
            QTest::keyClick(target, back ? Qt::Key_Z : Qt::Key_Y, Qt::ControlModifier);
        } else {
            action(back ? "mnuEditUndo" : "mnuEditRedo")->trigger();
        }
        QCoreApplication::processEvents();
        std::unique_ptr<RadioDocument> expected = back ? history_.undo(*model_) : history_.redo(*model_);
        if (!DocumentHistory::SameContent(doc(), *expected))
            return QStringLiteral("%1 of \"%2\" does not give the document before it: ")
                       .arg(back ? "Undo" : "Redo", step) +
                   differences(*expected, doc());
        auto before = std::make_unique<RadioDocument>(*model_);
        *model_ = *expected;
        // What is on show is the window's choice (and a replaced document's own).
        model_->Data.CurGroup = doc().Data.CurGroup;
        model_->Data.CurChannel = doc().Data.CurChannel;
        if (replaces)
            keepBesideOpen();
        if (replaces && !onChanges) {
            showFromDocument();
            return QString();
        }
        showFromWindow();
        if (!onChanges)
            return QString();
        if (QString wrong = checkFirstChange(*before); !wrong.isEmpty())
            return wrong;
        return checkChangesSelected(*before);
    }

    QString check()
    {
        if (!DocumentHistory::SameContent(doc(), *model_))
            return QStringLiteral("the document is not what the rules give: ") + differences(*model_, doc());
        if (QString wrong = checkUndoItems(); !wrong.isEmpty())
            return wrong;
        if (QString wrong = checkFocus(); !wrong.isEmpty())
            return wrong;
        if (!w_ || w_ != child(ChildKind::ChannelInfo))
            return QStringLiteral("the channel window is not the one on show");
        if (ActiveMode(doc().Data) != mode_ || w_->shownGroup() != group_)
            return QStringLiteral("shows mode %1 group %2, the actions lead to mode %3 group %4")
                .arg(ActiveMode(doc().Data))
                .arg(w_->shownGroup())
                .arg(mode_)
                .arg(group_);
        if (QString wrong = checkSelection(); !wrong.isEmpty())
            return wrong;
        if (QString wrong = checkCells(); !wrong.isEmpty())
            return wrong;
        if (QString wrong = checkEditor(); !wrong.isEmpty())
            return wrong;
        if (QString wrong = checkDetailPanel(); !wrong.isEmpty())
            return wrong;
        if (QString wrong = checkBeside(); !wrong.isEmpty())
            return wrong;
        return checkGroupPanel();
    }
    // Edit > Undo and Redo name the steps the session counted, in the interface's language.
    QString checkUndoItems() const
    {
        const QString undo =
            history_.canUndo() ? StepName(EditText::UndoStep, language(), history_.undoName()) : openingUndo_;
        const QString redo = history_.canRedo() ? StepName(EditText::RedoStep, language(), history_.redoName())
                                                : Text(EditText::Redo, language());
        if (action("mnuEditUndo")->text() != undo)
            return QStringLiteral("the Undo item reads \"%1\" for \"%2\"").arg(action("mnuEditUndo")->text(), undo);
        if (action("mnuEditRedo")->text() != redo)
            return QStringLiteral("the Redo item reads \"%1\" for \"%2\"").arg(action("mnuEditRedo")->text(), redo);
        return QString();
    }
    // Keys go where the focus is: never to a control nobody sees.
    static QString checkFocus()
    {
        const QWidget* focus = QApplication::focusWidget();
        if (focus && !focus->isVisible())
            return QStringLiteral("the focus is on the hidden %1 (%2)")
                .arg(focus->objectName(), QLatin1String(focus->metaObject()->className()));
        return QString();
    }
    // Every row of the group on show reads what the document holds: its name and frequency.
    QString checkCells()
    {
        const QTableWidget* grid = w_->grid();
        for (int row = 1; row <= rows(); ++row) {
            const QString name = GetCHName(group_ == kMemoryView ? row + kNumberedChannels : row);
            if (grid->isRowHidden(row - 1) || grid->item(row - 1, 0)->text() != name)
                return QStringLiteral("row %1 is named \"%2\" for \"%3\"")
                    .arg(row)
                    .arg(grid->isRowHidden(row - 1) ? QStringLiteral("(hidden)") : grid->item(row - 1, 0)->text(),
                         name);
            const QString shown = grid->item(row - 1, kGridFrequencyColumn)->text();
            if (shown != rowText(row))
                return QStringLiteral("row %1 shows \"%2\", the document holds \"%3\"")
                    .arg(row)
                    .arg(shown, rowText(row));
        }
        for (int row = rows() + 1; row <= grid->rowCount(); ++row)
            if (!grid->isRowHidden(row - 1))
                return QStringLiteral("row %1 shows though group %2 has %3 rows").arg(row).arg(group_).arg(rows());
        return QString();
    }
    QString checkSelection() const
    {
        std::set<int> shown;
        for (const QTableWidgetItem* item : w_->grid()->selectedItems())
            if (item->column() == 1 && !w_->grid()->isRowHidden(item->row()))
                shown.insert(item->row() + 1);
        const auto list = [](const std::set<int>& rows) {
            QStringList names;
            for (int r : rows)
                names << QString::number(r);
            return names.join(QLatin1Char(','));
        };
        if (w_->currentRow() != current_ || shown != selected_)
            return QStringLiteral("cursor on row %1 with rows %2 selected; the actions lead to row %3 with rows %4")
                .arg(w_->currentRow())
                .arg(list(shown))
                .arg(current_)
                .arg(list(selected_));
        return QString();
    }
    QString checkEditor() const
    {
        const FrequencyEditor* editor = w_->frequencyEditor();
        if (editor->isVisible() != typed_.has_value())
            return typed_ ? QStringLiteral("the text \"%1\" typed on row %2 is lost").arg(typed_->text).arg(typed_->row)
                          : QStringLiteral("an editor is open with \"%1\"").arg(editor->text());
        if (!typed_)
            return QString();
        if (editor->text() != typed_->text)
            return QStringLiteral("the editor holds \"%1\", typed was \"%2\"").arg(editor->text(), typed_->text);
        if (editor->geometry() != w_->grid()->visualItemRect(cell(typed_->row)))
            return QStringLiteral("the editor is not over row %1, where its text was typed (%2,%3 for %4,%5)")
                .arg(typed_->row)
                .arg(editor->geometry().x())
                .arg(editor->geometry().y())
                .arg(w_->grid()->visualItemRect(cell(typed_->row)).x())
                .arg(w_->grid()->visualItemRect(cell(typed_->row)).y());
        return QString();
    }
    QString checkDetailPanel() const
    {
        ChannelDetailPanel* panel = w_->detailPanel();
        const GridRows rows = targetRows();
        std::vector<const ChannelRecord*> channels;
        if (rows.size() > 1) {
            const std::vector<ChannelRecord*> found = RowChannels(*model_, group_, rows);
            channels.assign(found.begin(), found.end());
        } else if (const ChannelRecord* ch = RowChannel(*model_, group_, rows.front()))
            channels.push_back(ch);
        if (panel->isVisible() != !channels.empty())
            return panel->isVisible() ? QStringLiteral("the detail panel shows although no selected row has a channel")
                                      : QStringLiteral("the detail panel is hidden");
        if (channels.empty())
            return QString();
        QStringList names;
        for (const ChannelRecord* ch : channels)
            names << GetCHName(ch->ChId);
        const QString title = Text(ChannelText::DetailTitle, language()) + names.join(QStringLiteral(", "));
        if (panel->title() != title)
            return QStringLiteral("the panel reads \"%1\" for \"%2\"").arg(panel->title(), title);
        const std::optional<int16_t> publicValue = SharedDetailValue(channels, DetailField::Public);
        const bool locked =
            channels.size() > 1 ? publicValue.value_or(0) >= 1 : FixedListPosition(publicValue.value_or(0), 2) >= 1;
        for (int f = 0; f < kDetailFieldCount; ++f) {
            const auto field = DetailField(f);
            QComboBox* combo = panel->selector(field);
            QStringList entries;
            for (int i = 0; i < combo->count(); ++i)
                entries << combo->itemText(i);
            if (entries != detailEntries(field))
                return QStringLiteral("%1 lists %2").arg(panel->caption(field), entries.join(QLatin1Char(' ')));
            if (IsPublicLocked(field) && combo->isEnabled() == locked)
                return QStringLiteral("%1 is %2 while Public is %3")
                    .arg(panel->caption(field), combo->isEnabled() ? "enabled" : "greyed", locked ? "on" : "off");
            const std::optional<int16_t> shared = SharedDetailValue(channels, field);
            int expected = -1;
            // A modulation the list no longer offers shows as its first entry.
            if (shared && field == DetailField::Mode)
                expected = entries.isEmpty() ? -1 : std::max<int>(0, int(entries.indexOf(ModeName(*shared))));
            else if (shared && IsNumberedList(field))
                expected = NumberedListPosition(entries, *shared);
            else if (shared)
                expected = FixedListPosition(*shared, int(entries.size()));
            if (combo->currentIndex() != expected)
                return QStringLiteral("%1 shows entry %2, the selected channels give %3")
                    .arg(panel->caption(field))
                    .arg(combo->currentIndex())
                    .arg(expected);
        }
        return QString();
    }
    QString checkGroupPanel() const
    {
        if (group_ == kMemoryView)
            return QString();
        GroupPanel* panel = w_->groupPanel();
        const int valid = FixedListPosition(model_->Data.Opt.GroupValid[mode_][group_], 2);
        if (panel->validSelector()->currentIndex() != valid)
            return QStringLiteral("Group Valid shows %1 for %2").arg(panel->validSelector()->currentIndex()).arg(valid);
        auto copy = std::make_unique<RadioDocument>(*model_);
        const std::array<QString, 4> names = ShowValidComboText(*copy, mode_, group_, false);
        for (std::size_t k = 0; k < kGroupReferences.size(); ++k)
            if (panel->referenceSelector(kGroupReferences[k])->currentText() != names[k])
                return QStringLiteral("%1 shows \"%2\" for \"%3\"")
                    .arg(panel->referenceCaption(kGroupReferences[k]),
                         panel->referenceSelector(kGroupReferences[k])->currentText(), names[k]);
        const WorkGroupChoice choice = InitComboWorkGroup(*model_);
        const QComboBox* work = w_->workGroupSelector();
        if (work->currentIndex() != choice.selected)
            return QStringLiteral("Work Group shows entry %1 for %2").arg(work->currentIndex()).arg(choice.selected);
        return QString();
    }

    ChannelWindow* w_ = nullptr;
    std::unique_ptr<RadioDocument> model_;
    Band band_;
    int mode_ = 0;
    int group_ = 1;
    std::set<int> selected_;
    std::set<int> kept_; // what Shift keeps: the rows selected before the last Ctrl+click
    int current_ = 1;
    int anchor_ = 1; // where Shift extends a selection from
    std::optional<TypedText> typed_;
    QString clipboard_;
    ExpectedHistory history_;
    QString saveFailure_;
    QString openingUndo_;        // the Undo item while only the opening is left to undo
    std::set<ChildKind> beside_; // the editor windows open beside the channel window
    int planCount_ = 1;          // the channel plans installed
    // The rows on show were selected by the window (after Undo, Redo or an import), several of
    // them. What Shift and Ctrl do to such a selection is left out: Qt keeps the window's rows
    // under a Shift range but drops them on a Ctrl+click after an import, and which is right is
    // not settled yet.
    // The data files the session opened or wrote, with the document each holds.
    std::vector<std::pair<QString, std::unique_ptr<RadioDocument>>> files_;
};

} // namespace

// Seeds 1 to 30: the channel window is where most faults were found, and some took more than
// the 14 sessions of 2,000 actions to show (a plain click on the cursor's row after a Shift
// selection). The sanitizer build runs the first two, as before.
constexpr int kChannelActions = 30 * kSessionActions;
constexpr int kChannelActionsSanitized = 2 * kSessionActions;

class ChannelSessionsTest : public QObject {
    Q_OBJECT
private slots:
    void channelWindow()
    {
        int ran = 0;
        const QString failure = SoakWindow(
            QStringLiteral("channels"), [](quint64 seed) { return std::make_unique<ChannelSession>(seed); },
            SoakSettings::fromEnvironment(kChannelActions, kChannelActionsSanitized), &ran);
        qInfo("%d actions in the channel window", ran);
        QVERIFY2(failure.isEmpty(), qPrintable(failure));
    }
};

TRK_GUI_TEST_MAIN(ChannelSessionsTest)
#include "tst_ChannelSessions.moc"
