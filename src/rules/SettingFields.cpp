/*
 * Turns a setting's stored number into the text its row's `ValueReading` calls for, with one case
 * per `ValueKind`. Lists that depend on the document are built from `record`, and the DTMF D-key
 * list comes from the DTMF rules. A value that no item or name stands for falls back to its
 * digits.
 */
#include "rules/SettingFields.h"

#include "document/GroupNames.h"
#include "document/ModulationNames.h"
#include "document/Numbers.h"
#include "rules/DtmfRules.h"

#include <QStringList>

namespace {

// The item at the stored index; a value no item stands for reads as stored.
QString item(const QStringList& items, int stored)
{
    // An index below 0 or past the last item reads as its digits, so a stored 5 in a two-item list
    // gives "5".
    return stored >= 0 && stored < items.size() ? items[stored] : QString::number(stored);
}

} // namespace

QString SettingValueText(const SettingField& field, int stored, const DataRecord& record, int language)
{
    const ValueReading& value = field.value;
    switch (value.kind) {
    // Number and Text, and any kind the switch does not return for, read as the plain number after
    // the switch.
    case ValueKind::Number:
    case ValueKind::Text:
        break;
    case ValueKind::OffOn:
        return item({Text(FeatureText::OffUpper, language), Text(FeatureText::OnUpper, language)}, stored);
    case ValueKind::ChannelOffOn:
        return item({Text(ChannelText::Off, language), Text(ChannelText::On, language)}, stored);
    case ValueKind::WindowList:
        return item(OptSelectorItems(value.list, record, language), stored);
    case ValueKind::Tot:
        // With step 10, a stored 7 fills the seconds text with 70.
        return stored == 0 ? Text(FeatureText::OffMixed, language)
                           : Text(DiffText::Seconds, language).arg(stored * value.step);
    case ValueKind::Reference:
        return stored == 0 ? Text(FeatureText::OffUpper, language) : QString::number(stored);
    case ValueKind::Modulation:
        // Only 0..4 have mode names; other values print as digits.
        return stored >= 0 && stored <= 4 ? ModeName(static_cast<int16_t>(stored)) : QString::number(stored);
    case ValueKind::Tenths:
        // A stored 125 reads as "12.5".
        return FormatFixed(stored / 10.0, 1);
    case ValueKind::TxOffsetMHz:
        return TxOffsetText(stored) + QLatin1Char(' ') + Text(FeatureText::MHz, language);
    case ValueKind::ChannelName:
        // 1..40 by number, 41..46 as M1..M6
        return stored > kNumberedChannels && stored <= kMaxChannels
                   ? QStringLiteral("M%1").arg(stored - kNumberedChannels)
                   : QString::number(stored);
    case ValueKind::GroupLetter:
        return stored >= 1 && stored <= kGroupCount ? GroupLetter(static_cast<int16_t>(stored))
                                                    : QString::number(stored);
    case ValueKind::ChannelView:
        return item({QStringLiteral("CH"), QStringLiteral("MEM")}, stored);
    case ValueKind::Scaled:
        return QString::number(stored * value.step);
    case ValueKind::DtmfDKeyList:
        return item(DtmfEncodeItems(DtmfEncodeField::DKey, language), stored);
    case ValueKind::RssiThreshold:
        // The field shows one more than it stores, so a stored 0 reads as "1".
        return QString::number(stored + 1);
    }
    return QString::number(stored);
}
