#include "app/PlanLoadWindow.h"

#include "app/DialogParts.h"

#include "document/DataRecord.h"
#include "document/GroupNames.h"
#include "i18n/OnAirTexts.h"
#include "i18n/PlanTexts.h"
#include "i18n/Texts.h"
#include "rules/ChannelRules.h"
#include "rules/OnAir.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGridLayout>
#include <QLabel>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRegularExpression>
#include <QSpinBox>

#include <algorithm>
#include <memory>

namespace {

QLabel* buddyLabel(const QString& text, QWidget* buddy, QWidget* parent)
{
    auto* label = new QLabel(text, parent);
    label->setBuddy(buddy);
    return label;
}

} // namespace

PlanLoadWindow::PlanLoadWindow(const PlanLibrary& library, const RadioDocument& doc, int language, QWidget* parent)
    : QDialog(parent), library_(library), doc_(doc), language_(language)
{
    setObjectName(QStringLiteral("FrmLoadPlan"));
    setWindowTitle(Text(PlanText::LoadTitle, language));

    countries_ = new QComboBox(this);
    countries_->setObjectName(QStringLiteral("countryList"));
    countries_->addItem(Text(PlanText::AllCountries, language));
    QStringList countries;
    for (const ChannelPlan& plan : library.plans)
        if (!countries.contains(plan.country))
            countries << plan.country;
    countries.sort(Qt::CaseInsensitive);
    countries_->addItems(countries);

    plans_ = new QListWidget(this);
    plans_->setObjectName(QStringLiteral("planList"));
    details_ = new QLabel(this);
    details_->setObjectName(QStringLiteral("planDetails"));
    details_->setWordWrap(true);
    from_ = new QSpinBox(this);
    from_->setObjectName(QStringLiteral("firstChannel"));
    to_ = new QSpinBox(this);
    to_->setObjectName(QStringLiteral("lastChannel"));
    for (QSpinBox* box : {from_, to_})
        box->setRange(1, kMaxPlanChannel);
    mode_ = MakeWorkModeList(this);
    group_ = MakeGroupList(this);
    preview_ = MakeReportView(QStringLiteral("preview"), QSize(460, 180), this);
    // Named as their captions say, for a screen reader.
    const auto spoken = [](QString caption) {
        return WithoutAccessKey(caption).remove(QRegularExpression(QStringLiteral("[:\\x{FF1A}]$")));
    };
    plans_->setAccessibleName(spoken(Text(PlanText::PlanLabel, language)));
    preview_->setAccessibleName(spoken(Text(PlanText::PreviewLabel, language)));
    txOffset_ = new QCheckBox(this);
    txOffset_->setObjectName(QStringLiteral("setTxOffset"));
    txOffset_->setVisible(false);

    const OkCancelButtons okCancel = MakeOkCancel(*this, language);
    ok_ = okCancel.ok;
    QPushButton* cancel = okCancel.cancel;

    auto* layout = new QGridLayout(this);
    layout->addWidget(buddyLabel(Text(PlanText::CountryLabel, language), countries_, this), 0, 0);
    layout->addWidget(countries_, 0, 1, 1, 3);
    layout->addWidget(buddyLabel(Text(PlanText::PlanLabel, language), plans_, this), 1, 0, Qt::AlignTop);
    layout->addWidget(plans_, 1, 1, 1, 3);
    layout->addWidget(details_, 2, 1, 1, 3);
    layout->addWidget(buddyLabel(Text(PlanText::ChannelsLabel, language), from_, this), 3, 0);
    layout->addWidget(from_, 3, 1);
    layout->addWidget(buddyLabel(Text(PlanText::ToLabel, language), to_, this), 3, 2);
    layout->addWidget(to_, 3, 3);
    layout->addWidget(buddyLabel(Text(PlanText::WorkModeLabel, language), mode_, this), 4, 0);
    layout->addWidget(mode_, 4, 1);
    layout->addWidget(buddyLabel(Text(PlanText::FirstGroupLabel, language), group_, this), 4, 2);
    layout->addWidget(group_, 4, 3);
    layout->addWidget(txOffset_, 5, 1, 1, 3);
    layout->addWidget(new QLabel(Text(PlanText::PreviewLabel, language), this), 6, 0, 1, 4);
    layout->addWidget(preview_, 7, 0, 1, 4);
    layout->addWidget(ok_, 8, 2);
    layout->addWidget(cancel, 8, 3);

    connect(countries_, &QComboBox::currentIndexChanged, this, [this] { filterPlans(); });
    connect(plans_, &QListWidget::currentRowChanged, this, [this] { pickPlan(); });
    connect(mode_, &QComboBox::currentIndexChanged, this, [this] {
        fillGroups();
        updatePreview();
    });
    for (QSpinBox* box : {from_, to_})
        connect(box, &QSpinBox::valueChanged, this, [this] { updatePreview(); });
    connect(group_, &QComboBox::currentIndexChanged, this, [this] { updatePreview(); });
    connect(txOffset_, &QCheckBox::clicked, this, [this] {
        txOffsetPicked_ = true;
        updatePreview();
    });
    fillGroups();
    filterPlans();
    plans_->setFocus();
}

