// The undo history on its own: steps, names, limits and what makes no step.
#include "session/DocumentHistory.h"

#include <QTest>

#include <functional>
#include <memory>

namespace {

bool Same(const RadioDocument& a, const RadioDocument& b)
{
    return a.Data == b.Data && a.Channels == b.Channels;
}

// A document whose every edit below is visible in one place.
RadioDocument Start()
{
    RadioDocument doc;
    doc.Data.Opt.TotTime = 0;
    doc.Data.Opt.MicLevel = 1;
    return doc;
}

// A channel put into the list of a group, at the next slot.
void AddChannel(RadioDocument& doc, int mode, int group, int number, const char* stored = "27005000")
{
    const int slot = ++doc.Data.ChannelCount[mode][group];
    ChannelRecord& ch = doc.Channels[mode][slot][group];
    ch.ChId = int16_t(number);
    ch.RxFreq = ChannelFrequency::fromStoredText(QLatin1String(stored));
}

ChannelRecord& ChannelOf(RadioDocument& doc, int mode, int group, int number)
{
    for (int slot = 1; slot <= doc.Data.ChannelCount[mode][group]; ++slot)
        if (doc.Channels[mode][slot][group].ChId == number)
            return doc.Channels[mode][slot][group];
    return doc.Channels[mode][kMaxChannels][group];
}

// CB groups C and F with channels 1..40 and the memory channels of group 1, in the CB work mode.
RadioDocument Filled()
{
    RadioDocument doc;
    doc.Data.WorkMode = kModeCB;
    for (const int group : {1, 3, 6})
        for (int number = 1; number <= kMaxChannels; ++number)
            AddChannel(doc, kModeCB, group, number);
    AddChannel(doc, kModeHF, 2, 7);
    return doc;
}

} // namespace

Q_DECLARE_METATYPE(ChangePlace)

class TestDocumentHistory : public QObject {
    Q_OBJECT
private slots:
    // Where a change shows in the channel window: the first group it touched, in the work mode
    // on show first, and the rows of every channel it changed, added or took away there.
    void placeOfChange_data()
    {
        QTest::addColumn<std::function<void(RadioDocument&)>>("change");
        QTest::addColumn<ChangePlace>("place");

        QTest::newRow("mode of three channels of CB F") << std::function<void(RadioDocument&)>([](RadioDocument& d) {
            for (const int number : {10, 11, 12})
                ChannelOf(d, kModeCB, 6, number).Modulation = 2;
        }) << ChangePlace{kModeCB, 6, {10, 11, 12}};
        QTest::newRow("a channel deleted") << std::function<void(RadioDocument&)>([](RadioDocument& d) {
            ChannelRecord& last = d.Channels[kModeCB][d.Data.ChannelCount[kModeCB][3]][3];
            ChannelOf(d, kModeCB, 3, 5) = last;
            --d.Data.ChannelCount[kModeCB][3];
        }) << ChangePlace{kModeCB, 3, {5}};
        QTest::newRow("channels added to an empty group") << std::function<void(RadioDocument&)>([](RadioDocument& d) {
            AddChannel(d, kModeCB, 2, 40);
            AddChannel(d, kModeCB, 2, 1);
        }) << ChangePlace{kModeCB, 2, {1, 40}};
        // Channels moved to other slots are the same channels.
        QTest::newRow("slots swapped, then one frequency") << std::function<void(RadioDocument&)>([](RadioDocument& d) {
            std::swap(d.Channels[kModeCB][1][6], d.Channels[kModeCB][2][6]);
            ChannelOf(d, kModeCB, 6, 33).RxFreq = ChannelFrequency::fromStoredText(QStringLiteral("27105000"));
        }) << ChangePlace{kModeCB, 6, {33}};
        QTest::newRow("group settings only")
            << std::function<void(RadioDocument&)>([](RadioDocument& d) { d.Data.Opt.GroupValid[kModeCB][4] = 1; })
            << ChangePlace{kModeCB, 4, {}};
        QTest::newRow("memory channel M2")
            << std::function<void(RadioDocument&)>([](RadioDocument& d) { ChannelOf(d, kModeCB, 1, 42).BusyLock = 1; })
            << ChangePlace{kModeCB, kMemoryView, {2}};
        QTest::newRow("spread over two groups: the first") << std::function<void(RadioDocument&)>([](RadioDocument& d) {
            ChannelOf(d, kModeCB, 6, 1).Echo = 1;
            ChannelOf(d, kModeCB, 3, 40).Echo = 1;
        }) << ChangePlace{kModeCB, 3, {40}};
        QTest::newRow("the other work mode only")
            << std::function<void(RadioDocument&)>([](RadioDocument& d) { ChannelOf(d, kModeHF, 2, 7).HiCut = 1; })
            << ChangePlace{kModeHF, 2, {7}};
        QTest::newRow("an option: nowhere in the channels")
            << std::function<void(RadioDocument&)>([](RadioDocument& d) { d.Data.Opt.TotTime = 5; }) << ChangePlace{};
        // The group on show is not a change of the document.
        QTest::newRow("the group on show") << std::function<void(RadioDocument&)>([](RadioDocument& d) {
            d.Data.CurGroup[kModeCB] = 6;
            d.Data.CurChannel[kModeCB][6] = 12;
        }) << ChangePlace{};
    }

