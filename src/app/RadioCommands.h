#pragma once

#include "document/Clock.h"
#include "link/CloneEngine.h"
#include "session/DocumentSession.h"

#include <QObject>
#include <QString>

#include <memory>

class CloneEngine;
class LinkTimer;
class ProgressWindowHost;
class QTimer;
class QWidget;
class RadioTransfer;
struct MainWindowServices;

// The Radio menu's commands: a read or a write over the chosen port with its progress window,
// the short wait (TimerWrite) before a write starts, and the write to several radios at once.
// What a finished read or write tells the user comes back through finished().
class RadioCommands final : public QObject {
    Q_OBJECT
public:
    RadioCommands(DocumentSession& session, MainWindowServices& services, QWidget* window);
    ~RadioCommands() override;

    CloneEngine& engine() const;
    ProgressWindowHost& progress() const { return *progress_; }
    // The device a read or write opens; by default the port chosen in the settings.
    void setPortDevice(const QString& device);
    void read();
    void write();
    void writeToSeveral();
    // Setup > Verify after Write, kept in the settings file.
    void setVerifyWrite(bool on);

signals:
    // A read or write went through; its messages are the ones to show.
    void finished(const SessionResult& result);

private:
    void start(LinkOperationKind operation);
    const Clock& clock() const;

    DocumentSession& session_;
    MainWindowServices& services_;
    QWidget* window_;
    std::unique_ptr<ProgressWindowHost> progress_;
    QTimer* timerWrite_ = nullptr;
    RadioTransfer* transfer_ = nullptr;
    SystemClock systemClock_; // names backups when the services give no clock
    QString portDevice_;
    bool portDeviceSet_ = false;
};