const ChannelPlan* PlanLoadWindow::chosenPlan() const
{
    const QListWidgetItem* item = plans_->currentItem();
    return item ? library_.find(item->data(Qt::UserRole).toString()) : nullptr;
}

PlanLoadRequest PlanLoadWindow::request() const
{
    PlanLoadRequest request;
    request.mode = mode_->currentIndex() == kModeHF ? WorkMode::HF : WorkMode::CB;
    request.firstGroup = group_->currentIndex() + 1;
    request.firstChannel = from_->value();
    request.lastChannel = to_->value();
    request.setTxOffset = txOffset_->isHidden() || txOffset_->isChecked();
    return request;
}

void PlanLoadWindow::filterPlans()
{
    const QString country = countries_->currentIndex() == 0 ? QString() : countries_->currentText();
    plans_->clear();
    for (const ChannelPlan& plan : library_.plans) {
        if (!country.isEmpty() && plan.country != country)
            continue;
        auto* item = new QListWidgetItem(plan.name + QStringLiteral(" (") + plan.country + QLatin1Char(')'), plans_);
        item->setData(Qt::UserRole, plan.id);
    }
    if (plans_->count() > 0)
        plans_->setCurrentRow(0);
    else
        pickPlan();
}

void PlanLoadWindow::pickPlan()
{
    const ChannelPlan* plan = chosenPlan();
    ok_->setEnabled(plan != nullptr);
    if (!plan) {
        details_->clear();
        preview_->clear();
        return;
    }
    details_->setText(Text(PlanText::PlanDetails, language_)
                          .arg(WorkModeName(int(plan->mode)))
                          .arg(plan->channels.size())
                          .arg(plan->country, plan->source));
    txOffsetPicked_ = false;
    // The whole plan into the group on show in the channel window when the plan is for its work
    // mode (the group that window last showed, which the document keeps), else into group A of
    // the plan's work mode; the user may say otherwise. Group A by default would overwrite
    // channels just read into another group.
    const QSignalBlocker blockFrom(from_);
    const QSignalBlocker blockTo(to_);
    const QSignalBlocker blockMode(mode_);
    from_->setValue(plan->channels.first().number);
    to_->setValue(plan->channels.last().number);
    mode_->setCurrentIndex(int(plan->mode));
    fillGroups();
    const int mode = ActiveMode(doc_.Data);
    const int shown = doc_.Data.CurGroup[mode];
    const bool onShow = int(plan->mode) == mode && shown >= 1 && shown <= group_->count();
    group_->setCurrentIndex(onShow ? shown - 1 : 0);
    updatePreview();
}

void PlanLoadWindow::fillGroups()
{
    // The memory view takes no plan.
    FillGroupList(*group_, mode_->currentIndex());
}

void PlanLoadWindow::updatePreview()
{
    const ChannelPlan* plan = chosenPlan();
    if (!plan)
        return;
    PlanLoadRequest load = request();
    // Whether the plan needs another Tx Offset, and what setting it would move besides.
    load.setTxOffset = true;
    auto trial = std::make_unique<RadioDocument>(doc_);
    PlanLoadReport report = LoadChannelPlan(*trial, *plan, load);
    const bool needed = report.txOffsetChanged();
    txOffset_->setVisible(needed);
    if (needed) {
        txOffset_->setText(
            Text(OnAirText::SetTxOffsetBox, language_).arg(FormatFrequency(TxOffsetFrequency(report.txOffsetAfter))));
        if (!txOffsetPicked_)
            txOffset_->setChecked(report.movedElsewhere == 0);
        if (!txOffset_->isChecked()) {
            load.setTxOffset = false;
            trial = std::make_unique<RadioDocument>(doc_);
            report = LoadChannelPlan(*trial, *plan, load);
        }
    }
    preview_->setPlainText(PlanLoadPreviewLines(report, *trial, *plan, load.mode, language_).join(QLatin1Char('\n')));
    ok_->setEnabled(report.changed());
}
