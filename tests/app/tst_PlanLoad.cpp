// Edit > Load Channel Plan... in the main window, used by keyboard and by mouse, in both
// languages: the window's preview, and the load as one step that Undo takes back.
#include "GuiTestSupport.h"

#include "app/PlanLoadWindow.h"
#include "editors/channels/ChannelWindow.h"
#include "files/DataFile.h"
#include "i18n/PlanTexts.h"
#include "i18n/Texts.h"
#include "rules/FrequencyRules.h"

#include <QAction>
#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>
#include <QListWidget>
#include <QMenu>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QSpinBox>
#include <QTableWidget>

#include <algorithm>
#include <utility>

namespace {

QAction* loadItem(TestProgram& program)
{
    return program.window->findChild<QAction*>(QStringLiteral("mnuEditLoadPlan"));
}

QString stored(const RadioDocument& doc, int mode, int group, int row)
{
    const int slot = FindChannelSlot(doc, mode, group, row);
    return slot ? FormatFrequency(doc.Channels[mode][slot][group].RxFreq.value()) : QString();
}

} // namespace

class PlanLoadTest : public QObject {
    Q_OBJECT
private slots:
    void menuItem()
    {
        TestInstall install;
        TestProgram program(install);
        auto* edit = program.window->findChild<QMenu*>(QStringLiteral("mnuEdit"));
        QVERIFY(edit && edit->actions().contains(loadItem(program)));
        QCOMPARE(loadItem(program)->text(), QStringLiteral("Load Channel &Plan..."));
        program.app.Settings.LanguageIndex = kChinese;
        program.window->Change_Language();
        QCOMPARE(loadItem(program)->text(), QString::fromUtf8("载入信道方案(&P)..."));
    }

    // The keys of the README: the CEPT 40 is the third plan; Alt+G and two Downs pick group C,
    // Enter loads. Channels 23, 24 and 25 land at 27.255, 27.235 and 27.245 MHz.
    void byKeyboard_data()
    {
        QTest::addColumn<int>("language");
        QTest::addColumn<QString>("title");
        QTest::addColumn<QString>("stepName");
        QTest::newRow("English") << int(kEnglish) << "Load Channel Plan"
                                 << "load of channel plan CEPT 40";
        QTest::newRow("Chinese") << int(kChinese) << QString::fromUtf8("载入信道方案")
                                 << QString::fromUtf8("载入信道方案CEPT 40");
    }

    void byKeyboard()
    {
        QFETCH(int, language);
        QFETCH(QString, title);
        QFETCH(QString, stepName);
        TestInstall install;
        TestProgram program(install);
        program.app.Settings.LanguageIndex = Language(language);
        program.window->Change_Language();
        program.showAndActivate();
        const auto before = std::make_unique<RadioDocument>(program.app.Doc);
        QString shownTitle;
        QString preview;
        WhenModalShown([&](QWidget* modal) {
            shownTitle = modal->windowTitle();
            auto* window = qobject_cast<PlanLoadWindow*>(modal);
            const auto key = [modal](int k, Qt::KeyboardModifiers modifiers = {}) {
                QWidget* focus = QApplication::focusWidget();
                QTest::keyClick(focus ? focus : modal, Qt::Key(k), modifiers);
            };
            // As the window manager does; offscreen, a modal window is not always activated.
            QApplication::setActiveWindow(modal);
            // The plan list has the focus when the window opens.
            if (QApplication::focusWidget() == window->planList()) {
                key(Qt::Key_Down);
                key(Qt::Key_Down);
                key(Qt::Key_G, Qt::AltModifier);
                key(Qt::Key_Down);
                key(Qt::Key_Down);
                preview = window->preview()->toPlainText();
                key(Qt::Key_Return);
            }
            if (modal->isVisible()) // the keys did not reach it: the check below says so
                window->reject();
        });
        loadItem(program)->trigger();
        QCOMPARE(shownTitle, title);
        QVERIFY2(preview.endsWith(Text(PlanText::Summary, language).arg(39).arg(1).arg(0)), qPrintable(preview));
        QCOMPARE(stored(program.app.Doc, kModeCB, 3, 1), QStringLiteral("26.9650"));
        QCOMPARE(stored(program.app.Doc, kModeCB, 3, 23), QStringLiteral("27.2550"));
        QCOMPARE(stored(program.app.Doc, kModeCB, 3, 24), QStringLiteral("27.2350"));
        QCOMPARE(stored(program.app.Doc, kModeCB, 3, 25), QStringLiteral("27.2450"));
        QCOMPARE(stored(program.app.Doc, kModeCB, 3, 40), QStringLiteral("27.4050"));
        const DocumentHistory& history = program.window->history();
        QCOMPARE(history.undoCount(), std::size_t(1));
        QCOMPARE(history.undoName(), stepName);
        program.window->findChild<QAction*>(QStringLiteral("mnuEditUndo"))->trigger();
        QVERIFY(SameDocument(program.app.Doc, *before));
    }

