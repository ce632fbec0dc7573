#include "i18n/PairTexts.h"

#include "i18n/TextTable.h"

namespace {

constexpr TextEntry<PairText> kPairTexts[] = {
    {PairText::Line, "%1: %2", "%1：%2"},
    {PairText::Missing, "the file does not exist.", "文件不存在。"},
    {PairText::Folder, "this is a folder, not a file.", "这是文件夹，不是文件。"},
    {PairText::NotAFile, "this is not a regular file.", "这不是普通文件。"},
    {PairText::Unreadable, "the file cannot be read.", "无法读取该文件。"},
    {PairText::NoVersionCode, "no version code (V and three digits) in its first four bytes.",
     "前四个字节中没有版本代码（V 加三位数字）。"},
    {PairText::NotAnImage, "an image must be 16,384 bytes and this file has %1.",
     "镜像文件必须为 16,384 字节，而此文件为 %1 字节。"},
    {PairText::WrongLength, "a data file must be 1,344 bytes and this file has %1.",
     "数据文件必须为 1,344 字节，而此文件为 %1 字节。"},
    {PairText::CountOutOfRange, "a channel count in it lies outside 0 to 46.", "其中有信道数量超出 0 至 46 的范围。"},
    {PairText::ChannelFileMissing, "%1 is missing.", "缺少 %1。"},
    {PairText::ChannelFileShort, "%1 holds %2 records where the data file counts %3.",
     "%1 中有 %2 条记录，而数据文件记录的数量为 %3。"},
    {PairText::ChannelFileUnreadable, "%1 cannot be read.", "无法读取 %1。"},
    {PairText::BadChannelNumbers, "%1 holds a channel number outside 1 to 46, or one twice in a group.",
     "%1 中有超出 1 至 46 的信道号，或同一组中有重复的信道号。"},
    {PairText::ChannelFileLinked, "The channel file %1 is a link to %2: the channels shown are that file's.",
     "信道文件 %1 是指向 %2 的链接：显示的信道属于该文件。"},
    {PairText::ChannelFileHardLinked,
     "The channel file %1 has other names elsewhere (a hard link): its channels may belong to another data file.",
     "信道文件 %1 在别处还有其他名称（硬链接）：其中的信道可能属于另一个数据文件。"},
    {PairText::SaveLocked, "%1 (process %2) is saving this file pair; try again when it has finished.",
     "%1（进程 %2）正在保存此文件对；请在其完成后重试。"},
    {PairText::SaveWaiting, "Waiting for %2 (process %3), which is saving %1 ...", "正在等待 %2（进程 %3）保存 %1……"},
    {PairText::OutputIsInput, "%1 is also an input of this command; choose another name for the output.",
     "%1 也是此命令的输入文件；请为输出文件另选名称。"},
    {PairText::OutputIsPairFile, "%1 is a file of a data file pair (.dat or .fre); choose another name for the output.",
     "%1 是数据文件对（.dat 或 .fre）中的文件；请为输出文件另选名称。"},
    {PairText::ReplaceInputQuestion,
     "%1 is a file of a data file pair or the open document's own file. Replace it with this output?",
     "%1 是数据文件对中的文件或当前文档自身的文件。要用此输出替换它吗？"},
};
static_assert(IsCompleteTable(kPairTexts));

} // namespace

QString PairTextOf(PairText key, int language)
{
    return PickText(kPairTexts, key, language);
}
