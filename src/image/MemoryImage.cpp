#include "image/MemoryImage.h"

#include "document/Clock.h"
#include "document/Conversions.h"
#include "document/FieldLayout.h"
#include "document/RadioDocumentOps.h"

#include <QByteArray>
#include <QString>

#include <memory>
#include <type_traits>
#include <variant>

// Every document value is treated as untrusted here: it may come from a file or from a
// radio that was never programmed. Indexes are range-checked before they touch an array,
// and each value is cut to the width of the byte or bit field that carries it, so a bad
// value can never spill into a neighbouring field.

namespace {

// The areas of the radio's memory the codec walks itself; where each field lies is in the
// field descriptions (document/FieldLayout.h).
namespace Addr {
constexpr int ModeBlock = 0x1E00; // HF channel slots start one block after the CB ones
constexpr int GroupBlock = 0x300; // 48 slots of 16 bytes per group
constexpr int SlotSize = 16;
constexpr int ScanBitmap[2] = {0x3C80, 0x3CC0};
constexpr int PresenceBitmap[2] = {0x3D80, 0x3DC0};
constexpr int BitmapBytesPerGroup = 6;
constexpr int BitmapAreaSize = 0x80; // each pair of bitmaps, spare bytes included
constexpr int Spare = 0x3F16;        // between the single settings, always 0
constexpr int Tail = 0x3FF8;         // eight 0x55 bytes up to the end
} // namespace Addr

constexpr int kSlotZeros[] = {3, 4}; // the two bytes after the frequency, always 0
constexpr int kDualWatchSlot1 = 47;
constexpr int kDualWatchSlot2 = 48;
constexpr int kSlotsPerGroup = 48;
constexpr int kDtmfFiller = 16; // marks "no digit"
constexpr double kVoltScale = 1024.0 / 261.5;

bool IsMode(int mode)
{
    return mode == kModeCB || mode == kModeHF;
}
bool IsGroup(int group)
{
    return group >= 1 && group <= kGroupCount;
}

int SlotAddress(int mode, int group, int slot)
{
    return mode * Addr::ModeBlock + (group - 1) * Addr::GroupBlock + (slot - 1) * Addr::SlotSize;
}

uint8_t Byte(int value)
{
    return static_cast<uint8_t>(value & 0xFF);
}

// The byte and bit of a slot in a scan or presence bitmap.
struct BitmapPosition {
    int address;
    uint8_t mask;
};
BitmapPosition BitmapBit(int base, int group, int slot)
{
    return {base + (group - 1) * Addr::BitmapBytesPerGroup + (slot - 1) / 8,
            static_cast<uint8_t>(1u << ((slot - 1) % 8))};
}

int ClampCount(int count)
{
    return count < 0 ? 0 : (count > kMaxChannels ? kMaxChannels : count);
}

// Where one element of a described field lies: its byte, and for a bit field the bit it starts at.
struct ElementAt {
    int address;
    int shift;
};

ElementAt TableElement(const ImagePlace& place, int mode, int group)
{
    const int bit = (group - 1) * place.bitStride;
    return {place.address + mode * place.modeStride + (group - 1) * place.stride + bit / 8, place.shift + bit % 8};
}

ElementAt ArrayElement(const ImagePlace& place, int index)
{
    const int bytes = place.run > 0 ? (index / place.run) * place.runStride + (index % place.run) * place.stride
                                    : index * place.stride;
    const int bit = index * place.bitStride;
    return {place.address + bytes + bit / 8, place.shift + bit % 8};
}

template <typename T> struct TableOf {
    static constexpr bool is = false;
};
template <typename T> struct TableOf<ModeGroupTable<T>> {
    static constexpr bool is = true;
};

// Calls visit(element, where) for every element of a field: each (mode, group) of a table,
// each index of an array, or the field itself.
template <typename Field, typename Visit> void ForEachElement(const ImagePlace& place, Field& field, Visit&& visit)
{
    using Plain = std::remove_cvref_t<Field>;
    if constexpr (TableOf<Plain>::is) {
        for (int mode = kModeCB; mode <= kModeHF; ++mode)
            for (int group = 1; group <= kGroupCount; ++group)
                visit(field[mode][group], TableElement(place, mode, group));
    } else if constexpr (requires { Plain::low; }) {
        for (int i = Plain::low; i <= Plain::high; ++i)
            visit(field[i], ArrayElement(place, i - Plain::low));
    } else {
        visit(field, ElementAt{place.address, place.shift});
    }
}

int BitMask(int bits)
{
    return (1 << bits) - 1;
}

void PutNumber(MemoryImage& image, const ImagePlace& place, ElementAt at, int value)
{
    const int stored = value - place.bias;
    if (place.bits > 0) {
        image[at.address] |= Byte((stored & BitMask(place.bits)) << at.shift);
        return;
    }
    for (int i = 0; i < place.width; ++i)
        image[at.address + i] = Byte(stored >> (8 * i));
}

int GetNumber(const MemoryImage& image, const ImagePlace& place, ElementAt at)
{
    if (place.bits > 0)
        return ((image[at.address] >> at.shift) & BitMask(place.bits)) + place.bias;
    int stored = 0;
    for (int i = place.width - 1; i >= 0; --i)
        stored = stored * 256 + image[at.address + i];
    return stored + place.bias;
}

void PutVolt(MemoryImage& image, ElementAt at, int tenthsOfVolt)
{
    const int code = static_cast<int>(RoundHalfEven(tenthsOfVolt * kVoltScale));
    image[at.address] = Byte(code);
    image[at.address + 1] = Byte(code >> 8);
}

int GetVolt(const MemoryImage& image, ElementAt at)
{
    const int code = image[at.address + 1] * 256 + image[at.address];
    return static_cast<int>(RoundHalfEven(code / kVoltScale));
}

template <int N> void PutText(MemoryImage& image, const ImagePlace& place, ElementAt at, const FixedText<N>& text)
{
    if (place.rule == ImageRule::Name) {
        const QByteArray name = TrimFixed(text.text()).toLatin1();
        for (int i = 0; i < place.width; ++i)
            image[at.address + i] = i < name.size() ? static_cast<uint8_t>(name[i]) : 0;
    } else if (place.rule == ImageRule::DtmfDigits) {
        const QString digits = TrimFixed(text.text());
        for (int k = 0; k < place.width; ++k)
            image[at.address + k] = k < digits.size() ? Byte(DtmfDigitValue(digits.mid(k, 1))) : kDtmfFiller;
    }
}

template <int N> void GetText(const MemoryImage& image, const ImagePlace& place, ElementAt at, FixedText<N>& text)
{
    if (place.rule == ImageRule::Name) {
        QByteArray name;
        bool stopped = false;
        for (int i = 0; i < place.width && !stopped; ++i) {
            const uint8_t b = image[at.address + i];
            if (b == 0xFF || b == 0)
                stopped = true;
            else
                name.append(static_cast<char>(b));
        }
        if (stopped)
            name.append('\0');
        text.setRaw(name);
    } else if (place.rule == ImageRule::DtmfDigits) {
        QString digits;
        bool stopped = false;
        for (int k = 0; k < place.width && !stopped; ++k) {
            const uint8_t b = image[at.address + k];
            if (b > 15)
                stopped = true;
            else
                digits += DtmfDigitText(b);
        }
        if (stopped)
            digits += QChar(0);
        text.set(digits);
    }
}

// Bytes shared by several bit fields are built from zero, so bits no field claims read 0.
void ClearBitFields(MemoryImage& image, const DataRecord& data)
{
    for (const SettingLayout& row : kSettingLayout) {
        if (row.image.rule != ImageRule::Number || row.image.bits == 0)
            continue;
        std::visit(
            [&](auto member) {
                ForEachElement(row.image, SettingIn(data, member),
                               [&](const auto&, ElementAt at) { image[at.address] = 0; });
            },
            row.member);
    }
}

void EncodeSetting(const SettingLayout& row, const DataRecord& data, MemoryImage& image)
{
    const ImagePlace& place = row.image;
    std::visit(
        [&](auto member) {
            ForEachElement(place, SettingIn(data, member), [&](const auto& value, ElementAt at) {
                if constexpr (requires { value.bytes; })
                    PutText(image, place, at, value);
                else if (place.rule == ImageRule::VoltCode)
                    PutVolt(image, at, value);
                else if (place.rule == ImageRule::Number)
                    PutNumber(image, place, at, value);
            });
        },
        row.member);
}

void DecodeSetting(const SettingLayout& row, const MemoryImage& image, DataRecord& data)
{
    const ImagePlace& place = row.image;
    std::visit(
        [&](auto member) {
            ForEachElement(place, SettingIn(data, member), [&](auto& value, ElementAt at) {
                using Value = std::remove_cvref_t<decltype(value)>;
                if constexpr (requires { value.bytes; })
                    GetText(image, place, at, value);
                else if (place.rule == ImageRule::VoltCode)
                    value = static_cast<Value>(GetVolt(image, at));
                else if (place.rule == ImageRule::Number)
                    value = static_cast<Value>(GetNumber(image, place, at));
            });
        },
        row.member);
}

// The type the channel record keeps its receive frequency in; the channel walk hands such a
// field to the two functions below and to nothing else.
using RxFreqField = decltype(ChannelRecord::RxFreq);

// The frequency's packed decimal, in one place each way: `at` is the address of its first byte.
void EncodeImageFrequency(const ChannelFrequency& rxFreq, MemoryImage& image, int at)
{
    if (const std::optional<int> steps = rxFreq.radioSteps()) {
        // Packed decimal, the lowest digit pair first.
        for (int i = 0, rest = *steps; i < 3; ++i, rest /= 100)
            image[at + i] = static_cast<uint8_t>((rest % 100 / 10) << 4 | rest % 10);
    } else {
        for (int i = 0; i < 3; ++i)
            image[at + i] = 0xFF;
    }
}

// False when the bytes are not packed decimal (an erased slot, say): the slot holds no channel.
bool DecodeImageFrequency(const MemoryImage& image, int at, ChannelFrequency& rxFreq)
{
    int steps = 0;
    for (int i = 2; i >= 0; --i) {
        const uint8_t pair = image[at + i];
        if ((pair >> 4) > 9 || (pair & 0x0F) > 9)
            return false;
        steps = steps * 100 + (pair >> 4) * 10 + (pair & 0x0F);
    }
    rxFreq = ChannelFrequency::fromRadioSteps(steps);
    return true;
}

} // namespace

