// Seeded random sessions in the optional-features, DTMF and roger-beep windows: each action is
// done through the real widgets, and the document must become what the window's rules make of
// that action; what the window shows must follow.
#include "EditingSession.h"
#include "RecordingTonePlayer.h"

#include "editors/features/DtmfWindow.h"
#include "editors/features/OptionFeaturesWindow.h"
#include "editors/features/RogerBeepWindow.h"
#include "i18n/DesktopTexts.h"
#include "rules/DtmfRules.h"
#include "rules/OptionFeatureRules.h"
#include "rules/RogerBeepRules.h"
#include "tone/RogerPlayback.h"

#include <QAbstractItemView>
#include <QAbstractSlider>
#include <QAbstractSpinBox>
#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QMdiSubWindow>
#include <QMouseEvent>
#include <QPushButton>
#include <QScrollBar>
#include <QStyle>
#include <QStyleOptionButton>
#include <QTabBar>
#include <QTabWidget>
#include <QTableWidget>
#include <QWheelEvent>

namespace {

// Two passes, so that events posted while the first pass runs its handlers are also delivered
// before the session reads any widget or compares the document.
void settle()
{
    QCoreApplication::processEvents();
    QCoreApplication::processEvents();
}

// The item texts in index order, so checkShown can compare a whole list at once, order included,
// with the list the rules give.
QStringList itemsOf(const QComboBox* combo)
{
    QStringList items;
    for (int i = 0; i < combo->count(); ++i)
        items << combo->itemText(i);
    return items;
}

// The starting document of every session: codes, sequences and options a person might have,
// with channels that name the codes and sequences, so that dropping a reference matters.
void ShapeStart(RadioDocument& doc)
{
    // Every session starts from this shape, so a seed replays the same run. Values are chosen to
    // reach the rules' edge cases, not the defaults.
    OptionRecord& opt = doc.Data.Opt;
    const std::pair<int, const char*> codes[] = {{1, "123"}, {2, "A#5"}, {5, "*9"}, {7, "D0C"}, {12, "5555"}};
    // All memories are emptied first, so only the five listed codes are stored and every other
    // memory starts empty.
    for (int n = 1; n <= kAutodialCount; ++n)
        StoreAutodialCode(opt, n, QString());
    for (const auto& [n, code] : codes)
        StoreAutodialCode(opt, n, QLatin1String(code));
    opt.PubBot = 2;
    opt.PubEot = 5;
    opt.PubCall = 12;
    opt.TotTime = 7; // no item of its own: shows 60 s
    opt.MicLevel = 12;
    opt.Nog = 3;
    opt.BacklightColor = 2;
    opt.Beep = 2; // any value but 0 shows checked
    opt.SwrProtect = 0;
    opt.SwrMax = 5; // below the lowest value the field takes
    opt.VoltMin = 110;
    opt.VoltMax = 150;
    // Two of the five ModeEnable flags start off, so a check action can turn a flag on as well as
    // off. perform then reselects PubMode by the text it showed before.
    opt.ModeEnable[0] = 1;
    opt.ModeEnable[1] = 1;
    opt.ModeEnable[2] = 0;
    opt.ModeEnable[3] = 1;
    opt.ModeEnable[4] = 0;
    opt.PubMode = 3;
    doc.Data.TxOffset = 60000;
    // Levels cycle through 2, 7, 12, 17, 22, 27 and then repeat from i = 6. Since shownText adds
    // one, RssiLevel0 shows "3" and RssiLevel5 shows "28".
    for (int i = 0; i < 12; ++i)
        doc.Data.RssiLevel[i] = int16_t(2 + (i % 6) * 5);

    // Every sequence is reset to a default-constructed entry. Only 1, 3 and 6 get values, so the
    // other tabs show an empty sequence.
    for (int n = 1; n <= kRogerSequences; ++n)
        doc.Data.RogerSeq[n] = RogerSeqEntry{};
    RogerSeqEntry& one = doc.Data.RogerSeq[1];
    one.Recycle = 2;
    one.InterTime = 20;
    // As heard() reads steps, {80, 10} is 800 Hz for 100 ms and {0, 5} is a 50 ms silence, because
    // a frequency under 50 Hz sounds nothing.
    one.Tone[1] = {80, 10};
    one.Tone[2] = {0, 5};
    one.Tone[3] = {120, 12};
    RogerSeqEntry& three = doc.Data.RogerSeq[3];
    three.Recycle = 1;
    three.Tone[1] = {200, 3};
    three.Tone[4] = {45, 20};
    // Values its lists cannot show: showing sequence 6 stores what its lists show.
    RogerSeqEntry& six = doc.Data.RogerSeq[6];
    six.Recycle = 12;
    six.InterTime = 300;
    six.Tone[2] = {20, 7};
    six.Tone[5] = {100, 300};
    opt.PubRoger = 3;

    // At most eight channels of mode 0, group 1 are given references. A document with fewer
    // channels gets only as many.
    const int count = std::min<int>(doc.Data.ChannelCount[0][1], 8);
    for (int pos = 1; pos <= count; ++pos) {
        ChannelRecord& ch = doc.Channels[0][pos][1];
        // Traced for pos = 1: BotCode is codes[1], i.e. 2; EotCode is codes[3], i.e. 7; CallCode
        // is codes[2], i.e. 5; RogerTone is 1. Every third position has no call code, and even
        // positions use sequence 3.
        ch.BotCode = int16_t(codes[pos % 5].first);
        ch.EotCode = int16_t(codes[(pos + 2) % 5].first);
        ch.CallCode = pos % 3 == 0 ? 0 : int16_t(codes[(pos + 1) % 5].first);
        ch.RogerTone = int16_t(pos % 2 ? 1 : 3);
    }
}

// What every window's session shares: the real widgets found by name, picks in the selectors
// by keyboard and by mouse.
class FeatureSession : public EditingSession {
public:
    // The base builds the program with ShapeStart applied, and restart() then copies the resulting
    // document as the expectation and starts an empty history from it.
    FeatureSession(ChildKind kind) : EditingSession(kind, ShapeStart), kind_(kind) { restart(); }

protected:
    // child() is asked on each call rather than a pointer being kept, so code after
    // RogerBeepSession reopens its window reaches the new one.
    QWidget* window() const { return child(kind_); }
    // A search by object name through all descendants. It gives null when nothing has that name,
    // which the pick and check paths test before use.
    template <typename T> T* named(const QString& name) const { return window()->findChild<T*>(name); }

