// A write that fails names the file and the reason, in both languages, wherever the program
// writes a user's file; the files on disk and the document stay as they were.
#include "FailingWrites.h"
#include "FileBytes.h"
#include "FixedClock.h"
#include "ScriptedPrompt.h"
#include "session/DocumentFiles.h"

#include "document/RadioDocumentOps.h"
#include "files/ChannelListPdf.h"
#include "files/DataFile.h"
#include "files/ImageBackup.h"
#include "files/Paths.h"
#include "files/WriteFailureText.h"
#include "image/MemoryImage.h"
#include "session/AppState.h"
#include "session/DocumentSession.h"
#include "transfer/FleetRecord.h"
#include "transfer/TransferSafeguards.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>

#include <cerrno>
#include <cstring>
#include <memory>

#include <unistd.h>

namespace {

QString systemWords(int error)
{
    return QString::fromLocal8Bit(std::strerror(error));
}

} // namespace

class TestFileWriteFailures : public QObject {
    Q_OBJECT

    std::unique_ptr<QTemporaryDir> dir_;
    std::unique_ptr<AppState> app_;
    ScriptedPrompt prompt_;

    QString path(const QString& name) const { return dir_->filePath(name); }

    // The default document saved as radio.dat/radio.fre and then edited, so a save has both
    // something to replace and something to lose.
    void saveThenEdit()
    {
        app_->DocState.DocPath = path("radio.dat");
        QVERIFY(SaveDataFile(*app_, prompt_));
        app_->Doc.Data.Opt.MicLevel = 12;
        QVERIFY(IsDocumentModified(app_->Doc, app_->Saved));
    }

private slots:
    void init()
    {
        dir_ = std::make_unique<QTemporaryDir>();
        app_ = std::make_unique<AppState>();
        app_->Paths.programFolder = qEnvironmentVariable("TRK_STAGE") + QStringLiteral("/V200");
        app_->Versions = LoadVersionTable(app_->Paths);
        NewDocument(*app_, FixedClock());
        prompt_ = ScriptedPrompt{};
    }

    void saveNamesTheFileAndTheReason_data()
    {
        QTest::addColumn<int>("step");
        QTest::addColumn<int>("error");
        QTest::addColumn<QString>("english");
        QTest::addColumn<QString>("chinese");
        QTest::newRow("ENOSPC") << int(WriteStep::Write) << ENOSPC << "the disk is full."
                                << "磁盘已满。";
        QTest::newRow("EFBIG") << int(WriteStep::Write) << EFBIG << "the disk is full."
                               << "磁盘已满。";
        QTest::newRow("EROFS") << int(WriteStep::Create) << EROFS << "the disk is read-only."
                               << "磁盘为只读。";
        QTest::newRow("EACCES") << int(WriteStep::Create) << EACCES << "no permission to write there."
                                << "没有写入权限。";
        // The channel file is already in place when the data file fails: it goes back.
        QTest::newRow("EPERM") << int(WriteStep::Replace) << EPERM << "no permission to write there."
                               << "没有写入权限。";
        QTest::newRow("ENOENT") << int(WriteStep::Create) << ENOENT << "the folder does not exist."
                                << "文件夹不存在。";
        QTest::newRow("EIO, in the system's words")
            << int(WriteStep::Sync) << EIO << systemWords(EIO) << systemWords(EIO);
    }
    void saveNamesTheFileAndTheReason()
    {
        QFETCH(int, step);
        QFETCH(int, error);
        QFETCH(QString, english);
        QFETCH(QString, chinese);
        saveThenEdit();
        const QStringList before = folderContents(dir_->path());
        const QString shown = PrintablePath(path("radio.dat"));
        ScopedWriteFault fault(failingStep(WriteStep(step), error, QStringLiteral(".dat")));
        for (const Language language : {kEnglish, kChinese}) {
            app_->Settings.LanguageIndex = language;
            prompt_ = ScriptedPrompt{};
            QVERIFY(!SaveDataFile(*app_, prompt_));
            QCOMPARE(prompt_.texts(), QStringList{language == kChinese ? "文件错误。\n" + shown + "：" + chinese
                                                                       : "file error.\n" + shown + ": " + english});
            QCOMPARE(prompt_.ids(), QList<PromptId>{PromptId::FileError});
            QCOMPARE(folderContents(dir_->path()), before);
            QVERIFY(IsDocumentModified(app_->Doc, app_->Saved));
        }
        // Once the fault is gone, the same save goes through.
        fault.reset();
        QVERIFY(SaveDataFile(*app_, prompt_));
        QVERIFY(!IsDocumentModified(app_->Doc, app_->Saved));
    }