// A memory channel or dual-watch copy placed in a DTMF slot would be overwritten by the codes,
// and its presence bit would make the codes' bytes come back as channels on the next read.
bool IsDtmfStorageSlot(int mode, int group, int slot)
{
    return mode == kModeHF && group >= 9 && slot >= kFirstMemoryChannel;
}

void InitImage(MemoryImage& image)
{
    image.fill(0xFF);
    for (int i = 0; i < Addr::BitmapAreaSize; ++i) {
        image[Addr::ScanBitmap[kModeCB] + i] = 0;
        image[Addr::PresenceBitmap[kModeCB] + i] = 0;
    }
}

void EncodeDocument(const RadioDocument& doc, MemoryImage& image)
{
    const OptionRecord& opt = doc.Data.Opt;
    for (int mode = kModeCB; mode <= kModeHF; ++mode) {
        for (int group = 1; group <= kGroupCount; ++group) {
            const int count = ClampCount(doc.Data.ChannelCount[mode][group]);
            for (int pos = 1; pos <= count; ++pos) {
                const ChannelRecord& record = doc.Channels[mode][pos][group];
                if (record.ChId < 1 || record.ChId > kMaxChannels)
                    continue;
                EncodeChannel(record, record.ChId, group, mode, image);
                if (record.ChId == opt.DwCh1[mode][group])
                    EncodeChannel(record, kDualWatchSlot1, group, mode, image);
                else if (record.ChId == opt.DwCh2[mode][group])
                    EncodeChannel(record, kDualWatchSlot2, group, mode, image);
            }
        }
    }
    // The DTMF codes lie over channel slots of HF groups 9 and 10, so they go in last.
    EncodeOptions(doc.Data, image);
    EncodeRogerSeqs(doc.Data, image);
}

