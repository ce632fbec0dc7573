#include "i18n/Translations.h"

#include "i18n/Language.h"
#include "i18n/Texts.h"

#include <QLocale>
#include <QTranslator>

#include <array>
#include <memory>

namespace {

struct LanguageRow {
    Language language;
    const char* locale;  // the translation is trk5120_<locale>.qm, Qt's own qtbase_<locale>.qm
    const char* name;    // English and Chinese: the name, translated like every text
    const char* ownName; // every other language: its name in itself, the same in every language
};

// The languages, English first: a language is a row here and its file in translations/.
// A user looks for the own language under its own name, whatever the interface shows at the
// moment; English and Chinese keep the names they have always had in the language window.
constexpr LanguageRow kLanguages[] = {
    {kEnglish, "en", QT_TRANSLATE_NOOP("Language", "English"), nullptr},
    {kChinese, "zh_CN", QT_TRANSLATE_NOOP("Language", "Chinese"), nullptr},
    {kGerman, "de", nullptr, "Deutsch"},
    {kFrench, "fr", nullptr, "Fran\u00e7ais"},
    {kItalian, "it", nullptr, "Italiano"},
    {kPolish, "pl", nullptr, "Polski"},
    {kRussian, "ru", nullptr, "\u0420\u0443\u0441\u0441\u043a\u0438\u0439"},
    {kSpanish, "es", nullptr, "Espa\u00f1ol"},
};

const LanguageRow* rowOf(int language)
{
    for (const LanguageRow& row : kLanguages)
        if (row.language == language)
            return &row;
    return nullptr;
}

// One translator per language, each asked for its own language only: which language a text is
// shown in is the caller's argument, never a setting of the application. Loaded once, at the
// first text asked for, from the program's resources (src/i18n/sources.cmake); English, the
// source language, has none.
using Translators = std::array<std::unique_ptr<QTranslator>, std::size(kLanguages)>;

const Translators& translators()
{
    static const Translators loaded = [] {
        Translators all;
        for (std::size_t i = 1; i < std::size(kLanguages); ++i) {
            auto translator = std::make_unique<QTranslator>();
            if (translator->load(QStringLiteral(":/i18n/trk5120_%1.qm").arg(QLatin1String(kLanguages[i].locale))))
                all[i] = std::move(translator);
        }
        return all;
    }();
    return loaded;
}

const QTranslator* translatorOf(int language)
{
    const LanguageRow* row = rowOf(language);
    return row ? translators()[static_cast<std::size_t>(row - kLanguages)].get() : nullptr;
}

} // namespace

QString TranslatedText(const char* context, const SourceText& text, int language)
{
    if (const QTranslator* translator = translatorOf(language)) {
        QString translated = translator->translate(context, text.source, text.disambiguation);
        if (!translated.isEmpty())
            return translated;
    }
    return QString::fromUtf8(text.source);
}

QList<int> InterfaceLanguages()
{
    QList<int> languages;
    for (const LanguageRow& row : kLanguages)
        languages << row.language;
    return languages;
}

QString LanguageLocaleName(int language)
{
    const LanguageRow* row = rowOf(language);
    return QLatin1String(row ? row->locale : kLanguages[0].locale);
}

bool HasTranslation(int language)
{
    return language == kEnglish || translatorOf(language) != nullptr;
}

QString LanguageName(int language, int shownIn)
{
    const LanguageRow* row = rowOf(language);
    if (!row)
        return {};
    if (row->ownName)
        return QString::fromUtf8(row->ownName);
    return TranslatedText("Language", SourceText(row->name), shownIn);
}

QStringList LanguageNames(int language)
{
    QStringList names;
    for (const LanguageRow& row : kLanguages)
        names << LanguageName(row.language, language);
    return names;
}

int LanguageOfLocaleName(const QString& localeName)
{
    const QLocale locale(localeName);
    // Chinese is the PRC's simplified Chinese: Taiwan and Hong Kong write the traditional
    // characters the Chinese translation does not have.
    if (locale.language() == QLocale::Chinese)
        return locale.territory() == QLocale::China || localeName.startsWith(QLatin1String("zh_CN")) ? kChinese : 0;
    if (locale.language() == QLocale::English || locale.language() == QLocale::C)
        return kEnglish;
    for (const LanguageRow& row : kLanguages)
        if (row.ownName && QLocale(QLatin1String(row.locale)).language() == locale.language())
            return row.language;
    return 0;
}

QList<int> OfferedLanguages(int systemLanguage, int current)
{
    QList<int> offered;
    for (const LanguageRow& row : kLanguages)
        if (row.language == kEnglish || row.language == systemLanguage || row.language == current)
            offered << row.language;
    return offered;
}

int PictureLanguage(int language)
{
    return language == kChinese ? kChinese : kEnglish;
}
