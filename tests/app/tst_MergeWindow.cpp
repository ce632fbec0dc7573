// Edit > Merge Channels From... in the main window, used by keyboard and by mouse, in both
// languages: the window's preview, and the merge as one step that Undo takes back to the byte.
#include "DocumentFixtures.h"
#include "DocumentSnapshot.h"
#include "FileBytes.h"
#include "GuiTestSupport.h"
#include "TypedMHz.h"

#include "app/MergeWindow.h"
#include "document/RadioDocumentOps.h"
#include "files/DataFile.h"
#include "files/ImageBackup.h"
#include "files/Paths.h"
#include "i18n/MergeTexts.h"
#include "i18n/Texts.h"
#include "image/MemoryImage.h"
#include "rules/DtmfRules.h"
#include "rules/FrequencyRules.h"

#include <QAction>
#include <QComboBox>
#include <QMenu>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>

#include <map>

namespace {

constexpr int kGroupA = 1;
constexpr int kGroupB = 2;

QAction* mergeItem(TestProgram& program)
{
    return program.window->findChild<QAction*>(QStringLiteral("mnuEditMergeChannels"));
}

// The program's document with HF group A holding channels 1, 5 and 6 too; 5 sends DTMF code 1
// ("55*"), 6 ends with the built-in roger-beep sequence 3.
std::unique_ptr<RadioDocument> sourceOf(const RadioDocument& doc)
{
    auto source = std::make_unique<RadioDocument>(doc);
    AddChannel(*source, 5, kModeHF, kGroupA, MHz(QStringLiteral("28.1230")));
    AddChannel(*source, 6, kModeHF, kGroupA, MHz(QStringLiteral("28.2450")));
    StoreAutodialCode(source->Data.Opt, 1, QStringLiteral("55*"));
    source->Channels[kModeHF][FindChannelSlot(*source, kModeHF, kGroupA, 5)][kGroupA].BotCode = 1;
    source->Channels[kModeHF][FindChannelSlot(*source, kModeHF, kGroupA, 6)][kGroupA].RogerTone = 3;
    return source;
}

} // namespace

class MergeWindowTest : public QObject {
    Q_OBJECT
private slots:
    void init() { QDir(BackupFolder()).removeRecursively(); }

    void menuItem()
    {
        TestInstall install;
        TestProgram program(install);
        auto* edit = program.window->findChild<QMenu*>(QStringLiteral("mnuEdit"));
        QVERIFY(edit && edit->actions().contains(mergeItem(program)));
        program.app.Settings.LanguageIndex = kChinese;
        program.window->Change_Language();
        QCOMPARE(mergeItem(program)->text(), QString::fromUtf8("合并信道(&M)..."));
    }

    // The keys of the README: the backup is the source, Alt+G and Down pick group B, Alt+N the
    // next free number, Enter merges. Channel 1 is taken in group B and becomes channel 2.
    void byKeyboard_data()
    {
        QTest::addColumn<int>("language");
        QTest::addColumn<QStringList>("lines");
        QTest::newRow("English") << int(kEnglish)
                                 << QStringList{"From backup of 2026-12-12 14:30:05 (MH5120 V200), HF A into HF B:",
                                                "channel 1, 28.0150 MHz: renumbered to 2",
                                                "channel 5, 28.1230 MHz: taken",
                                                "channel 6, 28.2450 MHz: taken",
                                                "DTMF code 1 (55*): carried over as code 1",
                                                "roger-beep sequence 3: the same sequence is already sequence 3",
                                                "2 taken, 0 replaced, 1 renumbered, 0 skipped"};
        QTest::newRow("Chinese") << int(kChinese)
                                 << QString::fromUtf8(
                                        "从2026-12-12 14:30:05的备份（MH5120 V200）的HF A组合并到HF B组：\n"
                                        "信道1，28.0150 MHz：改为信道2\n"
                                        "信道5，28.1230 MHz：已合并\n"
                                        "信道6，28.2450 MHz：已合并\n"
                                        "DTMF码1（55*）：已转入为码1\n"
                                        "RB音序列3：相同的序列已是序列3\n"
                                        "合并2个，替换0个，改号1个，跳过0个")
                                        .split('\n');
    }

