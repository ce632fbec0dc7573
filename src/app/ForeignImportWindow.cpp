#include "app/ForeignImportWindow.h"

#include "app/DialogParts.h"

#include "document/DataRecord.h"
#include "i18n/ForeignTexts.h"
#include "i18n/OnAirTexts.h"
#include "i18n/Texts.h"
#include "rules/ChannelRules.h"
#include "rules/OnAir.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGridLayout>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>

#include <algorithm>

ForeignImportWindow::ForeignImportWindow(const QList<ForeignChannel>& channels, ChannelListFormat format,
                                         const RadioDocument& doc, int language, QWidget* parent)
    : QDialog(parent), channels_(channels), format_(format), doc_(doc), language_(language)
{
    setObjectName(QStringLiteral("FrmImportForeign"));
    setWindowTitle(Text(ForeignText::ImportTitle, language) + QStringLiteral(" - ") + FormatName(format, language));
    mode_ = MakeWorkModeList(this);
    group_ = MakeGroupList(this);
    report_ = MakeReportView(QStringLiteral("report"), QSize(760, 300), this);
    txOffset_ = new QCheckBox(this);
    txOffset_->setObjectName(QStringLiteral("setTxOffset"));
    txOffset_->setVisible(false);
    const OkCancelButtons okCancel = MakeOkCancel(*this, language);
    ok_ = okCancel.ok;

    const auto label = [this](ForeignText key, QWidget* buddy) {
        auto* l = new QLabel(Text(key, language_), this);
        l->setBuddy(buddy);
        return l;
    };
    auto* layout = new QGridLayout(this);
    layout->addWidget(label(ForeignText::WorkModeLabel, mode_), 0, 0);
    layout->addWidget(mode_, 0, 1);
    layout->addWidget(label(ForeignText::GroupLabel, group_), 0, 2);
    layout->addWidget(group_, 0, 3);
    layout->setColumnStretch(4, 1);
    layout->addWidget(txOffset_, 1, 0, 1, 5);
    layout->addWidget(label(ForeignText::ReportLabel, report_), 2, 0, 1, 5);
    layout->addWidget(report_, 3, 0, 1, 5);
    layout->addLayout(OkCancelRow(okCancel), 4, 0, 1, 5);

    // The work mode and group on show in the channel window, unless the user says otherwise.
    const int mode = doc.Data.WorkMode == kModeCB ? kModeCB : kModeHF;
    mode_->setCurrentIndex(mode);
    fillGroups();
    const int shown = doc.Data.CurGroup[mode];
    group_->setCurrentIndex(shown >= 1 && shown <= group_->count() ? shown - 1 : 0);
    connect(mode_, &QComboBox::currentIndexChanged, this, [this] {
        fillGroups();
        updateReport();
    });
    connect(group_, &QComboBox::currentIndexChanged, this, [this] { updateReport(); });
    connect(txOffset_, &QCheckBox::clicked, this, [this] {
        txOffsetPicked_ = true;
        updateReport();
    });
    updateReport();
    mode_->setFocus();
}

ForeignImportRequest ForeignImportWindow::request() const
{
    ForeignImportRequest request{mode_->currentIndex() == kModeHF ? kModeHF : kModeCB, group_->currentIndex() + 1};
    request.keepTxOffset = !txOffset_->isHidden() && !txOffset_->isChecked();
    return request;
}

void ForeignImportWindow::fillGroups()
{
    // The memory view is no group to import into.
    FillGroupList(*group_, mode_->currentIndex());
}

void ForeignImportWindow::updateReport()
{
    // Whether the list needs another Tx Offset, and what setting it would move besides.
    ForeignImportRequest asked = request();
    asked.keepTxOffset = false;
    import_ = ImportForeignChannels(channels_, doc_, asked, language_);
    const bool needed = import_.txOffsetAfter != import_.txOffsetBefore;
    txOffset_->setVisible(needed);
    if (needed) {
        txOffset_->setText(
            Text(OnAirText::SetTxOffsetBox, language_).arg(FormatFrequency(TxOffsetFrequency(import_.txOffsetAfter))));
        if (!txOffsetPicked_)
            txOffset_->setChecked(import_.movedElsewhere == 0);
        if (!txOffset_->isChecked())
            import_ = ImportForeignChannels(channels_, doc_, request(), language_);
    }
    import_.format = format_;
    report_->setPlainText(ForeignImportReportLines(import_, request(), language_).join(QLatin1Char('\n')));
    ok_->setEnabled(import_.result != nullptr);
}
