#pragma once

#include <QString>

// A path as a message shows it: native separators, control characters escaped.
QString PrintablePath(const QString& path);

// Paths: both "\" and "/" separate folders.
QString FileNameOf(const QString& path);
QString ParentFolder(const QString& path);
QString InstallRoot(const QString& programFolder);