    // Up or Down `count` times to the focused list: `step` models each move to an index.
    static void pressInList(QComboBox* combo, bool up, int count, const std::function<void()>& modelStep)
    {
        // The focus goes to the combo first so the keys reach it. modelStep runs before each key,
        // and settle after it, so the expectation moves one item per key, just as the widget's
        // handler moves.
        combo->setFocus();
        settle();
        for (int i = 0; i < count; ++i) {
            modelStep();
            QTest::keyClick(QApplication::focusWidget(), up ? Qt::Key_Up : Qt::Key_Down);
            settle();
        }
    }
    // Opens the list by a click and clicks the item: what is wrong, or empty.
    static QString clickInList(QComboBox* combo, int index)
    {
        // The first click must open the popup. If it does not, the message is returned and nothing
        // is modelled.
        QTest::mouseClick(combo, Qt::LeftButton);
        settle();
        QAbstractItemView* view = combo->view();
        if (!view->isVisible())
            return QStringLiteral("a click on %1 opens no list").arg(combo->objectName());
        const QModelIndex item = view->model()->index(index, 0);
        // The item is scrolled into view so its visual rectangle lies inside the viewport that
        // receives the moves and the click.
        view->scrollTo(item);
        settle();
        // The pointer travels from the list's button to the item, as a hand does: a release
        // where the press opened the list does not pick.
        const QPoint at(view->viewport()->width() / 2, view->visualRect(item).center().y());
        // The first point is at y 0 when the item lies lower than 20 px, and 20 px below the item
        // otherwise. Either way, the pointer always arrives at the item from somewhere else.
        for (const QPoint& on : {QPoint(at.x(), at.y() > 20 ? 0 : at.y() + 20), at}) {
            QMouseEvent move(QEvent::MouseMove, on, view->viewport()->mapToGlobal(on), Qt::NoButton, Qt::NoButton,
                             Qt::NoModifier);
            QApplication::sendEvent(view->viewport(), &move);
        }
        settle();
        QTest::mouseClick(view->viewport(), Qt::LeftButton, {}, at);
        settle();
        // A popup still open is closed here, so the next action does not start with a list
        // covering the window.
        if (view->isVisible()) {
            combo->hidePopup();
            return QStringLiteral("the list of %1 stays open after a click on an item").arg(combo->objectName());
        }
        return QString();
    }
    static void clickBox(QCheckBox* box)
    {
        // The click aims at the centre of the indicator rectangle the style reports, not the
        // middle of the widget, so it lands on the box whatever the label's width.
        QStyleOptionButton option;
        option.initFrom(box);
        const QRect indicator = box->style()->subElementRect(QStyle::SE_CheckBoxIndicator, &option, box);
        QTest::mouseClick(box, Qt::LeftButton, {}, indicator.center());
        settle();
    }
    static void spaceBox(QCheckBox* box)
    {
        box->setFocus();
        settle();
        QTest::keyClick(box, Qt::Key_Space);
        settle();
    }
    // Empty when the shown index is the expected one. Otherwise it is the message a failed check
    // returns.
    static QString shows(const QString& what, int shown, int expected)
    {
        return shown == expected
                   ? QString()
                   : QStringLiteral("%1 shows item %2 where the rules give %3").arg(what).arg(shown).arg(expected);
    }

    // Undo or Redo; the window must show the document the trail went back (on) to. `offered`:
    // the caller saw the menu offer it before a field stored its text on the way (which may
    // leave nothing to redo: the item was clicked all the same).
    QString restore(const SessionAction& action, bool offered = false)
    {
        // Without `offered`, an Undo or Redo the history cannot do is skipped as a no-op, since
        // the window would not offer it either.
        const bool back = action.verb == QLatin1String("undo");
        if (!offered && (back ? !canUndo() : !canRedo()))
            return QString();
        const bool byKey = action.word(0) == QLatin1String("key");
        if (QString wrong = back ? undo(byKey) : redo(byKey); !wrong.isEmpty())
            return wrong;
        // After a restore, the expectation is the document the trail holds, and the history starts
        // again from it, so the next announcements are judged from there.
        expected_ = trailDocument();
        history_.reset(expected_);
        returned_ = grown_ = announced_ = false;
        return QString();
    }
    // Proposes Undo or Redo when there is one; empty otherwise.
    SessionAction proposeRestore(SessionRandom& random) const
    {
        // Key or menu with even odds. Undo wins when Redo is impossible or with the 60 chance;
        // Escape stands in when neither is possible, so an action is always returned.
        const QString how = RandomChance(random, 50) ? QStringLiteral("key") : QStringLiteral("menu");
        if (canUndo() && (!canRedo() || RandomChance(random, 60)))
            return {QStringLiteral("undo"), {how}};
        if (canRedo())
            return {QStringLiteral("redo"), {how}};
        return {QStringLiteral("escape"), {}};
    }

    // The window has announced a change under `name` (the window's undo step names): a run of
    // them that came back to where it started is no step, as the history has it.
    void announce(const QString& name)
    {
        // Compares the undo count before and after record. With 3 steps before: 2 after means the
        // run returned to its start (returned_); still 3 after a recorded change means that change
        // merged into the previous step (grown_). Only the action's first recorded change sets
        // grown_.
        const std::size_t steps = history_.undoCount();
        const bool recorded = history_.record(expected_, name);
        returned_ = returned_ || history_.undoCount() < steps;
        if (!announced_ && recorded) {
            announced_ = true;
            grown_ = history_.undoCount() == steps;
        }
    }
    // The document checked after an action; the trail forgets a run that came back.
    QString expectAfter(const SessionAction& action)
    {
        // The trail is adjusted only when the document matches, so it mirrors the history only for
        // steps that happened as expected. The flags are cleared so each action starts fresh.
        QString differs = expectDocument(expected_);
        if (returned_ && differs.isEmpty())
            forgetReturnedRun();
        else if (grown_ && differs.isEmpty())
            growStep();
        returned_ = grown_ = announced_ = false;
        return differs.isEmpty() ? QString() : action.line() + QStringLiteral(": ") + differs;
    }
    void restart()
    {
        expected_ = doc();
        history_.reset(expected_);
    }
    // What the window shows against the document the rules give; empty when it agrees.
    virtual QString checkShown() = 0;
    // After an action: the document, then what is on show.
    QString checkAfter(const SessionAction& action)
    {
        // The document is compared first, then the widgets against it, then the focus. The first
        // difference found is the one reported.
        if (QString differs = expectAfter(action); !differs.isEmpty())
            return differs;
        if (QString shown = checkShown(); !shown.isEmpty())
            return action.line() + QStringLiteral(": ") + shown;
        // Keys go where the focus is: never to a control nobody sees.
        if (const QWidget* focus = QApplication::focusWidget(); focus && !focus->isVisible())
            return action.line() + QStringLiteral(": the focus is on the hidden %1 (%2)")
                                       .arg(focus->objectName(), QLatin1String(focus->metaObject()->className()));
        return QString();
    }

    // One notch of the mouse wheel over a selector, spin box or slider without the focus.
    static SessionAction proposeWheel(SessionRandom& random)
    {
        // The number is later taken modulo the count of eligible controls, so it picks a control
        // whatever that count turns out to be.
        return {QStringLiteral("wheel"),
                {QString::number(RandomBelow(random, 1000)), RandomChance(random, 50) ? "up" : "down"}};
    }
    // Actions every window shares; false for any other. A wheel over a control that does not
    // have the focus changes nothing: it only scrolls what holds the control.
    bool performShared(const SessionAction& action, QString& wrong)
    {
        if (action.verb != QLatin1String("wheel"))
            return false;
        // A field being typed into would store its text if the focus went: that is not this check.
        if (qobject_cast<QLineEdit*>(QApplication::focusWidget()))
            return true;
        // Combo boxes, spin boxes and sliders other than scroll bars, visible, enabled and not
        // focused. The wheel must change none of them.
        QList<QWidget*> targets;
        for (QWidget* w : window()->findChildren<QWidget*>()) {
            const bool control = qobject_cast<QComboBox*>(w) || qobject_cast<QAbstractSpinBox*>(w) ||
                                 (qobject_cast<QAbstractSlider*>(w) && !qobject_cast<QScrollBar*>(w));
            if (control && w->isVisible() && w->isEnabled() && !w->hasFocus())
                targets << w;
        }
        if (targets.isEmpty())
            return true;
        // The modulo maps the random number onto the current targets: with 737 and five targets,
        // the fourth one (index 2) is picked.
        QWidget* over = targets.at(action.number(0) % targets.size());
        const QPoint at = over->rect().center();
        // A vertical angle delta of 120 is one notch, up or down as the action's second word says.
        QWheelEvent notch(at, over->mapToGlobal(at), QPoint(),
                          QPoint(0, action.word(1) == QLatin1String("up") ? 120 : -120), Qt::NoButton, Qt::NoModifier,
                          Qt::NoScrollPhase, false);
        QApplication::sendEvent(over, &notch);
        settle();
        // The expectation is left untouched before this check, so any change the notch made shows
        // up as a document difference.
        wrong = checkAfter(action);
        if (!wrong.isEmpty())
            wrong += QStringLiteral(" (the wheel was over %1)").arg(over->objectName());
        return true;
    }

