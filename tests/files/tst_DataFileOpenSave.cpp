/*
 * Tests that the data file and its channel file are opened, saved and checked as a pair. Before
 * every test, init rebuilds one shared AppState over a temporary folder that holds a Version.ini
 * listing V200 and V210. It also gives the prompt a standing No and empties the launcher's record.
 * Most tests save a good pair with SaveDataFile, damage or replace its bytes, then call
 * OpenDataFile or SaveDataFile. They then compare the prompt's recorded questions and byte
 * snapshots of the document, expecting a refusal to leave the document, its saved copy and the
 * files exactly as they were.
 */
#include "FileBytes.h"
#include "FixedClock.h"
#include "MemoryFiles.h"
#include "RecordingLauncher.h"
#include "ScriptedPrompt.h"
#include "document/RadioDocumentOps.h"
#include "files/DataFile.h"
#include "files/Paths.h"
#include "session/AppState.h"
#include "session/DocumentFiles.h"
#include "session/VersionLaunch.h"

#include <QDir>
#include <QTemporaryDir>
#include <QTest>

#include <cerrno>
#include <cstring>
#include <sys/stat.h>

namespace {

// Builds a byte fingerprint of a document: the serialized data record followed by 920 channel
// records (2 modes × 10 groups × 46 positions). Two snapshots are equal only if every one of those
// fields matches.
QByteArray snapshot(const RadioDocument& doc)
{
    QByteArray bytes = SerializeDataRecord(doc.Data);
    // Groups and positions are counted from 1, so index 0 of those dimensions is not part of the
    // fingerprint. The record order is mode, then group, then position.
    for (int m = 0; m <= 1; ++m)
        for (int g = 1; g <= 10; ++g)
            for (int p = 1; p <= 46; ++p)
                bytes += SerializeChannelRecord(doc.Channels[m][p][g]);
    return bytes;
}

} // namespace

class TestDataFileOpenSave : public QObject {
    Q_OBJECT
    QTemporaryDir dir;
    AppState app;
    // Records every question asked, with its text and id, and answers from a scripted list or else
    // a standing answer.
    ScriptedPrompt prompt;
    // Records the program paths it was asked to start and how many times the program was told to
    // exit; it starts nothing.
    RecordingLauncher launcher;

    QString path(const QString& name) const { return dir.filePath(name); }

    // A fresh program state over a V200 folder with a Version.ini of its own.
    void resetApp()
    {
        app = AppState{};
        // The program folder is V200 inside the temporary folder; Version.ini is written one level
        // above it, which is where LoadVersionTable looks.
        app.Paths.programFolder = path("V200");
        app.Paths.programName = "trk5120";
        QDir().mkpath(app.Paths.programFolder);
        // Each Firm entry is eight characters: a software version followed by a data-file version.
        // versionTable bears this out: data-file version V201 maps to software V210. The software
        // part of Firm2 is not a version code.
        writeBytes(path("Version.ini"),
                   "[Version]\r\nCurrentVersion=V200\r\nSoftVersionCount=2\r\nFirmVersionCount=3\r\n"
                   "[Soft]\r\nVersion0=V200\r\nVersion1=V210\r\n"
                   "[Firm]\r\nFirm0=V200V200\r\nFirm1=V210V201\r\nFirm2=../xV202\r\n");
        // The table must be loaded after Version.ini is written; a test that rewrites the file
        // reloads it the same way.
        app.Versions = LoadVersionTable(app.Paths);
        // A fixed clock keeps whatever NewDocument takes from the time the same on every run.
        NewDocument(app, FixedClock());
        prompt = ScriptedPrompt{};
        // Any question a test does not script is answered No, so an unexpected question cannot let
        // an operation go ahead.
        prompt.setStandingAnswer(PromptAnswer::No);
        launcher.started.clear();
        launcher.exits = 0;
    }

    // The default document saved as good.dat/good.fre.
    void writeGoodPair()
    {
        // Saving to good.dat writes good.fre beside it; the other tests rely on both names.
        app.DocState.DocPath = path("good.dat");
        QVERIFY(SaveDataFile(app, prompt));
        // Forgets the save's questions, so a test's checks see only the questions its own step
        // asked.
        prompt.asked.clear();
    }

private slots:
    // Qt calls init before every test function and before every data row, so each row starts from
    // a new document and a new prompt.
    void init() { resetApp(); }

