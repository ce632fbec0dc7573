/*
 * Holds the radio link's own texts, keyed by LinkMsg, and serves them through LinkText.
 */
#include "i18n/LinkTexts.h"

#include "i18n/TextTable.h"
#include "i18n/Texts.h"

namespace {

// Adjacent string literals join into one source text inside the macro. PermissionHint names its %1
// twice, both times the same group. HalfWritten places %2 and %3 before %1, so each number, not
// its position, ties a value to its place.
constexpr TextEntry<LinkMsg> kLinkTexts[] = {
    {LinkMsg::PortLost,
     QT_TRANSLATE_NOOP("LinkMsg", "The communication port was lost. The operation was not completed.")},
    {LinkMsg::LaunchFailed, QT_TRANSLATE_NOOP("LinkMsg", "The corresponding software version could not be started.")},
    {LinkMsg::PermissionHint,
     QT_TRANSLATE_NOOP("LinkMsg", "Add your user to the group '%1' (sudo usermod -aG %1 $USER) and log in again.")},
    {LinkMsg::HalfWritten,
     QT_TRANSLATE_NOOP("LinkMsg", "The radio is half written: it now holds part of this configuration and part of what "
                                  "it held before, and may not work as it should. Write the configuration to it again, "
                                  "or write back the backup of its last read through %2 at %3:\n%1")},
    {LinkMsg::HalfWrittenNoBackup,
     QT_TRANSLATE_NOOP("LinkMsg", "The radio is half written: it now holds part of this configuration and part of what "
                                  "it held before, and may not work as it should. Write the configuration to it again. "
                                  "No backup of a read through %1 is known to bring back what it held.")},
};
// A table that IsCompleteTable rejects stops the build.
static_assert(IsCompleteTable(kLinkTexts));

} // namespace

QString LinkText(LinkMsg key, int language)
{
    // The context passed matches the one the entries are marked with.
    return PickText("LinkMsg", kLinkTexts, key, language);
}
