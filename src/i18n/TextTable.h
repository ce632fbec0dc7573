#pragma once

#include <QString>

#include <cstddef>

// One row of a language table: the key it belongs to and its English and Chinese texts.
template <typename Key> struct TextEntry {
    Key key;
    const char* english;
    const char* chinese;
};

// A table is complete when it has one row per key of its enum (which ends in Count), in the
// enum's order, each with both texts; a missing or misplaced row stops the build instead of
// showing the wrong text.
template <typename Key, std::size_t N> constexpr bool IsCompleteTable(const TextEntry<Key> (&table)[N])
{
    if (N != static_cast<std::size_t>(Key::Count))
        return false;
    for (std::size_t i = 0; i < N; ++i) {
        if (static_cast<std::size_t>(table[i].key) != i || !table[i].english || !table[i].chinese ||
            !*table[i].english || !*table[i].chinese)
            return false;
    }
    return true;
}

// The text of key in the language (2 Chinese, anything else English); empty for a key the
// table does not hold.
template <typename Key, std::size_t N> QString PickText(const TextEntry<Key> (&table)[N], Key key, int language)
{
    constexpr int kChineseIndex = 2;
    const auto index = static_cast<std::size_t>(key);
    if (index >= N)
        return {};
    const TextEntry<Key>& entry = table[index];
    return QString::fromUtf8(language == kChineseIndex ? entry.chinese : entry.english);
}