    ChildKind kind_;
    RadioDocument expected_;
    DocumentHistory history_;
    bool returned_ = false;
    bool announced_ = false; // this action has announced a change
    bool grown_ = false;     // its first change grew the step before
};

// ---- Optional features ----------------------------------------------------------------------

struct OptSelector {
    // The OptId passed to the rule functions.
    int id;
    // Object name of the widget, also the word the action carries.
    const char* name;
};
// The eighteen option selectors, looked up by name both to find the widget and to pick the OptId
// for its rules.
const OptSelector kOptSelectors[] = {
    {OptId::Tot, "TotTime"},       {OptId::TxDisplay, "TxDisplay"},
    {OptId::Mic, "MicLevel"},      {OptId::AsqLevel, "AsqLevel"},
    {OptId::Nog, "Nog"},           {OptId::Color, "BacklightColor"},
    {OptId::ScanMode, "ScanMode"}, {OptId::Fin, "Fin"},
    {OptId::FreqCh, "FreqChMode"}, {OptId::PubBot, "PubBot"},
    {OptId::PubEot, "PubEot"},     {OptId::PubCall, "PubCall"},
    {OptId::PubHiCut, "PubHiCut"}, {OptId::PubNbAnl, "PubNbAnl"},
    {OptId::PubEcho, "PubEcho"},   {OptId::PubAdd10k, "PubAdd10k"},
    {OptId::PubRoger, "PubRoger"}, {OptId::PubMode, "PubMode"},
};
// perform treats every id from FmEnable to PaEnable as a mode flag and passes id - FmEnable as its
// ModeEnable index. The first three ids use plain 1/0 storage.
const OptSelector kOptChecks[] = {
    {OptId::Beep, "Beep"},
    {OptId::SwrProtect, "SwrProtect"},
    {OptId::VoltProtect, "VoltProtect"},
    {OptId::FmEnable, "ModeEnable0"},
    {OptId::FmEnable + 1, "ModeEnable1"},
    {OptId::FmEnable + 2, "ModeEnable2"},
    {OptId::FmEnable + 3, "ModeEnable3"},
    {OptId::PaEnable, "ModeEnable4"},
};
// The text fields: SwrMax, VoltMin, VoltMax, TxOffset, then RssiLevel0..11.
constexpr int kOptFields = 16;
// Indexes 0 to 3 are the fixed fields, and each higher index is a RSSI level: 9 gives
// "RssiLevel5".
QString optFieldName(int field)
{
    switch (field) {
    case 0:
        return QStringLiteral("SwrMax");
    case 1:
        return QStringLiteral("VoltMin");
    case 2:
        return QStringLiteral("VoltMax");
    case 3:
        return QStringLiteral("TxOffset");
    default:
        return QStringLiteral("RssiLevel%1").arg(field - 4);
    }
}

class OptionFeaturesSession final : public FeatureSession {
public:
    OptionFeaturesSession() : FeatureSession(ChildKind::OptFeatures) {}

    SessionAction next(SessionRandom& random) override
    {
        if (RandomChance(random, 4))
            return proposeWheel(random);
        // Out of 100: 0–34 picks in a selector, 35–54 toggles a check box, 55–81 types into a
        // field, 82–85 presses Escape, and the rest proposes Undo or Redo.
        const int kind = RandomBelow(random, 100);
        if (kind < 35) {
            const OptSelector& s = kOptSelectors[RandomBelow(random, std::size(kOptSelectors))];
            // The count comes from the current expectation, since some lists depend on the data; a
            // click index beyond it is skipped in pick.
            const int count = int(OptSelectorItems(s.id, expected_.Data, language()).size());
            if (RandomChance(random, 50))
                return {QStringLiteral("keys"),
                        {QLatin1String(s.name), RandomChance(random, 50) ? "up" : "down",
                         QString::number(1 + RandomBelow(random, 3))}};
            return {QStringLiteral("click"), {QLatin1String(s.name), QString::number(RandomBelow(random, count))}};
        }
        if (kind < 55) {
            const OptSelector& s = kOptChecks[RandomBelow(random, std::size(kOptChecks))];
            return {QStringLiteral("check"), {QLatin1String(s.name), RandomChance(random, 50) ? "mouse" : "space"}};
        }
        if (kind < 82) {
            const int field = RandomBelow(random, kOptFields);
            QString typed;
            // Zero to six characters, mostly digits with an occasional dot. An empty entry is
            // written as "-", so later words keep their positions.
            const int length = RandomBelow(random, 7);
            for (int i = 0; i < length; ++i)
                typed += RandomChance(random, 15) ? QLatin1Char('.') : QChar(u'0' + RandomBelow(random, 10));
            const char* leave[] = {"tab", "backtab", "click"};
            return {QStringLiteral("type"),
                    {optFieldName(field), typed.isEmpty() ? QStringLiteral("-") : typed, leave[RandomBelow(random, 3)],
                     optFieldName(RandomBelow(random, kOptFields))}};
        }
        if (kind < 86)
            return {QStringLiteral("escape"), {}};
        return proposeRestore(random);
    }

    QString perform(const SessionAction& action) override
    {
        if (QString wrong; performShared(action, wrong))
            return wrong;
        const QString verb = action.verb;
        // A text field that had the focus stores its text when the focus leaves it.
        const int focusedField = fieldWithFocus();
        QString wrong;
        if (verb == QLatin1String("undo") || verb == QLatin1String("redo")) {
            if (verb == QLatin1String("undo") ? !canUndo() : !canRedo())
                return QString();
            // Undo stores the focused field first, so that storage is modelled before the restore.
            // restore gets offered = true because the step was offered before the field stored its
            // text.
            if (focusedField >= 0) {
                leaveField(focusedField, fieldText(focusedField));
                anticipate(expected_);
            }
            wrong = restore(action, true);
        } else if (verb == QLatin1String("keys") || verb == QLatin1String("click")) {
            wrong = pick(action, focusedField);
        } else if (verb == QLatin1String("check")) {
            auto* box = named<QCheckBox>(action.word(0));
            if (!box)
                return QString();
            if (focusedField >= 0)
                leaveField(focusedField, fieldText(focusedField));
            // The new state is the opposite of what the box shows now, read before the click
            // changes it.
            const bool on = !box->isChecked();
            action.word(1) == QLatin1String("mouse") ? clickBox(box) : spaceBox(box);
            const int id = checkId(action.word(0));
            if (id >= OptId::FmEnable && id <= OptId::PaEnable) {
                // The public mode's shown text is remembered, so the same mode can be kept when a
                // toggled flag changes the list's items.
                const QStringList before = OptSelectorItems(OptId::PubMode, expected_.Data, language());
                const QString remembered = before.value(OptShownIndex(OptId::PubMode, expected_.Data, before));
                ApplyModeEnable(expected_, id - OptId::FmEnable, on);
                ReselectPublicMode(expected_.Data, OptSelectorItems(OptId::PubMode, expected_.Data, language()),
                                   remembered);
            } else {
                SaveOptFeat(expected_.Data, id, on ? 1 : 0, QString());
            }
            // The name carries the id, so repeated toggles of one box announce under the same step
            // name and can merge or return as the history decides.
            announce(QStringLiteral("check %1").arg(id));
        } else if (verb == QLatin1String("type")) {
            wrong = type(action, focusedField);
        } else if (verb == QLatin1String("escape")) {
            // Escape goes to the focused widget, or to the window when nothing has focus, and is
            // expected to change nothing.
            QTest::keyClick(QApplication::focusWidget() ? QApplication::focusWidget() : window(), Qt::Key_Escape);
            settle();
        }
        if (!wrong.isEmpty())
            return wrong;
        return checkAfter(action);
    }

