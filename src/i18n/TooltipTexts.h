#pragma once

#include <QString>

// What the abbreviations in the captions mean ("TOT", "NB/ANL", "+10KHz", ...), in English
// (language 1) and Chinese (language 2), for the tooltips of the controls they name.
//
// The explanation of every abbreviation the caption uses, one line each, in the order they
// stand in the caption; empty when it uses none. An abbreviation counts only as a whole word
// ("CH" in "EMG CHX" does not count, "Freq_CH" is one word).
QString AbbreviationTip(const QString& caption, int language);
// The abbreviations the table explains, as captions spell them.
QStringList ExplainedAbbreviations();
