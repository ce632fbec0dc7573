// Documentation tool: starts the real main window on a copy of an installation tree and
// saves pictures of it and of its windows.
// Usage: trk5120-screenshot PROGRAM_FOLDER OUTPUT.png [--chinese] [--theme=light|dark] [WINDOW=OUTPUT.png ...]
//        trk5120-screenshot PROGRAM_FOLDER --every=FOLDER [--chinese] [--theme=light|dark]
// WINDOW is the name of an editor window (frmCommChInfo, FrmToneTips, FrmDTMF, FrmOptFeatures),
// FrmBackups (the backups window), FrmLoadPlan (the channel plan window with the CEPT 40 into
// group C), FrmMergeChannels (the merge window on the newest backup, HF group A into group B,
// a taken number going to the next free one) or WriteConfirm (the write confirmation with its details
// group C), FrmImportForeign (the import report of a small CHIRP list into CB group C) or
// WriteConfirm (the write confirmation with its details
// unfolded); the last two show the backups in the user data folder (XDG_DATA_HOME).
// --every saves every window the program opens (the main window, each editor window inside
// it, each dialog) as FOLDER/NAME.png, in the size the program gives it on this screen, and
// fails (exit code 3) when a control of any window is cut off, squeezed, shows its text
// clipped or too faint, naming it. With --wait it
// also prints "SHOWN NAME" once a window is shown and goes on to the next one only after a
// line on its standard input, so an outside checker (the screen-reader test) can look at it.
// The platform is offscreen unless QT_QPA_PLATFORM says otherwise (the screen pictures run
// under Xvfb with the screen size and QT_SCALE_FACTOR of each run).
#include "app/BackupsWindow.h"
#include "app/ChildWindows.h"
#include "app/ContrastCheck.h"
#include "app/FileChooser.h"
#include "app/ForeignImportWindow.h"
#include "app/MainWindow.h"
#include "app/MergeWindow.h"
#include "app/MessageBoxPrompt.h"
#include "app/ModMain.h"
#include "app/PlanLoadWindow.h"
#include "app/Theme.h"
#include "app/WindowTour.h"
#include "document/Clock.h"
#include "files/ImageBackup.h"
#include "files/SystemProgramLauncher.h"
#include "i18n/Texts.h"
#include "i18n/Translations.h"
#include "session/AppState.h"
#include "transfer/RadioOperation.h"

#include <QAbstractButton>
#include <QComboBox>
#include <QListWidget>
#include <QRadioButton>

#include <QApplication>
#include <QDir>
#include <QEventLoop>
#include <QMdiSubWindow>
#include <QMessageBox>
#include <QSocketNotifier>
#include <QTextStream>
#include <QTimer>

#include <unistd.h>

