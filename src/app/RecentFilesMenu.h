#pragma once

#include <QObject>
#include <QStringList>

class QMenu;

// File > Recent Files: the data files opened or saved last, numbered as access keys. The list
// is the user's and shared by every running instance of the program.
class RecentFilesMenu final : public QObject {
    Q_OBJECT
public:
    RecentFilesMenu(QMenu& menu, QObject* parent = nullptr);

    QStringList files() const { return files_; }
    // The file goes to the top of the list.
    void remember(const QString& path);
    // A file that is gone comes off the list.
    void forget(const QString& path);

signals:
    void chosen(const QString& path);

private:
    void fill();

    QMenu& menu_;
    QStringList files_;
};
