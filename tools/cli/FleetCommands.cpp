#include "CliContext.h"
#include "Commands.h"

#include "document/PlainText.h"
#include "files/DataFile.h"
#include "files/Paths.h"
#include "files/WriteFailureText.h"
#include "i18n/FleetTexts.h"
#include "i18n/SafeguardTexts.h"
#include "settings/PortDirectory.h"
#include "transfer/FleetRecord.h"
#include "transfer/FleetTransfer.h"
#include "transfer/RadioOperation.h"
#include "transfer/TransferMessages.h"

#include <QDir>
#include <QEventLoop>
#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>
#include <QTextStream>

namespace {

// What names a radio's pair in the folder: the port as "COM3", or the base name of a device path.
QString PortLabel(const QString& port)
{
    if (const int number = PortNumberOf(port.toUpper()); number > 0)
        return QStringLiteral("COM") + QString::number(number);
    static const QRegularExpression unsafe(QStringLiteral("[^A-Za-z0-9._-]"));
    QString label = QFileInfo(port).fileName().replace(unsafe, QStringLiteral("_"));
    return label.isEmpty() || label.startsWith(QLatin1Char('.')) ? QStringLiteral("port") + label : label;
}

QString OrDash(const QString& text)
{
    return text.isEmpty() ? QStringLiteral("-") : text;
}

// The read of one radio as a data file pair in folder, under a name no pair has yet: radios
// read in the same second from ports of the same name get "-2", "-3", ... Its path, or empty
// after a message.
QString SaveReadRadio(CliContext& ctx, const FleetTransfer& fleet, int index, const QString& folder)
{
    const FleetRadioReport& report = fleet.report(index);
    const int language = ctx.app.Settings.LanguageIndex;
    const SessionResult adopted = ctx.session.adoptRead(fleet.image(index), *report.backup);
    for (const SessionMessage& message : adopted.messages) {
        if (message.id != PromptId::Completed)
            ctx.prompt.tell(message.id, message.text, message.icon);
    }
    if (const std::optional<QString> kept = BackupKeptText(adopted, language))
        QTextStream(stderr) << *kept << '\n';
    const QString path = FreeDataFilePath(folder, PortLabel(report.port) + QLatin1Char('_') +
                                                      report.time.toString(QStringLiteral("yyyyMMdd-HHmmss")));
    return !path.isEmpty() && SavePair(ctx, path) ? path : QString();
}

} // namespace

QString FleetSynopsis(const char* name)
{
    const bool read = QLatin1String(name) == QLatin1String("read");
    return QLatin1String(name) + QStringLiteral(" --port PORT --port PORT ... ") +
           (read ? QStringLiteral("DIR [--retries N]") : QStringLiteral("IN.dat [--retries N] [--verify]")) +
           QStringLiteral(" [--log FILE.csv]");
}

int CommandFleet(CliContext& ctx, const CliArguments& arguments, LinkOperationKind operation)
{
    const QString& target = arguments.files[0];
    if (operation == kLinkWrite) {
        if (!OpenForReading(ctx, target))
            return kExitFailed;
    } else {
        if (!QFileInfo(target).isDir())
            return Fail(QStringLiteral("trk5120-cli: %1 is not a folder").arg(target));
        NewDefaultDocument(ctx.app, ctx.clock);
    }
    // Tried now, so a record that cannot take a row stops the run before any radio is touched.
    if (!arguments.log.isEmpty()) {
        if (const WriteResult probe = CanAppendFleetRecord(arguments.log); !probe)
            return Fail(QStringLiteral("trk5120-cli: cannot write the record %1").arg(PrintablePath(arguments.log)) +
                        QLatin1Char('\n') + WriteFailureLine(probe.failure, kEnglish));
    }

    FleetTransfer fleet(RadioContextOf(ctx.app), ctx.prompt, ctx.clock);
    PortDirectory directory(ctx.app.Paths.settingsFile());
    for (const QString& port : arguments.ports)
        fleet.addRadio(port, ResolvePortArgument(port, directory));

    bool allSucceeded = true;
    QObject::connect(&fleet, &FleetTransfer::radioFinished, [&](int index) {
        const FleetRadioReport& report = fleet.report(index);
        QString result = FleetResultText(report, ctx.app.Settings.LanguageIndex);
        bool succeeded = report.succeeded();
        if (succeeded && operation == kLinkRead) {
            const QString saved = SaveReadRadio(ctx, fleet, index, target);
            succeeded = !saved.isEmpty();
            result +=
                QLatin1Char(' ') + (succeeded ? QDir::toNativeSeparators(saved)
                                              : FleetText(FleetMsg::PairNotSaved, ctx.app.Settings.LanguageIndex));
        }
        if (!arguments.log.isEmpty()) {
            if (const WriteResult appended = AppendFleetRecord(arguments.log, report); !appended) {
                QTextStream(stderr) << "trk5120-cli: cannot append to the record " << arguments.log << '\n'
                                    << WriteFailureLine(appended.failure, kEnglish) << '\n';
                succeeded = false;
            }
        }
        allSucceeded = allSucceeded && succeeded;
        result.replace(QStringLiteral("\r\n"), QStringLiteral(" "));
        // One line per radio, its columns split by tabs: what a radio, a port name or a file name
        // carries must split neither.
        QTextStream(stdout) << EscapeControlCharacters(report.port) << '\t'
                            << EscapeControlCharacters(OrDash(report.radio.model)) << '\t'
                            << EscapeControlCharacters(OrDash(report.radio.firmware)) << '\t'
                            << FleetOutcomeKeyword(report) << '\t' << EscapeControlCharacters(result) << Qt::endl;
    });
    QEventLoop loop;
    QObject::connect(&fleet, &FleetTransfer::finished, &loop, &QEventLoop::quit);
    // Nobody answers Cancel here: start() returns false only when nothing could be started.
    if (!fleet.start(operation, arguments.verify, arguments.retries))
        return Fail(QStringLiteral("trk5120-cli: nothing was started"));
    loop.exec();
    return allSucceeded ? kExitOk : kExitFailed;
}
