// Times the channel window on a document whose every group of both work modes holds all
// 46 channels: opening the window, switching the group shown, committing one frequency.
// Prints the median, the 95th percentile and the slowest of each over many runs; the slowest
// runs on a shared machine mostly measure other processes.
#include "FixedClock.h"
#include "ScriptedPrompt.h"
#include "document/RadioDocumentOps.h"
#include "editors/channels/ChannelWindow.h"
#include "editors/channels/FrequencyEditor.h"
#include "session/AppState.h"
#include "session/DocumentEditor.h"
#include "session/DocumentEvents.h"

#include <QApplication>
#include <QComboBox>
#include <QElapsedTimer>
#include <QTableWidget>
#include <QTextStream>

#include <algorithm>
#include <functional>
#include <vector>

namespace {

void FillDocument(AppState& app)
{
    // FixedClock keeps every time-stamped field of the document the same from run to run.
    BuildDefaultDocument(app.Doc, app.DocState, FixedClock());
    // Both work modes, every group, channels 2 through kNumberedChannels; channel id 2 gets
    // 28,000,200 Hz and each further id adds 100 Hz.
    for (int mode = 0; mode <= 1; ++mode)
        for (int g = 1; g <= kGroupCount; ++g)
            for (int id = 2; id <= kNumberedChannels; ++id)
                AddChannel(app.Doc, id, mode, g, Frequency::fromHz(28'000'000 + id * 100));
    // The data's work mode and the state's band are set together so the window opens on HF groups.
    app.Doc.Data.WorkMode = kModeHF;
    app.DocState.WorkBand = BandOf(WorkMode::HF);
}

// ms is taken by value, so sorting leaves the caller's vector alone. The median is at index size/2
// (15 of 30) and the 95th percentile at size*95/100 (28 of 30, 190 of 200).
void Report(const char* what, std::vector<double> ms, double goal)
{
    std::sort(ms.begin(), ms.end());
    // arg() fills the lowest remaining placeholder, so the call order gives %1 name, %2 median, %3
    // slowest, %4 count, %5 goal, %6 percentile.
    QTextStream(stdout) << QStringLiteral(
                               "%1: median %2 ms, 95th percentile %6 ms, slowest %3 ms over %4 runs (goal < %5 ms)\n")
                               .arg(QLatin1String(what))
                               .arg(ms[ms.size() / 2], 0, 'f', 3)
                               .arg(ms.back(), 0, 'f', 3)
                               .arg(ms.size())
                               .arg(goal)
                               .arg(ms[ms.size() * 95 / 100], 0, 'f', 3);
}

double TimeMs(const std::function<void()>& work)
{
    QElapsedTimer timer;
    timer.start();
    work();
    // Nanoseconds divided by 1e6 give milliseconds with fractions kept.
    return double(timer.nsecsElapsed()) / 1e6;
}

} // namespace

int main(int argc, char** argv)
{
    // The platform must be chosen before QApplication is built; offscreen lets the benchmark run
    // with no display.
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication application(argc, argv);
    AppState app;
    FillDocument(app);
    ScriptedPrompt prompt;
    DocumentEvents events;
    DocumentEditor editor(app.Doc, app.DocState, app.Settings, events);

    std::vector<double> open;
    for (int i = 0; i < 30; ++i) {
        // Each sample includes building, showing, processing pending events and destroying a fresh
        // window.
        open.push_back(TimeMs([&] {
            ChannelWindow window(editor, app.Plans, prompt);
            window.show();
            QCoreApplication::processEvents();
        }));
    }

    ChannelWindow window(editor, app.Plans, prompt);
    window.show();
    QCoreApplication::processEvents();
    QComboBox* groups = window.groupSelector();
    std::vector<double> sw;
    for (int i = 0; i < 200; ++i) {
        // Groups are visited in a cycle, wrapping back to index 0 after the last.
        const int next = (groups->currentIndex() + 1) % groups->count();
        sw.push_back(TimeMs([&] {
            groups->setCurrentIndex(next);
            // setCurrentIndex doesn't emit activated, which Qt sends only on user choice, so it is
            // emitted by hand to run the window's handler.
            emit groups->activated(next);
        }));
    }

    groups->setCurrentIndex(0);
    emit groups->activated(0);
    std::vector<double> commit;
    for (int i = 0; i < 200; ++i) {
        // The setup is not timed; only the save is. The text alternates between 28.5 and 29.1, so
        // each save changes the value.
        window.grid()->setCurrentCell(i % kNumberedChannels, 1);
        window.EnterGridEdit();
        window.frequencyEditor()->setText(i % 2 ? QStringLiteral("28.5") : QStringLiteral("29.1"));
        commit.push_back(TimeMs([&] { window.SaveShowGridData(); }));
    }

    Report("open the channel window", open, 50);
    Report("switch the group", sw, 5);
    Report("commit a frequency", commit, 2);
    // Any prompt shown during the run makes the exit status 1.
    return prompt.asked.isEmpty() ? 0 : 1;
}
