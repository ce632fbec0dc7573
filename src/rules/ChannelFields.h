#pragma once

#include "document/DataRecord.h"
#include "document/FieldLayout.h"
#include "i18n/ChannelTexts.h"
#include "i18n/DiffTexts.h"
#include "rules/ChannelRules.h"
#include "rules/SettingFields.h"

#include <iterator>
#include <string_view>
#include <variant>

// The fields of a channel record, each described once: the channel file layout, the
// unchanged-document check, the list of differences and the JSON export walk this table; the
// image codec walks the same fields' layout rows.

// How the list of differences shows a stored value: as the channel window does.
enum class ChannelShown {
    Number,
    Tone,       // the tone code's name
    DetailList, // the fixed list of the detail panel's selector `list`
    Reference,  // "Off" or the number of a code or a roger-beep sequence
    Modulation, // FM, AM, USB, LSB, PA
};

// A channel's line in the list of differences reads "channel: caption before -> after",
// fields listed by `order`; order 0 is not listed this way (the frequency has a line of its
// own). Some fields are listed only between whole data file pairs, since the radio keeps none.
struct ChannelDiff {
    int order = 0;
    Caption caption = {};
    ChannelShown shown = ChannelShown::Number;
    DetailField list = DetailField::Tsq;
    bool wholeDocumentOnly = false;
};

// A row names its field; the member, the channel file offset and the place in the image's
// channel slot come from the field's layout row (document/FieldLayout.h).
struct ChannelField {
    const char* name; // the record's field name, also the JSON key
    ChannelMember member;
    int offset;    // the first byte in the 54-byte channel record
    bool compared; // whether a change makes the document differ from its file
    ChannelDiff diff;
    ImagePlace image;

    constexpr ChannelField(const char* field, bool isCompared, ChannelDiff diffEntry)
        : ChannelField(ChannelLayoutOf(field), isCompared, diffEntry)
    {
    }
    constexpr ChannelField(const ChannelLayout& layout, bool isCompared, ChannelDiff diffEntry)
        : name(layout.name), member(layout.member), offset(layout.fileOffset), compared(isCompared), diff(diffEntry),
          image(layout.image)
    {
    }
};

// clang-format off
inline constexpr ChannelField kChannelFields[] = {
    // name, compared, {diff order, caption, shown, list, whole document only}
    {"ChId", SettingRow::Compared, {}},
    {"InUse", SettingRow::Compared, {15, DiffText::InUse, ChannelShown::Number, DetailField::Tsq, true}},
    {"Scan", SettingRow::Compared, {9, ChannelText::Scan, ChannelShown::DetailList, DetailField::Scan}},
    {"RxFreq", SettingRow::Compared, {}},
    {"TxFreq", SettingRow::NotCompared, {}},
    {"Reserved1", SettingRow::NotCompared, {}},
    {"Reserved2", SettingRow::NotCompared, {}},
    {"TsqCode", SettingRow::Compared, {1, ChannelText::Tsq, ChannelShown::Tone}},
    {"EncCode", SettingRow::Compared, {16, DiffText::EncCode, ChannelShown::Tone, DetailField::Tsq, true}},
    {"Modulation", SettingRow::Compared, {11, ChannelText::Mode, ChannelShown::Modulation}},
    {"HiCut", SettingRow::Compared, {2, ChannelText::HiCut, ChannelShown::DetailList, DetailField::HiCut}},
    {"NbAnl", SettingRow::Compared, {3, ChannelText::NbAnl, ChannelShown::DetailList, DetailField::NbAnl}},
    {"Echo", SettingRow::Compared, {4, ChannelText::Echo, ChannelShown::DetailList, DetailField::Echo}},
    {"Add10k", SettingRow::Compared, {5, ChannelText::Add10k, ChannelShown::DetailList, DetailField::Add10k}},
    {"BusyLock", SettingRow::Compared, {6, ChannelText::Busy, ChannelShown::DetailList, DetailField::Busy}},
    {"RogerTone", SettingRow::NotCompared, {10, ChannelText::Roger, ChannelShown::Reference}},
    {"RptShift", SettingRow::Compared, {7, ChannelText::Rep, ChannelShown::DetailList, DetailField::Rep}},
    {"PublicCh", SettingRow::Compared, {8, ChannelText::Public, ChannelShown::DetailList, DetailField::Public}},
    {"BotCode", SettingRow::Compared, {12, ChannelText::Bot, ChannelShown::Reference}},
    {"EotCode", SettingRow::Compared, {13, ChannelText::Eot, ChannelShown::Reference}},
    {"CallCode", SettingRow::Compared, {14, ChannelText::Call, ChannelShown::Reference}},
};
// clang-format on

// Each channel field's layout row has exactly one row here.
constexpr bool EveryChannelLayoutIsDescribed()
{
    for (const ChannelLayout& layout : kChannelLayout) {
        int rows = 0;
        for (const ChannelField& field : kChannelFields)
            rows += std::string_view(field.name) == layout.name ? 1 : 0;
        if (rows != 1)
            return false;
    }
    return std::size(kChannelFields) == std::size(kChannelLayout);
}
static_assert(EveryChannelLayoutIsDescribed(), "a channel field's layout row has no row in the channel table, or two");

constexpr int FileSizeOf(const ChannelMember& member)
{
    return std::visit([](auto m) { return FileSizeOf<typename SettingOwner<decltype(m)>::Field>(); }, member);
}

// Calls visit with the field the row describes in each of the channel records.
template <typename Visit, typename... Records>
void VisitChannelField(const ChannelField& field, Visit&& visit, Records&... records)
{
    std::visit([&](auto member) { visit(records.*member...); }, field.member);
}
