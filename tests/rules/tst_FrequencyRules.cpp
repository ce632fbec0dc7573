/*
 * Tests the frequency rules. It covers how a stored eight-character frequency field is shown, how
 * typed text is checked against a band and cut down to the 10 Hz raster, and how
 * SetChannelFrequency creates, rewrites or deletes a channel while keeping group references and
 * the last-channel rule. The channel tests build a Fixture holding a default document in one work
 * mode, edit through ctx() and look channels up with channel().
 */
#include "FixedClock.h"
#include "TypedMHz.h"
#include "document/RadioDocumentOps.h"
#include "rules/FrequencyRules.h"

#include <QTest>

namespace {

struct Fixture {
    // WorkMode and band are set after BuildDefaultDocument, so the edits and band checks use the
    // mode passed in.
    explicit Fixture(int mode)
    {
        BuildDefaultDocument(doc, state, FixedClock());
        doc.Data.WorkMode = static_cast<int16_t>(mode);
        band = BandOf(WorkModeOf(mode));
    }
    // Pairs the document with the fixture's band, so SetChannelFrequency judges frequencies
    // against the band of the fixture's mode.
    ChannelEditContext ctx() { return ChannelEditContext{doc, band}; }
    // FindChannelSlot gives 0 when the id is absent, so slot 0 reads as no channel; records are
    // indexed [mode][slot][group].
    const ChannelRecord* channel(int mode, int group, int id) const
    {
        const int slot = FindChannelSlot(doc, mode, group, id);
        return slot ? &doc.Channels[mode][slot][group] : nullptr;
    }
    RadioDocument doc;
    DocumentState state;
    Band band;
};

// Expected both for a typed value outside the band and for text that is no number (see "x" and "."
// below).
const FrequencyVerdict kOutOfBand{RuleOutcome::Warned, FrequencyMessage::OutOfBand};

} // namespace

class TestFrequencyRules : public QObject {
    Q_OBJECT
private slots:
    void storedToFreqText_data()
    {
        QTest::addColumn<QString>("stored");
        QTest::addColumn<QString>("shown");
        QTest::addColumn<bool>("notNumeric");
        // Blank or "FFFFFFFF" fields show as empty with no warning; digit fields read with two
        // integer MHz digits, e.g. "28015000" gives 28.0150.
        QTest::newRow("empty") << "        "
                               << "" << false;
        QTest::newRow("erased") << "FFFFFFFF"
                                << "" << false;
        QTest::newRow("eight digits") << "28015000"
                                      << "28.0150" << false;
        QTest::newRow("six digits, blanks") << "285000  "
                                            << "28.5000" << false;
        QTest::newRow("whole MHz") << "28      "
                                   << "28.0000" << false;
        // Text that is not numeric shows "25.615", the CB lower limit, with a StoredNotNumeric
        // warning.
        QTest::newRow("letters") << "28AB0000"
                                 << "25.615" << true;
        QTest::newRow("two points") << "2.8.5   "
                                    << "25.615" << true;
    }
    void storedToFreqText()
    {
        QFETCH(QString, stored);
        QFETCH(QString, shown);
        QFETCH(bool, notNumeric);
        const ShownFrequency result =
            ShowStoredFrequency(ChannelFrequency::fromStoredText(stored), BandOf(WorkMode::CB));
        QCOMPARE(result.text, shown);
        const FrequencyVerdict expected =
            notNumeric ? FrequencyVerdict{RuleOutcome::Warned, FrequencyMessage::StoredNotNumeric} : FrequencyVerdict{};
        QCOMPARE(result.verdict, expected);
    }

    void snapToRaster_data()
    {
        QTest::addColumn<QString>("in");
        QTest::addColumn<qint64>("out"); // 10 Hz steps
        QTest::newRow("on raster") << "28.12345" << qint64(2812345);
        QTest::newRow("down") << "28.123456" << qint64(2812345);
        // Extra digits are cut, not rounded: 28.123459 MHz gives 2812345 steps of 10 Hz, the same
        // as 28.123456.
        QTest::newRow("never up") << "28.123459" << qint64(2812345);
        QTest::newRow("band edge") << "29.699" << qint64(2969900);
    }
    void snapToRaster()
    {
        QFETCH(QString, in);
        QFETCH(qint64, out);
        const CheckedFrequency checked = CheckTypedFrequency(in, BandOf(WorkMode::HF));
        QVERIFY(checked.value.has_value());
        QCOMPARE(checked.value->steps(), out);
    }