    QString finish() override
    {
        // Undo stores a field that has the focus first; the session takes it out of the field
        // before undoing everything, so the field's rule is checked as an action of its own.
        if (const int f = fieldWithFocus(); f >= 0) {
            leaveField(f, fieldText(f));
            window()->setFocus();
            settle();
            // The leave is checked under an action of its own, so a failure names the field before
            // the base undoes everything.
            if (QString differs = expectAfter({QStringLiteral("leave"), {optFieldName(f)}}); !differs.isEmpty())
                return differs;
        }
        return FeatureSession::finish();
    }

private:
    // -1 for a name that is not a check box, which perform has already ruled out by finding the
    // widget.
    static int checkId(const QString& name)
    {
        for (const OptSelector& s : kOptChecks)
            if (name == QLatin1String(s.name))
                return s.id;
        return -1;
    }
    QLineEdit* field(int f) const { return named<QLineEdit>(optFieldName(f)); }
    // -1 when none of the sixteen fields has the focus.
    int fieldWithFocus() const
    {
        for (int f = 0; f < kOptFields; ++f)
            if (field(f)->hasFocus())
                return f;
        return -1;
    }
    QString fieldText(int f) const { return field(f)->text(); }

    // The rule of the field for the text it holds as the focus leaves it.
    void leaveField(int f, const QString& text)
    {
        OptionRecord& opt = expected_.Data.Opt;
        switch (f) {
        case 0:
            opt.SwrMax = LeaveSwrMax(text).swrMax;
            break;
        case 1:
        case 2: {
            // The two voltage limits are judged together. The field not being left is passed as
            // the text its stored value shows, and the last argument tells LeaveVolt which one was
            // left.
            const QString minText = f == 1 ? text : VoltText(opt.VoltMin);
            const QString maxText = f == 2 ? text : VoltText(opt.VoltMax);
            const VoltResult r = LeaveVolt(minText, maxText, f == 1);
            opt.VoltMin = r.voltMin;
            opt.VoltMax = r.voltMax;
            break;
        }
        case 3:
            expected_.Data.TxOffset = LeaveTxOffset(text).txOffset;
            break;
        default:
            LeaveRssi(expected_.Data, f - 4, text);
            break;
        }
        // Storage on leaving happens before the action's own change, so the trail is settled here
        // rather than in expectAfter, and the flags are cleared for what follows.
        announce(QStringLiteral("field %1").arg(f));
        // Stored as the focus leaves, before whatever the action does next.
        anticipate(expected_);
        if (returned_)
            forgetReturnedRun();
        else if (grown_)
            growStep();
        returned_ = grown_ = announced_ = false;
    }
    QString shownText(int f) const
    {
        const DataRecord& data = expected_.Data;
        switch (f) {
        case 0:
            return SwrMaxText(data.Opt.SwrMax);
        case 1:
            return VoltText(data.Opt.VoltMin);
        case 2:
            return VoltText(data.Opt.VoltMax);
        case 3:
            return TxOffsetText(data.TxOffset);
        default:
            // RSSI fields show the stored level plus one: a stored 2 shows "3".
            return QString::number(data.RssiLevel[f - 4] + 1);
        }
    }

    QString pick(const SessionAction& action, int focusedField)
    {
        int id = -1;
        for (const OptSelector& s : kOptSelectors)
            if (action.word(0) == QLatin1String(s.name))
                id = s.id;
        auto* combo = named<QComboBox>(action.word(0));
        if (id < 0 || !combo)
            return QString();
        const auto items = [&] { return OptSelectorItems(id, expected_.Data, language()); };
        if (action.verb == QLatin1String("click")) {
            // The default is -1, so a missing index, like one beyond the list, skips the action
            // instead of clicking past its items.
            const int index = action.number(1, -1);
            if (index < 0 || index >= items().size())
                return QString();
            if (focusedField >= 0)
                leaveField(focusedField, fieldText(focusedField));
            if (QString wrong = clickInList(combo, index); !wrong.isEmpty())
                return wrong;
            // The rule is given both the index and the item's text.
            SaveOptFeat(expected_.Data, id, index, items().at(index));
            announce(QStringLiteral("list %1").arg(id));
            return QString();
        }
        if (focusedField >= 0)
            leaveField(focusedField, fieldText(focusedField));
        const bool up = action.word(1) == QLatin1String("up");
        // Each key moves the shown index by one. At the ends the move is refused and nothing is
        // saved or announced, so Up on the first item changes nothing.
        pressInList(combo, up, action.number(2, 1), [&] {
            const QStringList list = items();
            const int to = OptShownIndex(id, expected_.Data, list) + (up ? -1 : 1);
            if (to >= 0 && to < list.size()) {
                SaveOptFeat(expected_.Data, id, to, list.at(to));
                announce(QStringLiteral("list %1").arg(id));
            }
        });
        return QString();
    }

    QString type(const SessionAction& action, int focusedField)
    {
        int f = -1, other = -1;
        for (int i = 0; i < kOptFields; ++i) {
            if (action.word(0) == optFieldName(i))
                f = i;
            if (action.word(3) == optFieldName(i))
                other = i;
        }
        if (f < 0 || other < 0)
            return QString();
        QLineEdit* edit = field(f);
        if (focusedField >= 0 && focusedField != f)
            leaveField(focusedField, fieldText(focusedField));
        // A field that gains focus by the click has its text selected already; one that kept the
        // focus needs Ctrl+A below.
        const bool gainsFocus = focusedField != f;
        const QString original = edit->text();
        QTest::mouseClick(edit, Qt::LeftButton);
        settle();
        // The focus coming to the field selects its text; in the field that had it, Ctrl+A does.
        if (!gainsFocus)
            QTest::keyClick(edit, Qt::Key_A, Qt::ControlModifier);
        const QString typed = action.word(1) == QLatin1String("-") ? QString() : action.word(1);
        QString text;
        bool replaced = false;
        // With the whole text selected, Backspace clears it, so the expected text is empty.
        if (typed.isEmpty()) {
            QTest::keyClick(edit, Qt::Key_Backspace);
            replaced = true;
        }
        // The first accepted character replaces the selection, and further ones append up to
        // maxLength. RSSI fields take digits only. If nothing is taken, the text stays as it was:
        // "." typed into RssiLevel3 leaves that field unchanged.
        for (const QChar c : typed) {
            QTest::keyClick(edit, c.toLatin1());
            const bool takes = f >= 4 ? c.isDigit() : (c.isDigit() || c == QLatin1Char('.'));
            if (takes && (edit->maxLength() <= 0 || text.size() < edit->maxLength()))
                text += c;
            replaced = replaced || takes;
        }
        if (!replaced)
            text = original;
        settle();
        if (edit->text() != text)
            return QStringLiteral("%1 holds \"%2\" after typing \"%3\"").arg(optFieldName(f), edit->text(), typed);
        const QString leave = action.word(2);
        // Leaving by a click needs another field to click, so a click aimed at the field itself
        // falls back to Tab.
        if (leave == QLatin1String("click") && other != f) {
            QTest::mouseClick(field(other), Qt::LeftButton);
        } else {
            QTest::keyClick(edit, Qt::Key_Tab, leave == QLatin1String("backtab") ? Qt::ShiftModifier : Qt::NoModifier);
        }
        settle();
        // If the field keeps the focus, its text has not been stored and leaveField would model a
        // change that did not happen.
        if (edit->hasFocus())
            return QStringLiteral("%1 keeps the focus after %2").arg(optFieldName(f), leave);
        leaveField(f, text);
        return QString();
    }

