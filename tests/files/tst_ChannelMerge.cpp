// Merging the channels of a group of another configuration (a data file pair, a backup of a
// read, any memory image) into a group of the document: where each channel goes when its number
// is taken, what becomes of the DTMF codes and roger-beep sequences it refers to, and the merge
// as one step that Undo takes back to the byte.
#include "DocumentFixtures.h"
#include "DocumentSnapshot.h"
#include "FileBytes.h"
#include "FixedClock.h"
#include "StartupDocument.h"
#include "TypedMHz.h"

#include "document/Conversions.h"
#include "document/RadioDocumentOps.h"
#include "files/BackupCatalog.h"
#include "files/ChannelMerge.h"
#include "files/DataFile.h"
#include "files/MergeSource.h"
#include "files/VersionTable.h"
#include "i18n/MergeTexts.h"
#include "i18n/Texts.h"
#include "image/MemoryImage.h"
#include "rules/DtmfRules.h"
#include "rules/FrequencyRules.h"
#include "session/AppState.h"
#include "session/DocumentSession.h"

#include <QDir>
#include <QTemporaryDir>
#include <QTest>

#include <map>
#include <memory>

namespace {

constexpr int kGroupA = 1;
constexpr int kGroupB = 2;
constexpr int kGroupC = 3;

ChannelRecord& channel(RadioDocument& doc, int group, int id)
{
    return doc.Channels[kModeHF][FindChannelSlot(doc, kModeHF, group, id)][group];
}

RogerSeqEntry sequence(int16_t freq, int16_t length, int16_t recycle)
{
    RogerSeqEntry seq;
    seq.Tone[1] = {freq, length};
    seq.Recycle = recycle;
    return seq;
}

// The source's HF group A: channel 1 at its default 28.0150 and channels 5, 6 and 40, which
// refer to code memories 3 ("123#"), 4 ("999") and 7 (empty) and to sequences 6 and 7 (its
// own) and 2 (the built-in one).
std::unique_ptr<RadioDocument> sourceDocument()
{
    auto doc = startupDocument();
    AddChannel(*doc, 5, kModeHF, kGroupA, MHz(QStringLiteral("28.1230")));
    AddChannel(*doc, 6, kModeHF, kGroupA, MHz(QStringLiteral("28.2450")));
    AddChannel(*doc, 40, kModeHF, kGroupA, MHz(QStringLiteral("29.5000")));
    StoreAutodialCode(doc->Data.Opt, 3, QStringLiteral("123#"));
    StoreAutodialCode(doc->Data.Opt, 4, QStringLiteral("999"));
    doc->Data.RogerSeq[6] = sequence(100, 10, 1);
    doc->Data.RogerSeq[7] = sequence(120, 5, 2);
    ChannelRecord& five = channel(*doc, kGroupA, 5);
    five.BotCode = 3;
    five.EotCode = 4;
    five.RogerTone = 6;
    ChannelRecord& six = channel(*doc, kGroupA, 6);
    six.BotCode = 3;
    six.RogerTone = 7;
    ChannelRecord& forty = channel(*doc, kGroupA, 40);
    forty.CallCode = 7;
    forty.RogerTone = 2;
    forty.Modulation = 4; // PA, which the document has switched off
    return doc;
}

// The document's HF group C, switched off, holds channels 1, 6 and 7. Code memory 1 is empty
// but the public channel still names it, memory 2 holds "999"; sequences 1..5 are the built-in
// ones, 6 is free, 7 is its own and 8 is undefined but named by the public channel.
void prepareTarget(RadioDocument& doc)
{
    doc = *startupDocument();
    AddChannel(doc, 6, kModeHF, kGroupC, MHz(QStringLiteral("28.3000")));
    AddChannel(doc, 7, kModeHF, kGroupC, MHz(QStringLiteral("28.3100")));
    doc.Data.Opt.GroupValid[kModeHF][kGroupC] = 0;
    StoreAutodialCode(doc.Data.Opt, 2, QStringLiteral("999"));
    doc.Data.Opt.PubBot = 1;
    doc.Data.RogerSeq[7] = sequence(150, 5, 1);
    doc.Data.Opt.PubRoger = 8;
    doc.Data.Opt.ModeEnable[4] = 0;
}

} // namespace