namespace {

bool save(QWidget* widget, const QString& path)
{
    if (widget->grab().save(path, "PNG"))
        return true;
    QTextStream(stderr) << "cannot write " << path << "\n";
    return false;
}

// A dialog set up for its picture: shown, drawn, saved and closed again.
bool saveShown(QWidget& window, const QString& path)
{
    window.show();
    QApplication::processEvents();
    const bool saved = save(&window, path);
    window.close();
    return saved;
}

// Tells the checker which window is shown and keeps the events flowing (the screen reader's
// questions are answered on this thread) until it asks for the next window.
void waitForNextLine(const QString& name)
{
    QTextStream(stdout) << "SHOWN " << name << Qt::endl;
    QEventLoop loop;
    QSocketNotifier input(0, QSocketNotifier::Read);
    QObject::connect(&input, &QSocketNotifier::activated, &loop, [&] {
        char buffer[256];
        const ssize_t n = ::read(0, buffer, sizeof buffer);
        Q_UNUSED(n);
        loop.quit();
    });
    loop.exec();
}

// The write confirmation as a write asks it, with its details unfolded.
bool savePlanLoadWindow(const PlanLibrary& plans, const RadioDocument& doc, int language, QWidget* parent,
                        const QString& path)
{
    PlanLoadWindow window(plans, doc, language, parent);
    for (int row = 0; row < window.planList()->count(); ++row)
        if (window.planList()->item(row)->text().startsWith(QLatin1String("CEPT 40")))
            window.planList()->setCurrentRow(row);
    window.groupList()->setCurrentIndex(2);
    return saveShown(window, path);
}

bool saveMergeWindow(const RadioDocument& doc, const VersionTable& versions, int language, FileChooser& files,
                     QWidget* parent, const QString& path)
{
    MergeWindow window(doc, versions, language, files, BackupFolder(), parent);
    window.fromModeList()->setCurrentIndex(kModeHF);
    window.groupList()->setCurrentIndex(1);
    window.takenButton(TakenNumber::Next)->setChecked(true);
    return saveShown(window, path);
}

// The import window of a club's CHIRP list into CB group C: a row of each kind in the report.
bool saveForeignImportWindow(const RadioDocument& doc, int language, QWidget* parent, const QString& path)
{
    const QByteArray club = "Location,Name,Frequency,Duplex,Offset,Tone,rToneFreq,cToneFreq,DtcsCode,DtcsPolarity,"
                            "RxDtcsCode,CrossMode,Mode,TStep,Skip,Power,Comment\n"
                            "1,,27.185000,,0.000000,TSQL,88.5,88.5,023,NN,023,Tone->Tone,FM,5.00,,,\n"
                            "2,Net,27.205000,,0.000000,TSQL,88.5,159.8,023,NN,023,Tone->Tone,NFM,5.00,,4.0W,\n"
                            "3,,28.400000,,0.000000,,88.5,88.5,023,NN,023,Tone->Tone,USB,5.00,S,,\n"
                            "4,,29.620000,-,0.100000,,88.5,88.5,023,NN,023,Tone->Tone,FM,5.00,,,\n"
                            "5,,28.060000,,0.000000,,88.5,88.5,023,NN,023,Tone->Tone,CW,5.00,,,\n"
                            "6,,145.500000,,0.000000,,88.5,88.5,023,NN,023,Tone->Tone,FM,5.00,,,\n";
    const ForeignTable table = ReadForeignTable(club, language);
    const QList<ForeignChannel> channels = ForeignChannels(table, GuessColumnMap(table.headers));
    ForeignImportWindow window(channels, table.format, doc, language, parent);
    window.workModeList()->setCurrentIndex(kModeCB);
    window.groupList()->setCurrentIndex(2);
    return saveShown(window, path);
}

// `preview` is what the write would change on the radio of the chosen port.
bool saveWriteConfirmation(const QString& preview, int language, UserPrompt& prompt, const QString& path)
{
    bool saved = false;
    QTimer::singleShot(300, [&] {
        auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
        if (!box)
            return;
        for (QAbstractButton* button : box->buttons()) {
            if (box->buttonRole(button) == QMessageBox::ActionRole)
                button->click();
        }
        box->adjustSize();
        QApplication::processEvents();
        saved = save(box, path);
        box->reject();
    });
    prompt.askWithDetails(PromptId::WriteConfirm, Text(Msg::WriteConfirm, language), preview, PromptButtons::OkCancel,
                          PromptIcon::Question);
    return saved;
}

bool saveBackupsWindow(const RadioDocument& doc, int language, UserPrompt& prompt, QWidget* parent, const QString& path)
{
    BackupsWindow window(
        doc, language, prompt, [](const QString&) { return false; }, parent);
    return saveShown(window, path);
}

} // namespace