    // Fields with the focus are skipped, since they may hold text not yet stored.
    QString checkShown() override
    {
        const DataRecord& data = expected_.Data;
        for (const OptSelector& s : kOptSelectors) {
            auto* combo = named<QComboBox>(QLatin1String(s.name));
            const QStringList items = OptSelectorItems(s.id, data, language());
            if (itemsOf(combo) != items)
                return QStringLiteral("%1 lists %2 where the rules give %3")
                    .arg(QLatin1String(s.name), itemsOf(combo).join(QLatin1Char(',')), items.join(QLatin1Char(',')));
            if (QString wrong = shows(QLatin1String(s.name), combo->currentIndex(), OptShownIndex(s.id, data, items));
                !wrong.isEmpty())
                return wrong;
        }
        for (const OptSelector& s : kOptChecks) {
            // Any non-zero stored value counts as checked, as Beep = 2 in the start document
            // shows.
            const bool on = *OptFeatField(data, s.id) != 0;
            if (named<QCheckBox>(QLatin1String(s.name))->isChecked() != on)
                return QStringLiteral("%1 shows %2").arg(QLatin1String(s.name), on ? "unchecked" : "checked");
        }
        for (int f = 0; f < kOptFields; ++f)
            if (!field(f)->hasFocus() && field(f)->text() != shownText(f))
                return QStringLiteral("%1 shows \"%2\" where the stored value gives \"%3\"")
                    .arg(optFieldName(f), field(f)->text(), shownText(f));
        return QString();
    }
};

// ---- DTMF -----------------------------------------------------------------------------------

struct EncodeSelector {
    DtmfEncodeField field;
    const char* name;
};
// The five selectors of the Encode page, each bound to the option field its rules read and write.
const EncodeSelector kEncodeSelectors[] = {
    {DtmfEncodeField::SendTime, "DtmfSendTime"},
    {DtmfEncodeField::FirstDigitTime, "DtmfFirstDigitTime"},
    {DtmfEncodeField::FirstDigitDelay, "DtmfFirstDigitDelay"},
    {DtmfEncodeField::StarHashTone, "DtmfStarHashTone"},
    {DtmfEncodeField::DKey, "DtmfDKey"},
};
// Tab indexes in the window's tab widget. A session starts on the autodial page.
constexpr int kEncodePage = 0;
constexpr int kAutodialPage = 2;

class DtmfSession final : public FeatureSession {
public:
    DtmfSession() : FeatureSession(ChildKind::DTMF) {}

    SessionAction next(SessionRandom& random) override
    {
        if (RandomChance(random, 4))
            return proposeWheel(random);
        const int kind = RandomBelow(random, 100);
        // Out of 100: 0–5 switches page. On Encode, 6–11 tabs and 12–44 picks or toggles Display.
        // On autodial, 6–87 clicks cells or presses keys. Otherwise up to 89 presses Escape, and
        // the rest proposes Undo or Redo.
        if (kind < 6)
            return {QStringLiteral("page"), {QString::number(RandomBelow(random, 3))}};
        // Tab through the page's controls, past Close and round again: only what is on show.
        if (page_ == kEncodePage && kind < 12)
            return {QStringLiteral("tabs"), {QString::number(1 + RandomBelow(random, 12))}};
        if (page_ == kEncodePage && kind < 45) {
            if (RandomChance(random, 15))
                return {QStringLiteral("display"), {RandomChance(random, 50) ? "mouse" : "space"}};
            const EncodeSelector& s = kEncodeSelectors[RandomBelow(random, std::size(kEncodeSelectors))];
            const int count = int(DtmfEncodeItems(s.field, language()).size());
            if (RandomChance(random, 50))
                return {QStringLiteral("keys"),
                        {QLatin1String(s.name), RandomChance(random, 50) ? "up" : "down",
                         QString::number(1 + RandomBelow(random, 3))}};
            return {QStringLiteral("click"), {QLatin1String(s.name), QString::number(RandomBelow(random, count))}};
        }
        if (page_ == kAutodialPage && kind < 88) {
            // When neither the grid nor the edit box has the focus, keys would not reach the
            // memories, so a cell click is proposed instead.
            if (!keysReachMemories() || RandomChance(random, 15))
                return {QStringLiteral("cell"), {QString::number(1 + RandomBelow(random, kAutodialCount))}};
            static const char* const keys[] = {"0",         "1",      "2",  "5",  "9",    "a",  "B",
                                               "c",         "D",      "*",  "#",  "e",    "x",  "Backspace",
                                               "Backspace", "Return", "F2", "Up", "Down", "Up", "Down"};
            return {QStringLiteral("key"), {QLatin1String(keys[RandomBelow(random, std::size(keys))])}};
        }
        if (kind < 90)
            return {QStringLiteral("escape"), {}};
        return proposeRestore(random);
    }

    QString perform(const SessionAction& action) override
    {
        if (QString wrong; performShared(action, wrong))
            return wrong;
        const QString verb = action.verb;
        // Read before the action, so a focus newly come to the edit box can be told from one it
        // already had.
        const bool boxHadFocus = editBox()->hasFocus();
        bool selectsAll = true; // a focus that comes to the edit box selects its text
        if (verb == QLatin1String("tabs")) {
            // The Encode page holds no text field: Tab changes nothing but the focus.
            if (page_ != kEncodePage || editBox()->hasFocus())
                return QString();
            // The loop stops when the focus reaches a hidden widget, which checkAfter then
            // reports.
            for (int i = action.number(0); i > 0; --i) {
                QWidget* focus = QApplication::focusWidget() ? QApplication::focusWidget() : window();
                QTest::keyClick(focus, Qt::Key_Tab);
                settle();
                if (QApplication::focusWidget() && !QApplication::focusWidget()->isVisible())
                    break;
            }
        } else if (verb == QLatin1String("undo") || verb == QLatin1String("redo")) {
            if (QString wrong = restore(action); !wrong.isEmpty())
                return wrong;
            // Undo takes the focus from the edit box and gives it back.
            if (boxHadFocus)
                selected_ = true;
        } else if (verb == QLatin1String("page")) {
            const int page = action.number(0);
            auto* tabs = window()->findChild<QTabWidget*>();
            QTest::mouseClick(tabs->tabBar(), Qt::LeftButton, {}, tabs->tabBar()->tabRect(page).center());
            settle();
            // page_ follows only an enabled tab, since a click on a disabled one leaves the shown
            // page as it was.
            if (tabs->isTabEnabled(page))
                page_ = page;
            // A click on the tabs may bring the window's focus back to the edit box, which then
            // selects its text as any focus coming to it does.
            if (editBox()->hasFocus() && !editBox()->text().isEmpty())
                selected_ = editBox()->selectedText() == editBox()->text();
        } else if (verb == QLatin1String("display")) {
            if (page_ != kEncodePage)
                return QString();
            auto* box = named<QCheckBox>(QStringLiteral("DtmfDisplay"));
            const bool on = expected_.Data.Opt.DtmfDisplay != 1;
            action.word(0) == QLatin1String("mouse") ? clickBox(box) : spaceBox(box);
            expected_.Data.Opt.DtmfDisplay = on ? 1 : 0;
            announce(QStringLiteral("display"));
        } else if (verb == QLatin1String("keys") || verb == QLatin1String("click")) {
            if (page_ != kEncodePage)
                return QString();
            const EncodeSelector* s = nullptr;
            for (const EncodeSelector& e : kEncodeSelectors)
                if (action.word(0) == QLatin1String(e.name))
                    s = &e;
            if (!s)
                return QString();
            auto* combo = named<QComboBox>(QLatin1String(s->name));
            // A reference into the expectation, so the rule's stored value changes the expected
            // document directly.
            int16_t& stored = DtmfEncodeFieldOf(expected_.Data.Opt, s->field);
            const int count = int(DtmfEncodeItems(s->field, language()).size());
            if (verb == QLatin1String("click")) {
                const int index = action.number(1, -1);
                if (index < 0 || index >= count)
                    return QString();
                if (QString wrong = clickInList(combo, index); !wrong.isEmpty())
                    return wrong;
                stored = DtmfEncodeStoredValue(s->field, index);
                announce(QLatin1String(s->name));
            } else {
                const bool up = action.word(1) == QLatin1String("up");
                pressInList(combo, up, action.number(2, 1), [&] {
                    // Each key moves from the index of the stored value, not from the widget, and
                    // is refused at either end.
                    const int to = DtmfEncodeItemIndex(s->field, stored) + (up ? -1 : 1);
                    if (to >= 0 && to < count) {
                        stored = DtmfEncodeStoredValue(s->field, to);
                        announce(QLatin1String(s->name));
                    }
                });
            }
        } else if (verb == QLatin1String("cell")) {
            const int row = action.number(0);
            // A click on the row already open would land on the edit box, not the cell, so it is
            // skipped.
            if (page_ != kAutodialPage || row < 1 || row > kAutodialCount ||
                (editRow_ == row && editBox()->isVisible()))
                return QString();
            QTableWidgetItem* cell = grid()->item(row - 1, 1);
            grid()->scrollToItem(cell);
            settle();
            QTest::mouseClick(grid()->viewport(), Qt::LeftButton, {}, grid()->visualItemRect(cell).center());
            settle();
            enter(row);
            selected_ = true;
        } else if (verb == QLatin1String("key")) {
            if (page_ != kAutodialPage || !keysReachMemories())
                return QString();
            selectsAll = key(action.word(0));
        } else if (verb == QLatin1String("escape")) {
            QTest::keyClick(QApplication::focusWidget() ? QApplication::focusWidget() : window(), Qt::Key_Escape);
            settle();
        }
        // Any focus this action brought to the box selects its text, unless key() reported that a
        // typed key left it unselected.
        if (!boxHadFocus && editBox()->hasFocus() && selectsAll)
            selected_ = true;
        return checkAfter(action);
    }

private:
    DtmfWindow* dtmf() const { return qobject_cast<DtmfWindow*>(window()); }
    QTableWidget* grid() const { return dtmf()->grid(); }
    QLineEdit* editBox() const { return dtmf()->editBox(); }
    bool keysReachMemories() const { return grid()->hasFocus() || editBox()->hasFocus(); }

