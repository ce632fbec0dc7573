#include "app/MainWindow.h"

#include "app/AboutWindow.h"
#include "app/Artwork.h"
#include "app/ChannelListPrinting.h"
#include "app/ChildWindowArea.h"
#include "app/ChildWindowFit.h"
#include "app/ControlHelp.h"
#include "app/DialogFit.h"
#include "app/LanguageWindow.h"
#include "app/LicenceMenu.h"
#include "app/PortWindow.h"
#include "app/QtTranslations.h"
#include "app/RadioCommands.h"
#include "app/RecentFilesMenu.h"
#include "app/TabCycle.h"
#include "app/Theme.h"
#include "app/TreePanel.h"
#include "app/WheelGuard.h"
#include "app/WindowMenu.h"
#include "app/WindowPlacement.h"
#include "editors/channels/ChannelWindow.h"
#include "files/Paths.h"
#include "i18n/EditTexts.h"
#include "i18n/GridTexts.h"
#include "i18n/Texts.h"
#include "i18n/Translations.h"
#include "session/AppState.h"
#include "session/UserPrompt.h"
#include "settings/PortDirectory.h"
#include "settings/Settings.h"

#include <QAbstractItemView>
#include <QAction>
#include <QApplication>
#include <QCloseEvent>
#include <QDir>
#include <QFileInfo>
#include <QLabel>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMenu>
#include <QPixmap>
#include <QPointer>
#include <QScreen>
#include <QSplitter>
#include <QStatusBar>
#include <QTimer>
#include <QToolBar>

namespace {

constexpr int kMinTreeWidthTwips = 300;

} // namespace

MainWindow::MainWindow(AppState& app, MainWindowServices services, QWidget* parent)
    : QMainWindow(parent), app_(app), services_(std::move(services)), session_(app),
      editor_(app.Doc, app.DocState, app.Settings, documentEvents_), editorServices_{editor_, services_.prompt,
                                                                                     app_.Plans}
{
    // Every change a window asks for is a step of the document's history.
    editor_.setRecorder([this](const QString& step) { session_.recordEdit(step); });
    // No window may go on showing a document that is replaced as a whole.
    session_.setBeforeReplace([this] { CloseOtherWindows(); });
    setObjectName(QStringLiteral("frmMain"));
    setWindowIcon(ProgramIcon());
    // Before any window is built: no wheel turn changes a value the user has not turned to.
    GuardWheelEverywhere();
    // Nor does a dialog put its buttons beyond the screen's edge.
    FitDialogsToScreen();
    // And no key reaches a control out of sight.
    KeepTabOnShownControls();

    childArea_ = new ChildWindowArea(services_.windows, editorServices_, this);
    mdi_ = childArea_->area();
    session_.setPendingEditsCommitter([this](PendingEdits which) { childArea_->commitPendingEdits(which); });
    treePanel_ = new TreePanel;
    connect(treePanel_, &TreePanel::windowRequested, this, &MainWindow::ShowChildWindow);
    connect(treePanel_, &TreePanel::hideRequested, this, [this] { menus_.treeView->setChecked(false); });
    splitter_ = new QSplitter(Qt::Horizontal);
    splitter_->setObjectName(QStringLiteral("treeSplitter"));
    splitter_->addWidget(treePanel_);
    splitter_->addWidget(mdi_);
    splitter_->setCollapsible(0, false);
    splitter_->setStretchFactor(1, 1);
    splitter_->setSizes({200, 800});
    lastTreeWidth_ = 200;
    connect(splitter_, &QSplitter::splitterMoved, this, &MainWindow::onSplitterMoved);
    setCentralWidget(splitter_);

    qtTexts_ = new QtTranslations(this);
    // The menus connect to the radio commands.
    radio_ = new RadioCommands(session_, services_, this);
    connect(radio_, &RadioCommands::finished, this, &MainWindow::present);
    buildMenus();
    portPanel_ = new QLabel;
    portPanel_->setObjectName(QStringLiteral("portPanel"));
    statusBar()->addPermanentWidget(portPanel_);

    // The channel window's work mode selector changes the band the caption names.
    connect(&documentEvents_, &DocumentEvents::workModeChanged, this, [this] { setMainCaption(); });
    // The editing interface has made the change a step of the history: Undo names it.
    connect(&documentEvents_, &DocumentEvents::documentEdited, this, [this] { updateUndoItems(); });

    placement_ = new NormalPlacementWatcher(*this);
    RestoreWindowPlacement(*this);
    RebuildCaptions();
    treePanel_->rebuild(app_.DocState.ProgModel, app_.Settings.LanguageIndex);
    // The first document has nothing before it to go back to.
    present(session_.start());
}