    // Typed texts as the frequency editor can produce them, checked against each band.
    void normalize_data()
    {
        // Mode 0 is CB and 1 is HF via WorkModeOf; an empty result means refused with kOutOfBand.
        QTest::addColumn<int>("mode");
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QString>("result");
        // Both limits are inclusive: HF 28.0000 to 29.6990, CB 25.6150 to 30.1050, so 30.0 is
        // refused in HF but taken in CB.
        QTest::newRow("HF upper limit") << 1 << "29.699"
                                        << "29.6990";
        QTest::newRow("HF above") << 1 << "29.6991"
                                  << "";
        QTest::newRow("HF whole") << 1 << "28"
                                  << "28.0000";
        QTest::newRow("HF below") << 1 << "27.9999"
                                  << "";
        QTest::newRow("HF 30.0") << 1 << "30.0"
                                 << "";
        QTest::newRow("CB 30.0") << 0 << "30.0"
                                 << "30.0000";
        QTest::newRow("CB lower limit") << 0 << "25.615"
                                        << "25.6150";
        QTest::newRow("CB upper limit") << 0 << "30.105"
                                        << "30.1050";
        QTest::newRow("CB above") << 0 << "30.1051"
                                  << "";
        QTest::newRow("CB below") << 0 << "25.6149"
                                  << "";
        QTest::newRow("lone point") << 0 << "."
                                    << "";
        QTest::newRow("two points") << 0 << "28..5"
                                    << "";
        QTest::newRow("raster") << 0 << "28.1234"
                                << "28.1234";
    }
    void normalize()
    {
        QFETCH(int, mode);
        QFETCH(QString, typed);
        QFETCH(QString, result);
        const CheckedFrequency checked = CheckTypedFrequency(typed, BandOf(WorkModeOf(mode)));
        // A refused text has no value, so it compares as the empty string.
        QCOMPARE(checked.value ? FormatFrequency(*checked.value) : QString(), result);
        const FrequencyVerdict expected = result.isEmpty() ? kOutOfBand : FrequencyVerdict{};
        QCOMPARE(checked.verdict, expected);
    }

    void bandElsewhereRejectsEverything()
    {
        // At 10 Hz per step the band runs from 100 MHz to 500 MHz, so 28.5 lies below it and gets
        // no value.
        const Band elsewhere{WorkMode::CB, Frequency::fromSteps(10000000), Frequency::fromSteps(50000000),
                             Frequency::fromSteps(1)};
        QVERIFY(!CheckTypedFrequency(QStringLiteral("28.5"), elsewhere).value);
    }

    void typingIntoEmptyRowCreatesChannel()
    {
        Fixture f(kModeHF);
        // 33 is not a channel of the group, so the new channel must repair this reference.
        f.doc.Data.Opt.EmgCh1[1][2] = 33; // names no channel
        const FrequencyCommit r = SetChannelFrequency(f.ctx(), 2, 12, MHz(QStringLiteral("28.5")));
        QVERIFY(r.referencesChecked);
        const ChannelRecord* ch = f.channel(1, 2, 12);
        QVERIFY(ch);
        // The new channel stores the value as an eight-character field, with TX equal to RX and
        // fixed defaults for TSQ, NB/ANL and scan.
        QCOMPARE(ch->RxFreq.field().text(), QStringLiteral("285000  "));
        QCOMPARE(ch->TxFreq, ch->RxFreq);
        QCOMPARE(ch->TsqCode, int16_t(8));
        QCOMPARE(ch->NbAnl, int16_t(1));
        QCOMPARE(ch->Scan, int16_t(1));
        // The stray reference became the group's first numbered channel in slot order.
        QCOMPARE(f.doc.Data.Opt.EmgCh1[1][2], int16_t(1));
    }

    void memoryViewRowsAreGroupOneMemoryChannels()
    {
        Fixture f(kModeCB);
        // Row 3 of the memory view is channel 43 of group 1; deleting it reports that no
        // references were checked.
        QVERIFY(SetChannelFrequency(f.ctx(), kMemoryView, 3, std::nullopt).referencesChecked == false);
        QVERIFY(!f.channel(0, 1, 43));
        QVERIFY(f.channel(0, 2, 43)); // other groups keep theirs
        // The first set recreates channel 43 and the second rewrites it in place.
        SetChannelFrequency(f.ctx(), kMemoryView, 3, MHz(QStringLiteral("26.5")));
        QCOMPARE(f.channel(0, 1, 43)->RxFreq.field().text(), QStringLiteral("265000  "));
        SetChannelFrequency(f.ctx(), kMemoryView, 3, MHz(QStringLiteral("27.1")));
        QCOMPARE(f.channel(0, 1, 43)->RxFreq.field().text(), QStringLiteral("271000  "));
    }

