/*
 * Builds and runs the merge dialog. Backup images and any files the user chooses are listed as
 * sources, and the user picks a source mode and group, a target group and a rule for numbers
 * already in use. A change of source rereads it into source_ through readSource. Any change of
 * source, mode, group or rule reruns updatePreview, which merges into a throwaway copy of the open
 * document and shows the report. OK is enabled only while that trial would change something, and
 * request() turns the current controls into the MergeRequest that the caller applies.
 */
#include "app/MergeWindow.h"

#include "app/DialogParts.h"
#include "app/FileChooser.h"
#include "document/DataRecord.h"
#include "document/GroupNames.h"
#include "files/BackupCatalog.h"
#include "files/VersionTable.h"
#include "i18n/MergeTexts.h"
#include "i18n/Texts.h"
#include "rules/ChannelRules.h"

#include <QButtonGroup>
#include <QComboBox>
#include <QGridLayout>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

#include <algorithm>
#include <memory>

namespace {

// Item data role that holds each source entry's MergeSourceKind, next to the path stored in
// Qt::UserRole, so that readSource knows how to read the path.
constexpr int kSourceKindRole = Qt::UserRole + 1;

// The buddy lets the label's mnemonic move the focus to the control it names.
QLabel* mergeLabel(const QString& text, QWidget* buddy, QWidget* parent)
{
    auto* label = new QLabel(text, parent);
    label->setBuddy(buddy);
    return label;
}

} // namespace

MergeWindow::MergeWindow(const RadioDocument& doc, const VersionTable& versions, int language, FileChooser& files,
                         const QString& backupFolder, QWidget* parent)
    : QDialog(parent), doc_(doc), versions_(versions), files_(files), language_(language)
{
    setObjectName(QStringLiteral("FrmMergeChannels"));
    setWindowTitle(Text(MergeText::Title, language_));

    sources_ = new QComboBox(this);
    sources_->setObjectName(QStringLiteral("sourceList"));
    sources_->setMinimumContentsLength(36);
    // Every complete backup of a read, newest first; files chosen with File... go above them.
    for (const BackupEntry& entry : ListBackups(backupFolder))
        if (entry.isImage()) {
            sources_->addItem(MergeSourceLabel(MergeSourceKind::Backup, entry.path, language_), entry.path);
            // The kind goes on the item just appended, which is at count() - 1.
            sources_->setItemData(sources_->count() - 1, int(MergeSourceKind::Backup), kSourceKindRole);
        }
    file_ = new QPushButton(Text(MergeText::FileButton, language_), this);
    file_->setObjectName(QStringLiteral("fileButton"));
    // With autoDefault off, Enter in the dialog does not press File... in place of OK.
    file_->setAutoDefault(false);

    fromMode_ = new QComboBox(this);
    fromMode_->setObjectName(QStringLiteral("fromModeList"));
    fromMode_->addItems({WorkModeName(kModeCB), WorkModeName(kModeHF)});
    // The list's indexes are used as mode numbers: request() compares them with kModeHF, and
    // CurGroup is indexed by them.
    fromMode_->setCurrentIndex(ActiveMode(doc.Data));
    fromGroup_ = new QComboBox(this);
    fromGroup_->setObjectName(QStringLiteral("fromGroupList"));
    toGroup_ = new QComboBox(this);
    toGroup_->setObjectName(QStringLiteral("groupList"));

    skip_ = new QRadioButton(Text(MergeText::TakenSkip, language_), this);
    skip_->setObjectName(QStringLiteral("takenSkip"));
    replace_ = new QRadioButton(Text(MergeText::TakenReplace, language_), this);
    replace_->setObjectName(QStringLiteral("takenReplace"));
    next_ = new QRadioButton(Text(MergeText::TakenNext, language_), this);
    next_->setObjectName(QStringLiteral("takenNext"));
    auto* taken = new QButtonGroup(this);
    for (QRadioButton* button : {skip_, replace_, next_})
        taken->addButton(button);
    // Skipping overwrites nothing of the document, so it is what OK does unless told otherwise.
    skip_->setChecked(true);

    preview_ = MakeReportView(QStringLiteral("preview"), QSize(520, 200), this);

    const OkCancelButtons okCancel = MakeOkCancel(*this, language_);
    ok_ = okCancel.ok;
    QPushButton* cancel = okCancel.cancel;

    auto* takenBox = new QVBoxLayout;
    takenBox->addWidget(new QLabel(Text(MergeText::TakenLabel, language_), this));
    for (QRadioButton* button : {skip_, replace_, next_})
        takenBox->addWidget(button);

    auto* layout = new QGridLayout(this);
    layout->addWidget(mergeLabel(Text(MergeText::SourceLabel, language_), sources_, this), 0, 0);
    layout->addWidget(sources_, 0, 1, 1, 2);
    layout->addWidget(file_, 0, 3);
    layout->addWidget(mergeLabel(Text(MergeText::FromModeLabel, language_), fromMode_, this), 1, 0);
    layout->addWidget(fromMode_, 1, 1);
    layout->addWidget(mergeLabel(Text(MergeText::FromGroupLabel, language_), fromGroup_, this), 1, 2);
    layout->addWidget(fromGroup_, 1, 3);
    layout->addWidget(mergeLabel(Text(MergeText::ToGroupLabel, language_), toGroup_, this), 2, 2);
    layout->addWidget(toGroup_, 2, 3);
    layout->addLayout(takenBox, 3, 0, 1, 4);
    layout->addWidget(mergeLabel(Text(MergeText::PreviewLabel, language_), preview_, this), 4, 0, 1, 4);
    layout->addWidget(preview_, 5, 0, 1, 4);
    layout->addWidget(ok_, 6, 2);
    layout->addWidget(cancel, 6, 3);
    layout->setColumnStretch(1, 1);
    layout->setColumnStretch(3, 1);

    // The groups must be filled before the target is preselected, since the range check below
    // reads toGroup_->count().
    fillGroups();
    // The group on show in the channel window takes the channels, unless the user says otherwise.
    const int shown = doc_.Data.CurGroup[fromMode_->currentIndex()];
    // CurGroup holds a 1-based group number: with 10 groups, a shown group of 3 selects index 2,
    // while 0 or 11 falls back to the first group.
    toGroup_->setCurrentIndex(shown >= 1 && shown <= toGroup_->count() ? shown - 1 : 0);

    connect(sources_, &QComboBox::currentIndexChanged, this, [this] {
        // The source must be reread before the preview, which merges from source_.
        readSource();
        updatePreview();
    });
    connect(file_, &QPushButton::clicked, this, [this] { chooseFile(); });
    connect(fromMode_, &QComboBox::currentIndexChanged, this, [this] {
        fillGroups();
        updatePreview();
    });
    for (QComboBox* list : {fromGroup_, toGroup_})
        connect(list, &QComboBox::currentIndexChanged, this, [this] { updatePreview(); });
    // buttonToggled fires for the button turned off as well as the one turned on, so filtering on
    // `on` builds the preview once per change.
    connect(taken, &QButtonGroup::buttonToggled, this, [this](QAbstractButton*, bool on) {
        if (on)
            updatePreview();
    });
    // The selections made above came before the connections existed, so the first read and preview
    // are run here by hand.
    readSource();
    updatePreview();
    sources_->setFocus();
}

