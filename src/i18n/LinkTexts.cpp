#include "i18n/LinkTexts.h"

#include "i18n/TextTable.h"
#include "i18n/Texts.h"

namespace {

constexpr TextEntry<LinkMsg> kLinkTexts[] = {
    {LinkMsg::PortLost, "The communication port was lost. The operation was not completed.",
     "通信端口已断开，操作未完成。"},
    {LinkMsg::LaunchFailed, "The corresponding software version could not be started.", "无法启动对应版本的写频软件。"},
    {LinkMsg::PermissionHint, "Add your user to the group '%1' (sudo usermod -aG %1 $USER) and log in again.",
     "请将当前用户加入用户组“%1”（sudo usermod -aG %1 $USER），然后重新登录。"},
    {LinkMsg::HalfWritten,
     "The radio is half written: it now holds part of this configuration and part of what it held before, and "
     "may not work as it should. Write the configuration to it again, or write back the backup of its last read "
     "through %2 at %3:\n%1",
     "对讲机只写入了一半：它现在保存的一部分是本配置，一部分是原来的内容，可能无法正常工作。请重新写入本配置，"
     "或写回 %3 通过 %2 读取的备份：\n%1"},
    {LinkMsg::HalfWrittenNoBackup,
     "The radio is half written: it now holds part of this configuration and part of what it held before, and "
     "may not work as it should. Write the configuration to it again. No backup of a read through %1 is known "
     "to bring back what it held.",
     "对讲机只写入了一半：它现在保存的一部分是本配置，一部分是原来的内容，可能无法正常工作。请重新写入本配置。"
     "没有通过 %1 读取的备份，无法恢复它原来的内容。"},
};
static_assert(IsCompleteTable(kLinkTexts));

} // namespace

QString LinkText(LinkMsg key, int language)
{
    return PickText(kLinkTexts, key, language);
}