class TestChannelMerge : public QObject {
    Q_OBJECT

    std::unique_ptr<QTemporaryDir> dir_;
    std::unique_ptr<AppState> app_;
    std::unique_ptr<DocumentSession> session_;

    QString path(const QString& name) const { return dir_->filePath(name); }

    // The source written as the kind of file asked for, and read back as the merge reads it.
    MergeSource writtenSource(MergeSourceKind kind, const RadioDocument& doc)
    {
        QString file = path(QStringLiteral("source.dat"));
        if (kind == MergeSourceKind::DataFile) {
            if (!WriteDocumentPair(file, doc))
                return {};
        } else {
            MemoryImage image{};
            InitImage(image);
            EncodeDocument(doc, image);
            file = kind == MergeSourceKind::Backup ? path(QStringLiteral("backups/20261212-143005_MH5120_V200.img"))
                                                   : path(QStringLiteral("radio.img"));
            QDir().mkpath(QFileInfo(file).absolutePath());
            if (!writeBytes(file, QByteArray(reinterpret_cast<const char*>(image.data()), kImageSize)))
                return {};
        }
        return ReadMergeSource(kind, file, app_->Versions, kEnglish);
    }

private slots:
    void init()
    {
        dir_ = std::make_unique<QTemporaryDir>();
        app_ = std::make_unique<AppState>();
        app_->Paths.programFolder = qEnvironmentVariable("TRK_STAGE") + QStringLiteral("/V200");
        app_->Versions = LoadVersionTable(app_->Paths);
        app_->Settings.LanguageIndex = kEnglish;
        NewDocument(*app_, FixedClock());
        session_ = std::make_unique<DocumentSession>(*app_);
        session_->start();
        prepareTarget(app_->Doc);
    }

    // Each way of treating a taken number, from each kind of source: the channels of the group
    // afterwards, the report line by line, the references the merged channels carry, the rest
    // of the document untouched, and Undo back to the byte.
    void merge_data()
    {
        QTest::addColumn<int>("kind");
        QTest::addColumn<int>("taken");
        QTest::addColumn<QString>("label");
        const std::pair<MergeSourceKind, QString> kinds[] = {
            {MergeSourceKind::DataFile, "data file source.dat"},
            {MergeSourceKind::Backup, "backup of 2026-12-12 14:30:05 (MH5120 V200)"},
            {MergeSourceKind::Image, "memory image radio.img"}};
        const std::pair<TakenNumber, const char*> takens[] = {
            {TakenNumber::Skip, "skip"}, {TakenNumber::Replace, "replace"}, {TakenNumber::Next, "next"}};
        for (const auto& [kind, label] : kinds)
            for (const auto& [taken, name] : takens)
                QTest::addRow("%s, %s", qPrintable(label.section(' ', 0, 1)), name) << int(kind) << int(taken) << label;
    }