    void refusedOpenChangesNothing_data()
    {
        QTest::addColumn<int>("offset"); // into the data file; -1: no change there
        QTest::addColumn<QByteArray>("patch");
        QTest::addColumn<int>("truncateChannels"); // bytes cut from the channel file
        QTest::addColumn<int>("extraBytes");
        QTest::addColumn<QString>("message"); // the whole message, %1 the data file; else how it starts
        // V2x0 is not V followed by three digits, so it fails as a version code before any
        // compatibility check.
        QTest::newRow("unknown version") << 0 << QByteArray("V2x0") << 0 << 0
                                         << "Unknown version Of DataFile!\n%1: no version code (V and three digits) in "
                                            "its first four bytes.";
        // V201 is a well-formed code, but the table does not list it as compatible with V200; only
        // the start of the message is compared.
        QTest::newRow("incompatible version") << 0 << QByteArray("V201") << 0 << 0 << "incompatible version";
        // One NUL byte appended makes the good data file one byte too long; the size check alone
        // refuses it.
        QTest::newRow("1345 bytes") << -1 << QByteArray() << 0 << 1
                                    << "Fail to start the software. This version does not exist.\n%1: a data file "
                                       "must be 1,344 bytes and this file has 1,345.";
        // The little-endian int16 at offset 54 becomes 47, one past the largest allowed count.
        QTest::newRow("count 47") << 54 << QByteArray("\x2f\x00", 2) << 0 << 0
                                  << "file error.\n%1: a channel count in it lies outside 0 to 46.";
        // 0xFFFF read as int16 is -1, below the lower bound.
        QTest::newRow("negative count") << 54 << QByteArray("\xff\xff", 2) << 0 << 0
                                        << "file error.\n%1: a channel count in it lies outside 0 to 46.";
        // Cutting 10 bytes from 140 whole records leaves 139 whole records and a partial one. The
        // message counts only the whole records: 139.
        QTest::newRow("short channel file")
            << -1 << QByteArray() << 10 << 0
            << "file error.\n%1: bad.fre holds 139 records where the data file counts 140.";
        // -1 means no channel file is written at all, after the stale one is removed.
        QTest::newRow("no channel file") << -1 << QByteArray() << -1 << 0 << "file error.\n%1: bad.fre is missing.";
    }
    void refusedOpenChangesNothing()
    {
        QFETCH(int, offset);
        QFETCH(QByteArray, patch);
        QFETCH(int, truncateChannels);
        QFETCH(int, extraBytes);
        QFETCH(QString, message);
        writeGoodPair();
        QByteArray data = fileBytes(path("good.dat"));
        QByteArray channels = fileBytes(path("good.fre"));
        if (offset >= 0)
            data.replace(offset, patch.size(), patch);
        data += QByteArray(extraBytes, '\0');
        writeBytes(path("bad.dat"), data);
        // The shared folder may still hold bad.fre from an earlier row, so it is removed before
        // each row decides whether to write one.
        QFile::remove(path("bad.fre"));
        if (truncateChannels >= 0) {
            channels.chop(truncateChannels);
            writeBytes(path("bad.fre"), channels);
        }

        // A document change that is not yet saved. A refused open must neither discard it nor copy
        // it into the saved state.
        app.Doc.Data.Opt.Beep = 0; // an unsaved edit that a refused open must keep
        const QByteArray docBefore = snapshot(app.Doc);
        const QByteArray savedBefore = snapshot(app.Saved);
        app.DocState.DocPath = path("bad.dat");
        QCOMPARE(OpenDataFile(app, prompt, launcher), OpenResult::Refused);
        // Exactly one message; the incompatible-version row gets the standing No, so no launch
        // follows.
        QCOMPARE(prompt.asked.size(), 1);
        // Rows with %1 give the whole text, with the data file's printable path filled in; the
        // others give only how the text starts.
        if (message.contains("%1"))
            QCOMPARE(prompt.asked.first().text, message.arg(PrintablePath(path("bad.dat"))));
        else
            QVERIFY2(prompt.asked.first().text.startsWith(message), qPrintable(prompt.asked.first().text));
        QCOMPARE(snapshot(app.Doc), docBefore);
        QCOMPARE(snapshot(app.Saved), savedBefore);
        QCOMPARE(fileBytes(path("bad.dat")), data);
        // fileBytes yields "<missing>" for an absent file, so the no-channel-file row checks that
        // open did not create one.
        QCOMPARE(fileBytes(path("bad.fre")), truncateChannels >= 0 ? channels : QByteArray("<missing>"));
        QVERIFY(launcher.started.isEmpty());
    }

    void badChannelNumbersAreRefused_data()
    {
        QTest::addColumn<int>("chId");
        QTest::newRow("zero") << 0;
        QTest::newRow("47") << 47;
        // 41 repeats a channel number already used in the same group, so the check covers
        // duplicates as well as the range 1 to 46.
        QTest::newRow("duplicate of the first") << 41;
    }
    void badChannelNumbersAreRefused()
    {
        QFETCH(int, chId);
        writeGoodPair();
        QByteArray channels = fileBytes(path("good.fre"));
        // The channel number is the first int16 of a record, so the second record starts one
        // record size into the file.
        putInt16(channels, kChannelRecordSize * 1, chId); // second record of CB group A
        // good.fre is overwritten in place; DocPath still names good.dat from writeGoodPair.
        writeBytes(path("good.fre"), channels);
        const QByteArray docBefore = snapshot(app.Doc);
        QCOMPARE(OpenDataFile(app, prompt, launcher), OpenResult::Refused);
        QCOMPARE(prompt.texts(), QStringList{"file error.\n" + PrintablePath(path("good.dat")) +
                                             ": good.fre holds a channel number outside 1 to 46, or one twice in a "
                                             "group."});
        QCOMPARE(snapshot(app.Doc), docBefore);
    }

