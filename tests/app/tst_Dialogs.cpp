/*
 * Exercises the program's dialogs under Qt Test with data-driven rows: the port chooser, the
 * language chooser, Qt's own translated texts, the about box, the progress window, the message-box
 * prompts, the numeric-locale guard of a run, and the helper that adds an extension to save names.
 * Each test slot has a matching _data slot, and QFETCH reads the columns back by the same names
 * and types. Most tests build a window over AppSettings and a TestInstall settings file, click
 * buttons or send keys, then compare the settings, the file text and the widget texts. Modal
 * windows are driven from WhenModalShown callbacks registered before the blocking call, because
 * exec or ask returns only once the dialog has closed. Port lists come from lambdas instead of the
 * system, so each row fixes which devices exist.
 */
#include "GuiTestSupport.h"
#include "TestPty.h"

#include "app/AboutWindow.h"
#include "app/FileChooser.h"
#include "app/LanguageWindow.h"
#include "app/MessageBoxPrompt.h"
#include "app/PortWindow.h"
#include "app/ProgressWindow.h"
#include "app/QtTranslations.h"
#include "files/IniFile.h"
#include "i18n/Texts.h"
#include "i18n/Translations.h"
#include "settings/Settings.h"

#include <QComboBox>
#include <QDialogButtonBox>
#include <QMessageBox>
#include <QPushButton>
#include <QTextEdit>

#include <QLineEdit>
#include <QStandardItemModel>

#include <clocale>
#include <unistd.h>

namespace {

// Present devices named by their entries, for the selection rules.
PortLister Present(const QStringList& entries)
{
    // The lambda captures entries by copy and rebuilds the list on each call, so a window that
    // polls the lister again sees the same devices. Each entry becomes a present listing numbered
    // by PortNumberOf(entry), with the path "/dev/fake-" plus the entry (for "COM3",
    // "/dev/fake-COM3") and an empty description.
    return [entries] {
        QList<PortListing> listings;
        for (const QString& entry : entries)
            listings.append({{PortNumberOf(entry), QStringLiteral("/dev/fake-") + entry}, true, {}});
        return listings;
    };
}

} // namespace

// Qt Test runs each private slot as a test, and a slot named X_data supplies the rows for slot X.
class DialogsTest : public QObject {
    Q_OBJECT
private slots:
    void portWindowSelection_data();
    void portWindowSelection();
    void portWindowRefresh();
    void portWindowEntries_data();
    void portWindowEntries();
    void portWindowAddsTypedDevice_data();
    void portWindowAddsTypedDevice();
    void progressWindowCancel_data();
    void progressWindowCancel();
    void languageWindowOkWithoutChange_data();
    void languageWindowOkWithoutChange();
    void languageWindowChoice_data();
    void languageWindowChoice();
    void qtOwnTexts_data();
    void qtOwnTexts();
    void aboutWindow_data();
    void aboutWindow();
    void progressWindow_data();
    void progressWindow();
    void messageBoxButtons_data();
    void messageBoxButtons();
    void messageBoxDetailsFolded_data();
    void messageBoxDetailsFolded();
    void decimalPointDuringRun();
    void saveNameTakesTheFilterExtension_data();
    void saveNameTakesTheFilterExtension();
};

// A row gives the listed ports, the stored comPort, the entry expected to be chosen on opening,
// whether OK (true) or Cancel is clicked, the comPort expected afterwards and the text the
// settings file must still contain. The file starts with comPort=9, so finding "comPort=9"
// afterwards shows that nothing was written.
void DialogsTest::portWindowSelection_data()
{
    QTest::addColumn<QStringList>("ports");
    QTest::addColumn<int>("comPort");
    QTest::addColumn<QString>("selected");
    QTest::addColumn<bool>("ok");
    QTest::addColumn<int>("comPortAfter");
    QTest::addColumn<QString>("written");
    const QStringList two{"COM1", "COM3"};
    QTest::newRow("stored port present, OK") << two << 3 << "COM3" << true << 3 << "comPort=3";
    // Stored port 5 is not listed, so the first entry, COM1, is chosen, and OK stores and writes
    // 1.
    QTest::newRow("stored port gone: first entry") << two << 5 << "COM1" << true << 1 << "comPort=1";
    QTest::newRow("Cancel changes nothing") << two << 3 << "COM3" << false << 3 << "comPort=9";
    // With no ports the chosen entry is empty, and OK sets comPort to 0 in memory while the file
    // keeps comPort=9.
    QTest::newRow("no ports: 0, not saved") << QStringList() << 3 << "" << true << 0 << "comPort=9";
}

