#pragma once

#include <cstdint>

// The languages of the interface, numbered as mysetup.ini stores them ("CurrentLanguage").
// Text functions take any number and read everything but kChinese as English.
enum Language : int16_t { kEnglish = 1, kChinese = 2 };
