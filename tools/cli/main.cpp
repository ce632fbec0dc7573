#include "CliContext.h"
#include "Commands.h"

#include "editors/features/RogerBeepRules.h"
#include "files/FileAccess.h"
#include "files/VersionTable.h"
#include "session/SettingsLocation.h"

#include <QCommandLineParser>
#include <QCoreApplication>
#include <QFileInfo>
#include <QGuiApplication>
#include <QLocale>
#include <QRegularExpression>
#include <QTextStream>

#include <array>
#include <memory>
#include <optional>

namespace {

constexpr std::array kCommands{
    CliCommand{"new", "OUT.dat", kNoOptions, CommandNew},
    CliCommand{"encode", "IN.dat OUT.img", kNoOptions, CommandEncode},
    CliCommand{"decode", "IN.img OUT.dat", kNoOptions, CommandDecode},
    CliCommand{"show", "IN.dat", kNoOptions, CommandShow},
    CliCommand{"diff", "A B", kNoOptions, CommandDiff},
    CliCommand{"read", "OUT.dat", kOptionPort | kOptionImage | kOptionRetries | kOptionFleet, CommandRead},
    CliCommand{"write", "IN.dat", kOptionPort | kOptionRetries | kOptionVerify | kOptionDryRun | kOptionFleet,
               CommandWrite},
    CliCommand{"tone", "IN.dat N OUT.wav", kSequenceArgument, CommandTone},
    CliCommand{"export", "IN.dat OUT.csv", kOptionJson, CommandExport},
    CliCommand{"import", "IN.csv BASE.dat OUT.dat", kNoOptions, CommandImport},
    CliCommand{"backups", "", kNoOptions, CommandBackups},
    CliCommand{"print", "IN.dat OUT.pdf", kNoOptions, CommandPrint},
};

constexpr int kMaxRetries = 1000;

QStringList fileArguments(const CliCommand& command)
{
    return QString::fromLatin1(command.files).split(QLatin1Char(' '), Qt::SkipEmptyParts);
}

QString synopsis(const CliCommand& command)
{
    QString line = QLatin1String(command.name);
    if (command.options & kOptionPort)
        line += QStringLiteral(" --port PORT");
    if (command.options & kOptionJson)
        line += QStringLiteral(" [--json]");
    if (*command.files)
        line += QLatin1Char(' ') + QLatin1String(command.files);
    if (command.options & kOptionImage)
        line += QStringLiteral(" [--image OUT.img]");
    if (command.options & kOptionRetries)
        line += QStringLiteral(" [--retries N]");
    if (command.options & kOptionVerify)
        line += QStringLiteral(" [--verify]");
    return line;
}

int usage(const QString& problem = QString())
{
    QTextStream err(stderr);
    if (!problem.isEmpty())
        err << "trk5120-cli: " << problem << '\n';
    err << "usage:\n";
    for (const CliCommand& command : kCommands) {
        err << "  trk5120-cli " << synopsis(command) << '\n';
        if (command.options & kOptionDryRun)
            err << "  trk5120-cli " << command.name << " --dry-run " << command.files << " [--against IN.img]\n";
        if (command.options & kOptionFleet)
            err << "  trk5120-cli " << FleetSynopsis(command.name) << '\n';
    }
    return kExitUsage;
}

// The single value of an option given at most once; nullopt when it was given twice or empty.
std::optional<QString> singleValue(const QCommandLineParser& parser, const QCommandLineOption& option)
{
    const QStringList values = parser.values(option);
    if (values.size() > 1 || (values.size() == 1 && values.first().isEmpty()))
        return std::nullopt;
    return values.value(0);
}

// The command's arguments, or the reason they are wrong.
std::optional<CliArguments> parseArguments(const CliCommand& command, const QStringList& rest, QString& problem)
{
    QCommandLineParser parser;
    parser.setOptionsAfterPositionalArgumentsMode(QCommandLineParser::ParseAsOptions);
    const QCommandLineOption port(QStringLiteral("port"), QString(), QStringLiteral("PORT"));
    const QCommandLineOption image(QStringLiteral("image"), QString(), QStringLiteral("OUT.img"));
    const QCommandLineOption retries(QStringLiteral("retries"), QString(), QStringLiteral("N"));
    const QCommandLineOption log(QStringLiteral("log"), QString(), QStringLiteral("FILE.csv"));
    if (command.options & kOptionFleet)
        parser.addOption(log);
    if (command.options & kOptionPort)
        parser.addOption(port);
    if (command.options & kOptionImage)
        parser.addOption(image);
    const QCommandLineOption verify(QStringLiteral("verify"));
    if (command.options & kOptionRetries)
        parser.addOption(retries);
    const QCommandLineOption json(QStringLiteral("json"));
    if (command.options & kOptionJson)
        parser.addOption(json);
    if (command.options & kOptionVerify)
        parser.addOption(verify);
    const QCommandLineOption dryRun(QStringLiteral("dry-run"));
    const QCommandLineOption against(QStringLiteral("against"), QString(), QStringLiteral("IN.img"));
    if (command.options & kOptionDryRun) {
        parser.addOption(dryRun);
        parser.addOption(against);
    }
    if (!parser.parse(QStringList{QStringLiteral("trk5120-cli")} + rest)) {
        problem = parser.errorText();
        return std::nullopt;
    }

    CliArguments arguments;
    arguments.files = parser.positionalArguments();
    if (arguments.files.size() != fileArguments(command).size()) {
        problem = QStringLiteral("wrong number of file names");
        return std::nullopt;
    }
    if (command.options & kSequenceArgument) {
        const qsizetype at = fileArguments(command).indexOf(QStringLiteral("N"));
        bool ok = false;
        arguments.sequence = QLocale::c().toInt(arguments.files.value(at), &ok);
        if (!ok || arguments.sequence < 1 || arguments.sequence > kRogerSequences) {
            problem = QStringLiteral("the sequence number must be 1 to %1").arg(kRogerSequences);
            return std::nullopt;
        }
    }
    arguments.dryRun = (command.options & kOptionDryRun) && parser.isSet(dryRun);
    if (command.options & kOptionDryRun) {
        const std::optional<QString> value = singleValue(parser, against);
        if (!value || (!value->isEmpty() && !arguments.dryRun)) {
            problem = QStringLiteral("--against needs one image and --dry-run");
            return std::nullopt;
        }
        arguments.against = *value;
    }
    // A dry run talks to no radio.
    if ((command.options & kOptionPort) && !arguments.dryRun) {
        arguments.ports = parser.values(port);
        const bool several = (command.options & kOptionFleet) && arguments.ports.size() > 1;
        const std::optional<QString> value = several ? arguments.ports.first() : singleValue(parser, port);
        if (!value || value->isEmpty() || arguments.ports.contains(QString())) {
            problem = QStringLiteral("--port needs one port");
            return std::nullopt;
        }
        arguments.port = *value;
    }
    if (command.options & kOptionFleet) {
        const std::optional<QString> value = singleValue(parser, log);
        if (!value) {
            problem = QStringLiteral("--log needs one file name");
            return std::nullopt;
        }
        arguments.log = *value;
        if (!arguments.log.isEmpty() && arguments.dryRun) {
            problem = QStringLiteral("--log records radios written, not a dry run");
            return std::nullopt;
        }
    }
    if (command.options & kOptionImage) {
        const std::optional<QString> value = singleValue(parser, image);
        if (!value) {
            problem = QStringLiteral("--image needs one file name");
            return std::nullopt;
        }
        arguments.image = *value;
        if (!arguments.image.isEmpty() && arguments.isFleet()) {
            problem = QStringLiteral("--image takes a single --port");
            return std::nullopt;
        }
    }
    if (command.options & kOptionRetries) {
        const std::optional<QString> value = singleValue(parser, retries);
        static const QRegularExpression digits(QStringLiteral("^[0-9]{1,4}$"));
        if (!value || (!value->isEmpty() && (!digits.match(*value).hasMatch() || value->toInt() > kMaxRetries))) {
            problem = QStringLiteral("--retries needs a number from 0 to %1").arg(kMaxRetries);
            return std::nullopt;
        }
        if (!value->isEmpty())
            arguments.retries = value->toInt();
    }
    arguments.json = (command.options & kOptionJson) && parser.isSet(json);
    if (command.options & kOptionVerify)
        arguments.verify = parser.isSet(verify);
    return arguments;
}

} // namespace