void DecodeImage(const MemoryImage& image, RadioDocument& doc, DocumentState& state)
{
    DecodeOptions(image, doc.Data, state);
    for (int mode = kModeCB; mode <= kModeHF; ++mode) {
        for (int group = 1; group <= kGroupCount; ++group) {
            doc.Data.ChannelCount[mode][group] = 0;
            for (int ch = 1; ch <= kMaxChannels; ++ch)
                DecodeChannel(image, mode, ch, group, doc);
        }
    }
    DecodeRogerSeqs(image, doc.Data);
}

void EncodeChannel(const ChannelRecord& record, int slot, int group, int mode, MemoryImage& image)
{
    if (!IsMode(mode) || !IsGroup(group) || slot < 1 || slot > kSlotsPerGroup || IsDtmfStorageSlot(mode, group, slot))
        return;
    const int c = SlotAddress(mode, group, slot);
    for (int zero : kSlotZeros)
        image[c + zero] = 0;
    for (const ChannelLayout& row : kChannelLayout) {
        const ImagePlace& place = row.image;
        if (place.rule == ImageRule::ToneCode)
            image[c + place.partAddress] = 0;
        else if (place.rule == ImageRule::Number && place.bits > 0)
            image[c + place.address] = 0;
    }

    for (const ChannelLayout& row : kChannelLayout) {
        const ImagePlace& place = row.image;
        std::visit(
            [&](auto member) {
                const auto& value = record.*member;
                if constexpr (std::is_same_v<std::remove_cvref_t<decltype(value)>, RxFreqField>) {
                    if (place.rule == ImageRule::Frequency)
                        EncodeImageFrequency(value, image, c + place.address); // the frequency, in one call
                } else if constexpr (std::is_integral_v<std::remove_cvref_t<decltype(value)>>) {
                    switch (place.rule) {
                    case ImageRule::Number:
                        PutNumber(image, place, {c + place.address, place.shift}, value);
                        break;
                    case ImageRule::ToneCode: {
                        const ToneImageCode tone = ToneCodeToImage(value);
                        image[c + place.address] = Byte(tone.number);
                        image[c + place.partAddress] |= Byte((tone.type & BitMask(place.bits)) << place.shift);
                        break;
                    }
                    case ImageRule::Presence:
                        // The dual-watch copies in slots 47 and 48 have no presence bit.
                        if (slot <= kMaxChannels) {
                            const BitmapPosition present = BitmapBit(Addr::PresenceBitmap[mode], group, slot);
                            image[present.address] |= present.mask;
                        }
                        break;
                    case ImageRule::ScanBit:
                        if (value & 1) {
                            const BitmapPosition scan = BitmapBit(Addr::ScanBitmap[mode], group, slot);
                            image[scan.address] |= scan.mask;
                        }
                        break;
                    default: // not in the slot, or the slot number itself
                        break;
                    }
                }
            },
            row.member);
    }
}

