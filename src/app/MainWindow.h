#pragma once

#include "app/ChildWindows.h"
#include "app/MainMenus.h"
#include "app/PrintGroupsWindow.h"
#include "document/Clock.h"
#include "files/ChirpExport.h"
#include "session/DocumentEvents.h"
#include "session/DocumentSession.h"
#include "settings/PortDirectory.h"
#include "transfer/TransferSafeguards.h"

#include <QMainWindow>
#include <QPoint>
#include <QPointer>

#include <functional>
#include <map>
#include <memory>
#include <optional>

class QAction;
class QLabel;
class QMdiArea;
class QMdiSubWindow;
class QMenu;
class QSplitter;
class QTimer;
class LicenceMenu;
class ThemeMenu;
class QtTranslations;
class TreePanel;
class QWidget;

struct AppState;
class Clock;
class FileChooser;
class ProgressWindowHost;
class RadioTransfer;
class CloneEngine;
class LinkTimer;
class ProgramLauncher;
class SerialLink;
class UserPrompt;

// What the main window talks to besides the program state; tests hand in scripted ones.
struct MainWindowServices {
    UserPrompt& prompt;
    FileChooser& files;
    ProgramLauncher& launcher;
    ChildWindows& windows;
    // The numbered serial devices for the port window, those present first; by default the
    // devices of the machine as mysetup.ini numbers them.
    std::function<QList<PortListing>()> listPorts;
    // The serial line to the radio; the window makes its own serial-port link when none is given.
    SerialLink* link = nullptr;
    // The time that names backups; the system clock when none is given.
    const Clock* clock = nullptr;
    // The wait for each reply of the radio; the window runs its own on a QTimer when none is given.
    LinkTimer* waitTimer = nullptr;
};

// The main window frmMain: menus, toolbar, tree panel, status bar and the document lifecycle.
class MainWindow final : public QMainWindow {
    Q_OBJECT
public:
    MainWindow(AppState& app, MainWindowServices services, QWidget* parent = nullptr);
    ~MainWindow() override;

    // Rebuilds captions (window, menus, tooltips, status bar, background, file filter) and the tree.
    void Change_Language();
    void RebuildCaptions();
    void LoadNewDoc();
    void ShowChildWindow(ChildKind kind);
    // F6: the focus goes between the tree and the active window.
    void switchTreeAndWindow();
    void CloseOtherWindows();
    // Runs the language rebuild when the language window changed the language since the windows were built.
    void ApplyLanguageIfChanged();
    CloneEngine& radioLink() const;
    // The device a read or write opens; by default the port chosen in the settings.
    void setPortDevice(const QString& device);
    // The notices by which the open editor windows keep each other's lists current.
    DocumentEvents& documentEvents() { return documentEvents_; }
    ProgressWindowHost& progressHost() const { return *progress_; }

    // The menu items that open a dialog of their own (port, language, About): the checks that
    // every window fits and has named controls open the dialogs through them.
    QList<QAction*> dialogActions() const;
    // The editor windows the program can open.
    std::vector<ChildKind> childKinds() const { return services_.windows.kinds(); }

    QString fileFilter() const { return fileFilter_; }
    // Open offers data files and the images backups and the command-line tool keep.
    QString openFileFilter() const;
    QMdiArea* mdiArea() const { return mdi_; }
    QWidget* childWindow(ChildKind kind) const;

    // The placement that Exit stores: the frame's position and the client size of the
    // normal (not maximised) window.
    QRect NormalPlacement() const;
    // The frame's context menu: the View menu's items.
    QMenu* createPopupMenu() override;

    // Tree panel width rules: at least 300 twips and inside the frame's client width.
    static bool IsTreeWidthAllowed(int widthPx, int clientWidthPx);