    // The window offers the group on show in the channel window; once loaded, that window shows
    // the group with the loaded rows selected, and after Undo and Redo too, wherever it stood.
    void loadsIntoTheGroupOnShow()
    {
        TestInstall install;
        TestProgram program(install, QStringLiteral("en_US"), TestEditors::Real);
        program.showAndActivate();
        auto* w = qobject_cast<ChannelWindow*>(program.window->childWindow(ChildKind::ChannelInfo));
        QVERIFY(w);
        const auto pick = [](QComboBox* combo, const QString& text) {
            const int index = combo->findText(text);
            combo->setCurrentIndex(index);
            emit combo->activated(index);
        };
        pick(w->workModeSelector(), w->workModeSelector()->itemText(kModeCB));
        pick(w->groupSelector(), QStringLiteral("E"));
        QCOMPARE(w->shownGroup(), 5);
        QString offered;
        WhenModalShown([&](QWidget* modal) {
            auto* window = qobject_cast<PlanLoadWindow*>(modal);
            window->planList()->setCurrentRow(2); // CEPT 40
            offered = window->groupList()->currentText();
            window->accept();
        });
        loadItem(program)->trigger();
        QCOMPARE(offered, QStringLiteral("E"));
        QCOMPARE(stored(program.app.Doc, kModeCB, 5, 1), QStringLiteral("26.9650"));
        const auto shownRows = [&program] {
            auto* now = qobject_cast<ChannelWindow*>(program.window->childWindow(ChildKind::ChannelInfo));
            QList<int> rows;
            for (const QModelIndex& index : now->grid()->selectionModel()->selectedIndexes())
                if (index.column() == 1)
                    rows.append(index.row() + 1);
            std::sort(rows.begin(), rows.end());
            return std::make_pair(now->shownGroup(), rows);
        };
        QList<int> all;
        for (int row = 1; row <= 40; ++row)
            all.append(row);
        QCOMPARE(shownRows(), std::make_pair(5, all));

        w = qobject_cast<ChannelWindow*>(program.window->childWindow(ChildKind::ChannelInfo));
        pick(w->groupSelector(), QStringLiteral("A"));
        program.window->findChild<QAction*>(QStringLiteral("mnuEditUndo"))->trigger();
        QCOMPARE(shownRows(), std::make_pair(5, all));
        w = qobject_cast<ChannelWindow*>(program.window->childWindow(ChildKind::ChannelInfo));
        pick(w->groupSelector(), QStringLiteral("B"));
        program.window->findChild<QAction*>(QStringLiteral("mnuEditRedo"))->trigger();
        QCOMPARE(shownRows(), std::make_pair(5, all));
    }

    // By mouse: the country narrows the list, a click picks the plan, the range is narrowed,
    // the preview names each change, OK loads; Cancel loads nothing.
    void byMouse()
    {
        TestInstall install;
        TestProgram program(install);
        program.showAndActivate();
        QStringList plans;
        QString preview;
        WhenModalShown([&](QWidget* modal) {
            auto* window = qobject_cast<PlanLoadWindow*>(modal);
            window->countryList()->setCurrentIndex(window->countryList()->findText("United Kingdom"));
            for (int i = 0; i < window->planList()->count(); ++i)
                plans << window->planList()->item(i)->text();
            QListWidgetItem* uk = window->planList()->item(0);
            QTest::mouseClick(window->planList()->viewport(), Qt::LeftButton, {},
                              window->planList()->visualItemRect(uk).center());
            window->lastChannel()->setValue(2);
            QCOMPARE(window->workModeList()->currentText(), QStringLiteral("CB"));
            preview = window->preview()->toPlainText();
            QTest::mouseClick(window->findChild<QPushButton*>(QStringLiteral("okButton")), Qt::LeftButton);
            if (window->isVisible())
                window->reject();
        });
        loadItem(program)->trigger();
        QCOMPARE(plans, QStringList{"United Kingdom 27/81 and CEPT (United Kingdom)"});
        const QStringList lines = preview.split('\n');
        QCOMPARE(lines.first(), QStringLiteral("United Kingdom 27/81 and CEPT: the radio keeps 100 Hz steps, so its "
                                               "frequencies are stored to the nearest 100 Hz"));
        QCOMPARE(lines.last(), QStringLiteral("1 created, 1 replaced, 0 refused"));
        QVERIFY2(preview.contains("27.6013") && preview.contains("27.6113"), qPrintable(preview));
        QCOMPARE(stored(program.app.Doc, kModeCB, 1, 1), QStringLiteral("27.6013"));
        QCOMPARE(stored(program.app.Doc, kModeCB, 1, 2), QStringLiteral("27.6113"));
        QCOMPARE(stored(program.app.Doc, kModeCB, 1, 3), QString());

        const auto before = std::make_unique<RadioDocument>(program.app.Doc);
        WhenModalShown([&](QWidget* modal) {
            QTest::mouseClick(modal->findChild<QPushButton*>(QStringLiteral("cancelButton")), Qt::LeftButton);
            if (modal->isVisible())
                modal->close();
        });
        loadItem(program)->trigger();
        QVERIFY(SameDocument(program.app.Doc, *before));
        QCOMPARE(program.window->history().undoCount(), std::size_t(1));
    }

