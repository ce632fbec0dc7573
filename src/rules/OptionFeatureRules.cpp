/*
 * Connects the option page's editors, identified by OptId ids, to int16_t fields of DataRecord.
 * OptFeatField finds the field: the mode enables directly, everything else through its
 * SettingField. OptSelectorItems builds the items, and OptShownIndex and SaveOptFeat convert
 * between stored value and item by the same per-kind rule, so the three must agree. The Leave
 * functions correct an edit box's text when focus leaves it and return the text to show together
 * with the scaled value to store. ApplyModeEnable and ReselectPublicMode keep the channel and
 * public modes valid after an enable changes.
 */
#include "rules/OptionFeatureRules.h"

#include "document/DataRecord.h"
#include "document/ModulationNames.h"
#include "document/Numbers.h"
#include "i18n/FeatureTexts.h"
#include "rules/DtmfRules.h"
#include "rules/ModulationRules.h"
#include "rules/RogerBeepRules.h"
#include "rules/SettingFields.h"

#include <algorithm>
#include <cmath>
#include <type_traits>

namespace {

constexpr int kClarifierLimit = 1000;
constexpr int kRssiTop = 35;

QStringList texts(std::initializer_list<FeatureText> keys, int language)
{
    QStringList items;
    for (FeatureText key : keys)
        items << Text(key, language);
    return items;
}

// Inclusive at both ends: numbers(1, 32) gives 32 items.
QStringList numbers(int from, int to)
{
    QStringList items;
    for (int i = from; i <= to; ++i)
        items << QString::number(i);
    return items;
}

// The TOT list goes in steps of 30 s, three stored tens of seconds each.
constexpr int kTotListStep = 3;

// How a selector's item stands for the stored value, from how its row reads the value: a
// number or a reference by its text, the public mode by its name, TOT by the list's step
// (the remainder dropped: a stored 7 selects the item of 60 s), the rest by index. The mode
// enables, check boxes without a row, go by index too.
ValueKind readingOf(int id)
{
    const SettingField* field = SettingOfEditor(id);
    // Ids without a setting field, such as the mode enables, read as OffOn and so go by index.
    return field ? field->value.kind : ValueKind::OffOn;
}

bool byText(ValueKind kind)
{
    return kind == ValueKind::Number || kind == ValueKind::Reference;
}

// The texts of the stored values first, first + step, ... in the row's reading.
QStringList valueTexts(int id, int first, int last, int step, const DataRecord& data, int language)
{
    QStringList items;
    for (int v = first; v <= last; v += step)
        items << SettingValueText(*SettingOfEditor(id), v, data, language);
    return items;
}

int indexOr0(int index, int count)
{
    // Any index outside 0..count-1 becomes item 0.
    return index >= 0 && index < count ? index : 0;
}

// A number written with the fixed decimals the field shows, clamped to its range; the
// fallback text when it is not a number.
QString correctedText(const QString& text, double low, double high, int decimals, const QString& fallback)
{
    // With range 1.2..20.0 and one decimal, "25" becomes "20.0". A text that does not parse
    // returns the fallback unchanged.
    const std::optional<double> value = ParseNumber(text);
    if (!value)
        return fallback;
    return FormatFixed(std::clamp(*value, low, high), decimals);
}

long scaled(const QString& text, double factor)
{
    // Rounds to the nearest whole number, and an unparsable text counts as 0: "1.5" × 10 gives 15.
    return std::lround(ParseNumber(text).value_or(0.0) * factor);
}

} // namespace

int16_t* OptFeatField(DataRecord& data, int id)
{
    // The ids FmEnable..PaEnable map by offset onto ModeEnable[0..4], so these ids must stay
    // contiguous and in that order.
    if (id >= OptId::FmEnable && id <= OptId::PaEnable)
        return &data.Opt.ModeEnable[id - OptId::FmEnable];
    const SettingField* field = SettingOfEditor(id);
    if (field == nullptr)
        return nullptr;
    int16_t* stored = nullptr;
    VisitSetting(
        *field,
        [&stored](auto& value) {
            // Only a setting stored as int16_t yields a pointer. Settings of any other type leave
            // nullptr, and callers then skip the id.
            if constexpr (std::is_same_v<std::remove_cvref_t<decltype(value)>, int16_t>)
                stored = &value;
        },
        data);
    return stored;
}

