// How every radio-wide setting reads, pinned for a row of stored values in and out of range:
// in `show`, in the list of differences (English and Chinese) and as the item the
// optional-features window selects for it. The four places describe a value alike only when
// nobody changes one of them alone; tests/cli/setting-texts.txt holds what they read today.
// After a deliberate change, TRK_SETTING_TEXTS_OUT=<file> writes what they read now.

#include "CliRunner.h"
#include "StartupDocument.h"

#include "compare/DocumentDiff.h"
#include "document/DocumentState.h"
#include "document/RadioDocumentOps.h"
#include "files/DataFile.h"
#include "i18n/Language.h"
#include "rules/OptionFeatureRules.h"
#include "rules/SettingFields.h"

#include <QFile>
#include <QTemporaryDir>
#include <QTest>

#include <memory>
#include <type_traits>

namespace {

// Every stored number of every setting, array elements included, becomes `value`.
template <typename Field> void store(Field& field, int value)
{
    if constexpr (requires { Field::low; }) {
        for (int i = Field::low; i <= Field::high; ++i)
            store(field[i], value);
    } else if constexpr (std::is_integral_v<Field>)
        field = static_cast<Field>(value);
}

// The value -1, those of the short lists, a TOT of 7 (between two items), the last channel
// and values past every list's end.
constexpr int kStoredValues[] = {-1, 0, 1, 2, 3, 4, 5, 7, 9, 16, 20, 36, 40, 46, 47, 200};

// `show`'s lines of settings: the options and the DTMF line.
QStringList showLines(const QString& out)
{
    QStringList lines;
    bool inOptions = false;
    for (const QString& line : out.split('\n')) {
        if (line == "Options:")
            inOptions = true;
        else if (inOptions && line.isEmpty())
            inOptions = false;
        else if (inOptions || line.startsWith("DTMF: "))
            lines << line;
    }
    return lines;
}

// Each selector's items, then the item the window selects for each stored value.
QStringList windowLists(const DataRecord& data, int language)
{
    QStringList lines;
    for (const SettingField& field : kSettingFields) {
        const QStringList items = OptSelectorItems(field.editor, data, language);
        if (!items.isEmpty())
            lines << QStringLiteral("%1: %2").arg(QLatin1String(field.name), items.join('|'));
    }
    return lines;
}

QStringList windowItems(const DataRecord& data, int language)
{
    QStringList lines;
    for (const SettingField& field : kSettingFields) {
        if (field.editor == OptId::None)
            continue;
        const QStringList items = OptSelectorItems(field.editor, data, language);
        if (!items.isEmpty())
            lines << QStringLiteral("%1: %2").arg(QLatin1String(field.name),
                                                  items.at(OptShownIndex(field.editor, data, items)));
    }
    return lines;
}

} // namespace

class TestCliSettingTexts : public QObject {
    Q_OBJECT

private slots:
    void everySettingReadsAsPinned()
    {
        QTemporaryDir own;
        QVERIFY(own.isValid());
        auto saved = std::make_unique<RadioDocument>();
        {
            auto doc = startupDocument();
            DocumentState state;
            DocumentToSaved(*doc, *saved, state);
        }
        QStringList actual;
        for (int language : {kEnglish, kChinese})
            actual << QStringLiteral("== lists %1").arg(language) << windowLists(saved->Data, language);
        for (int value : kStoredValues) {
            auto changed = std::make_unique<RadioDocument>(*saved);
            for (const SettingField& field : kSettingFields) {
                if (field.json != JsonPart::Group)
                    VisitSetting(
                        field, [value](auto& setting) { store(setting, value); }, changed->Data);
            }
            // A group's settings read alike in every group: those of CB A stand for all.
            for (const SettingField& field : kSettingFields) {
                if (field.json == JsonPart::Group)
                    VisitSetting(
                        field,
                        [value](auto& setting) {
                            if constexpr (requires { setting[kModeCB][1]; })
                                store(setting[kModeCB][1], value);
                        },
                        changed->Data);
            }
            const QString path = own.filePath(QStringLiteral("v%1.dat").arg(value));
            QVERIFY(WriteDocumentPair(path, *changed));
            const CliRun show = runCli({"show", path});
            QCOMPARE(show.code, 0);

            actual << QStringLiteral("== stored %1").arg(value) << "-- show" << showLines(show.out);
            for (int language : {kEnglish, kChinese}) {
                actual << QStringLiteral("-- diff %1").arg(language)
                       << DocumentDifferences(*saved, *changed, DiffScope::WholeDocument, language);
                actual << QStringLiteral("-- window %1").arg(language) << windowItems(changed->Data, language);
            }
        }

        const QString written = qEnvironmentVariable("TRK_SETTING_TEXTS_OUT");
        if (!written.isEmpty()) {
            QFile out(written);
            QVERIFY(out.open(QIODevice::WriteOnly));
            out.write((actual.join('\n') + '\n').toUtf8());
        }
        QFile pinned(qEnvironmentVariable("TRK_SOURCE") + QStringLiteral("/tests/cli/setting-texts.txt"));
        QVERIFY2(pinned.open(QIODevice::ReadOnly), qPrintable(pinned.fileName()));
        const QStringList expected = QString::fromUtf8(pinned.readAll()).split('\n', Qt::SkipEmptyParts);
        for (int i = 0; i < std::min(expected.size(), actual.size()); ++i)
            QCOMPARE(actual.at(i), expected.at(i));
        QCOMPARE(actual.size(), expected.size());
    }
};

QTEST_MAIN(TestCliSettingTexts)
#include "tst_CliSettingTexts.moc"
