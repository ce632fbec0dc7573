// Each described field followed into bytes: changed alone, it must change its own bytes of the
// data file pair and its own bytes of the memory image, as its layout row places them, and
// nothing else. A field the image carries must change the image; one it does not, must not.

#include "ImageAddresses.h"
#include "StartupDocument.h"
#include "document/FieldLayout.h"
#include "files/DataFile.h"
#include "image/MemoryImage.h"
#include "rules/ChannelFields.h"
#include "rules/SettingFields.h"

#include <QTest>

#include <algorithm>
#include <iterator>
#include <map>
#include <memory>
#include <set>
#include <string_view>
#include <variant>

namespace {

// A different value for every element: numbers one up, texts a character every rule stores
// (a DTMF digit is also a name character).
template <typename Field> void nudge(Field& field)
{
    if constexpr (requires { field.bytes; })
        field.set(QStringLiteral("7"));
    else if constexpr (std::is_same_v<Field, ChannelFrequency>)
        field = ChannelFrequency::fromStoredText(QStringLiteral("7"));
    else if constexpr (requires { Field::low; }) {
        for (int i = Field::low; i <= Field::high; ++i)
            nudge(field[i]);
    } else
        field = static_cast<Field>(field + 1);
}

std::unique_ptr<MemoryImage> Encoded(const RadioDocument& doc)
{
    auto image = std::make_unique<MemoryImage>();
    InitImage(*image);
    EncodeDocument(doc, *image);
    return image;
}

std::set<int> ChangedBytes(const QByteArray& before, const QByteArray& after)
{
    std::set<int> changed;
    for (int i = 0; i < std::min(before.size(), after.size()); ++i)
        if (before[i] != after[i])
            changed.insert(i);
    return changed;
}

std::set<int> ChangedBytes(const MemoryImage& before, const MemoryImage& after)
{
    std::set<int> changed;
    for (int i = 0; i < kImageSize; ++i)
        if (before[i] != after[i])
            changed.insert(i);
    return changed;
}

QString Listed(const std::set<int>& addresses)
{
    QStringList hex;
    for (int a : addresses)
        hex << QStringLiteral("0x%1").arg(a, 4, 16, QLatin1Char('0'));
    return hex.join(QLatin1Char(' '));
}

bool ImageCarries(ImageRule rule)
{
    return rule != ImageRule::None && rule != ImageRule::Presence;
}

constexpr int kScanBitmapCB = 0x3C80;
constexpr int kScanBitmapHF = 0x3CC0;
constexpr int kPresenceBitmapCB = 0x3D80;

} // namespace

class TestFieldBytes : public QObject {
    Q_OBJECT

private slots:
    void aSettingChangesOnlyItsOwnBytes_data()
    {
        QTest::addColumn<int>("row");
        for (int row = 0; row < static_cast<int>(std::size(kSettingLayout)); ++row)
            QTest::newRow(kSettingLayout[row].name) << row;
    }

    void aSettingChangesOnlyItsOwnBytes()
    {
        QFETCH(int, row);
        const SettingLayout& layout = kSettingLayout[row];
        const auto base = startupDocument();
        auto changed = std::make_unique<RadioDocument>(*base);
        std::visit([&](auto member) { nudge(SettingIn(changed->Data, member)); }, layout.member);

        const std::set<int> fileBytes =
            ChangedBytes(SerializeDataRecord(base->Data), SerializeDataRecord(changed->Data));
        QVERIFY(!fileBytes.empty());
        QVERIFY(*fileBytes.begin() >= layout.fileOffset);
        QVERIFY(*fileBytes.rbegin() < layout.fileOffset + FileSizeOf(layout.member));

        const std::set<int> imageBytes = ChangedBytes(*Encoded(*base), *Encoded(*changed));
        std::vector<int> own = ImageBytesOf(layout);
        // A dual-watch channel also picks the channel copied into slot 47 or 48 of its group.
        const bool dualWatch = std::string_view(layout.name) == "DwCh1" || std::string_view(layout.name) == "DwCh2";
        for (int mode = 0; dualWatch && mode <= 1; ++mode) {
            for (int group = 1; group <= kGroupCount; ++group) {
                for (int i = 0; i < 32; ++i)
                    own.push_back(SlotAddress(mode, group, 47) + i);
                own.push_back((mode == 0 ? kScanBitmapCB : kScanBitmapHF) + (group - 1) * 6 + 5);
            }
        }
        for (int address : imageBytes)
            QVERIFY2(std::find(own.begin(), own.end(), address) != own.end(), qPrintable(Listed(imageBytes)));
        QCOMPARE(!imageBytes.empty(), ImageCarries(layout.image.rule));
    }

