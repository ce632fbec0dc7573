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
};
static_assert(IsCompleteTable(kLinkTexts));

} // namespace

QString LinkText(LinkMsg key, int language)
{
    return PickText(kLinkTexts, key, language);
}
