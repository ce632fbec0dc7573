/*
 * Entry point of the command-line tool. One table maps each command name to its file-argument
 * words, an option bit set, its handler and its help texts, and a second table ties each
 * documented option to the bits of the commands that take it. main picks the command by name,
 * joining the two-word plan commands, and parses its options with QCommandLineParser into a
 * CliArguments. It then refuses any output that would overwrite an input or a pair's file, fills a
 * CliContext with paths, settings location, version table and English language, and hands control
 * to the handler. The same tables drive the usage text, the general help and each command's help,
 * so an entry added there appears in all three.
 */
#include "CliContext.h"
#include "Commands.h"

#include "files/BackupCatalog.h"
#include "files/FileAccess.h"
#include "files/OutputGuard.h"
#include "files/Paths.h"
#include "files/VersionTable.h"
#include "i18n/PairTexts.h"
#include "rules/RogerBeepRules.h"
#include "settings/SettingsLocation.h"

#include <QCommandLineParser>
#include <QCoreApplication>
#include <QFileInfo>
#include <QGuiApplication>
#include <QLocale>
#include <QRegularExpression>
#include <QTextStream>

#include <algorithm>
#include <array>
#include <memory>
#include <optional>
#include <utility>

namespace {

// Fields follow CliCommand's order: name, file-argument words, option bits, handler, summary,
// argument help and exit text, where nullptr means the usual exits. The order here is the order of
// the usage text, the help and the lookup in main. The file words are split on spaces and their
// count must match the positional arguments. Words such as OUT.dat, IN.dat, BASE.dat, SOURCE, A, B
// and IN.* also decide in filesOf which files are inputs and which are outputs, so renaming a word
// changes the overwrite checks. The plan names hold a space and match the joined name main builds.
constexpr std::array kCommands{
    CliCommand{"new", "OUT.dat", kNoOptions, CommandNew, "Save the built-in start-up document as a data file pair.",
               "OUT.dat  the data file to write; its channel file is the same name ending in .fre", nullptr},
    CliCommand{"encode", "IN.dat OUT.img", kNoOptions, CommandEncode,
               "Open a data file pair, with the version and length tests, and write its 16,384-byte memory image.",
               "IN.dat   the data file to read; its channel file is the same name ending in .fre\n"
               "OUT.img  the memory image to write",
               nullptr},
    CliCommand{"decode", "IN.img OUT.dat", kNoOptions, CommandDecode,
               "Decode a 16,384-byte memory image over the start-up document and save it as a pair.",
               "IN.img   the memory image to read, for example a backup of a read\n"
               "OUT.dat  the data file to write; its channel file is the same name ending in .fre",
               nullptr},
    CliCommand{"show", "IN.dat", kNoOptions, CommandShow,
               "Print the header, options, channel lists, DTMF codes and roger-beep tones of a pair.",
               "IN.dat  the data file to read; its channel file is the same name ending in .fre", nullptr},
    CliCommand{"diff", "A B", kNoOptions, CommandDiff,
               "List what differs from A to B, one line per difference, in the words of the windows.",
               "A  the first configuration: a data file (IN.dat) or a 16,384-byte memory image\n"
               "B  the second configuration, the same way",
               "0  A and B hold the same configuration\n"
               "1  they differ; the differences are on standard output\n"
               "2  an input cannot be read, or the arguments are wrong"},
    CliCommand{"read", "OUT.dat", kOptionPort | kOptionImage | kOptionRetries | kOptionFleet, CommandRead,
               "Read the radio's configuration over a serial port and save it as a pair; with several --port, "
               "read several radios at once.",
               "OUT.dat  the data file to write; its channel file is the same name ending in .fre\n"
               "DIR      with several --port: the folder that gets a pair per radio",
               nullptr},
    CliCommand{
        "write", "IN.dat", kOptionPort | kOptionRetries | kOptionVerify | kOptionDryRun | kOptionFleet, CommandWrite,
        "Write a pair to the radio over a serial port; with several --port, to several radios at once; "
        "with --dry-run, list what the write would change and write nothing.",
        "IN.dat  the data file to write to the radio; its channel file is the same name ending in .fre", nullptr},
    CliCommand{"tone", "IN.dat N OUT.wav", kSequenceArgument, CommandTone,
               "Write a roger-beep sequence as a 48 kHz mono WAV file, as the preview plays it.",
               "IN.dat   the data file to read; its channel file is the same name ending in .fre\n"
               "N        the sequence, 1 to 8\n"
               "OUT.wav  the sound file to write",
               nullptr},
    CliCommand{"export", "IN.dat OUT.csv", kOptionJson | kOptionFormat, CommandExport,
               "Write the channel list of a pair as CSV, with --format chirp as CHIRP's CSV (what that format "
               "cannot hold goes to standard output), or with --json the whole document as JSON.",
               "IN.dat   the data file to read; its channel file is the same name ending in .fre\n"
               "OUT.csv  the CSV (or JSON) file to write",
               nullptr},
    CliCommand{"import", "IN.csv BASE.dat OUT.dat", kOptionForeign, CommandImport,
               "Save a pair with the channels of the groups a CSV file names, the rest taken from another pair; "
               "a CHIRP, RT Systems or other spreadsheet file goes into the group --mode and --group name, with a "
               "report row by row on standard output.",
               "IN.csv    the channel list to take: as export writes it, or another program's\n"
               "BASE.dat  the data file that gives everything else\n"
               "OUT.dat   the data file to write; its channel file is the same name ending in .fre",
               "0  success\n"
               "1  failure, or another program's list whose report holds changes or omissions without "
               "--accept-changes; no output file is written\n"
               "2  wrong arguments, or an output that would replace an input or a pair's file; a usage text is on "
               "standard error"},
    CliCommand{"backups", "", kNoOptions, CommandBackups,
               "List the backups of the radio's memory that reads keep, newest first; the folder goes to "
               "standard error.",
               "", nullptr},
    CliCommand{"print", "IN.dat OUT.pdf", kNoOptions, CommandPrint,
               "Write the channel list of a pair, a page per valid group, as an A4 PDF.",
               "IN.dat   the data file to read; its channel file is the same name ending in .fre\n"
               "OUT.pdf  the PDF file to write",
               nullptr},
    CliCommand{"plan list", "", kNoOptions, CommandPlanList,
               "List the installed channel plans: name, work mode, number of channels, title and country.", "",
               nullptr},
    CliCommand{"plan show", "NAME", kNoOptions, CommandPlanShow,
               "Print a channel plan: its source, and per channel the published and the stored frequency, the "
               "modulations it allows and its role.",
               "NAME  the plan, as 'plan list' names it (cept-40, de-80, 10m-fm, ...)", nullptr},
    CliCommand{"plan load", "NAME IN.dat OUT.dat", kOptionPlanLoad, CommandPlanLoad,
               "Save a pair with a channel plan loaded into a group and, past 40 channels, the groups after it; "
               "what was created, replaced and refused goes to standard output.",
               "NAME     the plan, as 'plan list' names it\n"
               "IN.dat   the data file that gives everything else\n"
               "OUT.dat  the data file to write; its channel file is the same name ending in .fre",
               nullptr},
    CliCommand{"check", "IN.dat", kOptionPlan, CommandCheck,
               "List the channels of a pair that lie outside a channel plan or use a modulation it does not allow.",
               "IN.dat  the data file to check; its channel file is the same name ending in .fre",
               "0  every channel of the plan's work mode keeps to the plan\n"
               "1  some do not; they are listed on standard output\n"
               "2  the plan or the file cannot be read, or the arguments are wrong"},
    CliCommand{"merge", "SOURCE IN.dat OUT.dat", kOptionMerge, CommandMerge,
               "Save a pair with the channels of a group of another configuration merged into a group, with "
               "the DTMF codes and roger-beep sequences they use; what became of each goes to standard output.",
               "SOURCE   the configuration to take the channels from: a data file (.dat), a backup of a read "
               "or another 16,384-byte memory image\n"
               "IN.dat   the data file that gives everything else\n"
               "OUT.dat  the data file to write; its channel file is the same name ending in .fre",
               nullptr},
};

// The exit text help prints for all commands, and the one commandHelp prints for any command whose
// exits field is null.
constexpr const char* kUsualExits =
    "0  success\n"
    "1  failure; the reason is on standard error and no output file is left\n"
    "2  wrong arguments, or an output that would replace an input or a pair's file; a usage text is on "
    "standard error";

// The options, each with the bit of the commands that take it.
struct OptionHelp {
    // A bit mask tested against CliCommand::options. An entry with two bits is shown for commands
    // that have either bit.
    unsigned option;
    const char* name;
    const char* text;
};
// Several entries share one bit, and --mode and --group appear more than once with different texts
// for different bits, so a command's help lists each text its bits select. The order here is the
// order in which they are printed.
constexpr std::array kOptionHelp{
    OptionHelp{kOptionPort, "--port PORT",
               "the radio's serial port: a name such as COM3 or a device path such as /dev/ttyUSB0"},
    OptionHelp{kOptionFleet, "--port PORT --port PORT ...", "several radios at once, one on each port"},
    OptionHelp{kOptionFleet, "--log FILE.csv",
               "append a line per radio to this record (implies the several-radio output)"},
    OptionHelp{kOptionImage, "--image OUT.img", "also save the radio's 16,384-byte memory image"},
    OptionHelp{kOptionRetries, "--retries N",
               "how often to try again when the radio does not answer, as the program's Retry does; 0 to 1000 "
               "(default 2)"},
    OptionHelp{kOptionVerify, "--verify", "read the written range back and compare it with what was sent"},
    OptionHelp{kOptionDryRun, "--dry-run",
               "talk to no radio: list what the write would change on the radio of --port (by default the port "
               "chosen in the settings), against the newest backup of a read through that port"},
    OptionHelp{kOptionDryRun, "--against IN.img",
               "with --dry-run: compare with this image instead of the last read through the port"},
    OptionHelp{kOptionJson, "--json", "the whole document as JSON instead of the channel list as CSV"},
    OptionHelp{kOptionPlanLoad, "--mode MODE", "the work mode to load into: CB or HF"},
    OptionHelp{kOptionPlanLoad, "--group G", "the first group to load into: A to J (A to I for HF)"},
    OptionHelp{kOptionPlanLoad, "--channels N-M", "only the plan's channels N to M (default: all of them)"},
    OptionHelp{kOptionPlanLoad | kOptionForeign, "--keep-tx-offset",
               "keep the radio's Tx Offset, the one shift of every REP channel, and leave out each channel that "
               "needs another (default: set it to the shift the plan or list needs, and say so first)"},
    OptionHelp{kOptionPlan, "--plan NAME", "the channel plan to check against, as 'plan list' names it"},
    OptionHelp{kOptionMerge, "--from-mode MODE", "the work mode of the channels, in SOURCE and IN.dat: CB or HF"},
    OptionHelp{kOptionMerge, "--from-group G", "the group of SOURCE to take: A to J (A to I for HF)"},
    OptionHelp{kOptionMerge, "--group G", "the group of IN.dat that takes them"},
    OptionHelp{kOptionMerge, "--taken HOW",
               "where a channel number is taken: skip the channel, replace the channel there, or give it the "
               "next free number (default: skip)"},
    OptionHelp{kOptionFormat, "--format FORMAT", "csv (this program's list, the default) or chirp (CHIRP's CSV)"},
    OptionHelp{kOptionForeign | kOptionFormat, "--mode MODE",
               "another program's list: the work mode, CB or HF (default CB)"},
    OptionHelp{kOptionForeign | kOptionFormat, "--group G",
               "another program's list: the group, A to J (A to I for HF); an import's default is A, an export's "
               "every group, numbered on 46 locations a group"},
    OptionHelp{kOptionForeign, "--map SPEC",
               "a spreadsheet's columns: FIELD=COLUMN,... with the fields Location, Freq, Duplex, Offset, TxFreq, "
               "Mode, Tone, DCS, Skip, Name, Power"},
    OptionHelp{kOptionForeign, "--accept-changes", "write OUT.dat although the report holds changes or omissions"},
    OptionHelp{kOptionForeign, "--report FILE", "also write the report to FILE"},
};

// The upper bound for --retries. The parser also accepts at most four digits, so toInt never sees
// a number too large for an int.
constexpr int kMaxRetries = 1000;

QStringList fileArguments(const CliCommand& command)
{
    // Splits the file words on blanks: "IN.dat N OUT.wav" gives three words. An empty string gives
    // an empty list, so backups and plan list take no positional arguments.
    return QString::fromLatin1(command.files).split(QLatin1Char(' '), Qt::SkipEmptyParts);
}

QString synopsis(const CliCommand& command)
{
    // Built from the option bits in a fixed order: the options written before the file words
    // (--port, --json, --plan), then the words, then the rest. Options the command requires have
    // no brackets. For example, read gives "read --port PORT OUT.dat [--image OUT.img] [--retries
    // N]".
    QString line = QLatin1String(command.name);
    if (command.options & kOptionPort)
        line += QStringLiteral(" --port PORT");
    if (command.options & kOptionJson)
        line += QStringLiteral(" [--json]");
    if (command.options & kOptionPlan)
        line += QStringLiteral(" --plan NAME");
    // Tests for an empty C string, so a command without file words gets no trailing blank.
    if (*command.files)
        line += QLatin1Char(' ') + QLatin1String(command.files);
    if (command.options & kOptionImage)
        line += QStringLiteral(" [--image OUT.img]");
    if (command.options & kOptionRetries)
        line += QStringLiteral(" [--retries N]");
    if (command.options & kOptionVerify)
        line += QStringLiteral(" [--verify]");
    if (command.options & kOptionPlanLoad)
        line += QStringLiteral(" --mode MODE --group G [--channels N-M] [--keep-tx-offset]");
    if (command.options & kOptionMerge)
        line += QStringLiteral(" --from-mode MODE --from-group G --group G [--taken skip|replace|next]");
    if (command.options & kOptionFormat)
        line += QStringLiteral(" [--format chirp [--mode MODE] [--group G]]");
    if (command.options & kOptionForeign)
        line += QStringLiteral(
            " [--mode MODE] [--group G] [--map SPEC] [--accept-changes] [--keep-tx-offset] [--report FILE]");
    return line;
}

// Every form of a command, as the usage text and the help show it.
QStringList usageLines(const CliCommand& command)
{
    QStringList lines{QStringLiteral("trk5120-cli ") + synopsis(command)};
    // Adds the dry-run form, which has an optional port. For write this gives "write --dry-run
    // [--port PORT] IN.dat [--against IN.img]". The several-port form comes from FleetSynopsis.
    if (command.options & kOptionDryRun)
        lines << QStringLiteral("trk5120-cli %1 --dry-run [--port PORT] %2 [--against IN.img]")
                     .arg(command.name, command.files);
    if (command.options & kOptionFleet)
        lines << QStringLiteral("trk5120-cli ") + FleetSynopsis(command.name);
    return lines;
}

int usage(const QString& problem = QString())
{
    // Writes an optional reason and then every form of every command to stderr, and returns
    // kExitUsage. main returns that value for every argument error, every output clash and every
    // unknown command.
    QTextStream err(stderr);
    if (!problem.isEmpty())
        err << "trk5120-cli: " << problem << '\n';
    err << "usage:\n";
    for (const CliCommand& command : kCommands)
        for (const QString& line : usageLines(command))
            err << "  " << line << '\n';
    err << "'trk5120-cli --help' explains the commands.\n";
    return kExitUsage;
}

// Lines "NAME  text" as an indented list with the texts in one column; help2man turns such a
// list into the manual page's.
void writeList(QTextStream& out, const QString& heading, const QString& lines)
{
    // Splits each line at its first double blank into a name and a text, so the texts can be
    // aligned in one column.
    QList<std::pair<QString, QString>> rows;
    qsizetype width = 0;
    for (const QString& line : lines.split(QLatin1Char('\n'), Qt::SkipEmptyParts)) {
        // A line with no double blank gives a gap of -1; left then returns the whole line as the
        // name and the text stays empty.
        const qsizetype gap = line.indexOf(QLatin1String("  "));
        rows.append({line.left(gap), gap < 0 ? QString() : line.mid(gap).trimmed()});
        // The name column is as wide as the longest name across all rows, so the widest name
        // decides where every text starts.
        width = std::max(width, rows.last().first.size());
    }
    // Empty lines are skipped, so a trailing newline in the input adds no empty row. The heading
    // is printed even when no row follows.
    out << '\n' << heading << ":\n";
    for (const auto& [name, text] : rows)
        out << "  " << name.leftJustified(width) << "  " << text << '\n';
}

// Added as the last line of each command's options, and listed with --version in the general help.
constexpr const char* kHelpOption = "-h, --help  show this help and exit";

// The program's help: every form of every command, what each command does, the exit status.
int help()
{
    QTextStream out(stdout);
    bool first = true;
    for (const CliCommand& command : kCommands)
        for (const QString& line : usageLines(command)) {
            // The first form of the first command is prefixed "Usage:" and every later form,
            // across all commands, "or:".
            out << (first ? "Usage: " : "  or:  ") << line << '\n';
            first = false;
        }
    out << "Read, convert, compare and print the configuration files of the MH5120 CB/HF radio, and read and\n"
           "write the radio over a serial port. A configuration is a pair of files: the data file (.dat)\n"
           "and its channel file, the same name ending in .fre.\n";
    QString commands;
    for (const CliCommand& command : kCommands)
        commands += QStringLiteral("%1  %2\n").arg(QLatin1String(command.name), QLatin1String(command.summary));
    writeList(out, QStringLiteral("Commands"), commands);
    writeList(out, QStringLiteral("Options"),
              QLatin1String(kHelpOption) + QStringLiteral("\n--version  show the version and exit\n"));
    QString options;
    // For each option, the names of all commands whose bits include its bit are gathered in table
    // order. For example, --keep-tx-offset, with kOptionPlanLoad | kOptionForeign, lists "import,
    // plan load".
    for (const OptionHelp& option : kOptionHelp) {
        QStringList takers;
        for (const CliCommand& command : kCommands)
            if (command.options & option.option)
                takers << QLatin1String(command.name);
        options += QStringLiteral("%1  %2 (%3)\n")
                       .arg(QLatin1String(option.name), QLatin1String(option.text), takers.join(QStringLiteral(", ")));
    }
    writeList(out, QStringLiteral("Options of the commands"), options);
    out << "\n'trk5120-cli COMMAND --help' shows the arguments and options of a command.\n";
    writeList(out, QStringLiteral("Exit status"), QLatin1String(kUsualExits));
    // The two commands with their own exit meanings are written out here, below the usual exits.
    out << "diff exits 0 when A and B hold the same configuration, 1 when they differ, 2 on trouble.\n"
           "check exits 0 when every channel keeps to the plan, 1 when some do not, 2 on trouble.\n";
    return kExitOk;
}

// A command's help: its forms, its arguments, its options and its exit status.
int commandHelp(const CliCommand& command)
{
    QTextStream out(stdout);
    const QStringList lines = usageLines(command);
    // The same prefixes as the general help, but only for this command's forms.
    for (qsizetype i = 0; i < lines.size(); ++i)
        out << (i == 0 ? "Usage: " : "  or:  ") << lines[i] << '\n';
    out << command.summary << '\n';
    // A command with an empty argument text, such as backups or plan list, gets no Arguments
    // section.
    if (*command.arguments)
        writeList(out, QStringLiteral("Arguments"), QLatin1String(command.arguments));
    QString options;
    for (const OptionHelp& option : kOptionHelp)
        if (command.options & option.option)
            options += QStringLiteral("%1  %2\n").arg(QLatin1String(option.name), QLatin1String(option.text));
    // kHelpOption is appended without its own newline and becomes the last row. A command with no
    // option bits shows it alone.
    writeList(out, QStringLiteral("Options"), options + QLatin1String(kHelpOption));
    writeList(out, QStringLiteral("Exit status"), QLatin1String(command.exits ? command.exits : kUsualExits));
    return kExitOk;
}

// The single value of an option given at most once; nullopt when it was given twice or empty.
std::optional<QString> singleValue(const QCommandLineParser& parser, const QCommandLineOption& option)
{
    // values.value(0) is an empty string when the option was absent. Because an empty value that
    // was given is refused, an empty result can only mean "not given", and callers rely on that.
    // For example, "--port COM3 --port COM4" gives nullopt.
    const QStringList values = parser.values(option);
    if (values.size() > 1 || (values.size() == 1 && values.first().isEmpty()))
        return std::nullopt;
    return values.value(0);
}

// --mode, --group and --channels of a plan load, each checked; false with the reason.
bool parsePlanLoad(const QCommandLineParser& parser, const QCommandLineOption& mode, const QCommandLineOption& group,
                   const QCommandLineOption& channels, CliArguments& arguments, QString& problem)
{
    PlanLoadRequest& request = arguments.planLoad;
    const std::optional<QString> modeValue = singleValue(parser, mode);
    // Mode is required, since an absent option yields an empty value, which is neither CB nor HF.
    // The comparison is case-sensitive, while the group letter below is upper-cased first.
    if (!modeValue || (*modeValue != QLatin1String("CB") && *modeValue != QLatin1String("HF"))) {
        problem = QStringLiteral("--mode needs CB or HF");
        return false;
    }
    request.mode = *modeValue == QLatin1String("CB") ? WorkMode::CB : WorkMode::HF;
    const std::optional<QString> groupValue = singleValue(parser, group);
    // HF takes one group fewer than CB. letters holds the first letters of A to J for that count,
    // and the error message names its last letter.
    const int groups = request.mode == WorkMode::CB ? kGroupCount : kGroupCount - 1;
    const QString letters = QStringLiteral("ABCDEFGHIJ").left(groups);
    if (!groupValue || groupValue->size() != 1 || !letters.contains(groupValue->toUpper())) {
        problem = QStringLiteral("--group needs a group letter from A to %1").arg(letters.back());
        return false;
    }
    // Groups are numbered from 1: "a" or "A" gives 1, and "C" gives 3.
    request.firstGroup = int(letters.indexOf(groupValue->toUpper())) + 1;
    const std::optional<QString> range = singleValue(parser, channels);
    // One to three digits, optionally followed by a dash and one to three more. The pattern only
    // checks the form; the range check below checks the values.
    static const QRegularExpression rangeForm(QStringLiteral("^([0-9]{1,3})(?:-([0-9]{1,3}))?$"));
    // When range is nullopt, a placeholder is matched so match is always defined; the condition
    // below tests range itself first.
    const QRegularExpressionMatch match = rangeForm.match(range.value_or(QStringLiteral("x")));
    // An empty value, meaning the option was absent, is accepted and leaves firstChannel and
    // lastChannel as the request held them.
    if (!range || (!range->isEmpty() && !match.hasMatch())) {
        problem =
            QStringLiteral("--channels needs N or N-M, channel numbers of the plan from 1 to %1").arg(kMaxPlanChannel);
        return false;
    }
    if (!range->isEmpty()) {
        request.firstChannel = match.captured(1).toInt();
        // A single N means N to N: "7" gives 7 to 7, and "3-12" gives 3 to 12. "12-3" fails the
        // order test and "0" fails the lower bound.
        request.lastChannel = match.captured(2).isEmpty() ? request.firstChannel : match.captured(2).toInt();
        if (request.firstChannel < 1 || request.lastChannel < request.firstChannel ||
            request.lastChannel > kMaxPlanChannel) {
            problem = QStringLiteral("--channels needs N or N-M, channel numbers of the plan from 1 to %1")
                          .arg(kMaxPlanChannel);
            return false;
        }
    }
    return true;
}

// The options of another program's channel list, in the order parseForeignOptions reads them.
struct ForeignOptions {
    // References to option objects that are locals of parseArguments, so a ForeignOptions is valid
    // only during that call.
    const QCommandLineOption& mode;
    const QCommandLineOption& group;
    const QCommandLineOption& map;
    const QCommandLineOption& acceptChanges;
    const QCommandLineOption& report;
    const QCommandLineOption& format;
};

// --mode, --group, --map, --accept-changes, --report and --format, each checked; false with the reason.
bool parseForeignOptions(const QCommandLineParser& parser, const ForeignOptions& options, unsigned taken,
                         CliArguments& arguments, QString& problem)
{
    const std::optional<QString> modeValue = singleValue(parser, options.mode);
    const std::optional<QString> groupValue = singleValue(parser, options.group);
    // Both options must be given at most once. The mode may be empty (absent), but otherwise must
    // be CB or HF exactly.
    if (!modeValue || !groupValue ||
        (!modeValue->isEmpty() && *modeValue != QLatin1String("CB") && *modeValue != QLatin1String("HF"))) {
        problem = QStringLiteral("--mode needs CB or HF, --group one group letter");
        return false;
    }
    // An absent mode counts as CB.
    arguments.target.mode = *modeValue == QLatin1String("HF") ? kModeHF : kModeCB;
    // Records whether either option was given. For export, the format check below uses it to
    // refuse a mode or group that comes without CHIRP output.
    arguments.targetGiven = !modeValue->isEmpty() || !groupValue->isEmpty();
    const QString letters = QStringLiteral("ABCDEFGHIJ").left(arguments.target.mode == kModeCB ? 10 : 9);
    if (!groupValue->isEmpty() && (groupValue->size() != 1 || !letters.contains(groupValue->toUpper()))) {
        problem = QStringLiteral("--group needs a group letter from A to %1").arg(letters.back());
        return false;
    }
    // An import goes into group A unless told; an export of every group is the default.
    arguments.target.group =
        groupValue->isEmpty() ? ((taken & kOptionForeign) ? 1 : 0) : int(letters.indexOf(groupValue->toUpper())) + 1;
    if (taken & kOptionForeign) {
        const std::optional<QString> mapValue = singleValue(parser, options.map);
        const std::optional<QString> reportValue = singleValue(parser, options.report);
        if (!mapValue || !reportValue) {
            problem = QStringLiteral("--map and --report take one value each");
            return false;
        }
        arguments.map = *mapValue;
        arguments.report = *reportValue;
        // Like the other flags, a repeated --accept-changes is not refused; isSet only asks
        // whether it appeared.
        arguments.acceptChanges = parser.isSet(options.acceptChanges);
    }
    if (taken & kOptionFormat) {
        const std::optional<QString> formatValue = singleValue(parser, options.format);
        if (!formatValue || (!formatValue->isEmpty() && *formatValue != QLatin1String("csv") &&
                             *formatValue != QLatin1String("chirp"))) {
            problem = QStringLiteral("--format needs csv or chirp");
            return false;
        }
        arguments.chirp = *formatValue == QLatin1String("chirp");
        // A --mode or --group without --format chirp is refused. An explicit "--format csv" is
        // treated the same as no --format.
        if (arguments.targetGiven && !arguments.chirp) {
            problem = QStringLiteral("--mode and --group go with --format chirp");
            return false;
        }
    }
    return true;
}

// The command's arguments, or the reason they are wrong.
std::optional<CliArguments> parseArguments(const CliCommand& command, const QStringList& rest, QString& problem)
{
    QCommandLineParser parser;
    // Options after the file names are still read as options, so "read OUT.dat --port COM3" works.
    parser.setOptionsAfterPositionalArgumentsMode(QCommandLineParser::ParseAsOptions);
    const QCommandLineOption port(QStringLiteral("port"), QString(), QStringLiteral("PORT"));
    const QCommandLineOption image(QStringLiteral("image"), QString(), QStringLiteral("OUT.img"));
    const QCommandLineOption retries(QStringLiteral("retries"), QString(), QStringLiteral("N"));
    const QCommandLineOption log(QStringLiteral("log"), QString(), QStringLiteral("FILE.csv"));
    // Only the options whose bits the command has are added, so any other option is an
    // unknown-option parse error. The option objects are still created, because later code names
    // them.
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
    // Added for every command, so "COMMAND --help" is parsed instead of being refused as unknown.
    const QCommandLineOption help(QStringList{QStringLiteral("h"), QStringLiteral("help")});
    parser.addOption(help);
    const QCommandLineOption mode(QStringLiteral("mode"), QString(), QStringLiteral("MODE"));
    const QCommandLineOption group(QStringLiteral("group"), QString(), QStringLiteral("G"));
    const QCommandLineOption channels(QStringLiteral("channels"), QString(), QStringLiteral("N-M"));
    if (command.options & kOptionPlanLoad)
        parser.addOptions({mode, group, channels});
    // ParseMergeOptions, further down, reads these back through the same parser.
    if (command.options & kOptionMerge)
        parser.addOptions(MergeOptions());
    const QCommandLineOption map(QStringLiteral("map"), QString(), QStringLiteral("SPEC"));
    const QCommandLineOption acceptChanges(QStringLiteral("accept-changes"));
    const QCommandLineOption report(QStringLiteral("report"), QString(), QStringLiteral("FILE"));
    const QCommandLineOption format(QStringLiteral("format"), QString(), QStringLiteral("FORMAT"));
    if (command.options & (kOptionForeign | kOptionFormat))
        parser.addOptions({mode, group});
    if (command.options & kOptionForeign)
        parser.addOptions({map, acceptChanges, report});
    const QCommandLineOption keepTxOffset(QStringLiteral("keep-tx-offset"));
    if (command.options & (kOptionPlanLoad | kOptionForeign))
        parser.addOption(keepTxOffset);
    if (command.options & kOptionFormat)
        parser.addOption(format);
    const QCommandLineOption plan(QStringLiteral("plan"), QString(), QStringLiteral("NAME"));
    if (command.options & kOptionPlan)
        parser.addOption(plan);
    const QCommandLineOption dryRun(QStringLiteral("dry-run"));
    const QCommandLineOption against(QStringLiteral("against"), QString(), QStringLiteral("IN.img"));
    if (command.options & kOptionDryRun) {
        parser.addOption(dryRun);
        parser.addOption(against);
    }
    // A program name is put first because QCommandLineParser treats the first element as the
    // application name and skips it.
    if (!parser.parse(QStringList{QStringLiteral("trk5120-cli")} + rest)) {
        problem = parser.errorText();
        return std::nullopt;
    }

    CliArguments arguments;
    arguments.help = parser.isSet(help);
    // With --help nothing else is checked, so a help request with a wrong number of files still
    // shows the help.
    if (arguments.help)
        return arguments;
    arguments.files = parser.positionalArguments();
    // The count must equal the command's file words: "tone IN.dat N OUT.wav" needs exactly three
    // positional arguments.
    if (arguments.files.size() != fileArguments(command).size()) {
        problem = QStringLiteral("wrong number of file names");
        return std::nullopt;
    }
    if (command.options & kSequenceArgument) {
        // The sequence is the positional argument at the place of the word N. It is parsed in the
        // C locale and must lie from 1 to kRogerSequences.
        const qsizetype at = fileArguments(command).indexOf(QStringLiteral("N"));
        bool ok = false;
        arguments.sequence = QLocale::c().toInt(arguments.files.value(at), &ok);
        if (!ok || arguments.sequence < 1 || arguments.sequence > kRogerSequences) {
            problem = QStringLiteral("the sequence number must be 1 to %1").arg(kRogerSequences);
            return std::nullopt;
        }
    }
    // --against without --dry-run is refused, and so is a repeated --against. When it is absent,
    // against stays empty and the preview uses the newest backup of a read through the port.
    arguments.dryRun = (command.options & kOptionDryRun) && parser.isSet(dryRun);
    if (command.options & kOptionDryRun) {
        const std::optional<QString> value = singleValue(parser, against);
        if (!value || (!value->isEmpty() && !arguments.dryRun)) {
            problem = QStringLiteral("--against needs one image and --dry-run");
            return std::nullopt;
        }
        arguments.against = *value;
    }
    // A dry run talks to no radio; a port it is given names the radio whose last read it compares with.
    if ((command.options & kOptionPort) && arguments.dryRun) {
        const std::optional<QString> value = singleValue(parser, port);
        if (!value) {
            problem = QStringLiteral("--port needs one port");
            return std::nullopt;
        }
        arguments.port = *value;
    } else if (command.options & kOptionPort) {
        arguments.ports = parser.values(port);
        const bool several = (command.options & kOptionFleet) && arguments.ports.size() > 1;
        const std::optional<QString> value = several ? arguments.ports.first() : singleValue(parser, port);
        if (!value || value->isEmpty() || arguments.ports.contains(QString())) {
            problem = QStringLiteral("--port needs one port");
            return std::nullopt;
        }
        arguments.port = *value;
    }
    // --log is read only for several-port commands; a repeated value is refused, and so is a
    // record combined with a dry run.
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
        // Runs after ports and log have been filled above, so isFleet sees the final values. An
        // image together with several ports is refused.
        if (!arguments.image.isEmpty() && arguments.isFleet()) {
            problem = QStringLiteral("--image takes a single --port");
            return std::nullopt;
        }
    }
    if (command.options & kOptionRetries) {
        const std::optional<QString> value = singleValue(parser, retries);
        static const QRegularExpression digits(QStringLiteral("^[0-9]{1,4}$"));
        // At most four digits, then the bound: "1000" passes, "1001" and "12345" fail, and "-1"
        // fails the pattern. An absent option keeps the retries value CliArguments already holds.
        if (!value || (!value->isEmpty() && (!digits.match(*value).hasMatch() || value->toInt() > kMaxRetries))) {
            problem = QStringLiteral("--retries needs a number from 0 to %1").arg(kMaxRetries);
            return std::nullopt;
        }
        if (!value->isEmpty())
            arguments.retries = value->toInt();
    }
    if (command.options & kOptionPlan) {
        const std::optional<QString> value = singleValue(parser, plan);
        if (!value || value->isEmpty()) {
            problem = QStringLiteral("--plan needs one plan name");
            return std::nullopt;
        }
        arguments.plan = *value;
    }
    // The plan-load, merge and foreign-list helpers each write their own reason into problem
    // before returning false.
    if ((command.options & kOptionPlanLoad) && !parsePlanLoad(parser, mode, group, channels, arguments, problem))
        return std::nullopt;
    if (((command.options & kOptionMerge) && !ParseMergeOptions(parser, arguments, problem)) ||
        ((command.options & (kOptionForeign | kOptionFormat)) &&
         !parseForeignOptions(parser, {mode, group, map, acceptChanges, report, format}, command.options, arguments,
                              problem)))
        return std::nullopt;
    // --keep-tx-offset is stored in two forms with opposite sense: plan load's setTxOffset is true
    // unless the option was given, and the import target's keepTxOffset is true only when it was.
    if (command.options & (kOptionPlanLoad | kOptionForeign)) {
        arguments.planLoad.setTxOffset = !parser.isSet(keepTxOffset);
        arguments.target.keepTxOffset = parser.isSet(keepTxOffset);
    }
    // The bit test comes first, so isSet is only asked about options that were added to the
    // parser.
    arguments.json = (command.options & kOptionJson) && parser.isSet(json);
    if (command.options & kOptionVerify)
        arguments.verify = parser.isSet(verify);
    return arguments;
}