    // Out-of-range view fields do not refuse the open. Each is reset to 1 rather than to its
    // nearest limit: WorkMode 7 and CurGroup 12 both become 1.
    void viewFieldsAreClamped()
    {
        writeGoodPair();
        QByteArray data = fileBytes(path("good.dat"));
        putInt16(data, 4, 7);                     // WorkMode
        putInt16(data, 6, 12);                    // CurGroup[0]
        // CurChannel[m][k] sits at byte 10 + 2 × (m + 2 × (k − 1)), with m varying fastest. For
        // [1][11] that is 10 + 2 × 21 = 52.
        putInt16(data, 10 + 2 * (1 + 2 * 10), 9); // CurChannel[1][11]: the memory view has 6 rows
        putInt16(data, 10 + 2 * (0 + 2 * 2), 40); // CurChannel[0][3] = 40 is a valid row
        writeBytes(path("good.dat"), data);
        QCOMPARE(OpenDataFile(app, prompt, launcher), OpenResult::Opened);
        QVERIFY(prompt.asked.isEmpty());
        QCOMPARE(app.Doc.Data.WorkMode, int16_t(1));
        QCOMPARE(app.Doc.Data.CurGroup[0], int16_t(1));
        QCOMPARE(app.Doc.Data.CurChannel[1][11], int16_t(1));
        QCOMPARE(app.Doc.Data.CurChannel[0][3], int16_t(40));
        // The band is derived from the WorkMode after it has been reset to 1, not from the stored
        // 7.
        QCOMPARE(BandText(app.DocState.WorkBand), QString("28.0000 - 29.6990 MHz"));
        QCOMPARE(app.DocState.IsNewDoc, int16_t(0));
    }

    // A pair whose channel file is a link to another pair's opens, and the note says whose
    // channels they are, in the language in force; an ordinary pair has nothing to note.
    void linkedChannelFileOpensWithANote()
    {
        writeGoodPair();
        // Starting from a non-empty value proves that open writes an empty note for an ordinary
        // pair, rather than leaving the note untouched.
        QString note = QStringLiteral("unset");
        QCOMPARE(OpenDataFile(app, prompt, launcher, {}, &note), OpenResult::Opened);
        QCOMPARE(note, QString());
        QVERIFY(QFile::copy(path("good.dat"), path("linked.dat")));
        // linked.fre is a symbolic link to good.fre, so linked.dat reads good.dat's channels.
        QVERIFY(QFile::link(path("good.fre"), path("linked.fre")));
        app.DocState.DocPath = path("linked.dat");
        app.Settings.LanguageIndex = kChinese;
        // The note is written in the language set in LanguageIndex at the time of the open.
        QCOMPARE(OpenDataFile(app, prompt, launcher, {}, &note), OpenResult::Opened);
        QCOMPARE(note, "信道文件 " + PrintablePath(path("linked.fre")) + " 是指向 " + PrintablePath(path("good.fre")) +
                           " 的链接：显示的信道属于该文件。");
        QVERIFY(prompt.asked.isEmpty());
        // The shared folder outlives this test, so the copied data file and the link are removed.
        QFile::remove(path("linked.dat"));
        QFile::remove(path("linked.fre"));
    }

    // An export (a CSV list, a PDF) asks before it replaces the open document's pair or any
    // pair's file, and only then; No leaves the file alone.
    void exportAsksBeforeReplacingAPairFile_data()
    {
        QTest::addColumn<QString>("output");
        QTest::addColumn<bool>("asks");
        QTest::newRow("a new list") << "list.csv" << false;
        QTest::newRow("the document's data file") << "good.dat" << true;
        // link.csv is a link to good.fre, so writing it would replace the document's own channel
        // file even though the name ends in .csv.
        QTest::newRow("the document's channel file, by a link") << "link.csv" << true;
        // other.fre has no data file beside it, yet it still counts as a pair's file and is
        // protected.
        QTest::newRow("another pair's channel file") << "other.fre" << true;
        // none.dat does not exist and is not the document's file, so the .dat ending alone asks
        // nothing.
        QTest::newRow("a name that only ends in .dat") << "none.dat" << false;
    }
    void exportAsksBeforeReplacingAPairFile()
    {
        QFETCH(QString, output);
        QFETCH(bool, asks);
        writeGoodPair();
        QVERIFY(writeBytes(path("other.fre"), "channels"));
        // QFile::link fails if the name already exists, and an earlier row may have left the link.
        QFile::remove(path("link.csv"));
        QVERIFY(QFile::link(path("good.fre"), path("link.csv")));
        // First pass answers No: MayWriteOutput returns false exactly on the rows that ask.
        prompt.answers = {PromptAnswer::No};
        QCOMPARE(MayWriteOutput(path(output), DocumentPairFiles(app.DocState), kEnglish, prompt), !asks);
        QCOMPARE(prompt.ids(), asks ? QList<PromptId>{PromptId::ReplacePairFile} : QList<PromptId>{});
        // Second pass answers Yes, so every row may write. Rows that ask nothing ignore the
        // answer.
        prompt.answers = {PromptAnswer::Yes};
        QVERIFY(MayWriteOutput(path(output), DocumentPairFiles(app.DocState), kEnglish, prompt));
        QFile::remove(path("link.csv"));
    }