int main(int argc, char** argv)
{
    if (!qEnvironmentVariableIsSet("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication application(argc, argv);
    QApplication::setApplicationName(QStringLiteral("TRK5120"));
    QApplication::setOrganizationName(QStringLiteral("TRK5120"));
    QStringList args = application.arguments();
    const bool chinese = args.removeAll(QStringLiteral("--chinese")) > 0;
    const bool waitForInput = args.removeAll(QStringLiteral("--wait")) > 0;
    QString every;
    // --language=de (a locale of the list, as the translation files are named): the program
    // starts on a system of that language with that language chosen.
    QString locale = chinese ? QStringLiteral("zh_CN") : QStringLiteral("en_US");
    for (const QString& arg : QStringList(args)) {
        if (arg.startsWith(QStringLiteral("--language="))) {
            locale = arg.mid(11);
            args.removeAll(arg);
        } else if (arg == QStringLiteral("--theme=dark") || arg == QStringLiteral("--theme=light")) {
            ApplyTheme(arg.endsWith(QStringLiteral("dark")) ? Theme::Dark : Theme::Light);
            args.removeAll(arg);
        } else if (arg.startsWith(QStringLiteral("--every="))) {
            every = arg.mid(8);
            args.removeAll(arg);
        }
    }
    if (args.size() < (every.isEmpty() ? 3 : 2)) {
        QTextStream(stderr) << "usage: trk5120-screenshot PROGRAM_FOLDER OUTPUT.png [--chinese|--language=LOCALE] "
                               "[--theme=light|dark] "
                               "[WINDOW=OUTPUT.png ...]\n"
                               "       trk5120-screenshot PROGRAM_FOLDER --every=FOLDER [--chinese|--language=LOCALE] "
                               "[--theme=light|dark]\n";
        return 2;
    }
    AppState app;
    DotDecimalPoint decimalPoint;
    SystemClock clock;
    const int language = LanguageOfLocaleName(locale);
    if (!language) {
        QTextStream(stderr) << "no interface language for the locale " << locale << "\n";
        return 2;
    }
    RunStartup(app, decimalPoint, args.at(1), QStringLiteral("trk5120"), locale, clock);
    app.Settings.LanguageIndex = app.Settings.AppliedLanguage = Language(language);
    MessageBoxPrompt prompt(app.Settings);
    DialogFileChooser files;
    SystemProgramLauncher launcher;
    ChildWindows windows;
    RegisterEditorWindows(windows);
    MainWindow frmMain(app, MainWindowServices{prompt, files, launcher, windows, {}, nullptr});
    if (every.isEmpty())
        frmMain.resize(1180, 820);
    frmMain.show();
    int result = 0;
    QTimer::singleShot(500, &frmMain, [&] {
        if (!every.isEmpty()) {
            QDir().mkpath(every);
            const QStringList missed = VisitEveryWindow(frmMain, [&](QWidget& window, const QString& name) {
                // A child window with its frame as it stands in the main window; one that had
                // to take the whole area, with the main window around it.
                QWidget* picture = &window;
                if (auto* sub = qobject_cast<QMdiSubWindow*>(window.parentWidget()))
                    picture = sub->isMaximized() ? window.window() : static_cast<QWidget*>(sub);
                if (!save(picture, every + QLatin1Char('/') + name + QStringLiteral(".png")))
                    result = 1;
                for (const QString& fault : CutOffControls(window) + LowContrastControls(window)) {
                    QTextStream(stderr) << name << ": " << fault << "\n";
                    result = 3;
                }
                if (waitForInput)
                    waitForNextLine(name);
            });
            for (const QString& name : missed) {
                QTextStream(stderr) << "did not open: " << name << "\n";
                result = 1;
            }
            application.quit();
            return;
        }
        if (!save(&frmMain, args.at(2)))
            result = 1;
        for (const QString& request : args.mid(3)) {
            const QString name = request.section(QLatin1Char('='), 0, 0);
            const QString path = request.section(QLatin1Char('='), 1);
            bool shown = false;
            if (name == QLatin1String("FrmBackups"))
                shown = saveBackupsWindow(app.Doc, app.Settings.LanguageIndex, prompt, &frmMain, path);
            if (name == QLatin1String("WriteConfirm")) {
                const RadioContext radio = RadioContextOf(app);
                shown = saveWriteConfirmation(WritePreviewOfDevice(radio, RadioPortDevice(radio)),
                                              app.Settings.LanguageIndex, prompt, path);
            }
            if (name == QLatin1String("FrmLoadPlan"))
                shown = savePlanLoadWindow(app.Plans, app.Doc, app.Settings.LanguageIndex, &frmMain, path);
            if (name == QLatin1String("FrmMergeChannels"))
                shown = saveMergeWindow(app.Doc, app.Versions, app.Settings.LanguageIndex, files, &frmMain, path);
            if (name == QLatin1String("FrmImportForeign"))
                shown = saveForeignImportWindow(app.Doc, app.Settings.LanguageIndex, &frmMain, path);
            for (ChildKind kind : frmMain.childKinds()) {
                if (ChildWindowName(kind) != name)
                    continue;
                frmMain.ShowChildWindow(kind);
                QWidget* window = frmMain.childWindow(kind);
                if (!window)
                    break;
                window->adjustSize();
                if (auto* sub = qobject_cast<QMdiSubWindow*>(window->parentWidget()))
                    sub->adjustSize();
                QApplication::processEvents();
                shown = save(window->parentWidget() ? window->parentWidget() : window, path);
            }
            if (!shown) {
                QTextStream(stderr) << "no picture of " << name << "\n";
                result = 1;
            }
        }
        application.quit();
    });
    application.exec();
    return result;
}
