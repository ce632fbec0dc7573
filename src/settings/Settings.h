#pragma once

#include "i18n/Language.h"

#include <QString>

#include <cstdint>

// The settings kept in mysetup.ini and the language state derived at start-up.
struct AppSettings {
    Language LanguageIndex = kEnglish;
    Language SystemLanguage = kEnglish;  // the system's language, English where it has none of ours
    Language AppliedLanguage = kEnglish; // the language the windows were last built in
    int16_t comPort = 1;
    int16_t Handshaking = 0;
    int16_t StopBit = 1;
    int16_t VerifyWrite = 0; // 1: every write is read back and compared
    QString LicencePlan;     // the CB plan a licence allows, kept per user; empty: none, nothing is checked
};

// Language of a locale name such as "zh_CN" or "de_DE": the interface language of the
// locale's language (Chinese only for the PRC), English where the program has none.
Language LanguageOfLocale(const QString& localeName);
// The language of a first start: Chinese on a Chinese system, English everywhere else (the
// other languages are there to be chosen in the language window, which offers the system's).
Language FirstStartLanguage(Language systemLanguage);
// Steps 4 to 7 of start-up: reads and rewrites the settings file.
AppSettings ReadSettings(const QString& settingsFile, const QString& systemLocaleName);
// Writes one key of section "language", keeping every other line.
bool WriteSetting(const QString& settingsFile, const QString& key, const QString& value);
