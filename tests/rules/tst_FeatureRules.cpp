// The widget-free rules of the optional-features, DTMF and roger-beep editors.
#include "FixedClock.h"
#include "document/DataRecord.h"
#include "document/DocumentState.h"
#include "document/RadioDocumentOps.h"
#include "i18n/FeatureTexts.h"
#include "i18n/Texts.h"
#include "rules/DtmfRules.h"
#include "rules/OptionFeatureRules.h"
#include "rules/RogerBeepRules.h"

#include <QTest>

namespace {

// Built from a temporary DocumentState and a FixedClock. Every case gets a fresh copy, so changes
// never carry over between rows.
RadioDocument defaultDocument()
{
    RadioDocument doc;
    BuildDefaultDocument(doc, DocumentState(), FixedClock());
    return doc;
}

// Builds the expected list from UTF-8 literals, so Chinese items compare as QStrings.
QStringList list(std::initializer_list<const char*> items)
{
    QStringList out;
    for (const char* item : items)
        out << QString::fromUtf8(item);
    return out;
}

} // namespace

class TestFeatureRules : public QObject {
    Q_OBJECT
private slots:
    // ---- optional features ----
    void shownIndex_data()
    {
        // Rows give an option id, the stored value and the item expected to show. TOT 7 shows
        // "60s". TOT 0, or a value past the list, shows "Off". MIC, ASQ and Roger are matched by
        // text, so an undefined roger sequence shows OFF. An out-of-range or negative index shows
        // the first item, such as FM for Mode.
        QTest::addColumn<int>("id");
        QTest::addColumn<int>("stored");
        QTest::addColumn<QString>("shown");
        QTest::newRow("TOT 7 shows 60s") << OptId::Tot << 7 << "60s";
        QTest::newRow("TOT 0 shows Off") << OptId::Tot << 0 << "Off";
        QTest::newRow("TOT beyond the list") << OptId::Tot << 90 << "Off";
        QTest::newRow("MIC 0 shows 1") << OptId::Mic << 0 << "1";
        QTest::newRow("MIC by text") << OptId::Mic << 30 << "30";
        QTest::newRow("ASQ by text") << OptId::AsqLevel << 9 << "9";
        QTest::newRow("INDIC negative") << OptId::TxDisplay << -1 << "Tx Frequency Display";
        QTest::newRow("Color by index") << OptId::Color << 6 << "Cyan";
        QTest::newRow("Fin RT") << OptId::Fin << 3 << "RT";
        QTest::newRow("NB/ANL ON") << OptId::PubNbAnl << 1 << "ON";
        QTest::newRow("Roger of an undefined sequence") << OptId::PubRoger << 7 << "OFF";
        QTest::newRow("Mode AM") << OptId::PubMode << 1 << "AM";
        QTest::newRow("Mode out of range shows FM") << OptId::PubMode << 9 << "FM";
    }
    void shownIndex()
    {
        QFETCH(int, id);
        QFETCH(int, stored);
        QFETCH(QString, shown);
        RadioDocument doc = defaultDocument();
        *OptFeatField(doc.Data, id) = int16_t(stored);
        // A copy of the record checks that working out the shown item leaves Data unchanged.
        const DataRecord before = doc.Data;
        const QStringList items = OptSelectorItems(id, doc.Data, kEnglish);
        QCOMPARE(items.at(OptShownIndex(id, doc.Data, items)), shown);
        QVERIFY(doc.Data == before); // showing never writes
    }

