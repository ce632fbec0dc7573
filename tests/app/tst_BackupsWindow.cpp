// File > Backups...: the backups of reads listed, compared with the open document, opened as
// one undo step and deleted after a question, by keyboard, in both languages.
#include "DocumentSnapshot.h"
#include "FileBytes.h"
#include "GuiTestSupport.h"

#include "app/BackupsWindow.h"
#include "files/ImageBackup.h"
#include "i18n/BackupTexts.h"
#include "image/MemoryImage.h"

#include <QAction>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTreeWidget>

namespace {

// Encodes the document into a freshly initialised image and returns all kImageSize bytes, so a
// backup file written from it decodes back to that document.
QByteArray ImageBytes(const RadioDocument& doc)
{
    MemoryImage image{};
    InitImage(image);
    EncodeDocument(doc, image);
    return QByteArray(reinterpret_cast<const char*>(image.data()), kImageSize);
}

// What the window showed while it was open; checked once it has closed, so a failed check
// never leaves a modal window waiting.
struct Seen {
    QString title;
    QStringList header;
    QStringList rows;
    // One entry per list position visited, in the order the keys moved through them.
    QStringList differences;
    bool openEnabled = false;
    bool deleteEnabled = false;
};

// Joins each row's cells with '|', so a test can check a whole row with one startsWith, such as
// "time|model|firmware|size".
QStringList RowTexts(QTreeWidget* list)
{
    QStringList rows;
    for (int row = 0; row < list->topLevelItemCount(); ++row) {
        QStringList cells;
        for (int column = 0; column < list->columnCount(); ++column)
            cells << list->topLevelItem(row)->text(column);
        rows << cells.join(QLatin1Char('|'));
    }
    return rows;
}

} // namespace

class BackupsWindowTest : public QObject {
    Q_OBJECT

    QString folder_;
    // QVERIFY returns from put alone, so a failed write is recorded but the calling test goes on.
    void put(const QString& name, const QByteArray& bytes) { QVERIFY(writeBytes(folder_ + '/' + name, bytes)); }

private slots:
    // Runs before each test function: emptying and recreating the backup folder means each test
    // lists only the files it put there.
    void init()
    {
        folder_ = BackupFolder();
        QDir(folder_).removeRecursively();
        QVERIFY(QDir().mkpath(folder_));
    }

