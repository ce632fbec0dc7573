/*
 * Data-driven Qt Test cases that build each dialog of the program (port, language, about, progress
 * and the message prompt) from an AppSettings value, and usually from a scratch settings file
 * given by TestInstall. Each case clicks named buttons and then checks captions, the current
 * selection, the settings struct and the saved settings text. A modal dialog blocks in exec() or
 * ask(), so its answer is registered beforehand with WhenModalShown, and that callback does the
 * clicking. Rows with language 1 expect English text and rows with language 2 expect Chinese. The
 * last case checks that TestProgram switches the C numeric decimal point to '.' while it lives and
 * that its restore brings back the previous one.
 */
#include "GuiTestSupport.h"

#include "app/AboutWindow.h"
#include "app/LanguageWindow.h"
#include "app/MessageBoxPrompt.h"
#include "app/PortWindow.h"
#include "app/ProgressWindow.h"
#include "session/Settings.h"

#include <QComboBox>
#include <QDialogButtonBox>
#include <QMessageBox>
#include <QPushButton>
#include <QTextEdit>

#include <clocale>

// Qt Test runs each private slot as one test; for a slot X that has an X_data companion, it first
// runs X_data to build rows and then runs X once per row, reading the columns with QFETCH.
class DialogsTest : public QObject {
    Q_OBJECT
private slots:
    void portWindowSelection_data();
    void portWindowSelection();
    void portWindowRefresh();
    void languageWindowOkWithoutChange_data();
    void languageWindowOkWithoutChange();
    void aboutWindow_data();
    void aboutWindow();
    void progressWindow_data();
    void progressWindow();
    void messageBoxButtons_data();
    void messageBoxButtons();
    void messageBoxDetailsFolded_data();
    void messageBoxDetailsFolded();
    void decimalPointDuringRun();
};

// Each row gives the offered ports, the stored comPort, the entry expected to be preselected,
// which button is clicked, the resulting comPort and a substring the settings file must contain.
// The file starts as comPort=9, so a row expecting "comPort=9" asserts that nothing was saved.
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
    // Stored port 5 is not in {COM1, COM3}, so the window preselects COM1, and OK stores and
    // writes 1.
    QTest::newRow("stored port gone: first entry") << two << 5 << "COM1" << true << 1 << "comPort=1";
    QTest::newRow("Cancel changes nothing") << two << 3 << "COM3" << false << 3 << "comPort=9";
    // With no ports the selection is empty and comPort drops to 0, yet the file still holds 9, so
    // nothing is written.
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
    // The seeded value 9 differs from every stored value in the rows, so any write by the window
    // shows up in settingsText().
    TestInstall install(QStringLiteral("[language]\ncomPort=9\n"));
    AppSettings settings;
    settings.comPort = int16_t(comPort);
    // The lambda replaces port enumeration; capturing by value fixes the list for the whole row.
    PortWindow window(settings, install.settingsFile(), [ports] { return ports; });
    QCOMPARE(window.windowTitle(), QStringLiteral("Communication Port"));
    QCOMPARE(window.portList()->currentText(), selected);
    if (ok)
        window.findChild<QPushButton*>(QStringLiteral("okButton"))->click();
    else
        window.findChild<QPushButton*>(QStringLiteral("cancelButton"))->click();
    QCOMPARE(settings.comPort, int16_t(comPortAfter));
    QVERIFY(install.settingsText().contains(written));
}

