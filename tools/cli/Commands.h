#pragma once

#include "compare/ChannelMerge.h"
#include "files/ChannelPlanLoad.h"
#include "files/ForeignImport.h"
#include "link/CloneEngine.h"

#include <QCommandLineOption>
#include <QList>
#include <QString>
#include <QStringList>

class QCommandLineParser;
struct CliContext;

// What a command gets from its command line, already checked.
struct CliArguments {
    QStringList files; // the file names, in the order of the command's synopsis
    QString port;
    QStringList ports; // every --port, for the commands that take several
    QString log;       // --log: the record to append to, empty when not given
    QString image;     // empty when --image was not given
    int retries = 2;
    bool json = false;        // --json: the whole document as JSON instead of the channel list
    bool verify = false;      // --verify: read a write back and compare
    bool dryRun = false;      // --dry-run: say what a write would change, write nothing
    QString against;          // --against: the image a dry run compares with; empty: the newest backup
    int sequence = 0;         // a roger-beep sequence, 1..8, where the synopsis has N
    bool help = false;        // --help: show the command's help instead of running it
    QString plan;             // --plan: the channel plan a check compares with
    PlanLoadRequest planLoad; // --mode, --group and --channels of a plan load
    MergeRequest merge;       // --from-mode, --from-group, --group and --taken of a merge
    // Another program's channel list: --mode and --group (group 0: every group of an export),
    // --map, --accept-changes and --report of an import, --format of an export.
    ForeignImportRequest target;
    bool targetGiven = false;
    QString map;
    bool acceptChanges = false;
    QString report;
    bool chirp = false;
    // Several ports, or a record asked for: one line per radio instead of the messages of one transfer.
    bool isFleet() const { return ports.size() > 1 || !log.isEmpty(); }
};

// The options a command takes; a command that takes --port requires it.
enum CliOption : unsigned {
    kNoOptions = 0,
    kOptionPort = 1u << 0,
    kOptionImage = 1u << 1,
    kOptionRetries = 1u << 2,
    kOptionJson = 1u << 3,
    kOptionVerify = 1u << 4,
    kSequenceArgument = 1u << 5, // the file argument "N" is a roger-beep sequence number
    kOptionDryRun = 1u << 6,     // --dry-run [--against IMAGE]: then no --port is needed
    kOptionFleet = 1u << 7,      // --port may be repeated and --log given: several radios at once
    kOptionPlanLoad = 1u << 8,   // --mode MODE --group G [--channels N-M]
    kOptionPlan = 1u << 9,       // --plan NAME, required
    kOptionMerge = 1u << 10,     // --from-mode MODE --from-group G --group G [--taken HOW]
    kOptionForeign = 1u << 11,   // [--mode MODE --group G] [--map SPEC] [--accept-changes] [--report FILE]
    kOptionFormat = 1u << 12,    // [--format csv|chirp [--mode MODE [--group G]]]
};

// One entry per command in main.cpp's table; the usage text and the help are made from the table.
struct CliCommand {
    const char* name;
    const char* files; // the file arguments as the usage shows them, "IN.dat OUT.img"
    unsigned options;  // CliOption bits
    int (*run)(CliContext& ctx, const CliArguments& arguments);
    const char* summary;   // what the command does, one sentence
    const char* arguments; // one line per argument: "NAME  what it is"
    const char* exits;     // the exit status lines when they differ from the usual 0, 1, 2
};

int CommandNew(CliContext& ctx, const CliArguments& arguments);
int CommandEncode(CliContext& ctx, const CliArguments& arguments);
int CommandDecode(CliContext& ctx, const CliArguments& arguments);
int CommandShow(CliContext& ctx, const CliArguments& arguments);
int CommandDiff(CliContext& ctx, const CliArguments& arguments); // exits 0 same, 1 different, 2 trouble
int CommandRead(CliContext& ctx, const CliArguments& arguments);
int CommandWrite(CliContext& ctx, const CliArguments& arguments);
// The usage line of a command with kOptionFleet run on several radios.
QString FleetSynopsis(const char* name);
// read or write on several radios at once (CliArguments::isFleet()).
int CommandFleet(CliContext& ctx, const CliArguments& arguments, LinkOperationKind operation);
int CommandTone(CliContext& ctx, const CliArguments& arguments);
int CommandExport(CliContext& ctx, const CliArguments& arguments);
int CommandImport(CliContext& ctx, const CliArguments& arguments);
int CommandBackups(CliContext& ctx, const CliArguments& arguments);
int CommandPrint(CliContext& ctx, const CliArguments& arguments);
int CommandPlanList(CliContext& ctx, const CliArguments& arguments);
int CommandPlanShow(CliContext& ctx, const CliArguments& arguments);
int CommandPlanLoad(CliContext& ctx, const CliArguments& arguments);
int CommandCheck(CliContext& ctx, const CliArguments& arguments); // exits 0 keeps, 1 outside, 2 trouble
int CommandMerge(CliContext& ctx, const CliArguments& arguments);
// The options of a merge, and their values checked into arguments.merge; false with the reason.
QList<QCommandLineOption> MergeOptions();
bool ParseMergeOptions(const QCommandLineParser& parser, CliArguments& arguments, QString& problem);
