#include "app/MainWindow.h"
#include "session/DocumentFiles.h"

#include "app/AboutWindow.h"
#include "app/Artwork.h"
#include "app/BackupsWindow.h"
#include "app/ChannelExportWindow.h"
#include "app/ChannelListPrinting.h"
#include "app/ChildWindowFit.h"
#include "app/ControlHelp.h"
#include "app/FileChooser.h"
#include "app/FleetWindow.h"
#include "app/LanguageWindow.h"
#include "app/LicenceMenu.h"
#include "app/PlanLoadWindow.h"
#include "app/PortWindow.h"
#include "app/ProgressWindow.h"
#include "app/QtTranslations.h"
#include "app/Theme.h"
#include "app/TreePanel.h"
#include "app/WindowMenu.h"
#include "app/WindowPlacement.h"
#include "document/Clock.h"
#include "document/Conversions.h"
#include "document/RadioDocumentOps.h"
#include "editors/channels/ChannelWindow.h"
#include "files/ChannelCsv.h"
#include "files/DataFile.h"
#include "i18n/BackupTexts.h"
#include "i18n/DesktopTexts.h"
#include "i18n/EditTexts.h"
#include "i18n/ExchangeTexts.h"
#include "i18n/GridTexts.h"
#include "i18n/PlanTexts.h"
#include "i18n/SafeguardTexts.h"
#include "i18n/Texts.h"
#include "link/CloneEngine.h"
#include "link/QtSerialLink.h"
#include "rules/ChannelRules.h"
#include "session/AppState.h"
#include "session/UserPrompt.h"
#include "settings/PortDirectory.h"
#include "settings/RecentFiles.h"
#include "settings/Settings.h"
#include "transfer/RadioOperation.h"
#include "transfer/RadioTransfer.h"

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
constexpr int kWriteDelayMs = 20;

// A window opens with its first control focused, unless it names the control its keys start
// in (the channel window's grid).
void FocusFirstControl(QWidget* window)
{
    if (!window->focusProxy()) {
        for (QWidget* w = window->nextInFocusChain(); w && w != window; w = w->nextInFocusChain()) {
            if (window->isAncestorOf(w) && (w->focusPolicy() & Qt::TabFocus) && w->isVisibleTo(window) &&
                w->isEnabled()) {
                w->setFocus(Qt::TabFocusReason);
                return;
            }
        }
    }
    window->setFocus();
}

// A window shown again goes back to the control last used in it.
void FocusLastUsed(QWidget* window)
{
    QWidget* last = window->focusWidget();
    if (last && window->isAncestorOf(last) && last->isVisible())
        last->setFocus(Qt::OtherFocusReason);
    else
        FocusFirstControl(window);
}

} // namespace

MainWindow::MainWindow(AppState& app, MainWindowServices services, QWidget* parent)
    : QMainWindow(parent), app_(app), services_(std::move(services)),
      session_(app), editorServices_{app_, services_.prompt, documentEvents_}
{
    // No window may go on showing a document that is replaced as a whole.
    session_.setBeforeReplace([this] { CloseOtherWindows(); });
    setObjectName(QStringLiteral("frmMain"));
    setWindowIcon(ProgramIcon());

    mdi_ = new QMdiArea;
    mdi_->setObjectName(QStringLiteral("childWindowArea"));
    // An editor taller or wider than the frame (the optional features on a small screen) stays
    // reachable by scrolling the area.
    mdi_->setHorizontalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    mdi_->setVerticalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    KeepChildWindowsFitted(*mdi_);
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
    buildMenus();
    portPanel_ = new QLabel;
    portPanel_->setObjectName(QStringLiteral("portPanel"));
    statusBar()->addPermanentWidget(portPanel_);

    timerWrite_ = new QTimer(this);
    timerWrite_->setObjectName(QStringLiteral("TimerWrite"));
    timerWrite_->setSingleShot(true);
    timerWrite_->setInterval(kWriteDelayMs);
    connect(timerWrite_, &QTimer::timeout, this, [this] {
        timerWrite_->stop();
        startRadioOperation(kLinkWrite);
    });

    if (!services_.link)
        services_.link = new QtSerialLink(this);
    if (!services_.listPorts) {
        services_.listPorts = [this] {
            PortDirectory directory(app_.Paths.settingsFile());
            return ListPorts(directory);
        };
    }
    progress_ = std::make_unique<ProgressWindowHost>(app_.Settings, this);
    waitTimer_ = services_.waitTimer ? services_.waitTimer : new QtLinkTimer(this);
    transfer_ = new RadioTransfer(session_, *services_.link, *waitTimer_, *progress_, services_.prompt,
                                  services_.launcher, this);
    connect(transfer_, &RadioTransfer::finished, this, &MainWindow::onRadioOperationFinished);
    progress_->setCancelHandler([this] {
        if (transfer_)
            transfer_->cancel();
    });

    // The channel window's work mode selector changes the band the caption names.
    connect(&documentEvents_, &DocumentEvents::workModeChanged, this, [this] { setMainCaption(); });
    connect(&documentEvents_, &DocumentEvents::documentEdited, this, [this](const QString& description) {
        session_.recordEdit(description);
        updateUndoItems();
    });

    RestoreWindowPlacement(*this);
    RebuildCaptions();
    treePanel_->rebuild(app_.DocState.ProgModel, app_.Settings.LanguageIndex);
    // The first document has nothing before it to go back to.
    present(session_.start());
}

