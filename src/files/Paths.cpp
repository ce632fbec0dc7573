/*
 * Path helpers that work on the text alone, never on the disk, and treat "\" and "/" alike.
 */
#include "files/Paths.h"

#include "document/PlainText.h"

#include <QDir>

#include <algorithm>

namespace {
qsizetype lastSeparator(const QString& path)
{
    // lastIndexOf gives -1 when a separator is absent, so max picks the later of the two, or -1
    // when there is neither.
    return std::max(path.lastIndexOf(QLatin1Char('\\')), path.lastIndexOf(QLatin1Char('/')));
}
} // namespace

QString PrintablePath(const QString& path)
{
    return EscapeControlCharacters(QDir::toNativeSeparators(path));
}

QString FileNameOf(const QString& path)
{
    const qsizetype sep = lastSeparator(path);
    // With no separator, the whole text is the file name.
    return sep < 0 ? path : path.mid(sep + 1);
}

QString ParentFolder(const QString& path)
{
    const qsizetype sep = lastSeparator(path);
    // position counted from 1 must be 2 or later, i.e. index 1 or later
    if (sep >= 1)
        return path.left(sep);
    // A separator at index 0 ("/x") or none at all returns the path unchanged, so a root never
    // becomes empty.
    return path;
}

QString InstallRoot(const QString& programFolder)
{
    QString folder = programFolder;
    // Trailing separators are dropped, but one character is always kept so "/" survives.
    // "DIR/V200/" becomes "DIR/V200", whose parent is "DIR".
    while (folder.size() > 1 && (folder.endsWith(QLatin1Char('/')) || folder.endsWith(QLatin1Char('\\'))))
        folder.chop(1);
    return ParentFolder(folder);
}
