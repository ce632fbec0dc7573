#pragma once

#include "files/ChirpExport.h"
#include "session/DocumentSession.h"

#include <QObject>
#include <QString>
#include <QStringList>

#include <functional>

class RecentFilesMenu;
class QWidget;
struct MainWindowServices;

// The File menu's commands over the document session: new, open (a data file pair or an
// image), the recent files, save and save as, the channel list's export and import, the
// channel plans, the backups and the initial setting. What each did goes to `present`, which
// shows a replaced document in fresh windows and tells the messages.
class FileCommands final : public QObject {
    Q_OBJECT
public:
    FileCommands(DocumentSession& session, MainWindowServices& services, RecentFilesMenu& recent, QWidget* window,
                 std::function<void(const SessionResult&)> present);

    void newDocument(bool confirm);
    void open();
    // A file that is gone is taken off the list, with a message.
    void openRecent(const QString& path);
    void save();
    bool saveAs();
    void exportChannels();
    void importChannels();
    void importChannelsFrom(const QString& path);
    void loadChannelPlan();
    void mergeChannels();
    void showBackups();
    void initialSetting();
    // Asks whether to save a modified document; false when the caller must stop.
    bool settleModifiedDocument();

    // "Data File (*.dat)" in the current language; Open offers the images as well.
    QString dataFileFilter() const;
    QString openFileFilter() const;

private:
    int language() const;
    // Another program's list (CHIRP, RT Systems, a spreadsheet): the mapping when needed, the
    // report, and the import as one change on OK; false for this program's own list.
    bool importOtherProgramsList(const QString& path);
    // CHIRP's list of the work mode and group asked for, to a file the user chooses.
    void exportChirp(const ChirpExportRequest& request);
    bool saveUnderCurrentName();
    void openChosen(const QString& path);
    // The document's data file goes to the top of File > Recent Files.
    void rememberDocumentFile();
    QString channelListFilter() const;

    DocumentSession& session_;
    MainWindowServices& services_;
    RecentFilesMenu& recent_;
    QWidget* window_;
    std::function<void(const SessionResult&)> present_;
};
