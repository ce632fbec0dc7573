#pragma once

#include "document/DataRecord.h"
#include "document/DocumentState.h"
#include "document/FieldLayout.h"

#include <array>
#include <cstdint>
#include <optional>
#include <vector>

// The radio's 16 KiB memory as the program holds it, and the codec between it and the document.
constexpr int kImageSize = 0x4000;
using MemoryImage = std::array<uint8_t, kImageSize>;

struct ToneImageCode {
    int type = 0;   // 0 off, 1 QT, 2 DQT
    int number = 0; // QT 1..38, DQT 1..104
};

void InitImage(MemoryImage& image);
void EncodeDocument(const RadioDocument& doc, MemoryImage& image);
// Rebuilds doc from the image; also sets the band text and limits in state.
void DecodeImage(const MemoryImage& image, RadioDocument& doc, DocumentState& state);

// The document an image stands for: the image decoded over the start-up document (defaults,
// no template), so that two images compare by what they carry and nothing else. state, when
// given, receives the band the image names.
RadioDocument DecodeOverDefaults(const MemoryImage& image, DocumentState* state = nullptr);

void EncodeChannel(const ChannelRecord& record, int slot, int group, int mode, MemoryImage& image);
void DecodeChannel(const MemoryImage& image, int mode, int channel, int group, RadioDocument& doc);
void EncodeOptions(const DataRecord& data, MemoryImage& image);
void DecodeOptions(const MemoryImage& image, DataRecord& data, DocumentState& state);
void EncodeRogerSeqs(const DataRecord& data, MemoryImage& image);
void DecodeRogerSeqs(const MemoryImage& image, DataRecord& data);

// Slots 41..48 of HF groups 9 and 10 are where the radio keeps the DTMF codes: they hold no
// channel, so the image carries no memory channel of those two groups.
bool IsDtmfStorageSlot(int mode, int group, int slot);

// The image addresses a setting's layout row covers, every element's, and the offsets inside a
// channel slot a channel field's row covers (none for the bitmaps' bits and the slot number):
// what a change to that field alone may touch.
std::vector<int> ImageBytesOf(const SettingLayout& row);
std::vector<int> SlotBytesOf(const ChannelLayout& row);

ToneImageCode ToneCodeToImage(int toneCode);
int ToneCodeFromImage(int type, int number);