    void byKeyboard()
    {
        QFETCH(int, language);
        QFETCH(QStringList, lines);
        TestInstall install;
        TestProgram program(install);
        program.app.Settings.LanguageIndex = Language(language);
        program.window->Change_Language();
        program.showAndActivate();
        QVERIFY(QDir().mkpath(BackupFolder()));
        QVERIFY(
            writeBytes(BackupFolder() + "/20261212-143005_MH5120_V200.img", imageBytes(*sourceOf(program.app.Doc))));
        const DocumentSnapshot before = DocumentSnapshot::of(program.app);
        QString title;
        QStringList preview;
        WhenModalShown([&](QWidget* modal) {
            title = modal->windowTitle();
            auto* window = qobject_cast<MergeWindow*>(modal);
            const auto key = [modal](int k, Qt::KeyboardModifiers modifiers = {}) {
                QWidget* focus = QApplication::focusWidget();
                QTest::keyClick(focus ? focus : modal, Qt::Key(k), modifiers);
            };
            QApplication::setActiveWindow(modal);
            // The source list has the focus when the window opens, on the newest backup.
            if (window && QApplication::focusWidget() == window->sourceList()) {
                key(Qt::Key_G, Qt::AltModifier);
                key(Qt::Key_Down);
                key(Qt::Key_N, Qt::AltModifier);
                // An access key clicks its button the way a click looks: a moment later.
                if (QTest::qWaitFor([window] { return window->takenButton(TakenNumber::Next)->isChecked(); })) {
                    preview = window->preview()->toPlainText().split('\n');
                    key(Qt::Key_Return);
                }
            }
            if (modal->isVisible()) // the keys did not reach it: the checks below say so
                qobject_cast<QDialog*>(modal)->reject();
        });
        mergeItem(program)->trigger();
        QCOMPARE(title, Text(MergeText::Title, language));
        QCOMPARE(preview, lines);
        QCOMPARE(numberedChannels(program.app.Doc, kGroupB),
                 (std::map<int, QString>{{1, "28.1450"}, {2, "28.0150"}, {5, "28.1230"}, {6, "28.2450"}}));
        QCOMPARE(AutodialText(program.app.Doc.Data.Opt, 1), QStringLiteral("55*"));
        const DocumentHistory& history = program.window->history();
        QCOMPARE(history.undoCount(), std::size_t(1));
        QCOMPARE(history.undoName(),
                 Text(MergeText::StepName, language)
                     .arg(Text(MergeText::SourceBackup, language).arg("2026-12-12 14:30:05", "MH5120", "V200")));
        program.window->findChild<QAction*>(QStringLiteral("mnuEditUndo"))->trigger();
        compareSnapshots(DocumentSnapshot::of(program.app), before);
    }

    // By mouse: File... brings a data file pair above the backups, a click chooses Replace, the
    // preview says what OK does, OK merges; Cancel merges nothing.
    void byMouse()
    {
        TestInstall install;
        TestProgram program(install);
        program.showAndActivate();
        const QString pair = install.filePath("source.dat");
        QVERIFY(WriteDocumentPair(pair, *sourceOf(program.app.Doc)));
        program.files.names << pair;
        QStringList sources;
        QString preview;
        WhenModalShown([&](QWidget* modal) {
            auto* window = qobject_cast<MergeWindow*>(modal);
            QVERIFY(window);
            QVERIFY(!window->okButton()->isEnabled()); // no backup: nothing to merge from yet
            QCOMPARE(window->preview()->toPlainText(), Text(MergeText::NoSource, kEnglish));
            QTest::mouseClick(window->fileButton(), Qt::LeftButton);
            for (int i = 0; i < window->sourceList()->count(); ++i)
                sources << window->sourceList()->itemText(i);
            window->groupList()->setCurrentIndex(kGroupB - 1);
            QRadioButton* replace = window->takenButton(TakenNumber::Replace);
            QTest::mouseClick(replace, Qt::LeftButton, {}, QPoint(8, replace->height() / 2));
            preview = window->preview()->toPlainText();
            QTest::mouseClick(window->okButton(), Qt::LeftButton);
            if (window->isVisible())
                window->reject();
        });
        mergeItem(program)->trigger();
        QCOMPARE(program.files.filters, QStringList{"Data File or Memory Image (*.dat *.img)"});
        QCOMPARE(sources, QStringList{"data file source.dat"});
        QCOMPARE(preview.split('\n').value(1), QStringLiteral("channel 1, 28.0150 MHz: replaced the channel there"));
        QVERIFY2(preview.endsWith("2 taken, 1 replaced, 0 renumbered, 0 skipped"), qPrintable(preview));
        QCOMPARE(numberedChannels(program.app.Doc, kGroupB),
                 (std::map<int, QString>{{1, "28.0150"}, {5, "28.1230"}, {6, "28.2450"}}));

        const DocumentSnapshot merged = DocumentSnapshot::of(program.app);
        program.files.names << pair;
        WhenModalShown([&](QWidget* modal) {
            auto* window = qobject_cast<MergeWindow*>(modal);
            QTest::mouseClick(window->fileButton(), Qt::LeftButton);
            QTest::mouseClick(modal->findChild<QPushButton*>(QStringLiteral("cancelButton")), Qt::LeftButton);
            if (modal->isVisible())
                modal->close();
        });
        mergeItem(program)->trigger();
        compareSnapshots(DocumentSnapshot::of(program.app), merged);
        QCOMPARE(program.window->history().undoCount(), std::size_t(1));
    }

    // A chosen file that cannot be read: the preview says why, in the window's language, and OK
    // stays greyed.
    void unreadableSource()
    {
        TestInstall install;
        TestProgram program(install, QStringLiteral("zh_CN"));
        const QString notes = install.filePath("notes.dat");
        QVERIFY(writeBytes(notes, "V2x0 and more"));
        program.files.names << notes;
        MergeWindow window(program.app.Doc, program.app.Versions, program.app.Settings.LanguageIndex, program.files,
                           BackupFolder());
        QTest::mouseClick(window.fileButton(), Qt::LeftButton);
        QCOMPARE(window.sourceList()->currentText(), QString::fromUtf8("数据文件notes.dat"));
        // The program's own message, then the file and the reason.
        QCOMPARE(window.preview()->toPlainText(),
                 Text(Msg::UnknownDataVersion, kChinese) + "\n" + PrintablePath(notes) +
                     QString::fromUtf8("：前四个字节中没有版本代码（V 加三位数字）。"));
        QVERIFY(!window.okButton()->isEnabled());
    }
};

TRK_GUI_TEST_MAIN(MergeWindowTest)
#include "tst_MergeWindow.moc"
