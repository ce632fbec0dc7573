#pragma once

#include "document/DataRecord.h"
#include "document/FieldLayout.h"
#include "i18n/ChannelTexts.h"
#include "i18n/DiffTexts.h"
#include "i18n/FeatureTexts.h"
#include "rules/OptionFeatureRules.h"

#include <cstdint>
#include <string_view>
#include <type_traits>
#include <variant>

// The radio-wide settings, each described once: every field of the option record and the four
// settings the data record keeps after the roger beeps. The data file layout, the unchanged-
// document check, the list of differences, the JSON export and the command-line `show` all
// walk this table, so for them a new setting is one more row. Its bytes, in the data file and in
// the memory image, are the field's layout row in document/FieldLayout.h. (The windows have
// their own editors.)

// The JSON object a field is a key of; Group fields sit in each group's object.
enum class JsonPart { Header, Options, Group, Dtmf };

// The section of the list of differences a field belongs to: the work groups at the top of
// the channel window, each group's settings, the optional-features window, the DTMF window,
// and what only a data file pair keeps.
enum class DiffPart { WorkGroups, Group, Options, Dtmf, FileOnly };

// How the list of differences shows a stored value: as the window that edits it does.
enum class DiffShown {
    Number,
    Text,          // a text field, trimmed
    OnOff,         // "OFF" / "ON" of the optional-features window
    ChannelOffOn,  // "Off" / "On" of the channel window
    WindowList,    // the optional-features window's own list of selector `param` (an OptId)
    Tot,           // "Off" or tens of seconds
    Reference,     // "OFF" or the number of a code or a roger-beep sequence
    Modulation,    // FM, AM, USB, LSB, PA
    Tenths,        // one decimal: volts, SWR
    TxOffsetMHz,   // four decimals and "MHz"
    ChannelName,   // 1..40, M1..M6
    GroupLetter,   // A..J
    ChannelView,   // CH or MEM
    Scaled,        // times `param`
    DtmfDKeyList,  // "D Code", 1s .. 16s
    RssiThreshold, // the stored value + 1
};

// What names one element of an array field in the list of differences: the place text gets
// the element's mode name or number, or the RSSI threshold's group and step.
enum class DiffEach { ModeName, Number, RssiStep };

// The text of a caption from whichever language table holds it; none for an empty caption.
using Caption = std::variant<std::monostate, FeatureText, DiffText, ChannelText>;

// A line of the list of differences reads "place: caption before -> after"; fields of one
// part are listed by `order`. A group's fields take the group as their place.
struct DiffEntry {
    DiffPart part;
    int order;
    Caption place;
    Caption caption = {};
    const char* captionSuffix = "";
    DiffShown shown = DiffShown::Number;
    int param = 0;
    DiffEach each = DiffEach::Number;
};

// The lines of the command-line `show` that list settings, in the order printed.
enum class ShowLine { None, Work, Switches, Protection, Limits, Modes, Public, Receiver, Dtmf };

// How `show` prints a value: as stored, "off" or a number, "FM=1 AM=1 ...", or as the list of
// differences shows it (DocumentDiff.h), so the two read alike and every value with a unit is
// printed in that unit ("TOT 70s"), followed by `unit` where the list's caption carries it.
enum class ShowAs {
    Number,
    Reference, // "off" or the number
    ModeFlags, // "FM=1 AM=1 ..."
    AsDiff,
};

// `show` prints "label value" items, comma-separated, on their line by `order`.
struct ShowEntry {
    ShowLine line = ShowLine::None;
    int order = 0;
    const char* label = "";
    ShowAs as = ShowAs::Number;
    const char* unit = "";
};

// A row names its field; the member, the data file offset and the image place come from the
// field's layout row (document/FieldLayout.h), the rest is how the field is compared and shown.
struct SettingField {
    const char* name; // the record's field name, also the JSON key
    SettingMember member;
    int offset;    // the first byte in the 1344-byte data record
    bool compared; // whether a change makes the document differ from its file
    JsonPart json;
    DiffEntry diff;
    ShowEntry show;
    const char* jsonKey; // where the JSON key is not the record's name
    ImagePlace image;
    // The id of its editor in the optional-features window (OptId::None: edited elsewhere);
    // the editor's objectName is the field's name, its caption the row's (EditorCaption).
    int editor;