    void clearingKeepsReferencesValid()
    {
        Fixture f(kModeCB);
        SetChannelFrequency(f.ctx(), 1, 5, MHz(QStringLiteral("27.0")));
        // DwCh2 points at channel 5, which is about to be deleted; WorkCh points at a memory
        // channel that is left alone.
        f.doc.Data.Opt.DwCh2[0][1] = 5;
        f.doc.Data.Opt.WorkCh[0][1] = 43; // a memory channel
        SetChannelFrequency(f.ctx(), 1, 5, std::nullopt);
        QVERIFY(!f.channel(0, 1, 5));
        // The reference to the deleted channel moves to channel 1.
        QCOMPARE(f.doc.Data.Opt.DwCh2[0][1], int16_t(1));
        QCOMPARE(f.doc.Data.Opt.WorkCh[0][1], int16_t(43));
    }

    // A frequency outside the band is refused and told about; the channel keeps its frequency (only
    // no value deletes one), whoever calls the rule. A text that is no number never becomes a value.
    void outOfRangeEntryChangesNothing()
    {
        Fixture f(kModeHF);
        QCOMPARE(SetChannelFrequency(f.ctx(), 1, 2, MHz(QStringLiteral("28.2"))).verdict, FrequencyVerdict{});
        // The refused value leaves the earlier 28.2 in place, as checked next.
        QCOMPARE(SetChannelFrequency(f.ctx(), 1, 2, MHz(QStringLiteral("30.0"))).verdict, kOutOfBand);
        QVERIFY(f.channel(1, 1, 2));
        QCOMPARE(FormatFrequency(f.channel(1, 1, 2)->RxFreq.value()), QStringLiteral("28.2000"));
        QCOMPARE(CheckTypedFrequency(QStringLiteral("x"), f.band).verdict, kOutOfBand);
        // Channel 3 never existed and the "x" check stored nothing.
        QVERIFY(!f.channel(1, 1, 3));
    }

    // The last numbered channel of a group goes only while another valid group keeps one.
    void lastChannelRule()
    {
        Fixture f(kModeHF);
        // Only group 1 stays valid among HF's groups, so its channel 1 is the last one left.
        for (int g = 2; g <= 10; ++g)
            f.doc.Data.Opt.GroupValid[1][g] = 0;
        f.doc.Data.Opt.GroupValid[1][10] = 1; // not a group of HF: does not count
        // A full copy lets the test show that the refused delete changed neither channels nor
        // data.
        const RadioDocument before = f.doc;
        const FrequencyCommit refused = SetChannelFrequency(f.ctx(), 1, 1, std::nullopt);
        QVERIFY(refused.refused);
        QVERIFY(f.doc.Channels == before.Channels && f.doc.Data == before.Data);
        // A refusal carries an empty verdict, unlike an out-of-band value.
        QCOMPARE(refused.verdict, FrequencyVerdict{});

        // With group 4 also valid, the delete goes ahead and group 1 is marked invalid.
        f.doc.Data.Opt.GroupValid[1][4] = 1;
        const FrequencyCommit deleted = SetChannelFrequency(f.ctx(), 1, 1, std::nullopt);
        QVERIFY(deleted.groupInvalidated);
        QVERIFY(!f.channel(1, 1, 1));
        QCOMPARE(f.doc.Data.Opt.GroupValid[1][1], int16_t(0));
    }

    void rowsOutsideTheGroupAreIgnored()
    {
        Fixture f(kModeCB);
        const RadioDocument before = f.doc;
        // Id 41 is past the group's numbered rows, memory row 7 is past that view's rows, and 12
        // is not a group; each call must leave the document unchanged.
        SetChannelFrequency(f.ctx(), 1, 41, MHz(QStringLiteral("27.0")));
        SetChannelFrequency(f.ctx(), kMemoryView, 7, MHz(QStringLiteral("27.0")));
        SetChannelFrequency(f.ctx(), 12, 1, MHz(QStringLiteral("27.0")));
        QVERIFY(f.doc.Channels == before.Channels && f.doc.Data == before.Data);
    }
};

QTEST_APPLESS_MAIN(TestFrequencyRules)
#include "tst_FrequencyRules.moc"
