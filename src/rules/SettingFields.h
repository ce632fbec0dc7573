#pragma once

#include "document/DataRecord.h"
#include "document/FieldLayout.h"
#include "i18n/ChannelTexts.h"
#include "i18n/DiffTexts.h"
#include "i18n/FeatureTexts.h"
#include "rules/OptionFeatureRules.h"

#include <QString>

#include <cstdint>
#include <string_view>
#include <type_traits>
#include <variant>

// The radio-wide settings, each described once: every field of the option record and the four
// settings the data record keeps after the roger beeps. The data file layout, the unchanged-
// document check, the list of differences, the JSON export and the command-line `show` all
// walk this table, so for them a new setting is one more row. Its bytes, in the data file and in
// the memory image, are the field's layout row in document/FieldLayout.h. How a stored value
// reads is said once, in the row's ValueReading, and turned into text once, by
// SettingValueText: the list of differences, the write preview, `show` and the
// optional-features window's lists all read values through it. (The windows have their own
// editors.)

// The JSON object a field is a key of; Group fields sit in each group's object.
enum class JsonPart { Header, Options, Group, Dtmf };

// The section of the list of differences a field belongs to: the work groups at the top of
// the channel window, each group's settings, the optional-features window, the DTMF window,
// and what only a data file pair keeps.
enum class DiffPart { WorkGroups, Group, Options, Dtmf, FileOnly };

// How a stored number of a setting reads, in the units and with the items of the window that
// edits it. Every place that shows a setting's value reads it from here.
enum class ValueKind {
    Number,        // as stored
    Text,          // a text field, trimmed
    OffOn,         // "OFF" / "ON" of the optional-features window
    ChannelOffOn,  // "Off" / "On" of the channel window
    WindowList,    // the item at the stored index of the optional-features window's list `list`
    Tot,           // "Off" or the stored value times `step` seconds ("70s" for 7)
    Reference,     // "OFF" or the number of a code or a roger-beep sequence
    Modulation,    // FM, AM, USB, LSB, PA
    Tenths,        // one decimal: volts, SWR
    TxOffsetMHz,   // four decimals and "MHz"
    ChannelName,   // 1..40, M1..M6
    GroupLetter,   // A..J
    ChannelView,   // CH or MEM
    Scaled,        // times `step`
    DtmfDKeyList,  // "D Code", 1s .. 16s as the DTMF window lists them
    RssiThreshold, // the stored value + 1, as the window's fields show it
};

// A value that no item of its list stands for reads as stored. `unit` is the unit the value's
// caption carries ("Min[V]"): the list of differences leaves it to the caption, `show`, whose
// labels carry none, writes it after the value.
struct ValueReading {
    ValueKind kind = ValueKind::Number;
    int step = 0; // Tot, Scaled: what one stored unit is worth
    int list = 0; // WindowList: the OptId of the selector whose items are shown
    const char* unit = "";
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
    DiffEach each = DiffEach::Number;
};

// The lines of the command-line `show` that list settings, in the order printed.
enum class ShowLine { None, Work, Switches, Protection, Limits, Modes, Public, Receiver, Dtmf };

// `show` prints "label value" items, comma-separated, on their line by `order`: the stored
// number, or with `described` the value's text in English (SettingValueText), so `show` and the
// list of differences read alike and a value with a unit is printed in that unit ("TOT 70s").
// A reference reads "off" or its number, as the channels' references do in `show`; mode flags
// (the elements DiffEach::ModeName names) read "FM=1 AM=1 ...".
struct ShowEntry {
    ShowLine line = ShowLine::None;
    int order = 0;
    const char* label = "";
    bool described = false;
};

// A row names its field; the member, the data file offset and the image place come from the
// field's layout row (document/FieldLayout.h), the rest is how the field is compared and shown.
struct SettingField {
    const char* name; // the record's field name, also the JSON key
    SettingMember member;
    int offset;    // the first byte in the 1344-byte data record
    bool compared; // whether a change makes the document differ from its file
    JsonPart json;
    ValueReading value;
    DiffEntry diff;
    ShowEntry show;
    const char* jsonKey; // where the JSON key is not the record's name
    ImagePlace image;
    // The id of its editor in the optional-features window (OptId::None: edited elsewhere);
    // the editor's objectName is the field's name, its caption the row's (EditorCaption).
    int editor;

