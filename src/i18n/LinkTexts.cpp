#include "i18n/LinkTexts.h"

#include "i18n/TextTable.h"
#include "i18n/Texts.h"

namespace {

constexpr TextEntry<LinkMsg> kLinkTexts[] = {
    {LinkMsg::PortLost,
     QT_TRANSLATE_NOOP("LinkMsg", "The communication port was lost. The operation was not completed.")},
    {LinkMsg::LaunchFailed, QT_TRANSLATE_NOOP("LinkMsg", "The corresponding software version could not be started.")},
    {LinkMsg::PermissionHint,
     QT_TRANSLATE_NOOP("LinkMsg", "Add your user to the group '%1' (sudo usermod -aG %1 $USER) and log in again.")},
};
static_assert(IsCompleteTable(kLinkTexts));

} // namespace

QString LinkText(LinkMsg key, int language)
{
    return PickText("LinkMsg", kLinkTexts, key, language);
}
