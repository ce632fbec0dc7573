#include "app/FleetWindow.h"

#include "app/FileChooser.h"
#include "files/IniFile.h"
#include "files/WriteFailureText.h"
#include "i18n/FleetTexts.h"
#include "session/DocumentFiles.h"
#include "session/UserPrompt.h"
#include "transfer/FleetRecord.h"
#include "transfer/FleetTransfer.h"

#include <QDir>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QProgressBar>
#include <QPushButton>
#include <QTreeWidget>

namespace {

enum Column { kPortColumn, kDeviceColumn, kProgressColumn, kResultColumn, kColumnCount };

// A silent radio is tried again this often before it counts as failed: nobody is asked, as a
// question about one radio would hold up the others.
constexpr int kFleetRetries = 2;

const QString kFleetSection = QStringLiteral("fleet");
const QString kRecordKey = QStringLiteral("RecordFile");

} // namespace

FleetWindow::FleetWindow(const RadioContext& radio, UserPrompt& prompt, FileChooser& files, const Clock& clock,
                         std::function<QList<PortEntry>()> listPorts, QWidget* parent)
    : QDialog(parent), radio_(radio), prompt_(prompt), files_(files), clock_(clock), listPorts_(std::move(listPorts))
{
    const int lang = radio_.settings.LanguageIndex;
    const auto text = [lang](FleetMsg key) { return FleetText(key, lang); };
    setObjectName(QStringLiteral("FrmFleetWrite"));
    setWindowTitle(text(FleetMsg::WindowTitle));

    auto* portsLabel = new QLabel(text(FleetMsg::PortsLabel));
    portsLabel->setObjectName(QStringLiteral("lblFleetPorts"));
    ports_ = new QTreeWidget;
    ports_->setObjectName(QStringLiteral("lstFleetPorts"));
    ports_->setAccessibleName(text(FleetMsg::PortsLabel).remove(QLatin1Char('&')));
    ports_->setColumnCount(kColumnCount);
    ports_->setHeaderLabels({text(FleetMsg::ColumnPort), text(FleetMsg::ColumnDevice), text(FleetMsg::ColumnProgress),
                             text(FleetMsg::ColumnResult)});
    ports_->setRootIsDecorated(false);
    ports_->setAllColumnsShowFocus(true);
    ports_->header()->setStretchLastSection(true);
    portsLabel->setBuddy(ports_);

    auto* recordLabel = new QLabel(text(FleetMsg::RecordLabel));
    recordLabel->setObjectName(QStringLiteral("lblFleetRecord"));
    record_ = new QLineEdit;
    record_->setObjectName(QStringLiteral("txtFleetRecord"));
    record_->setAccessibleName(text(FleetMsg::RecordLabel).remove(QLatin1Char('&')));
    record_->setReadOnly(true);
    recordLabel->setBuddy(record_);
    choose_ = new QPushButton(text(FleetMsg::RecordChoose));
    choose_->setObjectName(QStringLiteral("cmdFleetChooseRecord"));
    choose_->setAccessibleName(text(FleetMsg::RecordChoose).remove(QLatin1Char('&')));

    overall_ = new QProgressBar;
    overall_->setObjectName(QStringLiteral("barFleetProgress"));
    overall_->setAccessibleName(text(FleetMsg::ColumnProgress));
    overall_->setRange(0, 100);
    overall_->setValue(0);
    summary_ = new QLabel;
    summary_->setObjectName(QStringLiteral("lblFleetSummary"));
    summary_->setAccessibleName(text(FleetMsg::ColumnResult));

    start_ = new QPushButton(text(FleetMsg::Start));
    start_->setObjectName(QStringLiteral("cmdFleetStart"));
    start_->setAccessibleName(text(FleetMsg::Start).remove(QLatin1Char('&')));
    start_->setDefault(true);
    close_ = new QPushButton(text(FleetMsg::Close));
    close_->setObjectName(QStringLiteral("cmdFleetClose"));
    close_->setAccessibleName(text(FleetMsg::Close).remove(QLatin1Char('&')));

    auto* layout = new QGridLayout(this);
    layout->addWidget(portsLabel, 0, 0, 1, 3);
    layout->addWidget(ports_, 1, 0, 1, 3);
    layout->addWidget(recordLabel, 2, 0);
    layout->addWidget(record_, 2, 1);
    layout->addWidget(choose_, 2, 2);
    layout->addWidget(overall_, 3, 0, 1, 3);
    layout->addWidget(summary_, 4, 0, 1, 3);
    auto* buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(start_);
    buttons->addWidget(close_);
    layout->addLayout(buttons, 5, 0, 1, 3);
    layout->setColumnStretch(1, 1);

    connect(choose_, &QPushButton::clicked, this, [this] { chooseRecordFile(); });
    connect(start_, &QPushButton::clicked, this, [this] { startWrite(); });
    connect(close_, &QPushButton::clicked, this, &FleetWindow::reject);

    recordFile_ = ReadIniValue(radio_.paths.settingsFile(), kFleetSection, kRecordKey);
    showRecordFile();
    fillPorts();
    resize(640, 360);
}

