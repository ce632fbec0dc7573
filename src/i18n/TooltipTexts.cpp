/*
 * Builds tooltip text that explains the abbreviations standing in a control's caption, and lists
 * the terms that text can explain. AbbreviationTip walks kAbbreviations in table order and looks
 * for each term only as a whole word. It blanks each hit so a shorter term inside it is skipped,
 * then puts the explanations in caption order. Each explanation is fetched through TranslatedText
 * under the "Abbreviation" context, so the marking in the table and the lookup must use the same
 * context string. ExplainedAbbreviations reads the same table, so the two functions always agree
 * on the set of terms.
 */
#include "i18n/TooltipTexts.h"

#include "i18n/TextTable.h"

#include <QStringList>

#include <algorithm>
#include <vector>

namespace {

// One table row; the order of the rows decides which of two overlapping terms wins, because the
// earlier row blanks its match first.
struct Abbreviation {
    const char* term; // as the captions spell it
    // Marked for extraction under context "Abbreviation", the same context the lookup in
    // AbbreviationTip passes.
    SourceText explanation;
};

// Longer spellings come before the shorter ones they contain, so "Freq_CH" is explained as
// one word and not also as "CH".
constexpr Abbreviation kAbbreviations[] = {
    {"Freq_CH", QT_TRANSLATE_NOOP("Abbreviation", "Freq_CH: the display shows the channel number or the frequency")},
    {"+10KHz", QT_TRANSLATE_NOOP("Abbreviation", "+10KHz: the channel is used 10 kHz above its frequency")},
    {"NB/ANL", QT_TRANSLATE_NOOP("Abbreviation", "NB/ANL: noise blanker and automatic noise limiter")},
    {"HI-CUT", QT_TRANSLATE_NOOP("Abbreviation", "HI-CUT: cuts the high audio frequencies of the receiver")},
    {"RSSI", QT_TRANSLATE_NOOP(
                 "Abbreviation",
                 "RSSI: received signal strength; the fields are the meter readings (S1, S3, S5, S7, S9, S9+30 dB)")},
    {"TOT", QT_TRANSLATE_NOOP("Abbreviation", "TOT: time-out timer, the longest one transmission may last")},
    {"INDIC", QT_TRANSLATE_NOOP("Abbreviation", "INDIC: what the display indicates while transmitting")},
    {"MIC", QT_TRANSLATE_NOOP("Abbreviation", "MIC: microphone gain")},
    {"ASQ", QT_TRANSLATE_NOOP("Abbreviation", "ASQ: automatic squelch")},
    {"NOG", QT_TRANSLATE_NOOP("Abbreviation", "NOG: noise gate, silences weak background noise")},
    {"SCM", QT_TRANSLATE_NOOP("Abbreviation", "SCM: scan mode, how a scan stops and resumes")},
    {"Fin",
     QT_TRANSLATE_NOOP("Abbreviation", "Fin: fine tuning (clarifier) on receive (R), transmit (T) or both (RT)")},
    {"EMG", QT_TRANSLATE_NOOP("Abbreviation", "EMG: emergency channel")},
    {"DW", QT_TRANSLATE_NOOP("Abbreviation", "DW: dual watch, the radio listens on two channels")},
    {"CHX", QT_TRANSLATE_NOOP("Abbreviation", "CHX: channel number X")},
    {"REP", QT_TRANSLATE_NOOP("Abbreviation", "REP: repeater shift of the transmit frequency (+ or -)")},
    {"BOT", QT_TRANSLATE_NOOP("Abbreviation", "BOT: DTMF code sent at the beginning of a transmission")},
    {"EOT", QT_TRANSLATE_NOOP("Abbreviation", "EOT: DTMF code sent at the end of a transmission")},
    {"CALL", QT_TRANSLATE_NOOP("Abbreviation", "CALL: DTMF code sent as a call")},
    {"Call", QT_TRANSLATE_NOOP("Abbreviation", "Call: DTMF code sent as a call")},
    {"TSQ", QT_TRANSLATE_NOOP("Abbreviation", "TSQ: tone squelch, the QT tone or DQT code of the channel")},
    {"ECHO", QT_TRANSLATE_NOOP("Abbreviation", "ECHO: echo effect on the transmitted voice")},
    {"BUSY",
     QT_TRANSLATE_NOOP("Abbreviation", "BUSY: busy channel lockout, no transmission while the channel is in use")},
    {"SWR", QT_TRANSLATE_NOOP("Abbreviation", "SWR: standing wave ratio of the antenna")},
    {"DTMF", QT_TRANSLATE_NOOP("Abbreviation", "DTMF: dual-tone multi-frequency signalling")},
    {"DISP", QT_TRANSLATE_NOOP("Abbreviation", "DISP: display")},
    {"LCD", QT_TRANSLATE_NOOP("Abbreviation", "LCD: the radio's display")},
    {"RB", QT_TRANSLATE_NOOP("Abbreviation", "RB: roger beep, the tones sent at the end of a transmission")},
    {"Roger", QT_TRANSLATE_NOOP("Abbreviation", "Roger: roger beep sequence sent at the end of a transmission")},
    {"Tx", QT_TRANSLATE_NOOP("Abbreviation", "Tx: transmit")},
    {"CH", QT_TRANSLATE_NOOP("Abbreviation", "CH: channel")},
    {"CB", QT_TRANSLATE_NOOP("Abbreviation", "CB: citizens band work mode")},
    {"HF", QT_TRANSLATE_NOOP("Abbreviation", "HF: high-frequency (10 m amateur) work mode")},
    {"MEM", QT_TRANSLATE_NOOP("Abbreviation", "MEM: the memory channels M1 to M6")},
    {"FM", QT_TRANSLATE_NOOP("Abbreviation", "FM: frequency modulation")},
    {"AM", QT_TRANSLATE_NOOP("Abbreviation", "AM: amplitude modulation")},
    {"USB", QT_TRANSLATE_NOOP("Abbreviation", "USB: upper sideband")},
    {"LSB", QT_TRANSLATE_NOOP("Abbreviation", "LSB: lower sideband")},
    {"PA", QT_TRANSLATE_NOOP("Abbreviation", "PA: public address, the radio drives an external loudspeaker")},
};

// Chinese captions write the abbreviation right beside their own characters ("DW信道").
bool isWordCharacter(QChar c)
{
    // The ASCII limit matters because QChar counts Chinese characters as letters: without it, in
    // "DW信道" the character after "DW" would fail the end-edge test and DW would go unexplained.
    return c.unicode() < 128 && (c.isLetterOrNumber() || c == QLatin1Char('_'));
}

} // namespace

