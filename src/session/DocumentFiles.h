#pragma once

#include "files/FileAccess.h"

#include <QString>

#include <functional>

struct AppState;
class UserPrompt;
class ProgramLauncher;

// The document's own data file pair, read into and written from the program's state with the
// questions and messages that go with it. The byte layouts and the tests of a pair are the data
// file format's; this adds whose document it is and what the user is told.

enum class OpenResult { Opened, Refused };
// Opens the pair at state.DocState.DocPath with the version and length tests. beforeCommit is
// called once the pair has passed every test, just before it replaces the document: a refused
// file never gets that far, and the document and everything showing it stay as they were.
OpenResult OpenDataFile(AppState& app, UserPrompt& prompt, ProgramLauncher& launcher,
                        const std::function<void()>& beforeCommit = {});
// Saves the document to the pair at DocPath; false after "file error.".
bool SaveDataFile(AppState& app, UserPrompt& prompt);
// The same, with the files already in alongside: all of them are put in place or none.
bool SaveDataFile(AppState& app, UserPrompt& prompt, AtomicFileSet& alongside);
// A template that cannot be used leaves the document as it is and snapshots it.
bool LoadTemplate(AppState& app, const QString& dataFilePath);
bool LoadNewTemplate(AppState& app);
bool LoadInitTemplate(AppState& app);
QString NewTemplatePath(const AppState& app);
QString InitTemplatePath(const AppState& app);
