/*
 * Lists the backup files of BackupFolder in a multi-selection tree and shows, for a single
 * selected backup, how it differs from the open document. refresh rebuilds backups_ and the tree
 * rows together, so row i always stands for backups_[i]; selectedBackups relies on that parallel
 * order. showSelected runs after every selection change to set the buttons and the differences
 * text. Open goes through the openBackup_ callback, and Delete asks first through the prompt and
 * then rebuilds the list.
 */
#include "app/BackupsWindow.h"

#include "document/DataRecord.h"
#include "files/ImageBackup.h"
#include "files/Paths.h"
#include "i18n/BackupTexts.h"
#include "session/UserPrompt.h"
#include "transfer/WritePreview.h"

#include <QDir>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTreeWidget>
#include <QVBoxLayout>

namespace {

// Tree column indices in header order; kColumns comes after the last column and so equals their
// count.
enum Column { kWhen, kModel, kFirmware, kSize, kColumns };

} // namespace

BackupsWindow::BackupsWindow(const RadioDocument& doc, int language, UserPrompt& prompt,
                             std::function<bool(const QString&)> openBackup, QWidget* parent)
    : QDialog(parent), doc_(doc), language_(language), prompt_(prompt), openBackup_(std::move(openBackup))
{
    const int lang = language_;
    setObjectName(QStringLiteral("FrmBackups"));
    setWindowTitle(Text(BackupText::WindowTitle, lang));

    folder_ = new QLabel;
    folder_->setObjectName(QStringLiteral("folderLabel"));
    folder_->setTextInteractionFlags(Qt::TextSelectableByMouse);
    list_ = new QTreeWidget;
    list_->setObjectName(QStringLiteral("backupList"));
    // The list has no caption of its own: a screen reader names it after the window.
    list_->setAccessibleName(windowTitle());
    list_->setRootIsDecorated(false);
    list_->setSelectionMode(QAbstractItemView::ExtendedSelection);
    // The header labels must follow the Column order, because items set their texts by these
    // indices.
    list_->setHeaderLabels({Text(BackupText::ColumnWhen, lang), Text(BackupText::ColumnModel, lang),
                            Text(BackupText::ColumnFirmware, lang), Text(BackupText::ColumnSize, lang)});
    list_->header()->setStretchLastSection(false);
    // With no stretched last section, every column takes just the width of its widest text.
    list_->header()->setSectionResizeMode(QHeaderView::ResizeToContents);
    auto* differencesLabel = new QLabel(Text(BackupText::Differences, lang));
    differences_ = new QPlainTextEdit;
    differences_->setObjectName(QStringLiteral("differences"));
    differences_->setReadOnly(true);
    differences_->setLineWrapMode(QPlainTextEdit::NoWrap);
    // The buddy makes the label's access key move focus to the read-only text.
    differencesLabel->setBuddy(differences_);

    open_ = new QPushButton(Text(BackupText::ButtonOpen, lang));
    open_->setObjectName(QStringLiteral("openButton"));
    open_->setDefault(true);
    delete_ = new QPushButton(Text(BackupText::ButtonDelete, lang));
    delete_->setObjectName(QStringLiteral("deleteButton"));
    auto* close = new QPushButton(Text(BackupText::ButtonClose, lang));
    close->setObjectName(QStringLiteral("closeButton"));
    auto* buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(open_);
    buttons->addWidget(delete_);
    buttons->addWidget(close);

    auto* layout = new QVBoxLayout(this);
    layout->addWidget(folder_);
    // The list and the differences share spare height in a 3:2 ratio.
    layout->addWidget(list_, 3);
    layout->addWidget(differencesLabel);
    layout->addWidget(differences_, 2);
    layout->addLayout(buttons);
    resize(640, 480);

    // Every selection change, including those made with keys, refreshes the buttons and the
    // differences text.
    connect(list_, &QTreeWidget::itemSelectionChanged, this, &BackupsWindow::showSelected);
    connect(list_, &QTreeWidget::itemDoubleClicked, this, [this] { openSelected(); });
    connect(open_, &QPushButton::clicked, this, &BackupsWindow::openSelected);
    connect(delete_, &QPushButton::clicked, this, &BackupsWindow::deleteSelected);
    connect(close, &QPushButton::clicked, this, &QDialog::reject);

    // The first fill happens before focus is set, so the window opens with the list focused and
    // the first backup selected.
    refresh();
    list_->setFocus();
}

void BackupsWindow::keyPressEvent(QKeyEvent* event)
{
    // The list leaves the Delete key to the window: it does what the button does.
    if (event->key() == Qt::Key_Delete && event->modifiers() == Qt::NoModifier) {
        deleteSelected();
        return;
    }
    QDialog::keyPressEvent(event);
}

