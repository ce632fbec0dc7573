#pragma once

#include "app/ChildWindows.h"
#include "app/FileCommands.h"
#include "app/MainMenus.h"
#include "app/PrintGroupsWindow.h"
#include "app/WindowPlacement.h"
#include "document/Clock.h"
#include "files/ChirpExport.h"
#include "session/DocumentEditor.h"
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
class ChildWindowArea;
class LicenceMenu;
class FileCommands;
class RadioCommands;
class RecentFilesMenu;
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
    // The editing interface the editor windows are given.
    DocumentEditor& documentEditor() { return editor_; }
    ProgressWindowHost& progressHost() const;

    // The menu items that open a dialog of their own (channel plan, merge, export, print,
    // backups, several radios, port, language, About): the checks that every window fits and
    // has named controls open the dialogs through them.
    QList<QAction*> dialogActions() const;
    // The editor windows the program can open.
    std::vector<ChildKind> childKinds() const { return services_.windows.kinds(); }

    QString fileFilter() const;
    // Open offers data files and the images backups and the command-line tool keep.
    QString openFileFilter() const;
    QMdiArea* mdiArea() const { return mdi_; }
    QWidget* childWindow(ChildKind kind) const;

    // The placement that Exit stores: the frame's position and the client size of the
    // normal (not maximised) window.
    QRect NormalPlacement() const { return placement_->placement(); }
    // The frame's context menu: the View menu's items.
    QMenu* createPopupMenu() override;

    // Tree panel width rules: at least 300 twips and inside the frame's client width.
    static bool IsTreeWidthAllowed(int widthPx, int clientWidthPx);

    // Commands, as the menu items and toolbar buttons run them.
    void fileNew(bool confirm) { files_->newDocument(confirm); }
    void fileOpen() { files_->open(); }
    // File > Recent Files: opens one of the data files opened or saved last; a file that is
    // gone is taken off the list, with a message.
    void openRecentFile(const QString& path) { files_->openRecent(path); }
    QStringList recentFiles() const;
    void fileSave() { files_->save(); }
    bool fileSaveAs() { return files_->saveAs(); }
    // The channel list as CSV, and its import into the open document as one change.
    void exportChannels() { files_->exportChannels(); }
    void importChannels() { files_->importChannels(); }
    // The same for a file already chosen.
    void importChannelsFrom(const QString& path) { files_->importChannelsFrom(path); }
    // Edit > Load Channel Plan: the load window, then the load as one step of the document.
    void loadChannelPlan() { files_->loadChannelPlan(); }
    // Edit > Merge Channels From: the merge window, then the merge as one step of the document.
    void mergeChannels() { files_->mergeChannels(); }
    void initialSetting() { files_->initialSetting(); }
    // File > Backups...: the backups of reads, to compare with the document, open or delete.
    void showBackups() { files_->showBackups(); }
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

private:
    void buildMenus();
    void applyBackground();
    void setMainCaption();
    void reopenChannelWindow();
    // Shows what a lifecycle operation did: a replaced document in fresh windows, its messages.
    void present(const SessionResult& result);
    void onSplitterMoved();
    // The print and PDF dialog, titled after the menu item; nothing when it was cancelled.
    std::optional<GroupChoice> askPrintedGroups(const QAction& item);
    // Undo and Redo head the Edit menu; their captions name the step they would take.
    void updateUndoItems();
    // The channel grid's action of that name while the channel window is the one on show.
    QAction* channelRowAction(const QString& name) const;
    void restoreStep(bool back);
    // The channel window, opened when it is not, on the group a change touched, its rows selected.
    void showChangedChannels(const ChangePlace& place);

    AppState& app_;
    MainWindowServices services_;
    DocumentEvents documentEvents_;
    DocumentSession session_;
    DocumentEditor editor_;
    EditorServices editorServices_;
    MainMenus menus_;
    TreePanel* treePanel_ = nullptr;
    ThemeMenu* themeMenu_ = nullptr;
    LicenceMenu* licenceMenu_ = nullptr;
    QtTranslations* qtTexts_ = nullptr;
    QSplitter* splitter_ = nullptr;
    QMdiArea* mdi_ = nullptr;
    QLabel* portPanel_ = nullptr;
    int lastTreeWidth_ = 0;
    NormalPlacementWatcher* placement_ = nullptr;
    ChildWindowArea* childArea_ = nullptr;
    RecentFilesMenu* recentFiles_ = nullptr;
    RadioCommands* radio_ = nullptr;
    FileCommands* files_ = nullptr;
    std::unique_ptr<RadioDocument> printReference_; // the template the last print dialog measured against
};
