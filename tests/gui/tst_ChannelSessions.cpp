// Long random sessions in the channel window: clicks, drags, keys, typing, picks in every
// selector, row commands, Undo and Redo in any order. After every action the document must be
// what the rules give for the action itself (this row, this field, this value), the panels
// must show the selected channels, and a typed text must be stored, still in the editor on
// its own row, or thrown away by Escape.
#include "EditingSession.h"

#include "document/Conversions.h"
#include "editors/channels/ChannelDetailPanel.h"
#include "editors/channels/ChannelWindow.h"
#include "editors/channels/FrequencyEditor.h"
#include "editors/channels/GroupPanel.h"
#include "files/ChannelCsv.h"
#include "i18n/ChannelTexts.h"
#include "rules/ChannelRules.h"
#include "rules/DtmfRules.h"
#include "rules/FrequencyRules.h"
#include "rules/GridRules.h"

#include <QAbstractItemView>
#include <QClipboard>
#include <QComboBox>
#include <QMouseEvent>
#include <QScrollBar>
#include <QSignalSpy>
#include <QTableWidget>

#include <optional>
#include <set>

namespace {

// One of ten cases: 1 in 10 a text outside the band, 1 in 10 a frequency 1 to 400 steps above the
// band's lower limit, and the other 8 in 10 a point of the band's raster, the limits included.
QString RandomFrequencyText(SessionRandom& random, const Band& band)
{
    switch (RandomBelow(random, 10)) {
    case 0: // outside the band
        return RandomChance(random, 50) ? QStringLiteral("31") : QStringLiteral("2.5");
    case 1: // off the raster
        // Formatted from steps, so the text carries whatever decimals the frequency needs.
        return FormatFrequency(Frequency::fromSteps(band.low.steps() + 1 + RandomBelow(random, 400)));
    default: {
        // The raster places between the limits: a band 880 steps wide on a raster of 10 steps
        // gives 88, and `at` runs 0..88, so both limits can come out.
        const int64_t places = (band.high.steps() - band.low.steps()) / band.raster.steps();
        // Capped at 2^20 places so the bound, plus one, still fits the int that RandomBelow takes.
        const int64_t at = RandomBelow(random, int(std::min<int64_t>(places, 1 << 20)) + 1);
        return FormatFrequency(Frequency::fromSteps(band.low.steps() + at * band.raster.steps()));
    }
    }
}

// Channels in most groups of both work modes and in the memory view, with varied details,
// some DTMF codes and roger-beep sequences for them to name, references that hold.
void ShapeStart(RadioDocument& doc, quint64 seed)
{
    // The shape depends only on the session seed, so a failing seed rebuilds the same start
    // document.
    SessionRandom random(seed * 7919 + 17);
    for (int n = 1; n <= 4; ++n)
        StoreAutodialCode(doc.Data.Opt, 1 + RandomBelow(random, 16), QStringLiteral("12A#").left(1 + n));
    for (int n = 1; n <= 3; ++n) {
        // Three sequences in random slots 1..8, each with one tone, so the Roger lists offer
        // entries beyond Off.
        RogerSeqEntry& seq = doc.Data.RogerSeq[1 + RandomBelow(random, 8)];
        seq.Recycle = 1;
        seq.Tone[1] = {int16_t(100), int16_t(5)};
    }
    // Drawn before the loop and put back at the end; the loop sets WorkMode to each mode in turn
    // for the edits it makes.
    const int startMode = RandomBelow(random, 2);
    for (int mode : {kModeCB, kModeHF}) {
        doc.Data.WorkMode = int16_t(mode);
        const Band band = BandOf(WorkModeOf(mode));
        const ChannelEditContext ctx{doc, band};
        for (int group = 1; group <= GroupsOfMode(mode); ++group) {
            // About 30 in 100 groups keep what the default document gave them.
            if (RandomChance(random, 30))
                continue;
            // 1 to 12 texts per group: k starts at 0..11 and counts down to 0. Only texts the band
            // accepts are stored, on random numbered rows, so a row drawn twice keeps the later
            // frequency.
            for (int k = RandomBelow(random, 12); k >= 0; --k) {
                const QString text = RandomFrequencyText(random, band);
                if (CheckTypedFrequency(text, band).value)
                    SetChannelFrequency(ctx, group, 1 + RandomBelow(random, kNumberedChannels), text);
            }
        }
        // Each row of the memory view gets the band's lower limit with even odds.
        for (int row = 1; row <= RowsOfGroup(kMemoryView); ++row)
            if (RandomChance(random, 50))
                SetChannelFrequency(ctx, kMemoryView, row, FormatFrequency(band.low));
        // The start is shaped with English lists, whatever language the session runs in.
        const QString off = Text(ChannelText::Off, kEnglish);
        for (int group = 1; group <= kGroupCount; ++group) {
            // Only slots that hold a channel are touched; a group with none skips its details.
            for (int slot = 1; slot <= ChannelCountOf(doc, mode, group); ++slot) {
                ChannelRecord& ch = doc.Channels[mode][slot][group];
                for (int f = 0; f < kDetailFieldCount; ++f) {
                    const auto field = DetailField(f);
                    // Mode is never drawn here; each other field is set on about half the
                    // channels.
                    if (field == DetailField::Mode || RandomChance(random, 50))
                        continue;
                    // The lists are chosen as detailEntries chooses them for the panel: Roger and
                    // numbered fields list what the document holds.
                    QStringList entries = FixedListEntries(field, kEnglish);
                    if (field == DetailField::Roger)
                        entries = RogerList(doc.Data, off);
                    else if (IsNumberedList(field))
                        entries = CodeList(doc.Data, off);
                    const int at = RandomBelow(random, int(entries.size()));
                    // An empty list stores nothing for that field.
                    if (!entries.isEmpty())
                        StoreDetail(ch, field, at, entries.at(at));
                }
            }
            // The current channel is drawn over every numbered row, whether or not that row holds
            // a channel.
            doc.Data.CurChannel[mode][group] = int16_t(1 + RandomBelow(random, kNumberedChannels));
        }
        doc.Data.CurChannel[mode][kMemoryView] = int16_t(1 + RandomBelow(random, RowsOfGroup(kMemoryView)));
        doc.Data.CurGroup[mode] = int16_t(1 + RandomBelow(random, GroupsOfMode(mode)));
        // After every detail is set, each group's references are made to hold against the channels
        // it now has.
        for (int group = 1; group <= GroupsOfMode(mode); ++group)
            RevalidateGroupReferences(doc, mode, group);
    }
    doc.Data.WorkMode = int16_t(startMode);
    // The work group is the one the selector would pick from the valid groups; with no pick
    // (selected below 0) it stays as it was.
    const WorkGroupChoice choice = InitComboWorkGroup(doc);
    if (choice.selected >= 0)
        StoreWorkGroup(doc, choice.letters.at(choice.selected));
}

// The model of the open frequency editor: the row it opened on, the text it holds and whether the
// next key replaces that text.
struct TypedText {
    int row = 0;
    QString text;
    bool allSelected = false; // the next key replaces the whole text
};

// Plays random actions on the channel window while keeping, in model_ and the fields below, what
// the document, cursor, selection and editor should be; check() compares the window with that
// model after every action.
class ChannelSession final : public EditingSession {
public:
    // The start document comes from ShapeStart with this seed before the window opens.
    explicit ChannelSession(quint64 seed)
        : EditingSession(ChildKind::ChannelInfo, [seed](RadioDocument& doc) { ShapeStart(doc, seed); })
    {
        // The window under test, found among the children the session opened; every check below
        // reads its grid, editor and panels.
        w_ = qobject_cast<ChannelWindow*>(child(ChildKind::ChannelInfo));
        // model_ is the document as the actions should leave it, kept apart from the window's own
        // document and compared with it after every action.
        model_ = std::make_unique<RadioDocument>(doc());
        mode_ = ActiveMode(model_->Data);
        band_ = BandOf(WorkModeOf(mode_));
        group_ = ShownGroup(mode_, model_->Data.CurGroup[mode_]);
        // The cursor starts on the group's stored current channel, clamped into the rows of the
        // shown group, alone in the selection.
        selectOnly(std::clamp<int>(model_->Data.CurChannel[mode_][group_], 1, rows()));
        // The model's clipboard_ starts empty, so a paste before any copy must find the system
        // clipboard empty too.
        QApplication::clipboard()->clear();
        // Pasting over channels is answered Yes; every other question is a message.
        program().prompt.setStandingAnswer(PromptAnswer::Yes);
    }

