// Every text under its key gives the English and Chinese of tests/i18n/texts.tsv, byte for byte:
// the texts the program shows do not change with the way they are stored.
#include "i18n/BackupTexts.h"
#include "i18n/ChannelTexts.h"
#include "i18n/DesktopTexts.h"
#include "i18n/DiffTexts.h"
#include "i18n/EditTexts.h"
#include "i18n/ExchangeTexts.h"
#include "i18n/FeatureTexts.h"
#include "i18n/FileWriteTexts.h"
#include "i18n/FleetTexts.h"
#include "i18n/ForeignTexts.h"
#include "i18n/GridTexts.h"
#include "i18n/LinkTexts.h"
#include "i18n/MergeTexts.h"
#include "i18n/OnAirTexts.h"
#include "i18n/PairTexts.h"
#include "i18n/PlanTexts.h"
#include "i18n/PortTexts.h"
#include "i18n/SafeguardTexts.h"
#include "i18n/Texts.h"
#include "i18n/TooltipTexts.h"
#include "i18n/Translations.h"

#include <QDir>
#include <QFile>
#include <QHash>
#include <QTest>

#include <functional>

namespace {

struct FixtureRow {
    QString key;
    QString english;
    QString chinese;
};

QString unescaped(const QString& field)
{
    QString out;
    for (qsizetype i = 0; i < field.size(); ++i) {
        if (field.at(i) != QLatin1Char('\\') || i + 1 == field.size()) {
            out += field.at(i);
            continue;
        }
        const QChar next = field.at(++i);
        out += next == QLatin1Char('t')   ? QChar(u'\t')
               : next == QLatin1Char('r') ? QChar(u'\r')
               : next == QLatin1Char('n') ? QChar(u'\n')
                                          : next;
    }
    return out;
}

// The fixture's rows by table, in the order of the file.
QHash<QString, QList<FixtureRow>> readFixture()
{
    QFile file(qEnvironmentVariable("TRK_SOURCE") + QStringLiteral("/tests/i18n/texts.tsv"));
    if (!file.open(QIODevice::ReadOnly))
        qFatal("cannot read %s", qPrintable(file.fileName()));
    QHash<QString, QList<FixtureRow>> tables;
    for (const QByteArray& line : file.readAll().split('\n')) {
        if (line.isEmpty() || line.startsWith('#'))
            continue;
        const QList<QByteArray> fields = line.split('\t');
        if (fields.size() != 4)
            qFatal("fixture line without four fields: %s", line.constData());
        tables[QString::fromUtf8(fields[0])].append({QString::fromUtf8(fields[1]),
                                                     unescaped(QString::fromUtf8(fields[2])),
                                                     unescaped(QString::fromUtf8(fields[3]))});
    }
    return tables;
}

using Lookup = std::function<QString(int index, int language)>;

template <typename Key> Lookup lookup(QString (*text)(Key, int))
{
    return [text](int index, int language) { return text(static_cast<Key>(index), language); };
}

struct KeyedTable {
    const char* name;
    int count;
    Lookup text;
};

template <typename Key> KeyedTable table(const char* name, QString (*text)(Key, int))
{
    return {name, static_cast<int>(Key::Count), lookup(text)};
}

// Every table whose keys are an enum, under the name the fixture gives it.
const QList<KeyedTable>& keyedTables()
{
    static const QList<KeyedTable> tables{
        table<Msg>("Msg", &Text),
        table<Cap>("Cap", &Text),
        table<Menu>("Menu", &Text),
        table<WindowText>("WindowText", &Text),
        table<BackupText>("BackupText", &Text),
        table<ChannelText>("ChannelText", &Text),
        table<DesktopText>("DesktopText", &Text),
        table<DiffText>("DiffText", &Text),
        table<EditText>("EditText", &Text),
        table<ExchangeText>("ExchangeText", &Text),
        table<FeatureText>("FeatureText", &Text),
        table<WriteReason>("WriteReason", &WriteReasonText),
        table<FleetMsg>("FleetMsg", &FleetText),
        table<ForeignText>("ForeignText", &Text),
        table<GridText>("GridText", &Text),
        table<LinkMsg>("LinkMsg", &LinkText),
        table<MergeText>("MergeText", &Text),
        table<OnAirText>("OnAirText", &Text),
        table<PairText>("PairText", &PairTextOf),
        table<PlanText>("PlanText", &Text),
        table<PortMsg>("PortMsg", &PortText),
        table<SafeguardMsg>("SafeguardMsg", &SafeguardText),
    };
    return tables;
}

QString shown(const QString& text)
{
    QString out = text;
    return out.replace(QLatin1Char('\r'), QStringLiteral("\\r")).replace(QLatin1Char('\n'), QStringLiteral("\\n"));
}

// "" when the text is the one expected, else a line that says where it differs.
QString difference(const QString& table, const QString& key, const char* language, const QString& got,
                   const QString& expected)
{
    if (got == expected)
        return {};
    return QStringLiteral("%1::%2 in %3: \"%4\", expected \"%5\"\n")
        .arg(table, key, QLatin1String(language), shown(got), shown(expected));
}

} // namespace

