// Program > Write to Several Radios against radio simulators on pseudo-terminals: the ticked
// ports are written, each shows its own result, and the record file is kept for next time.
#include "FileBytes.h"
#include "GuiTestSupport.h"
#include "RadioSimulator.h"

#include "app/FleetWindow.h"
#include "image/MemoryImage.h"
#include "transfer/RadioOperation.h"

#include <QAction>
#include <QLineEdit>
#include <QProcess>
#include <QProgressBar>
#include <QPushButton>
#include <QTreeWidget>

#include <memory>
#include <vector>

// sims_ and devices_ stay index-aligned, so devices_[i] is the pseudo-terminal of the simulator in
// sims_[i], in the order of the startRadio calls.
class FleetWindowTest : public QObject {
    Q_OBJECT
    std::vector<std::unique_ptr<QProcess>> sims_;
    QStringList devices_;

    // The helper writes an image filled with 0x5A to name.img under the install and starts a
    // simulator on it with the given options. The process and the device path are kept even on
    // failure, which keeps indexes aligned. It returns true only for a path beginning with '/'.
    bool startRadio(TestInstall& install, const QString& name, const QStringList& options)
    {
        MemoryImage memory;
        memory.fill(0x5A);
        const QString imageFile = install.filePath(name + QStringLiteral(".img"));
        auto sim = std::make_unique<QProcess>();
        // When the image cannot be written, no simulator is started and the device is recorded as
        // empty.
        const QString device = writeImageFile(imageFile, memory) ? startRadioSimulator(*sim, imageFile, options) : "";
        sims_.push_back(std::move(sim));
        devices_.append(device);
        return device.startsWith(QLatin1Char('/'));
    }
    // The helper closes each simulator's standard input, waits up to 5 s for it to exit and kills
    // it otherwise. It empties sims_, so the later call from cleanup does nothing.
    void stopRadios()
    {
        for (const auto& sim : sims_) {
            sim->closeWriteChannel();
            if (!sim->waitForFinished(5000))
                sim->kill();
        }
        sims_.clear();
    }

private slots:
    // The test is skipped when the simulator program has not been built. devices_ is cleared so
    // each test's indexes start at 0.
    void init()
    {
        if (!QFile::exists(radioSimulatorProgram()))
            QSKIP("the radio simulator is not built");
        devices_.clear();
    }
    void cleanup() { stopRadios(); }

