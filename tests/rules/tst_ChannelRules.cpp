/*
 * Checks the widget-free channel rules: channel names and ids, the group letters offered per mode,
 * work-group and reference combo lists, switching a group's valid flag, storing detail fields, and
 * list positions for values read from a file or image. Most cases start from a default document
 * built with a FixedClock and the work mode set afterwards. They then write fields of Data.Opt or
 * Channels directly before calling the rule. Channel arrays are indexed mode, slot, group. Mode 0
 * is CB and mode 1 is HF.
 */
#include "FixedClock.h"
#include "TypedMHz.h"
#include "document/RadioDocumentOps.h"
#include "rules/ChannelRules.h"
#include "rules/FrequencyRules.h"

#include <QTest>

namespace {
// WorkMode is written after BuildDefaultDocument, so the defaults are the same whichever mode is
// asked for.
RadioDocument DefaultDocument(int mode)
{
    RadioDocument doc;
    DocumentState state;
    BuildDefaultDocument(doc, state, FixedClock());
    doc.Data.WorkMode = static_cast<int16_t>(mode);
    return doc;
}
} // namespace

class TestChannelRules : public QObject {
    Q_OBJECT
private slots:
    // Ids 1 to 40 are named by their number, and 41 to 46 are memory channels named M1 to M6.
    void channelNames_data()
    {
        QTest::addColumn<int>("id");
        QTest::addColumn<QString>("name");
        QTest::newRow("numbered") << 7 << "7";
        QTest::newRow("last numbered") << 40 << "40";
        QTest::newRow("first memory") << 41 << "M1";
        QTest::newRow("last memory") << 46 << "M6";
    }
    // Each name must map back to the same id, so the mapping is checked in both directions.
    void channelNames()
    {
        QFETCH(int, id);
        QFETCH(QString, name);
        QCOMPARE(GetCHName(id), name);
        QCOMPARE(GetCHID(name), id);
    }
    void channelIdOfOtherTexts()
    {
        // Trailing blanks are ignored. Text that is not a number, or is empty, gives id 0.
        QCOMPARE(GetCHID(QStringLiteral("12  ")), 12);
        QCOMPARE(GetCHID(QStringLiteral("x")), 0);
        QCOMPARE(GetCHID(QString()), 0);
    }

    void groupEntries()
    {
        // CB offers ten letters A to J plus MEM, and HF offers nine plus MEM.
        QCOMPARE(GroupEntries(kModeCB), QStringList({"A", "B", "C", "D", "E", "F", "G", "H", "I", "J", "MEM"}));
        QCOMPARE(GroupEntries(kModeHF), QStringList({"A", "B", "C", "D", "E", "F", "G", "H", "I", "MEM"}));
        // ShownGroup maps HF group 10 (J, which HF lacks) and any negative group to 1. It keeps 11
        // for both modes and 10 for CB.
        QCOMPARE(ShownGroup(kModeHF, 10), 1);
        QCOMPARE(ShownGroup(kModeHF, 11), 11);
        QCOMPARE(ShownGroup(kModeCB, 10), 10);
        QCOMPARE(ShownGroup(kModeCB, -3), 1);
    }

    void workGroupOffersValidGroupsOnly()
    {
        RadioDocument doc = DefaultDocument(kModeCB);
        // Groups A and C of CB are marked invalid, so they drop out of the offered letters.
        doc.Data.Opt.GroupValid[0][1] = 0;
        doc.Data.Opt.GroupValid[0][3] = 0;
        // Group 5 is E. It is the third letter once A and C are gone, and it is selected by
        // letter.
        doc.Data.Opt.CBWorkGroup = 5;
        WorkGroupChoice choice = InitComboWorkGroup(doc);
        QCOMPARE(choice.letters, QStringList({"B", "D", "E", "F", "G", "H", "I", "J"}));
        QCOMPARE(choice.letters.at(choice.selected), QStringLiteral("E"));
        // The stored work group stops being valid: the first valid one is offered.
        doc.Data.Opt.CBWorkGroup = 3;
        choice = InitComboWorkGroup(doc);
        QCOMPARE(choice.selected, 0);
        // Storing letter B writes 2 into the CB work group only. The HF work group keeps its
        // default 1.
        StoreWorkGroup(doc, choice.letters.at(choice.selected));
        QCOMPARE(doc.Data.Opt.CBWorkGroup, int16_t(2));
        QCOMPARE(doc.Data.Opt.HFWorkGroup, int16_t(1));
        // HF has no group J.
        doc.Data.WorkMode = kModeHF;
        QVERIFY(!InitComboWorkGroup(doc).letters.contains(QStringLiteral("J")));
    }