    void placeOfChange()
    {
        QFETCH(std::function<void(RadioDocument&)>, change);
        QFETCH(ChangePlace, place);
        const auto before = std::make_unique<RadioDocument>(Filled());
        auto after = std::make_unique<RadioDocument>(*before);
        change(*after);
        QCOMPARE(PlaceOfChange(*before, *after), place);
        // Taken back, the same place changes again.
        QCOMPARE(PlaceOfChange(*after, *before), place);
    }

    // Each step knows where it changed the channels; Undo and Redo say where they put them back,
    // whatever the window showed in between, and a run of one name covers every row it touched.
    void stepsKnowTheirPlace()
    {
        auto doc = std::make_unique<RadioDocument>(Filled());
        DocumentHistory history;
        history.reset(*doc);
        for (const int number : {10, 11, 12})
            ChannelOf(*doc, kModeCB, 6, number).Modulation = 1;
        QVERIFY(history.record(*doc, QStringLiteral("Mode of 3 channels of CB F")));
        ChannelOf(*doc, kModeCB, 3, 4).Echo = 1;
        QVERIFY(history.record(*doc, QStringLiteral("Echo of CB C 4")));
        ChannelOf(*doc, kModeCB, 3, 9).Echo = 1;
        QVERIFY(history.record(*doc, QStringLiteral("Echo of CB C 4")));
        doc->Data.Opt.TotTime = 4;
        QVERIFY(history.record(*doc, QStringLiteral("TOT")));
        // Somewhere else on show: no step, and no place of one.
        doc->Data.CurGroup[kModeCB] = 2;
        QCOMPARE(history.undoPlace(), ChangePlace{});

        QVERIFY(history.undo(*doc));
        QCOMPARE(history.lastMovedPlace(), ChangePlace{});
        QVERIFY(history.undo(*doc));
        QCOMPARE(history.lastMovedPlace(), (ChangePlace{kModeCB, 3, {4, 9}}));
        QVERIFY(history.undo(*doc));
        QCOMPARE(history.lastMovedPlace(), (ChangePlace{kModeCB, 6, {10, 11, 12}}));
        QCOMPARE(history.redoPlace(), (ChangePlace{kModeCB, 6, {10, 11, 12}}));
        QVERIFY(history.redo(*doc));
        QCOMPARE(history.lastMovedPlace(), (ChangePlace{kModeCB, 6, {10, 11, 12}}));

        // A replacement keeps the place it was given; a new document has none.
        const auto before = std::make_unique<RadioDocument>(*doc);
        ChannelOf(*doc, kModeCB, 1, 1).Echo = 1;
        history.recordReplacement(*before, *before, DocumentState{}, *doc, QStringLiteral("import"),
                                  PlaceOfChange(*before, *doc));
        history.recordReplacement(*doc, *doc, DocumentState{}, Filled(), QStringLiteral("new document"));
        QCOMPARE(history.undoPlace(), ChangePlace{});
        QVERIFY(history.undo(*doc));
        QVERIFY(history.undo(*doc));
        QCOMPARE(history.lastMovedPlace(), (ChangePlace{kModeCB, 1, {1}}));
    }

