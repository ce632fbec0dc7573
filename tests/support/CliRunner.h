#pragma once

// Runs the staged command-line tool and keeps its exit code and what it wrote.

#include <QDir>
#include <QFile>
#include <QProcess>
#include <QString>
#include <QStringList>

#include <csignal>
#include <sys/resource.h>
#include <unistd.h>

struct CliRun {
    int code = -1; // -1 when the tool did not finish in time or was ended by a signal
    QString out;
    QString err;
    bool timedOut = false;
};

// How a run is started. fileSizeLimit > 0 runs the tool as on a disk that is full after that
// many bytes of a file; the tool is started with the default disposition of SIGXFSZ: it must
// itself make such a write fail instead of being ended by the signal. dataLimit > 0 caps the
// tool's heap (RLIMIT_DATA). A run that takes longer than timeoutMs is killed: a tool that
// hangs fails its test at once instead of holding the suite.
struct CliOptions {
    QString workingDirectory;
    rlim_t fileSizeLimit = 0;
    rlim_t dataLimit = 0;
    int timeoutMs = 30000;
    QString program; // empty: the staged tool
};

// HOME and the user's data and settings folders below folder, so a tool started by the test
// keeps its backups and settings there instead of in the real ones.
inline void useHomeIn(const QString& folder)
{
    qputenv("HOME", folder.toUtf8());
    qputenv("XDG_DATA_HOME", (folder + "/data").toUtf8());
    qputenv("XDG_CONFIG_HOME", (folder + "/config").toUtf8());
}

// The lines of a tool's output, without the empty ones.
inline QStringList linesOf(const QString& text)
{
    return text.split('\n', Qt::SkipEmptyParts);
}

inline QString stagedCli()
{
    return qEnvironmentVariable("TRK_STAGE") + "/V200/trk5120-cli";
}

inline CliRun runCliWith(const QStringList& args, const CliOptions& options)
{
    QProcess p;
    p.setWorkingDirectory(options.workingDirectory);
    const rlim_t fileSizeLimit = options.fileSizeLimit;
    const rlim_t dataLimit = options.dataLimit;
    p.setChildProcessModifier([fileSizeLimit, dataLimit] {
        std::signal(SIGXFSZ, SIG_DFL);
        if (fileSizeLimit > 0) {
            const rlimit limit{fileSizeLimit, fileSizeLimit};
            setrlimit(RLIMIT_FSIZE, &limit);
        }
        if (dataLimit > 0) {
            const rlimit limit{dataLimit, dataLimit};
            setrlimit(RLIMIT_DATA, &limit);
        }
    });
    p.start(options.program.isEmpty() ? stagedCli() : options.program, args);
    if (!p.waitForFinished(options.timeoutMs)) {
        p.kill();
        p.waitForFinished(5000);
        CliRun run;
        run.timedOut = true;
        return run;
    }
    const int code = p.exitStatus() == QProcess::NormalExit ? p.exitCode() : -1;
    return {code, QString::fromUtf8(p.readAllStandardOutput()), QString::fromUtf8(p.readAllStandardError()), false};
}

inline CliRun runCli(const QStringList& args, const QString& workingDirectory = QString(), rlim_t fileSizeLimit = 0,
                     rlim_t dataLimit = 0)
{
    CliOptions options;
    options.workingDirectory = workingDirectory;
    options.fileSizeLimit = fileSizeLimit;
    options.dataLimit = dataLimit;
    return runCliWith(args, options);
}

// An installation of the tool of its own below root, laid out like the real one
// (root/Version.ini, root/language/mysetup.ini, root/V200/trk5120-cli), so a test can give it
// any settings file or Version.ini without touching the staged installation other tests share.
// The program is a hard link to the staged one where the file system allows, else a copy.
inline QString privateCliInstallation(const QString& root)
{
    if (!QDir().mkpath(root + "/V200") || !QDir().mkpath(root + "/language"))
        return {};
    const QString program = root + "/V200/trk5120-cli";
    if (::link(QFile::encodeName(stagedCli()).constData(), QFile::encodeName(program).constData()) != 0 &&
        !QFile::copy(stagedCli(), program))
        return {};
    QFile::copy(qEnvironmentVariable("TRK_STAGE") + "/Version.ini", root + "/Version.ini");
    return program;
}
