/*
 * Checks the document operations on a RadioDocument and its DocumentState: the default document
 * BuildDefaultDocument fills in, how a channel frequency is stored in each form, band texts and
 * codes, adding and deleting channels, and the round trip through the saved copy. Each slot builds
 * its own document and state, so nothing carries from one test to the next. Channels are indexed
 * [mode][slot][group], with mode 0 or 1 and slots and groups counted from 1.
 */
#include "FixedClock.h"
#include "TypedMHz.h"
#include "document/Conversions.h"
#include "document/RadioDocumentOps.h"

#include <QTest>

class TestRadioDocument : public QObject {
    Q_OBJECT
private slots:
    void defaultDocumentChannels()
    {
        RadioDocument doc;
        DocumentState state;
        // FixedClock keeps the creation date fixed, so CreateDate can be compared exactly.
        BuildDefaultDocument(doc, state, FixedClock());
        // Every group of both modes starts with seven channels, whose ids by slot run 41 to 46 and
        // then 1.
        const int order[7] = {41, 42, 43, 44, 45, 46, 1};
        for (int mode = 0; mode <= 1; ++mode)
            for (int g = 1; g <= 10; ++g) {
                QCOMPARE(doc.Data.ChannelCount[mode][g], int16_t(7));
                for (int p = 1; p <= 7; ++p)
                    QCOMPARE(doc.Channels[mode][p][g].ChId, int16_t(order[p - 1]));
            }
        // Default channels are stored in hertz, eight digits with no point; slot 7 holds channel 1
        // and slot 1 holds channel 41.
        QCOMPARE(doc.Channels[0][7][5].RxFreq.field().text(), QString("28055000"));
        QCOMPARE(doc.Channels[1][7][10].RxFreq.field().text(), QString("28085000"));
        QCOMPARE(doc.Channels[0][1][1].RxFreq.field().text(), QString("28015000"));
        const ChannelRecord& ch = doc.Channels[0][1][1];
        QCOMPARE(ch.TsqCode, int16_t(8));
        QCOMPARE(ch.EncCode, int16_t(8));
        QCOMPARE(ch.NbAnl, int16_t(1));
        QCOMPARE(ch.Scan, int16_t(1));
        QCOMPARE(ch.TxFreq, ch.RxFreq);
        QCOMPARE(doc.Data.WorkMode, int16_t(0));
        QCOMPARE(doc.Data.CreateDate.text(), QString("20260115"));
        QCOMPARE(doc.Data.ModelShort.raw(), QByteArray("MH5120"));
        // The length 4 is needed because the name holds a NUL, which would otherwise end the
        // literal and drop the trailing spaces.
        QCOMPARE(doc.Data.Opt.GroupName[1][3].raw(), QByteArray("C\0  ", 4));
        QCOMPARE(doc.Data.RogerSeq[2].Tone[14].Freq, int16_t(0));
        QCOMPARE(doc.Data.RogerSeq[2].Tone[13].Freq, int16_t(80));
        QCOMPARE(doc.Data.RogerSeq[4].Tone[5].Freq, int16_t(192));
        QCOMPARE(doc.Data.RssiLevel[11], int16_t(35));
        QCOMPARE(doc.Data.Opt.VoltMax, int16_t(168));
    }

    // The forms a channel's frequency is stored in: a typed value with four decimals, the
    // start-up channels' in hertz, and no value as blanks.
    void freqToStored_data()
    {
        using Form = ChannelFrequency::Form;
        QTest::addColumn<QString>("in"); // MHz; empty: no value
        QTest::addColumn<Form>("form");
        QTest::addColumn<QString>("out");
        QTest::newRow("empty") << "" << Form::Typed << "";
        // Typed form keeps four decimals without the point, so "28.5000" becomes "285000"; the
        // hertz form keeps six, so "28" becomes "28000000".
        QTest::newRow("four decimals") << "28.5000" << Form::Typed << "285000";
        QTest::newRow("six decimals") << "28.015000" << Form::Hertz << "28015000";
        QTest::newRow("whole") << "28" << Form::Typed << "280000";
        QTest::newRow("whole in hertz") << "28" << Form::Hertz << "28000000";
        // A single whole digit is padded to two, so 8.5 is stored as "085000".
        QTest::newRow("one whole digit") << "8.5" << Form::Typed << "085000";
    }
    void freqToStored()
    {
        QFETCH(QString, in);
        QFETCH(ChannelFrequency::Form, form);
        QFETCH(QString, out);
        ChannelRecord r;
        if (!in.isEmpty())
            r.RxFreq = ChannelFrequency::of(MHz(in), form);
        // The field is eight characters wide: a shorter text is padded with spaces, "285000"
        // compares as "285000  ", and an unset frequency as eight blanks.
        QCOMPARE(r.RxFreq.field().text(), out.leftJustified(8, ' ', true));
    }

