#pragma once

#include <cstdint>

// The languages of the interface, numbered as mysetup.ini stores them ("CurrentLanguage").
// Text functions take any number and read a number that is no language as English.
enum Language : int16_t {
    kEnglish = 1,
    kChinese = 2,
    kGerman = 3,
    kFrench = 4,
    kItalian = 5,
    kPolish = 6,
    kRussian = 7,
    kSpanish = 8,
};