    void aChannelFieldChangesOnlyItsOwnBytes_data()
    {
        QTest::addColumn<int>("row");
        for (int row = 0; row < static_cast<int>(std::size(kChannelLayout)); ++row)
            QTest::newRow(kChannelLayout[row].name) << row;
    }

    // Channel 1 of CB group A, with no dual-watch copy of it, so that its bytes are its slot's
    // and its bits in the group's bitmaps.
    void aChannelFieldChangesOnlyItsOwnBytes()
    {
        QFETCH(int, row);
        const ChannelLayout& layout = kChannelLayout[row];
        auto base = startupDocument();
        base->Data.Opt.DwCh1[kModeCB][1] = 0;
        base->Data.Opt.DwCh2[kModeCB][1] = 0;
        QVERIFY(base->Data.ChannelCount[kModeCB][1] >= 1);
        const int slot = base->Channels[kModeCB][1][1].ChId;
        QVERIFY(slot >= 1 && slot <= kMaxChannels);
        auto changed = std::make_unique<RadioDocument>(*base);
        std::visit([&](auto member) { nudge(changed->Channels[kModeCB][1][1].*member); }, layout.member);

        const std::set<int> fileBytes = ChangedBytes(SerializeChannelRecord(base->Channels[kModeCB][1][1]),
                                                     SerializeChannelRecord(changed->Channels[kModeCB][1][1]));
        QVERIFY(!fileBytes.empty());
        QVERIFY(*fileBytes.begin() >= layout.fileOffset);
        QVERIFY(*fileBytes.rbegin() < layout.fileOffset + FileSizeOf(layout.member));

        std::set<int> own;
        const int c = SlotAddress(kModeCB, 1, slot);
        for (int offset : SlotBytesOf(layout))
            own.insert(c + offset);
        if (layout.image.rule == ImageRule::ScanBit)
            own.insert(kScanBitmapCB + (slot - 1) / 8); // group A's first bitmap bytes
        if (layout.image.rule == ImageRule::SlotNumber) {
            // The channel moves to the slot of its new number, with its bitmap bits.
            const int next = changed->Channels[kModeCB][1][1].ChId;
            for (int i = 0; i < 16; ++i) {
                own.insert(c + i);
                own.insert(SlotAddress(kModeCB, 1, next) + i);
            }
            for (int bitmap : {kScanBitmapCB, kPresenceBitmapCB})
                for (int s : {slot, next})
                    own.insert(bitmap + (s - 1) / 8);
        }
        const std::set<int> imageBytes = ChangedBytes(*Encoded(*base), *Encoded(*changed));
        for (int address : imageBytes)
            QVERIFY2(own.count(address) == 1, qPrintable(Listed(imageBytes)));
        QCOMPARE(!imageBytes.empty(), ImageCarries(layout.image.rule));
    }

    // Every address a row names lies in the image, and no two fields claim one byte unless both
    // are bit fields sharing it.
    void theRowsTileTheImageWithoutOverlap()
    {
        std::map<int, const SettingLayout*> owner;
        for (const SettingLayout& row : kSettingLayout) {
            for (int address : ImageBytesOf(row)) {
                QVERIFY2(address >= 0 && address < kImageSize, row.name);
                const auto [it, fresh] = owner.emplace(address, &row);
                QVERIFY2(fresh || (it->second->image.bits > 0 && row.image.bits > 0), row.name);
            }
        }
        std::map<int, const ChannelLayout*> slotOwner;
        for (const ChannelLayout& row : kChannelLayout) {
            for (int offset : SlotBytesOf(row)) {
                QVERIFY2(offset >= 0 && offset < 16, row.name);
                const auto [it, fresh] = slotOwner.emplace(offset, &row);
                QVERIFY2(fresh || it->second->image.bits > 0 || row.image.bits > 0, row.name);
            }
        }
    }
};

QTEST_GUILESS_MAIN(TestFieldBytes)
#include "tst_FieldBytes.moc"
