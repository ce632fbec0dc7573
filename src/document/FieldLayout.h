#pragma once

#include "document/DataRecord.h"

#include <cstdint>
#include <string_view>
#include <type_traits>
#include <variant>

// Where every field of the records lies in bytes: its offset in the data file and its place
// in the radio's memory image, one row per field. The data file's reader and writer and the
// image codec both walk these rows, so a field's bytes are written down once. What a field is
// called on screen, in the list of differences, the JSON export and `show` is described by the
// settings and channel tables of files/, which take each field's row from here by its name.
// The rows live beside the records because the data file and the image both build on them.

// Where the field lives; its C++ type is also its type in the data file (int16_t: 2 bytes,
// int32_t: 4, little-endian; FixedText<N>: N bytes; arrays element after element, tables
// [mode][group] with the mode varying fastest).
using SettingMember =
    std::variant<int16_t OptionRecord::*, ModeGroupTable<int16_t> OptionRecord::*,
                 ModeGroupTable<FixedText<4>> OptionRecord::*, BasedArray<int16_t, 0, 4> OptionRecord::*,
                 BasedArray<FixedText<16>, 1, 16> OptionRecord::*, int16_t DataRecord::*, int32_t DataRecord::*,
                 BasedArray<int16_t, 0, 11> DataRecord::*>;

using ChannelMember = std::variant<int16_t ChannelRecord::*, ChannelFrequency ChannelRecord::*>;

// How a value is turned into image bytes and back.
enum class ImageRule : uint8_t {
    None,       // the image does not carry the field
    Number,     // value - bias, cut to its bytes (little-endian) or to its bits
    VoltCode,   // tenths of a volt as the battery ADC code, 2 bytes
    Name,       // one byte per character, 0 after; read up to the first 0 or 0xFF
    DtmfDigits, // one digit value per character, 16 after; read up to the first byte above 15
    ToneCode,   // a channel's tone: the number byte at `address`, the kind in bits at `partAddress`
    ScanBit,    // a channel's bit in its group's scan bitmap
    SlotNumber, // a channel's number: the slot it is written to, read back from the slot
    Presence,   // a channel in use: its presence bit; read back as 1
    Frequency,  // a channel's receive frequency, packed decimal
};

// One field's place in the image. For settings `address` is absolute, for channel fields an
// offset inside the 16-byte slot. A value of `bits` > 0 lives in those bits from `shift` of a
// byte whose other bits belong to its neighbours (the encoder builds such a byte from zero);
// otherwise it fills `width` whole bytes. Tables [mode][group] step `stride` bytes (or
// `bitStride` bits) per group and `modeStride` bytes per mode; arrays step `stride` bytes or
// `bitStride` bits per element, in runs of `run` elements `runStride` bytes apart when given.
// Decoding stores every byte as found: values out of their range are kept, so they save back
// unchanged and the editors' own rules show them.
struct ImagePlace {
    ImageRule rule = ImageRule::None;
    int address = 0;
    int width = 1;
    int bits = 0;
    int shift = 0;
    int bias = 0;
    int stride = 0;
    int bitStride = 0;
    int modeStride = 0;
    int run = 0;
    int runStride = 0;
    int partAddress = 0;
};

struct SettingLayout {
    const char* name; // the record's field name
    SettingMember member;
    int fileOffset; // the first byte in the 1344-byte data record
    ImagePlace image;
};

struct ChannelLayout {
    const char* name;
    ChannelMember member;
    int fileOffset; // the first byte in the 54-byte channel record
    ImagePlace image;
};