MainWindow::~MainWindow()
{
    // The engine refers to the progress host: it goes first.
    delete transfer_;
    transfer_ = nullptr;
}

void MainWindow::buildMenus()
{
    menus_ = BuildMainMenus(*this);
    recentFiles_ = LoadRecentFiles();
    fillRecentFilesMenu();
    const auto on = [this](QAction* action, auto handler) { connect(action, &QAction::triggered, this, handler); };
    on(menus_.fileNew, [this] { fileNew(true); });
    on(menus_.fileOpen, [this] { fileOpen(); });
    on(menus_.fileSave, [this] { fileSave(); });
    on(menus_.fileSaveAs, [this] { fileSaveAs(); });
    on(menus_.exportChannels, [this] { exportChannels(); });
    on(menus_.importChannels, [this] { importChannels(); });
    on(menus_.loadPlan, [this] { loadChannelPlan(); });
    on(menus_.backups, [this] { showBackups(); });
    on(menus_.fileExit, [this] { close(); });
    on(menus_.undo, [this] { undoEdit(); });
    on(menus_.redo, [this] { redoEdit(); });
    on(menus_.channelInfo, [this] { ShowChildWindow(ChildKind::ChannelInfo); });
    on(menus_.optFeatures, [this] { ShowChildWindow(ChildKind::OptFeatures); });
    on(menus_.rogerBeep, [this] { ShowChildWindow(ChildKind::ToneTips); });
    on(menus_.dtmf, [this] { ShowChildWindow(ChildKind::DTMF); });
    on(menus_.closeWindow, [this] { mdi_->closeActiveSubWindow(); });
    // A frequency still in the grid's editor belongs to the printed list.
    on(menus_.printChannels, [this] {
        commitPendingEdits({ChildKind::ChannelInfo});
        if (const std::optional<GroupChoice> choice = askPrintedGroups(*menus_.printChannels))
            PrintChannelListWithPreview(this, app_.Doc, app_.Settings.LanguageIndex, *choice);
    });
    on(menus_.exportChannelsPdf, [this] {
        commitPendingEdits({ChildKind::ChannelInfo});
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
    connect(menus_.verifyWrite, &QAction::toggled, this, [this](bool on) { setVerifyWrite(on); });
    for (QAction* view : {menus_.treeView, menus_.toolbarView, menus_.statusBarView})
        view->setChecked(true);
    connect(menus_.treeView, &QAction::toggled, this, [this](bool on) { treePanel_->setVisible(on); });
    connect(menus_.toolbarView, &QAction::toggled, this, [this](bool on) { menus_.toolBar->setVisible(on); });
    connect(menus_.statusBarView, &QAction::toggled, this, [this](bool on) { statusBar()->setVisible(on); });
}

std::optional<GroupChoice> MainWindow::askPrintedGroups(const QAction& item)
{
    // The changed groups are those New would not give: measured against the new-document
    // template of the document's band, read afresh so the list follows the installed one.
    auto scratch = std::make_unique<AppState>(app_);
    printReference_.reset();
    // Without it every valid group counts as changed.
    if (LoadNewTemplate(*scratch))
        printReference_ = std::make_unique<RadioDocument>(scratch->Doc);
    std::optional<GroupChoice> current;
    if (const auto* channels = qobject_cast<const ChannelWindow*>(childWindow(ChildKind::ChannelInfo))) {
        const int mode = ActiveMode(app_.Doc.Data);
        const int group = channels->shownGroup();
        // The memory view holds no group of its own to print.
        if (group >= 1 && group <= GroupsOfMode(mode))
            current = GroupChoice{PrintedGroups::Current, mode, group};
    }
    const QString title = WithoutAccessKey(item.text()).remove(QStringLiteral("..."));
    return AskPrintedGroups(this, title, PrintOffer{app_.Doc, printReference_.get(), current},
                            app_.Settings.LanguageIndex);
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
        present(replaced);
        return;
    }
    if (restored.moved) {
        if (restored.workModeChanged)
            emit documentEvents_.workModeChanged();
        emit documentEvents_.documentRestored();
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

bool MainWindow::isInNormalState() const
{
    return !(windowState() & (Qt::WindowMinimized | Qt::WindowMaximized | Qt::WindowFullScreen));
}

void MainWindow::noteFrameOffset()
{
    // The frame is known only once the window manager has decorated the shown window.
    if (isVisible() && isInNormalState())
        frameOffset_ = geometry().topLeft() - frameGeometry().topLeft();
}

void MainWindow::moveEvent(QMoveEvent* event)
{
    QMainWindow::moveEvent(event);
    noteFrameOffset();
}

void MainWindow::resizeEvent(QResizeEvent* event)
{
    QMainWindow::resizeEvent(event);
    noteFrameOffset();
}

QRect MainWindow::NormalPlacement() const
{
    if (isInNormalState())
        return QRect(pos(), size());
    // A maximised window's own frame position is the screen corner; the place to come
    // back to is the normal one. Qt keeps that as the client area, and move() places
    // the frame: the frame's offset as seen in the normal state turns one into the
    // other, else every start would come up a title bar lower than the last.
    const QRect normal = normalGeometry();
    const QPoint offset = frameOffset_ ? *frameOffset_ : geometry().topLeft() - frameGeometry().topLeft();
    return QRect(normal.topLeft() - offset, normal.size());
}

void MainWindow::applyBackground()
{
    const QString path = app_.Paths.programFolder + QStringLiteral("/PIC/BK_") +
                         QString::number(app_.Settings.LanguageIndex) + QStringLiteral(".jpg");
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
    fileFilter_ = Text(Cap::DataFile, lang) + QStringLiteral(" (*.dat)");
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
    return {menus_.backups, menus_.writeToSeveral, menus_.commPort, menus_.language, menus_.about};
}

QWidget* MainWindow::childWindow(ChildKind kind) const
{
    const auto it = children_.find(kind);
    if (it == children_.end() || it->second.isNull())
        return nullptr;
    return it->second->widget();
}

void MainWindow::ShowChildWindow(ChildKind kind)
{
    if (const auto it = children_.find(kind); it != children_.end() && !it->second.isNull()) {
        mdi_->setActiveSubWindow(it->second);
        FocusLastUsed(it->second->widget());
        return;
    }
    const ChildWindowEntry* entry = services_.windows.find(kind);
    if (!entry || !entry->create)
        return;
    QWidget* window = entry->create(editorServices_);
    if (!window)
        return;
    window->setObjectName(ChildWindowName(kind));
    ExplainAbbreviations(*window, app_.Settings.LanguageIndex);
    // The size a window gave itself (room for more grid rows) is what it prefers; fitting
    // takes it where the area has room.
    const bool sized = window->testAttribute(Qt::WA_Resized);
    const QSize preferred = window->size();
    QMdiSubWindow* sub = mdi_->addSubWindow(window);
    if (sized)
        SetPreferredSize(*sub, preferred + (sub->sizeHint() - window->sizeHint()));
    sub->setAttribute(Qt::WA_DeleteOnClose);
    sub->setObjectName(ChildWindowName(kind));
    // Ctrl+F4 belongs to Window > Close Window; the frame's own menu would make it ambiguous.
    if (QMenu* frameMenu = sub->systemMenu())
        for (QAction* action : frameMenu->actions())
            if (action->shortcuts().contains(QKeySequence(Qt::CTRL | Qt::Key_F4)))
                action->setShortcuts({});
    children_[kind] = sub;
    sub->show();
    CascadeAndFit(*mdi_);
    // The keyboard starts in the new window, so it can be used without the mouse.
    mdi_->setActiveSubWindow(sub);
    FocusFirstControl(window);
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
    QMdiSubWindow* sub = mdi_->activeSubWindow();
    if (!sub && !mdi_->subWindowList().isEmpty())
        sub = mdi_->subWindowList().first();
    if (!sub || !sub->widget())
        return;
    mdi_->setActiveSubWindow(sub);
    FocusLastUsed(sub->widget());
}

void MainWindow::CloseOtherWindows()
{
    // Deleted at once rather than later: the document they show is about to be replaced.
    for (auto& [kind, sub] : children_) {
        if (!sub.isNull())
            delete sub.data();
    }
    children_.clear();
    for (QMdiSubWindow* sub : mdi_->subWindowList())
        delete sub;
}

void MainWindow::reopenChannelWindow()
{
    ShowChildWindow(ChildKind::ChannelInfo);
    CascadeAndFit(*mdi_);
}

void MainWindow::present(const SessionResult& result)
{
    if (result.documentReplaced) {
        Change_Language();
        reopenChannelWindow();
    }
    setMainCaption();
    updateUndoItems();
    for (const SessionMessage& message : result.messages)
        services_.prompt.tell(message.id, message.text, message.icon);
}

void MainWindow::commitPendingEdits(std::initializer_list<ChildKind> kinds)
{
    for (const ChildKind kind : kinds) {
        QWidget* window = childWindow(kind);
        const ChildWindowEntry* entry = services_.windows.find(kind);
        if (window && entry && entry->commitPendingEdits)
            entry->commitPendingEdits(window);
    }
}

void MainWindow::LoadNewDoc()
{
    present(session_.newDocument());
}

void MainWindow::fileNew(bool confirm)
{
    if (confirm && services_.prompt.ask(PromptId::ClearDocument, Text(Msg::AllDataCleared, app_.Settings.LanguageIndex),
                                        PromptButtons::OkCancel, PromptIcon::Exclamation) != PromptAnswer::Ok)
        return;
    LoadNewDoc();
}

bool MainWindow::saveUnderCurrentName()
{
    // A document without a file of its own has only the placeholder name: saving it
    // there would put the data where the user never finds it, so ask for a name.
    if (!session_.hasFile())
        return fileSaveAs();
    const bool saved = session_.save(services_.prompt).done;
    if (saved)
        rememberDocumentFile();
    return saved;
}

bool MainWindow::settleModifiedDocument()
{
    if (!session_.isModified())
        return true;
    switch (services_.prompt.ask(PromptId::SaveChanges, Text(Msg::FileModified, app_.Settings.LanguageIndex),
                                 PromptButtons::YesNoCancel, PromptIcon::Exclamation)) {
    case PromptAnswer::Yes:
        // A failed save must not let the changes go: the command stops instead.
        return saveUnderCurrentName();
    case PromptAnswer::No:
        return true;
    default:
        return false;
    }
}

void MainWindow::fileOpen()
{
    if (!settleModifiedDocument())
        return;
    const std::optional<QString> chosen = services_.files.chooseOpen(this, openFileFilter());
    if (!chosen || chosen->isEmpty())
        return;
    openChosenFile(*chosen);
}

void MainWindow::openChosenFile(const QString& path)
{
    // A backup of a read, or any image the command-line tool wrote, opens as the read did.
    const QFileInfo file(path);
    if (file.suffix().compare(QStringLiteral("img"), Qt::CaseInsensitive) == 0 || file.size() == kImageSize) {
        present(session_.openImage(path));
        return;
    }
    const SessionResult result = session_.open(path, services_.prompt, services_.launcher);
    present(result);
    if (result.done)
        rememberDocumentFile();
}

void MainWindow::openRecentFile(const QString& path)
{
    if (!QFileInfo::exists(path)) {
        recentFiles_ = WithoutRecentFile(recentFiles_, path);
        SaveRecentFiles(recentFiles_);
        fillRecentFilesMenu();
        services_.prompt.tell(PromptId::RecentFileMissing,
                              FillText(DesktopText::RecentFileMissing, app_.Settings.LanguageIndex, {path}),
                              PromptIcon::Exclamation);
        return;
    }
    if (!settleModifiedDocument())
        return;
    openChosenFile(path);
}

void MainWindow::rememberDocumentFile()
{
    if (!session_.hasFile())
        return;
    // Another instance may have added files since this one started: its list is kept too.
    recentFiles_ = WithRecentFile(LoadRecentFiles(), app_.DocState.DocPath);
    SaveRecentFiles(recentFiles_);
    fillRecentFilesMenu();
}

void MainWindow::fillRecentFilesMenu()
{
    QMenu* menu = menus_.recentFiles;
    menu->clear();
    int number = 1;
    for (const QString& path : std::as_const(recentFiles_)) {
        // Numbered 1..8 as access keys; an "&" in a folder's name is shown, not taken as one.
        QString caption = QDir::toNativeSeparators(path);
        caption.replace(QLatin1Char('&'), QStringLiteral("&&"));
        QAction* entry = menu->addAction(QLatin1Char('&') + QString::number(number) + QLatin1Char(' ') + caption);
        entry->setObjectName(QStringLiteral("mnuFileRecent") + QString::number(number));
        connect(entry, &QAction::triggered, this, [this, path] { openRecentFile(path); });
        ++number;
    }
    menu->setEnabled(!recentFiles_.isEmpty());
}

void MainWindow::fileSave()
{
    if (!session_.hasFile()) {
        fileSaveAs();
        return;
    }
    const QString question = QLatin1Char('"') + FileNameOf(app_.DocState.DocPath) + QLatin1Char('"') +
                             Text(Msg::FileOverwrite, app_.Settings.LanguageIndex);
    if (services_.prompt.ask(PromptId::OverwriteFile, question, PromptButtons::OkCancel, PromptIcon::Question) !=
        PromptAnswer::Ok)
        return;
    const SessionResult result = session_.save(services_.prompt);
    present(result);
    if (result.done)
        rememberDocumentFile();
}

bool MainWindow::fileSaveAs()
{
    const std::optional<QString> chosen = services_.files.chooseSave(
        this, fileFilter_, session_.suggestedFileName(services_.clock ? *services_.clock : systemClock_));
    if (!chosen || chosen->isEmpty())
        return false;
    const SessionResult result = session_.saveAs(*chosen, services_.prompt);
    present(result);
    if (result.done)
        rememberDocumentFile();
    return result.done;
}

QString MainWindow::openFileFilter() const
{
    return fileFilter_ + QStringLiteral(";;") + Text(BackupText::ImageFilter, app_.Settings.LanguageIndex) +
           QStringLiteral(" (*.img)");
}

QString MainWindow::channelListFilter() const
{
    return Text(ExchangeText::FileFilter, app_.Settings.LanguageIndex) + QStringLiteral(" (*.csv)");
}

void MainWindow::exportChannels()
{
    // A frequency still in the grid's editor belongs to the list.
    commitPendingEdits({ChildKind::ChannelInfo});
    ChannelExportWindow format(app_.Doc, app_.Settings.LanguageIndex, this);
    if (format.exec() != QDialog::Accepted)
        return;
    if (format.chirp()) {
        exportChirp(format.request());
        return;
    }
    // Named after the data file, beside it.
    QString suggested = app_.DocState.DocPath;
    if (suggested.endsWith(QStringLiteral(".dat"), Qt::CaseInsensitive))
        suggested.chop(4);
    suggested += QStringLiteral(".csv");
    const std::optional<QString> chosen = services_.files.chooseSave(this, channelListFilter(), suggested);
    if (!chosen || chosen->isEmpty())
        return;
    present(session_.exportChannels(*chosen));
}

void MainWindow::importChannels()
{
    const std::optional<QString> chosen = services_.files.chooseOpen(this, channelListFilter());
    if (!chosen || chosen->isEmpty())
        return;
    // Whatever is still being typed belongs to the document the list goes into.
    commitPendingEdits({ChildKind::ChannelInfo, ChildKind::OptFeatures});
    if (importOtherProgramsList(*chosen))
        return;
    present(session_.importChannels(*chosen));
}

void MainWindow::loadChannelPlan()
{
    const int lang = app_.Settings.LanguageIndex;
    // Whatever is still being typed belongs to the document the plan goes into, and the
    // preview shows it.
    commitPendingEdits({ChildKind::ChannelInfo, ChildKind::OptFeatures});
    const PlanLibrary library = ReadPlanLibrary(app_.Paths.planFolder(), lang);
    for (const QString& problem : library.problems)
        services_.prompt.tell(PromptId::FileError, problem, PromptIcon::Exclamation);
    if (library.plans.isEmpty()) {
        services_.prompt.tell(PromptId::FileError,
                              Text(PlanText::NoPlans, lang).arg(PrintablePath(app_.Paths.planFolder())),
                              PromptIcon::Exclamation);
        return;
    }
    PlanLoadWindow window(library, app_.Doc, lang, this);
    if (window.exec() != QDialog::Accepted || !window.chosenPlan())
        return;
    PlanLoadReport report;
    present(session_.loadChannelPlan(*window.chosenPlan(), window.request(), report));
}

void MainWindow::showBackups()
{
    BackupsWindow window(
        app_, services_.prompt,
        [this](const QString& path) {
            // Whatever is still being typed belongs to the document the backup replaces, so Undo
            // brings it back too.
            commitPendingEdits({ChildKind::ChannelInfo, ChildKind::OptFeatures});
            const SessionResult result = session_.openImage(path);
            present(result);
            return result.done;
        },
        this);
    window.exec();
}

void MainWindow::initialSetting()
{
    present(session_.initialSetting());
}

void MainWindow::readFromRadio()
{
    startRadioOperation(kLinkRead);
}

void MainWindow::setPortDevice(const QString& device)
{
    portDevice_ = device;
    portDeviceSet_ = true;
}

CloneEngine& MainWindow::radioLink() const
{
    return transfer_->engine();
}

void MainWindow::startRadioOperation(LinkOperationKind operation)
{
    if (transfer_->isBusy())
        return;
    const QString device = portDeviceSet_ ? portDevice_ : RadioPortDevice(app_);
    transfer_->start(operation, device, app_.Settings.VerifyWrite == 1,
                     services_.clock ? *services_.clock : systemClock_);
}

void MainWindow::onRadioOperationFinished(const SessionResult& result)
{
    if (!result.done)
        return;
    if (!result.verified) {
        SessionResult shown = result;
        // After a read the user learns at once where the radio's data was kept.
        if (result.backup && result.backup->written) {
            for (SessionMessage& message : shown.messages) {
                if (message.id == PromptId::Completed)
                    message.text +=
                        QStringLiteral("\r\n") + SafeguardText(SafeguardMsg::BackupKept, app_.Settings.LanguageIndex)
                                                     .arg(QDir::toNativeSeparators(result.backup->path));
            }
        }
        present(shown);
        return;
    }
    // The completion and what the read-back found, in one message.
    const QString text = result.messages.value(0).text + QStringLiteral("\r\n") +
                         VerifyReport(*result.verified, app_.Settings.LanguageIndex);
    if (result.verified->verified())
        services_.prompt.tell(PromptId::Completed, text);
    else
        services_.prompt.tell(PromptId::VerifyFailed, text, PromptIcon::Exclamation);
}

void MainWindow::setVerifyWrite(bool on)
{
    app_.Settings.VerifyWrite = on ? 1 : 0;
    WriteSetting(app_.Paths.settingsFile(), QStringLiteral("VerifyWrite"), QString::number(app_.Settings.VerifyWrite));
}

void MainWindow::writeToRadio()
{
    commitPendingEdits({ChildKind::ChannelInfo, ChildKind::OptFeatures});
    timerWrite_->start();
}

void MainWindow::writeToSeveralRadios()
{
    commitPendingEdits({ChildKind::ChannelInfo, ChildKind::OptFeatures});
    // Only the radios that are plugged in can be ticked.
    const auto listPorts = [this] {
        QList<PortEntry> entries;
        for (const PortListing& listing : services_.listPorts()) {
            if (listing.present)
                entries.append(listing.port);
        }
        return entries;
    };
    FleetWindow window(app_, services_.prompt, services_.files, services_.clock ? *services_.clock : systemClock_,
                       listPorts, this);
    window.exec();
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
    if (!settleModifiedDocument()) {
        event->ignore();
        return;
    }
    if (!isMinimized())
        SaveWindowPlacement(NormalPlacement(), screen()->geometry());
    CloseOtherWindows();
    event->accept();
}