    void undoAndRedoPutBackEveryByte()
    {
        RadioDocument doc = Start();
        const RadioDocument before = doc;
        DocumentHistory history;
        history.reset(doc);
        QVERIFY(!history.canUndo());
        QCOMPARE(history.undoName(), QString());

        doc.Data.Opt.TotTime = 3;
        QVERIFY(history.record(doc, QStringLiteral("TOT")));
        const RadioDocument afterTot = doc;
        doc.Channels[1][5][2].RxFreq = ChannelFrequency::fromStoredText(QStringLiteral("28500000"));
        doc.Data.Opt.EmgCh1[1][2] = 5; // a side effect of the same change
        QVERIFY(history.record(doc, QStringLiteral("frequency of HF B 5")));
        const RadioDocument afterFrequency = doc;
        QCOMPARE(history.undoName(), QStringLiteral("frequency of HF B 5"));

        QVERIFY(history.undo(doc));
        QVERIFY(Same(doc, afterTot));
        QCOMPARE(history.undoName(), QStringLiteral("TOT"));
        QCOMPARE(history.redoName(), QStringLiteral("frequency of HF B 5"));
        QVERIFY(history.undo(doc));
        QVERIFY(Same(doc, before));
        QVERIFY(!history.undo(doc));
        QVERIFY(Same(doc, before));

        QVERIFY(history.redo(doc));
        QVERIFY(history.redo(doc));
        QVERIFY(Same(doc, afterFrequency));
        QVERIFY(!history.redo(doc));
        QCOMPARE(history.undoCount(), std::size_t(2));

        history.reset(doc);
        QVERIFY(!history.canUndo());
        QVERIFY(!history.canRedo());
    }

    // A replacement takes the saved copy and the file's state back with the document; an edit
    // after it with the replacement's name is a step of its own, and edits undo as before.
    void replacementTakesTheFileSideAlong()
    {
        RadioDocument doc = Start();
        RadioDocument saved = doc;
        DocumentState state;
        state.DocPath = QStringLiteral("/data/mine.dat");
        state.IsNewDoc = 0;
        DocumentHistory history;
        history.reset(doc);
        doc.Data.Opt.TotTime = 3;
        QVERIFY(history.record(doc, QStringLiteral("TOT")));
        const RadioDocument edited = doc;

        RadioDocument read = Start();
        read.Data.Opt.MicLevel = 20;
        history.recordReplacement(doc, saved, state, read, QStringLiteral("read from radio"));
        doc = read;
        RadioDocument readSaved = Start();
        readSaved.Data.Opt.MicLevel = 7;
        saved = readSaved;
        state.DocPath = QStringLiteral("new.dat");
        state.IsNewDoc = -1;
        QVERIFY(history.undoReplaces());
        QCOMPARE(history.undoName(), QStringLiteral("read from radio"));

        // Not grown by an edit of the same name.
        doc.Data.Opt.MicLevel = 21;
        QVERIFY(history.record(doc, QStringLiteral("read from radio")));
        QCOMPARE(history.undoCount(), std::size_t(3));
        QVERIFY(!history.undoReplaces());
        QVERIFY(history.undo(doc, saved, state));
        QVERIFY(Same(doc, read));

        QVERIFY(history.undo(doc, saved, state));
        QVERIFY(Same(doc, edited));
        QVERIFY(Same(saved, Start()));
        QCOMPARE(state.DocPath, QStringLiteral("/data/mine.dat"));
        QCOMPARE(state.IsNewDoc, int16_t(0));
        QVERIFY(history.redoReplaces());

        QVERIFY(history.redo(doc, saved, state));
        QVERIFY(Same(doc, read));
        QVERIFY(Same(saved, readSaved));
        QCOMPARE(state.DocPath, QStringLiteral("new.dat"));
        QVERIFY(history.undo(doc, saved, state));
        // An edit step leaves the saved copy and the name alone.
        QVERIFY(history.undo(doc, saved, state));
        QCOMPARE(doc.Data.Opt.TotTime, int16_t(0));
        QCOMPARE(state.DocPath, QStringLiteral("/data/mine.dat"));
        QVERIFY(Same(saved, Start()));
    }