void DialogsTest::portWindowSelection()
{
    QFETCH(QStringList, ports);
    QFETCH(int, comPort);
    QFETCH(QString, selected);
    QFETCH(bool, ok);
    QFETCH(int, comPortAfter);
    QFETCH(QString, written);
    // The seeded comPort=9 differs from every row's stored and expected port, so the check at the
    // end can tell a write from no write.
    TestInstall install(QStringLiteral("[language]\ncomPort=9\n"));
    AppSettings settings;
    // comPort is an int16_t, so the row's int is narrowed to match.
    settings.comPort = int16_t(comPort);
    PortWindow window(settings, install.settingsFile(), Present(ports));
    QCOMPARE(window.windowTitle(), QStringLiteral("Communication Port"));
    QCOMPARE(window.chosenEntry(), selected);
    if (ok)
        window.findChild<QPushButton*>(QStringLiteral("okButton"))->click();
    else
        window.findChild<QPushButton*>(QStringLiteral("cancelButton"))->click();
    // The in-memory settings are checked first, then the settings file, because a row can change
    // one without the other.
    QCOMPARE(settings.comPort, int16_t(comPortAfter));
    QVERIFY(install.settingsText().contains(written));
}

// The lister captures ports by reference and calls Present again on every poll, so editing ports
// changes what the window's next refresh sees; each QTRY waits up to 5 s for that refresh.
void DialogsTest::portWindowRefresh()
{
    TestInstall install;
    AppSettings settings;
    settings.comPort = 3;
    QStringList ports{"COM1", "COM3"};
    // ports is declared before window, so it outlives every call the window makes to this lambda.
    PortWindow window(settings, install.settingsFile(), [&ports] { return Present(ports)(); });
    window.show();
    // Before any refresh the window's port is the stored 3.
    QCOMPARE(window.windowPort(), 3);
    ports = {"COM1", "COM3", "COM4"};
    QTRY_COMPARE_WITH_TIMEOUT(window.portList()->count(), 3, 5000);
    QCOMPARE(window.chosenEntry(), QStringLiteral("COM3")); // the choice survives a refresh
    // Once COM3 is gone, the choice falls to the only entry left, and windowPort follows it to 1.
    ports = {"COM1"};
    QTRY_COMPARE_WITH_TIMEOUT(window.portList()->count(), 1, 5000);
    QCOMPARE(window.chosenEntry(), QStringLiteral("COM1"));
    QCOMPARE(window.windowPort(), 1);
    // An empty list leaves nothing to choose, and windowPort drops to 0.
    ports.clear();
    QTRY_COMPARE_WITH_TIMEOUT(window.portList()->count(), 0, 5000);
    QCOMPARE(window.windowPort(), 0);
}

// A row gives the language number (1 English, 2 Chinese), whether the adapter on COM2 is present,
// the item texts expected in the list and the entry expected to be chosen. An item reads "COMn —
// path — description", where a present device's description is its product, maker and serial
// number, and an absent one says "absent" in the language.
void DialogsTest::portWindowEntries_data()
{
    QTest::addColumn<int>("language");
    QTest::addColumn<bool>("adapterPresent");
    QTest::addColumn<QStringList>("texts");
    QTest::addColumn<QString>("chosen");
    // An em dash with a space on each side separates the fields of an item.
    const QString dash = QStringLiteral(" \u2014 ");
    // Stored COM1 is unplugged, so the present COM2 is chosen even though another port was stored.
    QTest::newRow("stored port absent: the present one is chosen")
        << 1 << true
        << QStringList{"COM2" + dash + "/dev/ttyUSB0" + dash + "FT232R USB UART, FTDI, serial number A10K",
                       "COM1" + dash + "/dev/ttyUSB9" + dash + "absent"}
        << "COM2";
    QTest::newRow("Chinese") << 2 << true
                             << QStringList{"COM2" + dash + "/dev/ttyUSB0" + dash +
                                                "FT232R USB UART, FTDI, 序列号 A10K",
                                            "COM1" + dash + "/dev/ttyUSB9" + dash + "不存在"}
                             << "COM2";
    // With both devices absent there is nothing to choose, and the chosen entry is empty.
    QTest::newRow("only absent devices: nothing chosen")
        << 1 << false
        << QStringList{"COM1" + dash + "/dev/ttyUSB9" + dash + "absent",
                       "COM2" + dash + "/dev/ttyUSB0" + dash + "absent"}
        << "";
}