    void saveOptFeat_data()
    {
        // Rows give an option id, the picked index and the value expected in the record. TOT index
        // 3 (90s) stores 9. MIC and ASQ store the number in the item text, so ASQ index 4 stores
        // 5. The other ids store the index itself.
        QTest::addColumn<int>("id");
        QTest::addColumn<int>("index");
        QTest::addColumn<int>("stored");
        QTest::newRow("TOT 90s stores 9") << OptId::Tot << 3 << 9;
        QTest::newRow("MIC stores the number") << OptId::Mic << 0 << 1;
        QTest::newRow("ASQ stores the number") << OptId::AsqLevel << 4 << 5;
        QTest::newRow("NOG by index") << OptId::Nog << 32 << 32;
        QTest::newRow("Freq_CH by index") << OptId::FreqCh << 1 << 1;
        QTest::newRow("BOT OFF stores 0") << OptId::PubBot << 0 << 0;
        QTest::newRow("Roger 3") << OptId::PubRoger << 3 << 3;
        QTest::newRow("Mode USB") << OptId::PubMode << 2 << 2;
        QTest::newRow("Beep cleared") << OptId::Beep << 0 << 0;
    }
    void saveOptFeat()
    {
        QFETCH(int, id);
        QFETCH(int, index);
        QFETCH(int, stored);
        RadioDocument doc = defaultDocument();
        const QStringList items = OptSelectorItems(id, doc.Data, kEnglish);
        // An option whose list is empty gets empty text, and the index alone decides the stored
        // value.
        const QString text = items.isEmpty() ? QString() : items.at(index);
        QVERIFY(SaveOptFeat(doc.Data, id, index, text));
        QCOMPARE(int(*OptFeatField(doc.Data, id)), stored);
    }
    void unknownIdChangesNothing()
    {
        RadioDocument doc = defaultDocument();
        const DataRecord before = doc.Data;
        // None of these ids is handled. SaveOptFeat returns false for each and writes nothing.
        for (int id : {0, 1, 4, 12, 101, 110, 204, 209})
            QVERIFY(!SaveOptFeat(doc.Data, id, 1, QStringLiteral("1")));
        QVERIFY(doc.Data == before);
    }
    void listsInChinese()
    {
        const RadioDocument doc = defaultDocument();
        QCOMPARE(OptSelectorItems(OptId::Tot, doc.Data, kChinese).first(), QString::fromUtf8("关"));
        QCOMPARE(OptSelectorItems(OptId::PubHiCut, doc.Data, kChinese), list({"关", "开"}));
        QCOMPARE(OptSelectorItems(OptId::ScanMode, doc.Data, kChinese), list({"静噪扫描", "时间扫描"}));
        QCOMPARE(OptSelectorItems(OptId::FreqCh, doc.Data, kChinese), list({"Channel", "Frequency"}));
        // The English TOT list has 21 items.
        QCOMPARE(OptSelectorItems(OptId::Tot, doc.Data, kEnglish).size(), 21);
    }

    void clarifierLimit()
    {
        // LimitClarifiers clamps Rtix and Ttix into -1000 to 1000 and keeps values already inside,
        // such as -999.
        OptionRecord opt;
        opt.Rtix = 1500;
        opt.Ttix = -1001;
        LimitClarifiers(opt);
        QCOMPARE(opt.Rtix, int16_t(1000));
        QCOMPARE(opt.Ttix, int16_t(-1000));
        opt.Rtix = -999;
        LimitClarifiers(opt);
        QCOMPARE(opt.Rtix, int16_t(-999));
    }

