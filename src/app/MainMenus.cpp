#include "app/MainMenus.h"

#include "i18n/BackupTexts.h"
#include "i18n/DesktopTexts.h"
#include "i18n/ExchangeTexts.h"
#include "i18n/FeatureTexts.h"
#include "i18n/FleetTexts.h"
#include "i18n/GridTexts.h"
#include "i18n/MergeTexts.h"
#include "i18n/PlanTexts.h"
#include "i18n/SafeguardTexts.h"
#include "i18n/Texts.h"

#include <QAction>
#include <QKeySequence>
#include <QMainWindow>
#include <QMenu>
#include <QMenuBar>
#include <QStyle>
#include <QToolBar>

#include <initializer_list>

namespace {

using Caption = QString (*)(int language);

template <Menu key> QString menuText(int language)
{
    return Text(key, language);
}
template <ExchangeText key> QString exchangeText(int language)
{
    return Text(key, language);
}
template <BackupText key> QString backupText(int language)
{
    return Text(key, language);
}
QString writeToSeveralText(int language)
{
    return FleetText(FleetMsg::MenuItem, language);
}
QString verifyWriteText(int language)
{
    return SafeguardText(SafeguardMsg::MenuVerifyWrite, language);
}
// The grid's table holds the items whose access keys keep each menu's keys apart.
template <GridText key> QString gridText(int language)
{
    return Text(key, language);
}

template <PlanText key> QString planText(int language)
{
    return Text(key, language);
}
QString mergeText(int language)
{
    return Text(MergeText::MenuMerge, language);
}

// One entry of a menu; an entry without an action is a separator. Undo and Redo have no
// caption here: theirs names the step they would take.
struct ItemDef {
    QAction* MainMenus::*action;
    const char* name;
    Caption caption;
    QKeyCombination shortcut = {};
    bool checkable = false;
};
struct MenuDef {
    QMenu* MainMenus::*menu;
    const char* name;
    Caption caption;
    std::initializer_list<ItemDef> items;
};

const MenuDef kMenus[] = {
    {&MainMenus::file,
     "mnuFile",
     menuText<Menu::File>,
     {{&MainMenus::fileNew, "mnuFileNew", menuText<Menu::FileNew>},
      {&MainMenus::fileOpen, "mnuFileOpen", menuText<Menu::FileOpen>},
      {&MainMenus::fileSave, "mnuFileSave", menuText<Menu::FileSave>, Qt::CTRL | Qt::Key_S},
      {&MainMenus::fileSaveAs, "mnuFileSaveAs", menuText<Menu::FileSaveAs>},
      {&MainMenus::exportChannels, "mnuFileExportChannels", exchangeText<ExchangeText::MenuExport>},
      {&MainMenus::importChannels, "mnuFileImportChannels", exchangeText<ExchangeText::MenuImport>},
      {&MainMenus::backups, "mnuFileBackups", backupText<BackupText::MenuBackups>},
      {&MainMenus::printChannels, "mnuFilePrintChannels", gridText<GridText::MenuPrint>},
      {&MainMenus::exportChannelsPdf, "mnuFileExportChannelsPdf", gridText<GridText::MenuExportPdf>},
      {&MainMenus::fileExit, "mnuFileExit", menuText<Menu::FileExit>}}},
    {&MainMenus::edit,
     "mnuEdit",
     menuText<Menu::Edit>,
     {{&MainMenus::undo, "mnuEditUndo", nullptr, Qt::CTRL | Qt::Key_Z},
      {&MainMenus::redo, "mnuEditRedo", nullptr, Qt::CTRL | Qt::Key_Y},
      {nullptr, nullptr, nullptr},
      {&MainMenus::copyRows, "mnuEditCopy", gridText<GridText::EditMenuCopy>},
      {&MainMenus::cutRows, "mnuEditCut", gridText<GridText::EditMenuCut>},
      {&MainMenus::pasteRows, "mnuEditPaste", gridText<GridText::EditMenuPaste>},
      {&MainMenus::deleteRows, "mnuEditDelete", gridText<GridText::EditMenuDelete>},
      {&MainMenus::sortRows, "mnuEditSort", gridText<GridText::MenuSort>},
      {nullptr, nullptr, nullptr},
      {&MainMenus::channelInfo, "mnuChannelInfo", menuText<Menu::ChannelInfo>},
      {&MainMenus::optFeatures, "mnuOptFeature", menuText<Menu::OptFeature>},
      {&MainMenus::rogerBeep, "mnuToneTips", gridText<GridText::MenuRogerBeep>},
      {&MainMenus::dtmf, "mnuDTMF", menuText<Menu::DTMF>},
      {nullptr, nullptr, nullptr},
      {&MainMenus::loadPlan, "mnuEditLoadPlan", planText<PlanText::MenuLoadPlan>},
      {&MainMenus::mergeChannels, "mnuEditMergeChannels", mergeText}}},
    {&MainMenus::program,
     "mnuProgram",
     menuText<Menu::Program>,
     {{&MainMenus::readFromRadio, "mnuReadFromRadio", menuText<Menu::ReadFromRadio>},
      {&MainMenus::writeToRadio, "mnuWriteToRadio", menuText<Menu::WriteToRadio>},
      {&MainMenus::writeToSeveral, "mnuWriteToSeveralRadios", writeToSeveralText}}},
    {&MainMenus::setup,
     "mnuSet",
     menuText<Menu::Set>,
     {{&MainMenus::commPort, "mnuComm", menuText<Menu::Comm>},
      {&MainMenus::language, "mnuLanguage", menuText<Menu::Language>},
      {&MainMenus::initialSetting, "MnuInitial", menuText<Menu::Initial>},
      {&MainMenus::verifyWrite, "mnuVerifyWrite", verifyWriteText, {}, true}}},
    {&MainMenus::view,
     "mnuView",
     menuText<Menu::View>,
     {{&MainMenus::treeView, "mnuTreeView", menuText<Menu::TreeView>, {}, true},
      {&MainMenus::toolbarView, "mnuViewToolbar", menuText<Menu::ViewToolbar>, {}, true},
      {&MainMenus::statusBarView, "mnuViewStatusBar", menuText<Menu::ViewStatusBar>, {}, true}}},
    {&MainMenus::window,
     "mnuWindow",
     menuText<Menu::Window>,
     {{&MainMenus::cascade, "mnuWindowCascade", menuText<Menu::WindowCascade>},
      {&MainMenus::closeAll, "mnuCloseAll", menuText<Menu::CloseAll>},
      {&MainMenus::closeWindow, "mnuWindowClose", gridText<GridText::MenuCloseWindow>, Qt::CTRL | Qt::Key_F4}}},
    {&MainMenus::help,
     "mnuHelp",
     menuText<Menu::Help>,
     {{&MainMenus::about, "mnuHelpAbout", menuText<Menu::HelpAbout>}}},
};

// The keys every desktop program answers to. Each item takes the desktop's own binding for
// the command, and the key named here too where the desktop has none (the plain X11 and the
// Windows schemes bind no Save As and no Quit), so the keys people expect always work.
struct StandardKeyDef {
    QAction* MainMenus::*action;
    QKeySequence::StandardKey key;
    QKeyCombination expected;
};
const StandardKeyDef kStandardKeys[] = {
    {&MainMenus::fileNew, QKeySequence::New, Qt::CTRL | Qt::Key_N},
    {&MainMenus::fileOpen, QKeySequence::Open, Qt::CTRL | Qt::Key_O},
    {&MainMenus::fileSaveAs, QKeySequence::SaveAs, Qt::CTRL | Qt::SHIFT | Qt::Key_S},
    {&MainMenus::printChannels, QKeySequence::Print, Qt::CTRL | Qt::Key_P},
    {&MainMenus::fileExit, QKeySequence::Quit, Qt::CTRL | Qt::Key_Q},
};

// Toolbar buttons: their tooltips are the captions of the menu items they stand for.
struct ToolButtonDef {
    QAction* MainMenus::*action;
    const char* key;
    Menu tip;
    QStyle::StandardPixmap icon;
};
const ToolButtonDef kToolButtons[] = {
    {&MainMenus::toolNew, "新建", Menu::FileNew, QStyle::SP_FileIcon},
    {&MainMenus::toolOpen, "打开", Menu::FileOpen, QStyle::SP_DialogOpenButton},
    {&MainMenus::toolSave, "保存", Menu::FileSave, QStyle::SP_DialogSaveButton},
    {&MainMenus::toolRead, "ReadRadio", Menu::ReadFromRadio, QStyle::SP_ArrowDown},
    {&MainMenus::toolCommPort, "CommSet", Menu::Comm, QStyle::SP_ComputerIcon},
    {&MainMenus::toolWrite, "WriteRadio", Menu::WriteToRadio, QStyle::SP_ArrowUp},
    {&MainMenus::toolAbout, "About", Menu::HelpAbout, QStyle::SP_MessageBoxInformation},
};

} // namespace

