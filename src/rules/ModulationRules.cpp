/*
 * Keeps channel modulations within the modes the option record enables. ModeEnable has five
 * entries: indexes 0..3 are the radio modes that ModeName names, and index 4 is PA.
 * AnyRadioModeEnabled and the radio part of ModeListItems look only at 0..3, while CoerceMode also
 * accepts PA. CoerceAllChannelModes runs CoerceMode over every stored channel of both work modes,
 * so it belongs after any change to ModeEnable.
 */
#include "rules/ModulationRules.h"

#include "document/DataRecord.h"
#include "document/ModulationNames.h"

#include <algorithm>

bool AnyRadioModeEnabled(const OptionRecord& opt)
{
    for (int16_t i = 0; i <= 3; ++i) {
        if (opt.ModeEnable[i] > 0)
            return true;
    }
    return false;
}

int16_t CoerceMode(const OptionRecord& opt, int16_t mode)
{
    // The first enabled entry of 0..4 is the fallback. If only 1 and 4 are enabled, a stored 0
    // becomes 1; with nothing enabled, every mode becomes 0.
    int16_t first = 0;
    for (int16_t i = 0; i <= 4; ++i) {
        if (opt.ModeEnable[i] > 0) {
            first = i;
            break;
        }
    }
    if (mode >= 0 && mode <= 4 && opt.ModeEnable[mode] > 0)
        return mode;
    return first;
}

QStringList ModeListItems(const OptionRecord& opt, bool withoutPa)
{
    QStringList items;
    for (int i = 0; i <= 3; ++i)
        if (opt.ModeEnable[i] > 0)
            items << ModeName(static_cast<int16_t>(i));
    // PA is listed last, and only when withoutPa is false.
    if (!withoutPa && opt.ModeEnable[4] > 0)
        items << QStringLiteral("PA");
    return items;
}

void CoerceAllChannelModes(RadioDocument& doc)
{
    for (int mode = 0; mode <= 1; ++mode)
        for (int group = 1; group <= kGroupCount; ++group) {
            // The clamp keeps a damaged count from reaching past the kMaxChannels slots.
            const int count = std::clamp<int>(doc.Data.ChannelCount[mode][group], 0, kMaxChannels);
            for (int pos = 1; pos <= count; ++pos) {
                ChannelRecord& ch = doc.Channels[mode][pos][group];
                ch.Modulation = CoerceMode(doc.Data.Opt, ch.Modulation);
            }
        }
}