FleetWindow::~FleetWindow() = default;

bool FleetWindow::isWriting() const
{
    return fleet_ && fleet_->isBusy();
}

void FleetWindow::fillPorts()
{
    ports_->clear();
    bars_.clear();
    const QList<PortEntry> entries = listPorts_ ? listPorts_() : QList<PortEntry>{};
    for (const PortEntry& entry : entries) {
        auto* item = new QTreeWidgetItem(ports_, {entry.name(), QDir::toNativeSeparators(entry.device)});
        item->setData(kPortColumn, Qt::UserRole, entry.device);
        item->setFlags(item->flags() | Qt::ItemIsUserCheckable);
        item->setCheckState(kPortColumn, Qt::Unchecked);
        auto* bar = new QProgressBar;
        bar->setObjectName(QStringLiteral("barFleetPort") + QString::number(entry.number));
        bar->setAccessibleName(FleetText(FleetMsg::ColumnProgress, radio_.settings.LanguageIndex) + QLatin1Char(' ') +
                               entry.name());
        bar->setRange(0, 100);
        bar->setValue(0);
        ports_->setItemWidget(item, kProgressColumn, bar);
        bars_.append(bar);
    }
    if (entries.isEmpty())
        summary_->setText(FleetText(FleetMsg::NoPorts, radio_.settings.LanguageIndex));
    else
        ports_->setCurrentItem(ports_->topLevelItem(0));
    for (int column = 0; column < kResultColumn; ++column)
        ports_->resizeColumnToContents(column);
}

void FleetWindow::showRecordFile()
{
    record_->setText(recordFile_.isEmpty() ? FleetText(FleetMsg::NoRecord, radio_.settings.LanguageIndex)
                                           : QDir::toNativeSeparators(recordFile_));
}

void FleetWindow::chooseRecordFile()
{
    const int lang = radio_.settings.LanguageIndex;
    const std::optional<QString> chosen =
        files_.chooseSave(this, FleetText(FleetMsg::RecordFilter, lang),
                          recordFile_.isEmpty() ? QStringLiteral("record.csv") : recordFile_);
    // The record grows by a line a radio: never into the open pair or any other data file.
    if (!chosen || chosen->isEmpty() || !MayWriteOutput(*chosen, DocumentPairFiles(radio_.docState), lang, prompt_))
        return;
    recordFile_ = *chosen;
    WriteIniValue(radio_.paths.settingsFile(), kFleetSection, kRecordKey, recordFile_);
    showRecordFile();
}

void FleetWindow::setIdle(bool idle)
{
    start_->setEnabled(idle);
    close_->setEnabled(idle);
    choose_->setEnabled(idle);
    for (int row = 0; row < ports_->topLevelItemCount(); ++row) {
        QTreeWidgetItem* item = ports_->topLevelItem(row);
        item->setFlags(idle ? item->flags() | Qt::ItemIsUserCheckable : item->flags() & ~Qt::ItemIsUserCheckable);
    }
}