    void writesTheTickedPorts()
    {
        TestInstall install;
        // The radio given --model XR4000 is expected to be refused as the wrong model, and the
        // third radio is never ticked.
        QVERIFY(startRadio(install, QStringLiteral("good"), {}));
        QVERIFY(startRadio(install, QStringLiteral("other"), {QStringLiteral("--model"), QStringLiteral("XR4000")}));
        QVERIFY(startRadio(install, QStringLiteral("unticked"), {}));
        {
            QFile settings(install.settingsFile());
            QVERIFY(settings.open(QIODevice::Append));
            // The [ports] section maps COM5 to COM7 onto the three simulators' pseudo-terminals,
            // with CRLF line ends.
            settings.write(QStringLiteral("[ports]\r\nCOM5=%1\r\nCOM6=%2\r\nCOM7=%3\r\n")
                               .arg(devices_[0], devices_[1], devices_[2])
                               .toUtf8());
        }
        TestProgram program(install);
        program.ports = {{{5, devices_[0]}, true, {}}, {{6, devices_[1]}, true, {}}, {{7, devices_[2]}, true, {}}};
        // VerifyWrite is turned on so the written radio's result reports the verification.
        program.app.Settings.VerifyWrite = 1;
        program.showAndActivate();
        const QString record = install.filePath(QStringLiteral("record.csv"));
        // The scripted file chooser returns the record path, and the only prompt, the write
        // confirmation, is answered with OK.
        program.files.names = {record};
        program.prompt.answers = {PromptAnswer::Ok};

        QStringList results;
        QString title;
        int overall = -1;
        // Inside the modal fleet window, the test ticks port 0 by keyboard and port 1 directly,
        // leaving port 2 unticked, then chooses the record. Each row's column 3 and the overall
        // progress are collected when the write finishes, and then the window is closed.
        WhenModalShown([&](QWidget* modal) {
            auto* window = qobject_cast<FleetWindow*>(modal);
            if (!window)
                return;
            title = window->windowTitle();
            QTreeWidget* list = window->portList();
            QCOMPARE(list->topLevelItemCount(), 3);
            QCOMPARE(list->topLevelItem(1)->text(1), devices_[1]);
            // By keyboard: Space ticks the current port.
            list->setFocus();
            list->setCurrentItem(list->topLevelItem(0));
            QTest::keyClick(list, Qt::Key_Space);
            list->topLevelItem(1)->setCheckState(0, Qt::Checked);
            QCOMPARE(list->topLevelItem(0)->checkState(0), Qt::Checked);
            window->findChild<QPushButton*>(QStringLiteral("cmdFleetChooseRecord"))->click();
            // The connection is made before Start is clicked, so the writeFinished signal cannot
            // be missed.
            connect(window, &FleetWindow::writeFinished, window, [&, window, list] {
                for (int row = 0; row < list->topLevelItemCount(); ++row)
                    results.append(list->topLevelItem(row)->text(3));
                overall = window->findChild<QProgressBar*>(QStringLiteral("barFleetProgress"))->value();
                window->reject();
            });
            window->findChild<QPushButton*>(QStringLiteral("cmdFleetStart"))->click();
            QVERIFY(window->isWriting());
            // Closing is refused while the radios are being written.
            window->reject();
            QVERIFY(window->isVisible());
        });
        // trigger returns only after the fleet window has been closed from the writeFinished
        // handler.
        program.window->findChild<QAction*>(QStringLiteral("mnuWriteToSeveralRadios"))->trigger();
        // The image files are read only after the simulators have been stopped.
        stopRadios();

        QCOMPARE(title, QStringLiteral("Write to Several Radios"));
        QCOMPARE(program.prompt.ids(), QList<PromptId>{PromptId::WriteConfirm});
        QCOMPARE(results.size(), 3);
        QCOMPARE(results[0], QStringLiteral("Written. Verified: the radio holds exactly what was written."));
        QCOMPARE(results[1], QStringLiteral("Model type is wrong."));
        QCOMPARE(results[2], QString());
        QCOMPARE(overall, 100);

        MemoryImage expected;
        InitImage(expected);
        EncodeDocument(program.app.Doc, expected);
        const QByteArray good = fileBytes(install.filePath(QStringLiteral("good.img")));
        // Only the first 0x3F40 bytes of the written radio's image are compared with the document
        // encoded over an initialised image.
        QCOMPARE(good.left(0x3F40), QByteArray(reinterpret_cast<const char*>(expected.data()), 0x3F40));
        // The unticked radio's image must still be the 0x5A fill over all kImageSize bytes.
        QCOMPARE(fileBytes(install.filePath(QStringLiteral("unticked.img"))), QByteArray(kImageSize, char(0x5A)));

        // The record holds 3 CRLF-separated lines, and the COM5 line may come second or third.
        const QStringList rows = QString::fromUtf8(fileBytes(record)).split(QStringLiteral("\r\n"), Qt::SkipEmptyParts);
        QCOMPARE(rows.size(), 3);
        QVERIFY(rows[1].contains(QStringLiteral(",COM5,") + devices_[0] + QLatin1Char(',')) ||
                rows[2].contains(QStringLiteral(",COM5,") + devices_[0] + QLatin1Char(',')));
        QVERIFY(rows.filter(QStringLiteral(",verified,written")).size() == 1);
        QVERIFY(rows.filter(QStringLiteral(",wrong-model")).size() == 1);

        // The record file is remembered for the next time.
        QVERIFY(install.settingsText().contains(QStringLiteral("RecordFile=") + record));
        // A new FleetWindow must show the record path read back from the settings.
        FleetWindow again(RadioContextOf(program.app), program.prompt, program.files, program.clock,
                          [] { return QList<PortEntry>{}; });
        QCOMPARE(again.findChild<QLineEdit*>(QStringLiteral("txtFleetRecord"))->text(), record);
    }

    void startWithoutATickedPort()
    {
        AppState app;
        ScriptedPrompt prompt;
        ScriptedFiles files;
        FixedClock clock;
        FleetWindow window(RadioContextOf(app), prompt, files, clock, [] {
            return QList<PortEntry>{{3, QStringLiteral("/nonexistent/tty")}};
        });
        // With no port ticked, startWrite returns false, shows a single prompt and does not start
        // writing.
        QVERIFY(!window.startWrite());
        QCOMPARE(prompt.texts(), QStringList{QStringLiteral("Tick at least one port.")});
        QVERIFY(!window.isWriting());
    }

    // The record grows by a line a radio: a data file chosen as the record is asked about first,
    // and No leaves both the file and the record choice as they were.
    void recordIntoADataFileIsAskedFirst()
    {
        TestInstall install;
        const QString pair = install.filePath(QStringLiteral("club.dat"));
        // A 1344-byte file named .dat is chosen as the record, which leads to the ReplacePairFile
        // question.
        QVERIFY(writeBytes(pair, QByteArray(1344, 'x')));
        TestProgram program(install);
        program.files.names = {pair};
        program.prompt.answers = {PromptAnswer::No};
        FleetWindow window(RadioContextOf(program.app), program.prompt, program.files, program.clock,
                           [] { return QList<PortEntry>{}; });
        auto* record = window.findChild<QLineEdit*>(QStringLiteral("txtFleetRecord"));
        const QString before = record->text();
        window.findChild<QPushButton*>(QStringLiteral("cmdFleetChooseRecord"))->click();
        // Answering No leaves the record field, the settings file and the data file's bytes as
        // they were.
        QCOMPARE(program.prompt.ids(), QList<PromptId>{PromptId::ReplacePairFile});
        QCOMPARE(record->text(), before);
        QVERIFY(!install.settingsText().contains(QStringLiteral("RecordFile=")));
        QCOMPARE(fileBytes(pair), QByteArray(1344, 'x'));
    }
};

TRK_GUI_TEST_MAIN(FleetWindowTest)
#include "tst_FleetWindow.moc"
