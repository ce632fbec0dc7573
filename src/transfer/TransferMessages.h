#pragma once

#include "session/DocumentSession.h"

#include <QList>
#include <QString>

#include <optional>

// What the user is told when a read or a write to the radio has ended, the same in the window
// and in the command-line tool.

// Where a read's backup was kept, when one was written.
std::optional<QString> BackupKeptText(const SessionResult& result, int language);
// The messages of a finished transfer: after a read the completion names where the radio's
// data was kept; after a write that was read back, the completion and what the read-back found
// are one message, a warning when the radio holds something else.
QList<SessionMessage> FinishedTransferMessages(const SessionResult& result, int language);
