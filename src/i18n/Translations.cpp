#include "i18n/Translations.h"

#include "i18n/Language.h"
#include "i18n/Texts.h"

#include <QTranslator>

#include <array>
#include <memory>

namespace {

struct LanguageRow {
    Language language;
    const char* locale; // the translation is trk5120_<locale>.qm
    const char* name;   // the language's name, translated like every text
};

// The languages, English first: a language is a row here and its file in translations/.
constexpr LanguageRow kLanguages[] = {
    {kEnglish, "en", QT_TRANSLATE_NOOP("Language", "English")},
    {kChinese, "zh_CN", QT_TRANSLATE_NOOP("Language", "Chinese")},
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

QStringList LanguageNames(int language)
{
    QStringList names;
    for (const LanguageRow& row : kLanguages)
        names << TranslatedText("Language", SourceText(row.name), language);
    return names;
}
