#pragma once

#include <QList>
#include <QString>

// The program's texts in every language: the English text is the source, the other languages
// come from Qt's translation files (translations/trk5120_<locale>.ts, compiled into the program).

// An English text as the tables hold it, and what tells it apart from the same English text
// that another language translates differently (null for none).
struct SourceText {
    constexpr SourceText(const char* english, const char* meaning = nullptr) : source(english), disambiguation(meaning)
    {
    }
    const char* source;
    const char* disambiguation;
};

// The text in the language (the numbers of Language.h); English for a language that has no
// translation of it and for a number that is no language.
QString TranslatedText(const char* context, const SourceText& text, int language);

// The languages of the interface in the order the language window lists them, English first.
QList<int> InterfaceLanguages();
// Its locale name, as the translation files and Qt's own are named ("zh_CN"); "en" for English
// and for a number that is no language.
QString LanguageLocaleName(int language);
// True when the translation of the language was found in the program (always for English).
bool HasTranslation(int language);