// Shorthands for the rows below, so that each reads like the memory map.
namespace Place {
constexpr ImagePlace None = {};
constexpr ImagePlace Byte(int address, int bias = 0)
{
    return {ImageRule::Number, address, 1, 0, 0, bias};
}
constexpr ImagePlace Word(int address)
{
    return {ImageRule::Number, address, 2};
}
constexpr ImagePlace Bits(int address, int shift, int bits = 1, int bias = 0)
{
    return {ImageRule::Number, address, 1, bits, shift, bias};
}
constexpr ImagePlace Volts(int address)
{
    return {ImageRule::VoltCode, address, 2};
}
// One byte per (mode, group) pair at address + n, or two bytes per pair (two fields side by
// side) at address + 2n: n = mode x 10 + group - 1.
constexpr ImagePlace PerGroup(int address, int bytesPerPair, int bias)
{
    return {ImageRule::Number, address, 1, 0, 0, bias, bytesPerPair, 0, bytesPerPair * kGroupCount};
}
constexpr ImagePlace GroupBits(int address, int bytesPerMode)
{
    return {ImageRule::Number, address, 1, 1, 0, 0, 0, 1, bytesPerMode};
}
constexpr ImagePlace GroupNames(int address, int bytesPerName)
{
    return {ImageRule::Name, address, bytesPerName, 0, 0, 0, bytesPerName, 0, bytesPerName * kGroupCount};
}
constexpr ImagePlace ByteArray(int address)
{
    return {ImageRule::Number, address, 1, 0, 0, 0, 1};
}
constexpr ImagePlace BitArray(int address)
{
    return {ImageRule::Number, address, 1, 1, 0, 0, 0, 1};
}
constexpr ImagePlace DtmfCodes(int address, int bytesPerCode, int codesPerRun, int runStride)
{
    return {ImageRule::DtmfDigits, address, bytesPerCode, 0, 0, 0, bytesPerCode, 0, 0, codesPerRun, runStride};
}
constexpr ImagePlace Tone(int numberOffset, int kindOffset, int kindShift, int kindBits)
{
    return {ImageRule::ToneCode, numberOffset, 1, kindBits, kindShift, 0, 0, 0, 0, 0, 0, kindOffset};
}
constexpr ImagePlace Rule(ImageRule rule, int address = 0, int width = 1)
{
    return {rule, address, width};
}
} // namespace Place