class TestTextTranslations : public QObject {
    Q_OBJECT
private slots:
    void initTestCase() { fixture_ = readFixture(); }

    void keyedTable_data()
    {
        QTest::addColumn<int>("table");
        for (int i = 0; i < keyedTables().size(); ++i)
            QTest::addRow("%s", keyedTables().at(i).name) << i;
    }
    // Each key of the table gives its English (also for a language number that is none) and its
    // Chinese text.
    void keyedTable()
    {
        QFETCH(int, table);
        const KeyedTable& t = keyedTables().at(table);
        const QString name = QString::fromLatin1(t.name);
        const QList<FixtureRow> rows = fixture_.value(name);
        QCOMPARE(rows.size(), t.count);
        QString differences;
        for (int i = 0; i < t.count; ++i) {
            const FixtureRow& row = rows.at(i);
            differences += difference(name, row.key, "English", t.text(i, kEnglish), row.english);
            differences += difference(name, row.key, "Chinese", t.text(i, kChinese), row.chinese);
            for (int other : {0, -1, 99})
                differences += difference(name, row.key, "an unknown language", t.text(i, other), row.english);
        }
        QVERIFY2(differences.isEmpty(), qPrintable(differences));
    }

    // The roger-beep window's captions by number; a number without a caption has no text.
    void rogerBeepCaptions()
    {
        const QList<FixtureRow> rows = fixture_.value(QStringLiteral("RogerBeepCaption"));
        QVERIFY(!rows.isEmpty());
        QString differences;
        for (const FixtureRow& row : rows) {
            const int id = row.key.toInt();
            differences += difference(QStringLiteral("RogerBeepCaption"), row.key, "English",
                                      RogerBeepCaption(id, kEnglish), row.english);
            differences += difference(QStringLiteral("RogerBeepCaption"), row.key, "Chinese",
                                      RogerBeepCaption(id, kChinese), row.chinese);
        }
        QVERIFY2(differences.isEmpty(), qPrintable(differences));
        for (int id : {0, 10220, 29008, 29114, 29202})
            QVERIFY(RogerBeepCaption(id, kChinese).isEmpty());
    }

    // The abbreviations the tooltips explain, each as the tip of a caption made of it alone.
    void abbreviations()
    {
        const QList<FixtureRow> rows = fixture_.value(QStringLiteral("Abbreviation"));
        QStringList terms;
        QString differences;
        for (const FixtureRow& row : rows) {
            terms << row.key;
            differences += difference(QStringLiteral("Abbreviation"), row.key, "English",
                                      AbbreviationTip(row.key, kEnglish), row.english);
            differences += difference(QStringLiteral("Abbreviation"), row.key, "Chinese",
                                      AbbreviationTip(row.key, kChinese), row.chinese);
        }
        QVERIFY2(differences.isEmpty(), qPrintable(differences));
        QCOMPARE(ExplainedAbbreviations(), terms);
    }

    // The names of the languages, each list in the language it is shown in: English and Chinese
    // by their names in it, the others by their own names whatever the interface's language.
    void languageNames()
    {
        const QList<FixtureRow> rows = fixture_.value(QStringLiteral("Language"));
        QStringList english;
        QStringList chinese;
        for (const FixtureRow& row : rows) {
            english << row.english;
            chinese << row.chinese;
        }
        const QStringList own{QStringLiteral("Deutsch"), QStringLiteral("Français"), QStringLiteral("Italiano"),
                              QStringLiteral("Polski"),  QStringLiteral("Русский"),  QStringLiteral("Español")};
        QCOMPARE(LanguageNames(kEnglish), english + own);
        QCOMPARE(LanguageNames(kChinese), chinese + own);
        QCOMPARE(LanguageNames(0), english + own);
        for (const int shownIn : {int(kGerman), int(kRussian)}) {
            QCOMPARE(LanguageNames(shownIn).mid(2), own);
            QCOMPARE(LanguageName(kFrench, shownIn), QStringLiteral("Français"));
        }
        QCOMPARE(LanguageName(kGerman, kChinese), QStringLiteral("Deutsch"));
        QCOMPARE(LanguageName(9, kEnglish), QString());
    }