MainMenus BuildMainMenus(QMainWindow& window)
{
    MainMenus menus;
    for (const MenuDef& def : kMenus) {
        QMenu* menu = window.menuBar()->addMenu(QString());
        menu->setObjectName(QLatin1String(def.name));
        menus.*def.menu = menu;
        for (const ItemDef& item : def.items) {
            if (!item.action) {
                menu->addSeparator();
                continue;
            }
            QAction* action = menu->addAction(QString());
            action->setObjectName(QLatin1String(item.name));
            if (item.shortcut.key() != Qt::Key_unknown)
                action->setShortcut(QKeySequence(item.shortcut));
            action->setCheckable(item.checkable);
            menus.*item.action = action;
        }
    }
    for (const StandardKeyDef& def : kStandardKeys) {
        QList<QKeySequence> keys = QKeySequence::keyBindings(def.key);
        if (!keys.contains(QKeySequence(def.expected)))
            keys << QKeySequence(def.expected);
        (menus.*def.action)->setShortcuts(keys);
    }
    // The recent files sit just above Exit, where desktop programs keep them.
    menus.recentFiles = new QMenu(menus.file);
    menus.recentFiles->setObjectName(QStringLiteral("mnuFileRecent"));
    menus.file->insertMenu(menus.fileExit, menus.recentFiles);
    menus.toolBar = window.addToolBar(QString());
    menus.toolBar->setObjectName(QStringLiteral("tbToolBar"));
    menus.toolBar->setMovable(false);
    for (const ToolButtonDef& def : kToolButtons) {
        QAction* button = menus.toolBar->addAction(window.style()->standardIcon(def.icon), QString());
        button->setObjectName(QString::fromUtf8(def.key));
        menus.*def.action = button;
    }
    return menus;
}

void SetMenuCaptions(const MainMenus& menus, int language)
{
    for (const MenuDef& def : kMenus) {
        (menus.*def.menu)->setTitle(def.caption(language));
        for (const ItemDef& item : def.items)
            if (item.action && item.caption)
                (menus.*item.action)->setText(item.caption(language));
    }
    menus.recentFiles->setTitle(Text(DesktopText::RecentFilesMenu, language));
    for (const ToolButtonDef& def : kToolButtons) {
        const QString tip = WithoutAccessKey(Text(def.tip, language));
        (menus.*def.action)->setText(tip);
        (menus.*def.action)->setToolTip(tip);
    }
    menus.toolBar->setWindowTitle(WithoutAccessKey(Text(Menu::ViewToolbar, language)));
}
