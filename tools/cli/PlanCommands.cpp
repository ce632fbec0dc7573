/*
 * Serves the plan commands and the check command. Each command first reads the installed plan
 * library, with unreadable plan files reported on stderr, and then looks a plan up by its id. From
 * there it lists the plans, prints one plan's channels, loads a plan into an opened pair and saves
 * the result as a new pair, or checks an opened pair's channels against the plan. findPlan prints
 * its own message when a plan is missing, so callers only turn a null pointer into an exit status.
 * Every text comes out in English, and every name or line that comes from a plan file is escaped
 * before it is printed.
 */
#include "CliContext.h"
#include "Commands.h"

#include "document/GroupNames.h"
#include "document/PlainText.h"
#include "files/ChannelPlan.h"
#include "files/ChannelPlanLoad.h"
#include "i18n/PlanTexts.h"

#include <QTextStream>

namespace {

// Like diff(1): 0 the file keeps to the plan, 1 it does not, 2 trouble.
constexpr int kExitKeeps = 0;
constexpr int kExitOutside = 1;
constexpr int kExitTrouble = 2;

// The installed plans; the files that are no plan are named on stderr, and the others serve.
PlanLibrary readLibrary(const CliContext& ctx)
{
    PlanLibrary library = ReadPlanLibrary(ctx.app.Paths.planFolder(), kEnglish);
    QTextStream err(stderr);
    // A plan file's name or text may hold control characters: printed escaped.
    for (const QString& problem : library.problems)
        err << "trk5120-cli: " << EscapeControlCharacters(problem) << '\n';
    return library;
}

// Returns null when no plan has this id, after printing the unknown-plan text with the id escaped
// and a hint to run 'plan list'. The pointer it returns points into library, so it is only usable
// while that PlanLibrary object lives.
const ChannelPlan* findPlan(const PlanLibrary& library, const QString& id)
{
    const ChannelPlan* plan = library.find(id);
    if (!plan)
        QTextStream(stderr) << Text(PlanText::UnknownPlan, kEnglish).arg(EscapeControlCharacters(id))
                            << " 'trk5120-cli plan list' names the plans.\n";
    return plan;
}

// Exact hertz as MHz with six decimals: "27.601250".
QString exactMHz(int64_t hz)
{
    // Integer division splits whole megahertz from the remainder in hertz, and the remainder is
    // zero-padded to six digits. For example, 27601250 gives 27 and 601250, printed as
    // "27.601250". 27005000 gives 27 and 5000, which is padded to "27.005000".
    return QStringLiteral("%1.%2").arg(hz / 1000000).arg(hz % 1000000, 6, 10, QLatin1Char('0'));
}

} // namespace

int CommandPlanList(CliContext& ctx, const CliArguments&)
{
    const PlanLibrary library = readLibrary(ctx);
    // The id column is as wide as the longest escaped id, so the later columns line up. The
    // escaped form is measured because escaping can make an id longer than it was.
    qsizetype width = 0;
    for (const ChannelPlan& plan : library.plans)
        width = std::max(width, EscapeControlCharacters(plan.id).size());
    QTextStream out(stdout);
    // Each row holds the id, the work mode name, the channel count right-justified to three
    // places, and the name with the country in parentheses. With no plans nothing is printed and
    // the command still succeeds.
    for (const ChannelPlan& plan : library.plans)
        out << EscapeControlCharacters(plan.id).leftJustified(width) << "  " << WorkModeName(int(plan.mode)) << "  "
            << QString::number(plan.channels.size()).rightJustified(3) << "  " << EscapeControlCharacters(plan.name)
            << " (" << EscapeControlCharacters(plan.country) << ")\n";
    return kExitOk;
}

int CommandPlanShow(CliContext& ctx, const CliArguments& arguments)
{
    const PlanLibrary library = readLibrary(ctx);
    const ChannelPlan* plan = findPlan(library, arguments.files[0]);
    if (!plan)
        return kExitFailed;
    QTextStream out(stdout);
    out << "Name: " << EscapeControlCharacters(plan->name) << '\n'
        << "Country: " << EscapeControlCharacters(plan->country) << '\n'
        << "Source: " << EscapeControlCharacters(plan->source) << '\n'
        << "Work mode: " << WorkModeName(int(plan->mode)) << '\n'
        << "Channel  Frequency (MHz)  Stored (MHz)  Modulations    Role\n";
    for (const PlanChannel& ch : plan->channels) {
        // Every field but the last is padded to the width of its header column. Both the exact
        // published frequency and the value StoredPlanFrequency derives from it are shown, so the
        // two columns can be compared. The role comes last, so a missing role leaves only padding,
        // which the loop below removes.
        QString line = QString::number(ch.number).rightJustified(7) + QStringLiteral("  ") +
                       exactMHz(ch.hz).leftJustified(15) + QStringLiteral("  ") +
                       FormatFrequency(StoredPlanFrequency(ch.hz)).leftJustified(12) + QStringLiteral("  ") +
                       PlanModulationsText(ch.modulations).leftJustified(13) + QStringLiteral("  ") +
                       PlanRoleText(ch.role, kEnglish);
        // No trailing blanks where a channel has no role.
        while (line.endsWith(QLatin1Char(' ')))
            line.chop(1);
        out << line << '\n';
    }
    return kExitOk;
}

// The steps run in this order: the plan must exist and the input pair must open before anything is
// loaded. The report lines are printed and flushed whether or not the load succeeded, so they
// reach stdout before Present runs. Only a load that Present accepts is saved, to the third file
// argument.
int CommandPlanLoad(CliContext& ctx, const CliArguments& arguments)
{
    const PlanLibrary library = readLibrary(ctx);
    const ChannelPlan* plan = findPlan(library, arguments.files[0]);
    if (!plan || !OpenForReading(ctx, arguments.files[1]))
        return kExitFailed;
    PlanLoadRequest request = arguments.planLoad;
    PlanLoadReport report;
    const SessionResult loaded = ctx.session.loadChannelPlan(*plan, request, report);
    QTextStream out(stdout);
    // request.mode, read after the load, is passed to the report so its lines name the mode that
    // was loaded into.
    for (const QString& line : PlanLoadReportLines(report, *plan, request.mode, kEnglish))
        out << EscapeControlCharacters(line) << '\n';
    out.flush();
    if (!Present(ctx, loaded))
        return kExitFailed;
    return SavePair(ctx, arguments.files[2]) ? kExitOk : kExitFailed;
}

// Uses the diff-like codes instead of the usual exits: a missing plan or an unreadable pair gives
// kExitTrouble, any violation gives kExitOutside, and none gives kExitKeeps. The plan comes from
// --plan and the pair from the single file argument.
int CommandCheck(CliContext& ctx, const CliArguments& arguments)
{
    const PlanLibrary library = readLibrary(ctx);
    const ChannelPlan* plan = findPlan(library, arguments.plan);
    if (!plan || !OpenForReading(ctx, arguments.files[0]))
        return kExitTrouble;
    const QList<PlanViolation> found = CheckAgainstPlan(ctx.app.Doc, *plan);
    QTextStream out(stdout);
    for (const PlanViolation& violation : found)
        out << PlanViolationLine(violation, *plan, kEnglish) << '\n';
    // The clean message is printed only when no violation was found, and it names the plan by its
    // title, not its id.
    if (found.isEmpty())
        out << Text(PlanText::CheckClean, kEnglish).arg(plan->name) << '\n';
    return found.isEmpty() ? kExitKeeps : kExitOutside;
}