MainWindow::~MainWindow()
{
    // The transfer refers to this window's progress dialogs: it goes while they are still there.
    delete radio_;
    radio_ = nullptr;
}

void MainWindow::buildMenus()
{
    menus_ = BuildMainMenus(*this);
    recentFiles_ = new RecentFilesMenu(*menus_.recentFiles, this);
    files_ = new FileCommands(session_, services_, *recentFiles_, this,
                              [this](const SessionResult& result) { present(result); });
    connect(recentFiles_, &RecentFilesMenu::chosen, this, &MainWindow::openRecentFile);
    const auto on = [this](QAction* action, auto handler) { connect(action, &QAction::triggered, this, handler); };
    on(menus_.fileNew, [this] { fileNew(true); });
    on(menus_.fileOpen, [this] { fileOpen(); });
    on(menus_.fileSave, [this] { fileSave(); });
    on(menus_.fileSaveAs, [this] { fileSaveAs(); });
    on(menus_.exportChannels, [this] { exportChannels(); });
    on(menus_.importChannels, [this] { importChannels(); });
    on(menus_.loadPlan, [this] { loadChannelPlan(); });
    on(menus_.mergeChannels, [this] { mergeChannels(); });
    on(menus_.backups, [this] { showBackups(); });
    on(menus_.fileExit, [this] { close(); });
    on(menus_.undo, [this] { undoEdit(); });
    on(menus_.redo, [this] { redoEdit(); });
    // The grid's row actions: the Edit menu runs those of the channel window on show and
    // names the keys that run them in the grid. The keys stay the grid's: a text field
    // elsewhere keeps Ctrl+C and Delete for its text.
    const std::pair<QAction*, QString> rowActions[] = {
        {menus_.copyRows, QStringLiteral("actionGridCopy")},   {menus_.cutRows, QStringLiteral("actionGridCut")},
        {menus_.pasteRows, QStringLiteral("actionGridPaste")}, {menus_.deleteRows, QStringLiteral("actionGridDelete")},
        {menus_.sortRows, QStringLiteral("actionGridSort")},
    };
    for (const auto& [item, gridAction] : rowActions) {
        on(item, [this, name = gridAction] {
            if (QAction* action = channelRowAction(name))
                action->trigger();
        });
    }
    menus_.copyRows->setShortcuts(QKeySequence::keyBindings(QKeySequence::Copy));
    menus_.cutRows->setShortcuts(QKeySequence::keyBindings(QKeySequence::Cut));
    menus_.pasteRows->setShortcuts(QKeySequence::keyBindings(QKeySequence::Paste));
    menus_.deleteRows->setShortcuts({QKeySequence(Qt::Key_Delete), QKeySequence(Qt::Key_Backspace)});
    for (const auto& [item, gridAction] : rowActions)
        item->setShortcutContext(Qt::WidgetShortcut);
    // They act on the channel window on show, and are greyed while another window is.
    const auto enableRowActions = [this, items = QList<QAction*>{menus_.copyRows, menus_.cutRows, menus_.pasteRows,
                                                                 menus_.deleteRows, menus_.sortRows}] {
        const bool channels = channelRowAction(QStringLiteral("actionGridCopy")) != nullptr;
        for (QAction* item : items)
            item->setEnabled(channels);
    };
    connect(menus_.edit, &QMenu::aboutToShow, this, enableRowActions);
    connect(mdi_, &QMdiArea::subWindowActivated, this, enableRowActions);
    enableRowActions();
    on(menus_.channelInfo, [this] { ShowChildWindow(ChildKind::ChannelInfo); });
    on(menus_.optFeatures, [this] { ShowChildWindow(ChildKind::OptFeatures); });
    on(menus_.rogerBeep, [this] { ShowChildWindow(ChildKind::ToneTips); });
    on(menus_.dtmf, [this] { ShowChildWindow(ChildKind::DTMF); });
    on(menus_.closeWindow, [this] { mdi_->closeActiveSubWindow(); });
    // A frequency still in the grid's editor belongs to the printed list.
    on(menus_.printChannels, [this] {
        session_.commitPendingEdits(PendingEdits::Channels);
        const std::optional<GroupChoice> choice = askPrintedGroups(*menus_.printChannels);
        if (!choice)
            return;
        // The job is named after the document, as the print queue lists it.
        if (const std::optional<QString> sent = PrintChannelListWithPreview(this, app_.Doc, app_.Settings.LanguageIndex,
                                                                            *choice, FileNameOf(app_.DocState.DocPath)))
            statusBar()->showMessage(*sent);
    });
    on(menus_.exportChannelsPdf, [this] {
        session_.commitPendingEdits(PendingEdits::Channels);
        const std::optional<GroupChoice> choice = askPrintedGroups(*menus_.exportChannelsPdf);
        if (!choice)
            return;
        const int lang = app_.Settings.LanguageIndex;
        if (const std::optional<QString> written = ExportChannelListPdf(this, services_.files, services_.prompt,
                                                                        app_.Doc, lang, app_.DocState.DocPath, *choice))
            statusBar()->showMessage(Text(GridText::PdfExported, lang).arg(QDir::toNativeSeparators(*written)));
    });
    auto* switchPane = new QAction(this);
    switchPane->setObjectName(QStringLiteral("actionSwitchPane"));
    switchPane->setShortcut(QKeySequence(Qt::Key_F6));
    switchPane->setShortcutContext(Qt::WindowShortcut);
    addAction(switchPane);
    on(switchPane, [this] { switchTreeAndWindow(); });
    on(menus_.readFromRadio, [this] { readFromRadio(); });
    on(menus_.writeToRadio, [this] { writeToRadio(); });
    on(menus_.writeToSeveral, [this] { writeToSeveralRadios(); });
    on(menus_.commPort, [this] { showComSet(); });
    on(menus_.language, [this] { showLanguage(); });
    on(menus_.initialSetting, [this] { initialSetting(); });
    on(menus_.cascade, [this] { CascadeAndFit(*mdi_); });
    on(menus_.closeAll, [this] { CloseOtherWindows(); });
    ListOpenWindows(*menus_.window, *mdi_);
    themeMenu_ = new ThemeMenu(*menus_.setup, this);
    app_.Plans = ReadPlanLibrary(app_.Paths.planFolder(), app_.Settings.LanguageIndex);
    licenceMenu_ = new LicenceMenu(*menus_.setup, app_.Settings, app_.Plans, this);
    // The grid's marks are asked for as it paints: a new plan shows at once by painting anew.
    connect(licenceMenu_, &LicenceMenu::licenceChanged, this, [this] {
        if (QWidget* channels = childWindow(ChildKind::ChannelInfo))
            for (QAbstractItemView* view : channels->findChildren<QAbstractItemView*>())
                view->viewport()->update();
    });
    // Without a background picture the area shows a palette colour, which the new theme changes.
    connect(themeMenu_, &ThemeMenu::themeChanged, this, [this] { applyBackground(); });
    on(menus_.about, [this] { showAbout(); });
    on(menus_.toolNew, [this] { fileNew(false); });
    on(menus_.toolOpen, [this] { fileOpen(); });
    on(menus_.toolSave, [this] { fileSave(); });
    on(menus_.toolRead, [this] { readFromRadio(); });
    on(menus_.toolCommPort, [this] { showComSet(); });
    on(menus_.toolWrite, [this] { writeToRadio(); });
    on(menus_.toolAbout, [this] { showAbout(); });

    menus_.verifyWrite->setChecked(app_.Settings.VerifyWrite == 1);
    connect(menus_.verifyWrite, &QAction::toggled, radio_, &RadioCommands::setVerifyWrite);
    for (QAction* view : {menus_.treeView, menus_.toolbarView, menus_.statusBarView})
        view->setChecked(true);
    connect(menus_.treeView, &QAction::toggled, this, [this](bool on) { treePanel_->setVisible(on); });
    connect(menus_.toolbarView, &QAction::toggled, this, [this](bool on) { menus_.toolBar->setVisible(on); });
    connect(menus_.statusBarView, &QAction::toggled, this, [this](bool on) { statusBar()->setVisible(on); });
}

