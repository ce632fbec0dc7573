#pragma once

#include <QString>
#include <QStringList>

// Whether two names are one file: the same path, a symbolic link to it, or another name of it
// (a hard link). A name that does not exist is one file with another only when the paths agree.
bool IsSameFile(const QString& a, const QString& b);

// What a file that is not a data file pair (a CSV list, JSON, a report, an image, a WAV, a PDF)
// would replace if written at output: one of the inputs of the command writing it, or the file
// of some data file pair (an existing .dat or .fre). The inputs are every file read, the
// channel files of input pairs included.
enum class OutputClash { None, IsInput, IsPairFile };
OutputClash NonPairOutputClash(const QString& output, const QStringList& inputs);

// The files of the pair at dataFilePath: the data file and its channel file.
QStringList PairFiles(const QString& dataFilePath);