    // The memory of `row` opened for editing; what the edit box held goes to its memory first.
    void enter(int row)
    {
        // Leaving a different row stores that row's text again, as the window does when its edit
        // box closes. The store also revalidates references and announces.
        if (editRow_ != 0 && editRow_ != row)
            store(editRow_, AutodialText(expected_.Data.Opt, editRow_));
        editRow_ = row;
        gridRow_ = row;
    }
    void store(int row, const QString& text)
    {
        // Channels and public settings name memories by number, so each store revalidates those
        // references before announcing.
        StoreAutodialCode(expected_.Data.Opt, row, text);
        RevalidateDtmfReferences(expected_);
        announce(QStringLiteral("code %1").arg(row));
    }

    // One key to the grid or the edit box; false when the edit box must not end with its
    // text selected although the focus came to it.
    bool key(const QString& name)
    {
        const bool inBox = editBox()->hasFocus();
        static const std::pair<const char*, Qt::Key> named[] = {{"Backspace", Qt::Key_Backspace},
                                                                {"Return", Qt::Key_Return},
                                                                {"F2", Qt::Key_F2},
                                                                {"Up", Qt::Key_Up},
                                                                {"Down", Qt::Key_Down}};
        Qt::Key code = Qt::Key_unknown;
        for (const auto& [n, k] : named)
            if (name == QLatin1String(n))
                code = k;
        // Only single-character names are tested. AutodialKey gives the character a memory takes
        // for the key, or nothing when the key is refused.
        const std::optional<QChar> accepted =
            code == Qt::Key_unknown && name.size() == 1 ? AutodialKey(name.at(0)) : std::nullopt;
        if (code == Qt::Key_unknown)
            QTest::keyClick(QApplication::focusWidget(), name.at(0).toLatin1());
        else
            QTest::keyClick(QApplication::focusWidget(), code);
        settle();

        if (inBox) {
            QString text = AutodialText(expected_.Data.Opt, editRow_);
            if (accepted) {
                // A selected text is replaced by the key. Otherwise the key is appended while the
                // text is shorter than kAutodialLength: "123" plus "5" gives "1235".
                text = selected_ ? QString(*accepted) : text.size() < kAutodialLength ? text + *accepted : text;
                selected_ = false;
                store(editRow_, text);
            } else if (code == Qt::Key_Backspace) {
                text = selected_ ? QString() : text.left(text.size() - 1);
                selected_ = false;
                store(editRow_, text);
            } else if (code == Qt::Key_Up || code == Qt::Key_Down) {
                // Up and Down in the box open the neighbouring memory, without selecting, unless
                // that would go past row 1 or kAutodialCount.
                const int to = gridRow_ + (code == Qt::Key_Up ? -1 : 1);
                if (to >= 1 && to <= kAutodialCount) {
                    enter(to);
                    selected_ = false;
                }
            } else if (code == Qt::Key_F2) {
                selected_ = false;
            }
            return true;
        }
        // On the grid: a code key starts the memory afresh with that key.
        if (accepted) {
            // On the grid, a code key opens the current memory with only that key as its text. The
            // text is not selected, hence false.
            enter(gridRow_);
            store(gridRow_, QString(*accepted));
            selected_ = false;
            return false;
        }
        if (code == Qt::Key_Up || code == Qt::Key_Down) {
            const int to = gridRow_ + (code == Qt::Key_Up ? -1 : 1);
            if (to >= 1 && to <= kAutodialCount)
                enter(to);
        } else if (code == Qt::Key_Return || code == Qt::Key_F2) {
            // Return and F2 open the current row's memory for editing.
            enter(gridRow_);
        }
        return true;
    }

    QString checkShown() override
    {
        const OptionRecord& opt = expected_.Data.Opt;
        for (const EncodeSelector& s : kEncodeSelectors) {
            // A copy, because DtmfEncodeFieldOf takes a non-const record.
            OptionRecord copy = opt;
            if (QString wrong = shows(QLatin1String(s.name), named<QComboBox>(QLatin1String(s.name))->currentIndex(),
                                      DtmfEncodeItemIndex(s.field, DtmfEncodeFieldOf(copy, s.field)));
                !wrong.isEmpty())
                return wrong;
        }
        if (named<QCheckBox>(QStringLiteral("DtmfDisplay"))->isChecked() != (opt.DtmfDisplay == 1))
            return QStringLiteral("DTMF Display shows the other state");
        for (int row = 1; row <= kAutodialCount; ++row)
            if (grid()->item(row - 1, 1)->text() != AutodialText(opt, row))
                return QStringLiteral("memory %1 shows \"%2\" where \"%3\" is stored")
                    .arg(row)
                    .arg(grid()->item(row - 1, 1)->text(), AutodialText(opt, row));
        if (grid()->currentRow() + 1 != gridRow_)
            return QStringLiteral("row %1 is current where the keys and clicks lead to %2")
                .arg(grid()->currentRow() + 1)
                .arg(gridRow_);
        if (editRow_ == 0)
            return editBox()->isVisible() ? QStringLiteral("the edit box is open before a memory was entered")
                                          : QString();
        if (page_ == kAutodialPage && !editBox()->isVisible())
            return QStringLiteral("the edit box of memory %1 is not open").arg(editRow_);
        // The open box must lie over the cell of the memory it edits.
        if (page_ == kAutodialPage &&
            !editBox()->geometry().intersects(grid()->visualItemRect(grid()->item(editRow_ - 1, 1))))
            return QStringLiteral("the edit box is not over memory %1").arg(editRow_);
        if (editBox()->text() != AutodialText(opt, editRow_))
            return QStringLiteral("the edit box holds \"%1\" where memory %2 stores \"%3\"")
                .arg(editBox()->text())
                .arg(editRow_)
                .arg(AutodialText(opt, editRow_));
        // The selection is checked only when it matters: a focused box with text, where a key
        // would replace or append depending on it.
        if (editBox()->hasFocus() && !editBox()->text().isEmpty() &&
            selected_ != (editBox()->selectedText() == editBox()->text()))
            return selected_ ? QStringLiteral("the edit box's text is not selected although the focus came to it")
                             : QStringLiteral("the edit box's text is selected: the next key would replace it");
        return QString();
    }

