// Other programs' channel lists in the main window, by keyboard and by mouse, in both
// languages: the mapping of a spreadsheet, the report before anything changes, the import as
// one step that Undo takes back, and CHIRP's list written through the export window.
#include "GuiTestSupport.h"

#include "app/ChannelExportWindow.h"
#include "app/ColumnMapWindow.h"
#include "app/ForeignImportWindow.h"
#include "files/ChirpExport.h"
#include "files/DataFile.h"
#include "i18n/ForeignTexts.h"
#include "i18n/Texts.h"
#include "rules/FrequencyRules.h"

#include <QAbstractItemView>
#include <QAction>
#include <QCheckBox>
#include <QComboBox>
#include <QFile>
#include <QPlainTextEdit>
#include <QPushButton>

#include <functional>

namespace {

// Runs `act` on the next modal window of type T, so windows shown one after another can be
// scripted in advance.
template <typename T> void whenShown(std::function<void(T*)> act)
{
    auto* poll = new QTimer;
    poll->setInterval(5);
    QObject::connect(poll, &QTimer::timeout, poll, [poll, act] {
        if (auto* window = qobject_cast<T*>(QApplication::activeModalWidget())) {
            poll->stop();
            poll->deleteLater();
            // As the window manager does; offscreen, a modal window is not always activated.
            QApplication::setActiveWindow(window);
            act(window);
            if (window->isVisible()) // the keys did not reach it: the checks after say so
                window->reject();
        }
    });
    poll->start();
}

void key(QWidget* window, int k, Qt::KeyboardModifiers modifiers = {})
{
    QWidget* focus = QApplication::focusWidget();
    QTest::keyClick(focus ? focus : window, Qt::Key(k), modifiers);
}

// A pick in a drop-down list by mouse: open it, click the entry.
void pickByMouse(QComboBox* list, int index)
{
    QTest::mouseClick(list, Qt::LeftButton);
    QCoreApplication::processEvents();
    QAbstractItemView* view = list->view();
    QVERIFY(view->isVisible());
    const QModelIndex entry = view->model()->index(index, list->modelColumn(), view->rootIndex());
    view->scrollTo(entry);
    const QPoint at = view->visualRect(entry).center();
    QTest::mouseMove(view->viewport(), at);
    QTest::mouseClick(view->viewport(), Qt::LeftButton, {}, at);
    QCoreApplication::processEvents();
    QCOMPARE(list->currentIndex(), index);
}

QString stored(const RadioDocument& doc, int mode, int group, int id)
{
    const int slot = FindChannelSlot(doc, mode, group, id);
    return slot ? FormatFrequency(doc.Channels[mode][slot][group].RxFreq.value()) : QString();
}

const QByteArray kClubList = "# the club's channels\n"
                             "Location,Name,Frequency,Duplex,Offset,Tone,rToneFreq,cToneFreq,Mode\n"
                             "1,Call,27.185,,0,TSQL,88.5,88.5,NFM\n"
                             "2,,27.3,,0,,88.5,88.5,CW\n"
                             "3,,27.205,,0,,88.5,88.5,AM\n";

} // namespace