    void swrMaxAndOffset_data()
    {
        // Rows give the field left, the typed text, the text shown after leaving, and the stored
        // value. Max is stored in tenths and held to 1.2 to 20.0. So 0.5 becomes 12, 25 becomes
        // 200, and 3.45 rounds to 35, while "." falls back to 20.0. Tx Offset is stored in units
        // of 0.0001 and held to 0.0001 to 5.0000. So 0 becomes 1, 7 or empty becomes 50000, and
        // 0.6 becomes 6000.
        QTest::addColumn<QString>("field");
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QString>("shown");
        QTest::addColumn<int>("stored");
        QTest::newRow("Max 0.5") << "Max"
                                 << "0.5"
                                 << "1.2" << 12;
        QTest::newRow("Max 25") << "Max"
                                << "25"
                                << "20.0" << 200;
        QTest::newRow("Max not a number") << "Max"
                                          << "."
                                          << "20.0" << 200;
        QTest::newRow("Max rounded") << "Max"
                                     << "3.45"
                                     << "3.5" << 35;
        QTest::newRow("Tx Offset 0") << "Tx Offset"
                                     << "0"
                                     << "0.0001" << 1;
        QTest::newRow("Tx Offset 7") << "Tx Offset"
                                     << "7"
                                     << "5.0000" << 50000;
        QTest::newRow("Tx Offset empty") << "Tx Offset"
                                         << ""
                                         << "5.0000" << 50000;
        QTest::newRow("Tx Offset 0.6") << "Tx Offset"
                                       << "0.6"
                                       << "0.6000" << 6000;
    }
    void swrMaxAndOffset()
    {
        QFETCH(QString, field);
        QFETCH(QString, typed);
        QFETCH(QString, shown);
        QFETCH(int, stored);
        if (field == QLatin1String("Max")) {
            const SwrMaxResult r = LeaveSwrMax(typed);
            QCOMPARE(r.text, shown);
            QCOMPARE(int(r.swrMax), stored);
        } else {
            const TxOffsetResult r = LeaveTxOffset(typed);
            QCOMPARE(r.text, shown);
            QCOMPARE(int(r.txOffset), stored);
        }
    }

    void volts_data()
    {
        // Rows give both typed texts and which field was left, then both shown texts and the
        // stored tenths of a volt. Min 18 is cut to 17.0, then swapped with the lower 16.8. Max
        // "abc" becomes 9.0 and is swapped under Min 9.7. Min 12 over Max 10.0 swaps. Values in
        // order are kept as typed.
        QTest::addColumn<QString>("minText");
        QTest::addColumn<QString>("maxText");
        QTest::addColumn<bool>("leftMin");
        QTest::addColumn<QString>("minShown");
        QTest::addColumn<QString>("maxShown");
        QTest::addColumn<int>("voltMin");
        QTest::addColumn<int>("voltMax");
        QTest::newRow("Min 18 becomes 17.0, then swapped") << "18"
                                                           << "16.8" << true << "16.8"
                                                           << "17.0" << 168 << 170;
        QTest::newRow("Max abc becomes 9.0") << "9.7"
                                             << "abc" << false << "9.0"
                                             << "9.7" << 90 << 97;
        QTest::newRow("Min 12 over Max 10.0 swaps") << "12"
                                                    << "10.0" << true << "10.0"
                                                    << "12.0" << 100 << 120;
        QTest::newRow("in order") << "9.7"
                                  << "16.8" << false << "9.7"
                                  << "16.8" << 97 << 168;
    }
    void volts()
    {
        QFETCH(QString, minText);
        QFETCH(QString, maxText);
        QFETCH(bool, leftMin);
        const VoltResult r = LeaveVolt(minText, maxText, leftMin);
        QTEST(r.minText, "minShown");
        QTEST(r.maxText, "maxShown");
        QTEST(int(r.voltMin), "voltMin");
        QTEST(int(r.voltMax), "voltMax");
    }

    void rssi_data()
    {
        // Each row starts from the default levels. Stored values are one less than shown. A typed
        // value must lie strictly between its neighbours in the same group, or the old one stays.
        // In field 2, 16 exceeds and 15 equals field 3's 15, so 11 stays. 14 is stored as 13.
        // Empty text is refused, and the last field keeps 36 for 99 and for 25. Field 6 starts the
        // USB/LSB group, where 3 is accepted but 6 is refused against field 7.
        QTest::addColumn<int>("field");
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QString>("shown");
        QTest::addColumn<int>("stored");
        // FM/AM fields show 1, 4, 11, 15, 25, 36 (stored 0, 3, 10, 14, 24, 35).
        QTest::newRow("16 in the third is refused") << 2 << "16"
                                                    << "11" << 10;
        QTest::newRow("15 equals the fourth") << 2 << "15"
                                              << "11" << 10;
        QTest::newRow("14 accepted") << 2 << "14"
                                     << "14" << 13;
        QTest::newRow("0 in the first accepted") << 0 << "0"
                                                 << "1" << 0;
        QTest::newRow("empty is refused") << 1 << ""
                                          << "4" << 3;
        QTest::newRow("last above its left") << 5 << "99"
                                             << "36" << 35;
        QTest::newRow("last not above its left") << 5 << "25"
                                                 << "36" << 35;
        QTest::newRow("USB/LSB group is separate") << 6 << "3"
                                                   << "3" << 2;
        QTest::newRow("first of USB/LSB against its right") << 6 << "6"
                                                            << "1" << 0;
    }
    void rssi()
    {
        QFETCH(int, field);
        QFETCH(QString, typed);
        RadioDocument doc = defaultDocument();
        QTEST(LeaveRssi(doc.Data, field, typed), "shown");
        QTEST(int(doc.Data.RssiLevel[field]), "stored");
    }