    // The 10 m repeaters need the radio's Tx Offset at 100 kHz: the window offers to set it,
    // ticked while that moves no other channel; the load sets it in the same step of Undo, and
    // no Optional Features window goes on showing the old offset.
    void repeaterPlanSetsTheTxOffset()
    {
        TestInstall install;
        TestProgram program(install);
        program.showAndActivate();
        program.window->ShowChildWindow(ChildKind::OptFeatures);
        const auto before = std::make_unique<RadioDocument>(program.app.Doc);
        bool shown = false;
        bool checked = false;
        QString preview;
        WhenModalShown([&](QWidget* modal) {
            auto* window = qobject_cast<PlanLoadWindow*>(modal);
            window->planList()->setCurrentRow(0); // 10 m FM
            shown = !window->txOffsetBox()->isHidden();
            checked = window->txOffsetBox()->isChecked();
            preview = window->preview()->toPlainText();
            QTest::mouseClick(window->findChild<QPushButton*>(QStringLiteral("okButton")), Qt::LeftButton);
            if (window->isVisible())
                window->reject();
        });
        loadItem(program)->trigger();
        QVERIFY(shown);
        QVERIFY(checked);
        QCOMPARE(preview.section('\n', 0, 0), QStringLiteral("Tx Offset 0.0100 -> 0.1000 MHz"));
        QVERIFY2(preview.contains("HF A, channel 3: 29.6200 MHz, created (Mode FM, TSQ Off, REP -)"),
                 qPrintable(preview));
        QCOMPARE(program.app.Doc.Data.TxOffset, 1000);
        for (QWidget* features : program.window->findChildren<QWidget*>(QStringLiteral("FrmOptFeatures")))
            if (auto* field = features->findChild<QLineEdit*>(QStringLiteral("TxOffset")))
                QCOMPARE(field->text(), QStringLiteral("0.1000"));
        QCOMPARE(program.window->history().undoCount(), std::size_t(1));
        program.window->findChild<QAction*>(QStringLiteral("mnuEditUndo"))->trigger();
        QVERIFY(SameDocument(program.app.Doc, *before));

        // With a REP channel elsewhere the box starts cleared; so loaded, the radio keeps its
        // offset and the repeater outputs are refused.
        auto doc = std::make_unique<RadioDocument>(program.app.Doc);
        doc->Channels[kModeCB][FindChannelSlot(*doc, kModeCB, 2, 1)][2].RptShift = 1;
        const PlanLibrary library = ReadPlanLibrary(install.programFolder() + "/Plans", kEnglish);
        PlanLoadWindow window(library, *doc, kEnglish);
        window.planList()->setCurrentRow(0);
        QVERIFY(!window.txOffsetBox()->isHidden());
        QVERIFY(!window.txOffsetBox()->isChecked());
        QVERIFY(!window.request().setTxOffset);
        QVERIFY2(window.preview()->toPlainText().contains("refused: needs Tx Offset 0.1000 MHz"),
                 qPrintable(window.preview()->toPlainText()));
        window.txOffsetBox()->click();
        QVERIFY(window.request().setTxOffset);
        QCOMPARE(window.preview()->toPlainText().section('\n', 0, 0),
                 QStringLiteral("Tx Offset 0.0100 -> 0.1000 MHz; it also moves the transmit frequency of 1 REP "
                                "channel(s) elsewhere"));
        // A plan without repeaters shows no box.
        window.planList()->setCurrentRow(2);
        QVERIFY(window.txOffsetBox()->isHidden());
    }

    // A plan that cannot go where it is asked: OK stays greyed and the preview says why.
    void nothingToLoad()
    {
        TestInstall install;
        TestProgram program(install);
        auto doc = std::make_unique<RadioDocument>(program.app.Doc);
        const PlanLibrary library = ReadPlanLibrary(install.programFolder() + "/Plans", kEnglish);
        PlanLoadWindow window(library, *doc, kEnglish);
        window.planList()->setCurrentRow(2); // CEPT 40
        window.workModeList()->setCurrentIndex(kModeHF);
        QVERIFY(!window.findChild<QPushButton*>(QStringLiteral("okButton"))->isEnabled());
        QVERIFY(window.preview()->toPlainText().startsWith(
            "channel 1 of the plan, 26.9650 MHz, refused: outside the band 28.0000 - 29.6990 MHz"));
        QCOMPARE(window.groupList()->count(), 9); // HF has groups A to I
    }