int main(int argc, char** argv)
{
    LetOversizedWritesFail();
    // Printing lays out text, which needs fonts and so a GUI application; without a display
    // it is drawn off screen.
    const bool printing = argc > 1 && qstrcmp(argv[1], "print") == 0;
    if (printing && qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    std::unique_ptr<QCoreApplication> application =
        printing ? std::make_unique<QGuiApplication>(argc, argv) : std::make_unique<QCoreApplication>(argc, argv);
    QStringList arguments = QCoreApplication::arguments().mid(1);
    if (arguments.isEmpty())
        return usage();
    const QString name = arguments.takeFirst();

    for (const CliCommand& command : kCommands) {
        if (name != QLatin1String(command.name))
            continue;
        QString problem;
        const std::optional<CliArguments> parsed = parseArguments(command, arguments, problem);
        if (!parsed)
            return usage(problem);
        CliContext ctx;
        // Found like the program finds it: Version.ini sits in the installation root
        // above the program's own folder.
        ctx.app.Paths.programFolder = QCoreApplication::applicationDirPath();
        ctx.app.Paths.programName = QFileInfo(QCoreApplication::applicationFilePath()).completeBaseName();
        // The [ports] map is shared with the program, so the same file is used.
        ctx.app.Paths.settingsPath = LocateSettingsFile(ctx.app.Paths.installedSettingsFile());
        ctx.app.Versions = LoadVersionTable(ctx.app.Paths);
        ctx.app.Settings.LanguageIndex = kEnglish;
        return command.run(ctx, *parsed);
    }
    return usage(QStringLiteral("unknown command ") + name);
}