    // Draws one action from 21 equal cases: 3 clicks, 1 drag or double-click, 4 keys, 3 typing, 3
    // selector picks, 2 menu commands, 2 Undo and 3 Redo.
    SessionAction next(SessionRandom& random) override
    {
        const bool typing = typed_.has_value();
        const auto action = [](const char* verb, QStringList args = {}) {
            return SessionAction{QLatin1String(verb), std::move(args)};
        };
        const auto n = [](int value) { return QString::number(value); };
        const QString how = RandomChance(random, 50) ? QStringLiteral("key") : QStringLiteral("mouse");
        // A row over the whole shown group, drawn whether or not the case uses it.
        const int row = 1 + RandomBelow(random, rows());
        switch (RandomBelow(random, 21)) {
        case 0:
        case 1:
        case 2: {
            // "plain" fills three of five places, so 3 in 5 clicks have no modifier.
            static const char* const kinds[] = {"plain", "plain", "plain", "shift", "ctrl"};
            return action("click", {n(row), QLatin1String(kinds[RandomBelow(random, 5)])});
        }
        case 3:
            return RandomChance(random, 50) ? action("drag", {n(row), n(1 + RandomBelow(random, rows()))})
                                            : action("dclick", {n(row)});
        case 4:
        case 5:
        case 6:
        case 7: {
            // Fifteen keys that make sense in the editor; Return is listed twice for twice the
            // odds.
            static const char* const whileTyping[] = {"Return",    "Escape", "Up",      "Down",   "PageUp",
                                                      "PageDown",  "AltUp",  "AltDown", "Tab",    "Backtab",
                                                      "Backspace", "Delete", "CtrlA",   "Return", "CtrlC"};
            // Twenty-four grid keys, Up twice; the bounds 15 and 24 passed below are the sizes of
            // these two lists.
            static const char* const onGrid[] = {"Up",       "Down",    "PageUp",    "PageDown", "ShiftUp", "ShiftDown",
                                                 "CtrlHome", "CtrlEnd", "Home",      "End",      "Return",  "F2",
                                                 "Escape",   "Delete",  "Backspace", "CtrlA",    "CtrlC",   "CtrlX",
                                                 "CtrlV",    "AltUp",   "AltDown",   "Insert",   "Tab",     "Up"};
            return typing ? action("key", {QLatin1String(whileTyping[RandomBelow(random, 15)])})
                          : action("key", {QLatin1String(onGrid[RandomBelow(random, 24)])});
        }
        case 8:
        case 9:
        case 10: {
            // Short pieces build a frequency over several actions; 1 in 4 times a whole text from
            // the band goes in at once.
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
            // Eight sub-cases, the last three for the detail panel, so 3 in 8 picks are detail
            // fields.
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
            // Copy and paste are listed twice each, 2 in 10 of the row commands.
            static const char* const commands[] = {"copy",     "cut",    "paste", "delete", "moveup",
                                                   "movedown", "insert", "sort",  "paste",  "copy"};
            return action("menu", {QLatin1String(commands[RandomBelow(random, 10)])});
        }
        case 16:
        case 17:
            // With nothing to undo, a Down key takes the turn. While typing, Undo always comes
            // from the menu: by key, restore leaves it to the editor and does nothing.
            if (canUndo())
                return action("undo",
                              {typing || RandomChance(random, 50) ? QStringLiteral("menu") : QStringLiteral("key")});
            return action("key", {QStringLiteral("Down")});
        default:
            if (canRedo())
                return action("redo",
                              {typing || RandomChance(random, 50) ? QStringLiteral("menu") : QStringLiteral("key")});
            // With nothing to redo, a plain click on the drawn row takes the turn.
            return action("click", {n(row), QStringLiteral("plain")});
        }
    }

