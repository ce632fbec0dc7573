/*
 * Offers two export formats: this program's own channel list, or a CHIRP list of one work mode's
 * group or all its groups. For CHIRP the mode and group lists are enabled, and the report of what
 * CHIRP cannot hold is rebuilt from ChannelsToChirpCsv on every change. The caller reads chirp()
 * and request() after the dialog is accepted.
 */
#include "app/ChannelExportWindow.h"

#include "app/DialogParts.h"

#include "document/DataRecord.h"
#include "i18n/ForeignTexts.h"
#include "i18n/Texts.h"
#include "rules/ChannelRules.h"

#include <QComboBox>
#include <QGridLayout>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>

#include <algorithm>

ChannelExportWindow::ChannelExportWindow(const RadioDocument& doc, int language, QWidget* parent)
    : QDialog(parent), doc_(doc), language_(language)
{
    setObjectName(QStringLiteral("FrmExportChannels"));
    setWindowTitle(Text(ForeignText::ExportTitle, language));
    format_ = new QComboBox(this);
    format_->setObjectName(QStringLiteral("formatList"));
    format_->addItems({Text(ForeignText::FormatOwn, language), Text(ForeignText::FormatChirpFile, language)});
    mode_ = MakeWorkModeList(this);
    group_ = MakeGroupList(this);
    report_ = MakeReportView(QStringLiteral("report"), QSize(760, 260), this);
    report_->setAccessibleName(windowTitle());
    const OkCancelButtons okCancel = MakeOkCancel(*this, language);
    ok_ = okCancel.ok;

    const auto label = [this](ForeignText key, QWidget* buddy) {
        auto* l = new QLabel(Text(key, language_), this);
        l->setBuddy(buddy);
        return l;
    };
    auto* layout = new QGridLayout(this);
    layout->addWidget(label(ForeignText::FormatLabel, format_), 0, 0);
    layout->addWidget(format_, 0, 1, 1, 3);
    layout->addWidget(label(ForeignText::WorkModeLabel, mode_), 1, 0);
    layout->addWidget(mode_, 1, 1);
    layout->addWidget(label(ForeignText::GroupLabel, group_), 1, 2);
    layout->addWidget(group_, 1, 3);
    layout->setColumnStretch(4, 1);
    layout->addWidget(report_, 2, 0, 1, 5);
    layout->addLayout(OkCancelRow(okCancel), 3, 0, 1, 5);

    // A CB document starts on kModeCB; any other work mode starts on kModeHF.
    mode_->setCurrentIndex(doc.Data.WorkMode == kModeCB ? kModeCB : kModeHF);
    // Groups are filled before the signals are connected, so the first fill triggers no report;
    // the report is built once, explicitly, at the end.
    fillGroups();
    connect(format_, &QComboBox::currentIndexChanged, this, [this] { updateReport(); });
    // The group list is refilled before the report, so the report uses a group of the newly chosen
    // mode.
    connect(mode_, &QComboBox::currentIndexChanged, this, [this] {
        fillGroups();
        updateReport();
    });
    connect(group_, &QComboBox::currentIndexChanged, this, [this] { updateReport(); });
    updateReport();
    format_->setFocus();
}

bool ChannelExportWindow::chirp() const
{
    // Index 1 is the CHIRP entry, the second item added to the format list.
    return format_->currentIndex() == 1;
}

ChirpExportRequest ChannelExportWindow::request() const
{
    // Any mode index other than kModeHF maps to kModeCB; the group index is passed on unchanged.
    return {mode_->currentIndex() == kModeHF ? kModeHF : kModeCB, group_->currentIndex()};
}

void ChannelExportWindow::fillGroups()
{
    // Memory channels go with the group that holds them.
    FillGroupList(*group_, mode_->currentIndex(), Text(ForeignText::AllGroups, language_));
}

void ChannelExportWindow::updateReport()
{
    // This program's own list holds every group and every field: nothing to choose, nothing lost.
    mode_->setEnabled(chirp());
    group_->setEnabled(chirp());
    // The whole CSV export is built on each change, but only its report lines are shown, one per
    // line.
    report_->setPlainText(chirp() ? ChannelsToChirpCsv(doc_, request(), language_).report.join(QLatin1Char('\n'))
                                  : QString());
}
