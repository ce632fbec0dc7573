#include "app/PrintGroupsWindow.h"

#include "document/GroupNames.h"
#include "i18n/EditTexts.h"
#include "i18n/GridTexts.h"
#include "i18n/Texts.h"

#include <QDialogButtonBox>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

PrintGroupsWindow::PrintGroupsWindow(const QString& title, const PrintOffer& offer, int language, QWidget* parent)
    : QDialog(parent), current_(offer.current)
{
    setObjectName(QStringLiteral("PrintGroupsWindow"));
    setWindowTitle(title);
    changed_ = {PrintedGroups::Changed, 0, 1, offer.reference};
    all_ = {PrintedGroups::AllValid};
    const auto count = [&offer, language](const GroupChoice& choice) {
        return QString::number(ChannelListSections(offer.doc, language, choice).size());
    };

    auto* layout = new QVBoxLayout(this);
    layout->addWidget(new QLabel(Text(GridText::PrintGroupsLabel, language)));
    const QString changedCount = count(changed_);
    changedButton_ = new QRadioButton(Text(GridText::PrintChangedGroups, language).arg(changedCount));
    changedButton_->setObjectName(QStringLiteral("optChangedGroups"));
    QString currentName = QStringLiteral("-");
    if (current_)
        currentName = GroupPlaceText(current_->mode, GroupLetter(static_cast<int16_t>(current_->group)));
    currentButton_ = new QRadioButton(Text(GridText::PrintCurrentGroup, language).arg(currentName));
    currentButton_->setObjectName(QStringLiteral("optCurrentGroup"));
    currentButton_->setEnabled(current_.has_value());
    allButton_ = new QRadioButton(Text(GridText::PrintAllGroups, language).arg(count(all_)));
    allButton_->setObjectName(QStringLiteral("optAllGroups"));
    for (QRadioButton* button : {changedButton_, currentButton_, allButton_})
        layout->addWidget(button);
    // The changed groups by default; where nothing differs from a new document that would print
    // nothing, so the current group (or every valid one) is offered instead.
    QRadioButton* preset = changedButton_;
    if (changedCount == QLatin1String("0"))
        preset = current_ ? currentButton_ : allButton_;
    preset->setChecked(true);

    auto* buttons = new QDialogButtonBox;
    QPushButton* ok = buttons->addButton(Text(Cap::Ok, language), QDialogButtonBox::AcceptRole);
    ok->setObjectName(QStringLiteral("cmdOK"));
    ok->setDefault(true);
    buttons->addButton(Text(Cap::Cancel, language), QDialogButtonBox::RejectRole)
        ->setObjectName(QStringLiteral("cmdCancel"));
    connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
    layout->addWidget(buttons);
    preset->setFocus();
}

GroupChoice PrintGroupsWindow::choice() const
{
    if (currentButton_->isChecked() && current_)
        return *current_;
    if (allButton_->isChecked())
        return all_;
    return changed_;
}
