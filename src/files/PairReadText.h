#pragma once

#include "files/DataFile.h"

#include <QString>

// The line under a refused open's own message ("file error.", "Unknown version Of DataFile!",
// "Fail to start the software. This version does not exist."): the file and why it did not
// open. Empty when the read found no reason to give (a version another program handles).
QString PairReadReasonLine(const DataFileRead& read, const QString& path, int language);
// The message and, on the next line, the file and the reason.
QString PairReadFailedText(const QString& message, const DataFileRead& read, const QString& path, int language);
// What to say about a pair that opened with a channel file that is a link; empty when it is none.
QString LinkedChannelFileNote(const DataFileRead& read, const QString& path, int language);