    void modeEnable()
    {
        // ApplyModeEnable returns true when it refuses the change. Each of AM, USB and LSB can be
        // disabled. Once only FM is left of those four, disabling it is refused and its flag stays
        // 1.
        RadioDocument doc = defaultDocument();
        OptionRecord& opt = doc.Data.Opt;
        // The last of FM, AM, USB, LSB stays.
        for (int m : {1, 2, 3})
            QVERIFY(!ApplyModeEnable(doc, m, false));
        QVERIFY(ApplyModeEnable(doc, 0, false));
        QCOMPARE(opt.ModeEnable[0], int16_t(1));
        // PA is not part of the rule; its channels and the public mode move to FM.
        doc.Channels[0][1][3].Modulation = 4;
        doc.Channels[1][7][10].Modulation = 4;
        opt.PubMode = 4;
        QVERIFY(!ApplyModeEnable(doc, 4, false));
        QCOMPARE(doc.Channels[0][1][3].Modulation, int16_t(0));
        QCOMPARE(doc.Channels[1][7][10].Modulation, int16_t(0));
        const QStringList items = OptSelectorItems(OptId::PubMode, doc.Data, kEnglish);
        QCOMPARE(items, QStringList{QStringLiteral("FM")});
        // The remembered text "PA" is no longer listed, so the first item, FM, is selected and
        // PubMode becomes 0.
        QCOMPARE(ReselectPublicMode(doc.Data, items, QStringLiteral("PA")), 0);
        QCOMPARE(opt.PubMode, int16_t(0));
        // With AM back, a remembered AM stays selected.
        ApplyModeEnable(doc, 1, true);
        const QStringList two = OptSelectorItems(OptId::PubMode, doc.Data, kEnglish);
        QCOMPARE(ReselectPublicMode(doc.Data, two, QStringLiteral("AM")), 1);
        QCOMPARE(opt.PubMode, int16_t(1));
    }

