/*
 * Starts the program. It answers --version and --help on standard output without a display;
 * otherwise it builds the Qt application, applies a stored theme other than the system one, and
 * runs the start-up steps on the application state. It then hands the prompt, file chooser,
 * program launcher and editor-window registry to the main window and runs the event loop. The
 * decimal-point object made before start-up is restored after the loop ends, before the exit code
 * is returned.
 */
#include "app/ChildWindows.h"
#include "app/FileChooser.h"
#include "app/MainWindow.h"
#include "app/MessageBoxPrompt.h"
#include "app/ModMain.h"
#include "app/Theme.h"
#include "document/Clock.h"
#include "files/FileAccess.h"
#include "files/SystemProgramLauncher.h"
#include "session/AppState.h"

#include <QApplication>
#include <QFileInfo>
#include <QLocale>

#include <cstdio>

namespace {

// --help and --version are answered before the application object exists, which needs a
// display: they work on a console, over ssh and while the manual page is made at build time.
bool answeredOnTheConsole(int argc, char** argv)
{
    // Exactly one argument is looked at. No arguments, or a flag beside Qt options, falls through
    // to the window, where QApplication takes the arguments.
    if (argc != 2)
        return false;
    if (qstrcmp(argv[1], "--version") == 0) {
        std::fputs("trk5120 " TRK_VERSION "\n", stdout);
        return true;
    }
    // Any other single argument is not answered here and goes on to QApplication.
    if (qstrcmp(argv[1], "--help") != 0 && qstrcmp(argv[1], "-h") != 0)
        return false;
    std::fputs("Usage: trk5120 [QT-OPTION]...\n"
               "Reads, edits and writes the configuration of the MH5120 CB/HF radio over a serial port, in a\n"
               "window in English or Chinese. trk5120-cli does the same work on the command line. The options\n"
               "every Qt program takes are accepted too, for example -platform offscreen.\n"
               "\n"
               "Options:\n"
               "  -h, --help  show this help and exit\n"
               "  --version   show the version and exit\n"
               "\n"
               "Files:\n"
               "  ~/.config/TRK5120/mysetup.ini   the settings of the packaged program (serial port, language,\n"
               "                                  port numbers), made from the installed one at the first start\n"
               "  DIR/language/mysetup.ini        the settings of a program in a tree DIR the user may write\n"
               "  ~/.config/TRK5120/TRK5120.conf  the window's size and position\n"
               "  ~/.local/share/TRK5120/backups  a backup of the radio's memory from every read\n"
               "\n"
               "Serial ports:\n"
               "  A user reaches the serial devices as a member of the group dialout: as root, adduser USER\n"
               "  dialout, then log in again.\n",
               stdout);
    return true;
}

} // namespace

int main(int argc, char** argv)
{
    LetOversizedWritesFail();
    if (answeredOnTheConsole(argc, argv))
        return 0;
    QApplication application(argc, argv);
    QApplication::setApplicationName(QStringLiteral("TRK5120"));
    QApplication::setOrganizationName(QStringLiteral("TRK5120"));
    // Theme::System leaves Qt's own look untouched; only another stored theme is applied, and only
    // once the application object exists.
    if (const Theme theme = StoredTheme(); theme != Theme::System)
        ApplyTheme(theme);

    AppState app;
    DotDecimalPoint decimalPoint;
    SystemClock clock;
    // Start-up gets the executable's directory, its file name without suffix, and the system
    // locale name in Qt's language_country form.
    RunStartup(app, decimalPoint, QApplication::applicationDirPath(),
               QFileInfo(QApplication::applicationFilePath()).baseName(), QLocale::system().name(), clock);

    MessageBoxPrompt prompt(app.Settings);
    DialogFileChooser files;
    SystemProgramLauncher launcher;
    ChildWindows windows;
    RegisterEditorWindows(windows);
    // The services are built before the window because the window takes them by reference. The
    // window must not outlive them, which holds since all live in this scope until exec returns.
    MainWindow frmMain(app, MainWindowServices{prompt, files, launcher, windows, {}, nullptr});
    // The prompt is handed to the window before the window exists, so its parent can only be set
    // afterwards.
    prompt.setParent(&frmMain);
    frmMain.show();
    const int result = application.exec();
    // Restored only after the event loop has ended, so the decimal point stays as start-up set it
    // for the whole run.
    decimalPoint.restore();
    return result;
}