void DialogsTest::portWindowEntries()
{
    QFETCH(int, language);
    QFETCH(bool, adapterPresent);
    QFETCH(QStringList, texts);
    QFETCH(QString, chosen);
    TestInstall install(QStringLiteral("[language]\ncomPort=1\n"));
    AppSettings settings;
    settings.LanguageIndex = Language(language);
    settings.comPort = 1; // the device of COM1 is unplugged
    const PortListing adapter{{2, QStringLiteral("/dev/ttyUSB0")},
                              adapterPresent,
                              {QStringLiteral("FT232R USB UART"), QStringLiteral("FTDI"), QStringLiteral("A10K")}};
    const PortListing unplugged{{1, QStringLiteral("/dev/ttyUSB9")}, false, {}};
    // The present adapter is listed first when it exists and last otherwise, so in every row the
    // last item is an absent device.
    const QList<PortListing> listings =
        adapterPresent ? QList<PortListing>{adapter, unplugged} : QList<PortListing>{unplugged, adapter};
    // The lister returns the fixed listings, including one absent device, on every call.
    PortWindow window(settings, install.settingsFile(), [listings] { return listings; });
    QStringList shown;
    for (int i = 0; i < window.portList()->count(); ++i)
        shown << window.portList()->itemText(i);
    QCOMPARE(shown, texts);
    QCOMPARE(window.chosenEntry(), chosen);
    // An absent device cannot be chosen, not even by the keyboard.
    auto* model = qobject_cast<QStandardItemModel*>(window.portList()->model());
    // The combo's model is a QStandardItemModel, and the last item, always an absent device here,
    // must lack Qt::ItemIsEnabled.
    QVERIFY(!(model->item(texts.size() - 1)->flags() & Qt::ItemIsEnabled));
    window.show();
    window.portList()->setFocus();
    // Down and End would each move the choice toward the last item, and the choice must stay where
    // it was.
    QTest::keyClick(window.portList(), Qt::Key_Down);
    QTest::keyClick(window.portList(), Qt::Key_End);
    QCOMPARE(window.chosenEntry(), chosen);
    window.findChild<QPushButton*>(QStringLiteral("okButton"))->click();
    // OK stores the number of the chosen entry.
    QCOMPARE(settings.comPort, int16_t(PortNumberOf(chosen)));
}

// typed and message hold the placeholders PTY and FILE, replaced at run time by the path of the
// test's pseudo-terminal and of an ordinary file, because both paths are known only once the test
// runs. A device that is added becomes COM2, and when it is refused COM1 stays chosen.
void DialogsTest::portWindowAddsTypedDevice_data()
{
    QTest::addColumn<int>("language");
    QTest::addColumn<QString>("typed"); // PTY: a pseudo-terminal of the test, FILE: an ordinary file
    QTest::addColumn<QString>("message");
    QTest::addColumn<QString>("chosen");
    QTest::newRow("pseudo-terminal") << 1 << "PTY"
                                     << "PTY is now COM2."
                                     << "COM2";
    QTest::newRow("pseudo-terminal, Chinese") << 2 << "PTY"
                                              << "PTY 已编号为 COM2。"
                                              << "COM2";
    // An ordinary file exists but is refused, with a message that names it.
    QTest::newRow("ordinary file") << 1 << "FILE"
                                   << "FILE is not a device."
                                   << "COM1";
    QTest::newRow("ordinary file, Chinese") << 2 << "FILE"
                                            << "FILE 不是设备。"
                                            << "COM1";
    QTest::newRow("no such path") << 1 << "/dev/no-such-cable"
                                  << "/dev/no-such-cable does not exist."
                                  << "COM1";
    // An empty entry gives a hint with an example path, not an error about a path.
    QTest::newRow("nothing typed") << 1 << ""
                                   << "Type the path of a device, for example /dev/pts/3."
                                   << "COM1";
}

void DialogsTest::portWindowAddsTypedDevice()
{
    QFETCH(int, language);
    QFETCH(QString, typed);
    QFETCH(QString, message);
    QFETCH(QString, chosen);
    // TestPty opens a pseudo-terminal, and an empty path means it could not be opened.
    TestPty pty;
    QVERIFY(!pty.path.isEmpty());
    TestInstall install;
    // notes.txt is created empty, and the QFile closes it at the end of the block, before anything
    // reads it.
    const QString file = install.filePath(QStringLiteral("notes.txt"));
    {
        QFile notes(file);
        QVERIFY(notes.open(QIODevice::WriteOnly));
    }
    // COM1 is a device that is there; the system lists nothing else.
    QVERIFY(WriteIniValue(install.settingsFile(), QStringLiteral("ports"), QStringLiteral("COM1"), file));
    // QString::replace returns the string itself, so the two replacements chain, and both texts
    // get the same substitutions.
    typed.replace(QStringLiteral("PTY"), pty.path).replace(QStringLiteral("FILE"), file);
    message.replace(QStringLiteral("PTY"), pty.path).replace(QStringLiteral("FILE"), file);
    AppSettings settings;
    settings.LanguageIndex = Language(language);
    settings.comPort = 1;
    const QString settingsFile = install.settingsFile();
    // Each poll builds a PortDirectory over the settings file with an empty system list, so only
    // [ports] entries appear, including any that the window writes there during the test.
    PortWindow window(settings, settingsFile, [settingsFile] {
        PortDirectory directory(settingsFile, [] { return QStringList(); });
        return ListPorts(directory, {});
    });
    window.show();
    // The test waits until the window is exposed, so the key presses reach a visible line edit.
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    auto* path = window.findChild<QLineEdit*>(QStringLiteral("devicePath"));
    path->setFocus();
    QTest::keyClicks(path, typed);
    // Return is pressed in the path field, and the test expects the window to stay open rather
    // than act on the default button.
    QTest::keyClick(path, Qt::Key_Return);
    // Enter added the device (or said why not); it did not close the window.
    QVERIFY(window.isVisible());
    QCOMPARE(window.addMessage(), message);
    QCOMPARE(window.chosenEntry(), chosen);
    // Only a row that expects COM2 to be chosen expects the device to have been added.
    const bool added = chosen == QStringLiteral("COM2");
    // COM2 must map to the pseudo-terminal in [ports] when the device was added, and must be
    // absent (an empty value) otherwise.
    QCOMPARE(ReadIniValue(settingsFile, QStringLiteral("ports"), QStringLiteral("COM2")), added ? pty.path : QString());
    if (added)
        QVERIFY(window.portList()->currentText().startsWith(QStringLiteral("COM2 \u2014 ") + pty.path));
    window.findChild<QPushButton*>(QStringLiteral("okButton"))->click();
    QCOMPARE(settings.comPort, int16_t(PortNumberOf(chosen)));
}

