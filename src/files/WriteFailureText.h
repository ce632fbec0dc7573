#pragma once

#include "files/FileAccess.h"

#include <QString>

// "<file>: <reason>", the line that follows a failed write's own message.
QString WriteFailureLine(const WriteFailure& failure, int language);
// "file error." and, on the next line, the file and the reason.
QString FileWriteFailedText(const WriteFailure& failure, int language);
