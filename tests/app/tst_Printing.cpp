// File > Print Channel List... and Export Channel List as PDF...: the dialog that asks which
// groups the list holds, the headings on the pages, the path in the status bar, and a print
// through a real CUPS queue.
#include "GuiTestSupport.h"
#include "PrivatePrintServer.h"
#include "StartupDocument.h"
#include "app/PrintGroupsWindow.h"

#include "document/GroupNames.h"
#include "i18n/EditTexts.h"
#include "i18n/GridTexts.h"
#include "i18n/Texts.h"

#include <QAction>
#include <QDir>
#include <QPrintDialog>
#include <QPrintPreviewDialog>
#include <QPrinter>
#include <QPushButton>
#include <QRadioButton>
#include <QStatusBar>

class PrintingTest : public QObject {
    Q_OBJECT
private slots:
    void exportedPdfHoldsTheChosenGroups_data();
    void exportedPdfHoldsTheChosenGroups();
    void printsThroughAPrivateQueue();
    void nothingChangedOffersTheCurrentGroup();
};

namespace {
// The text of a PDF as pdftotext reads it; empty when it cannot be read.
QString PdfText(const QString& path)
{
    QProcess pdftotext;
    pdftotext.start(QStringLiteral("pdftotext"),
                    {QStringLiteral("-enc"), QStringLiteral("UTF-8"), path, QStringLiteral("-")});
    pdftotext.waitForFinished();
    return QString::fromUtf8(pdftotext.readAllStandardOutput());
}

// The group headings of a page text, in their order.
QStringList Headings(const QString& text, int language)
{
    // A page after the first starts with a form feed.
    static const QString english = QStringLiteral("^\\f?((CB|HF) -- Group [A-J])$");
    static const QString chinese = QString::fromUtf8("^\\f?((CB|HF) -- [A-J] 组)$");
    const QRegularExpression heading(language == kChinese ? chinese : english, QRegularExpression::MultilineOption);
    QStringList found;
    for (auto it = heading.globalMatch(text); it.hasNext();)
        found << it.next().captured(1);
    return found;
}

// A document like a new one but for one changed channel in CB group C.
void ChangeGroupC(AppState& app)
{
    ChannelRecord& channel = app.Doc.Channels[kModeCB][1][3];
    channel.Scan = channel.Scan == 0 ? 1 : 0;
}

// Every valid group's heading, as "All valid groups" lists them.
QStringList AllHeadings(const RadioDocument& doc, int language)
{
    QStringList all;
    for (int mode = kModeCB; mode <= kModeHF; ++mode)
        for (int group = 1; group <= (mode == kModeCB ? 10 : 9); ++group)
            if (doc.Data.Opt.GroupValid[mode][group] == 1)
                all << WorkModeText(mode) + QStringLiteral(" -- ") +
                           Text(GridText::PrintGroupHeading, language).arg(GroupLetter(int16_t(group)));
    return all;
}
} // namespace

void PrintingTest::exportedPdfHoldsTheChosenGroups_data()
{
    QTest::addColumn<QString>("locale");
    QTest::addColumn<int>("language");
    QTest::addColumn<QString>("how"); // how the user answers the dialog
    QTest::addColumn<QStringList>("headings");
    QTest::newRow("changed groups, the default, by Enter")
        << "en_US" << int(kEnglish) << "enter" << QStringList{"CB -- Group C"};
    QTest::newRow("Chinese, changed groups")
        << "zh_CN" << int(kChinese) << "enter" << QStringList{QString::fromUtf8("CB -- C 组")};
    QTest::newRow("the current group by its access key")
        << "en_US" << int(kEnglish) << "current" << QStringList{"HF -- Group A"};
    QTest::newRow("all valid groups by mouse") << "en_US" << int(kEnglish) << "all" << QStringList{};
}

void PrintingTest::exportedPdfHoldsTheChosenGroups()
{
    QFETCH(QString, locale);
    QFETCH(int, language);
    QFETCH(QString, how);
    QFETCH(QStringList, headings);
    if (QStandardPaths::findExecutable(QStringLiteral("pdftotext")).isEmpty())
        QSKIP("pdftotext is missing (package poppler-utils)");
    TestInstall install;
    TestProgram program(install, locale, TestEditors::Real);
    program.showAndActivate();
    ChangeGroupC(program.app);
    if (headings.isEmpty())
        headings = AllHeadings(program.app.Doc, language);

    // The dialog is always answered, so a failed check cannot leave it waiting.
    QString offered;
    QString picked;
    WhenModalShown([&](QWidget* dialog) {
        QApplication::setActiveWindow(dialog);
        const auto* changed = dialog->findChild<QRadioButton*>(QStringLiteral("optChangedGroups"));
        offered = changed->text() + QLatin1Char('|') + QString::number(changed->isChecked());
        if (how == QLatin1String("current")) {
            // An access key clicks its button the way a press looks: a moment later.
            auto* current = dialog->findChild<QRadioButton*>(QStringLiteral("optCurrentGroup"));
            QTest::keyClick(dialog, Qt::Key_U, Qt::AltModifier);
            for (int wait = 0; wait < 200 && !current->isChecked(); ++wait)
                QTest::qWait(10);
        } else if (how == QLatin1String("all")) {
            auto* all = dialog->findChild<QRadioButton*>(QStringLiteral("optAllGroups"));
            QTest::mouseClick(all, Qt::LeftButton, Qt::NoModifier, QPoint(4, all->height() / 2));
        }
        for (const QRadioButton* option : dialog->findChildren<QRadioButton*>())
            if (option->isChecked())
                picked = option->objectName();
        if (how == QLatin1String("all"))
            QTest::mouseClick(dialog->findChild<QPushButton*>(QStringLiteral("cmdOK")), Qt::LeftButton);
        else
            QTest::keyClick(dialog, Qt::Key_Return);
    });
    const QString pdf = install.filePath(QStringLiteral("list.pdf"));
    program.files.names = {pdf};
    program.window->findChild<QAction*>(QStringLiteral("mnuFileExportChannelsPdf"))->trigger();
    const QString expectedPick = how == QLatin1String("current") ? QStringLiteral("optCurrentGroup")
                                 : how == QLatin1String("all")   ? QStringLiteral("optAllGroups")
                                                                 : QStringLiteral("optChangedGroups");
    QCOMPARE(picked, expectedPick);
    // The default choice says how many groups it gives.
    QCOMPARE(offered, Text(GridText::PrintChangedGroups, language).arg(1) + QStringLiteral("|1"));
    QCOMPARE(Headings(PdfText(pdf), language), headings);
    QCOMPARE(program.window->statusBar()->currentMessage(),
             Text(GridText::PdfExported, language).arg(QDir::toNativeSeparators(pdf)));
}

