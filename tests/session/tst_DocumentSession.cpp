// The document's life as the main window and the command-line tool share it: what each
// operation replaces, keeps, records in the history and leaves to be said.
#include "FileBytes.h"
#include "FixedClock.h"
#include "RecordingLauncher.h"
#include "ScriptedPrompt.h"

#include "document/RadioDocumentOps.h"
#include "files/DataFile.h"
#include "i18n/Texts.h"
#include "image/MemoryImage.h"
#include "session/AppState.h"
#include "session/DocumentSession.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>

#include <memory>

class TestDocumentSession : public QObject {
    Q_OBJECT

    std::unique_ptr<QTemporaryDir> dir_;
    std::unique_ptr<AppState> app_;
    std::unique_ptr<DocumentSession> session_;
    ScriptedPrompt prompt_;
    RecordingLauncher launcher_;
    int replacements_ = 0;

    QString path(const QString& name) const { return dir_->filePath(name); }
    void writeFile(const QString& name, const QByteArray& bytes)
    {
        QFile file(path(name));
        QVERIFY(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
        file.write(bytes);
    }

private slots:
    void init()
    {
        dir_ = std::make_unique<QTemporaryDir>();
        qputenv("XDG_DATA_HOME", dir_->filePath("data").toUtf8());
        app_ = std::make_unique<AppState>();
        app_->Paths.programFolder = qEnvironmentVariable("TRK_STAGE") + QStringLiteral("/V200");
        app_->Versions = LoadVersionTable(app_->Paths);
        app_->Settings.LanguageIndex = kEnglish;
        NewDocument(*app_, FixedClock());
        session_ = std::make_unique<DocumentSession>(*app_);
        replacements_ = 0;
        session_->setBeforeReplace([this] { ++replacements_; });
        prompt_ = ScriptedPrompt{};
        QVERIFY(session_->newDocument().documentReplaced);
    }

    // Each replacement says so before it happens, leaves no file name where there is none and
    // starts the history afresh; a saved document is unmodified under its new name.
    void replacementsAndSaves()
    {
        app_->Doc.Data.Opt.TotTime = 7;
        QVERIFY(session_->recordEdit(QStringLiteral("TOT")));
        QVERIFY(session_->isModified());
        QVERIFY(!session_->hasFile());

        const SessionResult saved = session_->saveAs(path("a.dat"), prompt_);
        QVERIFY(saved.done && !saved.documentReplaced);
        QVERIFY(session_->hasFile() && !session_->isModified());
        QCOMPARE(session_->history().undoCount(), std::size_t(1)); // a save is no step

        // A refused save keeps the name the document had.
        const SessionResult refused = session_->saveAs(path("a.fre"), prompt_);
        QVERIFY(!refused.done);
        QCOMPARE(app_->DocState.DocPath, path("a.dat"));

        const int before = replacements_;
        const SessionResult initial = session_->initialSetting();
        QVERIFY(initial.done && initial.documentReplaced);
        QCOMPARE(replacements_, before + 1);
        QVERIFY(!session_->history().canUndo());

        const SessionResult opened = session_->open(path("a.dat"), prompt_, launcher_);
        QVERIFY(opened.done && opened.documentReplaced);
        QCOMPARE(app_->Doc.Data.Opt.TotTime, int16_t(7));
        QVERIFY(!session_->isModified());

        // A file that cannot be opened keeps the document and its name.
        writeFile("bad.dat", QByteArray(100, 'x'));
        const SessionResult bad = session_->open(path("bad.dat"), prompt_, launcher_);
        QVERIFY(!bad.done && !bad.documentReplaced);
        QCOMPARE(app_->DocState.DocPath, path("a.dat"));
        QCOMPARE(app_->Doc.Data.Opt.TotTime, int16_t(7));

        QVERIFY(session_->newDocument().documentReplaced);
        QVERIFY(!session_->hasFile());
    }

    // An import is one change that can be undone; a refused one changes nothing and says why.
    void importIsOneStep()
    {
        writeFile("list.csv", "Work Mode,Group,CH No.,Frequency\nCB,B,5,28.1230\n");
        const SessionResult imported = session_->importChannels(path("list.csv"));
        QVERIFY(imported.done && imported.documentReplaced);
        QVERIFY(imported.messages.isEmpty());
        QCOMPARE(app_->Doc.Data.ChannelCount[kModeCB][2], int16_t(1));
        QCOMPARE(session_->history().undoName(), QStringLiteral("import of list.csv"));
        QVERIFY(session_->isModified());

        const auto kept = std::make_unique<RadioDocument>(app_->Doc);
        writeFile("bad.csv", "Work Mode,Group,CH No.,Frequency\nCB,B,5,31\n");
        const int before = replacements_;
        const SessionResult refused = session_->importChannels(path("bad.csv"));
        QVERIFY(!refused.done && !refused.documentReplaced);
        QCOMPARE(replacements_, before);
        QCOMPARE(refused.messages.size(), 1);
        QCOMPARE(refused.messages.first().id, PromptId::ImportRefused);
        QVERIFY(IsDocumentUnchanged(app_->Doc, *kept));

        const SessionResult missing = session_->importChannels(path("missing.csv"));
        QCOMPARE(missing.messages.first().id, PromptId::FileError);

        QVERIFY(session_->undo().moved);
        QCOMPARE(app_->Doc.Data.ChannelCount[kModeCB][2], int16_t(7));
        QVERIFY(!session_->isModified());
    }

    // A read becomes a new document without a file, kept as a backup first.
    void adoptingARead()
    {
        RadioDocument radio = app_->Doc;
        radio.Data.Opt.TotTime = 9;
        InitImage(app_->Image);
        EncodeDocument(radio, app_->Image);
        QVERIFY(session_->saveAs(path("mine.dat"), prompt_).done);
        app_->Doc.Data.Opt.TotTime = 3;
        session_->recordEdit(QStringLiteral("TOT"));

        const SessionResult read =
            session_->adoptRead(RadioIdentity{QStringLiteral("MH5120"), QStringLiteral("V200")}, FixedClock());
        QVERIFY(read.done && read.documentReplaced);
        QCOMPARE(app_->Doc.Data.Opt.TotTime, int16_t(9));
        QVERIFY(!session_->hasFile());
        QVERIFY(!session_->history().canUndo());
        QVERIFY(read.backup && read.backup->written);
        QCOMPARE(fileBytes(read.backup->path),
                 QByteArray(reinterpret_cast<const char*>(app_->Image.data()), kImageSize));
        QCOMPARE(read.messages.size(), 1);
        QCOMPARE(read.messages.first().id, PromptId::Completed);
        QCOMPARE(read.messages.first().text, Text(Msg::ReadCompleted, kEnglish));
    }

    // Undo across a change of work mode puts the band back with it.
    void undoFollowsTheBand()
    {
        const Band before = app_->DocState.WorkBand;
        app_->Doc.Data.WorkMode = app_->Doc.Data.WorkMode == kModeCB ? kModeHF : kModeCB;
        app_->DocState.WorkBand = BandOf(WorkModeOf(app_->Doc.Data.WorkMode));
        session_->recordEdit(QStringLiteral("work mode"));
        const RestoreResult undone = session_->undo();
        QVERIFY(undone.moved && undone.workModeChanged);
        QCOMPARE(app_->DocState.WorkBand, before);
        QVERIFY(!session_->undo().moved);
    }
};

QTEST_GUILESS_MAIN(TestDocumentSession)
#include "tst_DocumentSession.moc"
