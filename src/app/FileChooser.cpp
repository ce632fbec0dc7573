#include "app/FileChooser.h"

#include "files/DataFile.h"

#include <QFileDialog>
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
    const QString name = QFileDialog::getOpenFileName(parent, QString(), QString(), filter);
    if (name.isEmpty())
        return std::nullopt;
    return name;
}

std::optional<QString> DialogFileChooser::chooseSave(QWidget* parent, const QString& filter, const QString& suggested)
{
    const QString name = QFileDialog::getSaveFileName(parent, QString(), suggested, filter);
    if (name.isEmpty())
        return std::nullopt;
    return SaveNameWithFilterExtension(name, filter);
}
