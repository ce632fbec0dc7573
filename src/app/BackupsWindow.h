#pragma once

#include "files/BackupCatalog.h"

#include <QDialog>
#include <QList>

#include <functional>

class QLabel;
class QPlainTextEdit;
class QPushButton;
class QTreeWidget;
struct RadioDocument;
class UserPrompt;

// File > Backups...: the backups of every read, newest first, with what the selected one holds
// differently from the open document. Open hands the backup to openBackup (which makes it the
// document, as one undo step) and closes the window; Delete removes the selected backups after
// a question.
class BackupsWindow final : public QDialog {
    Q_OBJECT
public:
    // `doc` is the open document, which the differences are measured against.
    BackupsWindow(const RadioDocument& doc, int language, UserPrompt& prompt,
                  std::function<bool(const QString&)> openBackup, QWidget* parent = nullptr);

    QTreeWidget* list() const { return list_; }
    QPlainTextEdit* differences() const { return differences_; }
    const QList<BackupEntry>& backups() const { return backups_; }
    // Reads the folder again, keeping the selection where it can.
    void refresh();

protected:
    void keyPressEvent(QKeyEvent* event) override;

private:
    void showSelected();
    void openSelected();
    void deleteSelected();
    QList<BackupEntry> selectedBackups() const;

    const RadioDocument& doc_;
    int language_;
    UserPrompt& prompt_;
    std::function<bool(const QString&)> openBackup_;
    QList<BackupEntry> backups_;
    QLabel* folder_ = nullptr;
    QTreeWidget* list_ = nullptr;
    QPlainTextEdit* differences_ = nullptr;
    QPushButton* open_ = nullptr;
    QPushButton* delete_ = nullptr;
};