// A row gives the system language, the interface language, the expected title, the names offered
// and the name selected; the numbers are 1 English, 2 Chinese, 3 German, 4 French, 5 Italian, 6
// Polish, 7 Russian and 8 Spanish. English is always offered, Chinese when either the system or
// the interface is Chinese, and the system language or the language in force appears under its own
// name, the rest in the interface language.
void DialogsTest::languageWindowOkWithoutChange_data()
{
    QTest::addColumn<int>("systemLanguage");
    QTest::addColumn<int>("language");
    QTest::addColumn<QString>("caption");
    QTest::addColumn<QStringList>("offered");
    QTest::addColumn<QString>("selected");
    // On an English system with English in use, English is the only choice.
    QTest::newRow("English system, English: English only")
        << 1 << 1 << "Language Setup" << QStringList{"English"} << "English";
    QTest::newRow("English system, Chinese interface") << 1 << 2 << "语言设置" << QStringList{"英语", "中文"} << "中文";
    QTest::newRow("Chinese system, English")
        << 2 << 1 << "Language Setup" << QStringList{"English", "Chinese"} << "English";
    QTest::newRow("Chinese system, Chinese") << 2 << 2 << "语言设置" << QStringList{"英语", "中文"} << "中文";
    // Another language by its own name, on a system of that language or while it is in force.
    QTest::newRow("German system, English")
        << 3 << 1 << "Language Setup" << QStringList{"English", "Deutsch"} << "English";
    QTest::newRow("Russian system, Chinese")
        << 7 << 2 << "语言设置" << QStringList{"英语", "中文", "Русский"} << "中文";
    // French is in force on a Chinese system, so English and Chinese appear under their French
    // names, followed by "Français".
    QTest::newRow("Chinese system, French in force")
        << 2 << 4 << Text(Cap::LanguageSetup, 4)
        << QStringList{LanguageName(kEnglish, kFrench), LanguageName(kChinese, kFrench), "Français"} << "Français";
    QTest::newRow("English system, Spanish in force")
        << 1 << 8 << Text(Cap::LanguageSetup, 8) << QStringList{LanguageName(kEnglish, kSpanish), "Español"}
        << "Español";
}

// Choosing a language by the name the list shows stores its number and rebuilds the windows in it.
void DialogsTest::languageWindowChoice_data()
{
    // choice is the item text to select, and chosen is the language number that OK must store.
    QTest::addColumn<int>("systemLanguage");
    QTest::addColumn<int>("language");
    QTest::addColumn<QString>("choice");
    QTest::addColumn<int>("chosen");
    QTest::newRow("Chinese on a Chinese system") << 2 << 1 << "Chinese" << 2;
    QTest::newRow("English from Chinese") << 2 << 2 << "英语" << 1;
    QTest::newRow("German on a German system") << 3 << 1 << "Deutsch" << 3;
    QTest::newRow("Polish on a Polish system") << 6 << 1 << "Polski" << 6;
    QTest::newRow("Russian on a Russian system") << 7 << 1 << "Русский" << 7;
    // Italian is in force, so English has to be found under its Italian name.
    QTest::newRow("back to English from Italian") << 1 << 5 << LanguageName(kEnglish, kItalian) << 1;
    QTest::newRow("Chinese while Spanish is in force on a Chinese system")
        << 2 << 8 << LanguageName(kChinese, kSpanish) << 2;
    QTest::newRow("French on a Canadian French system from Chinese") << 4 << 2 << "Français" << 4;
}

