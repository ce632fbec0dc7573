#pragma once

#include "files/ImageBackup.h"
#include "image/MemoryImage.h"
#include "image/WrittenRange.h"
#include "link/CloneEngine.h"
#include "session/ReadBackup.h"

#include <QList>
#include <QString>

#include <optional>

class Clock;
class UserPrompt;

// What the main window and the command-line tool do around a transfer so that nothing on a
// radio is lost unnoticed: every read is kept as a backup (ReadBackup.h), and a write can be
// read back.

// The line that follows "Write Data Completed.": verified, the differences (addresses as
// 0x0000), or a read-back that did not complete.
QString VerifyReport(const VerifyOutcome& outcome, int language);

// The read-back after a write: begin() keeps the image just sent and starts reading the
// radio into the engine's image (the program's image, or the buffer of one radio of several) over the
// same port, with no question first (the user already agreed to the write); finish()
// compares and puts the sent image back, so the image is left as the write left it.
class WriteVerification {
public:
    // False when the engine cannot start (the port no longer opens); finish() is then not
    // needed and the outcome is a read-back that did not complete.
    bool begin(MemoryImage& image, CloneEngine& engine, const QString& device);
    // With the engine's finished() result.
    VerifyOutcome finish(MemoryImage& image, bool success);
    bool isRunning() const { return sent_.has_value(); }

private:
    std::optional<MemoryImage> sent_;
};