    void merge()
    {
        QFETCH(int, kind);
        QFETCH(int, taken);
        QFETCH(QString, label);
        const auto source = sourceDocument();
        const MergeSource read = writtenSource(MergeSourceKind(kind), *source);
        QVERIFY2(read.isRead(), qPrintable(read.problem));
        QCOMPARE(read.label, label);

        const DocumentSnapshot before = DocumentSnapshot::of(*app_);
        const auto kept = std::make_unique<RadioDocument>(app_->Doc);
        const MergeRequest request{WorkMode::HF, kGroupA, kGroupC, TakenNumber(taken)};
        MergeReport report;
        const SessionResult result = session_->mergeChannels(*read.doc, read.label, request, report);
        QVERIFY(result.done && result.documentReplaced);
        QCOMPARE(session_->history().undoName(), "merge of channels from " + label);

        using Channels = std::map<int, QString>;
        const QStringList references{"DTMF code 3 (123#): carried over as code 3",
                                     "DTMF code 4 (999): the same code is already code 2",
                                     "roger-beep sequence 6: carried over as sequence 6"};
        const QStringList fortyReferences{"DTMF code 7: empty in the source, the references are cleared",
                                          "roger-beep sequence 2: the same sequence is already sequence 2"};
        const QString sixCleared = "roger-beep sequence 7: no free sequence, the references are cleared";
        Channels channels;
        QStringList lines{"From " + label + ", HF A into HF C:"};
        switch (TakenNumber(taken)) {
        case TakenNumber::Skip:
            channels = {{1, "28.1150"}, {5, "28.1230"}, {6, "28.3000"}, {7, "28.3100"}, {40, "29.5000"}};
            lines << "channel 1, 28.0150 MHz: skipped, the number is taken"
                  << "channel 5, 28.1230 MHz: taken"
                  << "channel 6, 28.2450 MHz: skipped, the number is taken"
                  << "channel 40, 29.5000 MHz: taken" << references << fortyReferences
                  << "2 taken, 0 replaced, 0 renumbered, 2 skipped";
            break;
        case TakenNumber::Replace:
            channels = {{1, "28.0150"}, {5, "28.1230"}, {6, "28.2450"}, {7, "28.3100"}, {40, "29.5000"}};
            lines << "channel 1, 28.0150 MHz: replaced the channel there"
                  << "channel 5, 28.1230 MHz: taken"
                  << "channel 6, 28.2450 MHz: replaced the channel there"
                  << "channel 40, 29.5000 MHz: taken" << references << sixCleared << fortyReferences
                  << "2 taken, 2 replaced, 0 renumbered, 0 skipped";
            break;
        case TakenNumber::Next:
            // 1 and 6 are taken, so is 7: they move on to 2 and 8.
            channels = {{1, "28.1150"}, {2, "28.0150"}, {5, "28.1230"}, {6, "28.3000"},
                        {7, "28.3100"}, {8, "28.2450"}, {40, "29.5000"}};
            lines << "channel 1, 28.0150 MHz: renumbered to 2"
                  << "channel 5, 28.1230 MHz: taken"
                  << "channel 6, 28.2450 MHz: renumbered to 8"
                  << "channel 40, 29.5000 MHz: taken" << references << sixCleared << fortyReferences
                  << "2 taken, 0 replaced, 2 renumbered, 0 skipped";
            break;
        }
        QCOMPARE(MergeReportLines(report, request, read.label, kEnglish), lines);
        RadioDocument& doc = app_->Doc;
        QCOMPARE(numberedChannels(doc, kGroupC), channels);

        const ChannelRecord& five = channel(doc, kGroupC, 5);
        QCOMPARE(QList<int16_t>({five.BotCode, five.EotCode, five.CallCode, five.RogerTone}),
                 QList<int16_t>({3, 2, 0, 6}));
        const ChannelRecord& forty = channel(doc, kGroupC, 40);
        QCOMPARE(QList<int16_t>({forty.CallCode, forty.RogerTone, forty.Modulation}), QList<int16_t>({0, 2, 0}));
        if (TakenNumber(taken) != TakenNumber::Skip) {
            const ChannelRecord& six = channel(doc, kGroupC, TakenNumber(taken) == TakenNumber::Next ? 8 : 6);
            QCOMPARE(QList<int16_t>({six.BotCode, six.RogerTone}), QList<int16_t>({3, 0}));
        }
        QCOMPARE(AutodialText(doc.Data.Opt, 3), QStringLiteral("123#"));
        QVERIFY(IsAutodialEmpty(doc.Data.Opt, 1)); // named by the public channel: not free
        QVERIFY(doc.Data.RogerSeq[6] == source->Data.RogerSeq[6]);
        QVERIFY(doc.Data.RogerSeq[7] == kept->Data.RogerSeq[7]);
        QVERIFY(doc.Data.RogerSeq[8] == kept->Data.RogerSeq[8]);
        QCOMPARE(doc.Data.Opt.GroupValid[kModeHF][kGroupC], int16_t(1));
        // No other list changed.
        for (int mode = kModeCB; mode <= kModeHF; ++mode)
            for (int group = 1; group <= kGroupCount; ++group) {
                if (mode == kModeHF && group == kGroupC)
                    continue;
                QCOMPARE(doc.Data.ChannelCount[mode][group], kept->Data.ChannelCount[mode][group]);
                for (int slot = 1; slot <= doc.Data.ChannelCount[mode][group]; ++slot)
                    QVERIFY(doc.Channels[mode][slot][group] == kept->Channels[mode][slot][group]);
            }

        QVERIFY(session_->undo().moved);
        compareSnapshots(DocumentSnapshot::of(*app_), before);
        QVERIFY(session_->redo().moved);
        QCOMPARE(numberedChannels(app_->Doc, kGroupC), channels);
    }