    void missingFileIsAFileError()
    {
        app.DocState.DocPath = path("absent.dat");
        QCOMPARE(OpenDataFile(app, prompt, launcher), OpenResult::Refused);
        QCOMPARE(prompt.texts(),
                 QStringList{"file error.\n" + PrintablePath(path("absent.dat")) + ": the file does not exist."});
        // A refused open of an absent file must not create it.
        QVERIFY(!QFile::exists(path("absent.dat")));
    }

    void incompatibleFileOffersTheOtherVersion()
    {
        writeGoodPair();
        QByteArray data = fileBytes(path("good.dat"));
        data.replace(0, 4, "V201");
        writeBytes(path("good.dat"), data);
        // Yes to the question starts the matching software and exits, yet the open itself still
        // counts as refused.
        prompt.setStandingAnswer(PromptAnswer::Yes);
        QCOMPARE(OpenDataFile(app, prompt, launcher), OpenResult::Refused);
        QCOMPARE(prompt.asked.first().text,
                 QString("incompatible version. It may cause unknown error.To start the corresponding software "
                         "version, or not?\r\nDataFile version is V2.01\r\nprogramming software is V2.00"));
        // V201 maps to software V210 in the table. The path is that version's folder beside the
        // program folder, plus the program name.
        QCOMPARE(launcher.started, QStringList{path("V210/trk5120")});
        QCOMPARE(launcher.exits, 1);
    }

    void comparisonAfterOpen()
    {
        writeGoodPair();
        QCOMPARE(OpenDataFile(app, prompt, launcher), OpenResult::Opened);
        // Right after an open, the document matches the saved copy that the open recorded.
        QVERIFY(IsDocumentUnchanged(app.Doc, app.Saved));
        app.Doc.Channels[0][1][1].RogerTone = 5;
        app.Doc.Data.Opt.PubRoger = 3;
        app.Doc.Data.Opt.GroupName[0][1].setRaw("A   ");
        std::swap(app.Doc.Channels[1][1][4], app.Doc.Channels[1][7][4]); // same channels, other positions
        // The comparison does not count these three field edits, nor a change of channel positions
        // within a group, as a modification.
        QVERIFY(IsDocumentUnchanged(app.Doc, app.Saved));
        // The edit goes to the record that now sits at position 1, so only the Modulation change
        // counts as a difference.
        app.Doc.Channels[1][1][4].Modulation = 2;
        QVERIFY(IsDocumentModified(app.Doc, app.Saved));
    }

    // Every form a channel frequency may be stored in, damaged ones too, is read as a value
    // and written back unedited to the byte, in the data file and in the channel file.
    void everyStoredFormSavesBackAsItCame_data()
    {
        QTest::addColumn<QByteArray>("field");
        for (const char* form : {"28015000", "285000  ", "28      ", "28015040", "+2801500", "-28     ", " 2850000",
                                 "FFFFFFFF", "        ", "28x     ", "28.5    ", "28 50000", "\x01\x7f\xff,\"q\" "})
            QTest::newRow(form) << QByteArray(form);
        // The literal is split so that "\0" is not read together with the following digits as a
        // longer octal escape. The explicit length of 8 keeps the bytes after the NUL, which a
        // C-string constructor would drop.
        QTest::newRow("NUL first") << QByteArray("\0"
                                                 "2801500",
                                                 8);
    }
    void everyStoredFormSavesBackAsItCame()
    {
        QFETCH(QByteArray, field);
        // The same stored text is used for a receive frequency in one mode and a transmit
        // frequency in the other, so both field places are covered.
        app.Doc.Channels[kModeCB][1][1].RxFreq = ChannelFrequency::fromStoredText(QString::fromLatin1(field));
        app.Doc.Channels[kModeHF][2][3].TxFreq = ChannelFrequency::fromStoredText(QString::fromLatin1(field));
        // The band an opened file gets from its work mode, so that the band code saves back too.
        app.DocState.WorkBand = BandOf(WorkModeOf(app.Doc.Data.WorkMode));
        writeGoodPair();
        const QByteArray data = fileBytes(path("good.dat"));
        const QByteArray channels = fileBytes(path("good.fre"));
        // The raw bytes reach the channel file unchanged, before any reopen.
        QVERIFY(channels.contains(field));
        QCOMPARE(OpenDataFile(app, prompt, launcher), OpenResult::Opened);
        // After the reopen, the pair is saved under a new name and compared byte for byte with the
        // first save. Anything normalized on reading would show up as a difference.
        app.DocState.DocPath = path("again.dat");
        QVERIFY(SaveDataFile(app, prompt));
        QCOMPARE(fileBytes(path("again.dat")), data);
        QCOMPARE(fileBytes(path("again.fre")), channels);
    }

    void saveOverLongerFileAndReopen()
    {
        // Existing files far longer than a pair must not keep their tails after a save.
        writeBytes(path("long.dat"), QByteArray(5000, 'x'));
        writeBytes(path("long.fre"), QByteArray(20000, 'x'));
        app.DocState.DocPath = path("long.dat");
        QVERIFY(SaveDataFile(app, prompt));
        QCOMPARE(fileBytes(path("long.dat")).size(), kDataFileSize);
        // A channel file holds exactly 140 records after the save, whatever was there before.
        QCOMPARE(fileBytes(path("long.fre")).size(), 140 * kChannelRecordSize);
        QCOMPARE(app.DocState.IsNewDoc, int16_t(0));
        QCOMPARE(OpenDataFile(app, prompt, launcher), OpenResult::Opened);
        QVERIFY(prompt.asked.isEmpty());
        // No temporary or backup file is left beside the pair.
        QCOMPARE(QDir(dir.path()).entryList({"*.tmp*", "*~"}, QDir::Files), QStringList());
    }