const int16_t* OptFeatField(const DataRecord& data, int id)
{
    // One table of ids serves reading and writing.
    return OptFeatField(const_cast<DataRecord&>(data), id);
}

QStringList OptSelectorItems(int id, const DataRecord& data, int language)
{
    switch (id) {
    case OptId::Tot:
        // Off, 30s .. 600s
        return valueTexts(id, 0, 20 * kTotListStep, kTotListStep, data, language);
    case OptId::TxDisplay:
        return texts({FeatureText::TxDisplayFrequency, FeatureText::TxDisplaySwr, FeatureText::TxDisplayTot,
                      FeatureText::TxDisplayBattery},
                     language);
    case OptId::Mic:
        return valueTexts(id, 1, 36, 1, data, language);
    case OptId::AsqLevel:
        return valueTexts(id, 1, 9, 1, data, language);
    case OptId::Nog:
        // 33 items: Off, then 1..32, with item i standing for stored i.
        return QStringList{Text(FeatureText::OffMixed, language)} + numbers(1, 32);
    case OptId::Color:
        return texts({FeatureText::ColorWhite, FeatureText::ColorBlue, FeatureText::ColorGreen, FeatureText::ColorRed,
                      FeatureText::ColorYellow, FeatureText::ColorPurple, FeatureText::ColorCyan},
                     language);
    case OptId::ScanMode:
        return texts({FeatureText::ScanSquelch, FeatureText::ScanTime}, language);
    case OptId::Fin:
        return {Text(FeatureText::OffMixed, language), QStringLiteral("R"), QStringLiteral("T"), QStringLiteral("RT")};
    case OptId::FreqCh:
        return texts({FeatureText::FreqChChannel, FeatureText::FreqChFrequency}, language);
    case OptId::PubBot:
    case OptId::PubEot:
    case OptId::PubCall:
        return DtmfCodeListItems(data.Opt, language);
    case OptId::PubHiCut:
    case OptId::PubNbAnl:
    case OptId::PubEcho:
    case OptId::PubAdd10k:
        return valueTexts(id, 0, 1, 1, data, language);
    case OptId::PubRoger:
        return RogerListItems(data, language);
    case OptId::PubMode:
        return ModeListItems(data.Opt, false);
    default:
        return {};
    }
}

int OptShownIndex(int id, const DataRecord& data, const QStringList& items)
{
    const int16_t* field = OptFeatField(data, id);
    if (!field || items.isEmpty())
        return 0;
    const int count = int(items.size());
    const ValueKind kind = readingOf(id);
    if (byText(kind))
        return std::max(0, int(items.indexOf(QString::number(*field))));
    if (kind == ValueKind::Tot)
        return indexOr0(*field / kTotListStep, count);
    if (kind == ValueKind::Modulation) {
        // A stored mode outside 0..4 shows as FM. A name missing from the items, for instance a
        // disabled mode, shows item 0.
        const QString name = (*field >= 0 && *field <= 4) ? ModeName(*field) : QStringLiteral("FM");
        return std::max(0, int(items.indexOf(name)));
    }
    return indexOr0(*field, count);
}

bool SaveOptFeat(DataRecord& data, int id, int index, const QString& text)
{
    int16_t* field = OptFeatField(data, id);
    if (!field)
        return false;
    const ValueKind kind = readingOf(id);
    if (byText(kind))
        *field = ToIntOr(text, 0);
    else if (kind == ValueKind::Tot)
        *field = int16_t(index * kTotListStep);
    else if (kind == ValueKind::Modulation)
        *field = ModeIndex(text);
    else
        *field = int16_t(index);
    return true;
}

void LimitClarifiers(OptionRecord& opt)
{
    // Both clarifiers are clamped to -1000..1000.
    opt.Rtix = int16_t(std::clamp<int>(opt.Rtix, -kClarifierLimit, kClarifierLimit));
    opt.Ttix = int16_t(std::clamp<int>(opt.Ttix, -kClarifierLimit, kClarifierLimit));
}

