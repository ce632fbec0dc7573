#pragma once

#include <QStringList>

#include <cstdint>

struct OptionRecord;
struct RadioDocument;

// Whether any of FM, AM, USB and LSB is enabled: without one, a channel has no radio mode.
bool AnyRadioModeEnabled(const OptionRecord& opt);
// The modulation a channel keeps under the enabled ones: its own if enabled, else the first enabled.
int16_t CoerceMode(const OptionRecord& opt, int16_t mode);
// The names FillModeList puts into a selector, in order.
QStringList ModeListItems(const OptionRecord& opt, bool withoutPa);
// Channel-table half of CoerceAllChannelModes; the channel window refreshes its own selector.
void CoerceAllChannelModes(RadioDocument& doc);