    void referencesNameListedChannels()
    {
        // The default document already holds channel 1 in CB group B. AddChannel takes id, mode,
        // group and frequency. The valid list is sorted by id, though 9 was added before 3.
        RadioDocument doc = DefaultDocument(kModeCB);
        AddChannel(doc, 9, 0, 2, MHz(QStringLiteral("27.0")));
        AddChannel(doc, 3, 0, 2, MHz(QStringLiteral("27.1")));
        QCOMPARE(InitValidComboList(doc, 0, 2), QStringList({"1", "3", "9"}));
        doc.Data.Opt.EmgCh1[0][2] = 9;
        doc.Data.Opt.EmgCh2[0][2] = 200; // from a damaged image
        doc.Data.Opt.DwCh1[0][2] = 42;   // a memory channel is not offered
        doc.Data.Opt.DwCh2[0][2] = 3;
        // The shown order is EmgCh1, EmgCh2, DwCh1, DwCh2. Id 200 is not a channel and 42 is a
        // memory channel, so both show the first entry "1".
        auto shown = ShowValidComboText(doc, 0, 2, false);
        QCOMPARE(QStringList(shown.begin(), shown.end()), QStringList({"9", "1", "1", "3"}));
        QCOMPARE(doc.Data.Opt.EmgCh2[0][2], int16_t(200)); // shown only while filling
        // With the last argument true, the shown replacement is also written back. The unlisted
        // 200 and 42 become 1.
        shown = ShowValidComboText(doc, 0, 2, true);
        QCOMPARE(doc.Data.Opt.EmgCh2[0][2], int16_t(1));
        QCOMPARE(doc.Data.Opt.DwCh1[0][2], int16_t(1));
        // StoreReference parses the picked text, so "9" is stored as channel id 9 in DwCh2.
        StoreReference(doc, GroupReference::DwCh2, 0, 2, QStringLiteral("9"));
        QCOMPARE(doc.Data.Opt.DwCh2[0][2], int16_t(9));
    }

    void groupValid()
    {
        RadioDocument doc = DefaultDocument(kModeHF);
        for (int g = 2; g <= 9; ++g)
            doc.Data.Opt.GroupValid[1][g] = 0;
        // Group J is not a group of HF, so A is the only valid one.
        QCOMPARE(PickGroupValid(doc, 1, 1, 0), GroupValidOutcome::SnappedBack);
        QCOMPARE(doc.Data.Opt.GroupValid[1][1], int16_t(1));

        // Group E without numbered channels: made valid, it gets channel 1 at its default frequency.
        int slot = FindChannelSlot(doc, 1, 5, 1);
        DeleteChannelSlot(doc, slot, 1, 5);
        // Turning an empty group valid adds channel 1 to it. The receive field then reads
        // 28055000, the stored text of 28.055 MHz.
        QCOMPARE(PickGroupValid(doc, 1, 5, 1), GroupValidOutcome::StoredWithDefaultChannel);
        slot = FindChannelSlot(doc, 1, 5, 1);
        QVERIFY(slot);
        QCOMPARE(doc.Channels[1][slot][5].RxFreq.field().text(), QStringLiteral("28055000"));
        QCOMPARE(doc.Data.Opt.GroupValid[1][5], int16_t(1));
        // Now another group is valid: A may go.
        QCOMPARE(PickGroupValid(doc, 1, 1, 0), GroupValidOutcome::Stored);
        QCOMPARE(doc.Data.Opt.GroupValid[1][1], int16_t(0));
        // A group that still holds channels only changes its flag.
        const int16_t count = doc.Data.ChannelCount[1][1];
        // Setting A valid again keeps its channels, so ChannelCount does not change.
        QCOMPARE(PickGroupValid(doc, 1, 1, 1), GroupValidOutcome::Stored);
        QCOMPARE(doc.Data.ChannelCount[1][1], count);
    }

    void detailStore_data()
    {
        // Rows give the field, the position picked in its list, the entry text and the value
        // expected back. TSQ, REP and Scan store the position. Roger, BOT and Call parse the
        // number from the text, and their off text in either language stores 0. Mode maps LSB to 3
        // and an unknown name to 0.
        QTest::addColumn<int>("field");
        QTest::addColumn<int>("position");
        QTest::addColumn<QString>("entry");
        QTest::addColumn<int>("stored");
        QTest::newRow("TSQ position") << int(DetailField::Tsq) << 142 << "D_104(754N)" << 142;
        QTest::newRow("REP minus") << int(DetailField::Rep) << 2 << "-" << 2;
        QTest::newRow("Scan Del") << int(DetailField::Scan) << 0 << "Del" << 0;
        QTest::newRow("Roger by number") << int(DetailField::Roger) << 2 << "5" << 5;
        QTest::newRow("Roger off") << int(DetailField::Roger) << 0 << "OFF" << 0;
        QTest::newRow("BOT by number") << int(DetailField::Bot) << 1 << "16" << 16;
        QTest::newRow("Call off in Chinese") << int(DetailField::Call) << 0 << "关" << 0;
        QTest::newRow("Mode by name") << int(DetailField::Mode) << 1 << "LSB" << 3;
        QTest::newRow("Mode unknown") << int(DetailField::Mode) << 0 << "xx" << 0;
    }
    void detailStore()
    {
        QFETCH(int, field);
        QFETCH(int, position);
        QFETCH(QString, entry);
        QFETCH(int, stored);
        ChannelRecord ch;
        // Roger, BOT and Call start at 7, so an expected 0 proves that storing an off entry
        // overwrote them.
        ch.RogerTone = ch.BotCode = ch.CallCode = 7;
        StoreDetail(ch, DetailField(field), position, entry);
        QCOMPARE(int(DetailValue(ch, DetailField(field))), stored);
    }