std::optional<GroupChoice> MainWindow::askPrintedGroups(const QAction& item)
{
    std::optional<int> shownGroup;
    if (const auto* channels = qobject_cast<const ChannelWindow*>(childWindow(ChildKind::ChannelInfo)))
        shownGroup = channels->shownGroup();
    printReference_ = session_.newDocumentTemplate();
    return AskPrintedGroupsOf(this, WithoutAccessKey(item.text()).remove(QStringLiteral("...")), app_.Doc,
                              printReference_.get(), app_.Settings.LanguageIndex, shownGroup);
}

void MainWindow::updateUndoItems()
{
    const int lang = app_.Settings.LanguageIndex;
    QAction* undo = menus_.undo;
    QAction* redo = menus_.redo;
    const DocumentHistory& history = session_.history();
    undo->setText(history.canUndo() ? StepName(EditText::UndoStep, lang, history.undoName())
                                    : Text(EditText::Undo, lang));
    redo->setText(history.canRedo() ? StepName(EditText::RedoStep, lang, history.redoName())
                                    : Text(EditText::Redo, lang));
    undo->setEnabled(history.canUndo());
    redo->setEnabled(history.canRedo());
    // Every edit, undo and lifecycle step passes here: the title's mark follows.
    setWindowModified(session_.isModified());
}

