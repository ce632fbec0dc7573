#pragma once

// A CUPS print server of a test's own: cupsd runs as a child of the test with its configuration,
// socket, spool, state and logs in a temporary folder, and one queue on the cups-pdf printer.
// The machine's own print service is never asked: the test points CUPS_SERVER at the private
// socket. cups-pdf keeps its output where its configuration (/etc/cups/cups-pdf.conf) says,
// normally ~/PDF of the user who printed; outputFolder() names that folder.

#include <QDir>
#include <QFile>
#include <QProcess>
#include <QRegularExpression>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>

#include <pwd.h>
#include <unistd.h>

class PrivatePrintServer {
public:
    static constexpr const char* kQueue = "TRK5120PDF";

    ~PrivatePrintServer() { stop(); }

    // Starts the server and adds the queue; an empty result means it runs, else why not.
    QString start()
    {
        const QString cupsd = QStringLiteral("/usr/sbin/cupsd");
        const QString backend = QStringLiteral("/usr/lib/cups/backend/cups-pdf");
        const QString ppd = QStringLiteral("/usr/share/ppd/cups-pdf/CUPS-PDF_opt.ppd");
        for (const QString& needed : {cupsd, backend, ppd})
            if (!QFile::exists(needed))
                return needed + QStringLiteral(" is missing (packages cups and printer-driver-cups-pdf)");
        if (QStandardPaths::findExecutable(QStringLiteral("lpadmin")).isEmpty())
            return QStringLiteral("lpadmin is missing (package cups-client)");
        // cupsd runs a backend that only root may run (cups-pdf) as root, and only when it is
        // itself root.
        if (geteuid() != 0)
            return QStringLiteral("the cups-pdf backend prints only from a cupsd that runs as root");
        if (!dir_.isValid())
            return QStringLiteral("no temporary folder");
        const QDir root(dir_.path());
        for (const char* sub : {"conf", "spool", "tmp", "state", "cache", "log"})
            root.mkpath(QLatin1String(sub));
        // The filters run as the unprivileged user lp and write their temporary files here.
        QFile::setPermissions(root.filePath(QStringLiteral("tmp")), QFileDevice::Permissions(0x7777));
        QFile::setPermissions(dir_.path(), QFileDevice::Permissions(0x7755));
        socket_ = root.filePath(QStringLiteral("cups.sock"));
        write(QStringLiteral("conf/cupsd.conf"),
              QStringLiteral("Listen %1\nLogLevel info\nBrowsing No\nWebInterface No\nDefaultAuthType None\n"
                             "<Location />\n  Order allow,deny\n  Allow all\n</Location>\n"
                             "<Policy default>\n  <Limit All>\n    Order deny,allow\n  </Limit>\n</Policy>\n")
                  .arg(socket_));
        write(QStringLiteral("conf/cups-files.conf"),
              QStringLiteral("ServerRoot %1/conf\nRequestRoot %1/spool\nTempDir %1/tmp\nStateDir %1/state\n"
                             "CacheDir %1/cache\nErrorLog %1/log/error_log\nAccessLog %1/log/access_log\n"
                             "PageLog %1/log/page_log\nServerBin /usr/lib/cups\nDataDir /usr/share/cups\n"
                             "SystemGroup root\n")
                  .arg(dir_.path()));
        daemon_.setProcessChannelMode(QProcess::MergedChannels);
        daemon_.start(cupsd,
                      {QStringLiteral("-f"), QStringLiteral("-c"), root.filePath(QStringLiteral("conf/cupsd.conf")),
                       QStringLiteral("-s"), root.filePath(QStringLiteral("conf/cups-files.conf"))});
        if (!daemon_.waitForStarted())
            return QStringLiteral("cupsd does not start: ") + daemon_.errorString();
        // The socket appears once the server listens.
        for (int tries = 0; tries < 200 && !QFile::exists(socket_); ++tries) {
            if (daemon_.state() != QProcess::Running)
                return QStringLiteral("cupsd ended at once: ") + QString::fromLocal8Bit(daemon_.readAll()) + errorLog();
            QTest::qWait(50);
        }
        if (!QFile::exists(socket_))
            return QStringLiteral("cupsd made no socket: ") + errorLog();
        qputenv("CUPS_SERVER", socket_.toUtf8());
        // pdftocairo keeps the text of Qt's PDF readable on its way through PostScript; the
        // other renderers turn it into glyphs without characters.
        const QString added = run(QStringLiteral("lpadmin"),
                                  {QStringLiteral("-p"), QLatin1String(kQueue), QStringLiteral("-E"),
                                   QStringLiteral("-v"), QStringLiteral("cups-pdf:/"), QStringLiteral("-P"), ppd,
                                   QStringLiteral("-o"), QStringLiteral("pdftops-renderer-default=pdftocairo")});
        if (!added.isEmpty())
            return QStringLiteral("lpadmin refused the queue: ") + added;
        if (const QString made = run(QStringLiteral("lpadmin"), {QStringLiteral("-d"), QLatin1String(kQueue)});
            !made.isEmpty())
            return QStringLiteral("lpadmin refused the default: ") + made;
        return QString();
    }