bool FleetWindow::startWrite()
{
    if (isWriting())
        return false;
    const int lang = radio_.settings.LanguageIndex;
    rows_.clear();
    for (int row = 0; row < ports_->topLevelItemCount(); ++row) {
        if (ports_->topLevelItem(row)->checkState(kPortColumn) == Qt::Checked)
            rows_.append(row);
    }
    if (rows_.isEmpty()) {
        prompt_.tell(PromptId::EditorNotice, FleetText(FleetMsg::NothingTicked, lang), PromptIcon::Exclamation);
        return false;
    }
    // A record that cannot take a row is found before any radio is written, not after all of them.
    if (!recordFile_.isEmpty()) {
        if (const WriteResult probe = CanAppendFleetRecord(recordFile_); !probe) {
            prompt_.tell(PromptId::FileError, recordFailedText(probe.failure, QStringLiteral("\n")),
                         PromptIcon::Critical);
            return false;
        }
    }

    delete fleet_;
    fleet_ = new FleetTransfer(radio_, prompt_, clock_, this);
    percents_ = QList<int>(rows_.size(), 0);
    readingBack_ = QList<bool>(rows_.size(), false);
    verify_ = radio_.settings.VerifyWrite == 1;
    for (int row = 0; row < ports_->topLevelItemCount(); ++row) {
        bars_[row]->setValue(0);
        ports_->topLevelItem(row)->setText(kResultColumn, QString());
    }
    for (const int row : rows_) {
        QTreeWidgetItem* item = ports_->topLevelItem(row);
        fleet_->addRadio(item->text(kPortColumn), item->data(kPortColumn, Qt::UserRole).toString());
    }
    connect(fleet_, &FleetTransfer::progressChanged, this, &FleetWindow::onProgress);
    connect(fleet_, &FleetTransfer::verifying, this, [this](int index) {
        readingBack_[index] = true;
        ports_->topLevelItem(rows_[index])
            ->setText(kResultColumn, FleetText(FleetMsg::Verifying, radio_.settings.LanguageIndex));
    });
    connect(fleet_, &FleetTransfer::radioFinished, this, &FleetWindow::onRadioFinished);
    connect(fleet_, &FleetTransfer::finished, this, [this] {
        int written = 0;
        for (int index = 0; index < fleet_->radioCount(); ++index)
            written += fleet_->report(index).succeeded() ? 1 : 0;
        summary_->setText(
            FleetText(FleetMsg::Summary, radio_.settings.LanguageIndex).arg(written).arg(fleet_->radioCount()));
        setIdle(true);
        emit writeFinished();
    });
    summary_->clear();
    overall_->setValue(0);
    setIdle(false);
    if (!fleet_->start(kLinkWrite, verify_, kFleetRetries)) {
        setIdle(true);
        return false;
    }
    // A radio that has ended already keeps its result.
    for (const int row : rows_) {
        QTreeWidgetItem* item = ports_->topLevelItem(row);
        if (item->text(kResultColumn).isEmpty())
            item->setText(kResultColumn, FleetText(FleetMsg::Writing, lang));
    }
    return true;
}

void FleetWindow::onProgress(int index, int percent)
{
    bars_[rows_[index]]->setValue(percent);
    // With a read-back the write is the first half of a radio's work, so the total never goes back.
    percents_[index] = !verify_ ? percent : readingBack_[index] ? 50 + percent / 2 : percent / 2;
    updateOverall();
}

void FleetWindow::updateOverall()
{
    int sum = 0;
    for (const int percent : percents_)
        sum += percent;
    overall_->setValue(percents_.isEmpty() ? 0 : sum / int(percents_.size()));
}

void FleetWindow::onRadioFinished(int index)
{
    const int lang = radio_.settings.LanguageIndex;
    const FleetRadioReport& report = fleet_->report(index);
    QString result = FleetResultText(report, lang);
    // A result is one line: the reason follows the message on it.
    if (!recordFile_.isEmpty()) {
        if (const WriteResult appended = AppendFleetRecord(recordFile_, report); !appended)
            result += QLatin1Char(' ') + recordFailedText(appended.failure, QStringLiteral(" "));
    }
    result.replace(QStringLiteral("\r\n"), QStringLiteral(" "));
    QTreeWidgetItem* item = ports_->topLevelItem(rows_[index]);
    item->setText(kResultColumn, result);
    item->setToolTip(kResultColumn, result);
    // A radio that ended, however, has nothing left to do.
    percents_[index] = 100;
    if (report.succeeded())
        bars_[rows_[index]]->setValue(100);
    updateOverall();
}

QString FleetWindow::recordFailedText(const WriteFailure& failure, const QString& separator) const
{
    const int lang = radio_.settings.LanguageIndex;
    return FleetText(FleetMsg::RecordFailed, lang).arg(QDir::toNativeSeparators(recordFile_)) + separator +
           WriteFailureLine(failure, lang);
}

void FleetWindow::reject()
{
    if (isWriting())
        return;
    QDialog::reject();
}