void MainWindow::undoEdit()
{
    restoreStep(true);
}

void MainWindow::redoEdit()
{
    restoreStep(false);
}

void MainWindow::restoreStep(bool back)
{
    // A value still being typed is the user's latest change: the field takes it as it does
    // when the focus leaves it, so Undo takes it back first and Redo can bring it again.
    const QPointer<QWidget> focused = QApplication::focusWidget();
    if (focused) {
        focused->clearFocus();
        // A field that takes the focus back holds a value it refused, and has said so: the
        // value waits there for correction, and nothing is undone under it.
        if (focused && QApplication::focusWidget() == focused)
            return;
    }
    const RestoreResult restored = back ? session_.undo() : session_.redo();
    if (restored.documentReplaced) {
        // Taking back a replacement is one itself: the windows were closed before it.
        SessionResult replaced;
        replaced.done = true;
        replaced.documentReplaced = true;
        replaced.place = restored.place;
        present(replaced);
        return;
    }
    if (restored.moved) {
        if (restored.workModeChanged)
            emit documentEvents_.workModeChanged();
        emit documentEvents_.documentRestored();
        showChangedChannels(restored.place);
    }
    updateUndoItems();
    if (focused && focused->isVisible())
        focused->setFocus();
    else if (QMdiSubWindow* active = mdi_->activeSubWindow(); active && active->widget())
        active->widget()->setFocus();
}