// The window opens with the interface language both stored and applied, and then the item whose
// text equals the choice is selected and confirmed.
void DialogsTest::languageWindowChoice()
{
    QFETCH(int, systemLanguage);
    QFETCH(int, language);
    QFETCH(QString, choice);
    QFETCH(int, chosen);
    TestInstall install;
    AppSettings settings;
    settings.SystemLanguage = Language(systemLanguage);
    // The chained assignment sets the stored and the applied language to the same starting value.
    settings.LanguageIndex = settings.AppliedLanguage = Language(language);
    LanguageWindow window(settings, install.settingsFile());
    // findText returns -1 when no item has that text, and QVERIFY2 then prints the missing name.
    const int index = window.languageList()->findText(choice);
    QVERIFY2(index >= 0, qPrintable(choice));
    window.languageList()->setCurrentIndex(index);
    window.findChild<QPushButton*>(QStringLiteral("okButton"))->click();
    // OK stores the chosen number, while AppliedLanguage, the language in force, keeps its old
    // value, and the file gets CurrentLanguage set to the chosen number.
    QCOMPARE(int(settings.LanguageIndex), chosen);
    QCOMPARE(int(settings.AppliedLanguage), language);
    QVERIFY(install.settingsText().contains(QStringLiteral("CurrentLanguage=%1").arg(chosen)));
}

void DialogsTest::languageWindowOkWithoutChange()
{
    QFETCH(int, systemLanguage);
    QFETCH(int, language);
    QFETCH(QString, caption);
    QFETCH(QStringList, offered);
    QFETCH(QString, selected);
    TestInstall install;
    AppSettings settings;
    settings.SystemLanguage = Language(systemLanguage);
    settings.LanguageIndex = settings.AppliedLanguage = Language(language);
    LanguageWindow window(settings, install.settingsFile());
    // The title is already in the interface language when the window is constructed.
    QCOMPARE(window.windowTitle(), caption);
    QStringList items;
    for (int i = 0; i < window.languageList()->count(); ++i)
        items << window.languageList()->itemText(i);
    QCOMPARE(items, offered);
    QCOMPARE(window.languageList()->currentText(), selected);
    // OK without touching the list keeps the interface's language.
    window.findChild<QPushButton*>(QStringLiteral("okButton"))->click();
    QCOMPARE(settings.LanguageIndex, int16_t(language));
    QCOMPARE(settings.AppliedLanguage, int16_t(language));
    QVERIFY(install.settingsText().contains(QStringLiteral("CurrentLanguage=%1").arg(language)));
}

// Qt's own buttons (message boxes, file dialogs) speak the program's language, from Qt's own
// translations (Debian's qt6-translations-l10n), and English again after a switch back.
void DialogsTest::qtOwnTexts_data()
{
    QTest::addColumn<int>("language");
    QTest::addColumn<QString>("cancel");
    QTest::newRow("English") << 1 << "Cancel";
    QTest::newRow("Chinese") << 2 << "取消";
    QTest::newRow("German") << 3 << "Abbrechen";
    QTest::newRow("French") << 4 << "Annuler";
    QTest::newRow("Italian") << 5 << "Annulla";
    QTest::newRow("Polish") << 6 << "Anuluj";
    QTest::newRow("Russian") << 7 << "Отмена";
    QTest::newRow("Spanish") << 8 << "Cancelar";
}

// cancelText builds a new button box on each call, so the text it reads comes from the
// translations installed at that moment.
void DialogsTest::qtOwnTexts()
{
    QFETCH(int, language);
    QFETCH(QString, cancel);
    const auto cancelText = [] {
        QDialogButtonBox box(QDialogButtonBox::Cancel);
        return box.button(QDialogButtonBox::Cancel)->text();
    };
    QtTranslations texts;
    // apply returns false when a language's Qt translations cannot be loaded, which fails the row.
    QVERIFY(texts.apply(language));
    QCOMPARE(cancelText(), cancel);
    // Switching back to English must remove the other language's texts, so a plain "Cancel" is
    // expected.
    QVERIFY(texts.apply(kEnglish));
    QCOMPARE(cancelText(), QStringLiteral("Cancel"));
}

// Chinese has its own window, frmAboutChinese, whose version line stays in English; every other
// language uses frmAbout, with the OK caption and the version prefix taken from Text for that
// language and "2.0.0" appended.
void DialogsTest::aboutWindow_data()
{
    QTest::addColumn<int>("language");
    QTest::addColumn<QString>("ok");
    QTest::addColumn<QString>("version");
    QTest::addColumn<QString>("window");
    QTest::newRow("English") << 1 << "&OK"
                             << "Version 2.0.0"
                             << "frmAbout";
    QTest::newRow("Chinese") << 2 << "确定(&O)"
                             << "Version 2.0.0"
                             << "frmAboutChinese";
    // The other languages show the English window, its texts in the language.
    QTest::newRow("German") << 3 << Text(Cap::Ok, kGerman) << Text(WindowText::AboutVersion, kGerman) + "2.0.0"
                            << "frmAbout";
    QTest::newRow("Russian") << 7 << Text(Cap::Ok, kRussian) << Text(WindowText::AboutVersion, kRussian) + "2.0.0"
                             << "frmAbout";
}