    // Hands the action to the method that plays it on the window and the model, then returns
    // check's verdict; an empty text means the window agrees with the model.
    QString perform(const SessionAction& a) override
    {
        const QString& verb = a.verb;
        if (verb == QLatin1String("click"))
            click(a.number(0), a.word(1));
        else if (verb == QLatin1String("drag"))
            drag(a.number(0), a.number(1));
        else if (verb == QLatin1String("dclick"))
            doubleClick(a.number(0));
        else if (verb == QLatin1String("key"))
            key(a.word(0));
        else if (verb == QLatin1String("type"))
            type(a.word(0));
        else if (verb == QLatin1String("pick"))
            pickDetail(a.number(0, -1), a.number(1, -1), a.word(2) == QLatin1String("mouse"));
        else if (verb == QLatin1String("group") || verb == QLatin1String("mode") ||
                 verb == QLatin1String("workgroup") || verb == QLatin1String("valid") ||
                 verb == QLatin1String("reference"))
            pickSelector(a);
        else if (verb == QLatin1String("menu"))
            menu(a.word(0));
        else if (verb == QLatin1String("undo") || verb == QLatin1String("redo")) {
            // restore may already find the window wrong; that text ends the action at once.
            if (QString wrong = restore(verb == QLatin1String("undo"), a.word(0) == QLatin1String("key"));
                !wrong.isEmpty())
                return wrong;
        }
        // Twice: what the first round posts (a deferred placement, a snap back) runs in the second.
        QCoreApplication::processEvents();
        QCoreApplication::processEvents();
        // Reached by every action, including those that changed nothing, so a stray change shows
        // as well.
        return check();
    }