    // ---- DTMF ----
    void autodialStore_data()
    {
        // Rows give the typed code, the 16 raw bytes expected in memory 3, and the text read back.
        // A shorter code ends in a NUL followed by blanks. A full 16-character code has no NUL,
        // and longer input is cut at 16. Trailing blanks are dropped first, and lower case is
        // stored upper.
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QByteArray>("field");
        QTest::addColumn<QString>("text");
        QTest::newRow("short code gets a NUL") << "1A2B" << QByteArray("1A2B\0           ", 16) << "1A2B";
        QTest::newRow("16 characters, no NUL")
            << "0123456789ABCD*#" << QByteArray("0123456789ABCD*#") << "0123456789ABCD*#";
        QTest::newRow("cut at 16") << "0123456789ABCD*#9" << QByteArray("0123456789ABCD*#") << "0123456789ABCD*#";
        QTest::newRow("empty") << "" << QByteArray("\0               ", 16) << "";
        QTest::newRow("trailing blanks dropped") << "12  " << QByteArray("12\0             ", 16) << "12";
        QTest::newRow("lower case stored upper") << "1a2b" << QByteArray("1A2B\0           ", 16) << "1A2B";
    }
    void autodialStore()
    {
        QFETCH(QString, typed);
        OptionRecord opt;
        StoreAutodialCode(opt, 3, typed);
        QTEST(opt.AutodialCode[3].raw(), "field");
        QTEST(AutodialText(opt, 3), "text");
        // IsAutodialEmpty must agree with the read-back text being empty.
        QCOMPARE(IsAutodialEmpty(opt, 3), AutodialText(opt, 3).isEmpty());
    }
    void autodialKeys()
    {
        // Every accepted key maps to itself and a lower-case b to B. E, F, blanks, signs and other
        // letters give no key.
        const QString accepted = QStringLiteral("0123456789*#ABCD");
        for (QChar c : accepted)
            QCOMPARE(AutodialKey(c), std::optional<QChar>(c));
        QCOMPARE(AutodialKey(QLatin1Char('b')), std::optional<QChar>(QLatin1Char('B')));
        for (QChar c : QStringLiteral("eEfF +-. xz"))
            QVERIFY(!AutodialKey(c));
    }
    void emptyingAMemoryClearsReferences()
    {
        RadioDocument doc = defaultDocument();
        // Memories 5 and 6 are filled. Channels and the public BOT/EOT then refer to 5, 6 and the
        // out-of-range 17 and -3.
        StoreAutodialCode(doc.Data.Opt, 5, QStringLiteral("55"));
        StoreAutodialCode(doc.Data.Opt, 6, QStringLiteral("66"));
        ChannelRecord& a = doc.Channels[0][1][1];
        ChannelRecord& b = doc.Channels[1][7][10];
        a.BotCode = 5;
        a.EotCode = 6;
        b.CallCode = 5;
        b.BotCode = 17; // only a file or the radio can hold this
        b.EotCode = -3;
        doc.Data.Opt.PubEot = 5;
        doc.Data.Opt.PubBot = 6;
        // The code list offers the off text and the number of each filled memory.
        QCOMPARE(DtmfCodeListItems(doc.Data.Opt, kEnglish), list({"OFF", "5", "6"}));

        StoreAutodialCode(doc.Data.Opt, 5, QString());
        // After memory 5 is emptied, revalidation zeroes every reference to it and the
        // out-of-range ones. References to 6 stay.
        RevalidateDtmfReferences(doc);
        QCOMPARE(a.BotCode, int16_t(0));
        QCOMPARE(a.EotCode, int16_t(6));
        QCOMPARE(b.CallCode, int16_t(0));
        QCOMPARE(b.BotCode, int16_t(0));
        QCOMPARE(b.EotCode, int16_t(0));
        QCOMPARE(doc.Data.Opt.PubEot, int16_t(0));
        QCOMPARE(doc.Data.Opt.PubBot, int16_t(6));
        QCOMPARE(DtmfCodeListItems(doc.Data.Opt, kChinese), list({"关", "6"}));
        // A new code in memory 5 does not bring the references back.
        StoreAutodialCode(doc.Data.Opt, 5, QStringLiteral("5"));
        RevalidateDtmfReferences(doc);
        QCOMPARE(a.BotCode, int16_t(0));
    }
    void encodeSelectors_data()
    {
        // Rows give the field, the stored value, the item shown for it and the value after
        // NormalizeDtmfEncode. Send time shows tens and turns 0 into 1, so 50 shows "500". First
        // digit delay shows hundreds, so 25 shows "2500". For * and #, 3 has no item, shows "0"
        // and becomes 0. D key 20 is past 16, shows "D Code" and becomes 0.
        QTest::addColumn<int>("field");
        QTest::addColumn<int>("stored");
        QTest::addColumn<QString>("shown");
        QTest::addColumn<int>("afterOpen");
        QTest::newRow("send time 0 becomes 1") << int(DtmfEncodeField::SendTime) << 0 << "10" << 1;
        QTest::newRow("send time 50") << int(DtmfEncodeField::SendTime) << 50 << "500" << 50;
        QTest::newRow("first digit time 0") << int(DtmfEncodeField::FirstDigitTime) << 0 << "0" << 0;
        QTest::newRow("first digit delay 25") << int(DtmfEncodeField::FirstDigitDelay) << 25 << "2500" << 25;
        QTest::newRow("* and # 3 has no item") << int(DtmfEncodeField::StarHashTone) << 3 << "0" << 0;
        QTest::newRow("* and # 5") << int(DtmfEncodeField::StarHashTone) << 5 << "500" << 5;
        QTest::newRow("D key 20") << int(DtmfEncodeField::DKey) << 20 << "D Code" << 0;
        QTest::newRow("D key 16") << int(DtmfEncodeField::DKey) << 16 << "16s" << 16;
    }
    void encodeSelectors()
    {
        QFETCH(int, field);
        QFETCH(int, stored);
        const auto f = DtmfEncodeField(field);
        OptionRecord opt;
        opt.DtmfSendTime = 1;
        opt.DtmfFirstDigitDelay = 1;
        DtmfEncodeFieldOf(opt, f) = int16_t(stored);
        // DtmfEncodeItemIndex gives the position of the stored value in the field's item list.
        QTEST(DtmfEncodeItems(f, kEnglish).at(DtmfEncodeItemIndex(f, int16_t(stored))), "shown");
        NormalizeDtmfEncode(opt);
        QTEST(int(DtmfEncodeFieldOf(opt, f)), "afterOpen");
    }
    void encodeListsInChinese()
    {
        const QStringList dkey = DtmfEncodeItems(DtmfEncodeField::DKey, kChinese);
        // The D key list holds the D code item plus 1 to 16 seconds, 17 items in all. Send time
        // has 50 items and first digit delay has 25.
        QCOMPARE(dkey.size(), 17);
        QCOMPARE(dkey.at(0), QString::fromUtf8("D 码"));
        QCOMPARE(dkey.at(16), QString::fromUtf8("16秒"));
        QCOMPARE(DtmfEncodeItems(DtmfEncodeField::SendTime, kEnglish).size(), 50);
        QCOMPARE(DtmfEncodeItems(DtmfEncodeField::FirstDigitDelay, kEnglish).size(), 25);
    }