class ForeignImportWindowsTest : public QObject {
    Q_OBJECT
    static void languages()
    {
        QTest::addColumn<int>("language");
        QTest::newRow("English") << int(kEnglish);
        QTest::newRow("Chinese") << int(kChinese);
    }

private slots:
    // The keys of the README: Home picks CB, Alt+G, Home and Down group B, the report shows every row, Enter
    // imports; Undo takes the import back as one step.
    void chirpListByKeyboard_data()
    {
        QTest::addColumn<int>("language");
        QTest::addColumn<QString>("stepName");
        QTest::newRow("English") << int(kEnglish) << "import of club.csv";
        QTest::newRow("Chinese") << int(kChinese) << QString::fromUtf8("导入club.csv");
    }
    void chirpListByKeyboard()
    {
        QFETCH(int, language);
        QFETCH(QString, stepName);
        TestInstall install;
        TestProgram program(install, QStringLiteral("zh_CN"));
        program.app.Settings.LanguageIndex = Language(language);
        program.window->Change_Language();
        program.showAndActivate();
        const QString path = install.filePath(QStringLiteral("club.csv"));
        QFile file(path);
        QVERIFY(file.open(QIODevice::WriteOnly) && file.write(kClubList) > 0);
        file.close();
        const auto before = std::make_unique<RadioDocument>(program.app.Doc);
        QString title;
        QString report;
        QString documentWhileShown;
        whenShown<ForeignImportWindow>([&](ForeignImportWindow* window) {
            title = window->windowTitle();
            if (QApplication::focusWidget() != window->workModeList())
                return;
            key(window, Qt::Key_Home); // CB
            key(window, Qt::Key_G, Qt::AltModifier);
            key(window, Qt::Key_Home);
            key(window, Qt::Key_Down); // group B
            report = window->report()->toPlainText();
            documentWhileShown = stored(program.app.Doc, kModeCB, 2, 1);
            key(window, Qt::Key_Return);
        });
        program.files.names = {path};
        menuAction(program, "mnuFileImportChannels")->trigger();
        QCOMPARE(title, Text(ForeignText::ImportTitle, language) + QStringLiteral(" - ") +
                            Text(ForeignText::FormatChirp, language));
        // Nothing changed while the report was on show.
        QCOMPARE(documentWhileShown, stored(before.operator*(), kModeCB, 2, 1));
        const QStringList lines = report.split('\n');
        QCOMPARE(lines.size(), 1 + 3 + 2);
        QVERIFY2(lines[0].contains(QStringLiteral("CB")) && lines[0].contains(QStringLiteral("B")), qPrintable(report));
        QVERIFY(lines[2].contains(Text(ForeignText::WhyMode, language).arg(QStringLiteral("CW"))));
        QCOMPARE(lines[4], Text(ForeignText::Summary, language).arg(1).arg(1).arg(1));
        QCOMPARE(stored(program.app.Doc, kModeCB, 2, 1), QStringLiteral("27.1850"));
        QCOMPARE(stored(program.app.Doc, kModeCB, 2, 2), QString());
        QCOMPARE(stored(program.app.Doc, kModeCB, 2, 3), QStringLiteral("27.2050"));
        const DocumentHistory& history = program.window->history();
        QCOMPARE(history.undoCount(), std::size_t(1));
        QCOMPARE(history.undoName(), stepName);
        menuAction(program, "mnuEditUndo")->trigger();
        QVERIFY(SameDocument(program.app.Doc, *before));
    }

    // A spreadsheet, in both languages: its columns are mapped by mouse, the report follows the group picked, and
    // Cancel on the report changes nothing; OK imports.
    void spreadsheetByMouse_data() { languages(); }
    void spreadsheetByMouse()
    {
        QFETCH(int, language);
        TestInstall install;
        TestProgram program(install, QStringLiteral("zh_CN"));
        program.app.Settings.LanguageIndex = Language(language);
        program.window->Change_Language();
        program.showAndActivate();
        const QString path = install.filePath(QStringLiteral("sheet.csv"));
        QFile file(path);
        QVERIFY(file.open(QIODevice::WriteOnly) && file.write("Kanal;Frequenz;Betriebsart\n4;26,9650;AM\n") > 0);
        file.close();
        const auto before = std::make_unique<RadioDocument>(program.app.Doc);
        for (const bool accept : {false, true}) {
            bool okWithoutFrequency = true;
            whenShown<ColumnMapWindow>([&](ColumnMapWindow* window) {
                // Only "Betriebsart" has no caption the window knows.
                QCOMPARE(window->fieldList(ForeignField::Frequency)->currentIndex(), 0);
                okWithoutFrequency = window->okButton()->isEnabled();
                pickByMouse(window->fieldList(ForeignField::Frequency), 2);
                pickByMouse(window->fieldList(ForeignField::Location), 1);
                pickByMouse(window->fieldList(ForeignField::Mode), 3);
                whenShown<ForeignImportWindow>([&](ForeignImportWindow* report) {
                    // The report window's lists by keys, its buttons by mouse.
                    report->workModeList()->setFocus();
                    key(report, Qt::Key_Home); // CB
                    key(report, Qt::Key_G, Qt::AltModifier);
                    key(report, Qt::Key_Home);
                    for (int down = 0; down < 4; ++down) // group E
                        key(report, Qt::Key_Down);
                    QVERIFY(report->report()->toPlainText().contains(
                        Text(ForeignText::Summary, language).arg(1).arg(0).arg(0)));
                    QTest::mouseClick(accept ? report->okButton()
                                             : report->findChild<QPushButton*>(QStringLiteral("cancelButton")),
                                      Qt::LeftButton);
                });
                QTest::mouseClick(window->okButton(), Qt::LeftButton);
            });
            program.files.names = {path};
            menuAction(program, "mnuFileImportChannels")->trigger();
            QVERIFY(!okWithoutFrequency);
            if (!accept)
                QVERIFY(SameDocument(program.app.Doc, *before));
        }
        QCOMPARE(stored(program.app.Doc, kModeCB, 5, 4), QStringLiteral("26.9650"));
        QCOMPARE(program.app.Doc.Channels[kModeCB][FindChannelSlot(program.app.Doc, kModeCB, 5, 4)][5].Modulation,
                 int16_t(1));
        QCOMPARE(stored(program.app.Doc, kModeCB, 5, 1), QString());
        QCOMPARE(program.window->history().undoCount(), std::size_t(1));
    }

