#pragma once

#include "document/DataRecord.h"
#include "editors/channels/ChannelRules.h"
#include "files/SettingFields.h"
#include "i18n/ChannelTexts.h"
#include "i18n/DiffTexts.h"

#include <variant>

// The fields of a channel record, each described once: the channel file layout, the
// unchanged-document check, the list of differences and the JSON export walk this table.

// Where the field lives; its C++ type is also its type in the channel file.
using ChannelMember = std::variant<int16_t ChannelRecord::*, ChannelFrequency ChannelRecord::*>;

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

struct ChannelField {
    const char* name; // the record's field name, also the JSON key
    ChannelMember member;
    int offset;    // the first byte in the 54-byte channel record
    bool compared; // whether a change makes the document differ from its file
    ChannelDiff diff;
};

// clang-format off
inline constexpr ChannelField kChannelFields[] = {
    // name, member, offset, compared, {diff order, caption, shown, list, whole document only}
    {"ChId", &ChannelRecord::ChId, 0, SettingRow::Compared, {}},
    {"InUse", &ChannelRecord::InUse, 2, SettingRow::Compared, {15, DiffText::InUse, ChannelShown::Number, DetailField::Tsq, true}},
    {"Scan", &ChannelRecord::Scan, 4, SettingRow::Compared, {9, ChannelText::Scan, ChannelShown::DetailList, DetailField::Scan}},
    {"RxFreq", &ChannelRecord::RxFreq, 6, SettingRow::Compared, {}},
    {"TxFreq", &ChannelRecord::TxFreq, 14, SettingRow::NotCompared, {}},
    {"Reserved1", &ChannelRecord::Reserved1, 22, SettingRow::NotCompared, {}},
    {"Reserved2", &ChannelRecord::Reserved2, 24, SettingRow::NotCompared, {}},
    {"TsqCode", &ChannelRecord::TsqCode, 26, SettingRow::Compared, {1, ChannelText::Tsq, ChannelShown::Tone}},
    {"EncCode", &ChannelRecord::EncCode, 28, SettingRow::Compared, {16, DiffText::EncCode, ChannelShown::Tone, DetailField::Tsq, true}},
    {"Modulation", &ChannelRecord::Modulation, 30, SettingRow::Compared, {11, ChannelText::Mode, ChannelShown::Modulation}},
    {"HiCut", &ChannelRecord::HiCut, 32, SettingRow::Compared, {2, ChannelText::HiCut, ChannelShown::DetailList, DetailField::HiCut}},
    {"NbAnl", &ChannelRecord::NbAnl, 34, SettingRow::Compared, {3, ChannelText::NbAnl, ChannelShown::DetailList, DetailField::NbAnl}},
    {"Echo", &ChannelRecord::Echo, 36, SettingRow::Compared, {4, ChannelText::Echo, ChannelShown::DetailList, DetailField::Echo}},
    {"Add10k", &ChannelRecord::Add10k, 38, SettingRow::Compared, {5, ChannelText::Add10k, ChannelShown::DetailList, DetailField::Add10k}},
    {"BusyLock", &ChannelRecord::BusyLock, 40, SettingRow::Compared, {6, ChannelText::Busy, ChannelShown::DetailList, DetailField::Busy}},
    {"RogerTone", &ChannelRecord::RogerTone, 42, SettingRow::NotCompared, {10, ChannelText::Roger, ChannelShown::Reference}},
    {"RptShift", &ChannelRecord::RptShift, 44, SettingRow::Compared, {7, ChannelText::Rep, ChannelShown::DetailList, DetailField::Rep}},
    {"PublicCh", &ChannelRecord::PublicCh, 46, SettingRow::Compared, {8, ChannelText::Public, ChannelShown::DetailList, DetailField::Public}},
    {"BotCode", &ChannelRecord::BotCode, 48, SettingRow::Compared, {12, ChannelText::Bot, ChannelShown::Reference}},
    {"EotCode", &ChannelRecord::EotCode, 50, SettingRow::Compared, {13, ChannelText::Eot, ChannelShown::Reference}},
    {"CallCode", &ChannelRecord::CallCode, 52, SettingRow::Compared, {14, ChannelText::Call, ChannelShown::Reference}},
};
// clang-format on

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