    // Commands, as the menu items and toolbar buttons run them.
    void fileNew(bool confirm);
    void fileOpen();
    // File > Recent Files: opens one of the data files opened or saved last; a file that is
    // gone is taken off the list, with a message.
    void openRecentFile(const QString& path);
    QStringList recentFiles() const { return recentFiles_; }
    void fileSave();
    bool fileSaveAs();
    // The channel list as CSV, and its import into the open document as one change.
    void exportChannels();
    void importChannels();
    // Another program's list (CHIRP, RT Systems, a spreadsheet): the mapping when needed, the
    // report, and the import as one change on OK; false for this program's own list.
    bool importOtherProgramsList(const QString& path);
    // CHIRP's list of the work mode and group asked for, to a file the user chooses.
    void exportChirp(const ChirpExportRequest& request);
    // Edit > Load Channel Plan: the load window, then the load as one step of the document.
    void loadChannelPlan();
    void initialSetting();
    // File > Backups...: the backups of reads, to compare with the document, open or delete.
    void showBackups();
    void readFromRadio();
    void writeToRadio();
    // The document to every ticked port at once, in the "Write to Several Radios" window.
    void writeToSeveralRadios();
    void showComSet();
    void showPortPanel();
    void showLanguage();
    void showAbout();
    // Edit > Undo and Redo: the open windows show the restored document at once.
    void undoEdit();
    void redoEdit();
    const DocumentHistory& history() const { return session_.history(); }
    DocumentSession& session() { return session_; }

protected:
    void closeEvent(QCloseEvent* event) override;
    void changeEvent(QEvent* event) override;
    void moveEvent(QMoveEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

private:
    void buildMenus();
    bool isInNormalState() const;
    void noteFrameOffset();
    void applyBackground();
    void setMainCaption();
    void reopenChannelWindow();
    // Shows what a lifecycle operation did: a replaced document in fresh windows, its messages.
    void present(const SessionResult& result);
    // Values still being typed in these windows are stored in the document first.
    void commitPendingEdits(std::initializer_list<ChildKind> kinds);
    // Asks whether to save a modified document; false when the caller must stop.
    bool settleModifiedDocument();
    bool saveUnderCurrentName();
    void openChosenFile(const QString& path);
    // The document's data file goes to the top of File > Recent Files.
    void rememberDocumentFile();
    void fillRecentFilesMenu();
    void onSplitterMoved();
    // The print and PDF dialog, titled after the menu item; nothing when it was cancelled.
    std::optional<GroupChoice> askPrintedGroups(const QAction& item);
    // Port, confirmation and image, then the engine (read or write).
    void startRadioOperation(LinkOperationKind operation);
    // After a read the session has adopted the image; a write reports with what its read-back found.
    void onRadioOperationFinished(const SessionResult& result);
    void setVerifyWrite(bool on);
    QString channelListFilter() const;
    // Undo and Redo head the Edit menu; their captions name the step they would take.
    void updateUndoItems();
    void restoreStep(bool back);

    AppState& app_;
    MainWindowServices services_;
    DocumentEvents documentEvents_;
    DocumentSession session_;
    EditorServices editorServices_;
    QString fileFilter_;
    MainMenus menus_;
    TreePanel* treePanel_ = nullptr;
    ThemeMenu* themeMenu_ = nullptr;
    LicenceMenu* licenceMenu_ = nullptr;
    QtTranslations* qtTexts_ = nullptr;
    QSplitter* splitter_ = nullptr;
    QMdiArea* mdi_ = nullptr;
    QLabel* portPanel_ = nullptr;
    QTimer* timerWrite_ = nullptr;
    int lastTreeWidth_ = 0;
    // Client area position relative to the frame, as last seen in the normal state.
    std::optional<QPoint> frameOffset_;
    std::map<ChildKind, QPointer<QMdiSubWindow>> children_;
    std::unique_ptr<ProgressWindowHost> progress_;
    LinkTimer* waitTimer_ = nullptr; // WaitTimer
    RadioTransfer* transfer_ = nullptr;
    SystemClock systemClock_; // names backups when the services give no clock
    QString portDevice_;
    bool portDeviceSet_ = false;
    QStringList recentFiles_;
    std::unique_ptr<RadioDocument> printReference_; // the template the last print dialog measured against
};