    constexpr SettingField(const char* field, int editorId, bool isCompared, JsonPart jsonPart, ValueReading reading,
                           DiffEntry diffEntry, ShowEntry showEntry, const char* key = nullptr)
        : SettingField(SettingLayoutOf(field), editorId, isCompared, jsonPart, reading, diffEntry, showEntry, key)
    {
    }
    constexpr SettingField(const SettingLayout& layout, int editorId, bool isCompared, JsonPart jsonPart,
                           ValueReading reading, DiffEntry diffEntry, ShowEntry showEntry, const char* key)
        : name(layout.name), member(layout.member), offset(layout.fileOffset), compared(isCompared), json(jsonPart),
          value(reading), diff(diffEntry), show(showEntry), jsonKey(key), image(layout.image), editor(editorId)
    {
    }
};

namespace SettingRow {
constexpr bool Compared = true;
constexpr bool NotCompared = false; // a change to it alone leaves the document unchanged
} // namespace SettingRow

// clang-format off
inline constexpr SettingField kSettingFields[] = {
    // name, editor in the optional-features window, compared, JSON object, {value kind, step, list, unit},
    //     {diff part, order, place, caption, suffix, each}, {show line, order, label, described}
    {"GroupValid", OptId::None, SettingRow::Compared, JsonPart::Group, {ValueKind::ChannelOffOn},
        {DiffPart::Group, 2, {}, ChannelText::GroupValid}, {}},
    {"GroupName", OptId::None, SettingRow::Compared, JsonPart::Group, {ValueKind::Text},
        {DiffPart::Group, 1, {}, DiffText::GroupName}, {}},
    {"EmgCh1", OptId::None, SettingRow::Compared, JsonPart::Group, {ValueKind::ChannelName},
        {DiffPart::Group, 3, {}, ChannelText::EmgChx, "1"}, {}},
    {"EmgCh2", OptId::None, SettingRow::Compared, JsonPart::Group, {ValueKind::ChannelName},
        {DiffPart::Group, 4, {}, ChannelText::EmgChx, "2"}, {}},
    {"WorkModeValid", OptId::None, SettingRow::Compared, JsonPart::Options, {ValueKind::Number},
        {DiffPart::Options, 29, DiffText::WorkModeValid}, {ShowLine::Work, 1, "WorkModeValid"}},
    {"OptWorkMode", OptId::None, SettingRow::Compared, JsonPart::Options, {ValueKind::Number},
        {DiffPart::FileOnly, 1, DiffText::OptWorkMode}, {ShowLine::Work, 2, "OptWorkMode"}},
    {"CBWorkGroup", OptId::None, SettingRow::Compared, JsonPart::Options, {ValueKind::GroupLetter},
        {DiffPart::WorkGroups, 1, DiffText::ModeCB, ChannelText::WorkGroupLabel},
        {ShowLine::Work, 3, "CBWorkGroup", true}},
    {"HFWorkGroup", OptId::None, SettingRow::Compared, JsonPart::Options, {ValueKind::GroupLetter},
        {DiffPart::WorkGroups, 2, DiffText::ModeHF, ChannelText::WorkGroupLabel},
        {ShowLine::Work, 4, "HFWorkGroup", true}},
    {"VoxFunction", OptId::None, SettingRow::Compared, JsonPart::Options, {ValueKind::OffOn},
        {DiffPart::Options, 30, DiffText::Vox, {}}, {ShowLine::Switches, 1, "VOX"}},
    {"ChannelMode", OptId::None, SettingRow::Compared, JsonPart::Options, {ValueKind::ChannelView},
        {DiffPart::Options, 31, DiffText::ChannelMode, {}},
        {ShowLine::Switches, 2, "ChannelMode", true}},
    {"MemMenu", OptId::None, SettingRow::Compared, JsonPart::Options, {ValueKind::OffOn},
        {DiffPart::Options, 32, DiffText::MemMenu, {}}, {ShowLine::Switches, 3, "MemMenu"}},
    {"WorkCh", OptId::None, SettingRow::Compared, JsonPart::Group, {ValueKind::ChannelName},
        {DiffPart::Group, 7, {}, DiffText::WorkChx}, {}},
    {"DwCh1", OptId::None, SettingRow::Compared, JsonPart::Group, {ValueKind::ChannelName},
        {DiffPart::Group, 5, {}, ChannelText::DwChx, "1"}, {}},
    {"DwCh2", OptId::None, SettingRow::Compared, JsonPart::Group, {ValueKind::ChannelName},
        {DiffPart::Group, 6, {}, ChannelText::DwChx, "2"}, {}},
    {"MemCh", OptId::None, SettingRow::Compared, JsonPart::Group, {ValueKind::ChannelName},
        {DiffPart::Group, 8, {}, DiffText::MemChx}, {}},
    {"PubBot", OptId::PubBot, SettingRow::Compared, JsonPart::Options, {ValueKind::Reference},
        {DiffPart::Options, 18, FeatureText::Public, FeatureText::Bot},
        {ShowLine::Public, 8, "BOT", true}},
    {"PubEot", OptId::PubEot, SettingRow::Compared, JsonPart::Options, {ValueKind::Reference},
        {DiffPart::Options, 19, FeatureText::Public, FeatureText::Eot},
        {ShowLine::Public, 9, "EOT", true}},
    {"PubCall", OptId::PubCall, SettingRow::Compared, JsonPart::Options, {ValueKind::Reference},
        {DiffPart::Options, 20, FeatureText::Public, FeatureText::Call},
        {ShowLine::Public, 10, "call", true}},
    {"Rtix", OptId::None, SettingRow::NotCompared, JsonPart::Options, {ValueKind::Number},
        {DiffPart::FileOnly, 2, DiffText::Rtix}, {ShowLine::Limits, 4, "Rtix"}},
    {"Ttix", OptId::None, SettingRow::NotCompared, JsonPart::Options, {ValueKind::Number},
        {DiffPart::FileOnly, 3, DiffText::Ttix}, {ShowLine::Limits, 5, "Ttix"}},
    {"PubHiCut", OptId::PubHiCut, SettingRow::Compared, JsonPart::Options, {ValueKind::OffOn},
        {DiffPart::Options, 21, FeatureText::Public, FeatureText::HiCut},
        {ShowLine::Public, 2, "HI-CUT"}},
    {"PubNbAnl", OptId::PubNbAnl, SettingRow::Compared, JsonPart::Options, {ValueKind::OffOn},
        {DiffPart::Options, 22, FeatureText::Public, FeatureText::NbAnl},
        {ShowLine::Public, 3, "NB/ANL"}},
    {"PubEcho", OptId::PubEcho, SettingRow::Compared, JsonPart::Options, {ValueKind::OffOn},
        {DiffPart::Options, 23, FeatureText::Public, FeatureText::Echo},
        {ShowLine::Public, 4, "ECHO"}},
    {"PubAdd10k", OptId::PubAdd10k, SettingRow::Compared, JsonPart::Options, {ValueKind::OffOn},
        {DiffPart::Options, 24, FeatureText::Public, FeatureText::Add10k},
        {ShowLine::Public, 5, "+10KHz"}},
    {"PubBusy", OptId::None, SettingRow::Compared, JsonPart::Options, {ValueKind::OffOn},
        {DiffPart::Options, 27, FeatureText::Public, ChannelText::Busy},
        {ShowLine::Public, 6, "BUSY"}},
    {"PubRoger", OptId::PubRoger, SettingRow::NotCompared, JsonPart::Options, {ValueKind::Reference},
        {DiffPart::Options, 25, FeatureText::Public, FeatureText::Roger},
        {ShowLine::Public, 7, "roger", true}},
    {"Beep", OptId::Beep, SettingRow::Compared, JsonPart::Options, {ValueKind::OffOn},
        {DiffPart::Options, 12, FeatureText::Beep, {}}, {ShowLine::Switches, 4, "Beep"}},
    {"TxDisplay", OptId::TxDisplay, SettingRow::Compared, JsonPart::Options, {ValueKind::WindowList, 0, OptId::TxDisplay},
        {DiffPart::Options, 2, FeatureText::Indic, {}},
        {ShowLine::Switches, 5, "TxDisplay"}},
    {"MicLevel", OptId::Mic, SettingRow::Compared, JsonPart::Options, {ValueKind::Number},
        {DiffPart::Options, 3, FeatureText::Mic}, {ShowLine::Switches, 6, "MicLevel"}},
    {"Nog", OptId::Nog, SettingRow::Compared, JsonPart::Options, {ValueKind::WindowList, 0, OptId::Nog},
        {DiffPart::Options, 5, FeatureText::Nog, {}},
        {ShowLine::Switches, 7, "NOG"}},
    {"TotTime", OptId::Tot, SettingRow::Compared, JsonPart::Options, {ValueKind::Tot, 10},
        {DiffPart::Options, 1, FeatureText::Tot, {}}, {ShowLine::Switches, 8, "TOT", true}},
    {"SwrProtect", OptId::SwrProtect, SettingRow::Compared, JsonPart::Options, {ValueKind::OffOn},
        {DiffPart::Options, 13, FeatureText::SwrProtect, {}},
        {ShowLine::Protection, 1, "SwrProtect"}},
    {"VoltProtect", OptId::VoltProtect, SettingRow::Compared, JsonPart::Options, {ValueKind::OffOn},
        {DiffPart::Options, 15, FeatureText::VoltProtect, {}},
        {ShowLine::Protection, 2, "VoltProtect"}},
    {"ScanMode", OptId::ScanMode, SettingRow::Compared, JsonPart::Options, {ValueKind::WindowList, 0, OptId::ScanMode},
        {DiffPart::Options, 7, FeatureText::Scm, {}},
        {ShowLine::Protection, 3, "ScanMode"}},
    {"Fin", OptId::Fin, SettingRow::Compared, JsonPart::Options, {ValueKind::WindowList, 0, OptId::Fin},
        {DiffPart::Options, 8, FeatureText::Fin, {}},
        {ShowLine::Protection, 4, "Fin"}},
    {"BacklightColor", OptId::Color, SettingRow::Compared, JsonPart::Options, {ValueKind::WindowList, 0, OptId::Color},
        {DiffPart::Options, 6, FeatureText::Color, {}},
        {ShowLine::Protection, 5, "Backlight"}},
    {"MenuPage", OptId::None, SettingRow::Compared, JsonPart::Options, {ValueKind::Number},
        {DiffPart::Options, 33, DiffText::MenuPage}, {ShowLine::Protection, 6, "MenuPage"}},
    {"VoltMin", OptId::None, SettingRow::Compared, JsonPart::Options, {ValueKind::Tenths, 0, 0, "V"},
        {DiffPart::Options, 16, FeatureText::VoltMin, {}},
        {ShowLine::Limits, 1, "VoltMin", true}},
    {"VoltMax", OptId::None, SettingRow::Compared, JsonPart::Options, {ValueKind::Tenths, 0, 0, "V"},
        {DiffPart::Options, 17, FeatureText::VoltMax, {}},
        {ShowLine::Limits, 2, "VoltMax", true}},
    {"SwrMax", OptId::None, SettingRow::Compared, JsonPart::Options, {ValueKind::Tenths},
        {DiffPart::Options, 14, FeatureText::SwrProtect, FeatureText::SwrMax},
        {ShowLine::Limits, 3, "SwrMax", true}},
    {"PubMode", OptId::PubMode, SettingRow::Compared, JsonPart::Options, {ValueKind::Modulation},
        {DiffPart::Options, 26, FeatureText::Public, FeatureText::Mode},
        {ShowLine::Public, 1, "Public:", true}},
    {"ModeEnable", OptId::None, SettingRow::Compared, JsonPart::Options, {ValueKind::OffOn},
        {DiffPart::Options, 28, DiffText::ModeEnable, {}, "", DiffEach::ModeName},
        {ShowLine::Modes, 1, "Modes enabled:"}},
    {"DtmfSendTime", OptId::None, SettingRow::Compared, JsonPart::Dtmf, {ValueKind::Scaled, 10, 0, "ms"},
        {DiffPart::Dtmf, 1, FeatureText::DtmfSendTime, {}},
        {ShowLine::Dtmf, 1, "send time", true}},
    {"DtmfFirstDigitTime", OptId::None, SettingRow::Compared, JsonPart::Dtmf, {ValueKind::Scaled, 100, 0, "ms"},
        {DiffPart::Dtmf, 2, FeatureText::DtmfFirstDigitTime, {}},
        {ShowLine::Dtmf, 2, "first digit time", true}},
    {"DtmfFirstDigitDelay", OptId::None, SettingRow::Compared, JsonPart::Dtmf, {ValueKind::Scaled, 100, 0, "ms"},
        {DiffPart::Dtmf, 3, FeatureText::DtmfFirstDigitDelay, {}},
        {ShowLine::Dtmf, 3, "first digit delay", true}},
    {"DtmfStarHashTone", OptId::None, SettingRow::Compared, JsonPart::Dtmf, {ValueKind::Scaled, 100, 0, "ms"},
        {DiffPart::Dtmf, 4, FeatureText::DtmfStarHashTone, {}},
        {ShowLine::Dtmf, 4, "*/# tone", true}},
    {"DtmfDKey", OptId::None, SettingRow::Compared, JsonPart::Dtmf, {ValueKind::DtmfDKeyList},
        {DiffPart::Dtmf, 5, FeatureText::DtmfDKeyAssignment, {}},
        {ShowLine::Dtmf, 5, "D key", true}},
    {"DtmfDisplay", OptId::None, SettingRow::Compared, JsonPart::Dtmf, {ValueKind::OffOn},
        {DiffPart::Dtmf, 6, FeatureText::DtmfDisplay, {}}, {ShowLine::Dtmf, 6, "display"}},
    {"AutodialCode", OptId::None, SettingRow::Compared, JsonPart::Dtmf, {ValueKind::Text},
        {DiffPart::Dtmf, 7, DiffText::DtmfCode, {}}, {}},
    // After the roger beeps
    {"TxOffset", OptId::None, SettingRow::Compared, JsonPart::Header, {ValueKind::TxOffsetMHz},
        {DiffPart::Options, 10, FeatureText::TxOffset, {}},
        {ShowLine::Public, 11, "TxOffset", true}},
    {"FreqChMode", OptId::FreqCh, SettingRow::Compared, JsonPart::Header, {ValueKind::WindowList, 0, OptId::FreqCh},
        {DiffPart::Options, 9, FeatureText::FreqCh, {}},
        {ShowLine::Receiver, 1, "FreqChMode", true}},
    {"AsqLevel", OptId::AsqLevel, SettingRow::Compared, JsonPart::Header, {ValueKind::Number},
        {DiffPart::Options, 4, FeatureText::AsqLevel}, {ShowLine::Receiver, 2, "ASQ"}},
    {"RssiLevel", OptId::None, SettingRow::Compared, JsonPart::Header, {ValueKind::RssiThreshold},
        {DiffPart::Options, 11, {}, {}, "", DiffEach::RssiStep},
        {ShowLine::Receiver, 3, "RSSI", true}, "rssiStored"},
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

// A stored number of a setting as its text in the language: in the units and with the items of
// the window that edits it ("70s" for a TOT of 7, "30" for a DTMF send time of 3, "OFF").
// Lists that depend on the document (the selectors' lists) come from `record`.
QString SettingValueText(const SettingField& field, int stored, const DataRecord& record, int language);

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