// Captures ports by reference, so each reassignment changes what the shown window finds on its
// next refresh; nothing here triggers a refresh, so each QTRY waits up to 5 s for the window to
// pick the change up itself.
void DialogsTest::portWindowRefresh()
{
    TestInstall install;
    AppSettings settings;
    settings.comPort = 3;
    QStringList ports{"COM1", "COM3"};
    PortWindow window(settings, install.settingsFile(), [&ports] { return ports; });
    window.show();
    QCOMPARE(window.windowPort(), 3);
    ports = {"COM1", "COM3", "COM4"};
    QTRY_COMPARE_WITH_TIMEOUT(window.portList()->count(), 3, 5000);
    QCOMPARE(window.portList()->currentText(), QStringLiteral("COM3")); // the choice survives a refresh
    ports = {"COM1"};
    // Once COM3 is gone, the selection falls back to the only entry, COM1, and windowPort follows
    // it to 1; an empty list then gives 0.
    QTRY_COMPARE_WITH_TIMEOUT(window.portList()->count(), 1, 5000);
    QCOMPARE(window.portList()->currentText(), QStringLiteral("COM1"));
    QCOMPARE(window.windowPort(), 1);
    ports.clear();
    QTRY_COMPARE_WITH_TIMEOUT(window.portList()->count(), 0, 5000);
    QCOMPARE(window.windowPort(), 0);
}

// An English system offers only English, while a Chinese system offers both languages, named in
// the interface language. The caption follows the language in use, not the system's.
void DialogsTest::languageWindowOkWithoutChange_data()
{
    QTest::addColumn<int>("systemLanguage");
    QTest::addColumn<int>("language");
    QTest::addColumn<QString>("caption");
    QTest::addColumn<QStringList>("offered");
    QTest::addColumn<QString>("selected");
    QTest::newRow("English system, English: English only")
        << 1 << 1 << "Language Setup" << QStringList{"English"} << "English";
    QTest::newRow("English system, Chinese interface") << 1 << 2 << "语言设置" << QStringList{"英语", "中文"} << "中文";
    QTest::newRow("Chinese system, English")
        << 2 << 1 << "Language Setup" << QStringList{"English", "Chinese"} << "English";
    QTest::newRow("Chinese system, Chinese") << 2 << 2 << "语言设置" << QStringList{"英语", "中文"} << "中文";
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
    // Setting both the chosen and the applied language means OK on an untouched list must leave
    // both unchanged and save CurrentLanguage with the same number.
    settings.LanguageIndex = settings.AppliedLanguage = Language(language);
    LanguageWindow window(settings, install.settingsFile());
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

void DialogsTest::aboutWindow_data()
{
    QTest::addColumn<int>("language");
    QTest::addColumn<QString>("ok");
    QTest::newRow("English") << 1 << "&OK";
    QTest::newRow("Chinese") << 2 << "确定(&O)";
}

// exec() blocks until the dialog closes, so the OK click is queued with WhenModalShown first; the
// dialog must then report Accepted. The title and version labels do not depend on language.
void DialogsTest::aboutWindow()
{
    QFETCH(int, language);
    QFETCH(QString, ok);
    AboutWindow window(language);
    QCOMPARE(window.findChild<QLabel*>(QStringLiteral("titleLabel"))->text(), QStringLiteral("TRK5120"));
    QCOMPARE(window.findChild<QLabel*>(QStringLiteral("versionLabel"))->text(), QStringLiteral("Version 2.0.0"));
    QPushButton* button = window.findChild<QPushButton*>(QStringLiteral("okButton"));
    QCOMPARE(button->text(), ok);
    WhenModalShown([button](QWidget*) { button->click(); });
    QCOMPARE(window.exec(), int(QDialog::Accepted));
}

// Operation 1 is a read and 2 is a write, as the expected captions show; the completion label
// differs only by language.
void DialogsTest::progressWindow_data()
{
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
    QWidget owner;
    owner.show();
    // The host hides the window until showProgress(). After it, the window must be modal and start
    // at "0%", and setProgressValue(37) must show as both percent() 37 and the text "37%".
    ProgressWindowHost host(settings, &owner);
    QVERIFY(!host.isProgressVisible());
    host.showProgress(operation);
    QVERIFY(host.isProgressVisible());
    ProgressWindow* window = host.window();
    QCOMPARE(window->windowTitle(), caption);
    QCOMPARE(window->findChild<QLabel*>(QStringLiteral("completionLabel"))->text(), label);
    QCOMPARE(window->percentText(), QStringLiteral("0%"));
    QVERIFY(window->isModal());
    host.setProgressValue(37);
    QCOMPARE(window->percent(), 37);
    QCOMPARE(window->percentText(), QStringLiteral("37%"));
    host.hideProgress();
    QVERIFY(!host.isProgressVisible());
}

// clicked indexes the unsorted captions list. For example, the English row clicks captions[1],
// "&No", and expects PromptAnswer::No.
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
    // Collects every button text in the box's own order and clicks the one matching
    // captions[clicked]. If no text matches, it closes the box so that ask() still returns instead
    // of blocking the test.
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
    const PromptAnswer got =
        prompt.ask(PromptId::ClearDocument, QStringLiteral("?"), PromptButtons(buttons), PromptIcon::Question);
    // The title is the program name in both languages.
    QCOMPARE(title, QStringLiteral("TRK5120"));
    // The box orders its buttons by platform layout, which need not match the order of captions,
    // so both lists are sorted and compared as sets.
    shown.sort();
    captions.sort();
    QCOMPARE(shown, captions);
    QCOMPARE(got, PromptAnswer(answer));
}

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
    // Anything other than a QMessageBox is closed so that askWithDetails returns. Only ActionRole
    // buttons are clicked, and each one's text is recorded before and after its click. The
    // expected list {show, hide, ok, cancel} therefore means exactly one such button, the details
    // toggle. processEvents lets the toggle update its text and the text edit's visibility before
    // they are read.
    WhenModalShown([&](QWidget* widget) {
        auto* box = qobject_cast<QMessageBox*>(widget);
        if (!box) {
            widget->close();
            return;
        }
        text = box->text();
        auto* details = box->findChild<QTextEdit*>();
        // Passes only when the details text edit exists, starts hidden and holds the given details
        // exactly.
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
        // Clicking Cancel makes the prompt return PromptAnswer::Cancel, which is checked below.
        box->button(QMessageBox::Cancel)->click();
    });
    const PromptAnswer got =
        prompt.askWithDetails(PromptId::WriteConfirm, QStringLiteral("Write?"), QStringLiteral("one\ntwo"),
                              PromptButtons::OkCancel, PromptIcon::Question);
    QCOMPARE(got, PromptAnswer::Cancel);
    QCOMPARE(text, QStringLiteral("Write?"));
    QVERIFY(foldedAtFirst);
    QVERIFY(shownAfterClick);
    QCOMPARE(captions, QStringList({show, hide, ok, cancel}));
}

