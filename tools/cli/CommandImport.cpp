#include "CliContext.h"
#include "Commands.h"

#include "document/PlainText.h"
#include "files/ChannelCsv.h"
#include "files/FileAccess.h"
#include "files/ForeignCsv.h"
#include "files/ForeignImport.h"
#include "files/WriteFailureText.h"
#include "i18n/ForeignTexts.h"
#include "i18n/Texts.h"

#include <QTextStream>

#include <limits>

namespace {

// Another program's list: the report on standard output (and in --report), OUT written only
// when every row was taken as it stood or the changes are accepted.
int importForeign(CliContext& ctx, const CliArguments& arguments, const ForeignTable& table)
{
    ColumnMap map = GuessColumnMap(table.headers);
    if (!arguments.map.isEmpty()) {
        QString problem;
        const std::optional<ColumnMap> parsed = ParseColumnMap(arguments.map, table.headers, kEnglish, problem);
        // The column names are the file's own: escaped, they cannot reach the terminal as controls.
        if (!parsed)
            return Fail(EscapeControlCharacters(problem));
        map = *parsed;
    } else if (table.format == ChannelListFormat::Spreadsheet) {
        return Fail(EscapeControlCharacters(
            Text(ForeignText::NeedsMapping, kEnglish).arg(table.headers.join(QStringLiteral(", ")))));
    }
    if (!OpenForReading(ctx, arguments.files[1]))
        return kExitFailed;
    ForeignImport import = ImportForeignChannels(ForeignChannels(table, map), ctx.app.Doc, arguments.target, kEnglish);
    import.format = table.format;
    // A quoted cell may hold a line break or an escape sequence: each report line stays one
    // line, on the terminal and in the report file.
    QStringList lines = ForeignImportReportLines(import, arguments.target, kEnglish);
    for (QString& line : lines)
        line = EscapeControlCharacters(line);
    const QString report = lines.join(QLatin1Char('\n')) + QLatin1Char('\n');
    QTextStream(stdout) << report;
    if (!arguments.report.isEmpty())
        if (const WriteResult written = WriteFileAtomically(arguments.report, report.toUtf8()); !written)
            return Fail(FileWriteFailedText(written.failure, kEnglish));
    if (!import.result)
        return Fail(EscapeControlCharacters(import.problem));
    if (import.holdsChanges() && !arguments.acceptChanges)
        return Fail(Text(ForeignText::ReportRefused, kEnglish));
    if (!Present(ctx, ctx.session.applyForeignImport(import, arguments.files[0])))
        return kExitFailed;
    return SavePair(ctx, arguments.files[2]) ? kExitOk : kExitFailed;
}

} // namespace

int CommandImport(CliContext& ctx, const CliArguments& arguments)
{
    QByteArray bytes;
    if (const ChannelListFile read = ReadChannelListFile(arguments.files[0], bytes); read != ChannelListFile::Read)
        return Fail(read == ChannelListFile::TooLarge ? ChannelListTooLargeText(kEnglish)
                                                      : Text(Msg::FileError, kEnglish));
    const ForeignTable table = ReadForeignTable(bytes, kEnglish);
    if (table.format != ChannelListFormat::Own) {
        if (!table.problem.isEmpty())
            return Fail(EscapeControlCharacters(table.problem));
        return importForeign(ctx, arguments, table);
    }
    // This program's own list names its work modes and groups itself, and any refused row
    // refuses the whole list.
    if (arguments.targetGiven || !arguments.map.isEmpty())
        return Fail(QStringLiteral("--mode, --group and --map are for lists of other programs; this list names "
                                   "its own groups"));
    if (!OpenForReading(ctx, arguments.files[1]))
        return kExitFailed;
    // Every problem the import lists, not only the first dozen a message box shows.
    if (!Present(ctx, ctx.session.importChannels(arguments.files[0], std::numeric_limits<int>::max())))
        return kExitFailed;
    return SavePair(ctx, arguments.files[2]) ? kExitOk : kExitFailed;
}
