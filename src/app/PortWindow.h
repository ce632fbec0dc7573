#pragma once

#include "settings/PortDirectory.h"

#include <QDialog>
#include <QList>

#include <functional>

class QComboBox;
class QLabel;
class QLineEdit;
class QTimer;
struct AppSettings;

using PortLister = std::function<QList<PortListing>()>;

// The "Communication Port" window: picks the serial port the radio is programmed through. Each
// entry names the device behind its number; devices that are not there now come last, marked
// absent, and cannot be chosen. A device the system does not list gets its number here by
// typing its path.
class PortWindow final : public QDialog {
    Q_OBJECT
public:
    // listPorts gives the numbered devices, those present first.
    PortWindow(AppSettings& settings, QString settingsFile, PortLister listPorts, QWidget* parent = nullptr);
    QComboBox* portList() const { return portList_; }
    int windowPort() const { return windowPort_; }
    // "COM<n>" of the chosen entry, empty when none is chosen.
    QString chosenEntry() const;
    QString addMessage() const;
    void refreshPorts(); // ReShowComPortTimer tick
    // OK: takes the chosen port, stores it in the settings file and closes.
    void acceptPort();
    // The device typed in the path field gets a number and becomes the choice.
    void addTypedDevice();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void fillList();
    void selectPort(int port);
    void takePortFromSelection();

    AppSettings& settings_;
    QString settingsFile_;
    PortLister listPorts_;
    QComboBox* portList_ = nullptr;
    QLineEdit* devicePath_ = nullptr;
    QLabel* addMessage_ = nullptr;
    QTimer* ReShowComPortTimer_ = nullptr;
    int windowPort_ = 0;
};