// Switching the C library's LC_NUMERIC to German makes localeconv() report ','. If that locale
// cannot be set, the test is skipped rather than failed.
void DialogsTest::decimalPointDuringRun()
{
    if (!std::setlocale(LC_NUMERIC, "de_DE.UTF-8"))
        QSKIP("the de_DE.UTF-8 locale is not installed (scripts/setup-deps.sh makes it)");
    QCOMPARE(QString::fromLatin1(std::localeconv()->decimal_point), QStringLiteral(","));
    {
        TestInstall install;
        // Constructing TestProgram must switch the decimal point to '.', and
        // decimalPoint.restore() must bring back ','. The inner block destroys the install and
        // program before the reset below.
        TestProgram program(install, QStringLiteral("de_DE"));
        QCOMPARE(QString::fromLatin1(std::localeconv()->decimal_point), QStringLiteral("."));
        program.decimalPoint.restore();
        QCOMPARE(QString::fromLatin1(std::localeconv()->decimal_point), QStringLiteral(","));
    }
    // Returns LC_NUMERIC to "C" so that later tests in the same process see '.' again.
    std::setlocale(LC_NUMERIC, "C");
}

// The macro supplies main(). The moc include is needed because a Q_OBJECT class is declared in
// this .cpp file.
TRK_GUI_TEST_MAIN(DialogsTest)
#include "tst_Dialogs.moc"
