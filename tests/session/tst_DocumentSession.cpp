// The document's life as the main window and the command-line tool share it: what each
// operation replaces, keeps, records in the history and leaves to be said.
#include "DocumentSnapshot.h"
#include "FileBytes.h"
#include "FixedClock.h"
#include "RecordingLauncher.h"
#include "ScriptedPrompt.h"

#include "document/RadioDocumentOps.h"
#include "files/ChannelPlan.h"
#include "files/DataFile.h"
#include "i18n/Texts.h"
#include "image/MemoryImage.h"
#include "session/AppState.h"
#include "session/DocumentSession.h"
#include "transfer/RadioOperation.h"
#include "transfer/WritePreview.h"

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
        QVERIFY(session_->start().documentReplaced);
        QVERIFY(!session_->history().canUndo());
    }

    // Each replacement says so before it happens, leaves no file name where there is none and
    // is one step of the history; a saved document is unmodified under its new name.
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
        QCOMPARE(session_->history().undoName(), QStringLiteral("Initial Setting"));
        QVERIFY(session_->history().undoReplaces());
        // The factory settings are a new document that is not saved yet, named by model and day.
        QVERIFY(!session_->hasFile());
        QVERIFY(session_->isModified());
        QCOMPARE(app_->DocState.DocPath, kNewDocPath);
        QCOMPARE(session_->suggestedFileName(FixedClock()), QStringLiteral("MH5120-20260115.dat"));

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

        QCOMPARE(session_->suggestedFileName(FixedClock()), path("a.dat"));
        QVERIFY(session_->newDocument().documentReplaced);
        QVERIFY(!session_->hasFile());
        QCOMPARE(session_->suggestedFileName(FixedClock()), kNewDocPath);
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

    // A plan's load is one change that can be undone; a load that changes nothing is no step.
    void planLoadIsOneStep()
    {
        const PlanLibrary library = ReadPlanLibrary(app_->Paths.planFolder(), kEnglish);
        const ChannelPlan* cept = library.find(QStringLiteral("cept-40"));
        QVERIFY(cept);
        const auto kept = std::make_unique<RadioDocument>(app_->Doc);
        PlanLoadReport report;
        const SessionResult loaded = session_->loadChannelPlan(*cept, {WorkMode::CB, 2, 1, 0}, report);
        QVERIFY(loaded.done && loaded.documentReplaced);
        QCOMPARE(report.entries.size(), 40);
        QCOMPARE(app_->Doc.Data.ChannelCount[kModeCB][2], int16_t(46));
        QCOMPARE(session_->history().undoName(), QStringLiteral("load of channel plan CEPT 40"));
        QCOMPARE(session_->history().undoCount(), std::size_t(1));

        const auto afterLoad = std::make_unique<RadioDocument>(app_->Doc);
        const int before = replacements_;
        const SessionResult refused = session_->loadChannelPlan(*cept, {WorkMode::HF, 1, 1, 0}, report);
        QVERIFY(!refused.done && !refused.documentReplaced);
        QCOMPARE(replacements_, before);
        QCOMPARE(refused.messages.first().id, PromptId::PlanNotLoaded);
        QCOMPARE(report.count(PlanLoadOutcome::Refused), 40);
        QVERIFY(IsDocumentUnchanged(app_->Doc, *afterLoad));

        QVERIFY(session_->undo().moved);
        QVERIFY(IsDocumentUnchanged(app_->Doc, *kept));
        QVERIFY(!session_->history().canUndo());
    }

    // With a licence plan chosen, the write confirmation's details list the channels outside
    // it; without one they do not.
    void writeConfirmationListsLicenceFindings()
    {
        ScriptedPrompt prompt;
        prompt.answers = {PromptAnswer::Ok, PromptAnswer::Ok};
        QVERIFY(ConfirmRadioOperation(RadioContextOf(*app_), prompt, kLinkWrite, {QStringLiteral("/dev/ttyUSB0")}));
        const QString heading = QStringLiteral("Outside the licence plan (CEPT 40 for CB, 10 m FM for HF):");
        QVERIFY(!prompt.asked.last().details.contains(heading));
        app_->Settings.LicencePlan = QStringLiteral("cept-40");
        QVERIFY(ConfirmRadioOperation(RadioContextOf(*app_), prompt, kLinkWrite, {QStringLiteral("/dev/ttyUSB0")}));
        const QString details = prompt.asked.last().details;
        QCOMPARE(prompt.asked.last().id, PromptId::WriteConfirm);
        QVERIFY2(details.contains(QStringLiteral("\n\n") + heading +
                                  QStringLiteral("\nCB A, channel M1, 28.0150 MHz: "
                                                 "outside the plan CEPT 40\n")),
                 qPrintable(details));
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
        QCOMPARE(session_->history().undoName(), QStringLiteral("read from radio"));
        QVERIFY(read.backup && read.backup->written);
        QCOMPARE(fileBytes(read.backup->path),
                 QByteArray(reinterpret_cast<const char*>(app_->Image.data()), kImageSize));
        QCOMPARE(read.messages.size(), 1);
        QCOMPARE(read.messages.first().id, PromptId::Completed);
        QCOMPARE(read.messages.first().text, Text(Msg::ReadCompleted, kEnglish));
        QCOMPARE(session_->suggestedFileName(FixedClock()), QStringLiteral("MH5120-20260115.dat"));
    }

    // Every way the document is replaced as a whole is one step: Undo brings back the document,
    // its saved copy (so whether it is modified) and its file name to the byte, Redo the
    // replacement, and the edits before it stay in the history.
    void replacementUndoneToTheByte_data()
    {
        QTest::addColumn<int>("replacement");
        QTest::addColumn<int>("language");
        QTest::addColumn<QString>("stepName");
        QTest::newRow("new") << 0 << int(kEnglish) << QStringLiteral("new document");
        QTest::newRow("initial setting") << 1 << int(kEnglish) << QStringLiteral("Initial Setting");
        QTest::newRow("open") << 2 << int(kEnglish) << QStringLiteral("opening other.dat");
        QTest::newRow("import") << 3 << int(kEnglish) << QStringLiteral("import of list.csv");
        QTest::newRow("read") << 4 << int(kEnglish) << QStringLiteral("read from radio");
        QTest::newRow("backup image") << 5 << int(kEnglish) << QStringLiteral("opening backup radio.img");
        QTest::newRow("read, Chinese") << 4 << int(kChinese) << QStringLiteral("从对讲机读取数据");
        QTest::newRow("initial setting, Chinese") << 1 << int(kChinese) << QStringLiteral("初始化设置");
    }
    void replacementUndoneToTheByte()
    {
        QFETCH(int, replacement);
        QFETCH(int, language);
        QFETCH(QString, stepName);
        app_->Settings.LanguageIndex = Language(language);

        // Another file to open, a list to import and an image to open, made before the state
        // that is to come back.
        app_->Doc.Data.Opt.MicLevel = 12;
        QVERIFY(session_->recordEdit(QStringLiteral("MIC")));
        QVERIFY(session_->saveAs(path("other.dat"), prompt_).done);
        writeFile("list.csv", "Work Mode,Group,CH No.,Frequency\nCB,B,5,28.1230\n");
        RadioDocument radio = app_->Doc;
        radio.Data.Opt.TotTime = 9;
        InitImage(app_->Image);
        EncodeDocument(radio, app_->Image);
        writeFile("radio.img", QByteArray(reinterpret_cast<const char*>(app_->Image.data()), kImageSize));

        // A document with a file of its own, an edit since its save and an edit in the history.
        app_->Doc.Data.Opt.MicLevel = 20;
        QVERIFY(session_->recordEdit(QStringLiteral("MIC")));
        QVERIFY(session_->saveAs(path("mine.dat"), prompt_).done);
        app_->Doc.Data.Opt.TotTime = 3;
        QVERIFY(session_->recordEdit(QStringLiteral("TOT")));
        QVERIFY(session_->isModified());
        const DocumentSnapshot before = DocumentSnapshot::of(*app_);
        const std::size_t steps = session_->history().undoCount();

        SessionResult result;
        switch (replacement) {
        case 0:
            result = session_->newDocument();
            break;
        case 1:
            result = session_->initialSetting();
            break;
        case 2:
            result = session_->open(path("other.dat"), prompt_, launcher_);
            break;
        case 3:
            result = session_->importChannels(path("list.csv"));
            break;
        case 4:
            result = session_->adoptRead(RadioIdentity{QStringLiteral("MH5120"), QStringLiteral("V200")}, FixedClock());
            break;
        default:
            result = session_->openImage(path("radio.img"));
            break;
        }
        QVERIFY(result.done && result.documentReplaced);
        const DocumentSnapshot after = DocumentSnapshot::of(*app_);
        QVERIFY(after.doc != before.doc || after.state != before.state);
        QCOMPARE(session_->history().undoName(), stepName);
        QCOMPARE(session_->history().undoCount(), steps + 1);

        const int closings = replacements_;
        const RestoreResult undone = session_->undo();
        QVERIFY(undone.moved && undone.documentReplaced);
        QCOMPARE(replacements_, closings + 1); // the windows go first, as for any replacement
        compareSnapshots(DocumentSnapshot::of(*app_), before);
        if (QTest::currentTestFailed())
            return;
        QVERIFY(session_->isModified());
        QCOMPARE(session_->history().redoName(), stepName);

        QVERIFY(session_->redo().documentReplaced);
        compareSnapshots(DocumentSnapshot::of(*app_), after);
        if (QTest::currentTestFailed())
            return;

        // Back past the replacement to the edit before it, which is an edit again.
        QVERIFY(session_->undo().moved);
        const RestoreResult edit = session_->undo();
        QVERIFY(edit.moved && !edit.documentReplaced);
        QCOMPARE(app_->Doc.Data.Opt.TotTime, int16_t(0));
        QCOMPARE(app_->DocState.DocPath, path("mine.dat"));
        QVERIFY(!session_->isModified());
    }

    // An image is opened as a document without a file: what the image carries, nothing
    // of the document before; a file that is no image changes nothing and says why.
    void openingAnImage()
    {
        RadioDocument radio = app_->Doc;
        radio.Data.Opt.TotTime = 9;
        radio.Data.WorkMode = kModeHF;
        MemoryImage image{};
        InitImage(image);
        EncodeDocument(radio, image);
        writeFile("radio.img", QByteArray(reinterpret_cast<const char*>(image.data()), kImageSize));
        QVERIFY(session_->saveAs(path("mine.dat"), prompt_).done);

        QVERIFY(session_->openImage(path("radio.img")).documentReplaced);
        QCOMPARE(app_->Doc.Data.Opt.TotTime, int16_t(9));
        QCOMPARE(app_->DocState.WorkBand, BandOf(WorkMode::HF));
        QVERIFY(!session_->hasFile());
        QVERIFY(session_->isModified());
        QVERIFY(documentBytes(app_->Doc) == documentBytes(DecodeOverDefaults(image)));

        const QByteArray kept = documentBytes(app_->Doc);
        for (const QByteArray& bytes : {QByteArray(kImageSize - 1, '\xff'), QByteArray(kImageSize + 1, '\xff')}) {
            writeFile("bad.img", bytes);
            const int closings = replacements_;
            const SessionResult refused = session_->openImage(path("bad.img"));
            QVERIFY(!refused.done && !refused.documentReplaced);
            QCOMPARE(replacements_, closings);
            QCOMPARE(refused.messages.size(), 1);
            QCOMPARE(refused.messages.first().id, PromptId::FileError);
            QVERIFY(refused.messages.first().text.contains(QString::number(bytes.size())));
            QVERIFY(documentBytes(app_->Doc) == kept);
        }
        QVERIFY(!session_->openImage(path("missing.img")).done);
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
