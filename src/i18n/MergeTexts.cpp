#include "i18n/MergeTexts.h"

#include "i18n/TextTable.h"

namespace {

constexpr TextEntry<MergeText> kMergeTexts[] = {
    {MergeText::MenuMerge, "&Merge Channels From...", "合并信道(&M)..."},
    {MergeText::Title, "Merge Channels", "合并信道"},
    {MergeText::StepName, "merge of channels from %1", "从%1合并信道"},
    {MergeText::SourceDataFile, "data file %1", "数据文件%1"},
    {MergeText::SourceBackup, "backup of %1 (%2 %3)", "%1的备份（%2 %3）"},
    {MergeText::SourceImage, "memory image %1", "存储器映像%1"},
    {MergeText::SourceLabel, "&Source:", "来源(&S)："},
    {MergeText::FileButton, "&File...", "文件(&F)..."},
    {MergeText::FileFilter, "Data File or Memory Image (*.dat *.img)", "数据文件或存储器映像 (*.dat *.img)"},
    {MergeText::FromModeLabel, "Source &work mode:", "来源工作模式(&W)："},
    {MergeText::FromGroupLabel, "Source grou&p:", "来源组(&P)："},
    {MergeText::ToGroupLabel, "Into &group:", "合并到组(&G)："},
    {MergeText::TakenLabel, "Where a channel number is taken:", "信道号已被占用时："},
    {MergeText::TakenSkip, "S&kip the channel", "跳过该信道(&K)"},
    {MergeText::TakenReplace, "&Replace the channel there", "替换原有信道(&R)"},
    {MergeText::TakenNext, "Use the &next free number", "使用下一个空闲信道号(&N)"},
    {MergeText::PreviewLabel, "Preview:", "预览："},
    {MergeText::NoSource, "Choose a data file, a backup or a memory image to merge from.",
     "请选择要合并的数据文件、备份或存储器映像。"},
    {MergeText::Heading, "From %1, %2 %3 into %2 %4:", "从%1的%2 %3组合并到%2 %4组："},
    {MergeText::Taken, "channel %1, %2 MHz: taken", "信道%1，%2 MHz：已合并"},
    {MergeText::Replaced, "channel %1, %2 MHz: replaced the channel there", "信道%1，%2 MHz：已替换原有信道"},
    {MergeText::Renumbered, "channel %1, %2 MHz: renumbered to %3", "信道%1，%2 MHz：改为信道%3"},
    {MergeText::SkippedTaken, "channel %1, %2 MHz: skipped, the number is taken",
     "信道%1，%2 MHz：已跳过，信道号已被占用"},
    {MergeText::SkippedFull, "channel %1, %2 MHz: skipped, no free number is left",
     "信道%1，%2 MHz：已跳过，没有空闲的信道号"},
    {MergeText::SkippedNoFrequency, "channel %1: skipped, it holds no frequency", "信道%1：已跳过，没有频率"},
    {MergeText::SkippedOutOfBand, "channel %1, %2 MHz: skipped, outside the band %3",
     "信道%1，%2 MHz：已跳过，超出频段%3"},
    {MergeText::SkippedNoMode, "channel %1, %2 MHz: skipped, none of FM, AM, USB and LSB is enabled",
     "信道%1，%2 MHz：已跳过，FM、AM、USB、LSB 均未启用"},
    {MergeText::DtmfCarried, "DTMF code %1 (%2): carried over as code %3", "DTMF码%1（%2）：已转入为码%3"},
    {MergeText::DtmfShared, "DTMF code %1 (%2): the same code is already code %3", "DTMF码%1（%2）：相同的码已是码%3"},
    {MergeText::DtmfCleared, "DTMF code %1 (%2): no free code memory, the references are cleared",
     "DTMF码%1（%2）：没有空闲的码存储器，引用已清除"},
    {MergeText::DtmfEmpty, "DTMF code %1: empty in the source, the references are cleared",
     "DTMF码%1：来源中为空，引用已清除"},
    {MergeText::RogerCarried, "roger-beep sequence %1: carried over as sequence %2", "RB音序列%1：已转入为序列%2"},
    {MergeText::RogerShared, "roger-beep sequence %1: the same sequence is already sequence %2",
     "RB音序列%1：相同的序列已是序列%2"},
    {MergeText::RogerCleared, "roger-beep sequence %1: no free sequence, the references are cleared",
     "RB音序列%1：没有空闲的序列，引用已清除"},
    {MergeText::RogerUndefined, "roger-beep sequence %1: not defined in the source, the references are cleared",
     "RB音序列%1：来源中未定义，引用已清除"},
    {MergeText::Summary, "%1 taken, %2 replaced, %3 renumbered, %4 skipped", "合并%1个，替换%2个，改号%3个，跳过%4个"},
    {MergeText::NothingMerged, "No channel was merged.", "没有合并任何信道。"},
    {MergeText::OtherVersion, "%1 is a data file of version %2, which this program does not merge.",
     "%1是版本%2的数据文件，本程序不能合并。"},
};
static_assert(IsCompleteTable(kMergeTexts));

} // namespace

QString Text(MergeText key, int language)
{
    return PickText(kMergeTexts, key, language);
}