    int page_ = kAutodialPage;
    int gridRow_ = 1; // the grid's current row, 1..16
    // Also the row stored again when another one is entered.
    int editRow_ = 0; // the memory the edit box holds, 0 before one was entered
    // Whether the edit box's whole text should be selected, i.e. whether the next code key
    // replaces it.
    bool selected_ = false;
};

// ---- Roger beep -----------------------------------------------------------------------------

class RogerBeepSession final : public FeatureSession {
public:
    RogerBeepSession() : FeatureSession(ChildKind::ToneTips)
    {
        // The window again, with a player the session can listen to.
        program().windows.add(ChildKind::ToneTips, {[this](EditorServices& s) -> QWidget* {
                                                        player_ = new RecordingTonePlayer;
                                                        return new RogerBeepWindow(s.editor, player_);
                                                    },
                                                    {}});
        // The old window is closed and its deferred deletion run before reopening, and restart
        // takes the expectation from whatever the new window left.
        window()->parentWidget()->close();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        settle();
        program().window->ShowChildWindow(ChildKind::ToneTips);
        settle();
        restart();
    }

    SessionAction next(SessionRandom& random) override
    {
        if (RandomChance(random, 4))
            return proposeWheel(random);
        const int kind = RandomBelow(random, 100);
        if (kind < 12)
            return {QStringLiteral("tab"),
                    {QString::number(1 + RandomBelow(random, kRogerSequences)),
                     RandomChance(random, 50) ? "mouse" : "keys"}};
        if (kind < 80) {
            const int list = RandomBelow(random, 2 + 2 * kRogerSteps);
            const QString name = listName(list);
            // Mostly near what is shown, so Off, the ends and the refusals come up often.
            const int count = listCount(list);
            if (RandomChance(random, 50))
                return {QStringLiteral("keys"),
                        {name, RandomChance(random, 55) ? "up" : "down", QString::number(1 + RandomBelow(random, 3))}};
            // Index 0 on 30 chances in 100, otherwise an index below min(count, 40), so long
            // frequency lists are mostly clicked near their top.
            const int index = RandomChance(random, 30) ? 0 : RandomBelow(random, std::min(count, 40));
            return {QStringLiteral("click"), {name, QString::number(index)}};
        }
        if (kind < 90)
            return {QStringLiteral("play"), {}};
        if (kind < 92)
            return {QStringLiteral("escape"), {}};
        return proposeRestore(random);
    }

    QString perform(const SessionAction& action) override
    {
        if (QString wrong; performShared(action, wrong))
            return wrong;
        const QString verb = action.verb;
        QString wrong;
        if (verb == QLatin1String("undo") || verb == QLatin1String("redo")) {
            wrong = restore(action);
        } else if (verb == QLatin1String("tab")) {
            const int to = action.number(0);
            if (to < 1 || to > kRogerSequences)
                return QString();
            QTabBar* tabs = named<QTabBar>(QStringLiteral("TabStrip1"));
            if (action.word(1) == QLatin1String("mouse")) {
                QTest::mouseClick(tabs, Qt::LeftButton, {}, tabs->tabRect(to - 1).center());
                settle();
                showSequence(to);
            } else {
                tabs->setFocus();
                settle();
                // Keys change one tab at a time, so each sequence passed on the way is shown and
                // applies its own rule as a separate step.
                while (current_ != to) {
                    const bool left = to < current_;
                    QTest::keyClick(tabs, left ? Qt::Key_Left : Qt::Key_Right);
                    settle();
                    showSequence(current_ + (left ? -1 : 1));
                }
            }
        } else if (verb == QLatin1String("keys") || verb == QLatin1String("click")) {
            wrong = pick(action);
        } else if (verb == QLatin1String("play")) {
            wrong = play();
        } else if (verb == QLatin1String("escape")) {
            QTest::keyClick(QApplication::focusWidget() ? QApplication::focusWidget() : window(), Qt::Key_Escape);
            settle();
        }
        if (!wrong.isEmpty())
            return action.line() + QStringLiteral(": ") + wrong;
        return checkAfter(action);
    }

private:
    // 0 Recycle, 1 InterTime, 2.. Freq1, Length1, Freq2, ...
    static QString listName(int list)
    {
        if (list == 0)
            return QStringLiteral("Recycle");
        if (list == 1)
            return QStringLiteral("InterTime");
        // For list 5: (5 - 2) / 2 + 1 = 2 and (5 - 2) % 2 = 1, so the name is "Length2". List 2
        // gives "Freq1".
        const int step = (list - 2) / 2 + 1;
        return ((list - 2) % 2 == 0 ? QStringLiteral("Freq%1") : QStringLiteral("Length%1")).arg(step);
    }
    static int listCount(int list)
    {
        if (list == 0)
            return kRecycleItems;
        if (list == 1 || (list - 2) % 2 == 1)
            return kTenMsItems;
        return int(FrequencyItems(kEnglish).size());
    }
    RogerSeqEntry& seq() { return expected_.Data.RogerSeq[current_]; }

    void showSequence(int n)
    {
        // Showing the sequence already shown applies no rule and announces nothing.
        if (n == current_)
            return;
        current_ = n;
        // Values the lists cannot show are replaced, announced as a step of their own.
        ApplyShownSequence(expected_, current_);
        announce(QStringLiteral("shown %1").arg(current_));
    }

    // The rule of a list for a picked item, as its signal runs it.
    void chosen(const QString& name, int index)
    {
        RogerSeqEntry& s = seq();
        if (name == QLatin1String("Recycle")) {
            // A Recycle pick equal to the stored one, or one the rules refuse, changes nothing.
            // Length picks follow the same two tests, while InterTime and frequency picks are
            // always stored.
            if (index == s.Recycle || RefusesRecycle(expected_.Data, current_, index))
                return;
            s.Recycle = int16_t(index);
            RevalidateRogerReferences(expected_);
            announce(QStringLiteral("recycle %1").arg(current_));
        } else if (name == QLatin1String("InterTime")) {
            s.InterTime = int16_t(index);
            announce(QStringLiteral("inter time %1").arg(current_));
        } else if (name.startsWith(QLatin1String("Freq"))) {
            // "Freq3".mid(4) is "3", so the step number follows the prefix; "Length3".mid(6) does
            // the same for lengths.
            s.Tone[name.mid(4).toInt()].Freq = FrequencyCodeOf(index);
            announce(QStringLiteral("step %1 %2").arg(current_).arg(name.mid(4)));
        } else {
            const int step = name.mid(6).toInt();
            if (index == s.Tone[step].Length || RefusesLength(expected_.Data, current_, step, index))
                return;
            s.Tone[step].Length = int16_t(index);
            RevalidateRogerReferences(expected_);
            announce(QStringLiteral("step %1 %2").arg(current_).arg(step));
        }
    }
    int shownIndex(const QString& name)
    {
        const RogerSeqEntry& s = seq();
        if (name == QLatin1String("Recycle"))
            return ItemIndexOf(s.Recycle, kRecycleItems);
        if (name == QLatin1String("InterTime"))
            return ItemIndexOf(s.InterTime, kTenMsItems);
        if (name.startsWith(QLatin1String("Freq")))
            return FrequencyItemIndex(s.Tone[name.mid(4).toInt()].Freq);
        return ItemIndexOf(s.Tone[name.mid(6).toInt()].Length, kTenMsItems);
    }