QRadioButton* MergeWindow::takenButton(TakenNumber taken) const
{
    switch (taken) {
    case TakenNumber::Replace:
        return replace_;
    case TakenNumber::Next:
        return next_;
    case TakenNumber::Skip:
        break;
    }
    // Skip and any value outside the listed cases both give the Skip button.
    return skip_;
}

MergeRequest MergeWindow::request() const
{
    MergeRequest request;
    request.mode = fromMode_->currentIndex() == kModeHF ? WorkMode::HF : WorkMode::CB;
    // Both group lists start at group 1, so index + 1 gives the 1-based group number the merge
    // expects.
    request.fromGroup = fromGroup_->currentIndex() + 1;
    request.toGroup = toGroup_->currentIndex() + 1;
    request.taken = replace_->isChecked() ? TakenNumber::Replace
                    : next_->isChecked()  ? TakenNumber::Next
                                          : TakenNumber::Skip;
    return request;
}

void MergeWindow::chooseFile()
{
    const std::optional<QString> chosen = files_.chooseOpen(this, Text(MergeText::FileFilter, language_));
    // A cancelled chooser gives no value, and an empty path is ignored in the same way.
    if (!chosen || chosen->isEmpty())
        return;
    const MergeSourceKind kind = MergeSourceKindOf(*chosen);
    // The chosen file goes at the top, above the backups, and selecting it hands the reading and
    // the preview to the currentIndexChanged connection.
    sources_->insertItem(0, MergeSourceLabel(kind, *chosen, language_), *chosen);
    sources_->setItemData(0, int(kind), kSourceKindRole);
    sources_->setCurrentIndex(0);
}

void MergeWindow::readSource()
{
    const int at = sources_->currentIndex();
    // With no backups and no chosen file the list is empty, so source_ is cleared and isRead()
    // reports false.
    if (at < 0) {
        source_ = {};
        return;
    }
    source_ = ReadMergeSource(MergeSourceKind(sources_->itemData(at, kSourceKindRole).toInt()),
                              sources_->itemData(at).toString(), versions_, language_);
}

void MergeWindow::fillGroups()
{
    // The memory view holds no numbered channels.
    for (QComboBox* list : {fromGroup_, toGroup_})
        FillGroupList(*list, fromMode_->currentIndex());
}

void MergeWindow::updatePreview()
{
    // OK is turned off first, so every early return leaves it disabled.
    ok_->setEnabled(false);
    if (sources_->currentIndex() < 0) {
        preview_->setPlainText(Text(MergeText::NoSource, language_));
        return;
    }
    if (!source_.isRead()) {
        preview_->setPlainText(source_.problem);
        return;
    }
    // The merge runs on a copy, which leaves the open document untouched while the preview still
    // shows exactly what OK would give.
    auto trial = std::make_unique<RadioDocument>(doc_);
    const MergeRequest merge = request();
    const MergeReport report = MergeChannels(*trial, *source_.doc, merge);
    preview_->setPlainText(MergeReportLines(report, merge, source_.label, language_).join(QLatin1Char('\n')));
    // OK stays off when the merge would change nothing, for example under Skip when every target
    // number is already taken.
    ok_->setEnabled(report.changed());
}