// The inputs a command reads, a pair's channel file with its data file, and the files other
// than a pair it writes; OUT.dat is the pair it saves, empty for a command that saves none.
struct CommandFiles {
    // Every file the command reads; a pair is listed as both its data file and its channel file.
    QStringList inputs;
    QStringList ownPairs; // the input pairs a saved pair may replace, as Save replaces its own file
    QStringList outputs;  // written as they are: CSV, JSON, report, image, WAV, PDF, record
    // The OUT.dat file the command saves, without its channel file.
    QString pair;
};

CommandFiles filesOf(const CliCommand& command, const CliArguments& arguments)
{
    // Classifies each positional argument by the word at the same place in the command's file
    // words. For import IN.csv BASE.dat OUT.dat, the inputs are the CSV and BASE's pair, ownPairs
    // is BASE's pair, and pair is OUT.dat.
    CommandFiles files;
    const QStringList names = fileArguments(command);
    for (qsizetype i = 0; i < names.size() && i < arguments.files.size(); ++i) {
        const QString& name = names[i];
        const QString& file = arguments.files[i];
        // OUT.dat is checked before the general OUT.* case, and IN.dat and BASE.dat before the
        // general IN.* case, so those words get their pair handling. The word N matches no case,
        // so tone's sequence number is never taken for a file.
        if (name == QLatin1String("OUT.dat")) {
            files.pair = file;
        } else if (name.startsWith(QLatin1String("OUT."))) {
            files.outputs << file;
        } else if (name == QLatin1String("IN.dat") || name == QLatin1String("BASE.dat")) {
            files.inputs << PairFiles(file);
            files.ownPairs << PairFiles(file);
        } else if (name == QLatin1String("SOURCE") || name == QLatin1String("A") || name == QLatin1String("B")) {
            // A data file or an image: either way nothing may replace it or its channel file.
            files.inputs << (HasImageSize(file) ? QStringList{file} : PairFiles(file));
        } else if (name.startsWith(QLatin1String("IN."))) {
            files.inputs << file;
        }
    }
    // The file-valued options join the lists after the positional arguments: --against as an
    // input, and --report, --image and --log as outputs when they are not empty.
    if (!arguments.against.isEmpty())
        files.inputs << arguments.against;
    for (const QString& extra : {arguments.report, arguments.image, arguments.log})
        if (!extra.isEmpty())
            files.outputs << extra;
    return files;
}

