// File > Export Channels... and Import Channels... in the main window, with scripted dialogs.
#include "FileBytes.h"
#include "GuiTestSupport.h"

#include "app/ChannelExportWindow.h"
#include "files/ChannelCsv.h"
#include "files/DataFile.h"
#include "i18n/Texts.h"
#include "rules/FrequencyRules.h"

#include <QAction>
#include <QMenu>
#include <QPushButton>
#include <QSignalSpy>

namespace {

// File > Export Channels... asks for the format first; this program's own list is its first entry.
void acceptOwnFormat()
{
    // Registers a handler for the next modal: it clicks OK in the format window, keeping the first
    // format, and closes any other modal so the test cannot hang.
    WhenModalShown([](QWidget* modal) {
        if (auto* window = qobject_cast<ChannelExportWindow*>(modal))
            QTest::mouseClick(window->okButton(), Qt::LeftButton);
        else
            modal->close();
    });
}

} // namespace

class ChannelExchangeTest : public QObject {
    Q_OBJECT
private slots:
    // Export and Import must sit directly after Save As, and Change_Language must retranslate
    // their texts.
    void menuItemsBelowSaveAs()
    {
        TestInstall install;
        TestProgram program(install);
        auto* file = program.window->findChild<QMenu*>(QStringLiteral("mnuFile"));
        QVERIFY(file);
        const QList<QAction*> actions = file->actions();
        const qsizetype saveAs = actions.indexOf(menuAction(program, "mnuFileSaveAs"));
        QCOMPARE(actions.indexOf(menuAction(program, "mnuFileExportChannels")), saveAs + 1);
        QCOMPARE(actions.indexOf(menuAction(program, "mnuFileImportChannels")), saveAs + 2);
        QCOMPARE(menuAction(program, "mnuFileExportChannels")->text(), QStringLiteral("&Export Channels..."));
        QCOMPARE(menuAction(program, "mnuFileImportChannels")->text(), QStringLiteral("&Import Channels..."));
        program.app.Settings.LanguageIndex = kChinese;
        program.window->Change_Language();
        QCOMPARE(menuAction(program, "mnuFileExportChannels")->text(), QString::fromUtf8("导出信道(&E)..."));
        QCOMPARE(menuAction(program, "mnuFileImportChannels")->text(), QString::fromUtf8("导入信道(&I)..."));
    }

    void exportThenImportThroughTheMenu()
    {
        TestInstall install;
        TestProgram program(install, QStringLiteral("en_US"), TestEditors::Real);
        program.showAndActivate();
        const DocumentHistory& history = program.window->history();
        const QString csv = install.filePath(QStringLiteral("list.csv"));

        // The file dialog is scripted by names; acceptOwnFormat is set up before trigger because
        // trigger blocks while the format window is open.
        program.files.names = {csv};
        acceptOwnFormat();
        menuAction(program, "mnuFileExportChannels")->trigger();
        QCOMPARE(program.files.filters.last(), QStringLiteral("Channel list (*.csv)"));
        QCOMPARE(program.files.suggestions.last(), QStringLiteral("new.csv"));
        QCOMPARE(fileBytes(csv), ChannelsToCsv(program.app.Doc));
        // Exporting writes ChannelsToCsv's bytes exactly and leaves the document unmodified.
        QVERIFY(!IsDocumentModified(program.app.Doc, program.app.Saved));

        // Group B of CB gets channels 5 and M2 instead of its start-up channels.
        QFile list(csv);
        QVERIFY(list.open(QIODevice::WriteOnly | QIODevice::Truncate));
        // CRLF line ends and a TSQ column; the test expects D_001(023N) to be stored as TsqCode 39
        // and "Off" as no tone.
        list.write("Work Mode,Group,CH No.,Frequency,TSQ\r\nCB,B,5,28.1230,D_001(023N)\r\nCB,B,M2,28.2000,Off\r\n");
        list.close();
        QWidget* before = program.window->childWindow(ChildKind::ChannelInfo);
        QVERIFY(before);
        program.files.names = {csv};
        menuAction(program, "mnuFileImportChannels")->trigger();
        // Index 2 is group B here, so its count becomes the list's two rows.
        QCOMPARE(program.app.Doc.Data.ChannelCount[kModeCB][2], int16_t(2));
        const int slot = FindChannelSlot(program.app.Doc, kModeCB, 2, 5);
        QVERIFY(slot > 0);
        // 28.1230 is stored as its digits without the point, padded with spaces to eight
        // characters: "281230" plus two spaces.
        QCOMPARE(program.app.Doc.Channels[kModeCB][slot][2].RxFreq.field().text(), QStringLiteral("281230  "));
        QCOMPARE(program.app.Doc.Channels[kModeCB][slot][2].TsqCode, int16_t(39));
        // The test expects group B's first emergency channel to be 5, the first channel in the
        // list.
        QCOMPARE(program.app.Doc.Data.Opt.EmgCh1[kModeCB][2], int16_t(5));
        // One change of the open document, not saved, shown by a channel window built anew.
        QCOMPARE(history.undoCount(), std::size_t(1));
        QCOMPARE(history.undoName(), QStringLiteral("import of list.csv"));
        QVERIFY(IsDocumentModified(program.app.Doc, program.app.Saved));
        // The import does not name a file, so the document keeps its path.
        QCOMPARE(program.app.DocState.DocPath, QStringLiteral("new.dat"));
        QVERIFY(program.window->childWindow(ChildKind::ChannelInfo));
        QVERIFY(program.window->childWindow(ChildKind::ChannelInfo) != before);
        QVERIFY(program.prompt.asked.isEmpty());

        // A refused list changes nothing and says where.
        QVERIFY(list.open(QIODevice::WriteOnly | QIODevice::Truncate));
        // LF-only line ends with no TSQ column; 31.0000 lies outside the CB band (25.6150 to
        // 30.1050), so the whole list is refused.
        list.write("Work Mode,Group,CH No.,Frequency\nCB,C,1,31.0000\n");
        list.close();
        // A copy taken before the refused import, compared afterwards to prove nothing changed.
        const auto kept = std::make_unique<RadioDocument>(program.app.Doc);
        QWidget* shown = program.window->childWindow(ChildKind::ChannelInfo);
        program.files.names = {csv};
        menuAction(program, "mnuFileImportChannels")->trigger();
        QCOMPARE(program.prompt.ids(), QList<PromptId>{PromptId::ImportRefused});
        QCOMPARE(program.prompt.asked.last().text,
                 QStringLiteral("The channels were not imported:\nline 2, column 4 (Frequency): 31.0000 is outside the "
                                "band 25.6150 - 30.1050 MHz"));
        QVERIFY(IsDocumentUnchanged(program.app.Doc, *kept));
        QCOMPARE(history.undoCount(), std::size_t(1));
        QCOMPARE(program.window->childWindow(ChildKind::ChannelInfo), shown); // left open as it was

        // Cancelled dialogs do nothing.
        program.files.names = {QString()};
        menuAction(program, "mnuFileImportChannels")->trigger();
        program.files.names = {QString()};
        acceptOwnFormat();
        menuAction(program, "mnuFileExportChannels")->trigger();
        // Still only the one question asked earlier, from the refused list.
        QCOMPARE(program.prompt.asked.size(), 1);
        QCOMPARE(history.undoCount(), std::size_t(1));
    }
};

TRK_GUI_TEST_MAIN(ChannelExchangeTest)
#include "tst_ChannelExchange.moc"