// clang-format off
// The settings in data file order: the option record from byte 128, then the four settings
// after the roger beeps from byte 1312; the work mode from the file's header, since the image
// packs it with the valid work modes.
inline constexpr SettingLayout kSettingLayout[] = {
    // name, member, data file offset, image place
    {"WorkMode", &DataRecord::WorkMode, 4, Place::Bits(0x3C7C, 0, 4)},
    {"GroupValid", &OptionRecord::GroupValid, 128, Place::GroupBits(0x3C00, 2)},
    {"GroupName", &OptionRecord::GroupName, 168, Place::GroupNames(0x3C04, 4)},
    {"EmgCh1", &OptionRecord::EmgCh1, 248, Place::PerGroup(0x3C54, 2, 1)},
    {"EmgCh2", &OptionRecord::EmgCh2, 288, Place::PerGroup(0x3C55, 2, 1)},
    {"WorkModeValid", &OptionRecord::WorkModeValid, 328, Place::Bits(0x3C7C, 4, 4, -1)},
    {"OptWorkMode", &OptionRecord::OptWorkMode, 330, Place::None},
    {"CBWorkGroup", &OptionRecord::CBWorkGroup, 332, Place::Byte(0x3C7D, 1)},
    {"HFWorkGroup", &OptionRecord::HFWorkGroup, 334, Place::Byte(0x3C7E, 1)},
    {"VoxFunction", &OptionRecord::VoxFunction, 336, Place::Bits(0x3C7F, 0)},
    {"ChannelMode", &OptionRecord::ChannelMode, 338, Place::Bits(0x3C7F, 1)},
    {"MemMenu", &OptionRecord::MemMenu, 340, Place::Bits(0x3C7F, 2)},
    {"WorkCh", &OptionRecord::WorkCh, 342, Place::PerGroup(0x3D00, 1, 1)},
    {"DwCh1", &OptionRecord::DwCh1, 382, Place::PerGroup(0x3D14, 2, 1)},
    {"DwCh2", &OptionRecord::DwCh2, 422, Place::PerGroup(0x3D15, 2, 1)},
    {"MemCh", &OptionRecord::MemCh, 462, Place::PerGroup(0x3D40, 1, kFirstMemoryChannel)},
    {"PubBot", &OptionRecord::PubBot, 502, Place::Byte(0x3F09)},
    {"PubEot", &OptionRecord::PubEot, 504, Place::Byte(0x3F0A)},
    {"PubCall", &OptionRecord::PubCall, 506, Place::Byte(0x3F0B)},
    {"Rtix", &OptionRecord::Rtix, 508, Place::None},
    {"Ttix", &OptionRecord::Ttix, 510, Place::None},
    {"PubHiCut", &OptionRecord::PubHiCut, 512, Place::Bits(0x3F07, 0)},
    {"PubNbAnl", &OptionRecord::PubNbAnl, 514, Place::Bits(0x3F07, 1)},
    {"PubEcho", &OptionRecord::PubEcho, 516, Place::Bits(0x3F07, 2)},
    {"PubAdd10k", &OptionRecord::PubAdd10k, 518, Place::Bits(0x3F07, 3)},
    {"PubBusy", &OptionRecord::PubBusy, 520, Place::Bits(0x3F07, 4)},
    {"PubRoger", &OptionRecord::PubRoger, 522, Place::Byte(0x3F08)},
    {"Beep", &OptionRecord::Beep, 524, Place::Byte(0x3F0C)},
    {"TxDisplay", &OptionRecord::TxDisplay, 526, Place::Byte(0x3F0D)},
    {"MicLevel", &OptionRecord::MicLevel, 528, Place::Byte(0x3F0E)},
    {"Nog", &OptionRecord::Nog, 530, Place::Byte(0x3F0F)},
    {"TotTime", &OptionRecord::TotTime, 532, Place::Byte(0x3F10)}, // tens of seconds in both
    {"SwrProtect", &OptionRecord::SwrProtect, 534, Place::Byte(0x3F11)},
    {"VoltProtect", &OptionRecord::VoltProtect, 536, Place::Byte(0x3F12)},
    {"ScanMode", &OptionRecord::ScanMode, 538, Place::Byte(0x3F13)},
    {"Fin", &OptionRecord::Fin, 540, Place::Byte(0x3F14)},
    {"BacklightColor", &OptionRecord::BacklightColor, 542, Place::Byte(0x3F15)},
    {"MenuPage", &OptionRecord::MenuPage, 544, Place::Byte(0x3F21)},
    {"VoltMin", &OptionRecord::VoltMin, 546, Place::Volts(0x3F02)},
    {"VoltMax", &OptionRecord::VoltMax, 548, Place::Volts(0x3F00)},
    {"SwrMax", &OptionRecord::SwrMax, 550, Place::Byte(0x3F04)},
    {"PubMode", &OptionRecord::PubMode, 552, Place::Byte(0x3F05)},
    {"ModeEnable", &OptionRecord::ModeEnable, 554, Place::BitArray(0x3F06)},
    {"DtmfSendTime", &OptionRecord::DtmfSendTime, 564, Place::Byte(0x3F1B)},
    {"DtmfFirstDigitTime", &OptionRecord::DtmfFirstDigitTime, 566, Place::Byte(0x3F1C)},
    {"DtmfFirstDigitDelay", &OptionRecord::DtmfFirstDigitDelay, 568, Place::Byte(0x3F1D)},
    {"DtmfStarHashTone", &OptionRecord::DtmfStarHashTone, 570, Place::Byte(0x3F1E)},
    {"DtmfDKey", &OptionRecord::DtmfDKey, 572, Place::Byte(0x3F1F)},
    {"DtmfDisplay", &OptionRecord::DtmfDisplay, 574, Place::Byte(0x3F20)},
    // Codes 1..8 over HF group 9's slots 41..48, codes 9..16 over group 10's.
    {"AutodialCode", &OptionRecord::AutodialCode, 576, Place::DtmfCodes(0x3880, 16, 8, 0x300)},
    {"TxOffset", &DataRecord::TxOffset, 1312, Place::Word(0x3F17)},
    {"FreqChMode", &DataRecord::FreqChMode, 1316, Place::Bits(0x3F19, 0)},
    {"AsqLevel", &DataRecord::AsqLevel, 1318, Place::Byte(0x3F1A)},
    {"RssiLevel", &DataRecord::RssiLevel, 1320, Place::ByteArray(0x3F30)},
};