// Why the command would replace one of its inputs, or some pair's file, with an output; empty
// when it would not. A saved pair may replace its own input pair, as Save does.
QString outputProblem(const CliCommand& command, const CliArguments& arguments)
{
    // Runs two checks. First, each plain output is tested against every input and the saved pair's
    // files. Then each file of the saved pair is tested against the inputs, unless it is the same
    // file as one of the command's own input pairs.
    const CommandFiles files = filesOf(command, arguments);
    for (const QString& output : files.outputs) {
        switch (
            NonPairOutputClash(output, files.inputs + (files.pair.isEmpty() ? QStringList() : PairFiles(files.pair)))) {
        case OutputClash::None:
            continue;
        case OutputClash::IsInput:
            return PairTextOf(PairText::OutputIsInput, kEnglish).arg(PrintablePath(output));
        case OutputClash::IsPairFile:
            return PairTextOf(PairText::OutputIsPairFile, kEnglish).arg(PrintablePath(output));
        }
    }
    if (files.pair.isEmpty())
        return {};
    // A saved pair may overwrite its own input pair: "plan load X in.dat in.dat" passes. In "merge
    // old.dat in.dat old.dat" the written old.dat is not in.dat's pair, but it is SOURCE's file,
    // so the merge is refused.
    for (const QString& written : PairFiles(files.pair)) {
        bool own = false;
        for (const QString& pairFile : files.ownPairs)
            own = own || IsSameFile(written, pairFile);
        for (const QString& input : files.inputs)
            if (!own && IsSameFile(written, input))
                return PairTextOf(PairText::OutputIsInput, kEnglish).arg(PrintablePath(written));
    }
    return {};
}

} // namespace

