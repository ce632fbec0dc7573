/*
 * Formats a failed write as a line with the escaped path and a localized reason, or as that line
 * under the generic file-error message.
 */
#include "files/WriteFailureText.h"

#include "files/Paths.h"
#include "i18n/FileWriteTexts.h"
#include "i18n/Texts.h"

QString WriteFailureLine(const WriteFailure& failure, int language)
{
    // The path goes through PrintablePath, so control characters in a name cannot break the
    // message or reach a terminal.
    return WriteReasonText(WriteReason::Line, language)
        .arg(PrintablePath(failure.path), WriteErrorText(failure.error, language));
}

QString FileWriteFailedText(const WriteFailure& failure, int language)
{
    return Text(Msg::FileError, language) + QLatin1Char('\n') + WriteFailureLine(failure, language);
}
