// Edits a data file pair through the real channel window, by keyboard, and saves it under a
// new name. Run by tests/reference/check_channel_edits.py, which applies the same edits to its
// own model of the document and compares the results.
// Usage: channel_edit_driver START.dat SCRIPT RESULT.dat
// Script lines: "mode 0|1", "group LETTER", "freq ROW TEXT|-", "detail ROW FIELD ENTRY"
// (FIELD is the position of the selector in the detail panel, 0 = TSQ .. 13 = Call).
#include "GuiTestSupport.h"

#include "editors/channels/ChannelDetailPanel.h"
#include "editors/channels/ChannelWindow.h"
#include "editors/channels/FrequencyEditor.h"

#include <QComboBox>
#include <QTableWidget>
#include <QTextStream>

namespace {

// Every failure message goes to stderr.
QTextStream err(stderr);

// Steps the combo box by arrow keys, one at a time, as a user would, so the window sees key events
// rather than a set index; the steps are bounded by the item count. From index 0 to a target of 2
// it presses Down twice. It returns false for unknown text or a target not reached.
bool Pick(QComboBox* combo, const QString& text)
{
    combo->setFocus();
    const int target = combo->findText(text);
    if (target < 0)
        return false;
    for (int steps = combo->count(); steps > 0 && combo->currentIndex() != target; --steps)
        QTest::keyClick(combo, combo->currentIndex() < target ? Qt::Key_Down : Qt::Key_Up);
    return combo->currentIndex() == target;
}

// Moves the grid's cursor by arrow keys in the same way, bounded by the number of rows shown.
bool GoToRow(ChannelWindow* w, int row)
{
    QTableWidget* grid = w->grid();
    grid->setFocus();
    for (int steps = w->shownRows(); steps > 0 && w->currentRow() != row; --steps)
        QTest::keyClick(grid, w->currentRow() < row ? Qt::Key_Down : Qt::Key_Up);
    return w->currentRow() == row;
}

// Runs one script line; an unknown verb or a wrong word count gives false, which main reports as a
// failure.
bool Apply(ChannelWindow* w, const QStringList& words)
{
    const QString& verb = words.value(0);
    if (verb == QLatin1String("mode") && words.size() == 2)
        return Pick(w->workModeSelector(), w->workModeSelector()->itemText(words[1].toInt()));
    if (verb == QLatin1String("group") && words.size() == 2)
        return Pick(w->groupSelector(), words[1]);
    if (verb == QLatin1String("freq") && words.size() == 3) {
        if (!GoToRow(w, words[1].toInt()))
            return false;
        // Return opens the editor on the row; Ctrl+A and Backspace then empty it, so "-" stores an
        // empty frequency.
        QTest::keyClick(w->grid(), Qt::Key_Return);
        FrequencyEditor* editor = w->frequencyEditor();
        if (!editor->isVisible())
            return false;
        QTest::keyClick(editor, Qt::Key_A, Qt::ControlModifier);
        QTest::keyClick(editor, Qt::Key_Backspace);
        if (words[2] != QLatin1String("-"))
            QTest::keyClicks(editor, words[2]);
        QTest::keyClick(editor, Qt::Key_Return);
        // The edit counts only if Enter closed the editor, that is if the text was accepted.
        return !editor->isVisible();
    }
    if (verb == QLatin1String("detail") && words.size() == 4) {
        // A detail edit needs the panel shown for the row reached.
        if (!GoToRow(w, words[1].toInt()) || !w->detailPanel()->isVisible())
            return false;
        return Pick(w->detailPanel()->selector(DetailField(words[2].toInt())), words[3]);
    }
    return false;
}

} // namespace

int main(int argc, char** argv)
{
    // The temporary home lives until main returns.
    QTemporaryDir home;
    UseTemporaryHome(home);
    // Set before QApplication is built, so no display is needed.
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication application(argc, argv);
    const QStringList args = application.arguments();
    // Exit code 2 is for bad arguments or script, 1 for a failed run.
    if (args.size() != 4) {
        err << "usage: channel_edit_driver START.dat SCRIPT RESULT.dat\n";
        return 2;
    }
    QFile script(args[2]);
    if (!script.open(QIODevice::ReadOnly)) {
        err << "cannot read " << args[2] << "\n";
        return 2;
    }
    TestInstall install;
    TestProgram program(install, QStringLiteral("en_US"), TestEditors::Real);
    program.window->show();
    QApplication::setActiveWindow(program.window.get());
    if (!QTest::qWaitForWindowExposed(program.window.get()))
        return 1;
    program.files.names = {args[1]};
    program.window->fileOpen();
    auto* w = qobject_cast<ChannelWindow*>(program.window->childWindow(ChildKind::ChannelInfo));
    // Opening counts only if the channel window exists and DocPath names the start file.
    if (!w || program.app.DocState.DocPath != args[1]) {
        err << "cannot open " << args[1] << "\n";
        return 1;
    }
    // Empty lines are skipped and words split on spaces, so a frequency text cannot hold a space.
    const QStringList lines = QString::fromUtf8(script.readAll()).split(QLatin1Char('\n'), Qt::SkipEmptyParts);
    for (const QString& line : lines) {
        if (!Apply(w, line.split(QLatin1Char(' '), Qt::SkipEmptyParts))) {
            err << "cannot apply: " << line << "\n";
            return 1;
        }
    }
    program.files.names = {args[3]};
    if (!program.window->fileSaveAs()) {
        err << "cannot save " << args[3] << "\n";
        return 1;
    }
    // Any message shown during the run is printed and makes the exit code 1, even after a
    // successful save.
    for (const QString& text : program.prompt.texts())
        err << "message: " << text << "\n";
    return program.prompt.asked.isEmpty() ? 0 : 1;
}
