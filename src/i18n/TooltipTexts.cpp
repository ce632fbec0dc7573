#include "i18n/TooltipTexts.h"

#include "i18n/TextTable.h"

#include <QStringList>

#include <algorithm>
#include <vector>

namespace {

struct Abbreviation {
    const char* term; // as the captions spell it
    const char* english;
    const char* chinese;
};

// Longer spellings come before the shorter ones they contain, so "Freq_CH" is explained as
// one word and not also as "CH".
constexpr Abbreviation kAbbreviations[] = {
    {"Freq_CH", "Freq_CH: the display shows the channel number or the frequency", "Freq_CH：显示屏显示信道号或频率"},
    {"+10KHz", "+10KHz: the channel is used 10 kHz above its frequency", "+10KHz：信道频率上移 10 kHz 使用"},
    {"NB/ANL", "NB/ANL: noise blanker and automatic noise limiter", "NB/ANL：噪声消除器和自动噪声限制器"},
    {"HI-CUT", "HI-CUT: cuts the high audio frequencies of the receiver", "HI-CUT：滤除接收音频的高频部分"},
    {"RSSI", "RSSI: received signal strength; the fields are the meter readings (S1, S3, S5, S7, S9, S9+30 dB)",
     "RSSI：接收信号强度；各栏为信号表读数（S1、S3、S5、S7、S9、S9+30 dB）的门限"},
    {"TOT", "TOT: time-out timer, the longest one transmission may last", "TOT：发射限时，一次发射的最长时间"},
    {"INDIC", "INDIC: what the display indicates while transmitting", "INDIC：发射时显示屏显示的内容"},
    {"MIC", "MIC: microphone gain", "MIC：麦克风增益"},
    {"ASQ", "ASQ: automatic squelch", "ASQ：自动静噪"},
    {"NOG", "NOG: noise gate, silences weak background noise", "NOG：噪声门，抑制微弱的背景噪声"},
    {"SCM", "SCM: scan mode, how a scan stops and resumes", "SCM：扫描模式，扫描停止和继续的方式"},
    {"Fin", "Fin: fine tuning (clarifier) on receive (R), transmit (T) or both (RT)",
     "Fin：接收（R）、发射（T）或收发（RT）微调"},
    {"EMG", "EMG: emergency channel", "EMG：紧急信道"},
    {"DW", "DW: dual watch, the radio listens on two channels", "DW：双守，同时守候两个信道"},
    {"CHX", "CHX: channel number X", "CHX：第 X 个信道"},
    {"REP", "REP: repeater shift of the transmit frequency (+ or -)", "REP：中继发射频差（+ 或 -）"},
    {"BOT", "BOT: DTMF code sent at the beginning of a transmission", "BOT：发射开始时发送的 DTMF 码"},
    {"EOT", "EOT: DTMF code sent at the end of a transmission", "EOT：发射结束时发送的 DTMF 码"},
    {"CALL", "CALL: DTMF code sent as a call", "CALL：作为呼叫发送的 DTMF 码"},
    {"Call", "Call: DTMF code sent as a call", "Call：作为呼叫发送的 DTMF 码"},
    {"TSQ", "TSQ: tone squelch, the QT tone or DQT code of the channel",
     "TSQ：亚音静噪，信道的 QT 亚音或 DQT 数字亚音"},
    {"ECHO", "ECHO: echo effect on the transmitted voice", "ECHO：发射语音的回声效果"},
    {"BUSY", "BUSY: busy channel lockout, no transmission while the channel is in use",
     "BUSY：遇忙禁发，信道被占用时禁止发射"},
    {"SWR", "SWR: standing wave ratio of the antenna", "SWR：天线驻波比"},
    {"DTMF", "DTMF: dual-tone multi-frequency signalling", "DTMF：双音多频信令"},
    {"DISP", "DISP: display", "DISP：显示"},
    {"LCD", "LCD: the radio's display", "LCD：对讲机显示屏"},
    {"RB", "RB: roger beep, the tones sent at the end of a transmission", "RB：发射结束时发送的确认音"},
    {"Roger", "Roger: roger beep sequence sent at the end of a transmission", "Roger：发射结束时发送的确认音序列"},
    {"Tx", "Tx: transmit", "Tx：发射"},
    {"CH", "CH: channel", "CH：信道"},
    {"CB", "CB: citizens band work mode", "CB：民用波段工作模式"},
    {"HF", "HF: high-frequency (10 m amateur) work mode", "HF：高频（10 米业余）工作模式"},
    {"MEM", "MEM: the memory channels M1 to M6", "MEM：存储信道 M1 至 M6"},
    {"FM", "FM: frequency modulation", "FM：调频"},
    {"AM", "AM: amplitude modulation", "AM：调幅"},
    {"USB", "USB: upper sideband", "USB：上边带"},
    {"LSB", "LSB: lower sideband", "LSB：下边带"},
    {"PA", "PA: public address, the radio drives an external loudspeaker", "PA：扩音，对讲机驱动外接扬声器"},
};

// Chinese captions write the abbreviation right beside their own characters ("DW信道").
bool isWordCharacter(QChar c)
{
    return c.unicode() < 128 && (c.isLetterOrNumber() || c == QLatin1Char('_'));
}

} // namespace

QString AbbreviationTip(const QString& caption, int language)
{
    QString rest = caption;
    rest.remove(QLatin1Char('&'));
    std::vector<std::pair<qsizetype, QString>> found;
    for (const Abbreviation& a : kAbbreviations) {
        const QString term = QString::fromUtf8(a.term);
        for (qsizetype at = rest.indexOf(term); at >= 0; at = rest.indexOf(term, at + 1)) {
            const qsizetype end = at + term.size();
            // Terms that start or end with a sign ("+10KHz") need no word edge there.
            const bool startEdge = !isWordCharacter(term.front()) || at == 0 || !isWordCharacter(rest.at(at - 1));
            const bool endEdge = !isWordCharacter(term.back()) || end == rest.size() || !isWordCharacter(rest.at(end));
            if (!startEdge || !endEdge)
                continue;
            found.emplace_back(at, QString::fromUtf8(language == 2 ? a.chinese : a.english));
            // Blanked, so a shorter term inside it is not explained again.
            rest.replace(at, term.size(), QString(term.size(), QLatin1Char(' ')));
            break;
        }
    }
    std::sort(found.begin(), found.end(), [](const auto& l, const auto& r) { return l.first < r.first; });
    QStringList lines;
    for (const auto& [at, text] : found)
        lines << text;
    return lines.join(QLatin1Char('\n'));
}

QStringList ExplainedAbbreviations()
{
    QStringList terms;
    for (const Abbreviation& a : kAbbreviations)
        terms << QString::fromUtf8(a.term);
    return terms;
}