// A channel record field by field; image offsets inside the channel's 16-byte slot.
inline constexpr ChannelLayout kChannelLayout[] = {
    // name, member, channel file offset, image place
    {"ChId", &ChannelRecord::ChId, 0, Place::Rule(ImageRule::SlotNumber)},
    {"InUse", &ChannelRecord::InUse, 2, Place::Rule(ImageRule::Presence)},
    {"Scan", &ChannelRecord::Scan, 4, Place::Rule(ImageRule::ScanBit)},
    {"RxFreq", &ChannelRecord::RxFreq, 6, Place::Rule(ImageRule::Frequency, 0, 3)},
    {"TxFreq", &ChannelRecord::TxFreq, 14, Place::None},
    {"Reserved1", &ChannelRecord::Reserved1, 22, Place::None},
    {"Reserved2", &ChannelRecord::Reserved2, 24, Place::None},
    {"TsqCode", &ChannelRecord::TsqCode, 26, Place::Tone(5, 11, 4, 2)},
    {"EncCode", &ChannelRecord::EncCode, 28, Place::None},
    {"Modulation", &ChannelRecord::Modulation, 30, Place::Byte(6)},
    {"HiCut", &ChannelRecord::HiCut, 32, Place::Bits(9, 0)},
    {"NbAnl", &ChannelRecord::NbAnl, 34, Place::Bits(9, 1)},
    {"Echo", &ChannelRecord::Echo, 36, Place::Bits(9, 2)},
    {"Add10k", &ChannelRecord::Add10k, 38, Place::Bits(9, 3)},
    {"BusyLock", &ChannelRecord::BusyLock, 40, Place::Bits(9, 4)},
    {"RogerTone", &ChannelRecord::RogerTone, 42, Place::Byte(10)},
    {"RptShift", &ChannelRecord::RptShift, 44, Place::Bits(11, 0, 2)},
    {"PublicCh", &ChannelRecord::PublicCh, 46, Place::Bits(11, 7)},
    {"BotCode", &ChannelRecord::BotCode, 48, Place::Byte(12)},
    {"EotCode", &ChannelRecord::EotCode, 50, Place::Byte(13)},
    {"CallCode", &ChannelRecord::CallCode, 52, Place::Byte(14)},
};
// clang-format on

// A roger-beep sequence field by field: its offset in the sequence's 60 bytes of the data file
// (the tones' fields step `fileStride` bytes from tone to tone) and its place in the sequence's
// 30 bytes of the image.
using RogerMember = std::variant<int16_t RogerTone::*, int16_t RogerSeqEntry::*>;

struct RogerLayout {
    const char* name;
    RogerMember member;
    int fileOffset;
    int fileStride;
    ImagePlace image;
};

// The eight sequences: one after the other in the data file from byte 832, two to a 64-byte
// block in the image from 0x3E00.
constexpr int kRogerSeqFileOffset = 832;
constexpr int kRogerSeqFileSize = 60;
inline constexpr ImagePlace kRogerSeqPlace = {ImageRule::Number, 0x3E00, 30, 0, 0, 0, 30, 0, 0, 2, 64};

// clang-format off
inline constexpr RogerLayout kRogerSeqLayout[] = {
    // name, member, offset in the file's sequence, step per tone, place in the image's sequence
    {"Freq", &RogerTone::Freq, 0, 4, Place::ByteArray(2)},
    {"Length", &RogerTone::Length, 2, 4, Place::ByteArray(16)},
    {"Recycle", &RogerSeqEntry::Recycle, 56, 0, Place::Byte(0)},
    {"InterTime", &RogerSeqEntry::InterTime, 58, 0, Place::Byte(1)},
};
// clang-format on

template <typename M> struct SettingOwner;
template <typename T, typename C> struct SettingOwner<T C::*> {
    using Owner = C;
    using Field = T;
};

// The field `member` names in a data record (const or not, as the record is).
template <typename Record, typename Member> auto& SettingIn(Record& data, Member member)
{
    if constexpr (std::is_same_v<typename SettingOwner<Member>::Owner, OptionRecord>)
        return data.Opt.*member;
    else
        return data.*member;
}

// Calls visit(value, k) for the values a roger-beep row describes in one sequence: each tone's,
// k = 0..13, or the sequence's own, k = 0.
template <typename Entry, typename Visit> void VisitRogerField(const RogerLayout& row, Entry& entry, Visit&& visit)
{
    std::visit(
        [&](auto member) {
            using Tones = std::remove_cvref_t<decltype(entry.Tone)>;
            if constexpr (std::is_same_v<typename SettingOwner<decltype(member)>::Owner, RogerTone>) {
                for (int j = Tones::low; j <= Tones::high; ++j)
                    visit(entry.Tone[j].*member, j - Tones::low);
            } else {
                visit(entry.*member, 0);
            }
        },
        row.member);
}

// The row of a field by its name. Used in constant expressions, where a name without a row
// stops the compilation.
constexpr const SettingLayout& SettingLayoutOf(std::string_view name)
{
    for (const SettingLayout& row : kSettingLayout)
        if (name == row.name)
            return row;
    throw "no layout row of that name";
}

constexpr const ChannelLayout& ChannelLayoutOf(std::string_view name)
{
    for (const ChannelLayout& row : kChannelLayout)
        if (name == row.name)
            return row;
    throw "no layout row of that name";
}
