#pragma once

#include "settings/PortDirectory.h"
#include "transfer/RadioContext.h"

#include <QDialog>
#include <QList>

#include <functional>

class Clock;
class FileChooser;
class FleetTransfer;
class QLabel;
class QLineEdit;
class QProgressBar;
class QPushButton;
class QTreeWidget;
class UserPrompt;
struct WriteFailure;

// "Write to Several Radios": the open document goes to every ticked port at once. Each port
// shows its device, its progress and how it ended; every radio that ends adds a row to the
// record file, which is chosen once and kept in the settings file.
class FleetWindow final : public QDialog {
    Q_OBJECT
public:
    FleetWindow(const RadioContext& radio, UserPrompt& prompt, FileChooser& files, const Clock& clock,
                std::function<QList<PortEntry>()> listPorts, QWidget* parent = nullptr);
    ~FleetWindow() override;

    QTreeWidget* portList() const { return ports_; }
    QString recordFile() const { return recordFile_; }
    bool isWriting() const;
    // Writes to the ticked ports; false when nothing started (no port ticked, or the
    // confirmation declined).
    bool startWrite();
    void chooseRecordFile();

signals:
    void writeFinished();

public slots:
    void reject() override; // not while radios are being written

private:
    void fillPorts();
    void setIdle(bool idle);
    void onRadioFinished(int index);
    void onProgress(int index, int percent);
    void updateOverall();
    // The record that could not be written, the file and the reason after separator.
    QString recordFailedText(const WriteFailure& failure, const QString& separator) const;
    void showRecordFile();

    const RadioContext radio_;
    UserPrompt& prompt_;
    FileChooser& files_;
    const Clock& clock_;
    std::function<QList<PortEntry>()> listPorts_;
    QTreeWidget* ports_ = nullptr;
    QLineEdit* record_ = nullptr;
    QPushButton* choose_ = nullptr;
    QPushButton* start_ = nullptr;
    QPushButton* close_ = nullptr;
    QProgressBar* overall_ = nullptr;
    QLabel* summary_ = nullptr;
    QString recordFile_;
    FleetTransfer* fleet_ = nullptr;
    QList<int> rows_;         // the list row of each radio of the running write
    QList<int> percents_;     // how far each radio is with all it has to do
    QList<bool> readingBack_; // each radio's read-back has begun
    bool verify_ = false;
    QList<QProgressBar*> bars_; // per list row
};