    QString finish() override
    {
        // What is still being typed is thrown away, so Undo starts from what was stored.
        if (typed_) {
            // Plays Escape through keyWhileTyping, which drops typed_ in the model as the window
            // drops the text.
            key(QStringLiteral("Escape"));
            QCoreApplication::processEvents();
            if (QString wrong = check(); !wrong.isEmpty())
                return wrong;
        }
        // The base session's finish runs only once the editor is closed and the check passed.
        return EditingSession::finish();
    }

private:
    // The memory view has its own row count, so rows() follows group_.
    int rows() const { return RowsOfGroup(group_); }
    ChannelEditContext context() { return ChannelEditContext{*model_, band_}; }
    // The text an editor opens with on a row: the stored frequency shown for the band, or empty
    // where the row holds no channel.
    QString rowText(int row)
    {
        const ChannelRecord* ch = RowChannel(*model_, group_, row);
        return ch ? ShowStoredFrequency(ch->RxFreq, band_).text : QString();
    }
    // An empty text is not refused: it is handed to SetChannelFrequency like any accepted text.
    bool refused(const QString& text) const { return !text.isEmpty() && !CheckTypedFrequency(text, band_).value; }
    // One row alone, with the cursor and the anchor on it; kept_ becomes that row, so a later
    // Shift range keeps it.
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
        // Rebuilt from kept_ and the range, the anchor unmoved: kept {2} with anchor 5, Shift to 3
        // gives {2,3,4,5}.
        selected_ = kept_;
        for (int r = std::min(anchor_, row); r <= std::max(anchor_, row); ++r)
            selected_.insert(r);
        current_ = row;
    }
    GridRows targetRows() const
    {
        // With nothing selected the command acts on the cursor's row; NormalizedRows fits the rows
        // to the group.
        return NormalizedRows(selected_.empty() ? GridRows{current_} : GridRows(selected_.begin(), selected_.end()),
                              group_);
    }
    // Rows are 1-based here, items 0-based; column 1 holds the frequency.
    QTableWidgetItem* cell(int row) const { return w_->grid()->item(row - 1, 1); }
    QPoint cellCentre(int row) const
    {
        // Scrolled into view first, so the centre lies inside the viewport where the mouse events
        // go.
        w_->grid()->scrollToItem(cell(row));
        return w_->grid()->visualItemRect(cell(row)).center();
    }
    // What the window settles after a change: the work group of the valid groups, and the
    // group's references on channels it holds.
    void settle(bool references = true)
    {
        // The work group is recomputed from the valid groups after every change; references only
        // when asked and never in the memory view.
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
        // No editor open: nothing to store, and the action goes on.
        if (!typed_)
            return true;
        if (refused(typed_->text)) {
            // A refused text stays whole-selected, so the next character replaces it.
            typed_->allSelected = true;
            if (current_ != typed_->row)
                selectOnly(typed_->row);
            return false;
        }
        // Stored on the row it was typed on, which the cursor may have left.
        SetChannelFrequency(context(), group_, typed_->row, typed_->text);
        typed_.reset();
        settle();
        // Stored as a step of its own, before whatever the action goes on to do.
        anticipate(*model_);
        return true;
    }
    void openEditor(const QString& text, bool allSelected)
    {
        // The window records the row being edited as the group's current channel, so the model
        // does too.
        typed_ = TypedText{current_, text, allSelected};
        model_->Data.CurChannel[mode_][group_] = int16_t(current_);
    }
    void typeCharacter(QChar c)
    {
        // Characters the editor does not accept change nothing in the model, as they change
        // nothing in the editor.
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
        // Keys for the grid need the focus there; it is taken only when something else has it.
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
        // The click takes the focus from the editor first; a refused text keeps the cursor on its
        // row and the click selects nothing.
        if (!commitTyped()) {
            selectOnly(typed_->row); // the cursor goes back to the refused text, alone
            return;
        }
        if (mods == Qt::ShiftModifier) {
            extendTo(row);
        } else if (mods == Qt::ControlModifier) {
            // Ctrl toggles the row: erase returns 0 when it was not selected, and then it is
            // added.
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
        // No drags while typing, and none with either end outside the group.
        if (from < 1 || from > rows() || to < 1 || to > rows() || typed_)
            return;
        QTableWidget* grid = w_->grid();
        const QPoint start = cellCentre(from);
        const QPoint end = grid->visualItemRect(cell(to)).center();
        // After scrolling to `from`, a target scrolled out of view would put the release outside
        // the viewport; that drag is left out.
        if (!grid->viewport()->rect().contains(end))
            return;
        QTest::mousePress(grid->viewport(), Qt::LeftButton, {}, start);
        QTest::mouseMove(grid->viewport(), end);
        QTest::mouseRelease(grid->viewport(), Qt::LeftButton, {}, end);
        // A drag starts a fresh range from its first row, dropping rows kept by Ctrl.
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
        // The second press is built by hand because QTest's double-click sends no preceding single
        // click here.
        QMouseEvent second(QEvent::MouseButtonDblClick, at, viewport->mapToGlobal(at), Qt::LeftButton, Qt::LeftButton,
                           Qt::NoModifier);
        QApplication::sendEvent(viewport, &second);
        QTest::mouseRelease(viewport, Qt::LeftButton, {}, at);
        selectOnly(row);
        // A double-click opens the editor with the stored text wholly selected.
        openEditor(rowText(row), true);
    }

    // Plays the text one character at a time; with "28." on the grid, "2" opens the editor and "8"
    // and "." are added to it.
    void type(const QString& text)
    {
        for (const QChar c : text) {
            if (typed_) {
                QTest::keyClicks(w_->frequencyEditor(), QString(c));
                typeCharacter(c);
                continue;
            }
            QTest::keyClicks(focusedGrid(), QString(c));
            // On the grid only a digit or a point opens the editor; other characters leave grid
            // and model alone.
            if (c.isDigit() || c == QLatin1Char('.'))
                openEditor(QString(c), false);
        }
    }

    // Up, Down and the Page keys on the grid, as the view moves its cursor.
    void moveOnGrid(int keyCode, bool extend)
    {
        // Up and Down stop at the first and last rows; the Page keys move by the window's height,
        // so the model reads the row the window reached.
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
        // A cursor that did not move leaves the selection as it was.
        if (after == before)
            return;
        if (extend)
            extendTo(after);
        else
            selectOnly(after);
    }

    void key(const QString& name)
    {
        // Each name the actions use, with the key and modifiers it stands for.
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
        const KeyDef* def = nullptr;
        for (const KeyDef& k : keys)
            if (name == QLatin1String(k.name))
                def = &k;
        // Names missing from the table are ignored, in the window and the model alike.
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
        // The key goes to the editor before the model changes, so the model follows what the
        // editor did.
        QTest::keyClick(editor, Qt::Key(def.code), def.mods);
        QCoreApplication::processEvents();
        // Escape drops the text without storing anything.
        if (is("Escape")) {
            typed_.reset();
        } else if (is("Return")) {
            // Return on a refused text keeps it, whole-selected; on an accepted one it stores the
            // text and moves the cursor down, from the last row back to row 1.
            if (refused(typed_->text)) {
                typed_->allSelected = true;
            } else {
                const int row = typed_->row;
                commitTyped();
                selectOnly(row >= rows() ? 1 : row + 1);
            }
        } else if (is("Up") || is("Down") || is("PageUp") || is("PageDown") || is("AltUp") || is("AltDown")) {
            // Moving keys store the text first; a refused text holds the cursor where it is.
            if (commitTyped())
                moveAfterCommit(def.code);
        } else if (is("Tab") || is("Backtab")) {
            // Tab stores the text; the model keeps the cursor on its row.
            commitTyped();
        } else if (is("Backspace")) {
            // With the text selected Backspace clears it, otherwise it removes the last character;
            // the model's text cursor is always at the end.
            if (typed_->allSelected)
                typed_->text.clear();
            else
                typed_->text.chop(1);
            typed_->allSelected = false;
        } else if (is("Delete")) {
            // With the cursor at the end Delete removes nothing unless the text is selected.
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
        // The same moves as moveOnGrid without Shift: Up and Down clamped, Page keys as the window
        // moved.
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
        // Moves are handled apart, because the cursor may stay put and they can extend the
        // selection.
        if (is("Up") || is("Down") || is("PageUp") || is("PageDown") || is("ShiftUp") || is("ShiftDown")) {
            moveOnGrid(def.code, def.mods == Qt::ShiftModifier);
            return;
        }
        QTest::keyClick(focusedGrid(), Qt::Key(def.code), def.mods);
        QCoreApplication::processEvents();
        // Return and F2 open the editor with the stored text wholly selected.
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
            // Every row of the group; the cursor stays where it was.
            selected_.clear();
            for (int r = 1; r <= rows(); ++r)
                selected_.insert(r);
            kept_.clear(); // Select All is no Ctrl selection: a Shift range replaces it
        } else if (is("Delete") || is("Backspace")) {
            // Delete and Backspace both delete the target rows' channels.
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

    void menu(const QString& command)
    {
        // Each command and the object name of the grid's action that plays it.
        static const std::pair<const char*, const char*> actions[] = {
            {"copy", "actionGridCopy"},     {"cut", "actionGridCut"},       {"paste", "actionGridPaste"},
            {"delete", "actionGridDelete"}, {"moveup", "actionGridMoveUp"}, {"movedown", "actionGridMoveDown"},
            {"insert", "actionGridInsert"}, {"sort", "actionGridSort"}};
        for (const auto& [name, objectName] : actions) {
            if (command != QLatin1String(name))
                continue;
            // The action is triggered first; the model runs the command only when the typed text,
            // if any, could be stored.
            w_->grid()->findChild<QAction*>(QLatin1String(objectName))->trigger();
            QCoreApplication::processEvents();
            if (commitTyped())
                runCommand(command);
        }
    }
    // What a row command does to the document and the cursor.
    void runCommand(const QString& command)
    {
        // The memory view's rows belong to group 1's list, numbered after the numbered channels.
        const int listGroup = group_ == kMemoryView ? 1 : group_;
        if (command == QLatin1String("copy") || command == QLatin1String("cut")) {
            std::vector<int> ids;
            for (int row : targetRows())
                ids.push_back(group_ == kMemoryView ? row + kNumberedChannels : row);
            // clipboard_ is the model's clipboard, set only by copy and cut; cut then deletes the
            // rows it copied.
            clipboard_ = ChannelRowsToText(*model_, mode_, listGroup, ids);
            if (command == QLatin1String("cut") && DeleteRowChannels(context(), group_, targetRows()).deleted > 0)
                settle();
        } else if (command == QLatin1String("delete")) {
            if (DeleteRowChannels(context(), group_, targetRows()).deleted > 0)
                settle();
        } else if (command == QLatin1String("paste")) {
            // Pasted onto a copy from the cursor's row; a refused paste leaves model_ untouched.
            auto work = std::make_unique<RadioDocument>(*model_);
            const ChannelPaste paste =
                PasteChannelRows(clipboard_.toUtf8(), *work, language(), PasteTarget{mode_, group_, current_});
            if (paste.import.imported) {
                *model_ = *work;
                settle();
            }
        } else if (command == QLatin1String("moveup") || command == QLatin1String("movedown")) {
            const int step = command == QLatin1String("moveup") ? -1 : 1;
            if (MoveRowChannel(*model_, mode_, group_, current_, step) == RenumberOutcome::Done) {
                // The cursor follows the moved channel one row up or down.
                selectOnly(current_ + step);
                settle();
            }
        } else if (command == QLatin1String("insert")) {
            // Insert and sort change the model, and settle it, only when they report Done.
            if (InsertAtRow(*model_, mode_, group_, current_) == RenumberOutcome::Done)
                settle();
        } else if (command == QLatin1String("sort")) {
            if (SortByFrequency(*model_, mode_, group_) == RenumberOutcome::Done)
                settle();
        }
    }

    // Picks as Qt delivers them: every entry the keys or the popup made current counts.
    QList<int> pickIn(QComboBox* combo, int index, bool byMouse)
    {
        // Every activated signal is kept, so each entry the keys pass over counts as a pick.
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
            // The popup may not open; then nothing is picked by mouse.
            if (view->isVisible()) {
                const QModelIndex item = view->model()->index(index, combo->modelColumn(), view->rootIndex());
                view->scrollTo(item);
                const QPoint at = view->visualRect(item).center();
                QTest::mouseMove(view->viewport(), at);
                QTest::mouseClick(view->viewport(), Qt::LeftButton, {}, at);
                QCoreApplication::processEvents();
                // A popup still open after the click is closed without a pick.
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
        // Hidden, greyed or out-of-range selectors are not played.
        return combo->isVisible() && combo->isEnabled() && index >= 0 && index < combo->count();
    }

    void pickDetail(int f, int index, bool byMouse)
    {
        if (f < 0 || f >= kDetailFieldCount)
            return;
        const auto field = DetailField(f);
        QComboBox* combo = w_->detailPanel()->selector(field);
        // By key, the entry already shown needs no press and gives no pick, so the action is
        // skipped.
        if (!usable(combo, index) || (!byMouse && index == combo->currentIndex()))
            return;
        const QList<int> picks = pickIn(combo, index, byMouse);
        // With a refused text, picks by key went to the editor and change nothing; picks by mouse
        // still apply.
        if (!commitTyped() && !byMouse)
            return;
        for (int at : picks) {
            // The list is read for each pick, from the model as it now stands.
            const QStringList entries = detailEntries(field);
            if (at < 0 || at >= entries.size())
                continue;
            const GridRows rows = targetRows();
            // Several rows take the pick on every channel among them; a single row only when it
            // holds a channel.
            if (rows.size() > 1) {
                StoreDetailOnAll(RowChannels(*model_, group_, rows), field, at, entries.at(at));
            } else if (ChannelRecord* ch = RowChannel(*model_, group_, rows.front())) {
                StoreDetail(*ch, field, at, entries.at(at));
            }
        }
    }
    // What the panel's selector for the field must list; Mode depends on whether the memory view
    // is shown.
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
        // The last argument says mouse or key; a reference pick has the reference as its first
        // argument and the entry as its second.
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
        // The same rules as for detail picks: only usable selectors, and by key never the entry
        // already shown.
        if (!usable(combo, index) || (!byMouse && index == combo->currentIndex()))
            return;
        const QList<int> picks = pickIn(combo, index, byMouse);
        // The picks happen first, then the focus leaves the editor; group and mode picks count
        // only if the text was stored.
        const bool committed = commitTyped();
        for (int at : picks) {
            if (a.verb == QLatin1String("group")) {
                // The window takes the text first; refused, it stays in its group.
                if (!committed)
                    continue;
                // The picked entry names a group; the cursor goes to that group's stored current
                // channel, clamped to its rows.
                group_ = GroupNumber(GroupEntries(mode_).value(at));
                model_->Data.CurGroup[mode_] = int16_t(group_);
                selectOnly(std::clamp<int>(model_->Data.CurChannel[mode_][group_], 1, rows()));
                settle();
            } else if (a.verb == QLatin1String("mode")) {
                if (!committed)
                    continue;
                // A new mode brings its own band; the shown group and row come from that mode's
                // stored choices.
                if (at != mode_) {
                    model_->Data.WorkMode = int16_t(at);
                    mode_ = at;
                    band_ = BandOf(WorkModeOf(mode_));
                }
                group_ = ShownGroup(mode_, model_->Data.CurGroup[mode_]);
                selectOnly(std::clamp<int>(model_->Data.CurChannel[mode_][group_], 1, rows()));
                // References are not settled on a mode change.
                settle(false);
            } else if (a.verb == QLatin1String("workgroup")) {
                const WorkGroupChoice choice = InitComboWorkGroup(*model_);
                // Picks past the letters the selector was built from are skipped.
                if (at < choice.letters.size())
                    StoreWorkGroup(*model_, choice.letters.at(at));
            } else if (a.verb == QLatin1String("valid")) {
                // A group that got its first channel offers it in the references, which take it.
                const GroupValidOutcome outcome = PickGroupValid(*model_, mode_, group_, at);
                // A snapped-back pick changes nothing; references are settled only when the group
                // got a default channel.
                if (outcome != GroupValidOutcome::SnappedBack)
                    settle(outcome == GroupValidOutcome::StoredWithDefaultChannel);
            } else {
                const QStringList names = InitValidComboList(*model_, mode_, group_);
                // The names are the channels the group's reference lists offer; picks past them
                // are skipped.
                if (at < names.size())
                    StoreReference(*model_, *ref, mode_, group_, names.at(at));
            }
        }
    }

    QString restore(bool back, bool byKey)
    {
        // Nothing happens with nothing to undo or redo, or for a key while the editor is open,
        // which keeps the key.
        if ((back && !canUndo()) || (!back && !canRedo()) || (byKey && typed_))
            return QString();
        // The menu's Undo takes a typed text first, as the focus leaving it would.
        if (typed_) {
            if (refused(typed_->text)) {
                // Told; the text waits in the editor for correction and nothing is undone.
                action(back ? "mnuEditUndo" : "mnuEditRedo")->trigger();
                // Puts the cursor back on the refused text's row, as the window does.
                commitTyped();
                return QString();
            }
            // An accepted text is stored as its own step before the Undo or Redo.
            commitTyped();
        }
        // undo and redo compare the window's document with the trail and report a mismatch as
        // text.
        if (QString wrong = back ? undo(byKey) : redo(byKey); !wrong.isEmpty())
            return wrong;
        // Nothing to take back or do again (the stored text was the last step): the view stays.
        if (DocumentHistory::SameContent(doc(), *model_))
            return QString();
        // The document on show is the one restored, on the group and row it names.
        *model_ = trailDocument();
        // The group and row come from the window's document, not the restored one; the mode, band
        // and shown group follow from those.
        model_->Data.CurGroup = doc().Data.CurGroup;
        model_->Data.CurChannel = doc().Data.CurChannel;
        mode_ = ActiveMode(model_->Data);
        band_ = BandOf(WorkModeOf(mode_));
        group_ = ShownGroup(mode_, model_->Data.CurGroup[mode_]);
        selectOnly(std::clamp<int>(model_->Data.CurChannel[mode_][group_], 1, rows()));
        return QString();
    }

    // Checks in order the document, the shown mode and group, the selection, the editor, the
    // detail panel and the group panel; the first difference ends it.
    QString check()
    {
        if (QString wrong = expectDocument(*model_); !wrong.isEmpty())
            return wrong;
        if (ActiveMode(doc().Data) != mode_ || w_->shownGroup() != group_)
            return QStringLiteral("shows mode %1 group %2, the actions lead to mode %3 group %4")
                .arg(ActiveMode(doc().Data))
                .arg(w_->shownGroup())
                .arg(mode_)
                .arg(group_);
        if (QString wrong = checkSelection(); !wrong.isEmpty())
            return wrong;
        if (QString wrong = checkEditor(); !wrong.isEmpty())
            return wrong;
        if (QString wrong = checkDetailPanel(); !wrong.isEmpty())
            return wrong;
        return checkGroupPanel();
    }
    QString checkSelection() const
    {
        // Only frequency cells of rows not hidden count, turned into 1-based rows like selected_.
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
        // The editor is open exactly when the model holds a typed text.
        if (editor->isVisible() != typed_.has_value())
            return typed_ ? QStringLiteral("the text \"%1\" typed on row %2 is lost").arg(typed_->text).arg(typed_->row)
                          : QStringLiteral("an editor is open with \"%1\"").arg(editor->text());
        if (!typed_)
            return QString();
        if (editor->text() != typed_->text)
            return QStringLiteral("the editor holds \"%1\", typed was \"%2\"").arg(editor->text(), typed_->text);
        // The editor must lie exactly over the frequency cell of the row where its text was typed.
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
        // The panel shows the channels of the target rows; rows without a channel add nothing.
        const GridRows rows = targetRows();
        std::vector<ChannelRecord*> channels;
        if (rows.size() > 1)
            channels = RowChannels(*model_, group_, rows);
        else if (ChannelRecord* ch = RowChannel(*model_, group_, rows.front()))
            channels.push_back(ch);
        if (panel->isVisible() != !channels.empty())
            return panel->isVisible() ? QStringLiteral("the detail panel shows although no selected row has a channel")
                                      : QStringLiteral("the detail panel is hidden");
        if (channels.empty())
            return QString();
        QStringList names;
        for (const ChannelRecord* ch : channels)
            names << GetCHName(ch->ChId);
        // The title is the detail caption followed by the channel names, joined by ", ".
        const QString title = Text(ChannelText::DetailTitle, language()) + names.join(QStringLiteral(", "));
        if (panel->title() != title)
            return QStringLiteral("the panel reads \"%1\" for \"%2\"").arg(panel->title(), title);
        const std::optional<int16_t> publicValue = SharedDetailValue(channels, DetailField::Public);
        // A missing Public value counts as 0, unlocked; several channels lock at a shared value of
        // 1 or more, one channel by its position in a two-entry list.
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
            // A selector that Public locks must be greyed exactly when Public is on.
            if (IsPublicLocked(field) && combo->isEnabled() == locked)
                return QStringLiteral("%1 is %2 while Public is %3")
                    .arg(panel->caption(field), combo->isEnabled() ? "enabled" : "greyed", locked ? "on" : "off");
            const std::optional<int16_t> shared = SharedDetailValue(channels, field);
            // -1, no entry, when the channels differ in the field; otherwise the entry their
            // shared value gives.
            int expected = -1;
            if (shared && field == DetailField::Mode)
                expected = combo->currentIndex() >= 0 || entries.isEmpty() ? combo->currentIndex() : 0;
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
        // The memory view shows no group panel, so nothing is checked there.
        if (group_ == kMemoryView)
            return QString();
        GroupPanel* panel = w_->groupPanel();
        const int valid = FixedListPosition(model_->Data.Opt.GroupValid[mode_][group_], 2);
        if (panel->validSelector()->currentIndex() != valid)
            return QStringLiteral("Group Valid shows %1 for %2").arg(panel->validSelector()->currentIndex()).arg(valid);
        // Computed on a copy with storing off, so checking never changes model_.
        auto copy = std::make_unique<RadioDocument>(*model_);
        const std::array<QString, 4> names = ShowValidComboText(*copy, mode_, group_, false);
        for (std::size_t k = 0; k < kGroupReferences.size(); ++k)
            if (panel->referenceSelector(kGroupReferences[k])->currentText() != names[k])
                return QStringLiteral("%1 shows \"%2\" for \"%3\"")
                    .arg(panel->referenceCaption(kGroupReferences[k]),
                         panel->referenceSelector(kGroupReferences[k])->currentText(), names[k]);
        const WorkGroupChoice choice = InitComboWorkGroup(*model_);
        const QComboBox* work = w_->workGroupSelector();
        // The work group selector must show the entry InitComboWorkGroup picks, -1 included.
        if (work->currentIndex() != choice.selected)
            return QStringLiteral("Work Group shows entry %1 for %2").arg(work->currentIndex()).arg(choice.selected);
        return QString();
    }

    ChannelWindow* w_ = nullptr;
    std::unique_ptr<RadioDocument> model_;
    // The band of mode_, used to accept typed texts and to show stored frequencies.
    Band band_;
    int mode_ = 0;
    int group_ = 1;
    // 1-based rows of the shown group, compared with the grid's selected frequency cells.
    std::set<int> selected_;
    std::set<int> kept_; // what Shift keeps: the rows selected before the last Ctrl+click
    // The cursor's row; commands act on it when nothing is selected.
    int current_ = 1;
    int anchor_ = 1; // where Shift extends a selection from
    // Empty exactly when no editor is open.
    std::optional<TypedText> typed_;
    // Set only by copy and cut in runCommand; paste reads it.
    QString clipboard_;
};

} // namespace

class ChannelSessionsTest : public QObject {
    Q_OBJECT
private slots:
    // SoakWindow runs sessions made from seeds as the environment settings ask, counting in `ran`
    // the actions played; its text is empty when every session held.
    void channelWindow()
    {
        int ran = 0;
        const QString failure = SoakWindow(
            QStringLiteral("channels"), [](quint64 seed) { return std::make_unique<ChannelSession>(seed); },
            SoakSettings::fromEnvironment(), &ran);
        qInfo("%d actions in the channel window", ran);
        QVERIFY2(failure.isEmpty(), qPrintable(failure));
    }
};

TRK_GUI_TEST_MAIN(ChannelSessionsTest)
#include "tst_ChannelSessions.moc"