void PrintingTest::printsThroughAPrivateQueue()
{
    if (QStandardPaths::findExecutable(QStringLiteral("pdftotext")).isEmpty())
        QSKIP("pdftotext is missing (package poppler-utils)");
    PrivatePrintServer server;
    if (const QString why = server.start(); !why.isEmpty())
        QSKIP(qPrintable(QStringLiteral("no private print server: ") + why));
    const QDir output(PrivatePrintServer::outputFolder());
    const bool outputExisted = output.exists();
    const QStringList before = output.entryList({QStringLiteral("*.pdf")}, QDir::Files);

    TestInstall install;
    TestProgram program(install, QStringLiteral("en_US"), TestEditors::Real);
    program.showAndActivate();
    ChangeGroupC(program.app);
    // The job carries the document's name: the queue lists it, and cups-pdf names its file after it.
    program.app.DocState.DocPath = install.filePath(QStringLiteral("club-list.dat"));

    // Ctrl+P, Enter for the proposed groups, Print in the preview, Enter in the print dialog.
    QString printer;
    WhenModalShown([&printer](QWidget* groups) {
        QCOMPARE(groups->objectName(), QStringLiteral("PrintGroupsWindow"));
        QTest::keyClick(groups, Qt::Key_Return);
        WhenModalShown([&printer](QWidget* preview) {
            QVERIFY(qobject_cast<QPrintPreviewDialog*>(preview));
            QAction* print = nullptr;
            for (QAction* action : preview->findChildren<QAction*>())
                if (WithoutAccessKey(action->text()) == QLatin1String("Print"))
                    print = action;
            QVERIFY(print);
            WhenModalShown([&printer](QWidget* dialog) {
                auto* printDialog = qobject_cast<QPrintDialog*>(dialog);
                QVERIFY(printDialog);
                printer = printDialog->printer()->printerName();
                QTest::keyClick(dialog, Qt::Key_Return);
            });
            print->trigger();
        });
    });
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_P, Qt::ControlModifier);
    QCOMPARE(printer, QLatin1String(PrivatePrintServer::kQueue));
    QCOMPARE(program.window->statusBar()->currentMessage(),
             Text(GridText::PrintSent, kEnglish).arg(QStringLiteral("club-list.dat"), printer));

    // cups-pdf writes the page into its folder once the job has gone through the queue.
    QStringList made;
    const auto printed = [&] {
        made = output.entryList({QStringLiteral("*.pdf")}, QDir::Files);
        for (const QString& old : before)
            made.removeAll(old);
        return !made.isEmpty() && server.idle();
    };
    QTRY_VERIFY2_WITH_TIMEOUT(printed(), qPrintable(server.errorLog()), 120000);
    const QString text = PdfText(output.filePath(made.first()));
    const QString madeName = made.first();
    // What the test printed goes again, and the folder too when cups-pdf made it for the test.
    for (const QString& name : std::as_const(made))
        QFile::remove(output.filePath(name));
    if (!outputExisted)
        QDir().rmdir(output.path());
    QCOMPARE(Headings(text, kEnglish), QStringList{"CB -- Group C"});
    QVERIFY(text.contains(QStringLiteral("EMG CHX1")));
    QVERIFY2(madeName.contains(QStringLiteral("club-list")), qPrintable(madeName));
}

// A document like the template has no changed group: the dialog then starts on the current
// group, or on every valid group when the channel window shows none, never on an empty list.
void PrintingTest::nothingChangedOffersTheCurrentGroup()
{
    const auto doc = startupDocument();
    const GroupChoice current{PrintedGroups::Current, 0, 2};
    for (const std::optional<GroupChoice>& shown :
         {std::optional<GroupChoice>(current), std::optional<GroupChoice>()}) {
        PrintGroupsWindow dialog(QStringLiteral("Print"), PrintOffer{*doc, doc.get(), shown}, kEnglish);
        QCOMPARE(dialog.choice().which, shown ? PrintedGroups::Current : PrintedGroups::AllValid);
        QVERIFY(dialog.findChild<QRadioButton*>(QStringLiteral("optChangedGroups"))
                    ->text()
                    .contains(QStringLiteral("(0)")));
    }
}

TRK_GUI_TEST_MAIN(PrintingTest)
#include "tst_Printing.moc"