void DecodeChannel(const MemoryImage& image, int mode, int channel, int group, RadioDocument& doc)
{
    if (!IsMode(mode) || !IsGroup(group) || channel < 1 || channel > kMaxChannels ||
        IsDtmfStorageSlot(mode, group, channel))
        return;
    const BitmapPosition present = BitmapBit(Addr::PresenceBitmap[mode], group, channel);
    if ((image[present.address] & present.mask) == 0)
        return;
    int16_t& count = doc.Data.ChannelCount[mode][group];
    const int pos = count + 1;
    if (pos < 1 || pos > kMaxChannels)
        return;

    // Fields the image does not carry (TxFreq, EncCode, the reserved words) keep what the table
    // position held.
    const int c = SlotAddress(mode, group, channel);
    ChannelRecord record = doc.Channels[mode][pos][group];
    bool isChannel = true;
    for (const ChannelLayout& row : kChannelLayout) {
        const ImagePlace& place = row.image;
        std::visit(
            [&](auto member) {
                auto& value = record.*member;
                using Value = std::remove_cvref_t<decltype(value)>;
                if constexpr (std::is_same_v<std::remove_cvref_t<decltype(value)>, RxFreqField>) {
                    if (place.rule == ImageRule::Frequency)
                        isChannel = DecodeImageFrequency(image, c + place.address, value); // the frequency, in one call
                } else if constexpr (std::is_integral_v<std::remove_cvref_t<decltype(value)>>) {
                    switch (place.rule) {
                    case ImageRule::Number:
                        value = static_cast<Value>(GetNumber(image, place, {c + place.address, place.shift}));
                        break;
                    case ImageRule::ToneCode:
                        value = static_cast<Value>(
                            ToneCodeFromImage((image[c + place.partAddress] >> place.shift) & BitMask(place.bits),
                                              image[c + place.address]));
                        break;
                    case ImageRule::Presence:
                        value = 1;
                        break;
                    case ImageRule::SlotNumber:
                        value = static_cast<Value>(channel);
                        break;
                    case ImageRule::ScanBit: {
                        const BitmapPosition scan = BitmapBit(Addr::ScanBitmap[mode], group, channel);
                        value = (image[scan.address] & scan.mask) ? 1 : 0;
                        break;
                    }
                    default:
                        break;
                    }
                }
            },
            row.member);
    }
    // A slot that does not hold packed decimal (an erased one, say) is no channel.
    if (!isChannel)
        return;
    doc.Channels[mode][pos][group] = record;
    count = static_cast<int16_t>(pos);
}