    void stop()
    {
        if (daemon_.state() == QProcess::NotRunning)
            return;
        daemon_.terminate();
        if (!daemon_.waitForFinished(10000)) {
            daemon_.kill();
            daemon_.waitForFinished();
        }
        qunsetenv("CUPS_SERVER");
    }

    // True when the queue holds no job that is still to be printed.
    bool idle() const
    {
        QProcess lpstat;
        lpstat.start(QStringLiteral("lpstat"), {QStringLiteral("-o"), QLatin1String(kQueue)});
        lpstat.waitForFinished();
        return lpstat.exitStatus() == QProcess::NormalExit && lpstat.readAllStandardOutput().trimmed().isEmpty();
    }

    // Where cups-pdf puts what this user prints.
    static QString outputFolder()
    {
        QString out = QStringLiteral("${HOME}/PDF");
        QFile conf(QStringLiteral("/etc/cups/cups-pdf.conf"));
        if (conf.open(QIODevice::ReadOnly)) {
            static const QRegularExpression outLine(QStringLiteral("^\\s*Out\\s+(\\S.*)$"),
                                                    QRegularExpression::MultilineOption);
            const QRegularExpressionMatch match = outLine.match(QString::fromUtf8(conf.readAll()));
            if (match.hasMatch())
                out = match.captured(1).trimmed();
        }
        const passwd* user = getpwuid(geteuid());
        if (user) {
            out.replace(QStringLiteral("${HOME}"), QString::fromLocal8Bit(user->pw_dir));
            out.replace(QStringLiteral("${USER}"), QString::fromLocal8Bit(user->pw_name));
        }
        return out;
    }

    QString errorLog() const
    {
        QFile log(dir_.filePath(QStringLiteral("log/error_log")));
        return log.open(QIODevice::ReadOnly) ? QString::fromLocal8Bit(log.readAll().right(2000)) : QString();
    }

private:
    void write(const QString& name, const QString& text)
    {
        QFile file(dir_.filePath(name));
        if (file.open(QIODevice::WriteOnly))
            file.write(text.toUtf8());
    }
    // Runs a CUPS tool against the private server; empty when it succeeded, else what it said.
    static QString run(const QString& program, const QStringList& arguments)
    {
        QProcess tool;
        tool.setProcessChannelMode(QProcess::MergedChannels);
        tool.start(program, arguments);
        if (!tool.waitForFinished(30000))
            return program + QStringLiteral(" did not finish");
        const QString said = QString::fromLocal8Bit(tool.readAll()).trimmed();
        if (tool.exitStatus() != QProcess::NormalExit || tool.exitCode() != 0)
            return said.isEmpty() ? program + QStringLiteral(" failed") : said;
        return QString();
    }

    QTemporaryDir dir_{QStringLiteral("/tmp/trkcups-XXXXXX")};
    QString socket_;
    QProcess daemon_;
};