    // The export window by keyboard, in both languages: Down picks CHIRP's format, Alt+W and Home CB, Alt+G and two
    // Downs group B;
    // the file holds what the core writes for that group.
    // A list of 10 m repeaters needs the radio's Tx Offset at 100 kHz: the window offers to set
    // it, ticked while that moves no other channel; cleared, the repeater rows are left out.
    void txOffsetBox()
    {
        TestInstall install;
        TestProgram program(install);
        const ForeignTable table =
            ReadForeignTable("Location,Name,Frequency,Duplex,Offset,Tone,rToneFreq,cToneFreq,Mode\n"
                             "1,,29.600,,0,,88.5,88.5,FM\n"
                             "3,,29.620,-,0.100,,88.5,88.5,FM\n",
                             kEnglish);
        const QList<ForeignChannel> channels = ForeignChannels(table, GuessColumnMap(table.headers));
        auto doc = std::make_unique<RadioDocument>(program.app.Doc);
        doc->Data.WorkMode = kModeHF;
        ForeignImportWindow plain(channels, table.format, *doc, kEnglish);
        QVERIFY(!plain.txOffsetBox()->isHidden());
        QVERIFY(plain.txOffsetBox()->isChecked());
        QCOMPARE(plain.txOffsetBox()->text(), QStringLiteral("Set the radio's T&x Offset to 0.1000 MHz"));
        QCOMPARE(plain.result().result->Data.TxOffset, 1000);

        doc->Channels[kModeCB][FindChannelSlot(*doc, kModeCB, 2, 1)][2].RptShift = 2;
        ForeignImportWindow moving(channels, table.format, *doc, kEnglish);
        QVERIFY(!moving.txOffsetBox()->isChecked());
        QVERIFY(moving.request().keepTxOffset);
        QCOMPARE(moving.result().result->Data.TxOffset, 100);
        QCOMPARE(moving.result().count(ImportOutcome::LeftOut), 1);
        moving.txOffsetBox()->click();
        QCOMPARE(moving.result().result->Data.TxOffset, 1000);
        QVERIFY2(moving.report()->toPlainText().startsWith("Tx Offset 0.0100 -> 0.1000 MHz; it also moves"),
                 qPrintable(moving.report()->toPlainText()));
    }

    void chirpExportByKeyboard_data() { languages(); }
    void chirpExportByKeyboard()
    {
        QFETCH(int, language);
        TestInstall install;
        TestProgram program(install, QStringLiteral("zh_CN"));
        program.app.Settings.LanguageIndex = Language(language);
        program.window->Change_Language();
        program.showAndActivate();
        const QString path = install.filePath(QStringLiteral("b.csv"));
        QString report;
        bool groupWasEnabled = true;
        whenShown<ChannelExportWindow>([&](ChannelExportWindow* window) {
            groupWasEnabled = window->groupList()->isEnabled();
            key(window, Qt::Key_Down); // CHIRP
            key(window, Qt::Key_W, Qt::AltModifier);
            key(window, Qt::Key_Home); // CB
            key(window, Qt::Key_G, Qt::AltModifier);
            key(window, Qt::Key_Down);
            key(window, Qt::Key_Down); // from all groups to group B
            report = window->report()->toPlainText();
            key(window, Qt::Key_Return);
        });
        program.files.names = {path};
        menuAction(program, "mnuFileExportChannels")->trigger();
        QVERIFY(!groupWasEnabled);
        QCOMPARE(program.files.filters.last(), Text(ForeignText::ChirpFilter, language) + QStringLiteral(" (*.csv)"));
        const ChirpExport expected = ChannelsToChirpCsv(program.app.Doc, {kModeCB, 2}, language);
        QCOMPARE(report, expected.report.join('\n'));
        QFile file(path);
        QVERIFY(file.open(QIODevice::ReadOnly));
        QCOMPARE(file.readAll(), expected.csv);
        QCOMPARE(program.window->history().undoCount(), std::size_t(0));
    }
};

TRK_GUI_TEST_MAIN(ForeignImportWindowsTest)
#include "tst_ForeignImportWindows.moc"