    // Setup > Licence Plan: none at first, a pick is kept per user and in force at once.
    void licenceMenu()
    {
        TestInstall install;
        {
            TestProgram program(install);
            auto* none = program.window->findChild<QAction*>(QStringLiteral("mnuLicence_none"));
            auto* cept = program.window->findChild<QAction*>(QStringLiteral("mnuLicence_cept-40"));
            QVERIFY(none && cept);
            QVERIFY(!program.window->findChild<QAction*>(QStringLiteral("mnuLicence_10m-fm"))); // not a CB plan
            QVERIFY(none->isChecked());
            QCOMPARE(program.app.Settings.LicencePlan, QString());
            QCOMPARE(program.window->findChild<QMenu*>(QStringLiteral("mnuLicencePlan"))->title(),
                     QStringLiteral("Licence &Plan"));
            cept->trigger();
            QCOMPARE(program.app.Settings.LicencePlan, QStringLiteral("cept-40"));
            program.app.Settings.LanguageIndex = kChinese;
            program.window->Change_Language();
            QCOMPARE(none->text(), QString::fromUtf8("无(&N)"));
        }
        TestProgram again(install);
        QCOMPARE(again.app.Settings.LicencePlan, QStringLiteral("cept-40"));
        QVERIFY(again.window->findChild<QAction*>(QStringLiteral("mnuLicence_cept-40"))->isChecked());
        again.window->findChild<QAction*>(QStringLiteral("mnuLicence_none"))->trigger();
        QCOMPARE(again.app.Settings.LicencePlan, QString());
    }

    // With a licence plan, the grid marks a channel outside it or with a modulation its channel
    // does not allow, and its tooltip says why, in the window's language; without one, nothing.
    void gridMarks_data()
    {
        QTest::addColumn<int>("language");
        QTest::addColumn<QString>("outside");
        QTest::addColumn<QString>("modulation");
        QTest::newRow("English") << int(kEnglish) << "outside the plan 10 m FM"
                                 << "AM is not allowed on channel 1 of the plan (allowed: FM)";
        QTest::newRow("Chinese") << int(kChinese) << QString::fromUtf8("不在方案10 m FM之内")
                                 << QString::fromUtf8("方案的信道1不允许AM（允许：FM）");
    }

    void gridMarks()
    {
        QFETCH(int, language);
        QFETCH(QString, outside);
        QFETCH(QString, modulation);
        TestInstall install;
        TestProgram program(install, QStringLiteral("en_US"), TestEditors::Real);
        program.window->findChild<QAction*>(QStringLiteral("mnuLicence_none"))->trigger();
        program.app.Settings.LanguageIndex = Language(language);
        program.window->Change_Language();
        program.showAndActivate();
        // A new document shows the HF work mode, which a licence holds to the 10 m FM plan.
        QCOMPARE(ActiveMode(program.app.Doc.Data), kModeHF);
        const auto cell = [&program] {
            auto* grid = program.window->childWindow(ChildKind::ChannelInfo)->findChild<QTableWidget*>("MSFlexGrid1");
            return grid->item(0, 1); // channel 1 of HF A
        };
        QVERIFY(cell()->data(Qt::ToolTipRole).toString().isEmpty());
        program.window->findChild<QAction*>(QStringLiteral("mnuLicence_us-ca-40"))->trigger();
        QCOMPARE(cell()->data(Qt::ToolTipRole).toString(), outside);
        QVERIFY(!cell()->data(Qt::DecorationRole).value<QIcon>().isNull());

        // Channel 1 moved to 29.6000 MHz, the 10 m FM calling channel, in AM.
        ChannelRecord& ch = program.app.Doc.Channels[kModeHF][FindChannelSlot(program.app.Doc, kModeHF, 1, 1)][1];
        ch.RxFreq = ChannelFrequency::of(Frequency::fromSteps(2960000));
        ch.Modulation = 1;
        QCOMPARE(cell()->data(Qt::ToolTipRole).toString(), modulation);
        ch.Modulation = 0;
        QVERIFY(cell()->data(Qt::ToolTipRole).toString().isEmpty());
        QVERIFY(cell()->data(Qt::DecorationRole).isNull());
        ch.Modulation = 1;
        program.window->findChild<QAction*>(QStringLiteral("mnuLicence_none"))->trigger();
        QVERIFY(cell()->data(Qt::ToolTipRole).toString().isEmpty());
    }
};

TRK_GUI_TEST_MAIN(PlanLoadTest)
#include "tst_PlanLoad.moc"