void BackupsWindow::refresh()
{
    const int lang = language_;
    const QString folder = BackupFolder();
    folder_->setText(Text(BackupText::Folder, lang).arg(QDir::toNativeSeparators(folder)));
    // The selected paths are taken before the rebuild, since selectedBackups reads the old rows;
    // matching by path keeps a selection even when backups shift position.
    QStringList selected;
    for (const BackupEntry& entry : selectedBackups())
        selected.append(entry.path);

    backups_ = ListBackups(folder);
    // The blocker silences list_ until the function returns, so clearing and refilling don't call
    // showSelected once per item; it is called explicitly at the end instead.
    const QSignalBlocker quiet(list_);
    list_->clear();
    for (const BackupEntry& entry : backups_) {
        auto* item = new QTreeWidgetItem(list_);
        item->setText(kWhen, entry.when.toString(QStringLiteral("yyyy-MM-dd HH:mm:ss")));
        item->setText(kModel, entry.model);
        item->setText(kFirmware, entry.firmware);
        item->setText(kSize, Text(BackupText::SizeBytes, lang).arg(entry.size));
        item->setTextAlignment(kSize, Qt::AlignRight | Qt::AlignVCenter);
        item->setToolTip(kWhen, QDir::toNativeSeparators(entry.path));
        item->setSelected(selected.contains(entry.path));
    }
    // When nothing could be reselected, as on the first fill or after the selected backups were
    // deleted, the first row becomes current and selected.
    if (list_->selectedItems().isEmpty() && list_->topLevelItemCount() > 0) {
        list_->setCurrentItem(list_->topLevelItem(0));
        list_->topLevelItem(0)->setSelected(true);
    }
    showSelected();
}

QList<BackupEntry> BackupsWindow::selectedBackups() const
{
    QList<BackupEntry> selected;
    // Bounding by both counts keeps the index within backups_ even if the two sizes ever differ.
    for (int row = 0; row < list_->topLevelItemCount() && row < backups_.size(); ++row) {
        if (list_->topLevelItem(row)->isSelected())
            selected.append(backups_[row]);
    }
    return selected;
}

void BackupsWindow::showSelected()
{
    const int lang = language_;
    const QList<BackupEntry> selected = selectedBackups();
    // Open needs exactly one backup; Delete takes one or more.
    open_->setEnabled(selected.size() == 1);
    delete_->setEnabled(!selected.isEmpty());
    // An empty folder shows the NoBackups text whatever is selected.
    if (backups_.isEmpty()) {
        differences_->setPlainText(Text(BackupText::NoBackups, lang));
        return;
    }
    if (selected.size() != 1) {
        differences_->clear();
        return;
    }
    const BackupEntry& entry = selected.first();
    const std::optional<MemoryImage> image = ReadImageFile(entry.path);
    // A file that can't be read as an image is reported with its file name and byte size instead
    // of differences.
    if (!image) {
        differences_->setPlainText(Text(BackupText::NotAnImage, lang).arg(FileNameOf(entry.path)).arg(entry.size));
        return;
    }
    const QStringList lines = DifferencesFromImage(doc_, *image, lang);
    differences_->setPlainText(lines.isEmpty() ? Text(BackupText::NoDifference, lang) : lines.join(QLatin1Char('\n')));
}

void BackupsWindow::openSelected()
{
    const QList<BackupEntry> selected = selectedBackups();
    if (selected.size() != 1)
        return;
    // An empty callback, or one returning false, leaves the window open.
    if (openBackup_ && openBackup_(selected.first().path))
        accept();
}

void BackupsWindow::deleteSelected()
{
    const QList<BackupEntry> selected = selectedBackups();
    if (selected.isEmpty())
        return;
    const int lang = language_;
    // Only an Ok answer continues; the message is given the number of selected backups.
    if (prompt_.ask(PromptId::DeleteBackups, Text(BackupText::DeleteConfirm, lang).arg(selected.size()),
                    PromptButtons::OkCancel, PromptIcon::Exclamation) != PromptAnswer::Ok)
        return;
    // DeleteBackups returns the paths it could not remove; the list is rebuilt before the failure
    // message so it already shows what is left.
    const QStringList failed = DeleteBackups(selected);
    refresh();
    if (!failed.isEmpty()) {
        QStringList shown;
        for (const QString& path : failed)
            shown.append(QDir::toNativeSeparators(path));
        prompt_.tell(PromptId::DeleteBackupsFailed,
                     Text(BackupText::DeleteFailed, lang) + QLatin1Char('\n') + shown.join(QLatin1Char('\n')),
                     PromptIcon::Critical);
    }
}
