/*
 * Fills a document with fixed demo channel lists for one of two band slots. `fillGroup` does the
 * common work for each group: it removes the group's numbered channels, adds the given list as
 * channels 1, 2, 3 and so on, sets each channel's modulation and tone codes, and marks the group
 * valid. In the CB branch, groups 1 and 2 are first cleared with empty lists and then filled
 * directly from the `kCept` table. Every added channel is edited by reading back the slot at the
 * group's channel count.
 */
#include "DemoChannels.h"

#include "document/DataRecord.h"
#include "document/RadioDocumentOps.h"
#include "document/ToneCodes.h"

#include <QStringList>

#include <initializer_list>

namespace {

// Modulation codes as stored in `ChannelRecord::Modulation`.
constexpr int16_t kFM = 0, kAM = 1, kUSB = 2, kLSB = 3;

struct DemoChannel {
    int64_t hz;
    int16_t modulation;
    bool tone; // QT 88.5 Hz, as 10 m repeaters ask for
};

// The CEPT channel plan, channels 1 to 40 in Hz.
constexpr int64_t kCept[] = {26'965'000, 26'975'000, 26'985'000, 27'005'000, 27'015'000, 27'025'000, 27'035'000,
                             27'055'000, 27'065'000, 27'075'000, 27'085'000, 27'105'000, 27'115'000, 27'125'000,
                             27'135'000, 27'155'000, 27'165'000, 27'175'000, 27'185'000, 27'205'000, 27'215'000,
                             27'225'000, 27'255'000, 27'235'000, 27'245'000, 27'265'000, 27'275'000, 27'285'000,
                             27'295'000, 27'305'000, 27'315'000, 27'325'000, 27'335'000, 27'345'000, 27'355'000,
                             27'365'000, 27'375'000, 27'385'000, 27'395'000, 27'405'000};

// Number of occupied slots in a group. Slots are indexed from 1, so the count is also the index of
// the last occupied slot.
int count(const RadioDocument& doc, int mode, int group)
{
    return doc.Data.ChannelCount[mode][group];
}

// Position of the 88.5 Hz entry in `ToneCodeList`. `QStringList::indexOf` gives -1 if the entry is
// not in the list, and -1 would then be stored unchanged as the code.
int toneCode()
{
    return int(ToneCodeList().indexOf(QStringLiteral("C_008(88.5Hz)")));
}

// Replaces the numbered channels of a group (its memory channels stay) by the list, from 1 on.
void fillGroup(RadioDocument& doc, int mode, int group, std::initializer_list<DemoChannel> channels)
{
    // Walks from the highest slot down. If `DeleteChannelSlot` closes the gap, only slots already
    // checked move, so none are skipped.
    for (int slot = count(doc, mode, group); slot >= 1; --slot)
        if (doc.Channels[mode][slot][group].ChId <= kNumberedChannels)
            DeleteChannelSlot(doc, slot, mode, group);
    int number = 1;
    for (const DemoChannel& c : channels) {
        AddChannel(doc, number, mode, group, Frequency::fromHz(c.hz));
        // Reads back the record at the group's channel count, taking the last occupied slot as the
        // channel just added.
        ChannelRecord& ch = doc.Channels[mode][count(doc, mode, group)][group];
        ch.Modulation = c.modulation;
        // The same code goes into both `TsqCode` and `EncCode`, so a tone channel both decodes and
        // sends 88.5 Hz; 0 leaves both off.
        ch.TsqCode = ch.EncCode = int16_t(c.tone ? toneCode() : 0);
        ++number;
    }
    // Set even for an empty list, so a group that was only cleared still counts as valid.
    doc.Data.Opt.GroupValid[mode][group] = 1;
}

} // namespace

// Any `workMode` other than 0 selects slot 1. The slot is the first index of both `Channels` and
// `ChannelCount`. Only groups 1 to 3 are touched.
void AddDemoChannels(RadioDocument& doc, int workMode)
{
    const int mode = workMode == 0 ? 0 : 1;
    if (mode == 0) {
        // Group A: all forty CEPT channels in FM; B: the first ten in AM; C: SSB on 36 to 40.
        fillGroup(doc, mode, 1, {});
        // Channel n+1 gets `kCept[n]`: channel 1 is 26,965,000 Hz and channel 40 is 27,405,000 Hz.
        for (int n = 0; n < 40; ++n) {
            AddChannel(doc, n + 1, mode, 1, Frequency::fromHz(kCept[n]));
            ChannelRecord& ch = doc.Channels[mode][count(doc, mode, 1)][1];
            ch.Modulation = kFM;
            ch.TsqCode = ch.EncCode = 0;
        }
        fillGroup(doc, mode, 2, {});
        for (int n = 0; n < 10; ++n) {
            AddChannel(doc, n + 1, mode, 2, Frequency::fromHz(kCept[n]));
            ChannelRecord& ch = doc.Channels[mode][count(doc, mode, 2)][2];
            ch.Modulation = kAM;
            ch.TsqCode = ch.EncCode = 0;
        }
        // These five take numbers 1 to 5 in group 3. Their frequencies are those of `kCept`
        // channels 35, 36, 37, 38 and 40.
        fillGroup(doc, mode, 3,
                  {{27'355'000, kUSB, false},
                   {27'365'000, kUSB, false},
                   {27'375'000, kLSB, false},
                   {27'385'000, kLSB, false},
                   {27'405'000, kUSB, false}});
        return;
    }
    // Channel 1 (29,600,000 Hz) and channel 6 (29,510,000 Hz) have no tone; channels 2 to 5 carry
    // the 88.5 Hz tone.
    fillGroup(doc, mode, 1,
              {{29'600'000, kFM, false},
               {29'620'000, kFM, true},
               {29'640'000, kFM, true},
               {29'660'000, kFM, true},
               {29'680'000, kFM, true},
               {29'510'000, kFM, false}});
    fillGroup(doc, mode, 2,
              {{28'300'000, kUSB, false},
               {28'365'000, kUSB, false},
               {28'400'000, kUSB, false},
               {28'485'000, kUSB, false},
               {28'500'000, kUSB, false},
               {28'060'000, kLSB, false}});
    fillGroup(doc, mode, 3, {{29'000'000, kAM, false}, {29'010'000, kAM, false}, {29'020'000, kAM, false}});
}