    constexpr SettingField(const char* field, int editorId, bool isCompared, JsonPart jsonPart, DiffEntry diffEntry,
                           ShowEntry showEntry, const char* key = nullptr)
        : SettingField(SettingLayoutOf(field), editorId, isCompared, jsonPart, diffEntry, showEntry, key)
    {
    }
    constexpr SettingField(const SettingLayout& layout, int editorId, bool isCompared, JsonPart jsonPart,
                           DiffEntry diffEntry, ShowEntry showEntry, const char* key)
        : name(layout.name), member(layout.member), offset(layout.fileOffset), compared(isCompared), json(jsonPart),
          diff(diffEntry), show(showEntry), jsonKey(key), image(layout.image), editor(editorId)
    {
    }
};

namespace SettingRow {
constexpr bool Compared = true;
constexpr bool NotCompared = false; // a change to it alone leaves the document unchanged
} // namespace SettingRow

// clang-format off
inline constexpr SettingField kSettingFields[] = {
    // name, editor in the optional-features window, compared, JSON object,
    //     {diff part, order, place, caption, suffix, shown, param, each}, {show line, order, label, as}
    {"GroupValid", OptId::None, SettingRow::Compared, JsonPart::Group,
        {DiffPart::Group, 2, {}, ChannelText::GroupValid, "", DiffShown::ChannelOffOn}, {}},
    {"GroupName", OptId::None, SettingRow::Compared, JsonPart::Group,
        {DiffPart::Group, 1, {}, DiffText::GroupName, "", DiffShown::Text}, {}},
    {"EmgCh1", OptId::None, SettingRow::Compared, JsonPart::Group,
        {DiffPart::Group, 3, {}, ChannelText::EmgChx, "1", DiffShown::ChannelName}, {}},
    {"EmgCh2", OptId::None, SettingRow::Compared, JsonPart::Group,
        {DiffPart::Group, 4, {}, ChannelText::EmgChx, "2", DiffShown::ChannelName}, {}},
    {"WorkModeValid", OptId::None, SettingRow::Compared, JsonPart::Options,
        {DiffPart::Options, 29, DiffText::WorkModeValid}, {ShowLine::Work, 1, "WorkModeValid"}},
    {"OptWorkMode", OptId::None, SettingRow::Compared, JsonPart::Options,
        {DiffPart::FileOnly, 1, DiffText::OptWorkMode}, {ShowLine::Work, 2, "OptWorkMode"}},
    {"CBWorkGroup", OptId::None, SettingRow::Compared, JsonPart::Options,
        {DiffPart::WorkGroups, 1, DiffText::ModeCB, ChannelText::WorkGroupLabel, "", DiffShown::GroupLetter},
        {ShowLine::Work, 3, "CBWorkGroup", ShowAs::AsDiff}},
    {"HFWorkGroup", OptId::None, SettingRow::Compared, JsonPart::Options,
        {DiffPart::WorkGroups, 2, DiffText::ModeHF, ChannelText::WorkGroupLabel, "", DiffShown::GroupLetter},
        {ShowLine::Work, 4, "HFWorkGroup", ShowAs::AsDiff}},
    {"VoxFunction", OptId::None, SettingRow::Compared, JsonPart::Options,
        {DiffPart::Options, 30, DiffText::Vox, {}, "", DiffShown::OnOff}, {ShowLine::Switches, 1, "VOX"}},
    {"ChannelMode", OptId::None, SettingRow::Compared, JsonPart::Options,
        {DiffPart::Options, 31, DiffText::ChannelMode, {}, "", DiffShown::ChannelView},
        {ShowLine::Switches, 2, "ChannelMode", ShowAs::AsDiff}},
    {"MemMenu", OptId::None, SettingRow::Compared, JsonPart::Options,
        {DiffPart::Options, 32, DiffText::MemMenu, {}, "", DiffShown::OnOff}, {ShowLine::Switches, 3, "MemMenu"}},
    {"WorkCh", OptId::None, SettingRow::Compared, JsonPart::Group,
        {DiffPart::Group, 7, {}, DiffText::WorkChx, "", DiffShown::ChannelName}, {}},
    {"DwCh1", OptId::None, SettingRow::Compared, JsonPart::Group,
        {DiffPart::Group, 5, {}, ChannelText::DwChx, "1", DiffShown::ChannelName}, {}},
    {"DwCh2", OptId::None, SettingRow::Compared, JsonPart::Group,
        {DiffPart::Group, 6, {}, ChannelText::DwChx, "2", DiffShown::ChannelName}, {}},
    {"MemCh", OptId::None, SettingRow::Compared, JsonPart::Group,
        {DiffPart::Group, 8, {}, DiffText::MemChx, "", DiffShown::ChannelName}, {}},
    {"PubBot", OptId::PubBot, SettingRow::Compared, JsonPart::Options,
        {DiffPart::Options, 18, FeatureText::Public, FeatureText::Bot, "", DiffShown::Reference},
        {ShowLine::Public, 8, "BOT", ShowAs::Reference}},
    {"PubEot", OptId::PubEot, SettingRow::Compared, JsonPart::Options,
        {DiffPart::Options, 19, FeatureText::Public, FeatureText::Eot, "", DiffShown::Reference},
        {ShowLine::Public, 9, "EOT", ShowAs::Reference}},
    {"PubCall", OptId::PubCall, SettingRow::Compared, JsonPart::Options,
        {DiffPart::Options, 20, FeatureText::Public, FeatureText::Call, "", DiffShown::Reference},
        {ShowLine::Public, 10, "call", ShowAs::Reference}},
    {"Rtix", OptId::None, SettingRow::NotCompared, JsonPart::Options,
        {DiffPart::FileOnly, 2, DiffText::Rtix}, {ShowLine::Limits, 4, "Rtix"}},
    {"Ttix", OptId::None, SettingRow::NotCompared, JsonPart::Options,
        {DiffPart::FileOnly, 3, DiffText::Ttix}, {ShowLine::Limits, 5, "Ttix"}},
    {"PubHiCut", OptId::PubHiCut, SettingRow::Compared, JsonPart::Options,
        {DiffPart::Options, 21, FeatureText::Public, FeatureText::HiCut, "", DiffShown::OnOff},
        {ShowLine::Public, 2, "HI-CUT"}},
    {"PubNbAnl", OptId::PubNbAnl, SettingRow::Compared, JsonPart::Options,
        {DiffPart::Options, 22, FeatureText::Public, FeatureText::NbAnl, "", DiffShown::OnOff},
        {ShowLine::Public, 3, "NB/ANL"}},
    {"PubEcho", OptId::PubEcho, SettingRow::Compared, JsonPart::Options,
        {DiffPart::Options, 23, FeatureText::Public, FeatureText::Echo, "", DiffShown::OnOff},
        {ShowLine::Public, 4, "ECHO"}},
    {"PubAdd10k", OptId::PubAdd10k, SettingRow::Compared, JsonPart::Options,
        {DiffPart::Options, 24, FeatureText::Public, FeatureText::Add10k, "", DiffShown::OnOff},
        {ShowLine::Public, 5, "+10KHz"}},
    {"PubBusy", OptId::None, SettingRow::Compared, JsonPart::Options,
        {DiffPart::Options, 27, FeatureText::Public, ChannelText::Busy, "", DiffShown::OnOff},
        {ShowLine::Public, 6, "BUSY"}},
    {"PubRoger", OptId::PubRoger, SettingRow::NotCompared, JsonPart::Options,
        {DiffPart::Options, 25, FeatureText::Public, FeatureText::Roger, "", DiffShown::Reference},
        {ShowLine::Public, 7, "roger", ShowAs::Reference}},
    {"Beep", OptId::Beep, SettingRow::Compared, JsonPart::Options,
        {DiffPart::Options, 12, FeatureText::Beep, {}, "", DiffShown::OnOff}, {ShowLine::Switches, 4, "Beep"}},
    {"TxDisplay", OptId::TxDisplay, SettingRow::Compared, JsonPart::Options,
        {DiffPart::Options, 2, FeatureText::Indic, {}, "", DiffShown::WindowList, OptId::TxDisplay},
        {ShowLine::Switches, 5, "TxDisplay"}},
    {"MicLevel", OptId::Mic, SettingRow::Compared, JsonPart::Options,
        {DiffPart::Options, 3, FeatureText::Mic}, {ShowLine::Switches, 6, "MicLevel"}},
    {"Nog", OptId::Nog, SettingRow::Compared, JsonPart::Options,
        {DiffPart::Options, 5, FeatureText::Nog, {}, "", DiffShown::WindowList, OptId::Nog},
        {ShowLine::Switches, 7, "NOG"}},
    {"TotTime", OptId::Tot, SettingRow::Compared, JsonPart::Options,
        {DiffPart::Options, 1, FeatureText::Tot, {}, "", DiffShown::Tot}, {ShowLine::Switches, 8, "TOT", ShowAs::AsDiff}},
    {"SwrProtect", OptId::SwrProtect, SettingRow::Compared, JsonPart::Options,
        {DiffPart::Options, 13, FeatureText::SwrProtect, {}, "", DiffShown::OnOff},
        {ShowLine::Protection, 1, "SwrProtect"}},
    {"VoltProtect", OptId::VoltProtect, SettingRow::Compared, JsonPart::Options,
        {DiffPart::Options, 15, FeatureText::VoltProtect, {}, "", DiffShown::OnOff},
        {ShowLine::Protection, 2, "VoltProtect"}},
    {"ScanMode", OptId::ScanMode, SettingRow::Compared, JsonPart::Options,
        {DiffPart::Options, 7, FeatureText::Scm, {}, "", DiffShown::WindowList, OptId::ScanMode},
        {ShowLine::Protection, 3, "ScanMode"}},
    {"Fin", OptId::Fin, SettingRow::Compared, JsonPart::Options,
        {DiffPart::Options, 8, FeatureText::Fin, {}, "", DiffShown::WindowList, OptId::Fin},
        {ShowLine::Protection, 4, "Fin"}},
    {"BacklightColor", OptId::Color, SettingRow::Compared, JsonPart::Options,
        {DiffPart::Options, 6, FeatureText::Color, {}, "", DiffShown::WindowList, OptId::Color},
        {ShowLine::Protection, 5, "Backlight"}},
    {"MenuPage", OptId::None, SettingRow::Compared, JsonPart::Options,
        {DiffPart::Options, 33, DiffText::MenuPage}, {ShowLine::Protection, 6, "MenuPage"}},
    {"VoltMin", OptId::None, SettingRow::Compared, JsonPart::Options,
        {DiffPart::Options, 16, FeatureText::VoltMin, {}, "", DiffShown::Tenths},
        {ShowLine::Limits, 1, "VoltMin", ShowAs::AsDiff, "V"}},
    {"VoltMax", OptId::None, SettingRow::Compared, JsonPart::Options,
        {DiffPart::Options, 17, FeatureText::VoltMax, {}, "", DiffShown::Tenths},
        {ShowLine::Limits, 2, "VoltMax", ShowAs::AsDiff, "V"}},
    {"SwrMax", OptId::None, SettingRow::Compared, JsonPart::Options,
        {DiffPart::Options, 14, FeatureText::SwrProtect, FeatureText::SwrMax, "", DiffShown::Tenths},
        {ShowLine::Limits, 3, "SwrMax", ShowAs::AsDiff}},
    {"PubMode", OptId::PubMode, SettingRow::Compared, JsonPart::Options,
        {DiffPart::Options, 26, FeatureText::Public, FeatureText::Mode, "", DiffShown::Modulation},
        {ShowLine::Public, 1, "Public:", ShowAs::AsDiff}},
    {"ModeEnable", OptId::None, SettingRow::Compared, JsonPart::Options,
        {DiffPart::Options, 28, DiffText::ModeEnable, {}, "", DiffShown::OnOff, 0, DiffEach::ModeName},
        {ShowLine::Modes, 1, "Modes enabled:", ShowAs::ModeFlags}},
    {"DtmfSendTime", OptId::None, SettingRow::Compared, JsonPart::Dtmf,
        {DiffPart::Dtmf, 1, FeatureText::DtmfSendTime, {}, "", DiffShown::Scaled, 10},
        {ShowLine::Dtmf, 1, "send time", ShowAs::AsDiff, "ms"}},
    {"DtmfFirstDigitTime", OptId::None, SettingRow::Compared, JsonPart::Dtmf,
        {DiffPart::Dtmf, 2, FeatureText::DtmfFirstDigitTime, {}, "", DiffShown::Scaled, 100},
        {ShowLine::Dtmf, 2, "first digit time", ShowAs::AsDiff, "ms"}},
    {"DtmfFirstDigitDelay", OptId::None, SettingRow::Compared, JsonPart::Dtmf,
        {DiffPart::Dtmf, 3, FeatureText::DtmfFirstDigitDelay, {}, "", DiffShown::Scaled, 100},
        {ShowLine::Dtmf, 3, "first digit delay", ShowAs::AsDiff, "ms"}},
    {"DtmfStarHashTone", OptId::None, SettingRow::Compared, JsonPart::Dtmf,
        {DiffPart::Dtmf, 4, FeatureText::DtmfStarHashTone, {}, "", DiffShown::Scaled, 100},
        {ShowLine::Dtmf, 4, "*/# tone", ShowAs::AsDiff, "ms"}},
    {"DtmfDKey", OptId::None, SettingRow::Compared, JsonPart::Dtmf,
        {DiffPart::Dtmf, 5, FeatureText::DtmfDKeyAssignment, {}, "", DiffShown::DtmfDKeyList},
        {ShowLine::Dtmf, 5, "D key", ShowAs::AsDiff}},
    {"DtmfDisplay", OptId::None, SettingRow::Compared, JsonPart::Dtmf,
        {DiffPart::Dtmf, 6, FeatureText::DtmfDisplay, {}, "", DiffShown::OnOff}, {ShowLine::Dtmf, 6, "display"}},
    {"AutodialCode", OptId::None, SettingRow::Compared, JsonPart::Dtmf,
        {DiffPart::Dtmf, 7, DiffText::DtmfCode, {}, "", DiffShown::Text}, {}},
    // After the roger beeps
    {"TxOffset", OptId::None, SettingRow::Compared, JsonPart::Header,
        {DiffPart::Options, 10, FeatureText::TxOffset, {}, "", DiffShown::TxOffsetMHz},
        {ShowLine::Public, 11, "TxOffset", ShowAs::AsDiff}},
    {"FreqChMode", OptId::FreqCh, SettingRow::Compared, JsonPart::Header,
        {DiffPart::Options, 9, FeatureText::FreqCh, {}, "", DiffShown::WindowList, OptId::FreqCh},
        {ShowLine::Receiver, 1, "FreqChMode", ShowAs::AsDiff}},
    {"AsqLevel", OptId::AsqLevel, SettingRow::Compared, JsonPart::Header,
        {DiffPart::Options, 4, FeatureText::AsqLevel}, {ShowLine::Receiver, 2, "ASQ"}},
    {"RssiLevel", OptId::None, SettingRow::Compared, JsonPart::Header,
        {DiffPart::Options, 11, {}, {}, "", DiffShown::RssiThreshold, 0, DiffEach::RssiStep},
        {ShowLine::Receiver, 3, "RSSI", ShowAs::AsDiff}, "rssiStored"},
};
// clang-format on

