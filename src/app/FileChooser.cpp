#include "app/FileChooser.h"

#include "files/DataFile.h"
#include "settings/RecentFiles.h"

#include <QDir>
#include <QFileDialog>
#include <QFileInfo>
#include <QRegularExpression>

QString SaveNameWithFilterExtension(const QString& name, const QString& filter)
{
    static const QRegularExpression firstPattern(QStringLiteral("\\*\\.([A-Za-z0-9]+)"));
    const QRegularExpressionMatch match = firstPattern.match(filter);
    // The channel file's name is made from the data file's extension; without one it would
    // take the end of the name itself.
    return WithExtension(name, match.hasMatch() ? match.captured(1) : QStringLiteral("dat"));
}

std::optional<QString> DialogFileChooser::chooseOpen(QWidget* parent, const QString& filter)
{
    const QString name = QFileDialog::getOpenFileName(parent, QString(), LoadLastFolder(), filter);
    if (name.isEmpty())
        return std::nullopt;
    SaveLastFolder(QFileInfo(name).absolutePath());
    return name;
}

std::optional<QString> DialogFileChooser::chooseSave(QWidget* parent, const QString& filter, const QString& suggested)
{
    // A name without a folder (a new document's) goes where the user last saved or opened
    // something; a file's own folder stays where it is.
    QString start = suggested;
    if (const QString folder = LoadLastFolder(); !folder.isEmpty() && QFileInfo(suggested).isRelative())
        start = QDir(folder).filePath(suggested);
    const QString name = QFileDialog::getSaveFileName(parent, QString(), start, filter);
    if (name.isEmpty())
        return std::nullopt;
    SaveLastFolder(QFileInfo(name).absolutePath());
    return SaveNameWithFilterExtension(name, filter);
}
