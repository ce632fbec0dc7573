#pragma once

// Seeded random sessions of what a person does in a window: a window's session proposes the
// next action from a random source, performs it and checks itself after every action. A
// failing session is shrunk to the shortest list of actions that still fails, written to a
// file, and replayed from that file.
//
// Settings come from the environment:
//   TRK_SOAK_ACTIONS   actions per window (the window's own number: 2000, or 300 in the
//                      sanitizer build, unless its test asks for more)
//   TRK_SOAK_SEED      the first session's seed (1)
//   TRK_SOAK_REPLAY    a file written by a failing run: only its window runs, only its actions
//   TRK_SOAK_FAILURES  where failing runs are written (the current folder)

#include <QDir>
#include <QFile>
#include <QString>
#include <QStringList>
#include <QTextStream>

#include <functional>
#include <memory>
#include <random>
#include <vector>

struct SessionAction {
    QString verb;
    QStringList args;

    QString line() const { return (QStringList{verb} + args).join(QLatin1Char(' ')); }
    static SessionAction parse(const QString& line)
    {
        QStringList words = line.split(QLatin1Char(' '), Qt::SkipEmptyParts);
        SessionAction action;
        if (!words.isEmpty())
            action.verb = words.takeFirst();
        action.args = words;
        return action;
    }
    // The argument at `at` as a number; `fallback` when there is none or it is no number.
    int number(int at, int fallback = 0) const
    {
        bool ok = false;
        const int value = at < args.size() ? args.at(at).toInt(&ok) : 0;
        return ok ? value : fallback;
    }
    QString word(int at) const { return at < args.size() ? args.at(at) : QString(); }
};
using SessionActions = std::vector<SessionAction>;
using SessionRandom = std::mt19937_64;

// Picks from a random source, in one place so every window draws the same way.
inline int RandomBelow(SessionRandom& random, int bound)
{
    return bound <= 1 ? 0 : int(std::uniform_int_distribution<int>(0, bound - 1)(random));
}
inline bool RandomChance(SessionRandom& random, int percent)
{
    return RandomBelow(random, 100) < percent;
}

// One window, opened on a document of its own, driven action by action. An action read back
// from a file may not fit the window's state any more (a row the view does not have): the
// session then does nothing for it.
class WindowSession {
public:
    virtual ~WindowSession() = default;
    // An action a person could take now.
    virtual SessionAction next(SessionRandom& random) = 0;
    // Does it and checks the window and the document; what is wrong, or empty.
    virtual QString perform(const SessionAction& action) = 0;
    // Undoes everything and redoes everything, checking both ends; what is wrong, or empty.
    virtual QString finish() = 0;
};
// A fresh window on the starting document that `seed` makes.
using SessionFactory = std::function<std::unique_ptr<WindowSession>(quint64 seed)>;

struct SessionRun {
    SessionActions actions;
    QString failure; // empty when every check held
};

// Replays `actions` on a fresh window; stops at the first broken check.
inline SessionRun ReplayActions(const SessionFactory& make, quint64 seed, const SessionActions& actions)
{
    SessionRun run;
    std::unique_ptr<WindowSession> session = make(seed);
    for (const SessionAction& action : actions) {
        run.actions.push_back(action);
        run.failure = session->perform(action);
        if (!run.failure.isEmpty())
            return run;
    }
    run.failure = session->finish();
    return run;
}

// What kind of check failed: its words up to the first number or quoted text, so a shorter
// list that fails the same way counts and one that fails elsewhere does not.
inline QString FailureKind(const QString& failure)
{
    qsizetype end = 0;
    while (end < failure.size() && !failure.at(end).isDigit() && failure.at(end) != QLatin1Char('"'))
        ++end;
    return failure.left(end);
}

// The shortest list found that still fails the same way: chunks of the list are dropped,
// halving the chunk size down to single actions, as long as the rest still fails.
inline SessionRun ShrinkActions(const SessionFactory& make, quint64 seed, SessionRun failing)
{
    const QString kind = FailureKind(failing.failure);
    for (std::size_t chunk = failing.actions.size() / 2; chunk >= 1; chunk /= 2) {
        for (std::size_t start = 0; start < failing.actions.size();) {
            SessionActions fewer = failing.actions;
            fewer.erase(fewer.begin() + qsizetype(start),
                        fewer.begin() + qsizetype(std::min(fewer.size(), start + chunk)));
            SessionRun run = ReplayActions(make, seed, fewer);
            if (!run.failure.isEmpty() && FailureKind(run.failure) == kind)
                failing = std::move(run);
            else
                start += chunk;
        }
    }
    return failing;
}

struct SoakSettings {
    int actions = 2000;
    quint64 seed = 1;
    QString replayFile;
    QString failureFolder;