QString AbbreviationTip(const QString& caption, int language)
{
    QString rest = caption;
    // Mnemonic ampersands would split a term ("T&OT"); found positions then refer to this stripped
    // copy, which only the sort uses.
    rest.remove(QLatin1Char('&'));
    std::vector<std::pair<qsizetype, QString>> found;
    for (const Abbreviation& a : kAbbreviations) {
        const QString term = QString::fromUtf8(a.term);
        // A hit that fails the edge test does not end the search; the next occurrence starting one
        // character later is tried, so "CH" rejected inside "CHX" can still match a later lone
        // "CH".
        for (qsizetype at = rest.indexOf(term); at >= 0; at = rest.indexOf(term, at + 1)) {
            const qsizetype end = at + term.size();
            // Terms that start or end with a sign ("+10KHz") need no word edge there.
            const bool startEdge = !isWordCharacter(term.front()) || at == 0 || !isWordCharacter(rest.at(at - 1));
            // For "+10KHz" the start test passes at once because '+' is no word character, but the
            // end still needs an edge, so "+10KHzX" is rejected.
            const bool endEdge = !isWordCharacter(term.back()) || end == rest.size() || !isWordCharacter(rest.at(end));
            if (!startEdge || !endEdge)
                continue;
            // Falls back to the English source text when the language has no translation of it.
            found.emplace_back(at, TranslatedText("Abbreviation", a.explanation, language));
            // Blanked, so a shorter term inside it is not explained again.
            rest.replace(at, term.size(), QString(term.size(), QLatin1Char(' ')));
            // Only the first whole-word hit of a term is kept, so a term repeated in the caption
            // gives one line.
            break;
        }
    }
    // Start positions never tie: a term starting where another matched would have to match the
    // blanks, and no term contains a space.
    std::sort(found.begin(), found.end(), [](const auto& l, const auto& r) { return l.first < r.first; });
    QStringList lines;
    for (const auto& [at, text] : found)
        lines << text;
    return lines.join(QLatin1Char('\n'));
}

QStringList ExplainedAbbreviations()
{
    QStringList terms;
    // Table order, so "CALL" and "Call" both appear; the lookup is case-sensitive and treats them
    // as two terms.
    for (const Abbreviation& a : kAbbreviations)
        terms << QString::fromUtf8(a.term);
    return terms;
}