void DialogsTest::aboutWindow()
{
    QFETCH(int, language);
    QFETCH(QString, ok);
    QFETCH(QString, version);
    QFETCH(QString, window);
    // AboutWindow takes the language number directly rather than AppSettings.
    AboutWindow about(language);
    QCOMPARE(about.objectName(), window);
    QCOMPARE(about.findChild<QLabel*>(QStringLiteral("titleLabel"))->text(), QStringLiteral("TRK5120"));
    QCOMPARE(about.findChild<QLabel*>(QStringLiteral("versionLabel"))->text(), version);
    QPushButton* button = about.findChild<QPushButton*>(QStringLiteral("okButton"));
    QCOMPARE(button->text(), ok);
    // exec blocks until the dialog closes, so the OK click is set up beforehand and must end the
    // dialog with Accepted.
    WhenModalShown([button](QWidget*) { button->click(); });
    QCOMPARE(about.exec(), int(QDialog::Accepted));
}

void DialogsTest::progressWindow_data()
{
    // operation 1 is a read and 2 is a write, and each is checked in English and in Chinese.
    QTest::addColumn<int>("operation");
    QTest::addColumn<int>("language");
    QTest::addColumn<QString>("caption");
    QTest::addColumn<QString>("label");
    QTest::newRow("read, English") << 1 << 1 << "Read data from radio"
                                   << "Completion percentage:";
    QTest::newRow("write, English") << 2 << 1 << "Write data to radio"
                                    << "Completion percentage:";
    QTest::newRow("read, Chinese") << 1 << 2 << "从对讲机读取数据"
                                   << "完成百分比：";
    QTest::newRow("write, Chinese") << 2 << 2 << "向对讲机写入数据"
                                    << "完成百分比：";
}

void DialogsTest::progressWindow()
{
    QFETCH(int, operation);
    QFETCH(int, language);
    QFETCH(QString, caption);
    QFETCH(QString, label);
    AppSettings settings;
    settings.LanguageIndex = Language(language);
    // The owner widget is shown before the host opens the progress window over it.
    QWidget owner;
    owner.show();
    ProgressWindowHost host(settings, &owner);
    // The host holds no visible window until showProgress is called.
    QVERIFY(!host.isProgressVisible());
    host.showProgress(operation);
    QVERIFY(host.isProgressVisible());
    ProgressWindow* window = host.window();
    QCOMPARE(window->windowTitle(), caption);
    QCOMPARE(window->findChild<QLabel*>(QStringLiteral("completionLabel"))->text(), label);
    // A new progress window starts at "0%".
    QCOMPARE(window->percentText(), QStringLiteral("0%"));
    QVERIFY(window->isModal());
    // Setting 37 through the host moves both the number and its text, "37%".
    host.setProgressValue(37);
    QCOMPARE(window->percent(), 37);
    QCOMPARE(window->percentText(), QStringLiteral("37%"));
    host.hideProgress();
    QVERIFY(!host.isProgressVisible());
}

// An empty note marks a read, which offers a Cancel button; a write shows this note instead and
// has no Cancel button.
void DialogsTest::progressWindowCancel_data()
{
    QTest::addColumn<int>("operation");
    QTest::addColumn<int>("language");
    QTest::addColumn<QString>("note"); // empty: a read, which offers Cancel
    QTest::newRow("read") << 1 << 1 << "";
    QTest::newRow("read, Chinese") << 1 << 2 << "";
    QTest::newRow("write") << 2 << 1
                           << "A write cannot be cancelled once the first block is sent: the radio would be left "
                              "half written.";
    QTest::newRow("write, Chinese") << 2 << 2 << "写入一旦发送第一个数据块便无法取消：否则对讲机中的数据将不完整。";
}

void DialogsTest::progressWindowCancel()
{
    QFETCH(int, operation);
    QFETCH(int, language);
    QFETCH(QString, note);
    AppSettings settings;
    settings.LanguageIndex = Language(language);
    QWidget owner;
    owner.show();
    ProgressWindowHost host(settings, &owner);
    int cancels = 0;
    // The handler counts cancel requests, so the test can tell whether Escape or the button asked
    // for one.
    host.setCancelHandler([&cancels] { ++cancels; });
    host.showProgress(operation);
    ProgressWindow* window = host.window();
    QVERIFY(QTest::qWaitForWindowExposed(window));
    auto* cancel = window->findChild<QPushButton*>(QStringLiteral("cancelButton"));
    auto* noteLabel = window->findChild<QLabel*>(QStringLiteral("writeNoteLabel"));
    // A read offers Cancel and has no note label, while a write has a note label and no button; a
    // missing label compares as an empty string.
    QCOMPARE(window->offersCancel(), note.isEmpty());
    QCOMPARE(cancel != nullptr, note.isEmpty());
    QCOMPARE(noteLabel ? noteLabel->text() : QString(), note);
    if (cancel)
        QCOMPARE(cancel->text(), language == 1 ? QStringLiteral("&Cancel") : QStringLiteral("取消(&C)"));
    // Escape asks for the cancel of a read; the window stays until the transfer has ended.
    QTest::keyClick(window, Qt::Key_Escape);
    // Escape counts as one request on a read and none on a write, and in both cases the window
    // stays open until hideProgress.
    QCOMPARE(cancels, note.isEmpty() ? 1 : 0);
    QVERIFY(host.isProgressVisible());
    if (cancel) {
        // The button adds a second request after the one from Escape, giving 2.
        cancel->click();
        QCOMPARE(cancels, 2);
    }
    host.hideProgress();
}