    QString pick(const SessionAction& action)
    {
        const QString name = action.word(0);
        auto* combo = named<QComboBox>(name);
        if (!combo)
            return QString();
        if (action.verb == QLatin1String("click")) {
            const int index = action.number(1, -1);
            if (index < 0 || index >= combo->count())
                return QString();
            if (QString wrong = clickInList(combo, index); !wrong.isEmpty())
                return wrong;
            chosen(name, index);
            return QString();
        }
        const bool up = action.word(1) == QLatin1String("up");
        // Keys move from the index of the stored value, and a refused pick leaves it, so the next
        // key moves from the same place.
        pressInList(combo, up, action.number(2, 1), [&] {
            const int to = shownIndex(name) + (up ? -1 : 1);
            if (to >= 0 && to < combo->count())
                chosen(name, to);
        });
        return QString();
    }

    // What Play must sound: the shown sequence, pass after pass, each pass followed by its pause.
    static QList<ToneEvent> heard(const RogerSeqEntry& stored)
    {
        // Nothing plays when all steps total under 5 ms. Steps of 5 ms or less are skipped. If
        // sequence 1 is shown as stored, each of its two passes is an 800 Hz tone of 100 ms, a 50
        // ms silence, a 1200 Hz tone of 120 ms, then a 200 ms pause.
        const RogerSeqEntry s = ShownSequence(stored);
        QList<ToneEvent> events;
        int total = 0;
        for (int i = 1; i <= kRogerSteps; ++i)
            total += s.Tone[i].Length * 10;
        if (total < 5)
            return events;
        for (int pass = 1; pass <= s.Recycle; ++pass) {
            for (int i = 1; i <= kRogerSteps; ++i) {
                const int ms = s.Tone[i].Length * 10;
                if (ms <= 5)
                    continue;
                const int hz = s.Tone[i].Freq * 10;
                events << (hz >= 50 ? ToneEvent{ToneEvent::Kind::Tone, hz, ms}
                                    : ToneEvent{ToneEvent::Kind::Silence, 0, ms});
            }
            events << ToneEvent{ToneEvent::Kind::PassPause, 0, s.InterTime * 10};
        }
        return events;
    }

    QString play()
    {
        auto* button = named<QPushButton>(QStringLiteral("CommandPlay"));
        if (!player_ || !button->isEnabled())
            return QString();
        player_->events.clear();
        // The start count shows whether Play started the player at all, which must be so exactly
        // when the shown steps total 5 ms or more.
        const int starts = player_->starts;
        QTest::mouseClick(button, Qt::LeftButton);
        settle();
        // The recording player is driven to its end here, so the events list is complete before it
        // is compared.
        player_->runToEnd();
        settle();
        const RogerSeqEntry s = ShownSequence(seq());
        long long total = 0;
        for (int i = 1; i <= kRogerSteps; ++i)
            total += s.Tone[i].Length * 10;
        if ((player_->starts != starts) != (total >= 5))
            return total >= 5 ? QStringLiteral("Play plays nothing") : QStringLiteral("Play plays a silent sequence");
        if (player_->events != heard(seq()))
            return QStringLiteral("Play sounds %1 events where the shown sequence gives %2")
                .arg(player_->events.size())
                .arg(heard(seq()).size());
        // Once the playback ends, Play must be enabled again, or every later play action would be
        // skipped.
        if (!button->isEnabled())
            return QStringLiteral("Play stays disabled after the playback ended");
        return QString();
    }

    QString checkShown() override
    {
        QTabBar* tabs = named<QTabBar>(QStringLiteral("TabStrip1"));
        if (tabs->currentIndex() + 1 != current_)
            return QStringLiteral("tab %1 is current where sequence %2 was chosen")
                .arg(tabs->currentIndex() + 1)
                .arg(current_);
        for (int list = 0; list < 2 + 2 * kRogerSteps; ++list) {
            const QString name = listName(list);
            if (QString wrong = shows(name, named<QComboBox>(name)->currentIndex(), shownIndex(name)); !wrong.isEmpty())
                return wrong;
        }
        // The notice must be shown exactly when the stored sequence holds values its lists have no
        // item for.
        const QStringList without = ValuesWithoutItem(seq(), language());
        auto* note = named<QLabel>(QStringLiteral("StoredValuesNotice"));
        if (note->isVisibleTo(window()) != !without.isEmpty())
            return QStringLiteral("the note of stored values without an item is %1")
                .arg(without.isEmpty() ? "shown" : "hidden");
        // The chart reads the sequence as the lists show it.
        const RogerSeqEntry s = ShownSequence(seq());
        QStringList steps;
        for (int i = 1; i <= kRogerSteps; ++i) {
            // The chart lists every step with a positive length, tones from 50 Hz up and pauses
            // below that. Its text is built from the shown sequence, as the lists show it.
            if (s.Tone[i].Length <= 0)
                continue;
            const QString ms = QString::number(s.Tone[i].Length * 10);
            steps << (s.Tone[i].Freq * 10 >= 50
                          ? FillText(DesktopText::ChartStepTone, language(),
                                     {QString::number(i), QString::number(s.Tone[i].Freq * 10), ms})
                          : FillText(DesktopText::ChartStepPause, language(), {QString::number(i), {}, ms}));
        }
        const QString described =
            steps.isEmpty() ? Text(DesktopText::ChartEmpty, language()) : steps.join(QStringLiteral("; "));
        auto* chart = named<RogerChart>(QStringLiteral("rogerChart"));
        if (chart->describe() != described)
            return QStringLiteral("the chart says \"%1\" where the lists show \"%2\"")
                .arg(chart->describe(), described);
        return QString();
    }

    // Set by the factory registered in the constructor when the window is built, and null before
    // that.
    RecordingTonePlayer* player_ = nullptr;
    // The sequence whose tab is shown, 1 to kRogerSequences.
    int current_ = 1;
};

// The seed passed in is not used: each call makes a fresh session.
template <typename Session> SessionFactory factory()
{
    return [](quint64) -> std::unique_ptr<WindowSession> { return std::make_unique<Session>(); };
}

} // namespace

class TestFeatureSessions : public QObject {
    Q_OBJECT
private:
    static void soak(const char* window, const SessionFactory& make)
    {
        int ran = 0;
        // The action count is printed even when the soak fails, so a failure message comes with
        // how far the run got.
        const QString failure = SoakWindow(QLatin1String(window), make, SoakSettings::fromEnvironment(), &ran);
        qInfo("%s: %d actions", window, ran);
        QVERIFY2(failure.isEmpty(), qPrintable(failure));
    }

private slots:
    // The first argument names the window to SoakWindow and in the printed count.
    void optionFeaturesWindow() { soak("option-features", factory<OptionFeaturesSession>()); }
    void dtmfWindow() { soak("dtmf", factory<DtmfSession>()); }
    void rogerBeepWindow() { soak("roger-beep", factory<RogerBeepSession>()); }
};

TRK_GUI_TEST_MAIN(TestFeatureSessions)
#include "tst_FeatureSessions.moc"
