#pragma once

#include "i18n/Translations.h"

#include <QString>
#include <QtGlobal>

#include <cstddef>

// One row of a language table: the key it belongs to and its English text, written as
//     {ChannelText::Tsq, QT_TRANSLATE_NOOP("ChannelText", "TSQ")},
// with the table's enum as the context, so lupdate finds it and the translation files
// (translations/*.ts) give it in every other language. An English text that means two things
// in one table takes a disambiguation: QT_TRANSLATE_NOOP3("ChannelText", "Frequency", "...").
template <typename Key> struct TextEntry {
    Key key;
    SourceText text;
};

// A table is complete when it has one row per key of its enum (which ends in Count), in the
// enum's order, each with its English text; a missing or misplaced row stops the build instead
// of showing the wrong text. That every language translates every row is checked by the test
// command (translations_current).
template <typename Key, std::size_t N> constexpr bool IsCompleteTable(const TextEntry<Key> (&table)[N])
{
    if (N != static_cast<std::size_t>(Key::Count))
        return false;
    for (std::size_t i = 0; i < N; ++i) {
        if (static_cast<std::size_t>(table[i].key) != i || !table[i].text.source || !*table[i].text.source)
            return false;
    }
    return true;
}

// The text of key in the language, from the table whose context (its enum's name) is given;
// empty for a key the table does not hold.
template <typename Key, std::size_t N>
QString PickText(const char* context, const TextEntry<Key> (&table)[N], Key key, int language)
{
    const auto index = static_cast<std::size_t>(key);
    if (index >= N)
        return {};
    return TranslatedText(context, table[index].text, language);
}