SwrMaxResult LeaveSwrMax(const QString& text)
{
    // "25" shows as "20.0" and stores 200. An unparsable text shows as "20.0".
    const QString shown = correctedText(text, 1.2, 20.0, 1, QStringLiteral("20.0"));
    return {shown, int16_t(scaled(shown, 10))};
}

VoltResult LeaveVolt(const QString& minText, const QString& maxText, bool leftMin)
{
    QString minShown = minText;
    QString maxShown = maxText;
    // Only the box that was left is corrected. If the two then stand the wrong way round, they
    // swap, so min ≤ max. Leaving min at "16" with max "12" shows min "12" and max "16.0", storing
    // 120 and 160.
    QString& left = leftMin ? minShown : maxShown;
    left = correctedText(left, 9.0, 17.0, 1, QStringLiteral("9.0"));
    if (ParseNumber(maxShown).value_or(0.0) < ParseNumber(minShown).value_or(0.0))
        std::swap(minShown, maxShown);
    return {minShown, maxShown, int16_t(scaled(minShown, 10)), int16_t(scaled(maxShown, 10))};
}

TxOffsetResult LeaveTxOffset(const QString& text)
{
    // The stored value counts 0.0001 of the shown unit and the text has four decimals: "0.6" shows
    // as "0.6000" and stores 6000.
    const QString shown = correctedText(text, 0.0001, kTxOffsetLimit / 10000.0, 4, TxOffsetText(kTxOffsetLimit));
    return {shown, int32_t(scaled(shown, 10000))};
}

QString LeaveRssi(DataRecord& data, int field, const QString& text)
{
    // The twelve levels form two rows of six (0..5 and 6..11); the shown number is the stored
    // level plus 1.
    if (field < 0 || field > 11)
        return QString();
    BasedArray<int16_t, 0, 11>& levels = data.RssiLevel;
    if (IsDigitsOnly(text.trimmed())) {
        // The typed number minus 1 is clamped to 0..35.
        const int v = std::clamp(ToIntOr(text, 0) - 1, 0, kRssiTop);
        const bool first = field == 0 || field == 6;
        const bool last = field == 5 || field == 11;
        const bool aboveLeft = first || levels[field - 1] < v;
        const bool belowRight = last || v < levels[field + 1];
        // A level is taken only if it lies strictly between its neighbours in the same row. With
        // neighbours stored at 10 and 20, a typed "16" stores 15, while a typed "25" (24) is
        // refused and the old level is shown again.
        if (aboveLeft && belowRight)
            levels[field] = int16_t(v);
    }
    return QString::number(levels[field] + 1);
}

QString SwrMaxText(int16_t stored)
{
    // The SWR limit is stored in tenths, so 200 shows as "20.0".
    return FormatFixed(stored / 10.0, 1);
}
QString VoltText(int16_t stored)
{
    // Voltages are stored in tenths, so 135 shows as "13.5".
    return FormatFixed(stored / 10.0, 1);
}
QString TxOffsetText(int32_t stored)
{
    return FormatFixed(stored / 10000.0, 4);
}

bool ApplyModeEnable(RadioDocument& doc, int mode, bool checked)
{
    // A mode outside 0..4 changes nothing and echoes `checked`.
    if (mode < 0 || mode > 4)
        return checked;
    OptionRecord& opt = doc.Data.Opt;
    // Unchecking the only enabled mode among 0..3 is turned back into checked, so at least one
    // radio mode always remains. PA (4) may always be cleared.
    if (!checked && mode <= 3) {
        bool otherChecked = false;
        for (int i = 0; i <= 3; ++i)
            otherChecked = otherChecked || (i != mode && opt.ModeEnable[i] != 0);
        if (!otherChecked)
            checked = true;
    }
    opt.ModeEnable[mode] = checked ? 1 : 0;
    // Channels of a mode just disabled move to the first enabled mode. The returned state lets the
    // check box show what was applied.
    CoerceAllChannelModes(doc);
    return checked;
}

int ReselectPublicMode(DataRecord& data, const QStringList& items, const QString& remembered)
{
    // A remembered name no longer in the list falls back to item 0. With an empty list, PubMode is
    // left as it was and 0 is returned.
    const int index = std::max(0, int(items.indexOf(remembered)));
    if (!items.isEmpty())
        data.Opt.PubMode = ModeIndex(items.at(index));
    return index;
}