void EncodeOptions(const DataRecord& data, MemoryImage& image)
{
    ClearBitFields(image, data);
    for (const SettingLayout& row : kSettingLayout)
        EncodeSetting(row, data, image);
    image[Addr::Spare] = 0;
    for (int a = Addr::Tail; a < kImageSize; ++a)
        image[a] = 0x55;
}

void DecodeOptions(const MemoryImage& image, DataRecord& data, DocumentState& state)
{
    for (const SettingLayout& row : kSettingLayout)
        DecodeSetting(row, image, data);
    // An erased radio yields work mode 15; the value is kept as read, users index through ActiveMode().
    state.WorkBand = BandOf(WorkModeOf(data.WorkMode));
}

void EncodeRogerSeqs(const DataRecord& data, MemoryImage& image)
{
    for (int seq = 1; seq <= 8; ++seq) {
        const int base = ArrayElement(kRogerSeqPlace, seq - 1).address;
        for (const RogerLayout& row : kRogerSeqLayout) {
            VisitRogerField(row, data.RogerSeq[seq], [&](int16_t value, int k) {
                const ElementAt at = ArrayElement(row.image, k);
                PutNumber(image, row.image, {base + at.address, at.shift}, value);
            });
        }
    }
}

void DecodeRogerSeqs(const MemoryImage& image, DataRecord& data)
{
    for (int seq = 1; seq <= 8; ++seq) {
        const int base = ArrayElement(kRogerSeqPlace, seq - 1).address;
        for (const RogerLayout& row : kRogerSeqLayout) {
            VisitRogerField(row, data.RogerSeq[seq], [&](int16_t& value, int k) {
                const ElementAt at = ArrayElement(row.image, k);
                value = static_cast<int16_t>(GetNumber(image, row.image, {base + at.address, at.shift}));
            });
        }
    }
}

std::vector<int> ImageBytesOf(const SettingLayout& row)
{
    std::vector<int> bytes;
    const ImagePlace& place = row.image;
    if (place.rule == ImageRule::None)
        return bytes;
    static const DataRecord shape;
    std::visit(
        [&](auto member) {
            ForEachElement(place, SettingIn(shape, member), [&](const auto&, ElementAt at) {
                for (int i = 0; i < (place.bits > 0 ? 1 : place.width); ++i)
                    bytes.push_back(at.address + i);
            });
        },
        row.member);
    return bytes;
}

std::vector<int> SlotBytesOf(const ChannelLayout& row)
{
    const ImagePlace& place = row.image;
    switch (place.rule) {
    case ImageRule::Number:
        return {place.address};
    case ImageRule::ToneCode:
        return {place.address, place.partAddress};
    case ImageRule::Frequency: {
        std::vector<int> bytes;
        for (int i = 0; i < place.width; ++i)
            bytes.push_back(place.address + i);
        return bytes;
    }
    default:
        return {};
    }
}

ToneImageCode ToneCodeToImage(int toneCode)
{
    if (toneCode <= 0)
        return {0, 0};
    if (toneCode <= 38)
        return {1, toneCode};
    return {2, toneCode - 38};
}

int ToneCodeFromImage(int type, int number)
{
    switch (type) {
    case 1:
        return number;
    case 2:
        return number + 38;
    default:
        return 0;
    }
}

RadioDocument DecodeOverDefaults(const MemoryImage& image, DocumentState* state)
{
    // The start-up document's date is no radio content: any day serves.
    const SystemClock clock;
    auto defaults = std::make_unique<RadioDocument>();
    DocumentState decoded;
    ForgetDocumentFile(decoded);
    BuildDefaultDocument(*defaults, decoded, clock);
    DecodeImage(image, *defaults, decoded);
    if (state)
        *state = decoded;
    return *defaults;
}
