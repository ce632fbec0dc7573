#include "i18n/ChannelTexts.h"

#include "i18n/TextTable.h"
#include "i18n/Texts.h"

#include <array>

namespace {

constexpr TextEntry<ChannelText> kChannelTexts[] = {
    {ChannelText::WindowTitle, "Channel Information", "信道信息"},
    {ChannelText::WorkModeLabel, "Select CB/HF", "模式选择"},
    {ChannelText::WorkModeCB, "CB -- 25.6150 - 30.1050 MHz", "CB -- 25.6150 - 30.1050 MHz"},
    {ChannelText::WorkModeHF, "HF -- 28.0000 - 29.6990 MHz", "HF -- 28.0000 - 29.6990 MHz"},
    {ChannelText::GroupLabel, "Band", "组"},
    {ChannelText::WorkGroupLabel, "Work Group", "工作组"},
    {ChannelText::HeaderChannel, "CH No.", "信道"},
    {ChannelText::HeaderFrequency, "Frequency", "频率"},
    {ChannelText::DetailTitle, "More Information -- CH ", "More Information -- CH "},
    {ChannelText::Tsq, "TSQ", "TSQ"},
    {ChannelText::HiCut, "HI-CUT", "HI-CUT"},
    {ChannelText::NbAnl, "NB/ANL", "NB/ANL"},
    {ChannelText::Echo, "ECHO", "ECHO"},
    {ChannelText::Add10k, "+10KHz", "+10KHz"},
    {ChannelText::Busy, "BUSY", "BUSY"},
    {ChannelText::Rep, "REP", "REP"},
    {ChannelText::Public, "Public", "Public"},
    {ChannelText::Scan, "Scan", "扫描"},
    {ChannelText::Roger, "Roger", "Roger"},
    {ChannelText::Mode, "Mode", "Mode"},
    {ChannelText::Bot, "BOT", "BOT"},
    {ChannelText::Eot, "EOT", "EOT"},
    {ChannelText::Call, "Call", "Call"},
    {ChannelText::Off, "OFF", "关"},
    {ChannelText::On, "ON", "开"},
    {ChannelText::ScanDel, "Del", "删除"},
    {ChannelText::ScanAdd, "Add", "添加"},
    {ChannelText::RepPlus, "+", "+"},
    {ChannelText::RepMinus, "-", "-"},
    {ChannelText::EmgChx, "EMG CHX", "紧急信道"},
    {ChannelText::DwChx, "DW CHX", "DW信道"},
    {ChannelText::GroupValid, "Group Valid", "组有效"},
    {ChannelText::NotIsNumeric, "Not IsNumeric", "Not IsNumeric"},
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
    return PickText(kChannelTexts, key, language);
}

QString FaultText(ChannelFault key)
{
    return QString::fromLatin1(kFaultTexts[static_cast<std::size_t>(key)]);
}
