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

// The name of a language as the language window shows it in the interface language shownIn:
// English and Chinese by their names in that language ("Englisch" in German), every other
// language by its own name ("Deutsch", "Français"); empty for a number that is no language.
QString LanguageName(int language, int shownIn);
// The interface language of a locale name ("de_AT" German, "zh_CN" Chinese, "en_GB" English);
// 0 when the program has no translation for it. Chinese is the PRC's: "zh_TW" gives 0.
int LanguageOfLocaleName(const QString& localeName);
// The languages the language window offers, in the list's order: English always, every other
// language on a system of that language, and the language in force (a list without it would
// show another language as the choice, and OK would switch although the user changed nothing).
QList<int> OfferedLanguages(int systemLanguage, int current);
// The language of the pictures with words in them (the About window, the background picture
// PIC/BK_<n>.jpg): there are English and Chinese ones, and every other language shows the English.
int PictureLanguage(int language);