// A row gives the language, the button set, the captions expected with their & mnemonics, the
// index of the caption to click and the answer expected.
void DialogsTest::messageBoxButtons_data()
{
    QTest::addColumn<int>("language");
    QTest::addColumn<int>("buttons");
    QTest::addColumn<QStringList>("captions");
    QTest::addColumn<int>("clicked"); // index into captions
    QTest::addColumn<int>("answer");
    QTest::newRow("English, Yes/No/Cancel")
        << 1 << int(PromptButtons::YesNoCancel) << QStringList{"&Yes", "&No", "&Cancel"} << 1 << int(PromptAnswer::No);
    QTest::newRow("Chinese, Yes/No/Cancel")
        << 2 << int(PromptButtons::YesNoCancel) << QStringList{"是(&Y)", "否(&N)", "取消(&C)"} << 0
        << int(PromptAnswer::Yes);
    QTest::newRow("Chinese, OK/Cancel") << 2 << int(PromptButtons::OkCancel) << QStringList{"确定(&O)", "取消(&C)"} << 1
                                        << int(PromptAnswer::Cancel);
    QTest::newRow("Chinese, Retry/Cancel")
        << 2 << int(PromptButtons::RetryCancel) << QStringList{"重试(&R)", "取消(&C)"} << 0 << int(PromptAnswer::Retry);
}

void DialogsTest::messageBoxButtons()
{
    QFETCH(int, language);
    QFETCH(int, buttons);
    QFETCH(QStringList, captions);
    QFETCH(int, clicked);
    QFETCH(int, answer);
    AppSettings settings;
    settings.LanguageIndex = Language(language);
    MessageBoxPrompt prompt(settings);
    QStringList shown;
    QString title;
    // The callback records the title and every caption in the box's QDialogButtonBox and clicks
    // the button whose text equals captions[clicked]. If no caption matches, it closes the box so
    // that ask still returns.
    WhenModalShown([&](QWidget* box) {
        title = box->windowTitle();
        QAbstractButton* target = nullptr;
        for (QAbstractButton* button : box->findChild<QDialogButtonBox*>()->buttons()) {
            shown << button->text();
            if (button->text() == captions.value(clicked))
                target = button;
        }
        if (target)
            target->click();
        else
            box->close();
    });
    // ask blocks until the callback has clicked a button or closed the box.
    const PromptAnswer got =
        prompt.ask(PromptId::ClearDocument, QStringLiteral("?"), PromptButtons(buttons), PromptIcon::Question);
    // The title is the program's name in every language.
    QCOMPARE(title, QStringLiteral("TRK5120"));
    // Both lists are sorted before comparing, since a QDialogButtonBox orders its buttons by the
    // platform's layout and not by the order they were added.
    shown.sort();
    captions.sort();
    QCOMPARE(shown, captions);
    QCOMPARE(got, PromptAnswer(answer));
}

// A row gives the details toggle's caption before and after it is clicked, then the OK and Cancel
// captions, all in the row's language.
void DialogsTest::messageBoxDetailsFolded_data()
{
    QTest::addColumn<int>("language");
    QTest::addColumn<QString>("show");
    QTest::addColumn<QString>("hide");
    QTest::addColumn<QString>("ok");
    QTest::addColumn<QString>("cancel");
    QTest::newRow("English") << 1 << "Show Details..."
                             << "Hide Details..."
                             << "&OK"
                             << "&Cancel";
    QTest::newRow("Chinese") << 2 << QString::fromUtf8("显示详细信息...") << QString::fromUtf8("隐藏详细信息...")
                             << QString::fromUtf8("确定(&O)") << QString::fromUtf8("取消(&C)");
}

