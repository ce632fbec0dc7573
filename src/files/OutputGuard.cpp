/*
 * Keeps a write of a non-pair file away from files that matter. IsSameFile compares absolute paths
 * first, then canonical paths (which resolve symbolic links), then on Unix device and inode
 * numbers (which catch hard links). NonPairOutputClash checks the output against every input
 * before checking for an existing pair file.
 */
#include "files/OutputGuard.h"

#include "files/DataFile.h"

#include <QFile>
#include <QFileInfo>

#ifdef Q_OS_UNIX
#include <sys/stat.h>
#endif

bool IsSameFile(const QString& a, const QString& b)
{
    const QFileInfo x(a);
    const QFileInfo y(b);
    // Equal absolute paths count as one file even when it does not exist yet.
    if (x.absoluteFilePath() == y.absoluteFilePath())
        return true;
    // A missing file has no canonical path and no inode, so only the path test above can match it.
    if (!x.exists() || !y.exists())
        return false;
    if (x.canonicalFilePath() == y.canonicalFilePath())
        return true;
#ifdef Q_OS_UNIX
    struct stat first {};
    struct stat second {};
    // Both stat calls must succeed. The same device and inode mean the two names are one file.
    return ::stat(QFile::encodeName(a).constData(), &first) == 0 &&
           ::stat(QFile::encodeName(b).constData(), &second) == 0 && first.st_dev == second.st_dev &&
           first.st_ino == second.st_ino;
#else
    // On other platforms, hard links are not recognised.
    return false;
#endif
}

OutputClash NonPairOutputClash(const QString& output, const QStringList& inputs)
{
    // Inputs are checked first, so a .dat file that is also an input reports IsInput.
    for (const QString& input : inputs) {
        if (IsSameFile(output, input))
            return OutputClash::IsInput;
    }
    const QFileInfo info(output);
    const QString suffix = info.suffix();
    // Only an existing file counts, and the suffix is compared without regard to case: "radio.DAT"
    // clashes, while a new "out.dat" does not.
    if (info.exists() && (suffix.compare(QStringLiteral("dat"), Qt::CaseInsensitive) == 0 ||
                          suffix.compare(QStringLiteral("fre"), Qt::CaseInsensitive) == 0))
        return OutputClash::IsPairFile;
    return OutputClash::None;
}

QStringList PairFiles(const QString& dataFilePath)
{
    // The channel file's name comes from ChannelFilePath, the same rule the pair reader uses.
    return {dataFilePath, ChannelFilePath(dataFilePath)};
}
