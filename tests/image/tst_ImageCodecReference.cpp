// The memory image codec against the radio's memory map worked out by hand, where the test
// reference_formats cannot reach: that test holds whole images encoded and decoded by the
// command-line tool against the independent model (tests/reference/radio_formats.py), always
// over a freshly prepared image. Here the encoder writes over an image full of noise, as it
// does over what a radio read: every byte it does not own must keep the noise, the bitmaps it
// shares must get its bits ORed into the noise, and the bytes it owns must come out as over a
// prepared image. The tone codes are held against the model's rule over their whole range.

#include "ImageAddresses.h"
#include "RandomDocument.h"
#include "StartupDocument.h"

#include "image/MemoryImage.h"

#include <QTest>

#include <memory>
#include <random>

namespace {

constexpr int kRandomDocuments = 200;

std::unique_ptr<MemoryImage> RandomImage(uint32_t seed)
{
    std::mt19937 rng(seed);
    auto image = std::make_unique<MemoryImage>();
    for (uint8_t& byte : *image)
        byte = static_cast<uint8_t>(rng());
    return image;
}

enum class Owner { Encoder, Nobody, Shared };

// Who writes each byte of the settings area (0x3C00 up), from the memory map.
Owner SettingsOwner(int address)
{
    struct Range {
        int first;
        int last;
        Owner owner;
    };
    static const Range ranges[] = {
        {0x3C00, 0x3C7F, Owner::Encoder}, // groups valid, names, emergency channels, mode bytes
        {0x3C80, 0x3CFF, Owner::Shared},  // scan bitmaps
        {0x3D00, 0x3D3B, Owner::Encoder}, // work and dual-watch channels
        {0x3D3C, 0x3D3F, Owner::Nobody},  {0x3D40, 0x3D53, Owner::Encoder}, // memory channels
        {0x3D54, 0x3D7F, Owner::Nobody},  {0x3D80, 0x3DFF, Owner::Shared},  // presence bitmaps
        {0x3F00, 0x3F21, Owner::Encoder},                                   // single settings
        {0x3F22, 0x3F2F, Owner::Nobody},  {0x3F30, 0x3F3B, Owner::Encoder}, // signal-strength levels
        {0x3F3C, 0x3FF7, Owner::Nobody},  {0x3FF8, 0x3FFF, Owner::Encoder}, // the closing 0x55 bytes
    };
    for (const Range& range : ranges)
        if (address >= range.first && address <= range.last)
            return range.owner;
    // Roger-beep sequences: two of 30 bytes in each 64-byte block from 0x3E00.
    if (address >= kRogerSequences && address < kRogerSequences + 4 * 64)
        return (address - kRogerSequences) % 64 < 60 ? Owner::Encoder : Owner::Nobody;
    return Owner::Nobody;
}

// Who writes a byte of the channel area: the DTMF codes over HF groups 9 and 10 are the
// encoder's; a slot it encodes a channel into has bytes 7, 8 and 15 no field uses. A slot
// holds a channel where the prepared image got its two zero bytes.
Owner ChannelAreaOwner(int address, const MemoryImage& prepared)
{
    if (IsDtmfCodeAddress(address))
        return Owner::Encoder;
    const int slot = address - address % kSlotSize;
    const bool encoded = prepared[slot + 3] == 0 && prepared[slot + 4] == 0;
    const int offset = address % kSlotSize;
    return encoded && offset != 7 && offset != 8 && offset != 15 ? Owner::Encoder : Owner::Nobody;
}

// Encodes over the prepared image and over noise, and names the first byte that breaks the map.
void CompareOverNoise(const RadioDocument& doc, const MemoryImage& noise)
{
    auto prepared = std::make_unique<MemoryImage>();
    InitImage(*prepared);
    EncodeDocument(doc, *prepared);
    auto actual = std::make_unique<MemoryImage>(noise);
    EncodeDocument(doc, *actual);
    for (int a = 0; a < kImageSize; ++a) {
        const Owner owner = a < kSettingsArea ? ChannelAreaOwner(a, *prepared) : SettingsOwner(a);
        const int expected = owner == Owner::Encoder  ? (*prepared)[a]
                             : owner == Owner::Shared ? (noise[a] | (*prepared)[a])
                                                      : noise[a];
        if ((*actual)[a] != expected)
            QFAIL(qPrintable(QStringLiteral("0x%1 (%2): expected 0x%3, got 0x%4")
                                 .arg(a, 4, 16, QLatin1Char('0'))
                                 .arg(owner == Owner::Encoder  ? QStringLiteral("encoder's")
                                      : owner == Owner::Shared ? QStringLiteral("shared bitmap")
                                                               : QStringLiteral("nobody's"))
                                 .arg(expected, 2, 16, QLatin1Char('0'))
                                 .arg((*actual)[a], 2, 16, QLatin1Char('0'))));
    }
}

} // namespace

class TestImageCodecReference : public QObject {
    Q_OBJECT

private slots:
    // Over noise, over erased memory and over memory of zeros.
    void theFactoryDocumentOverNoise()
    {
        const auto noise = RandomImage(1);
        auto erased = std::make_unique<MemoryImage>();
        erased->fill(0xFF);
        auto zeroed = std::make_unique<MemoryImage>();
        zeroed->fill(0x00);
        for (const MemoryImage* start : {noise.get(), erased.get(), zeroed.get()}) {
            CompareOverNoise(*startupDocument(), *start);
            if (QTest::currentTestFailed())
                return;
        }
    }

    // Seeded random documents full of values no editor would allow.
    void randomDocumentsOverNoise()
    {
        for (int seed = 1; seed <= kRandomDocuments; ++seed) {
            const auto doc = RandomDocumentMaker(static_cast<uint32_t>(seed)).make();
            CompareOverNoise(*doc, *RandomImage(static_cast<uint32_t>(seed)));
            if (QTest::currentTestFailed())
                QFAIL(qPrintable(QStringLiteral("seed %1").arg(seed)));
        }
    }

    // The model's rule: code 0 and below off, 1..38 a QT tone of that number, the rest DQT
    // numbered from 1; back from the image, types 0 and 3 are off.
    void toneCodesFollowTheModel()
    {
        for (int code = -300; code <= 300; ++code) {
            const ToneImageCode actual = ToneCodeToImage(code);
            const int type = code <= 0 ? 0 : code <= 38 ? 1 : 2;
            const int number = type == 0 ? 0 : type == 1 ? code : code - 38;
            QCOMPARE(actual.type, type);
            QCOMPARE(actual.number, number);
        }
        for (int number = 0; number <= 255; ++number) {
            QCOMPARE(ToneCodeFromImage(0, number), 0);
            QCOMPARE(ToneCodeFromImage(1, number), number);
            QCOMPARE(ToneCodeFromImage(2, number), number + 38);
            QCOMPARE(ToneCodeFromImage(3, number), 0);
        }
    }
};

QTEST_GUILESS_MAIN(TestImageCodecReference)
#include "tst_ImageCodecReference.moc"
