// The memory image codec against a frozen copy of itself from before it walked the field
// descriptions: every image encoded from a document and every document decoded from an image
// must come out identical, bit for bit, for the factory document, for seeded random documents
// full of values no editor would allow, and for random, erased and freshly prepared images.

#include "RandomDocument.h"
#include "ReferenceImageCodec.h"
#include "StartupDocument.h"
#include "image/MemoryImage.h"

#include <QTest>

#include <memory>
#include <random>

namespace {

constexpr int kRandomDocuments = 300;
constexpr int kRandomImages = 300;

std::unique_ptr<MemoryImage> RandomImage(uint32_t seed)
{
    std::mt19937 rng(seed);
    auto image = std::make_unique<MemoryImage>();
    for (uint8_t& byte : *image)
        byte = static_cast<uint8_t>(rng());
    return image;
}

// The first address where two images differ, or -1.
int FirstDifference(const MemoryImage& a, const MemoryImage& b)
{
    for (int i = 0; i < kImageSize; ++i)
        if (a[i] != b[i])
            return i;
    return -1;
}

// Encodes with both codecs onto copies of `start` and names the first byte that differs.
void CompareEncoding(const RadioDocument& doc, const MemoryImage& start)
{
    auto expected = std::make_unique<MemoryImage>(start);
    auto actual = std::make_unique<MemoryImage>(start);
    ReferenceImageCodec::EncodeDocument(doc, *expected);
    EncodeDocument(doc, *actual);
    const int at = FirstDifference(*expected, *actual);
    QVERIFY2(at < 0, qPrintable(QStringLiteral("first difference at 0x%1: expected 0x%2, got 0x%3")
                                    .arg(at, 4, 16, QLatin1Char('0'))
                                    .arg(at < 0 ? 0 : (*expected)[at], 2, 16, QLatin1Char('0'))
                                    .arg(at < 0 ? 0 : (*actual)[at], 2, 16, QLatin1Char('0'))));
}

// Decodes with both codecs over copies of `prior` (decoding keeps what the image does not carry).
void CompareDecoding(const MemoryImage& image, const RadioDocument& prior)
{
    auto expected = std::make_unique<RadioDocument>(prior);
    auto actual = std::make_unique<RadioDocument>(prior);
    DocumentState expectedState;
    DocumentState actualState;
    ReferenceImageCodec::DecodeImage(image, *expected, expectedState);
    DecodeImage(image, *actual, actualState);
    QVERIFY(actual->Data.Opt == expected->Data.Opt);
    QVERIFY(actual->Data.RogerSeq == expected->Data.RogerSeq);
    QVERIFY(actual->Data == expected->Data);
    for (int mode = 0; mode <= 1; ++mode)
        for (int pos = 1; pos <= kMaxChannels; ++pos)
            for (int group = 1; group <= kGroupCount; ++group)
                QVERIFY2(actual->Channels[mode][pos][group] == expected->Channels[mode][pos][group],
                         qPrintable(QStringLiteral("mode %1 position %2 group %3").arg(mode).arg(pos).arg(group)));
    QVERIFY(actualState.WorkBand == expectedState.WorkBand);
}

} // namespace

class TestImageCodecReference : public QObject {
    Q_OBJECT

private slots:
    void theFactoryDocumentEncodesAsBefore()
    {
        MemoryImage start;
        InitImage(start);
        CompareEncoding(*startupDocument(), start);
    }

    // From a prepared image and from one full of noise: bytes the encoder leaves alone must
    // stay as they were, and bits it ORs into must be ORed alike.
    void randomDocumentsEncodeAsBefore()
    {
        for (int seed = 1; seed <= kRandomDocuments; ++seed) {
            const auto doc = RandomDocumentMaker(static_cast<uint32_t>(seed)).make();
            MemoryImage prepared;
            InitImage(prepared);
            CompareEncoding(*doc, prepared);
            if (QTest::currentTestFailed())
                QFAIL(qPrintable(QStringLiteral("seed %1, prepared image").arg(seed)));
            CompareEncoding(*doc, *RandomImage(static_cast<uint32_t>(seed)));
            if (QTest::currentTestFailed())
                QFAIL(qPrintable(QStringLiteral("seed %1, noisy image").arg(seed)));
        }
    }

    void randomImagesDecodeAsBefore()
    {
        for (int seed = 1; seed <= kRandomImages; ++seed) {
            const auto prior = RandomDocumentMaker(static_cast<uint32_t>(seed + 1000)).make();
            CompareDecoding(*RandomImage(static_cast<uint32_t>(seed)), *prior);
            if (QTest::currentTestFailed())
                QFAIL(qPrintable(QStringLiteral("seed %1").arg(seed)));
        }
    }

    // Random bytes seldom form packed decimal in three bytes running; encoded documents hold
    // many channels that do, and their DTMF codes over slots the decoder must skip.
    void encodedImagesDecodeAsBefore()
    {
        for (int seed = 1; seed <= kRandomDocuments; ++seed) {
            const auto doc = RandomDocumentMaker(static_cast<uint32_t>(seed)).make();
            MemoryImage image;
            InitImage(image);
            ReferenceImageCodec::EncodeDocument(*doc, image);
            CompareDecoding(image, *RandomDocumentMaker(static_cast<uint32_t>(seed + 2000)).make());
            if (QTest::currentTestFailed())
                QFAIL(qPrintable(QStringLiteral("seed %1").arg(seed)));
        }
        MemoryImage factory;
        InitImage(factory);
        ReferenceImageCodec::EncodeDocument(*startupDocument(), factory);
        CompareDecoding(factory, *startupDocument());
    }

    void erasedAndPreparedImagesDecodeAsBefore()
    {
        MemoryImage erased;
        erased.fill(0xFF);
        CompareDecoding(erased, *startupDocument());
        MemoryImage zeroed;
        zeroed.fill(0x00);
        CompareDecoding(zeroed, *startupDocument());
        MemoryImage prepared;
        InitImage(prepared);
        CompareDecoding(prepared, *RandomDocumentMaker(7).make());
    }

    void toneCodesMapAsBefore()
    {
        for (int code = -300; code <= 300; ++code) {
            const ToneImageCode expected = ReferenceImageCodec::ToneCodeToImage(code);
            const ToneImageCode actual = ToneCodeToImage(code);
            QCOMPARE(actual.type, expected.type);
            QCOMPARE(actual.number, expected.number);
        }
        for (int type = 0; type <= 3; ++type)
            for (int number = 0; number <= 255; ++number)
                QCOMPARE(ToneCodeFromImage(type, number), ReferenceImageCodec::ToneCodeFromImage(type, number));
    }
};

QTEST_GUILESS_MAIN(TestImageCodecReference)
#include "tst_ImageCodecReference.moc"
