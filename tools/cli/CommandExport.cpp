/*
 * Writes the opened data file's channels to the second file. The default is CSV, --json writes the
 * whole document as JSON, and --format chirp writes a chirp CSV. The chirp export first prints its
 * report lines on standard output.
 */
#include "CliContext.h"
#include "Commands.h"

#include "document/PlainText.h"
#include "files/ChannelCsv.h"
#include "files/ChirpExport.h"
#include "files/DocumentJson.h"
#include "files/FileAccess.h"
#include "files/WriteFailureText.h"
#include "i18n/Texts.h"

#include <QTextStream>

int CommandExport(CliContext& ctx, const CliArguments& arguments)
{
    // The two outputs cannot be combined, and this is checked before the input file is even
    // opened.
    if (arguments.json && arguments.chirp)
        return Fail(QStringLiteral("--json and --format chirp exclude each other"));
    if (!OpenForReading(ctx, arguments.files[0]))
        return kExitFailed;
    QByteArray bytes;
    if (arguments.chirp) {
        // The chirp export is limited to the work mode and group taken from the command line.
        const ChirpExport exported =
            ChannelsToChirpCsv(ctx.app.Doc, {arguments.target.mode, arguments.target.group}, kEnglish);
        // Lines name channels and groups by the file's own texts: escaped, one line each.
        QStringList lines = exported.report;
        for (QString& line : lines)
            line = EscapeControlCharacters(line);
        QTextStream(stdout) << lines.join(QLatin1Char('\n')) << '\n';
        bytes = exported.csv;
    } else {
        bytes = arguments.json ? DocumentToJson(ctx.app.Doc) : ChannelsToCsv(ctx.app.Doc);
    }
    if (const WriteResult written = WriteFileAtomically(arguments.files[1], bytes); !written)
        return Fail(FileWriteFailedText(written.failure, kEnglish));
    return kExitOk;
}