bool MainWindow::IsTreeWidthAllowed(int widthPx, int clientWidthPx)
{
    return widthPx * kTwipsPerPixel >= kMinTreeWidthTwips && widthPx < clientWidthPx;
}

void MainWindow::onSplitterMoved()
{
    const QList<int> sizes = splitter_->sizes();
    if (sizes.isEmpty())
        return;
    // The splitter fills the client area between toolbar and status bar.
    if (IsTreeWidthAllowed(sizes.at(0), splitter_->width())) {
        lastTreeWidth_ = sizes.at(0);
        return;
    }
    const int total = sizes.at(0) + (sizes.size() > 1 ? sizes.at(1) : 0);
    splitter_->setSizes({lastTreeWidth_, qMax(0, total - lastTreeWidth_)});
}

void MainWindow::applyBackground()
{
    const QString path = app_.Paths.programFolder + QStringLiteral("/PIC/BK_") +
                         QString::number(PictureLanguage(app_.Settings.LanguageIndex)) + QStringLiteral(".jpg");
    QPixmap picture;
    if (QFileInfo::exists(path) && picture.load(path) && !picture.isNull())
        mdi_->setBackground(QBrush(picture));
    else
        mdi_->setBackground(palette().brush(QPalette::Dark));
}

void MainWindow::setMainCaption()
{
    const DocumentState& s = app_.DocState;
    setWindowTitle(s.ProgModel + QLatin1Char('[') + BandText(s.WorkBand) + QStringLiteral("][") +
                   Text(Cap::FileName, app_.Settings.LanguageIndex) + QLatin1Char(':') + FileNameOf(s.DocPath) +
                   QStringLiteral("][*]"));
    // The caption above stays as it is; the desktop shows "*" in place of the "[*]" mark
    // while the document differs from its file.
    setWindowModified(session_.isModified());
}

void MainWindow::showPortPanel()
{
    portPanel_->setText(Text(Cap::Com, app_.Settings.LanguageIndex) + QString::number(app_.Settings.comPort));
}

void MainWindow::RebuildCaptions()
{
    const int lang = app_.Settings.LanguageIndex;
    // The standard dialogs speak the language the windows are rebuilt in.
    qtTexts_->apply(lang);
    showPortPanel();
    applyBackground();
    setMainCaption();
    SetMenuCaptions(menus_, lang);
    themeMenu_->setCaptions(lang);
    licenceMenu_->setCaptions(lang);
    updateUndoItems();
}

QMenu* MainWindow::createPopupMenu()
{
    // The frame's context menu offers the View menu's own items, so hiding the toolbar
    // there clears View > Toolbar as well, and the captions come from the same table.
    auto* menu = new QMenu(this);
    for (QAction* view : {menus_.treeView, menus_.toolbarView, menus_.statusBarView})
        menu->addAction(view);
    return menu;
}

void MainWindow::Change_Language()
{
    RebuildCaptions();
    treePanel_->rebuild(app_.DocState.ProgModel, app_.Settings.LanguageIndex);
}

QList<QAction*> MainWindow::dialogActions() const
{
    return {menus_.loadPlan,       menus_.mergeChannels, menus_.exportChannels, menus_.printChannels, menus_.backups,
            menus_.writeToSeveral, menus_.commPort,      menus_.language,       menus_.about};
}

QAction* MainWindow::channelRowAction(const QString& name) const
{
    QWidget* channels = childWindow(ChildKind::ChannelInfo);
    const QMdiSubWindow* active = mdi_->activeSubWindow();
    if (!channels || !active || active->widget() != channels)
        return nullptr;
    return channels->findChild<QAction*>(name);
}

QWidget* MainWindow::childWindow(ChildKind kind) const
{
    return childArea_->window(kind);
}

void MainWindow::ShowChildWindow(ChildKind kind)
{
    childArea_->show(kind);
}

