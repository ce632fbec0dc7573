#include "app/RecentFilesMenu.h"

#include "settings/RecentFiles.h"

#include <QDir>
#include <QMenu>

RecentFilesMenu::RecentFilesMenu(QMenu& menu, QObject* parent) : QObject(parent), menu_(menu), files_(LoadRecentFiles())
{
    fill();
}

void RecentFilesMenu::remember(const QString& path)
{
    // Another instance may have added files since this one started: its list is kept too.
    files_ = WithRecentFile(LoadRecentFiles(), path);
    SaveRecentFiles(files_);
    fill();
}

void RecentFilesMenu::forget(const QString& path)
{
    files_ = WithoutRecentFile(files_, path);
    SaveRecentFiles(files_);
    fill();
}

void RecentFilesMenu::fill()
{
    menu_.clear();
    int number = 1;
    for (const QString& path : std::as_const(files_)) {
        // Numbered 1..8 as access keys; an "&" in a folder's name is shown, not taken as one.
        QString caption = QDir::toNativeSeparators(path);
        caption.replace(QLatin1Char('&'), QStringLiteral("&&"));
        QAction* entry = menu_.addAction(QLatin1Char('&') + QString::number(number) + QLatin1Char(' ') + caption);
        entry->setObjectName(QStringLiteral("mnuFileRecent") + QString::number(number));
        connect(entry, &QAction::triggered, this, [this, path] { emit chosen(path); });
        ++number;
    }
    menu_.setEnabled(!files_.isEmpty());
}
