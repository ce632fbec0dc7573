#pragma once

#include <QString>

struct VersionTable;
struct ProgramPaths;
class ProgramLauncher;
class UserPrompt;

// Returns false when the target could not be started (caller reports it); shows
// MsgFailToStart itself when no version handles `other` (and returns true: handled).
bool LaunchVersion(const VersionTable& table, const ProgramPaths& paths, const QString& other, UserPrompt& prompt,
                   int language, ProgramLauncher& launcher);