    // A code memory that holds nothing but that any channel's or the public channel's BOT,
    // EOT or Call code names is not free: the carried codes go past it.
    void namedCodeMemoryStaysFree_data()
    {
        QTest::addColumn<int>("field");
        const char* const names[] = {"channel BOT", "channel EOT", "channel Call",
                                     "public BOT",  "public EOT",  "public Call"};
        for (int field = 0; field < int(std::size(names)); ++field)
            QTest::newRow(names[field]) << field;
    }
    void namedCodeMemoryStaysFree()
    {
        QFETCH(int, field);
        auto doc = startupDocument();
        AddChannel(*doc, 6, kModeHF, kGroupB, MHz(QStringLiteral("28.3000")));
        ChannelRecord& named = channel(*doc, kGroupB, 6);
        OptionRecord& opt = doc->Data.Opt;
        int16_t* const fields[] = {&named.BotCode, &named.EotCode, &named.CallCode,
                                   &opt.PubBot,    &opt.PubEot,    &opt.PubCall};
        *fields[field] = 1;
        for (int k = 1; k <= kAutodialCount; ++k)
            QVERIFY(IsAutodialEmpty(opt, k));

        // The source's channel 5 names code 3 ("123#") and code 4 ("999").
        const MergeReport report =
            MergeChannels(*doc, *sourceDocument(), {WorkMode::HF, kGroupA, kGroupC, TakenNumber::Skip});
        QVERIFY(report.changed());
        QVERIFY(IsAutodialEmpty(opt, 1));
        QCOMPARE(AutodialText(opt, 2), QStringLiteral("123#"));
        QCOMPARE(AutodialText(opt, 3), QStringLiteral("999"));
        const ChannelRecord& five = channel(*doc, kGroupC, 5);
        QCOMPARE(QList<int16_t>({five.BotCode, five.EotCode}), QList<int16_t>({2, 3}));
    }

