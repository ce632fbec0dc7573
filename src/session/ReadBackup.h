#pragma once

#include "files/ImageBackup.h"
#include "image/MemoryImage.h"
#include "link/CloneEngine.h"

#include <QString>

class Clock;

// Every read is kept, so that nothing a radio held is lost unnoticed.

// After a successful read: keeps the image the radio gave (the program's image, or the buffer
// of one radio of several) in BackupFolder(), named by the time and the radio's identity, with
// the port it came through beside it. A failure is for the caller to report; it never undoes
// the read.
BackupResult KeepReadBackup(const MemoryImage& image, const RadioIdentity& radio, const Clock& clock,
                            const ReadPort& port = {});
// The warning for a backup that could not be written, in the current language, with the file
// and the reason on a line of their own.
QString BackupFailedText(const BackupResult& result, int language);