    void failedSaveKeepsOldPairAndModifiedState()
    {
        writeGoodPair();
        const QByteArray oldData = fileBytes(path("good.dat"));
        app.Doc.Data.Opt.MicLevel = 12;
        QVERIFY(IsDocumentModified(app.Doc, app.Saved));
        writeBytes(path("plainfile"), "x");
        // The folder in the path is a regular file, so creating anything inside it fails with
        // ENOTDIR.
        app.DocState.DocPath = path("plainfile/inside.dat"); // its folder is a regular file
        QVERIFY(!SaveDataFile(app, prompt));
        // The message names the channel file. failedReplaceLeavesThePreviousPair shows that the
        // channel file is the first of the pair to be replaced.
        QCOMPARE(prompt.texts(), QStringList{"file error.\n" + PrintablePath(path("plainfile/inside.fre")) + ": " +
                                             QString::fromLocal8Bit(std::strerror(ENOTDIR))});
        QVERIFY(IsDocumentModified(app.Doc, app.Saved));
        // The old pair on disk is untouched and the document stays modified, so the unsaved edit
        // is not lost.
        QCOMPARE(fileBytes(path("good.dat")), oldData);
    }

    void unusableDataPathIsRefused_data()
    {
        // Each path is relative to a fresh working folder. The rows cover the pair's own channel
        // file in either case, short names, folders, an empty path, the current folder and a named
        // pipe.
        QTest::addColumn<QString>("dataPath");
        QTest::newRow("its own channel file") << "radio.fre";
        QTest::newRow("its own channel file, other case") << "radio.FRE";
        QTest::newRow("channel file in another folder") << "docs/a";
        QTest::newRow("one-character name") << "a";
        QTest::newRow("a folder") << "docs";
        QTest::newRow("a folder with a slash") << "docs/";
        QTest::newRow("empty") << "";
        QTest::newRow("current folder") << ".";
        QTest::newRow("a named pipe") << "pipe.dat";
    }
    void unusableDataPathIsRefused()
    {
        QFETCH(QString, dataPath);
        QTemporaryDir work;
        const QString before = QDir::currentPath();
        // Relative paths resolve in the working folder, so the current folder is switched for the
        // test.
        QVERIFY(QDir::setCurrent(work.path()));
        QVERIFY(QDir().mkdir("docs"));
        // pipe.dat is a FIFO, so a save to it must be refused rather than opened for writing.
        QCOMPARE(::mkfifo("pipe.dat", 0644), 0);
        writeBytes("docs/old.dat", "untouched");
        const QStringList contents = folderContents(work.path());

        app.Doc.Data.Opt.MicLevel = 12;
        app.DocState.DocPath = dataPath;
        const bool saved = SaveDataFile(app, prompt);
        const QStringList after = folderContents(work.path());
        // The old current folder is restored before any check, because a failing check returns at
        // once and would leave the process inside a folder that is about to be deleted.
        QDir::setCurrent(before);
        QVERIFY(!saved);
        // A refused path gets the bare message, without a path, and nothing in the folder changes.
        QCOMPARE(prompt.texts(), QStringList{"file error."});
        QCOMPARE(after, contents);
        QVERIFY(IsDocumentModified(app.Doc, app.Saved));
    }

