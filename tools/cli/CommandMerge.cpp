/*
 * Merges one group's channels from a source file into a group of the opened data file, then saves
 * the result to a third file. ParseMergeOptions uses oneValue and groupOf to check --from-mode,
 * --from-group, --group and --taken into arguments.merge. CommandMerge then classifies and reads
 * the source, opens the target and runs the session's merge. It prints the escaped report lines
 * and saves only when Present accepts the merge result. Because the report is printed before that
 * check, it also appears when the merge is refused.
 */
#include "CliContext.h"
#include "Commands.h"

#include "compare/ChannelMerge.h"
#include "document/PlainText.h"
#include "files/ImageBackup.h"
#include "files/MergeSource.h"
#include "i18n/Texts.h"

#include <QCommandLineParser>
#include <QDir>
#include <QFileInfo>
#include <QTextStream>

namespace {

// The one value of an option; nullopt when it is missing, empty or given twice.
std::optional<QString> oneValue(const QCommandLineParser& parser, const QString& name)
{
    const QStringList values = parser.values(name);
    // An option given twice yields two values and is refused as a whole, rather than settled to
    // the first or last value.
    if (values.size() != 1 || values.first().isEmpty())
        return std::nullopt;
    return values.first();
}

// A group letter of the work mode, 1..10 (1..9 for HF); 0 for anything else.
int groupOf(const std::optional<QString>& value, WorkMode mode)
{
    // CB takes the first kGroupCount letters and HF one fewer. Exactly one character is needed,
    // upper-cased before lookup. Example: "c" in HF becomes C, found at index 2, which gives group
    // 3. "AB" gives 0.
    const QString letters = QStringLiteral("ABCDEFGHIJ").left(mode == WorkMode::CB ? kGroupCount : kGroupCount - 1);
    if (!value || value->size() != 1 || !letters.contains(value->toUpper()))
        return 0;
    return int(letters.indexOf(value->toUpper())) + 1;
}

// An image in the folder where reads keep their backups is one of them.
bool isBackup(const QString& path)
{
    const QString folder = BackupFolder();
    // An empty backup folder never matches, so without one no image counts as a backup.
    return !folder.isEmpty() && QFileInfo(path).absolutePath() == QDir(folder).absolutePath();
}

} // namespace

QList<QCommandLineOption> MergeOptions()
{
    return {QCommandLineOption(QStringLiteral("from-mode"), QString(), QStringLiteral("MODE")),
            QCommandLineOption(QStringLiteral("from-group"), QString(), QStringLiteral("G")),
            QCommandLineOption(QStringLiteral("group"), QString(), QStringLiteral("G")),
            QCommandLineOption(QStringLiteral("taken"), QString(), QStringLiteral("HOW"))};
}

bool ParseMergeOptions(const QCommandLineParser& parser, CliArguments& arguments, QString& problem)
{
    MergeRequest& request = arguments.merge;
    const std::optional<QString> mode = oneValue(parser, QStringLiteral("from-mode"));
    // The mode is compared exactly as given, so a lowercase "cb" is refused.
    if (!mode || (*mode != QLatin1String("CB") && *mode != QLatin1String("HF"))) {
        problem = QStringLiteral("--from-mode needs CB or HF");
        return false;
    }
    request.mode = *mode == QLatin1String("CB") ? WorkMode::CB : WorkMode::HF;
    const QChar last = request.mode == WorkMode::CB ? QLatin1Char('J') : QLatin1Char('I');
    request.fromGroup = groupOf(oneValue(parser, QStringLiteral("from-group")), request.mode);
    if (request.fromGroup == 0) {
        problem = QStringLiteral("--from-group needs a group letter from A to %1").arg(last);
        return false;
    }
    request.toGroup = groupOf(oneValue(parser, QStringLiteral("group")), request.mode);
    if (request.toGroup == 0) {
        problem = QStringLiteral("--group needs a group letter from A to %1").arg(last);
        return false;
    }
    const QStringList taken = parser.values(QStringLiteral("taken"));
    // Without --taken the default is skip. An empty value matches none of the three names and is
    // refused.
    const QString how = taken.value(0, QStringLiteral("skip"));
    if (taken.size() > 1 ||
        (how != QLatin1String("skip") && how != QLatin1String("replace") && how != QLatin1String("next"))) {
        problem = QStringLiteral("--taken needs skip, replace or next");
        return false;
    }
    request.taken = how == QLatin1String("replace") ? TakenNumber::Replace
                    : how == QLatin1String("next")  ? TakenNumber::Next
                                                    : TakenNumber::Skip;
    return true;
}

int CommandMerge(CliContext& ctx, const CliArguments& arguments)
{
    const QString& path = arguments.files[0];
    MergeSourceKind kind = MergeSourceKindOf(path);
    // Only an image lying in the backup folder is re-tagged as a backup; every other kind keeps
    // what MergeSourceKindOf gave.
    if (kind == MergeSourceKind::Image && isBackup(path))
        kind = MergeSourceKind::Backup;
    const MergeSource source = ReadMergeSource(kind, path, ctx.app.Versions, kEnglish);
    if (!source.isRead())
        return Fail(source.problem);
    // The source is read before the target is opened, so an unreadable source stops the command
    // first.
    if (!OpenForReading(ctx, arguments.files[1]))
        return kExitFailed;
    MergeReport report;
    const SessionResult merged = ctx.session.mergeChannels(*source.doc, source.label, arguments.merge, report);
    QTextStream out(stdout);
    // The heading names the source file, whose name may hold control characters.
    for (const QString& line : MergeReportLines(report, arguments.merge, source.label, kEnglish))
        out << EscapeControlCharacters(line) << '\n';
    // Flushed before Present, so the whole report is out before the result is judged.
    out.flush();
    if (!Present(ctx, merged))
        return kExitFailed;
    return SavePair(ctx, arguments.files[2]) ? kExitOk : kExitFailed;
}