    // ---- roger beep ----
    void defined()
    {
        RadioDocument doc = defaultDocument();
        // The default document defines five sequences. Numbers 0 and 9 are out of range and 6 is
        // not defined.
        QCOMPARE(DefinedSequenceCount(doc.Data), 5);
        QVERIFY(!IsSequenceDefined(doc.Data, 0));
        QVERIFY(!IsSequenceDefined(doc.Data, 9));
        QVERIFY(!IsSequenceDefined(doc.Data, 6));
        // A recycle value alone does not define a sequence; at least one step needs a length, here
        // step 14.
        doc.Data.RogerSeq[6].Recycle = 2;
        QVERIFY(!IsSequenceDefined(doc.Data, 6)); // no step has a length
        doc.Data.RogerSeq[6].Tone[14].Length = 1;
        QVERIFY(IsSequenceDefined(doc.Data, 6));
        // Clearing sequence 1's recycle value undefines it, and it leaves the list.
        doc.Data.RogerSeq[1].Recycle = 0;
        QCOMPARE(RogerListItems(doc.Data, kEnglish), list({"OFF", "2", "3", "4", "5", "6"}));
    }
    void references()
    {
        RadioDocument doc = defaultDocument();
        // Channel references to sequence 3, which is then undefined, and to the out-of-range 9 are
        // zeroed, along with PubRoger. A reference to 1 stays.
        doc.Channels[0][1][1].RogerTone = 3;
        doc.Channels[1][2][4].RogerTone = 1;
        doc.Channels[1][3][4].RogerTone = 9;
        doc.Data.Opt.PubRoger = 3;
        doc.Data.RogerSeq[3].Recycle = 0;
        RevalidateRogerReferences(doc);
        QCOMPARE(doc.Channels[0][1][1].RogerTone, int16_t(0));
        QCOMPARE(doc.Channels[1][2][4].RogerTone, int16_t(1));
        QCOMPARE(doc.Channels[1][3][4].RogerTone, int16_t(0));
        QCOMPARE(doc.Data.Opt.PubRoger, int16_t(0));
    }
    void refusals_data()
    {
        // Rows give the sequences left defined, the current sequence, and whether recycle Off and
        // a zero last length are refused. With only sequence 1 defined, both are refused for
        // current 1 and for current 2. With 1 and 3 defined, neither is refused for current 1.
        QTest::addColumn<QList<int>>("definedSequences");
        QTest::addColumn<int>("current");
        QTest::addColumn<bool>("recycleOffRefused");
        QTest::addColumn<bool>("lastLengthRefused");
        QTest::newRow("only 1 defined") << QList<int>{1} << 1 << true << true;
        QTest::newRow("1 and 3 defined") << QList<int>{1, 3} << 1 << false << false;
        QTest::newRow("only 1 defined, 2 current") << QList<int>{1} << 2 << true << true;
    }
    void refusals()
    {
        QFETCH(QList<int>, definedSequences);
        QFETCH(int, current);
        RadioDocument doc = defaultDocument();
        for (int n = 1; n <= 8; ++n)
            if (!definedSequences.contains(n))
                doc.Data.RogerSeq[n].Recycle = 0;
        // Sequence 1 keeps one step with a length; sequence 2 keeps its steps.
        for (int i = 2; i <= 14; ++i)
            doc.Data.RogerSeq[1].Tone[i].Length = 0;
        // A recycle value of 2 is never refused.
        QTEST(RefusesRecycle(doc.Data, current, 0), "recycleOffRefused");
        QVERIFY(!RefusesRecycle(doc.Data, current, 2));
        // The last step with a length is step 1 for sequence 1. For sequence 2 it becomes step 14
        // once steps 1 to 13 are cleared.
        const int lastStep = current == 1 ? 1 : 14;
        if (current == 2)
            for (int i = 1; i <= 13; ++i)
                doc.Data.RogerSeq[2].Tone[i].Length = 0;
        QTEST(RefusesLength(doc.Data, current, lastStep, 0), "lastLengthRefused");
        // A nonzero length is never refused.
        QVERIFY(!RefusesLength(doc.Data, current, lastStep, 5));
    }
    void showReplacesUnlistedValues()
    {
        RadioDocument doc = defaultDocument();
        // Values that no selector item offers are replaced with 0. These are frequencies 30 and
        // 300, length 400, InterTime 256 and Recycle 12. A listed frequency such as step 3's 134
        // stays.
        RogerSeqEntry& seq = doc.Data.RogerSeq[4];
        seq.Tone[1].Freq = 30;  // 300 Hz is not offered
        seq.Tone[2].Freq = 300; // nor is 3000 Hz
        seq.Tone[6].Length = 400;
        seq.InterTime = 256;
        seq.Recycle = 12;
        doc.Channels[0][1][1].RogerTone = 4;
        // Showing returns true when it changed something. Sequence 4 is left with Recycle 0 and is
        // no longer defined, so the channel reference to it is cleared.
        QVERIFY(ApplyShownSequence(doc, 4));
        QCOMPARE(seq.Tone[1].Freq, int16_t(0));
        QCOMPARE(seq.Tone[2].Freq, int16_t(0));
        QCOMPARE(seq.Tone[3].Freq, int16_t(134));
        QCOMPARE(seq.Tone[6].Length, int16_t(0));
        QCOMPARE(seq.InterTime, int16_t(0));
        QCOMPARE(seq.Recycle, int16_t(0));
        QCOMPARE(doc.Channels[0][1][1].RogerTone, int16_t(0)); // sequence 4 is no longer defined
        QVERIFY(!ApplyShownSequence(doc, 4));                  // a second showing changes nothing
    }
    void showKeepsTheOnlyDefinedSequence()
    {
        RadioDocument doc = defaultDocument();
        for (int n = 2; n <= 8; ++n)
            doc.Data.RogerSeq[n].Recycle = 0;
        // Recycle 11 has no item, but replacing it with Off would leave no defined sequence. That
        // is refused, so the value stays and nothing changed.
        doc.Data.RogerSeq[1].Recycle = 11; // no item; refusing "Off" keeps it
        QVERIFY(!ApplyShownSequence(doc, 1));
        QCOMPARE(doc.Data.RogerSeq[1].Recycle, int16_t(11));
    }
    void selectorItems()
    {
        // The recycle list has 11 items and starts with the off text. The frequency list has 217
        // items, and codes are in 10 Hz steps, so code 80 shows "800".
        QCOMPARE(RecycleItems(kChinese).first(), QString::fromUtf8("关"));
        QCOMPARE(RecycleItems(kEnglish).size(), 11);
        const QStringList freq = FrequencyItems(kEnglish);
        QCOMPARE(freq.size(), 217);
        QCOMPARE(freq.at(FrequencyItemIndex(80)), QStringLiteral("800"));
        // Codes 39 and 256 have no item and show "None", while code 255 maps back to itself. The
        // 10 ms list ends at 2550.
        QCOMPARE(freq.at(FrequencyItemIndex(39)), QStringLiteral("None"));
        QCOMPARE(freq.at(FrequencyItemIndex(256)), QStringLiteral("None"));
        QCOMPARE(FrequencyCodeOf(FrequencyItemIndex(255)), int16_t(255));
        QCOMPARE(TenMsItems().last(), QStringLiteral("2550"));
        // RogerBeepCaption takes an id and a language. Id 29008 has no caption, and an unknown
        // language 9 still gives "RB Tone".
        QCOMPARE(RogerBeepCaption(29113, kChinese), QString::fromUtf8("第十四个音"));
        QCOMPARE(RogerBeepCaption(10221, kEnglish), QStringLiteral("&Roger Beep"));
        QCOMPARE(RogerBeepCaption(29008, kEnglish), QString());
        QCOMPARE(RogerBeepCaption(29001, 9), QStringLiteral("RB Tone")); // 9 is no language
    }
    void chart_data()
    {
        // Rows give step lengths, step frequency codes and the expected bars. The rows fit widths
        // of inner width times length over total length and heights of frequency times 194 over
        // 256, both rounded. For lengths 5, 0, 15 the width is 394·5/20=98.5, giving 99. Frequency
        // 64 gives 48.5, so 49 high.
        QTest::addColumn<QList<int>>("lengths");
        QTest::addColumn<QList<int>>("freqs");
        QTest::addColumn<QList<QRect>>("bars");
        // 400 x 200 surface, margin 3: inner 394 x 194, baseline y = 197.
        QTest::newRow("two equal steps") << QList<int>{10, 10} << QList<int>{128, 0}
                                         << QList<QRect>{QRect(3, 197 - 97, 197, 97), QRect(200, 197, 197, 0)};
        QTest::newRow("a zero-length step is skipped")
            << QList<int>{5, 0, 15} << QList<int>{255, 200, 64}
            << QList<QRect>{QRect(3, 197 - 193, 99, 193), QRect(102, 197 - 49, 296, 49)};
        // When every length is 0, no bar is drawn.
        QTest::newRow("all lengths 0") << QList<int>{0, 0} << QList<int>{100, 100} << QList<QRect>{};
    }
    void chart()
    {
        QFETCH(QList<int>, lengths);
        QFETCH(QList<int>, freqs);
        QFETCH(QList<QRect>, bars);
        RogerSeqEntry seq;
        for (int i = 0; i < lengths.size(); ++i)
            seq.Tone[i + 1] = {int16_t(freqs[i]), int16_t(lengths[i])};
        const std::vector<ChartBar> got = ChartBars(seq, QSize(400, 200), 3);
        QCOMPARE(int(got.size()), int(bars.size()));
        for (std::size_t k = 0; k < got.size(); ++k)
            QCOMPARE(got[k].rect, bars[int(k)]);
        // With two bars, the first must be odd, and the second's odd flag must match its step
        // number being odd.
        if (got.size() == 2)
            QVERIFY(got[0].odd && (got[1].step % 2 == 1) == got[1].odd);
    }
};

QTEST_APPLESS_MAIN(TestFeatureRules)
#include "tst_FeatureRules.moc"