    void failedReplaceLeavesThePreviousPair_data()
    {
        QTest::addColumn<bool>("oldPair");
        // Replace calls are counted in order: the first puts the channel file in place and the
        // second the data file.
        QTest::addColumn<int>("failingReplace"); // 1: the channel file, 2: the data file
        QTest::newRow("channel file fails") << true << 1;
        QTest::newRow("data file fails") << true << 2;
        QTest::newRow("data file fails, no pair before") << false << 2;
    }
    void failedReplaceLeavesThePreviousPair()
    {
        QFETCH(bool, oldPair);
        QFETCH(int, failingReplace);
        QTemporaryDir work;
        const QString dataPath = work.filePath("radio.dat");
        if (oldPair) {
            writeBytes(dataPath, "old data");
            writeBytes(work.filePath("radio.fre"), "old channels");
        }
        const QStringList contents = folderContents(work.path());
        int calls = 0;
        // Fails on the chosen call and passes every other call to RenameOver. Because of the
        // short-circuit, a failing call renames nothing.
        const ReplaceFile failing = [&](const QString& from, const QString& to) {
            return ++calls != failingReplace && RenameOver(from, to);
        };
        // With the second call failing, the channel file is already in place. WriteDocumentPair
        // must still leave the folder as it was: with the old pair, or empty when there was none.
        QVERIFY(!WriteDocumentPair(dataPath, app.Saved, failing));
        QCOMPARE(calls, failingReplace);
        QCOMPARE(folderContents(work.path()), contents);
        // The same pair goes through when nothing fails.
        QVERIFY(WriteDocumentPair(dataPath, app.Saved));
        QCOMPARE(fileBytes(dataPath).size(), kDataFileSize);
        QCOMPARE(fileBytes(work.filePath("radio.fre")).size(), 140 * kChannelRecordSize);
        // Hidden entries are listed too, so no temporary file from either run may remain.
        QCOMPARE(QDir(work.path()).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot),
                 QStringList({"radio.dat", "radio.fre"}));
    }

    void pipeIsNoInputFile_data()
    {
        QTest::addColumn<QString>("pipe"); // which of the pair is a named pipe
        QTest::addColumn<QString>("reason");
        QTest::newRow("data file") << "good.dat"
                                   << "this is not a regular file.";
        QTest::newRow("channel file") << "good.fre"
                                      << "good.fre cannot be read.";
    }
    void pipeIsNoInputFile()
    {
        QFETCH(QString, pipe);
        QFETCH(QString, reason);
        writeGoodPair();
        QFile::remove(path(pipe));
        QCOMPARE(::mkfifo(qPrintable(path(pipe)), 0644), 0);
        const QByteArray docBefore = snapshot(app.Doc);
        QCOMPARE(OpenDataFile(app, prompt, launcher), OpenResult::Refused);
        QCOMPARE(prompt.texts(), QStringList{"file error.\n" + PrintablePath(path("good.dat")) + ": " + reason});
        // Loading the same pair as a template is refused too, and the document stays as it was.
        QVERIFY(!LoadTemplate(app, path("good.dat")));
        QCOMPARE(snapshot(app.Doc), docBefore);
        // The pipe is removed so that later tests see a plain folder.
        QFile::remove(path(pipe));
    }

    void typedNameGetsTheDataExtension_data()
    {
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QString>("used");
        // .dat is added only when the last path component has no extension. A dot in a folder
        // name, or a leading dot as in .radio, is not an extension.
        QTest::newRow("bare name") << "/home/u/radio"
                                   << "/home/u/radio.dat";
        QTest::newRow("dot in the folder only") << "/home/u.v2/a"
                                                << "/home/u.v2/a.dat";
        // A trailing dot is completed to .dat rather than gaining a second dot.
        QTest::newRow("trailing dot") << "/home/u/radio."
                                      << "/home/u/radio.dat";
        QTest::newRow("hidden name") << "/home/u/.radio"
                                     << "/home/u/.radio.dat";
        QTest::newRow("has .dat") << "/home/u/radio.dat"
                                  << "/home/u/radio.dat";
        QTest::newRow("other extension kept") << "/home/u/radio.bin"
                                              << "/home/u/radio.bin";
    }
    void typedNameGetsTheDataExtension()
    {
        QFETCH(QString, typed);
        QFETCH(QString, used);
        QCOMPARE(WithDataFileExtension(typed), used);
        // Every name that WithDataFileExtension returns must also pass as a usable data path.
        QVERIFY(IsUsableDataPath(used));
    }

    // "good.new" keeps its channels in "good.fre", the channel file of "good.dat": saving there
    // asks first, and a No leaves both pairs as they were.
    void saveOverAnotherPairsChannelFileAsks_data()
    {
        QTest::addColumn<QString>("target");
        QTest::addColumn<QStringList>("owners"); // the other data files that share its channel file
        // The channel file is the base name plus .fre, whatever the data file's extension, so
        // good.new's channel file is good.fre.
        QTest::newRow("another extension") << "good.new" << QStringList{"good.dat"};
        QTest::newRow("own pair again") << "good.dat" << QStringList{};
        QTest::newRow("new pair") << "other.dat" << QStringList{};
        // A file of another size is no data file, and a channel file that is not there yet is nobody's.
        QTest::newRow("notes beside it") << "notes.dat" << QStringList{};
        // lonely.dat is a full-size data file, but lonely.fre does not exist, so there is no
        // channel file to share.
        QTest::newRow("channel file not there yet") << "lonely.new" << QStringList{};
    }
    void saveOverAnotherPairsChannelFileAsks()
    {
        QFETCH(QString, target);
        QFETCH(QStringList, owners);
        // A folder of its own: the pairs saved here must not meet the other tests' files.
        QTemporaryDir own;
        // Maps a name into this test's own folder.
        const auto at = [&](const QString& name) { return own.filePath(name); };
        app.DocState.DocPath = at("good.dat");
        QVERIFY(SaveDataFile(app, prompt));
        prompt.asked.clear();
        writeBytes(at("notes.txt"), "shopping list");
        // notes.fre exists, but notes.txt is not a data file, so notes.fre has no other owner.
        writeBytes(at("notes.fre"), "not channels");
        writeBytes(at("lonely.dat"), fileBytes(at("good.dat")));
        QStringList ownerPaths;
        for (const QString& owner : owners)
            ownerPaths.append(at(owner));
        // Ownership is checked on its own before any save is tried.
        QCOMPARE(OtherOwnersOfChannelFile(at(target)), ownerPaths);

        const QStringList before = folderContents(own.path());
        // An edit, so that a refused save can be seen leaving the document modified.
        app.Doc.Data.Opt.TotTime = 3;
        app.DocState.DocPath = at(target);
        prompt.setStandingAnswer(PromptAnswer::No);
        // With No as the answer, the save succeeds only where there is nobody to ask about.
        QCOMPARE(SaveDataFile(app, prompt), owners.isEmpty());
        if (owners.isEmpty()) {
            // Rows without other owners must save without the sharing question, and have nothing
            // more to check.
            QVERIFY(!prompt.ids().contains(PromptId::ChannelFileShared));
            return;
        }
        QCOMPARE(prompt.ids(), QList<PromptId>{PromptId::ChannelFileShared});
        QCOMPARE(prompt.asked.first().text,
                 "Saving replaces the channel file " + at("good.fre") + ", which also belongs to " + at("good.dat") +
                     ". That file would then open with these channels instead of its own.\r\nSave anyway?");
        // The refused save wrote nothing in the folder.
        QCOMPARE(folderContents(own.path()), before);
        QVERIFY(IsDocumentModified(app.Doc, app.Saved));

        // A fresh prompt, so the Yes run's questions are not mixed with the earlier ones.
        prompt = ScriptedPrompt{};
        prompt.setStandingAnswer(PromptAnswer::Yes);
        QVERIFY(SaveDataFile(app, prompt));
        QVERIFY(QFile::exists(at(target)));
        // A successful save makes the saved copy match the document.
        QVERIFY(!IsDocumentModified(app.Doc, app.Saved));
    }

    // Each way a name can be taken, alone in the folder: the save goes on to the next name.
    void freeDataFilePathSkipsEveryTakenName_data()
    {
        QTest::addColumn<QString>("taken");
        QTest::addColumn<bool>("link"); // a dangling link: saving through it would write where it points
        QTest::newRow("data file") << "radio.dat" << false;
        QTest::newRow("channel file alone") << "radio.fre" << false;
        QTest::newRow("dangling link as data file") << "radio.dat" << true;
        QTest::newRow("dangling link as channel file") << "radio.fre" << true;
    }
    void freeDataFilePathSkipsEveryTakenName()
    {
        QFETCH(QString, taken);
        QFETCH(bool, link);
        QTemporaryDir own;
        // In an empty folder the first choice is the plain name.
        QCOMPARE(FreeDataFilePath(own.path(), "radio"), own.filePath("radio.dat"));
        if (link)
            QVERIFY(QFile::link(own.filePath("nowhere/x"), own.filePath(taken)));
        else
            QVERIFY(writeBytes(own.filePath(taken), "x"));
        // The first taken name, whichever of the pair it is, moves the choice on to the -2 suffix.
        QCOMPARE(FreeDataFilePath(own.path(), "radio"), own.filePath("radio-2.dat"));
        // Taking only the channel file of radio-2 is enough to move the choice on to radio-3.
        QVERIFY(writeBytes(own.filePath("radio-2.fre"), "x"));
        QCOMPARE(FreeDataFilePath(own.path(), "radio"), own.filePath("radio-3.dat"));
    }

    // With the files in memory, the pair's save and open run unchanged and the disk sees
    // nothing: the questions, refusals and messages are the ones the disk gives.
    void pairSaveAndOpenRunInMemory()
    {
        MemoryFiles files;
        const QStringList disk = folderContents(dir.path());
        // This folder exists only in the memory store; it is never created on disk.
        const QString folder = path("in-memory");
        // The folder must be added, because a save into a folder the store does not know is
        // refused; see missing/radio.dat below.
        files.addFolder(folder);
        {
            // While this object lives, file access goes to the memory store. The store is removed
            // at the end of the block.
            ScopedFileStore installed(files);
            app.Doc.Data.Opt.MicLevel = 12;
            app.DocState.DocPath = folder + "/radio.dat";
            QVERIFY(SaveDataFile(app, prompt));
            QCOMPARE(files.bytes(folder + "/radio.dat").size(), kDataFileSize);
            // The value is changed after the save, so the reopen must bring back 12 from the
            // stored pair.
            app.Doc.Data.Opt.MicLevel = 3;
            QCOMPARE(OpenDataFile(app, prompt, launcher), OpenResult::Opened);
            QCOMPARE(app.Doc.Data.Opt.MicLevel, int16_t(12));

            // Another pair's channel file: the same question as on the disk.
            files.put(folder + "/radio.new", files.bytes(folder + "/radio.dat"));
            app.DocState.DocPath = folder + "/radio.new";
            // The standing No declines the sharing question, so the save fails.
            QVERIFY(!SaveDataFile(app, prompt));
            QCOMPARE(prompt.ids(), QList<PromptId>{PromptId::ChannelFileShared});

            // A channel file cut short is refused, a folder that does not exist takes no pair.
            prompt = ScriptedPrompt{};
            // Removing one byte leaves 139 whole records, as on disk.
            files.put(folder + "/radio.fre", files.bytes(folder + "/radio.fre").chopped(1));
            app.DocState.DocPath = folder + "/radio.dat";
            QCOMPARE(OpenDataFile(app, prompt, launcher), OpenResult::Refused);
            app.DocState.DocPath = folder + "/missing/radio.dat";
            QVERIFY(!SaveDataFile(app, prompt));
            QCOMPARE(prompt.texts(),
                     (QStringList{"file error.\n" + PrintablePath(folder + "/radio.dat") +
                                      ": radio.fre holds 139 records where the data file counts 140.",
                                  "file error.\n" + PrintablePath(folder + "/missing/radio.fre") +
                                      ": the folder does not exist."}));
            // The failed save creates nothing in the store.
            QVERIFY(!files.contains(folder + "/missing/radio.dat"));
        }
        // The disk folder is exactly as before the block.
        QCOMPARE(folderContents(dir.path()), disk);
    }

    // Without a usable Version.ini every version reads as incompatible; the message says why.
    void unusableVersionFileIsNamed_data()
    {
        QTest::addColumn<QByteArray>("contents"); // empty: none at all
        // 1 gives the English text and 2 the Chinese.
        QTest::addColumn<int>("language");
        QTest::addColumn<QString>("lastLine");
        // The message shows the file with native separators.
        const QString file = QDir::toNativeSeparators(dir.filePath("Version.ini"));
        QTest::newRow("missing") << QByteArray() << 1
                                 << "Version.ini (" + file +
                                        ") is missing, so no version is known to be compatible: reinstall the program.";
        QTest::newRow("missing, Chinese")
            << QByteArray() << 2 << "Version.ini（" + file + "）不存在，因此没有已知兼容的版本：请重新安装本程序。";
        // A count that is not a number leaves the table without versions.
        QTest::newRow("no counts") << QByteArray("[Version]\r\nSoftVersionCount=x\r\n") << 1
                                   << "Version.ini (" + file +
                                          ") cannot be read or holds no versions, so no version is known to be "
                                          "compatible: reinstall the program.";
    }
    void unusableVersionFileIsNamed()
    {
        QFETCH(QByteArray, contents);
        QFETCH(int, language);
        QFETCH(QString, lastLine);
        writeGoodPair();
        QFile::remove(path("Version.ini"));
        if (!contents.isEmpty())
            writeBytes(path("Version.ini"), contents);
        // The table is reloaded from the changed or missing file.
        app.Versions = LoadVersionTable(app.Paths);
        app.Settings.LanguageIndex = static_cast<Language>(language);
        // Even the program's own version V200 is not known to be compatible now, so the good pair
        // is refused.
        QCOMPARE(OpenDataFile(app, prompt, launcher), OpenResult::Refused);
        QCOMPARE(prompt.asked.size(), 1);
        // Only the last line of the message is checked; it names the file and the fix.
        QCOMPARE(prompt.asked.first().text.split("\r\n").last(), lastLine);
        // A readable table says nothing of the file.
        resetApp();
        QVERIFY(!BuildVersionMessage(app.Versions, "V200", "V201", 1, 1).contains("Version.ini"));
    }

    void versionTable()
    {
        QVERIFY(IsCompatibleVersion(app.Versions, "V200", "V200"));
        QVERIFY(!IsCompatibleVersion(app.Versions, "V200", "V201"));
        QCOMPARE(SoftVersionFor(app.Versions, "V201"), QString("V210"));
        QCOMPARE(SoftVersionFor(app.Versions, "V300"), QString());
        // A version code is V and three digits; NUL and spaces after those four characters are
        // accepted.
        QVERIFY(IsValidVersionCode(QString::fromLatin1("V200\0  ", 7)));
        for (const char* bad : {"v200", "V20", "V20A", "V2.0", "V-12"})
            QVERIFY2(!IsValidVersionCode(bad), bad);
        // V300 has no entry in the table, so the message says the version does not exist.
        QVERIFY(LaunchVersion(app.Versions, app.Paths, "V300", prompt, 1, launcher));
        QCOMPARE(prompt.texts(), QStringList{"Fail to start the software. This version does not exist."});
        prompt.asked.clear();
        // A pair whose software part is no version code never becomes a path.
        LaunchVersion(app.Versions, app.Paths, "V202", prompt, 1, launcher);
        QVERIFY(launcher.started.isEmpty());
        QCOMPARE(launcher.exits, 0);
    }

    void templateFollowsBand()
    {
        // The template path is the program folder, then Init, then a file name whose leading
        // number changes with the band.
        QCOMPARE(NewTemplatePath(app), path("V200/Init/1_MH5120_New.dat"));
        app.DocState.WorkBand = BandOf(WorkMode::CB);
        // With the CB band the number changes from 1 to 0.
        QCOMPARE(InitTemplatePath(app), path("V200/Init/0_MH5120.dat"));
        // a missing template leaves the document and snapshots it
        app.Doc.Data.Opt.Nog = 3;
        // resetApp never creates an Init folder, so the template is missing.
        QVERIFY(!LoadInitTemplate(app));
        QCOMPARE(app.Doc.Data.Opt.Nog, int16_t(3));
        QVERIFY(IsDocumentUnchanged(app.Doc, app.Saved));
    }
};

// Runs each private slot in order, with init before each one and each data row, without a GUI. The
// moc include that follows is needed because the Q_OBJECT class is declared in this .cpp file.
QTEST_GUILESS_MAIN(TestDataFileOpenSave)
#include "tst_DataFileOpenSave.moc"
