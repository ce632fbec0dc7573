/*
 * Opens the data file named first and writes its channel list as an A4 PDF to the second file, in
 * the settings' language. On failure the message names the output file and the reason.
 */
#include "CliContext.h"
#include "Commands.h"

#include "files/ChannelListPdf.h"
#include "files/WriteFailureText.h"
#include "i18n/GridTexts.h"

int CommandPrint(CliContext& ctx, const CliArguments& arguments)
{
    if (!OpenForReading(ctx, arguments.files[0]))
        return kExitFailed;
    if (const WriteResult written =
            WriteChannelListPdf(ctx.app.Doc, ctx.app.Settings.LanguageIndex, arguments.files[1], PaperSize::A4);
        !written)
        return Fail(Text(GridText::PdfFailed, kEnglish).arg(arguments.files[1]) + QLatin1Char('\n') +
                    WriteFailureLine(written.failure, kEnglish));
    return kExitOk;
}
