// The simulator's --demo radio: a first read from it must visibly change the channel
// window, so its memory holds several valid groups of channels in the band.
#include "DemoChannels.h"
#include "RadioSimulator.h"

#include "document/ToneCodes.h"
#include "image/MemoryImage.h"
#include "rules/FrequencyRules.h"

#include <QTest>

#include <memory>

namespace {
// Looks a channel up by its id among the occupied slots of one group. Slots run from 1 up to that
// group's stored ChannelCount, and the array is indexed mode, slot, group. Returns null when no
// slot in that range holds the id.
const ChannelRecord* channel(const RadioDocument& doc, int mode, int group, int id)
{
    for (int slot = 1; slot <= doc.Data.ChannelCount[mode][group]; ++slot)
        if (doc.Channels[mode][slot][group].ChId == id)
            return &doc.Channels[mode][slot][group];
    return nullptr;
}
} // namespace

class DemoRadioTest : public QObject {
    Q_OBJECT
private slots:
    void demoMemoryHoldsGroupsOfChannels_data();
    void demoMemoryHoldsGroupsOfChannels();
};

// Each row gives a mode and a group, how many numbered channels the demo memory puts there,
// channel 1's shown receive frequency and modulation code, and channel 2's TSQ code. The rows use
// mode 1 for HF and mode 0 for CB.
void DemoRadioTest::demoMemoryHoldsGroupsOfChannels_data()
{
    QTest::addColumn<int>("mode");
    QTest::addColumn<int>("group");
    QTest::addColumn<int>("count");
    QTest::addColumn<QString>("first");
    QTest::addColumn<int>("modulation");
    QTest::addColumn<int>("secondTone");
    // The expected tone is the position of the 88.5 Hz entry in ToneCodeList, so it follows that
    // list's order.
    const int tone = int(ToneCodeList().indexOf(QStringLiteral("C_008(88.5Hz)")));
    QTest::newRow("HF A: FM repeaters with tone") << 1 << 1 << 6 << "29.6000" << 0 << tone;
    QTest::newRow("HF B: SSB") << 1 << 2 << 6 << "28.3000" << 2 << 0;
    QTest::newRow("HF C: AM") << 1 << 3 << 3 << "29.0000" << 1 << 0;
    QTest::newRow("CB A: all CEPT channels in FM") << 0 << 1 << 40 << "26.9650" << 0 << 0;
    QTest::newRow("CB B: AM") << 0 << 2 << 10 << "26.9650" << 1 << 0;
}

void DemoRadioTest::demoMemoryHoldsGroupsOfChannels()
{
    QFETCH(int, mode);
    QFETCH(int, group);
    QFETCH(int, count);
    QFETCH(QString, first);
    QFETCH(int, modulation);
    QFETCH(int, secondTone);
    // The demo image must differ from the plain factory image of the same mode before its decoded
    // content is checked.
    const MemoryImage memory = FactoryMemory(mode, true);
    QVERIFY(memory != FactoryMemory(mode, false));
    auto doc = std::make_unique<RadioDocument>();
    DocumentState state;
    DecodeImage(memory, *doc, state);
    QCOMPARE(int(doc->Data.Opt.GroupValid[mode][group]), 1);
    int numbered = 0;
    // Only ids 1 to kNumberedChannels are counted, so memory channels in the group do not add to
    // the count.
    for (int id = 1; id <= kNumberedChannels; ++id)
        numbered += channel(*doc, mode, group, id) ? 1 : 0;
    QCOMPARE(numbered, count);
    const ChannelRecord* one = channel(*doc, mode, group, 1);
    QVERIFY(one);
    // Every frequency lies in the band, as the grid shows it.
    const Band band = BandOf(WorkModeOf(mode));
    QCOMPARE(ShowStoredFrequency(one->RxFreq, band).text, first);
    // Ids 1 to count are each expected to be present and to give no frequency message for the band
    // of this mode.
    for (int id = 1; id <= count; ++id)
        QCOMPARE(ShowStoredFrequency(channel(*doc, mode, group, id)->RxFreq, band).verdict.message,
                 FrequencyMessage::None);
    QCOMPARE(int(one->Modulation), modulation);
    QCOMPARE(int(channel(*doc, mode, group, 2)->TsqCode), secondTone);
}

QTEST_GUILESS_MAIN(DemoRadioTest)
#include "tst_DemoRadio.moc"