int main(int argc, char** argv)
{
    LetOversizedWritesFail();
    // Printing lays out text, which needs fonts and so a GUI application; without a display
    // it is drawn off screen. Its help needs neither.
    const bool asksForHelp = std::any_of(argv + 1, argv + argc, [](const char* argument) {
        return !qstrcmp(argument, "--help") || !qstrcmp(argument, "-h");
    });
    // Only a print command that does not ask for help gets a GUI application. The offscreen
    // platform is set only when QT_QPA_PLATFORM is empty, so a platform chosen in the environment
    // stays.
    const bool printing = argc > 1 && qstrcmp(argv[1], "print") == 0 && !asksForHelp;
    if (printing && qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    // The application object must exist before QCoreApplication::arguments, applicationDirPath and
    // applicationFilePath are used below.
    std::unique_ptr<QCoreApplication> application =
        printing ? std::make_unique<QGuiApplication>(argc, argv) : std::make_unique<QCoreApplication>(argc, argv);
    // mid(1) drops the program name, leaving the command and its arguments.
    QStringList arguments = QCoreApplication::arguments().mid(1);
    if (arguments.isEmpty())
        return usage();
    QString name = arguments.takeFirst();
    // The plan commands are two words: "plan list", "plan show", "plan load".
    if (name == QLatin1String("plan")) {
        // "plan" alone, or followed by an option, is a usage error. Otherwise the next word is
        // joined to it, and an unknown second word such as "plan foo" reaches the unknown-command
        // message.
        if (arguments.isEmpty() || arguments.first().startsWith(QLatin1Char('-')))
            return usage(QStringLiteral("plan needs list, show or load"));
        name += QLatin1Char(' ') + arguments.takeFirst();
    }
    // --help and --version count only when they are the only argument; "trk5120-cli --help x" goes
    // on to the lookup and is reported as an unknown command.
    if (arguments.isEmpty() && (name == QLatin1String("--help") || name == QLatin1String("-h")))
        return help();
    if (arguments.isEmpty() && name == QLatin1String("--version")) {
        QTextStream(stdout) << "trk5120-cli " << TRK_VERSION << '\n';
        return kExitOk;
    }

    // A linear search by full name. The first command that matches runs, and its handler's result
    // is the exit status.
    for (const CliCommand& command : kCommands) {
        if (name != QLatin1String(command.name))
            continue;
        QString problem;
        const std::optional<CliArguments> parsed = parseArguments(command, arguments, problem);
        if (!parsed)
            return usage(problem);
        if (parsed->help)
            return commandHelp(command);
        // An output never replaces what the command reads: the inputs stay as they were.
        if (const QString clash = outputProblem(command, *parsed); !clash.isEmpty())
            return usage(clash);
        // The context is built only after the arguments and the output checks have passed, so a
        // usage error reads no settings file and no version table.
        CliContext ctx;
        // Found like the program finds it: Version.ini sits in the installation root
        // above the program's own folder.
        ctx.app.Paths.programFolder = QCoreApplication::applicationDirPath();
        ctx.app.Paths.programName = QFileInfo(QCoreApplication::applicationFilePath()).completeBaseName();
        // The [ports] map is shared with the program, so the same file is used.
        ctx.app.Paths.settingsPath = LocateSettingsFile(ctx.app.Paths.installedSettingsFile());
        ctx.app.Versions = LoadVersionTable(ctx.app.Paths);
        // Every text chosen by LanguageIndex comes out in English.
        ctx.app.Settings.LanguageIndex = kEnglish;
        return command.run(ctx, *parsed);
    }
    // Reached when no entry matched, including option-like first words other than the sole --help,
    // -h or --version.
    return usage(QStringLiteral("unknown command ") + name);
}