// Where the settings lie in the data record: the option record, then after the roger beeps.
constexpr int kOptionRecordOffset = 128;
constexpr int kOptionRecordEnd = 832;
constexpr int kSettingsTailOffset = 1312;

// Each layout row in the settings' part of the data record has exactly one row here (the work
// mode's layout row lies in the file's header, which the data file code writes itself).
constexpr bool EverySettingLayoutIsDescribed()
{
    for (const SettingLayout& layout : kSettingLayout) {
        int rows = 0;
        for (const SettingField& field : kSettingFields)
            rows += std::string_view(field.name) == layout.name ? 1 : 0;
        if (rows != (layout.fileOffset >= kOptionRecordOffset ? 1 : 0))
            return false;
    }
    return true;
}
static_assert(EverySettingLayoutIsDescribed(), "a setting's layout row has no row in the settings table, or two");

// The row an optional-features editor id edits; nullptr for an id no row has.
constexpr const SettingField* SettingOfEditor(int id)
{
    if (id == OptId::None)
        return nullptr;
    for (const SettingField& field : kSettingFields)
        if (field.editor == id)
            return &field;
    return nullptr;
}

// The caption of a field's editor: the row's caption, or its place where it has none ("TOT";
// "BOT" of the public channel).
constexpr FeatureText EditorCaption(const SettingField& field)
{
    return std::holds_alternative<FeatureText>(field.diff.caption) ? std::get<FeatureText>(field.diff.caption)
                                                                   : std::get<FeatureText>(field.diff.place);
}

