#pragma once

#include "files/FileAccess.h"

#include <QString>
#include <QStringList>

#include <functional>
#include <memory>

class QLockFile;

struct AppState;
struct DocumentState;
class UserPrompt;
class ProgramLauncher;

// The document's own data file pair, read into and written from the program's state with the
// questions and messages that go with it. The byte layouts and the tests of a pair are the data
// file format's; this adds whose document it is and what the user is told.

enum class OpenResult { Opened, Refused };
// Opens the pair at state.DocState.DocPath with the version and length tests. beforeCommit is
// called once the pair has passed every test, just before it replaces the document: a refused
// file never gets that far, and the document and everything showing it stay as they were.
// note, when given, gets what to tell about a pair that opened but whose channel file is a link.
OpenResult OpenDataFile(AppState& app, UserPrompt& prompt, ProgramLauncher& launcher,
                        const std::function<void()>& beforeCommit = {}, QString* note = nullptr);
// Takes the lock of the pair at dataFilePath (NAME.dat.lock beside it) for a save. Another
// saver's lock is waited for up to 5 seconds (prompt.note says so); then false, with the line
// that names the program and process holding it in refusal. A lock whose process is gone is
// taken over. Where no lock file can be made at all, or the files live where no other process
// sees them (a store in memory), true without a lock.
bool LockPairForSaving(const QString& dataFilePath, UserPrompt& prompt, int language, std::unique_ptr<QLockFile>& lock,
                       QString& refusal);
// Saves the document to the pair at DocPath under its lock; false after "file error.".
bool SaveDataFile(AppState& app, UserPrompt& prompt);
// The same, with the files already in alongside: all of them are put in place or none.
bool SaveDataFile(AppState& app, UserPrompt& prompt, AtomicFileSet& alongside);
// Before a file that is not a pair (a CSV list, a PDF) is written at path: where it would replace
// one of the files it is made from (the open document's pair) or some pair's .dat or .fre, the
// user decides; true to go on.
bool MayWriteOutput(const QString& path, const QStringList& inputs, int language, UserPrompt& prompt);
// The open document's own pair, none for a document without a file.
QStringList DocumentPairFiles(const DocumentState& state);
// A template that cannot be used leaves the document as it is and snapshots it.
bool LoadTemplate(AppState& app, const QString& dataFilePath);
bool LoadNewTemplate(AppState& app);
bool LoadInitTemplate(AppState& app);
QString NewTemplatePath(const AppState& app);
QString InitTemplatePath(const AppState& app);
