// The settings and channel tables against everything that walks them: a change to any one field
// must land in the bytes the row claims and nowhere else, come back on reading, count as an edit
// exactly when the row says so, and show in the list of differences and the JSON export.

#include "StartupDocument.h"
#include "compare/DocumentDiff.h"
#include "document/DocumentState.h"
#include "document/RadioDocumentOps.h"
#include "files/DataFile.h"
#include "files/DocumentJson.h"
#include "i18n/Texts.h"
#include "rules/ChannelFields.h"
#include "rules/SettingFields.h"

#include <QTest>

#include <cstring>
#include <iterator>
#include <memory>

namespace {

// Changes every number and every text of a field.
template <typename Field> void nudge(Field& field)
{
    if constexpr (requires { field.bytes; })
        field.set(QStringLiteral("Z"));
    else if constexpr (std::is_same_v<Field, ChannelFrequency>)
        field = ChannelFrequency::fromStoredText(QStringLiteral("Z"));
    else if constexpr (requires { Field::low; }) {
        for (int i = Field::low; i <= Field::high; ++i)
            nudge(field[i]);
    } else
        field = static_cast<Field>(field + 1);
}

} // namespace

class TestSettingFields : public QObject {
    Q_OBJECT

private slots:
    void aChangeReachesEveryReader_data()
    {
        QTest::addColumn<int>("row");
        for (int row = 0; row < static_cast<int>(std::size(kSettingFields)); ++row)
            QTest::newRow(kSettingFields[row].name) << row;
    }

    void aChangeReachesEveryReader()
    {
        QFETCH(int, row);
        const SettingField& field = kSettingFields[row];
        const auto saved = startupDocument();
        auto changed = std::make_unique<RadioDocument>(*saved);
        VisitSetting(
            field, [](auto& setting) { nudge(setting); }, changed->Data);

        const QByteArray before = SerializeDataRecord(saved->Data);
        const QByteArray after = SerializeDataRecord(changed->Data);
        QCOMPARE(after.size(), kDataFileSize);
        int first = -1;
        int last = -1;
        for (int i = 0; i < kDataFileSize; ++i) {
            if (before[i] != after[i]) {
                first = first < 0 ? i : first;
                last = i;
            }
        }
        QVERIFY(first >= field.offset);
        QVERIFY(last < field.offset + FileSizeOf(field.member));
        QVERIFY(ParseDataRecord(after) == changed->Data);

        QCOMPARE(IsDocumentUnchanged(*changed, *saved), !field.compared);
        QVERIFY(!DocumentDifferences(*saved, *changed, DiffScope::WholeDocument, kEnglish).isEmpty());
        QVERIFY(DocumentToJson(*changed) != DocumentToJson(*saved));
    }

    void aChannelChangeReachesEveryReader_data()
    {
        QTest::addColumn<int>("row");
        for (int row = 0; row < static_cast<int>(std::size(kChannelFields)); ++row)
            QTest::newRow(kChannelFields[row].name) << row;
    }

    void aChannelChangeReachesEveryReader()
    {
        QFETCH(int, row);
        const ChannelField& field = kChannelFields[row];
        const auto saved = startupDocument();
        QVERIFY(saved->Data.ChannelCount[kModeCB][1] >= 1);
        auto changed = std::make_unique<RadioDocument>(*saved);
        ChannelRecord& channel = changed->Channels[kModeCB][1][1];
        VisitChannelField(
            field, [](auto& value) { nudge(value); }, channel);

        const QByteArray before = SerializeChannelRecord(saved->Channels[kModeCB][1][1]);
        const QByteArray after = SerializeChannelRecord(channel);
        QCOMPARE(after.size(), kChannelRecordSize);
        int first = -1;
        int last = -1;
        for (int i = 0; i < kChannelRecordSize; ++i) {
            if (before[i] != after[i]) {
                first = first < 0 ? i : first;
                last = i;
            }
        }
        QVERIFY(first >= field.offset);
        QVERIFY(last < field.offset + FileSizeOf(field.member));
        QVERIFY(ParseChannelRecord(after.constData()) == channel);

        QCOMPARE(IsDocumentUnchanged(*changed, *saved), !field.compared);
        if (field.diff.order > 0)
            QVERIFY(!DocumentDifferences(*saved, *changed, DiffScope::WholeDocument, kEnglish).isEmpty());
        QVERIFY(DocumentToJson(*changed) != DocumentToJson(*saved));
    }

    // Two rows at one place of the list of differences or of a `show` line would be listed in
    // table order by accident; two rows of one name would give one JSON key for both.
    void namesAndPlacesAreDistinct()
    {
        for (const SettingField& a : kSettingFields) {
            for (const SettingField& b : kSettingFields) {
                if (&a == &b)
                    continue;
                QVERIFY2(std::strcmp(a.name, b.name) != 0, a.name);
                QVERIFY2(a.diff.part != b.diff.part || a.diff.order != b.diff.order, a.name);
                QVERIFY2(a.show.line == ShowLine::None || a.show.line != b.show.line || a.show.order != b.show.order,
                         a.name);
            }
        }
        for (const ChannelField& a : kChannelFields) {
            for (const ChannelField& b : kChannelFields) {
                if (&a == &b)
                    continue;
                QVERIFY2(std::strcmp(a.name, b.name) != 0, a.name);
                QVERIFY2(a.diff.order == 0 || a.diff.order != b.diff.order, a.name);
            }
        }
    }
};

QTEST_GUILESS_MAIN(TestSettingFields)
#include "tst_SettingFields.moc"