    // A group with every number taken gives "next" nowhere to go; channels without a frequency
    // or outside the band are never taken. A merge that takes nothing changes nothing and is no step.
    void nothingToTake()
    {
        RadioDocument& doc = app_->Doc;
        for (int id = 2; id <= kNumberedChannels; ++id)
            AddChannel(doc, id, kModeHF, kGroupB, MHz(QStringLiteral("28.5000")));
        auto source = startupDocument();
        AddChannel(*source, 3, kModeHF, kGroupA, MHz(QStringLiteral("28.3000")));
        AddChannel(*source, 4, kModeHF, kGroupA, MHz(QStringLiteral("28.4000")));
        channel(*source, kGroupA, 3).RxFreq = ChannelFrequency();
        channel(*source, kGroupA, 4).RxFreq = ChannelFrequency::of(Frequency::fromSteps(2600000)); // 26 MHz

        const DocumentSnapshot before = DocumentSnapshot::of(*app_);
        const std::size_t steps = session_->history().undoCount();
        const MergeRequest request{WorkMode::HF, kGroupA, kGroupB, TakenNumber::Next};
        MergeReport report;
        const SessionResult result = session_->mergeChannels(*source, QStringLiteral("x"), request, report);
        QVERIFY(!result.done && !result.documentReplaced);
        QCOMPARE(result.messages.first().id, PromptId::NothingMerged);
        QCOMPARE(result.messages.first().text, QStringLiteral("No channel was merged."));
        QCOMPARE(MergeReportLines(report, request, QStringLiteral("x"), kEnglish),
                 QStringList({"From x, HF A into HF B:", "channel 1, 28.0150 MHz: skipped, no free number is left",
                              "channel 3: skipped, it holds no frequency",
                              "channel 4, 26.0000 MHz: skipped, outside the band 28.0000 - 29.6990 MHz",
                              "0 taken, 0 replaced, 0 renumbered, 3 skipped"}));
        QVERIFY(report.references.isEmpty());
        compareSnapshots(DocumentSnapshot::of(*app_), before);
        QCOMPARE(session_->history().undoCount(), steps);

        // A group outside the work mode merges nothing either: HF has no group J.
        QVERIFY(!MergeChannels(doc, *source, {WorkMode::HF, kGroupA, kGroupCount, TakenNumber::Skip}).changed());
    }

    // A source that cannot be read says why in the current language and holds no document.
    void unreadableSources_data()
    {
        QTest::addColumn<int>("kind");
        QTest::addColumn<QByteArray>("version"); // the data file's first four bytes; empty: no file
        QTest::addColumn<int>("language");
        QTest::addColumn<QString>("problem");
        QTest::newRow("unknown version") << int(MergeSourceKind::DataFile) << QByteArray("V2x0") << int(kEnglish)
                                         << "Unknown version Of DataFile!\n%1: no version code (V and three digits) in "
                                            "its first four bytes.";
        QTest::newRow("other version") << int(MergeSourceKind::DataFile) << QByteArray("V900") << int(kEnglish)
                                       << "source.dat is a data file of version V900, which this program does not "
                                          "merge.";
        QTest::newRow("other version, Chinese")
            << int(MergeSourceKind::DataFile) << QByteArray("V900") << int(kChinese)
            << QString::fromUtf8("source.dat是版本V900的数据文件，本程序不能合并。");
        QTest::newRow("missing pair") << int(MergeSourceKind::DataFile) << QByteArray() << int(kEnglish)
                                      << "file error.\n%1: the file does not exist.";
        QTest::newRow("pair as image") << int(MergeSourceKind::Image) << QByteArray("V200") << int(kEnglish)
                                       << QString(); // as the backups window says it
    }

    void unreadableSources()
    {
        QFETCH(int, kind);
        QFETCH(QByteArray, version);
        QFETCH(int, language);
        QFETCH(QString, problem);
        const QString file = path(QStringLiteral("source.dat"));
        if (!version.isEmpty()) {
            QVERIFY(WriteDocumentPair(file, *startupDocument()));
            QByteArray bytes = fileBytes(file);
            bytes.replace(0, 4, version);
            QVERIFY(writeBytes(file, bytes));
        }
        const MergeSource read = ReadMergeSource(MergeSourceKind(kind), file, app_->Versions, language);
        QVERIFY(!read.isRead());
        QCOMPARE(read.problem, problem.isEmpty()        ? NotAnImageText(file, language)
                               : problem.contains("%1") ? problem.arg(PrintablePath(file))
                                                        : problem);
    }
};

QTEST_GUILESS_MAIN(TestChannelMerge)
#include "tst_ChannelMerge.moc"