void MainWindow::switchTreeAndWindow()
{
    // F6 goes from the tree to the active window and back, the keyboard's way between panes.
    const QWidget* focus = QApplication::focusWidget();
    const bool inTree = focus && treePanel_->isAncestorOf(focus);
    if (!inTree && treePanel_->isVisible()) {
        treePanel_->setFocus();
        return;
    }
    childArea_->focusActiveWindow();
}

void MainWindow::CloseOtherWindows()
{
    childArea_->closeAll();
}

void MainWindow::reopenChannelWindow()
{
    ShowChildWindow(ChildKind::ChannelInfo);
    CascadeAndFit(*mdi_);
}

void MainWindow::showChangedChannels(const ChangePlace& place)
{
    if (!place.known())
        return;
    ShowChildWindow(ChildKind::ChannelInfo);
    if (auto* channels = qobject_cast<ChannelWindow*>(childWindow(ChildKind::ChannelInfo)))
        channels->showChange(place);
}

void MainWindow::present(const SessionResult& result)
{
    if (result.documentReplaced) {
        Change_Language();
        reopenChannelWindow();
        showChangedChannels(result.place);
    }
    setMainCaption();
    updateUndoItems();
    for (const SessionMessage& message : result.messages)
        services_.prompt.tell(message.id, message.text, message.icon);
    if (!result.note.isEmpty())
        statusBar()->showMessage(result.note);
}

void MainWindow::readFromRadio()
{
    radio_->read();
}

void MainWindow::setPortDevice(const QString& device)
{
    radio_->setPortDevice(device);
}

CloneEngine& MainWindow::radioLink() const
{
    return radio_->engine();
}

void MainWindow::writeToRadio()
{
    radio_->write();
}

void MainWindow::writeToSeveralRadios()
{
    radio_->writeToSeveral();
}

void MainWindow::showComSet()
{
    PortWindow window(app_.Settings, app_.Paths.settingsFile(), services_.listPorts, this);
    // The panel shows the choice at once, not only at the next caption rebuild.
    if (window.exec() == QDialog::Accepted)
        showPortPanel();
}

void MainWindow::showLanguage()
{
    LanguageWindow window(app_.Settings, app_.Paths.settingsFile(), this);
    window.exec();
    // Activation brings the main window back after the dialog closes; the check is
    // made here as well so the rebuild does not depend on the window manager.
    ApplyLanguageIfChanged();
}

void MainWindow::showAbout()
{
    AboutWindow window(app_.Settings.LanguageIndex, this);
    window.exec();
}

void MainWindow::ApplyLanguageIfChanged()
{
    if (app_.Settings.LanguageIndex == app_.Settings.AppliedLanguage)
        return;
    app_.Settings.AppliedLanguage = app_.Settings.LanguageIndex;
    Change_Language();
    CloseOtherWindows();
    reopenChannelWindow();
}

void MainWindow::changeEvent(QEvent* event)
{
    QMainWindow::changeEvent(event);
    if (event->type() == QEvent::ActivationChange && isActiveWindow())
        // Queued: activation arrives in the middle of showing or closing other windows.
        QTimer::singleShot(0, this, [this] { ApplyLanguageIfChanged(); });
}

void MainWindow::closeEvent(QCloseEvent* event)
{
    if (!files_->settleModifiedDocument()) {
        event->ignore();
        return;
    }
    if (!isMinimized())
        SaveWindowPlacement(NormalPlacement(), screen()->geometry());
    CloseOtherWindows();
    event->accept();
}

ProgressWindowHost& MainWindow::progressHost() const
{
    return radio_->progress();
}

QString MainWindow::fileFilter() const
{
    return files_->dataFileFilter();
}

QString MainWindow::openFileFilter() const
{
    return files_->openFileFilter();
}

QStringList MainWindow::recentFiles() const
{
    return recentFiles_->files();
}
