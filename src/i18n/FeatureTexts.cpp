#include "i18n/FeatureTexts.h"

#include "i18n/TextTable.h"
#include "i18n/Texts.h"

#include <array>

namespace {

struct Pair {
    const char* english;
    const char* chinese;
};

QString pick(const Pair& p, int language)
{
    return language == kChinese ? QString::fromUtf8(p.chinese) : QString::fromUtf8(p.english);
}

constexpr TextEntry<FeatureText> kFeatureTexts[] = {
    {FeatureText::OptFeaturesCaption, "Optional Features", "可选功能"},
    {FeatureText::Tot, "TOT", "TOT"},
    {FeatureText::Indic, "INDIC", "发射时LCD显示"},
    {FeatureText::Mic, "MIC", "MIC"},
    {FeatureText::AsqLevel, "ASQ Level", "ASQ等级"},
    {FeatureText::Nog, "NOG", "NOG"},
    {FeatureText::Color, "Color", "背光灯颜色"},
    {FeatureText::Scm, "SCM", "SCM"},
    {FeatureText::Fin, "Fin", "Fin"},
    {FeatureText::FreqCh, "Freq_CH", "Freq_CH"},
    {FeatureText::TxOffset, "Tx Offset", "Tx Offset"},
    {FeatureText::MHz, "MHz", "MHz"},
    {FeatureText::RssiFmAm, "FM/AM RSSI", "FM/AM RSSI"},
    {FeatureText::RssiUsbLsb, "USB/LSB RSSI", "USB/LSB RSSI"},
    {FeatureText::Beep, "Beep", "提示音"},
    {FeatureText::SwrProtect, "SWR Protect", "驻波保护"},
    {FeatureText::SwrMax, "Max", "Max"},
    {FeatureText::VoltProtect, "Battery Voltage Protect", "电池电压保护"},
    {FeatureText::VoltMin, "Min[V]", "Min[V]"},
    {FeatureText::VoltMax, "Max[V]", "Max[V]"},
    {FeatureText::Public, "Public", "公共信道设置"},
    {FeatureText::Bot, "BOT", "BOT"},
    {FeatureText::Eot, "EOT", "EOT"},
    {FeatureText::Call, "CALL", "CALL"},
    {FeatureText::HiCut, "HI-CUT", "HI-CUT"},
    {FeatureText::NbAnl, "NB/ANL", "NB/ANL"},
    {FeatureText::Echo, "ECHO", "ECHO"},
    {FeatureText::Add10k, "+10KHz", "+10KHz"},
    {FeatureText::Roger, "Roger", "Roger"},
    {FeatureText::Mode, "Mode", "Mode"},
    {FeatureText::ModeEnable, "Mode Enable", "Mode Enable"},
    {FeatureText::FmEnable, "FM Enable", "FM Enable"},
    {FeatureText::AmEnable, "AM Enable", "AM Enable"},
    {FeatureText::UsbEnable, "USB Enable", "USB Enable"},
    {FeatureText::LsbEnable, "LSB Enable", "LSB Enable"},
    {FeatureText::PaEnable, "PA Enable", "PA Enable"},
    {FeatureText::OffMixed, "Off", "关"},
    {FeatureText::OffUpper, "OFF", "关"},
    {FeatureText::OnUpper, "ON", "开"},
    {FeatureText::TxDisplayFrequency, "Tx Frequency Display", "发射频率显示"},
    {FeatureText::TxDisplaySwr, "SWR LCD Display", "SWR驻波LCD显示"},
    {FeatureText::TxDisplayTot, "TOT Remain Time Display", "TOT剩余时间显示"},
    {FeatureText::TxDisplayBattery, "Battery Voltage Display", "电池电压显示"},
    {FeatureText::ColorWhite, "White", "白"},
    {FeatureText::ColorBlue, "Blue", "蓝"},
    {FeatureText::ColorGreen, "Green", "绿"},
    {FeatureText::ColorRed, "Red", "红"},
    {FeatureText::ColorYellow, "Yellow", "黄"},
    {FeatureText::ColorPurple, "Purple", "紫"},
    {FeatureText::ColorCyan, "Cyan", "青"},
    {FeatureText::ScanSquelch, "Squelch Scan", "静噪扫描"},
    {FeatureText::ScanTime, "Time Scan", "时间扫描"},
    {FeatureText::FreqChChannel, "Channel", "Channel"},
    {FeatureText::FreqChFrequency, "Frequency", "Frequency"},
    {FeatureText::DtmfCaption, "DTMF", "DTMF(双音多频)"},
    {FeatureText::DtmfEncode, "Encode", "编码"},
    {FeatureText::DtmfDecode, "Decode", "解码"},
    {FeatureText::DtmfAutodialMemory, "Autodial Memory", "自动拨号存储器"},
    {FeatureText::DtmfSendTime, "DTMF Send Time[ms]", "DTMF 发送时间[毫秒]"},
    {FeatureText::DtmfFirstDigitTime, "First Digit Time[ms]", "首位数码时间[毫秒]"},
    {FeatureText::DtmfFirstDigitDelay, "First Digit Delay[ms]", "首位数码延迟[毫秒]"},
    {FeatureText::DtmfStarHashTone, "* and # Tone[ms]", "*和#音[毫秒]"},
    {FeatureText::DtmfDKeyAssignment, "D Code Assignment", "D键设定"},
    {FeatureText::DtmfDisplay, "DTMF DISP", "DTMF 显示"},
    {FeatureText::DtmfDCode, "D Code", "D 码"},
    {FeatureText::DtmfSecondsSuffix, "s", "秒"},
    {FeatureText::DtmfNumber, "No.", "编号"},
    {FeatureText::NoSoundDevice, "No sound device was found: the tones are played silently.",
     "未找到声音设备：提示音将静音播放。"},
    {FeatureText::DtmfDecodeUnavailable,
     "The MH5120 sends DTMF codes but does not decode them: there is nothing to set here.",
     "MH5120 只发送 DTMF 码，不解码：此页没有可设置的项目。"},
};
static_assert(IsCompleteTable(kFeatureTexts));

struct NumberedCaption {
    int id;
    Pair text;
};

constexpr std::array<NumberedCaption, 26> kRogerBeepCaptions{{
    {10221, {"&Roger Beep", "RB音(&R)"}},
    {12014, {"Roger Beep", "RB音"}},
    {29000, {"Roger Beep", "RB音"}},
    {29001, {"RB Tone", "RB音"}},
    {29002, {"Recycle Times", "循环次数"}},
    {29003, {"Inter Time[ms]", "间隔时间[ms]"}},
    {29004, {"Frequency[Hz]", "频率[Hz]"}},
    {29005, {"Tone Long[ms]", "音长[ms]"}},
    {29006, {"&Play", "播放(&P)"}},
    {29007, {"&Stop", "停止(&S)"}},
    {29100, {"First Tone", "第一个音"}},
    {29101, {"Second Tone", "第二个音"}},
    {29102, {"Third Tone", "第三个音"}},
    {29103, {"Fourth Tone", "第四个音"}},
    {29104, {"Fifth Tone", "第五个音"}},
    {29105, {"Sixth Tone", "第六个音"}},
    {29106, {"Seventh Tone", "第七个音"}},
    {29107, {"Eighth Tone", "第八个音"}},
    {29108, {"Ninth Tone", "第九个音"}},
    {29109, {"Tenth Tone", "第十个音"}},
    {29110, {"Eleventh Tone", "第十一个音"}},
    {29111, {"Twelfth Tone", "第十二个音"}},
    {29112, {"Thirteenth Tone", "第十三个音"}},
    {29113, {"Fourteenth Tone", "第十四个音"}},
    {29200, {"Off", "关"}},
    {29201, {"None", "无"}},
}};

} // namespace

QString Text(FeatureText key, int language)
{
    return PickText(kFeatureTexts, key, language);
}

QString RogerBeepCaption(int id, int language)
{
    for (const NumberedCaption& caption : kRogerBeepCaptions)
        if (caption.id == id)
            return pick(caption.text, language);
    return QString();
}
