#pragma once

class QAction;
class QMainWindow;
class QMenu;
class QToolBar;

// The main window's menu bar and toolbar. Every item is a member the window connects; each
// keeps the object name by which tests and the frame's context menu know it ("mnuFileNew").
struct MainMenus {
    QMenu* file = nullptr;
    QMenu* edit = nullptr;
    QMenu* program = nullptr;
    QMenu* setup = nullptr;
    QMenu* view = nullptr;
    QMenu* window = nullptr;
    QMenu* help = nullptr;
    QMenu* recentFiles = nullptr; // File > Recent Files; the window fills it

    QAction* fileNew = nullptr;
    QAction* fileOpen = nullptr;
    QAction* fileSave = nullptr;
    QAction* fileSaveAs = nullptr;
    QAction* exportChannels = nullptr;
    QAction* importChannels = nullptr;
    QAction* backups = nullptr;
    QAction* printChannels = nullptr;
    QAction* exportChannelsPdf = nullptr;
    QAction* fileExit = nullptr;
    QAction* undo = nullptr; // captions name the step: the window sets them
    QAction* redo = nullptr;
    // The channel grid's row actions; the keys they show are the grid's own.
    QAction* copyRows = nullptr;
    QAction* cutRows = nullptr;
    QAction* pasteRows = nullptr;
    QAction* deleteRows = nullptr;
    QAction* sortRows = nullptr;
    QAction* channelInfo = nullptr;
    QAction* optFeatures = nullptr;
    QAction* rogerBeep = nullptr;
    QAction* dtmf = nullptr;
    QAction* loadPlan = nullptr;
    QAction* mergeChannels = nullptr;
    QAction* readFromRadio = nullptr;
    QAction* writeToRadio = nullptr;
    QAction* writeToSeveral = nullptr;
    QAction* commPort = nullptr;
    QAction* language = nullptr;
    QAction* initialSetting = nullptr;
    QAction* verifyWrite = nullptr;
    QAction* treeView = nullptr;
    QAction* toolbarView = nullptr;
    QAction* statusBarView = nullptr;
    QAction* cascade = nullptr;
    QAction* closeAll = nullptr;
    QAction* closeWindow = nullptr;
    QAction* about = nullptr;

    QToolBar* toolBar = nullptr;
    QAction* toolNew = nullptr;
    QAction* toolOpen = nullptr;
    QAction* toolSave = nullptr;
    QAction* toolRead = nullptr;
    QAction* toolCommPort = nullptr;
    QAction* toolWrite = nullptr;
    QAction* toolAbout = nullptr;
};

// Builds the menus and the toolbar into window, in the order the user sees them; the View
// items and Verify after Write are check marks.
MainMenus BuildMainMenus(QMainWindow& window);
// Every caption and tooltip in the language, except Undo and Redo and the recent files.
void SetMenuCaptions(const MainMenus& menus, int language);