    void aNewEditClearsRedo()
    {
        RadioDocument doc = Start();
        DocumentHistory history;
        history.reset(doc);
        doc.Data.Opt.TotTime = 3;
        history.record(doc, QStringLiteral("TOT"));
        doc.Data.Opt.MicLevel = 7;
        history.record(doc, QStringLiteral("MIC"));
        history.undo(doc);
        QVERIFY(history.canRedo());
        doc.Data.Opt.Nog = 4;
        QVERIFY(history.record(doc, QStringLiteral("NOG")));
        QVERIFY(!history.canRedo());
        QCOMPARE(history.undoCount(), std::size_t(2));
        history.undo(doc);
        QCOMPARE(doc.Data.Opt.MicLevel, int16_t(1));
        QCOMPARE(doc.Data.Opt.TotTime, int16_t(3));
    }

    void noStepWithoutAChange_data()
    {
        QTest::addColumn<int>("change");
        QTest::newRow("nothing stored") << 0;
        QTest::newRow("only the row on show") << 1;
        QTest::newRow("only the group on show") << 2;
    }
    void noStepWithoutAChange()
    {
        QFETCH(int, change);
        RadioDocument doc = Start();
        DocumentHistory history;
        history.reset(doc);
        if (change == 1)
            doc.Data.CurChannel[0][1] = 7;
        if (change == 2)
            doc.Data.CurGroup[0] = 3;
        QVERIFY(!history.record(doc, QStringLiteral("TSQ of CB A 7")));
        QVERIFY(!history.canUndo());
    }

    void oneNameInARunIsOneStep()
    {
        RadioDocument doc = Start();
        const RadioDocument before = doc;
        DocumentHistory history;
        history.reset(doc);
        // Keystrokes into one code memory.
        for (const char* code : {"1", "12", "123"}) {
            doc.Data.Opt.AutodialCode[3].set(QLatin1String(code));
            QVERIFY(history.record(doc, QStringLiteral("DTMF 3")));
        }
        QCOMPARE(history.undoCount(), std::size_t(1));
        doc.Data.Opt.AutodialCode[4].set(QStringLiteral("9"));
        history.record(doc, QStringLiteral("DTMF 4"));
        QCOMPARE(history.undoCount(), std::size_t(2));
        history.undo(doc);
        history.undo(doc);
        QVERIFY(Same(doc, before));

        // After an undo the same name starts a step of its own.
        history.redo(doc);
        doc.Data.Opt.AutodialCode[3].set(QStringLiteral("7"));
        history.record(doc, QStringLiteral("DTMF 3"));
        QCOMPARE(history.undoCount(), std::size_t(2));

        // Typed and typed back: no step is left.
        history.reset(doc);
        const RadioDocument start = doc;
        doc.Data.Opt.AutodialCode[5].set(QStringLiteral("5"));
        history.record(doc, QStringLiteral("DTMF 5"));
        doc.Data.Opt.AutodialCode[5] = start.Data.Opt.AutodialCode[5];
        QVERIFY(history.record(doc, QStringLiteral("DTMF 5")));
        QVERIFY(!history.canUndo());
    }

    void keepsTheNewestStepsUpToItsLimit()
    {
        QVERIFY(DocumentHistory::kDefaultLimit >= 100);
        RadioDocument doc = Start();
        DocumentHistory history;
        history.reset(doc);
        const int edits = int(DocumentHistory::kDefaultLimit) + 30;
        for (int i = 1; i <= edits; ++i) {
            doc.Data.TxOffset = i;
            history.record(doc, QStringLiteral("Tx Offset %1").arg(i));
        }
        QCOMPARE(history.undoCount(), DocumentHistory::kDefaultLimit);
        while (history.undo(doc)) {
        }
        // The oldest steps went: the earliest state left is after edit 30.
        QCOMPARE(doc.Data.TxOffset, 30);
        QCOMPARE(history.redoCount(), DocumentHistory::kDefaultLimit);
        QCOMPARE(history.redoName(), QStringLiteral("Tx Offset 31"));
    }
};

QTEST_GUILESS_MAIN(TestDocumentHistory)
#include "tst_DocumentHistory.moc"