    // Values from a file or an image select the first entry and are kept until a pick.
    void untrustedValuesShowTheFirstEntry()
    {
        // FixedListPosition takes a value and the list size. Anything outside 0 to size-1 gives
        // position 0, and 142 of 143 entries is kept.
        QCOMPARE(FixedListPosition(200, 143), 0);
        QCOMPARE(FixedListPosition(-1, 2), 0);
        QCOMPARE(FixedListPosition(142, 143), 142);
        const QStringList rogers{"OFF", "1", "3"};
        // NumberedListPosition finds the entry whose text is the number. A number with no entry,
        // such as 2, 200 or 255, gives position 0.
        QCOMPARE(NumberedListPosition(rogers, 200), 0);
        QCOMPARE(NumberedListPosition(rogers, 255), 0);
        QCOMPARE(NumberedListPosition(rogers, 2), 0); // no longer defined
        QCOMPARE(NumberedListPosition(rogers, 3), 2);
        QCOMPARE(NumberedListPosition(rogers, 0), 0);
    }

    void dependentLists()
    {
        RadioDocument doc = DefaultDocument(kModeCB);
        // The default document defines roger sequences 1 to 5, and the first item is the off text
        // passed in.
        QCOMPARE(RogerList(doc.Data, "OFF"), QStringList({"OFF", "1", "2", "3", "4", "5"}));
        // Sequence 8 is listed only after it gets both a recycle value and a step length. Sequence
        // 7 has a recycle value but no length, so it is not listed.
        doc.Data.RogerSeq[2].Recycle = 0; // never plays
        doc.Data.RogerSeq[7].Recycle = 1; // no tone with a length
        doc.Data.RogerSeq[8].Recycle = 2;
        doc.Data.RogerSeq[8].Tone[14].Length = 1;
        QCOMPARE(RogerList(doc.Data, "OFF"), QStringList({"OFF", "1", "3", "4", "5", "8"}));

        // Default autodial memories are empty. A code of "#" counts as filled, but one of blanks
        // only does not.
        QCOMPARE(CodeList(doc.Data, "OFF"), QStringList({"OFF"}));
        doc.Data.Opt.AutodialCode[3].set(QStringLiteral("123"));
        doc.Data.Opt.AutodialCode[16].set(QStringLiteral("#"));
        doc.Data.Opt.AutodialCode[5].set(QStringLiteral("   "));
        QCOMPARE(CodeList(doc.Data, "关"), QStringList({"关", "3", "16"}));

        // Passing true drops PA. Disabling FM (0) and LSB (3) removes them, while PA stays.
        QCOMPARE(ModeList(doc.Data, false), QStringList({"FM", "AM", "USB", "LSB", "PA"}));
        QCOMPARE(ModeList(doc.Data, true), QStringList({"FM", "AM", "USB", "LSB"}));
        doc.Data.Opt.ModeEnable[0] = 0;
        doc.Data.Opt.ModeEnable[3] = 0;
        QCOMPARE(ModeList(doc.Data, false), QStringList({"AM", "USB", "PA"}));
    }

    void publicLock()
    {
        // Exactly 9 detail fields are locked for public use, and the five named below never are.
        int locked = 0;
        for (int f = 0; f < kDetailFieldCount; ++f)
            locked += IsPublicLocked(DetailField(f)) ? 1 : 0;
        QCOMPARE(locked, 9);
        for (DetailField f :
             {DetailField::Tsq, DetailField::Busy, DetailField::Rep, DetailField::Public, DetailField::Scan})
            QVERIFY(!IsPublicLocked(f));
    }

    void rowChannel()
    {
        // RowChannel takes a group, or kMemoryView, and a row. Default HF group A holds only
        // channel 1.
        RadioDocument doc = DefaultDocument(kModeHF);
        QCOMPARE(RowChannel(doc, 1, 1)->ChId, int16_t(1));
        QVERIFY(!RowChannel(doc, 1, 2));
        // Memory row 2 is channel 42 (M2), held at slot 2 of group 1 of the current mode. Row 7
        // lies past the six memories.
        QCOMPARE(RowChannel(doc, kMemoryView, 2)->ChId, int16_t(42));
        QVERIFY(RowChannel(doc, kMemoryView, 2) == &doc.Channels[1][2][1]);
        QVERIFY(!RowChannel(doc, kMemoryView, 7));
        // Group 12 and row 0 are out of range and give null.
        QVERIFY(!RowChannel(doc, 12, 1));
        QVERIFY(!RowChannel(doc, 1, 0));
    }
};

QTEST_APPLESS_MAIN(TestChannelRules)
#include "tst_ChannelRules.moc"
