#include "DemoChannels.h"

#include "document/DataRecord.h"
#include "document/RadioDocumentOps.h"
#include "document/ToneCodes.h"

#include <QStringList>

#include <initializer_list>

namespace {

constexpr int16_t kFM = 0, kAM = 1, kUSB = 2, kLSB = 3;

struct DemoChannel {
    const char* mhz;
    int16_t modulation;
    bool tone; // QT 88.5 Hz, as 10 m repeaters ask for
};

// The CEPT channel plan, channels 1 to 40 in MHz.
constexpr const char* kCept[] = {
    "26.9650", "26.9750", "26.9850", "27.0050", "27.0150", "27.0250", "27.0350", "27.0550", "27.0650", "27.0750",
    "27.0850", "27.1050", "27.1150", "27.1250", "27.1350", "27.1550", "27.1650", "27.1750", "27.1850", "27.2050",
    "27.2150", "27.2250", "27.2550", "27.2350", "27.2450", "27.2650", "27.2750", "27.2850", "27.2950", "27.3050",
    "27.3150", "27.3250", "27.3350", "27.3450", "27.3550", "27.3650", "27.3750", "27.3850", "27.3950", "27.4050"};

int count(const RadioDocument& doc, int mode, int group)
{
    return doc.Data.ChannelCount[mode][group];
}

int toneCode()
{
    return int(ToneCodeList().indexOf(QStringLiteral("C_008(88.5Hz)")));
}

// Replaces the numbered channels of a group (its memory channels stay) by the list, from 1 on.
void fillGroup(RadioDocument& doc, int mode, int group, std::initializer_list<DemoChannel> channels)
{
    for (int slot = count(doc, mode, group); slot >= 1; --slot)
        if (doc.Channels[mode][slot][group].ChId <= kNumberedChannels)
            DeleteChannelSlot(doc, slot, mode, group);
    int number = 1;
    for (const DemoChannel& c : channels) {
        AddChannel(doc, number, mode, group, QString::fromLatin1(c.mhz));
        ChannelRecord& ch = doc.Channels[mode][count(doc, mode, group)][group];
        ch.Modulation = c.modulation;
        ch.TsqCode = ch.EncCode = int16_t(c.tone ? toneCode() : 0);
        ++number;
    }
    doc.Data.Opt.GroupValid[mode][group] = 1;
}

} // namespace

void AddDemoChannels(RadioDocument& doc, int workMode)
{
    const int mode = workMode == 0 ? 0 : 1;
    if (mode == 0) {
        // Group A: all forty CEPT channels in FM; B: the first ten in AM; C: SSB on 36 to 40.
        fillGroup(doc, mode, 1, {});
        for (int n = 0; n < 40; ++n) {
            AddChannel(doc, n + 1, mode, 1, QString::fromLatin1(kCept[n]));
            ChannelRecord& ch = doc.Channels[mode][count(doc, mode, 1)][1];
            ch.Modulation = kFM;
            ch.TsqCode = ch.EncCode = 0;
        }
        fillGroup(doc, mode, 2, {});
        for (int n = 0; n < 10; ++n) {
            AddChannel(doc, n + 1, mode, 2, QString::fromLatin1(kCept[n]));
            ChannelRecord& ch = doc.Channels[mode][count(doc, mode, 2)][2];
            ch.Modulation = kAM;
            ch.TsqCode = ch.EncCode = 0;
        }
        fillGroup(doc, mode, 3,
                  {{"27.3550", kUSB, false},
                   {"27.3650", kUSB, false},
                   {"27.3750", kLSB, false},
                   {"27.3850", kLSB, false},
                   {"27.4050", kUSB, false}});
        return;
    }
    fillGroup(doc, mode, 1,
              {{"29.6000", kFM, false},
               {"29.6200", kFM, true},
               {"29.6400", kFM, true},
               {"29.6600", kFM, true},
               {"29.6800", kFM, true},
               {"29.5100", kFM, false}});
    fillGroup(doc, mode, 2,
              {{"28.3000", kUSB, false},
               {"28.3650", kUSB, false},
               {"28.4000", kUSB, false},
               {"28.4850", kUSB, false},
               {"28.5000", kUSB, false},
               {"28.0600", kLSB, false}});
    fillGroup(doc, mode, 3, {{"29.0000", kAM, false}, {"29.0100", kAM, false}, {"29.0200", kAM, false}});
}
