#pragma once

#include <QString>
#include <QStringList>

// What the user worked on last, kept per user in the program's own settings store (the one
// that also holds the window placement), so that two users of one installation do not see
// each other's files.

// File > Recent Files holds this many data files, newest first.
constexpr int kMaxRecentFiles = 8;

// The list with path in front: once only (the same file reached by another spelling of its
// path counts as the same), and no longer than kMaxRecentFiles.
QStringList WithRecentFile(const QStringList& list, const QString& path);
// The list without path.
QStringList WithoutRecentFile(const QStringList& list, const QString& path);

// The stored list; entries a damaged store holds that are not absolute paths are dropped.
QStringList LoadRecentFiles();
void SaveRecentFiles(const QStringList& list);

// The folder the last file dialog was left in; empty when none was used yet or it is gone.
QString LoadLastFolder();
void SaveLastFolder(const QString& folder);