    // `actions` (`sanitized` in the sanitizer build) unless the environment says otherwise.
    static SoakSettings fromEnvironment(int actions = 2000, int sanitized = 300)
    {
        SoakSettings settings;
        settings.actions = actions;
#ifdef TRK_SANITIZED
        settings.actions = sanitized;
#else
        (void)sanitized;
#endif
        bool ok = false;
        if (const int actions = qEnvironmentVariableIntValue("TRK_SOAK_ACTIONS", &ok); ok && actions >= 0)
            settings.actions = actions;
        if (const quint64 seed = qEnvironmentVariable("TRK_SOAK_SEED").toULongLong(&ok); ok)
            settings.seed = seed;
        settings.replayFile = qEnvironmentVariable("TRK_SOAK_REPLAY");
        settings.failureFolder = qEnvironmentVariable("TRK_SOAK_FAILURES", QDir::currentPath());
        return settings;
    }
};

// A window's undo history holds 200 steps: each session stays below that, so undoing
// everything reaches its starting document.
constexpr int kSessionActions = 150;

inline QString WriteFailingRun(const SoakSettings& settings, const QString& window, quint64 seed, const SessionRun& run)
{
    QDir().mkpath(settings.failureFolder);
    const QString path =
        QDir(settings.failureFolder).filePath(QStringLiteral("session-%1-%2.txt").arg(window).arg(seed));
    QFile file(path);
    if (file.open(QIODevice::WriteOnly | QIODevice::Truncate)) {
        QTextStream out(&file);
        out << "# " << run.failure.split(QLatin1Char('\n')).join(QStringLiteral("\n# ")) << "\n";
        out << "window " << window << "\nseed " << seed << "\n";
        for (const SessionAction& action : run.actions)
            out << action.line() << "\n";
    }
    return path;
}

// Reads a file of WriteFailingRun; false when it is not one for `window`.
inline bool ReadFailingRun(const QString& path, const QString& window, quint64& seed, SessionActions& actions)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return false;
    bool forWindow = false;
    for (const QString& raw : QString::fromUtf8(file.readAll()).split(QLatin1Char('\n'))) {
        const QString line = raw.trimmed();
        if (line.isEmpty() || line.startsWith(QLatin1Char('#')))
            continue;
        const SessionAction action = SessionAction::parse(line);
        if (action.verb == QLatin1String("window"))
            forWindow = action.word(0) == window;
        else if (action.verb == QLatin1String("seed"))
            seed = action.word(0).toULongLong();
        else
            actions.push_back(action);
    }
    return forWindow;
}

// Runs the window's sessions as the settings ask: what failed (with the seed, the shrunk
// actions and the file that replays them), or empty. `ran` counts the actions performed.
inline QString SoakWindow(const QString& window, const SessionFactory& make, const SoakSettings& settings,
                          int* ran = nullptr)
{
    if (!settings.replayFile.isEmpty()) {
        quint64 seed = 0;
        SessionActions actions;
        if (!ReadFailingRun(settings.replayFile, window, seed, actions))
            return QString(); // a replay of another window
        const SessionRun run = ReplayActions(make, seed, actions);
        if (ran)
            *ran = int(run.actions.size());
        return run.failure.isEmpty() ? QString() : QStringLiteral("replayed: ") + run.failure;
    }
    int done = 0;
    for (quint64 seed = settings.seed; done < settings.actions; ++seed) {
        SessionRandom random(seed);
        std::unique_ptr<WindowSession> session = make(seed);
        SessionRun run;
        const int count = std::min(kSessionActions, settings.actions - done);
        for (int i = 0; i < count && run.failure.isEmpty(); ++i) {
            run.actions.push_back(session->next(random));
            run.failure = session->perform(run.actions.back());
            ++done;
        }
        if (run.failure.isEmpty())
            run.failure = session->finish();
        session.reset();
        if (ran)
            *ran = done;
        if (!run.failure.isEmpty()) {
            const SessionRun shortest = ShrinkActions(make, seed, run);
            const QString file = WriteFailingRun(settings, window, seed, shortest);
            QStringList lines{QStringLiteral("%1 session with seed %2 failed after %3 actions: %4")
                                  .arg(window)
                                  .arg(seed)
                                  .arg(run.actions.size())
                                  .arg(run.failure),
                              QStringLiteral("shortest failing list (%1 actions): %2")
                                  .arg(shortest.actions.size())
                                  .arg(shortest.failure)};
            for (const SessionAction& action : shortest.actions)
                lines << QStringLiteral("  ") + action.line();
            lines << QStringLiteral("replay with: scripts/soak.sh --replay ") + file;
            return lines.join(QLatin1Char('\n'));
        }
    }
    return QString();
}
