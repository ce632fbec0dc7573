#include "i18n/DiffTexts.h"

#include "i18n/TextTable.h"
#include "i18n/Texts.h"

namespace {

constexpr TextEntry<DiffText> kDiffTexts[] = {
    {DiffText::ModeCB, "CB", "CB"},
    {DiffText::ModeHF, "HF", "HF"},
    {DiffText::ChannelNone, "(none)", "(无)"},
    {DiffText::Empty, "(empty)", "(空)"},
    {DiffText::WorkMode, "Work mode", "工作模式"},
    {DiffText::Frequency, "frequency", "频率"},
    {DiffText::InUse, "in use", "使用中"},
    {DiffText::EncCode, "encode tone", "编码亚音"},
    {DiffText::GroupName, "name", "组名"},
    {DiffText::WorkChx, "Work CHX", "工作信道"},
    {DiffText::MemChx, "MEM CHX", "存储信道"},
    {DiffText::ModeEnable, "%1 Enable", "%1 Enable"},
    {DiffText::Seconds, "%1s", "%1s"},
    {DiffText::WorkModeValid, "Work mode valid", "有效工作模式"},
    {DiffText::OptWorkMode, "Option work mode", "选项工作模式"},
    {DiffText::Vox, "VOX", "VOX"},
    {DiffText::ChannelMode, "Channel mode", "信道模式"},
    {DiffText::MemMenu, "MEM menu", "MEM菜单"},
    {DiffText::MenuPage, "Menu page", "菜单页"},
    {DiffText::Rtix, "Rtix", "Rtix"},
    {DiffText::Ttix, "Ttix", "Ttix"},
    {DiffText::DtmfCode, "DTMF %1", "DTMF %1"},
    {DiffText::RogerBeep, "Roger beep %1", "RB音%1"},
    {DiffText::RogerBeepStep, "Roger beep %1 step %2", "RB音%1 第%2个音"},
    {DiffText::ModelName, "Model name", "机型名称"},
    {DiffText::ModelShort, "Model short name", "机型简称"},
    {DiffText::ModelCode, "Model code", "机型代码"},
    {DiffText::ModelKind, "Model kind", "机型种类"},
    {DiffText::ModelBand, "Model band", "机型频段"},
    {DiffText::CreateDate, "Create date", "创建日期"},
    {DiffText::SoftVersion, "Software version", "软件版本"},
};
static_assert(IsCompleteTable(kDiffTexts));

} // namespace

QString Text(DiffText key, int language)
{
    return PickText(kDiffTexts, key, language);
}
