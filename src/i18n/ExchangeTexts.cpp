#include "i18n/ExchangeTexts.h"

#include "i18n/TextTable.h"
#include "i18n/Texts.h"

namespace {

constexpr TextEntry<ExchangeText> kExchangeTexts[] = {
    {ExchangeText::MenuExport, "&Export Channels...", "导出信道(&E)..."},
    {ExchangeText::MenuImport, "&Import Channels...", "导入信道(&I)..."},
    {ExchangeText::FileFilter, "Channel list", "信道表"},
    {ExchangeText::ColumnWorkMode, "Work Mode", "工作模式"},
    {ExchangeText::ColumnGroup, "Group", "组"},
    {ExchangeText::ImportOf, "import of %1", "导入 %1"},
    {ExchangeText::ImportRefused, "The channels were not imported:", "信道未导入："},
    {ExchangeText::Location, "line %1, column %2 (%3): %4", "第%1行，第%2列（%3）：%4"},
    {ExchangeText::LocationUnnamed, "line %1, column %2: %3", "第%1行，第%2列：%3"},
    {ExchangeText::LineOnly, "line %1: %2", "第%1行：%2"},
    {ExchangeText::NoHeader, "the file has no header line", "文件没有标题行"},
    {ExchangeText::NoRows, "the file names no channels", "文件中没有信道"},
    {ExchangeText::MissingColumn, "the column \"%1\" is missing", "缺少\"%1\"列"},
    {ExchangeText::UnknownColumn, "unknown column", "未知的列"},
    {ExchangeText::DuplicateColumn, "the column appears twice", "该列出现了两次"},
    {ExchangeText::UnclosedQuote, "a quoted cell is not closed", "引号内的单元格没有结束"},
    {ExchangeText::ExtraCells, "more cells than the header names", "单元格多于标题"},
    {ExchangeText::BadWorkMode, "\"%1\" is not a work mode (CB or HF)", "\"%1\"不是工作模式（CB或HF）"},
    {ExchangeText::BadGroup, "\"%1\" is not a group of %2", "\"%1\"不是%2的组"},
    {ExchangeText::BadChannelName, "\"%1\" is not a channel name (1..40, M1..M6)",
     "\"%1\"不是信道名称（1..40，M1..M6）"},
    {ExchangeText::MemoryViewOnly, "the memory view holds only M1..M6", "MEM只包含M1..M6"},
    {ExchangeText::DuplicateChannel, "channel %1 is given twice in this group (first in line %2)",
     "信道%1在该组中出现两次（首次在第%2行）"},
    {ExchangeText::NotAFrequency, "\"%1\" is not a frequency", "\"%1\"不是频率"},
    {ExchangeText::OutOfBand, "%1 is outside the band %2", "%1超出频段%2"},
    {ExchangeText::NotInList, "\"%1\" is not one of: %2", "\"%1\"不在以下选项中：%2"},
    {ExchangeText::NoNumberedChannel, "group %1 of %2 would hold no numbered channel", "%2的%1组将没有编号信道"},
    {ExchangeText::MoreProblems, "... and %1 more", "……另有%1处"},
    {ExchangeText::TooLarge, "The file is larger than %1 MiB, more than any channel list: it was not read.",
     "文件大于%1 MiB，超出任何信道表的大小，未读取。"},
};
static_assert(IsCompleteTable(kExchangeTexts));

} // namespace

QString Text(ExchangeText key, int language)
{
    return PickText(kExchangeTexts, key, language);
}