    void listsComparesAndOpens_data()
    {
        QTest::addColumn<QString>("locale");
        QTest::addColumn<QString>("title");
        QTest::addColumn<QString>("firstColumn");
        QTest::addColumn<QString>("undoText");
        // The undo text names the opened backup's file; the Chinese text places the accelerator
        // (&U) at the end.
        QTest::newRow("English") << "en_US"
                                 << "Backups"
                                 << "Date and time"
                                 << "&Undo opening backup 20260301-080000_MH5120_V200.img";
        QTest::newRow("Chinese") << "zh_CN" << QString::fromUtf8("备份") << QString::fromUtf8("日期和时间")
                                 << QString::fromUtf8("撤销 打开备份 20260301-080000_MH5120_V200.img(&U)");
    }
    // Newest first; for each backup what differs from the open document, the same document or a
    // file that is no image; Enter opens the chosen one as a document without a file.
    void listsComparesAndOpens()
    {
        QFETCH(QString, locale);
        QFETCH(QString, title);
        QFETCH(QString, firstColumn);
        QFETCH(QString, undoText);
        TestInstall install;
        TestProgram program(install, locale, TestEditors::Real);
        program.showAndActivate();
        RadioDocument changed = program.app.Doc;
        // Differs from the open document only in TotTime, so the newest backup's differences are
        // exactly one line.
        changed.Data.Opt.TotTime = 9;
        put("20260301-080000_MH5120_V200.img", ImageBytes(changed));
        put("20260201-080000_MH5120_V200.img", ImageBytes(program.app.Doc));
        // A 100-byte file has an image's name but not an image's size; notes.txt has no image name
        // and must not be listed.
        put("20260101-080000_MH5120_V200.img", QByteArray(100, '\0'));
        put("notes.txt", "not a backup");

        Seen seen;
        // The callback runs once the modal opens; any other modal is closed so the test never
        // waits, and what it saw is checked only after trigger returns.
        WhenModalShown([&](QWidget* modal) {
            auto* window = qobject_cast<BackupsWindow*>(modal);
            if (!window) {
                modal->close();
                return;
            }
            seen.title = window->windowTitle() + '|' + window->objectName();
            for (int column = 0; column < window->list()->columnCount(); ++column)
                seen.header << window->list()->headerItem()->text(column);
            seen.rows = RowTexts(window->list());
            seen.differences << window->differences()->toPlainText();
            // Each Down moves one row, so the three differences belong to the newest, middle and
            // oldest backup in turn.
            QTest::keyClick(window->list(), Qt::Key_Down);
            seen.differences << window->differences()->toPlainText();
            QTest::keyClick(window->list(), Qt::Key_Down);
            seen.differences << window->differences()->toPlainText();
            // Home returns to the newest backup before Return opens it; reject is only a fallback
            // if Return left the window open.
            QTest::keyClick(window->list(), Qt::Key_Home);
            QTest::keyClick(window->list(), Qt::Key_Return);
            if (window->isVisible())
                window->reject();
        });
        program.window->findChild<QAction*>(QStringLiteral("mnuFileBackups"))->trigger();

        QCOMPARE(seen.title, title + "|FrmBackups");
        QCOMPARE(seen.header.value(0), firstColumn);
        QCOMPARE(seen.rows.size(), 3);
        // Newest first; 16384 is the image size in the fourth column, while the short file's row
        // shows 100.
        QVERIFY2(seen.rows[0].startsWith("2026-03-01 08:00:00|MH5120|V200|16384"), qPrintable(seen.rows[0]));
        QVERIFY(seen.rows[2].startsWith("2026-01-01 08:00:00|MH5120|V200|100"));
        QCOMPARE(seen.differences.size(), 3);
        QCOMPARE(seen.differences[0].split('\n').size(), 1); // TOT only
        QVERIFY(seen.differences[0].startsWith("TOT"));
        QCOMPARE(seen.differences[1], Text(BackupText::NoDifference, program.app.Settings.LanguageIndex));
        // The oldest file is not an image, so its text names its size (100) instead of listing
        // differences.
        QVERIFY(seen.differences[2].contains("100"));

        // Opening the newest backup applied its TotTime of 9 as an unsaved document with no file,
        // one undo step named after the file, a channel window open, and no question asked.
        QCOMPARE(program.app.Doc.Data.Opt.TotTime, int16_t(9));
        QVERIFY(!program.window->session().hasFile());
        QVERIFY(program.window->session().isModified());
        QCOMPARE(program.window->findChild<QAction*>(QStringLiteral("mnuEditUndo"))->text(), undoText);
        QVERIFY(program.window->childWindow(ChildKind::ChannelInfo));
        QVERIFY(program.prompt.asked.isEmpty());
    }

