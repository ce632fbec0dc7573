#include "i18n/ChannelTexts.h"

#include "i18n/TextTable.h"
#include "i18n/Texts.h"

#include <array>

namespace {

constexpr TextEntry<ChannelText> kChannelTexts[] = {
    {ChannelText::WindowTitle, QT_TRANSLATE_NOOP("ChannelText", "Channel Information")},
    {ChannelText::WorkModeLabel, QT_TRANSLATE_NOOP("ChannelText", "Select CB/HF")},
    {ChannelText::WorkModeCB, QT_TRANSLATE_NOOP("ChannelText", "CB -- 25.6150 - 30.1050 MHz")},
    {ChannelText::WorkModeHF, QT_TRANSLATE_NOOP("ChannelText", "HF -- 28.0000 - 29.6990 MHz")},
    {ChannelText::GroupLabel, QT_TRANSLATE_NOOP("ChannelText", "Band")},
    {ChannelText::WorkGroupLabel, QT_TRANSLATE_NOOP("ChannelText", "Work Group")},
    {ChannelText::HeaderChannel, QT_TRANSLATE_NOOP("ChannelText", "CH No.")},
    {ChannelText::HeaderFrequency,
     QT_TRANSLATE_NOOP3("ChannelText", "Frequency", "heading of the channel grid's frequency column")},
    {ChannelText::DetailTitle, QT_TRANSLATE_NOOP("ChannelText", "More Information -- CH ")},
    {ChannelText::Tsq, QT_TRANSLATE_NOOP("ChannelText", "TSQ")},
    {ChannelText::HiCut, QT_TRANSLATE_NOOP("ChannelText", "HI-CUT")},
    {ChannelText::NbAnl, QT_TRANSLATE_NOOP("ChannelText", "NB/ANL")},
    {ChannelText::Echo, QT_TRANSLATE_NOOP("ChannelText", "ECHO")},
    {ChannelText::Add10k, QT_TRANSLATE_NOOP("ChannelText", "+10KHz")},
    {ChannelText::Busy, QT_TRANSLATE_NOOP("ChannelText", "BUSY")},
    {ChannelText::Rep, QT_TRANSLATE_NOOP("ChannelText", "REP")},
    {ChannelText::Public, QT_TRANSLATE_NOOP3("ChannelText", "Public", "a channel's switch, as the radio names it")},
    {ChannelText::Scan, QT_TRANSLATE_NOOP("ChannelText", "Scan")},
    {ChannelText::Roger, QT_TRANSLATE_NOOP("ChannelText", "Roger")},
    {ChannelText::Mode, QT_TRANSLATE_NOOP("ChannelText", "Mode")},
    {ChannelText::Bot, QT_TRANSLATE_NOOP("ChannelText", "BOT")},
    {ChannelText::Eot, QT_TRANSLATE_NOOP("ChannelText", "EOT")},
    {ChannelText::Call, QT_TRANSLATE_NOOP("ChannelText", "Call")},
    {ChannelText::Off, QT_TRANSLATE_NOOP("ChannelText", "OFF")},
    {ChannelText::On, QT_TRANSLATE_NOOP("ChannelText", "ON")},
    {ChannelText::ScanDel, QT_TRANSLATE_NOOP("ChannelText", "Del")},
    {ChannelText::ScanAdd, QT_TRANSLATE_NOOP("ChannelText", "Add")},
    {ChannelText::RepPlus, QT_TRANSLATE_NOOP("ChannelText", "+")},
    {ChannelText::RepMinus, QT_TRANSLATE_NOOP("ChannelText", "-")},
    {ChannelText::EmgChx, QT_TRANSLATE_NOOP("ChannelText", "EMG CHX")},
    {ChannelText::DwChx, QT_TRANSLATE_NOOP("ChannelText", "DW CHX")},
    {ChannelText::GroupValid, QT_TRANSLATE_NOOP("ChannelText", "Group Valid")},
    {ChannelText::NotIsNumeric, QT_TRANSLATE_NOOP("ChannelText", "Not IsNumeric")},
};
static_assert(IsCompleteTable(kChannelTexts));

constexpr std::array<const char*, 14> kFaultTexts{{
    "frmCommChInfo_InitShowGridError",
    "frmCommChInfo_ChangShowByLanguage",
    "ShowChIfoData",
    "ShowChIfoDataOther",
    "frmCommChInfo_SetGridData",
    "frmCommChInfo_reShowGrid",
    "frmCommChInfo_MSFlexGrid1_EnterCell",
    "frmCommChInfo_SaveShowGridData",
    "frmCommChInfo_EnterGridEdit",
    "frmCommChInfo_Form_Load",
    "frmCommChInfo_Form_Unload",
    "frmCommChInfo_GridNextLine",
    "rmCommChInfo_GridNextCol",
    "FrmCommChInfo_Text1_KeyPress_Error",
}};
static_assert(kFaultTexts.size() == static_cast<std::size_t>(ChannelFault::Count));

} // namespace

QString Text(ChannelText key, int language)
{
    return PickText("ChannelText", kChannelTexts, key, language);
}

QString FaultText(ChannelFault key)
{
    return QString::fromLatin1(kFaultTexts[static_cast<std::size_t>(key)]);
}
