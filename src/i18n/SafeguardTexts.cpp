#include "i18n/SafeguardTexts.h"

#include "i18n/TextTable.h"
#include "i18n/Texts.h"

namespace {

constexpr TextEntry<SafeguardMsg> kSafeguardTexts[] = {
    {SafeguardMsg::BackupFailed, "The data was read from the radio, but its backup could not be written to %1.",
     "已从电台读取数据，但无法将备份写入 %1。"},
    {SafeguardMsg::BackupKept, "Backup of the radio's data: %1", "电台数据的备份：%1"},
    {SafeguardMsg::Verified, "Verified: the radio holds exactly what was written.",
     "校验通过：电台中的数据与写入的数据一致。"},
    {SafeguardMsg::VerifyDifferent, "Verify failed: %1 byte(s) in the radio differ from what was written, first at %2.",
     "校验失败：电台中有 %1 个字节与写入的数据不同，最先的地址为 %2。"},
    {SafeguardMsg::VerifyNotRead, "Verify failed: the written data could not be read back from the radio.",
     "校验失败：无法从电台读回已写入的数据。"},
    {SafeguardMsg::MenuVerifyWrite, "Verify after &Write", "写入后校验(&W)"},
    {SafeguardMsg::ChannelFileShared,
     "Saving replaces the channel file %1, which also belongs to %2. That file would then open with these channels "
     "instead of its own.\r\nSave anyway?",
     "保存将替换信道文件 %1，而该文件同时属于 "
     "%2。之后打开那个文件时将显示这些信道，而不是它自己的信道。\r\n仍然保存吗？"},
    {SafeguardMsg::VersionFileMissing,
     "Version.ini (%1) is missing, so no version is known to be compatible: reinstall the program.",
     "Version.ini（%1）不存在，因此没有已知兼容的版本：请重新安装本程序。"},
    {SafeguardMsg::VersionFileUnreadable,
     "Version.ini (%1) cannot be read or holds no versions, so no version is known to be compatible: reinstall the "
     "program.",
     "无法读取 Version.ini（%1）或其中没有版本，因此没有已知兼容的版本：请重新安装本程序。"},
};
static_assert(IsCompleteTable(kSafeguardTexts));

} // namespace

QString SafeguardText(SafeguardMsg key, int language)
{
    return PickText(kSafeguardTexts, key, language);
}