// The question comes first; the details wait, folded, behind a button in the program's language.
void DialogsTest::messageBoxDetailsFolded()
{
    QFETCH(int, language);
    QFETCH(QString, show);
    QFETCH(QString, hide);
    QFETCH(QString, ok);
    QFETCH(QString, cancel);
    AppSettings settings;
    settings.LanguageIndex = Language(language);
    MessageBoxPrompt prompt(settings);
    QString text;
    QStringList captions;
    bool foldedAtFirst = false;
    bool shownAfterClick = false;
    // Modals other than a QMessageBox are closed. In the box, the QTextEdit holding the details
    // must start hidden with "one\ntwo", and each ActionRole button (the details toggle) is
    // recorded before and after its click. processEvents lets the click change the visibility and
    // the caption before they are read, and then Cancel ends the prompt.
    WhenModalShown([&](QWidget* widget) {
        auto* box = qobject_cast<QMessageBox*>(widget);
        if (!box) {
            widget->close();
            return;
        }
        text = box->text();
        auto* details = box->findChild<QTextEdit*>();
        foldedAtFirst = details && !details->isVisible() && details->toPlainText() == QStringLiteral("one\ntwo");
        for (QAbstractButton* button : box->buttons()) {
            if (box->buttonRole(button) != QMessageBox::ActionRole)
                continue;
            captions << button->text();
            button->click();
            QApplication::processEvents();
            captions << button->text();
        }
        shownAfterClick = details && details->isVisible();
        QApplication::processEvents();
        captions << box->button(QMessageBox::Ok)->text() << box->button(QMessageBox::Cancel)->text();
        box->button(QMessageBox::Cancel)->click();
    });
    const PromptAnswer got =
        prompt.askWithDetails(PromptId::WriteConfirm, QStringLiteral("Write?"), QStringLiteral("one\ntwo"),
                              PromptButtons::OkCancel, PromptIcon::Question);
    QCOMPARE(got, PromptAnswer::Cancel);
    QCOMPARE(text, QStringLiteral("Write?"));
    QVERIFY(foldedAtFirst);
    QVERIFY(shownAfterClick);
    // The order is the toggle before and after its click, then OK, then Cancel.
    QCOMPARE(captions, QStringList({show, hide, ok, cancel}));
}

void DialogsTest::decimalPointDuringRun()
{
    // setlocale returns null when de_DE.UTF-8 is not installed, and the test is then skipped.
    if (!std::setlocale(LC_NUMERIC, "de_DE.UTF-8"))
        QSKIP("the de_DE.UTF-8 locale is not installed (scripts/setup-deps.sh makes it)");
    // Under de_DE the C library's decimal point is a comma, which shows that the locale really
    // took effect.
    QCOMPARE(QString::fromLatin1(std::localeconv()->decimal_point), QStringLiteral(","));
    {
        TestInstall install;
        TestProgram program(install, QStringLiteral("de_DE"));
        // While the TestProgram exists, the decimal point is a dot.
        QCOMPARE(QString::fromLatin1(std::localeconv()->decimal_point), QStringLiteral("."));
        // restore puts the comma back before the program object is destroyed.
        program.decimalPoint.restore();
        QCOMPARE(QString::fromLatin1(std::localeconv()->decimal_point), QStringLiteral(","));
    }
    // LC_NUMERIC goes back to "C", so later tests do not run with a comma.
    std::setlocale(LC_NUMERIC, "C");
}

TRK_GUI_TEST_MAIN(DialogsTest)
// A name typed without an extension gets the one the save dialog's filter names, so a
// channel list or a record is not saved as a data file.
void DialogsTest::saveNameTakesTheFilterExtension_data()
{
    // The extension comes from the "(*.ext)" pattern in the filter. A name that has its own
    // extension keeps it, a trailing dot takes the filter's extension, and a dot in a folder name
    // does not count as an extension.
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("filter");
    QTest::addColumn<QString>("saved");
    QTest::newRow("data file") << "/tmp/mine"
                               << "Data File (*.dat)"
                               << "/tmp/mine.dat";
    QTest::newRow("channel list") << "/tmp/list"
                                  << "Channel List (*.csv)"
                                  << "/tmp/list.csv";
    QTest::newRow("pdf, Chinese filter") << "/tmp/页"
                                         << "PDF 文件 (*.pdf)"
                                         << "/tmp/页.pdf";
    QTest::newRow("record") << "/tmp/fleet"
                            << "Record (*.csv)"
                            << "/tmp/fleet.csv";
    QTest::newRow("own extension kept") << "/tmp/list.txt"
                                        << "Channel List (*.csv)"
                                        << "/tmp/list.txt";
    // "mine." becomes "mine.dat", not "mine..dat".
    QTest::newRow("trailing dot") << "/tmp/mine."
                                  << "Data File (*.dat)"
                                  << "/tmp/mine.dat";
    QTest::newRow("folder dot") << "/tmp/a.b/mine"
                                << "Record (*.csv)"
                                << "/tmp/a.b/mine.csv";
    // A filter with no pattern falls back to ".dat".
    QTest::newRow("no pattern") << "/tmp/mine"
                                << "Anything"
                                << "/tmp/mine.dat";
}

void DialogsTest::saveNameTakesTheFilterExtension()
{
    QFETCH(QString, typed);
    QFETCH(QString, filter);
    QFETCH(QString, saved);
    // The helper is called directly, with no file dialog involved.
    QCOMPARE(SaveNameWithFilterExtension(typed, filter), saved);
}

#include "tst_Dialogs.moc"
