#include "i18n/PlanTexts.h"

#include "i18n/TextTable.h"

namespace {

constexpr TextEntry<PlanText> kPlanTexts[] = {
    {PlanText::FileProblem, "channel plan %1, line %2: %3 (the plan is left out)",
     "信道方案%1，第%2行：%3（已略过该方案）"},
    {PlanText::Unreadable, "the file could not be read", "无法读取文件"},
    {PlanText::TooLarge, "the file is larger than %1 KiB, more than any channel plan",
     "文件大于%1 KiB，超出任何信道方案的大小"},
    {PlanText::BadLine, "the line is neither \"key = value\" nor a channel", "该行既不是\"键 = 值\"也不是信道"},
    {PlanText::UnknownKey, "unknown key \"%1\"", "未知的键\"%1\""},
    {PlanText::DuplicateKey, "the key \"%1\" is given twice", "键\"%1\"出现了两次"},
    {PlanText::MissingKey, "the key \"%1\" is missing", "缺少键\"%1\""},
    {PlanText::TooLong, "\"%1\" is longer than %2 characters", "\"%1\"超过%2个字符"},
    {PlanText::BadWorkMode, "\"%1\" is not a work mode (CB or HF)", "\"%1\"不是工作模式（CB或HF）"},
    {PlanText::BadNumber, "\"%1\" is not a channel number (1..200)", "\"%1\"不是信道号（1..200）"},
    {PlanText::NumberOrder, "channel %1 is given twice or out of order", "信道%1重复或顺序错误"},
    {PlanText::BadFrequency, "\"%1\" is not a frequency in Hz (1000000..100000000)",
     "\"%1\"不是以Hz为单位的频率（1000000..100000000）"},
    {PlanText::BadModulation, "\"%1\" is not a list of modulations (FM, AM, USB, LSB)",
     "\"%1\"不是调制方式列表（FM、AM、USB、LSB）"},
    {PlanText::BadRole, "\"%1\" is not a role (calling, emergency, repeater-out, repeater-in)",
     "\"%1\"不是用途（calling、emergency、repeater-out、repeater-in）"},
    {PlanText::ExtraCells, "more cells than a channel has", "单元格多于信道所需"},
    {PlanText::NoChannels, "the plan names no channel", "方案中没有信道"},
    {PlanText::RoleCalling, "calling", "呼叫"},
    {PlanText::RoleEmergency, "emergency", "紧急"},
    {PlanText::RoleRepeaterOut, "repeater output", "中继输出"},
    {PlanText::RoleRepeaterIn, "repeater input", "中继输入"},
    {PlanText::LoadOf, "load of channel plan %1", "载入信道方案%1"},
    {PlanText::Created, "%1 %2, channel %3: %4 MHz, created", "%1 %2组，信道%3：%4 MHz，新建"},
    {PlanText::Replaced, "%1 %2, channel %3: %4 MHz, replaced", "%1 %2组，信道%3：%4 MHz，替换"},
    {PlanText::Refused, "channel %1 of the plan, %2 MHz, refused: %3", "方案的信道%1，%2 MHz，被拒绝：%3"},
    {PlanText::RefusedOutOfBand, "outside the band %1", "超出频段%1"},
    {PlanText::RefusedNoGroup, "no group left in this work mode", "该工作模式没有剩余的组"},
    {PlanText::Rounded, "%1: the radio keeps 100 Hz steps, so its frequencies are stored to the nearest 100 Hz",
     "%1：电台以100 Hz为步进，频率已按最接近的100 Hz存储"},
    {PlanText::Summary, "%1 created, %2 replaced, %3 refused", "新建%1个，替换%2个，拒绝%3个"},
    {PlanText::NothingLoaded, "No channel was loaded.", "没有载入任何信道。"},
    {PlanText::UnknownPlan, "There is no channel plan \"%1\".", "没有信道方案\"%1\"。"},
    {PlanText::OutsidePlan, "outside the plan %1", "不在方案%1之内"},
    {PlanText::ModulationNotAllowed, "%1 is not allowed on channel %2 of the plan (allowed: %3)",
     "方案的信道%2不允许%1（允许：%3）"},
    {PlanText::CheckLine, "%1 %2, channel %3, %4 MHz: %5", "%1 %2组，信道%3，%4 MHz：%5"},
    {PlanText::CheckClean, "Every channel keeps to the plan %1.", "所有信道均符合方案%1。"},
    {PlanText::MenuLoadPlan, "Load Channel &Plan...", "载入信道方案(&P)..."},
    {PlanText::LoadTitle, "Load Channel Plan", "载入信道方案"},
    {PlanText::CountryLabel, "&Country:", "国家(&C)："},
    {PlanText::AllCountries, "All countries", "所有国家"},
    {PlanText::PlanLabel, "P&lan:", "方案(&L)："},
    {PlanText::ChannelsLabel, "C&hannels from:", "信道从(&H)："},
    {PlanText::ToLabel, "&to:", "到(&T)："},
    {PlanText::WorkModeLabel, "&Work mode:", "工作模式(&W)："},
    {PlanText::FirstGroupLabel, "First &group:", "起始组(&G)："},
    {PlanText::PreviewLabel, "Preview:", "预览："},
    {PlanText::NoPlans, "No channel plan is installed (folder %1).", "未安装任何信道方案（文件夹%1）。"},
    {PlanText::PlanDetails, "%1, %2 channels, %3. Source: %4", "%1，%2个信道，%3。来源：%4"},
    {PlanText::LicenceMenu, "Licence &Plan", "执照方案(&P)"},
    {PlanText::LicenceNone, "&None", "无(&N)"},
    {PlanText::LicenceHeading,
     "Outside the licence plan (%1 for CB, %2 for HF):", "不符合执照方案（CB：%1，HF：%2）："},
};
static_assert(IsCompleteTable(kPlanTexts));

} // namespace

QString Text(PlanText key, int language)
{
    return PickText(kPlanTexts, key, language);
}