    // Which interface language a system's locale speaks: the language for every country that
    // speaks it, Chinese for the PRC's simplified Chinese only, none for what the program lacks.
    void languageOfLocale_data()
    {
        QTest::addColumn<QString>("locale");
        QTest::addColumn<int>("language");
        const std::pair<const char*, int> rows[] = {
            {"en_US", kEnglish},
            {"en_GB", kEnglish},
            {"C", kEnglish},
            {"zh_CN", kChinese},
            {"zh_TW", 0},
            {"zh_HK", 0},
            {"de_DE", kGerman},
            {"de_AT", kGerman},
            {"de_CH", kGerman},
            {"fr_FR", kFrench},
            {"fr_CA", kFrench},
            {"it_IT", kItalian},
            {"pl_PL", kPolish},
            {"ru_RU", kRussian},
            {"ru_UA", kRussian},
            {"es_ES", kSpanish},
            {"es_MX", kSpanish},
            {"pt_BR", 0},
            {"uk_UA", 0},
            {"nl_NL", 0},
            {"de", kGerman},
            {"ru", kRussian},
            {"de_DE.UTF-8", kGerman},
        };
        for (const auto& [locale, language] : rows)
            QTest::newRow(locale) << QString::fromLatin1(locale) << language;
    }
    void languageOfLocale()
    {
        QFETCH(QString, locale);
        QFETCH(int, language);
        QCOMPARE(LanguageOfLocaleName(locale), language);
    }

    // The languages the language window offers: English always, Chinese on a Chinese system,
    // each other language on a system of its own, and always the one in force.
    void offeredLanguages_data()
    {
        QTest::addColumn<int>("system");
        QTest::addColumn<int>("current");
        QTest::addColumn<QList<int>>("offered");
        QTest::newRow("English system, English") << int(kEnglish) << int(kEnglish) << QList<int>{kEnglish};
        QTest::newRow("English system, Chinese in force")
            << int(kEnglish) << int(kChinese) << QList<int>{kEnglish, kChinese};
        QTest::newRow("Chinese system, English") << int(kChinese) << int(kEnglish) << QList<int>{kEnglish, kChinese};
        QTest::newRow("German system, English") << int(kGerman) << int(kEnglish) << QList<int>{kEnglish, kGerman};
        QTest::newRow("German system, German") << int(kGerman) << int(kGerman) << QList<int>{kEnglish, kGerman};
        QTest::newRow("French system, Chinese in force")
            << int(kFrench) << int(kChinese) << QList<int>{kEnglish, kChinese, kFrench};
        QTest::newRow("Chinese system, Spanish in force")
            << int(kChinese) << int(kSpanish) << QList<int>{kEnglish, kChinese, kSpanish};
        QTest::newRow("English system, Polish in force")
            << int(kEnglish) << int(kPolish) << QList<int>{kEnglish, kPolish};
        QTest::newRow("Russian system, Italian in force")
            << int(kRussian) << int(kItalian) << QList<int>{kEnglish, kItalian, kRussian};
        QTest::newRow("no language in force") << int(kEnglish) << 0 << QList<int>{kEnglish};
    }
    void offeredLanguages()
    {
        QFETCH(int, system);
        QFETCH(int, current);
        QFETCH(QList<int>, offered);
        QCOMPARE(OfferedLanguages(system, current), offered);
    }

    // Pictures with words in them exist in English and Chinese; every other language shows the
    // English ones.
    void pictureLanguage()
    {
        QCOMPARE(PictureLanguage(kChinese), int(kChinese));
        for (const int language : {int(kEnglish), int(kGerman), int(kFrench), int(kItalian), int(kPolish),
                                   int(kRussian), int(kSpanish), 0, 9})
            QCOMPARE(PictureLanguage(language), int(kEnglish));
    }

    // Every language of the list has its translation in the program, and every translation file
    // is a language of the list: a file left out of either shows English in its place.
    void everyLanguageTranslated()
    {
        const QList<int> languages = InterfaceLanguages();
        QCOMPARE(languages.value(0), int(kEnglish));
        QStringList locales;
        for (int language : languages) {
            QVERIFY2(HasTranslation(language), qPrintable(LanguageLocaleName(language)));
            if (language != kEnglish)
                locales << LanguageLocaleName(language);
        }
        QStringList files = QDir(qEnvironmentVariable("TRK_SOURCE") + QStringLiteral("/translations"))
                                .entryList({QStringLiteral("trk5120_*.ts")}, QDir::Files, QDir::Name);
        for (QString& file : files)
            file = file.mid(8).chopped(3);
        locales.sort();
        QCOMPARE(files, locales);
        QCOMPARE(LanguageLocaleName(kChinese), QStringLiteral("zh_CN"));
        for (int none : {0, -1, 99}) {
            QVERIFY(!languages.contains(none));
            QCOMPARE(LanguageLocaleName(none), QStringLiteral("en"));
        }
    }

private:
    QHash<QString, QList<FixtureRow>> fixture_;
};

QTEST_GUILESS_MAIN(TestTextTranslations)
#include "tst_TextTranslations.moc"