// Every editor row is a single number with a caption of the optional-features window.
constexpr bool EditorRowsAreWindowFields()
{
    for (const SettingField& field : kSettingFields) {
        if (field.editor == OptId::None)
            continue;
        const bool number = std::holds_alternative<int16_t OptionRecord::*>(field.member) ||
                            std::holds_alternative<int16_t DataRecord::*>(field.member);
        const bool captioned = std::holds_alternative<FeatureText>(field.diff.caption) ||
                               std::holds_alternative<FeatureText>(field.diff.place);
        if (!number || !captioned || SettingOfEditor(field.editor) != &field)
            return false;
    }
    return true;
}
static_assert(EditorRowsAreWindowFields(), "an editor row is not a captioned single number, or shares its id");

// Bytes a field takes in the data file.
template <typename T> constexpr int FileSizeOf()
{
    if constexpr (requires { T::length; })
        return T::length;
    else if constexpr (requires { T::size; })
        return T::size * FileSizeOf<std::remove_cvref_t<decltype(std::declval<T&>()[T::low])>>();
    else
        return static_cast<int>(sizeof(T));
}

constexpr int FileSizeOf(const SettingMember& member)
{
    return std::visit([](auto m) { return FileSizeOf<typename SettingOwner<decltype(m)>::Field>(); }, member);
}

// Calls visit with the field the row describes in each of the records.
template <typename Visit, typename... Records>
void VisitSetting(const SettingField& field, Visit&& visit, Records&... records)
{
    std::visit([&](auto member) { visit(SettingIn(records, member)...); }, field.member);
}