    // Delete asks first; Cancel keeps every file, OK removes the selected ones and nothing else.
    void deletesAfterAQuestion()
    {
        TestInstall install;
        TestProgram program(install);
        program.showAndActivate();
        put("20260301-080000_MH5120_V200.img", ImageBytes(program.app.Doc));
        put("20260201-080000_MH5120_V200.img", ImageBytes(program.app.Doc));
        put("20260101-080000_MH5120_V200.img", QByteArray(100, '\0'));
        // Answers are used in the order asked: the first Delete is cancelled and the second
        // confirmed.
        program.prompt.answers = {PromptAnswer::Cancel, PromptAnswer::Ok};

        QStringList rowsAfterCancel;
        QStringList rowsAfterOk;
        WhenModalShown([&](QWidget* modal) {
            auto* window = qobject_cast<BackupsWindow*>(modal);
            if (!window) {
                modal->close();
                return;
            }
            // Down then Shift+Down selects the second and third rows, leaving the newest
            // unselected.
            QTest::keyClick(window->list(), Qt::Key_Down);
            QTest::keyClick(window->list(), Qt::Key_Down, Qt::ShiftModifier);
            QTest::keyClick(window->list(), Qt::Key_Delete);
            rowsAfterCancel = RowTexts(window->list());
            QTest::keyClick(window->list(), Qt::Key_Delete);
            rowsAfterOk = RowTexts(window->list());
            QTest::keyClick(window->list(), Qt::Key_Escape);
            if (window->isVisible())
                window->reject();
        });
        const QByteArray before = documentBytes(program.app.Doc);
        program.window->showBackups();

        QCOMPARE(program.prompt.ids(), QList<PromptId>({PromptId::DeleteBackups, PromptId::DeleteBackups}));
        // The count in the question is the number of selected rows, here 2.
        QCOMPARE(program.prompt.asked.first().text, QStringLiteral("Delete 2 backup(s)? They cannot be brought back."));
        QCOMPARE(rowsAfterCancel.size(), 3);
        QCOMPARE(rowsAfterOk.size(), 1);
        QVERIFY(rowsAfterOk[0].startsWith("2026-03-01"));
        // Only the unselected newest file remains on disk; the folder holds nothing else.
        QCOMPARE(QDir(folder_).entryList(QDir::Files), QStringList({"20260301-080000_MH5120_V200.img"}));
        // Deleting backups touches neither the document nor the undo history.
        QVERIFY(documentBytes(program.app.Doc) == before);
        QVERIFY(!program.window->history().canUndo());
    }

    // File > Open offers images beside data files; one of the wrong size changes nothing and
    // says what it is, in the program's language.
    void openRefusesAShortImage_data()
    {
        QTest::addColumn<QString>("locale");
        QTest::addColumn<QString>("filter");
        QTest::addColumn<QString>("message");
        QTest::newRow("English") << "en_US"
                                 << "Data File (*.dat);;Radio image (*.img)"
                                 << "short.img is not a radio image: it holds 100 bytes, an image holds 16384.";
        QTest::newRow("Chinese") << "zh_CN" << QString::fromUtf8("数据文件 (*.dat);;对讲机映像 (*.img)")
                                 << QString::fromUtf8("short.img 不是对讲机映像：它有 100 字节，映像应为 16384 字节。");
    }
    void openRefusesAShortImage()
    {
        QFETCH(QString, locale);
        QFETCH(QString, filter);
        QFETCH(QString, message);
        TestInstall install;
        TestProgram program(install, locale);
        program.showAndActivate();
        const QString path = install.filePath(QStringLiteral("short.img"));
        QVERIFY(writeBytes(path, QByteArray(100, '\0')));
        const QByteArray before = documentBytes(program.app.Doc);
        // The count of editor windows built; it must not grow when the open is refused.
        const int windows = program.editors.created;
        program.files.names << path;
        program.window->findChild<QAction*>(QStringLiteral("mnuFileOpen"))->trigger();
        QCOMPARE(program.files.filters, QStringList({filter}));
        QCOMPARE(program.prompt.ids(), QList<PromptId>({PromptId::FileError}));
        // The message names the file by its full native path, so that path is put into the
        // expected text.
        QCOMPARE(program.prompt.asked.first().text, message.replace("short.img", QDir::toNativeSeparators(path)));
        QVERIFY(documentBytes(program.app.Doc) == before);
        QCOMPARE(program.editors.created, windows);
        QVERIFY(!program.window->history().canUndo());
    }

    // No backups yet: the window says where they will be and offers nothing to open or delete.
    void emptyFolder()
    {
        TestInstall install;
        TestProgram program(install);
        program.showAndActivate();
        // The folder is removed altogether, so the window must cope with a folder that does not
        // exist.
        QDir(folder_).removeRecursively();
        BackupsWindow window(program.app.Doc, program.app.Settings.LanguageIndex, program.prompt,
                             [](const QString&) { return true; });
        QCOMPARE(window.list()->topLevelItemCount(), 0);
        QCOMPARE(window.differences()->toPlainText(), Text(BackupText::NoBackups, kEnglish));
        QVERIFY(!window.findChild<QPushButton*>("openButton")->isEnabled());
        QVERIFY(!window.findChild<QPushButton*>("deleteButton")->isEnabled());
    }
};

TRK_GUI_TEST_MAIN(BackupsWindowTest)
#include "tst_BackupsWindow.moc"