    void everyWriteNamesTheFileAndTheReason_data()
    {
        QTest::addColumn<QString>("writer");
        QTest::newRow("save as") << "save as";
        QTest::newRow("channel export") << "export";
        QTest::newRow("fleet record probe") << "record probe";
        QTest::newRow("fleet record row") << "record row";
        QTest::newRow("image backup") << "backup";
        QTest::newRow("channel list PDF") << "pdf";
    }
    void everyWriteNamesTheFileAndTheReason()
    {
        QFETCH(QString, writer);
        QVERIFY(QDir().mkpath(path("backups")));
        writeBytes(path("old.csv"), "old list");
        writeBytes(path("record.csv"), "earlier rows\r\n");
        writeBytes(path("old.pdf"), "old pages");
        const QStringList before = folderContents(dir_->path());
        DocumentSession session(*app_);
        ScopedWriteFault fault(failingStep(WriteStep::Write, ENOSPC));
        for (const Language language : {kEnglish, kChinese}) {
            app_->Settings.LanguageIndex = language;
            prompt_ = ScriptedPrompt{};
            QString failedPath; // the file the message must name
            QString text;
            if (writer == "save as") {
                failedPath = path("copy.fre"); // the channel file goes first
                const QString previous = app_->DocState.DocPath;
                QVERIFY(!session.saveAs(path("copy.dat"), prompt_).done);
                QCOMPARE(app_->DocState.DocPath, previous);
                text = prompt_.texts().value(0);
            } else if (writer == "export") {
                failedPath = path("old.csv");
                const SessionResult exported = session.exportChannels(failedPath);
                QVERIFY(!exported.done);
                text = exported.messages.value(0).text;
            } else if (writer == "record probe" || writer == "record row") {
                failedPath = path("record.csv");
                FleetRadioReport report;
                report.operation = kLinkWrite;
                const WriteResult written =
                    writer == "record probe" ? CanAppendFleetRecord(failedPath) : AppendFleetRecord(failedPath, report);
                QVERIFY(!written);
                text = WriteFailureLine(written.failure, language);
            } else if (writer == "backup") {
                MemoryImage image;
                InitImage(image);
                const BackupResult backup =
                    WriteImageBackup(path("backups"), image, "MH5120", "V200", FixedClock().now());
                QVERIFY(!backup.written);
                failedPath = backup.path;
                QVERIFY(failedPath.startsWith(path("backups/")));
                text = BackupFailedText(backup, language);
            } else {
                failedPath = path("old.pdf");
                const WriteResult written = WriteChannelListPdf(app_->Doc, language, failedPath, PaperSize::A4);
                QVERIFY(!written);
                text = WriteFailureLine(written.failure, language);
            }
            const QString line =
                PrintablePath(failedPath) + (language == kChinese ? "：磁盘已满。" : ": the disk is full.");
            if (writer == "save as" || writer == "export")
                QCOMPARE(text, (language == kChinese ? "文件错误。\n" : "file error.\n") + line);
            else
                QVERIFY2(text.endsWith(line), qPrintable(text));
            QCOMPARE(folderContents(dir_->path()), before);
        }
    }

    // The real system's reasons, taken where the failing call left them.
    void realFailuresAreNamed_data()
    {
        QTest::addColumn<QString>("folder");
        QTest::addColumn<QString>("reason");
        QTest::newRow("missing folder") << "missing"
                                        << "the folder does not exist.";
        QTest::newRow("read-only folder") << "locked"
                                          << "no permission to write there.";
    }
    void realFailuresAreNamed()
    {
        QFETCH(QString, folder);
        QFETCH(QString, reason);
        if (folder == "locked") {
            if (::geteuid() == 0)
                QSKIP("root writes into a read-only folder");
            QVERIFY(QDir().mkdir(path(folder)));
            QVERIFY(QFile::setPermissions(path(folder), QFile::ReadOwner | QFile::ExeOwner));
        }
        app_->DocState.DocPath = path(folder + "/radio.dat");
        const bool saved = SaveDataFile(*app_, prompt_);
        QFile::setPermissions(path(folder), QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
        QVERIFY(!saved);
        QCOMPARE(prompt_.texts(),
                 QStringList{"file error.\n" + PrintablePath(path(folder + "/radio.fre")) + ": " + reason});
    }
};

// The PDF is laid out with fonts, which need a GUI application.
QTEST_MAIN(TestFileWriteFailures)
#include "tst_FileWriteFailures.moc"
