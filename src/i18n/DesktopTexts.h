#pragma once

#include <QString>

// Texts of the desktop frame beyond the captions of the windows themselves: the theme
// choice, the roger-beep chart's axes and tips, and what a screen reader says for controls
// whose look says more than their caption. English (language 1) and Chinese (language 2);
// "%1".."%4" are filled in by the functions below.
enum class DesktopText {
    ThemeMenu,   // "&Theme"
    ThemeSystem, // "&System"
    ThemeLight,
    ThemeDark,
    ChartName,          // the roger-beep chart for a screen reader
    ChartFrequencyAxis, // "Hz"
    ChartTimeAxis,      // "ms"
    ChartStepTone,      // %1 step, %2 Hz, %3 ms
    ChartStepPause,     // %1 step, %3 ms
    ChartEmpty,
    GridRow,      // %1 channel name, %2 MHz, %3 modulation, %4 tone
    GridRowEmpty, // %1 channel name
    GridToneHz,   // %1 the tone in Hz
    GridToneCode, // %1 the DQT code
    GridToneOff,
    RogerStepList,     // %1 the step's name, %2 the column heading: "First Tone Frequency[Hz]"
    StoredValues,      // %1 the stored values the lists cannot show, listed
    StoredRecycle,     // %1 the stored Recycle
    StoredInterTime,   // %1 ms
    StoredLength,      // %1 step, %2 ms
    StoredFrequency,   // %1 step, %2 Hz
    RecentFilesMenu,   // File > "Recent &Files"
    RecentFileMissing, // %1 the file that is gone
    Count
};

QString Text(DesktopText key, int language);
// The key's text with %1..%4 replaced in one pass.
QString FillText(DesktopText key, int language, const QStringList& values);
