#include "i18n/FeatureTexts.h"

#include "i18n/TextTable.h"
#include "i18n/Texts.h"

#include <array>

namespace {

constexpr TextEntry<FeatureText> kFeatureTexts[] = {
    {FeatureText::OptFeaturesCaption, QT_TRANSLATE_NOOP("FeatureText", "Optional Features")},
    {FeatureText::Tot, QT_TRANSLATE_NOOP("FeatureText", "TOT")},
    {FeatureText::Indic, QT_TRANSLATE_NOOP("FeatureText", "INDIC")},
    {FeatureText::Mic, QT_TRANSLATE_NOOP("FeatureText", "MIC")},
    {FeatureText::AsqLevel, QT_TRANSLATE_NOOP("FeatureText", "ASQ Level")},
    {FeatureText::Nog, QT_TRANSLATE_NOOP("FeatureText", "NOG")},
    {FeatureText::Color, QT_TRANSLATE_NOOP("FeatureText", "Color")},
    {FeatureText::Scm, QT_TRANSLATE_NOOP("FeatureText", "SCM")},
    {FeatureText::Fin, QT_TRANSLATE_NOOP("FeatureText", "Fin")},
    {FeatureText::FreqCh, QT_TRANSLATE_NOOP("FeatureText", "Freq_CH")},
    {FeatureText::TxOffset, QT_TRANSLATE_NOOP("FeatureText", "Tx Offset")},
    {FeatureText::MHz, QT_TRANSLATE_NOOP("FeatureText", "MHz")},
    {FeatureText::RssiFmAm, QT_TRANSLATE_NOOP("FeatureText", "FM/AM RSSI")},
    {FeatureText::RssiUsbLsb, QT_TRANSLATE_NOOP("FeatureText", "USB/LSB RSSI")},
    {FeatureText::Beep, QT_TRANSLATE_NOOP("FeatureText", "Beep")},
    {FeatureText::SwrProtect, QT_TRANSLATE_NOOP("FeatureText", "SWR Protect")},
    {FeatureText::SwrMax, QT_TRANSLATE_NOOP("FeatureText", "Max")},
    {FeatureText::VoltProtect, QT_TRANSLATE_NOOP("FeatureText", "Battery Voltage Protect")},
    {FeatureText::VoltMin, QT_TRANSLATE_NOOP("FeatureText", "Min[V]")},
    {FeatureText::VoltMax, QT_TRANSLATE_NOOP("FeatureText", "Max[V]")},
    {FeatureText::Public, QT_TRANSLATE_NOOP3("FeatureText", "Public", "caption of the public channel's settings")},
    {FeatureText::Bot, QT_TRANSLATE_NOOP("FeatureText", "BOT")},
    {FeatureText::Eot, QT_TRANSLATE_NOOP("FeatureText", "EOT")},
    {FeatureText::Call, QT_TRANSLATE_NOOP("FeatureText", "CALL")},
    {FeatureText::HiCut, QT_TRANSLATE_NOOP("FeatureText", "HI-CUT")},
    {FeatureText::NbAnl, QT_TRANSLATE_NOOP("FeatureText", "NB/ANL")},
    {FeatureText::Echo, QT_TRANSLATE_NOOP("FeatureText", "ECHO")},
    {FeatureText::Add10k, QT_TRANSLATE_NOOP("FeatureText", "+10KHz")},
    {FeatureText::Roger, QT_TRANSLATE_NOOP("FeatureText", "Roger")},
    {FeatureText::Mode, QT_TRANSLATE_NOOP("FeatureText", "Mode")},
    {FeatureText::ModeEnable, QT_TRANSLATE_NOOP("FeatureText", "Mode Enable")},
    {FeatureText::FmEnable, QT_TRANSLATE_NOOP("FeatureText", "FM Enable")},
    {FeatureText::AmEnable, QT_TRANSLATE_NOOP("FeatureText", "AM Enable")},
    {FeatureText::UsbEnable, QT_TRANSLATE_NOOP("FeatureText", "USB Enable")},
    {FeatureText::LsbEnable, QT_TRANSLATE_NOOP("FeatureText", "LSB Enable")},
    {FeatureText::PaEnable, QT_TRANSLATE_NOOP("FeatureText", "PA Enable")},
    {FeatureText::OffMixed, QT_TRANSLATE_NOOP("FeatureText", "Off")},
    {FeatureText::OffUpper, QT_TRANSLATE_NOOP("FeatureText", "OFF")},
    {FeatureText::OnUpper, QT_TRANSLATE_NOOP("FeatureText", "ON")},
    {FeatureText::TxDisplayFrequency, QT_TRANSLATE_NOOP("FeatureText", "Tx Frequency Display")},
    {FeatureText::TxDisplaySwr, QT_TRANSLATE_NOOP("FeatureText", "SWR LCD Display")},
    {FeatureText::TxDisplayTot, QT_TRANSLATE_NOOP("FeatureText", "TOT Remain Time Display")},
    {FeatureText::TxDisplayBattery, QT_TRANSLATE_NOOP("FeatureText", "Battery Voltage Display")},
    {FeatureText::ColorWhite, QT_TRANSLATE_NOOP("FeatureText", "White")},
    {FeatureText::ColorBlue, QT_TRANSLATE_NOOP("FeatureText", "Blue")},
    {FeatureText::ColorGreen, QT_TRANSLATE_NOOP("FeatureText", "Green")},
    {FeatureText::ColorRed, QT_TRANSLATE_NOOP("FeatureText", "Red")},
    {FeatureText::ColorYellow, QT_TRANSLATE_NOOP("FeatureText", "Yellow")},
    {FeatureText::ColorPurple, QT_TRANSLATE_NOOP("FeatureText", "Purple")},
    {FeatureText::ColorCyan, QT_TRANSLATE_NOOP("FeatureText", "Cyan")},
    {FeatureText::ScanSquelch, QT_TRANSLATE_NOOP("FeatureText", "Squelch Scan")},
    {FeatureText::ScanTime, QT_TRANSLATE_NOOP("FeatureText", "Time Scan")},
    {FeatureText::FreqChChannel, QT_TRANSLATE_NOOP("FeatureText", "Channel")},
    {FeatureText::FreqChFrequency,
     QT_TRANSLATE_NOOP3("FeatureText", "Frequency", "entry of the Freq_CH list, as the radio's menu names it")},
    {FeatureText::DtmfCaption, QT_TRANSLATE_NOOP("FeatureText", "DTMF")},
    {FeatureText::DtmfEncode, QT_TRANSLATE_NOOP("FeatureText", "Encode")},
    {FeatureText::DtmfDecode, QT_TRANSLATE_NOOP("FeatureText", "Decode")},
    {FeatureText::DtmfAutodialMemory, QT_TRANSLATE_NOOP("FeatureText", "Autodial Memory")},
    {FeatureText::DtmfSendTime, QT_TRANSLATE_NOOP("FeatureText", "DTMF Send Time[ms]")},
    {FeatureText::DtmfFirstDigitTime, QT_TRANSLATE_NOOP("FeatureText", "First Digit Time[ms]")},
    {FeatureText::DtmfFirstDigitDelay, QT_TRANSLATE_NOOP("FeatureText", "First Digit Delay[ms]")},
    {FeatureText::DtmfStarHashTone, QT_TRANSLATE_NOOP("FeatureText", "* and # Tone[ms]")},
    {FeatureText::DtmfDKeyAssignment, QT_TRANSLATE_NOOP("FeatureText", "D Code Assignment")},
    {FeatureText::DtmfDisplay, QT_TRANSLATE_NOOP("FeatureText", "DTMF DISP")},
    {FeatureText::DtmfDCode, QT_TRANSLATE_NOOP("FeatureText", "D Code")},
    {FeatureText::DtmfSecondsSuffix, QT_TRANSLATE_NOOP("FeatureText", "s")},
    {FeatureText::DtmfNumber, QT_TRANSLATE_NOOP("FeatureText", "No.")},
    {FeatureText::NoSoundDevice,
     QT_TRANSLATE_NOOP("FeatureText", "No sound device was found: the tones are played silently.")},
    {FeatureText::DtmfDecodeUnavailable,
     QT_TRANSLATE_NOOP("FeatureText",
                       "The MH5120 sends DTMF codes but does not decode them: there is nothing to set here.")},
};
static_assert(IsCompleteTable(kFeatureTexts));

struct NumberedCaption {
    int id;
    SourceText text;
};

constexpr std::array<NumberedCaption, 26> kRogerBeepCaptions{{
    {10221, QT_TRANSLATE_NOOP("RogerBeepCaption", "&Roger Beep")},
    {12014, QT_TRANSLATE_NOOP("RogerBeepCaption", "Roger Beep")},
    {29000, QT_TRANSLATE_NOOP("RogerBeepCaption", "Roger Beep")},
    {29001, QT_TRANSLATE_NOOP("RogerBeepCaption", "RB Tone")},
    {29002, QT_TRANSLATE_NOOP("RogerBeepCaption", "Recycle Times")},
    {29003, QT_TRANSLATE_NOOP("RogerBeepCaption", "Inter Time[ms]")},
    {29004, QT_TRANSLATE_NOOP("RogerBeepCaption", "Frequency[Hz]")},
    {29005, QT_TRANSLATE_NOOP("RogerBeepCaption", "Tone Long[ms]")},
    {29006, QT_TRANSLATE_NOOP("RogerBeepCaption", "&Play")},
    {29007, QT_TRANSLATE_NOOP("RogerBeepCaption", "&Stop")},
    {29100, QT_TRANSLATE_NOOP("RogerBeepCaption", "First Tone")},
    {29101, QT_TRANSLATE_NOOP("RogerBeepCaption", "Second Tone")},
    {29102, QT_TRANSLATE_NOOP("RogerBeepCaption", "Third Tone")},
    {29103, QT_TRANSLATE_NOOP("RogerBeepCaption", "Fourth Tone")},
    {29104, QT_TRANSLATE_NOOP("RogerBeepCaption", "Fifth Tone")},
    {29105, QT_TRANSLATE_NOOP("RogerBeepCaption", "Sixth Tone")},
    {29106, QT_TRANSLATE_NOOP("RogerBeepCaption", "Seventh Tone")},
    {29107, QT_TRANSLATE_NOOP("RogerBeepCaption", "Eighth Tone")},
    {29108, QT_TRANSLATE_NOOP("RogerBeepCaption", "Ninth Tone")},
    {29109, QT_TRANSLATE_NOOP("RogerBeepCaption", "Tenth Tone")},
    {29110, QT_TRANSLATE_NOOP("RogerBeepCaption", "Eleventh Tone")},
    {29111, QT_TRANSLATE_NOOP("RogerBeepCaption", "Twelfth Tone")},
    {29112, QT_TRANSLATE_NOOP("RogerBeepCaption", "Thirteenth Tone")},
    {29113, QT_TRANSLATE_NOOP("RogerBeepCaption", "Fourteenth Tone")},
    {29200, QT_TRANSLATE_NOOP("RogerBeepCaption", "Off")},
    {29201, QT_TRANSLATE_NOOP("RogerBeepCaption", "None")},
}};

} // namespace

QString Text(FeatureText key, int language)
{
    return PickText("FeatureText", kFeatureTexts, key, language);
}

QString RogerBeepCaption(int id, int language)
{
    for (const NumberedCaption& caption : kRogerBeepCaptions)
        if (caption.id == id)
            return TranslatedText("RogerBeepCaption", caption.text, language);
    return QString();
}