    void bands()
    {
        QCOMPARE(BandTextOf(0), QString("25.6150 - 30.1050 MHz"));
        QCOMPARE(BandTextOf(15), QString("28.0000 - 29.6990 MHz"));
        QCOMPARE(BandCodeOf(WorkMode::HF), int16_t(1));
        QCOMPARE(BandCodeOf(WorkMode::CB), int16_t(0));
        // The band of a new document is HF's, as its data file's band code says.
        const DocumentState s;
        QCOMPARE(s.WorkBand, BandOf(WorkMode::HF));
        QCOMPARE(BandText(s.WorkBand), QString("28.0000 - 29.6990 MHz"));
    }

    void addAndDeleteKeepListsDense()
    {
        RadioDocument doc;
        DocumentState state;
        BuildDefaultDocument(doc, state, FixedClock());
        // The new channel, id 5, goes after the seven default ones, to slot 8 of mode 1 group 2.
        AddChannel(doc, 5, 1, 2, MHz(QStringLiteral("28.3000")));
        QCOMPARE(doc.Data.ChannelCount[1][2], int16_t(8));
        QCOMPARE(doc.Channels[1][8][2].ChId, int16_t(5));
        // Deleting slot 1 shifts slots 2 to 8 up by one, so 42 reaches slot 1 and channel 5 slot
        // 7.
        DeleteChannelSlot(doc, 1, 1, 2); // channel 41 goes, the rest move up in order
        QCOMPARE(doc.Data.ChannelCount[1][2], int16_t(7));
        QCOMPARE(doc.Channels[1][1][2].ChId, int16_t(42));
        QCOMPARE(doc.Channels[1][7][2].ChId, int16_t(5));
        DeleteChannelSlot(doc, 9, 1, 2); // beyond the count: nothing happens
        QCOMPARE(doc.Data.ChannelCount[1][2], int16_t(7));
        // a full list takes no more channels
        doc.Data.ChannelCount[0][1] = 46;
        AddChannel(doc, 2, 0, 1, MHz(QStringLiteral("28.1")));
        QCOMPARE(doc.Data.ChannelCount[0][1], int16_t(46));
        // Group 11 is beyond the ten groups and is refused; group 3 takes its default channel in
        // slot 8, stored in hertz.
        QVERIFY(!AddGroupDefaultChannel(doc, 0, 11));
        QVERIFY(AddGroupDefaultChannel(doc, 0, 3));
        QCOMPARE(doc.Channels[0][8][3].RxFreq.field().text(), QString("28115000"));
    }

    void savedCopyRoundTrip()
    {
        RadioDocument doc, saved;
        DocumentState state;
        BuildDefaultDocument(doc, state, FixedClock());
        doc.Data.DataVersion.set("V201");
        // The saved copy gets its own model name (with a NUL), model code and data version,
        // whatever the document held.
        DocumentToSaved(doc, saved, state);
        QCOMPARE(saved.Data.ModelName.raw(), QByteArray("MH5120\0", 7));
        QCOMPARE(saved.Data.ModelCode, int16_t(248));
        QCOMPARE(saved.Data.DataVersion.text(), QString("V200"));
        // Taken after DocumentToSaved, so the round trip must give back the document as it stood
        // at saving.
        const RadioDocument before = doc;
        RadioDocument copy;
        SavedToDocument(copy, saved, state);
        QCOMPARE(copy.Data, before.Data);
        for (int g = 1; g <= 10; ++g)
            for (int p = 1; p <= 7; ++p)
                QCOMPARE(copy.Channels[1][p][g], before.Channels[1][p][g]);
        // Loading the saved copy also sets the state: the firmware version from the saved data
        // version, and the CB band.
        QCOMPARE(state.RadioFwVersion, QString("V200"));
        QCOMPARE(state.WorkBand, BandOf(WorkMode::CB));
    }
};

QTEST_GUILESS_MAIN(TestRadioDocument)
#include "tst_RadioDocument.moc"
