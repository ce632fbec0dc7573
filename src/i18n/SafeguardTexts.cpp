#include "i18n/SafeguardTexts.h"

#include "i18n/TextTable.h"
#include "i18n/Texts.h"

namespace {

constexpr TextEntry<SafeguardMsg> kSafeguardTexts[] = {
    {SafeguardMsg::BackupFailed,
     QT_TRANSLATE_NOOP("SafeguardMsg", "The data was read from the radio, but its backup could not be written to %1.")},
    {SafeguardMsg::BackupKept, QT_TRANSLATE_NOOP("SafeguardMsg", "Backup of the radio's data: %1")},
    {SafeguardMsg::Verified, QT_TRANSLATE_NOOP("SafeguardMsg", "Verified: the radio holds exactly what was written.")},
    {SafeguardMsg::VerifyDifferent,
     QT_TRANSLATE_NOOP("SafeguardMsg",
                       "Verify failed: %1 byte(s) in the radio differ from what was written, first at %2.")},
    {SafeguardMsg::VerifyNotRead,
     QT_TRANSLATE_NOOP("SafeguardMsg", "Verify failed: the written data could not be read back from the radio.")},
    {SafeguardMsg::MenuVerifyWrite, QT_TRANSLATE_NOOP("SafeguardMsg", "Verify after &Write")},
    {SafeguardMsg::ChannelFileShared,
     QT_TRANSLATE_NOOP("SafeguardMsg", "Saving replaces the channel file %1, which also belongs to %2. That file would "
                                       "then open with these channels instead of its own.\r\nSave anyway?")},
    {SafeguardMsg::VersionFileMissing,
     QT_TRANSLATE_NOOP("SafeguardMsg",
                       "Version.ini (%1) is missing, so no version is known to be compatible: reinstall the program.")},
    {SafeguardMsg::VersionFileUnreadable,
     QT_TRANSLATE_NOOP("SafeguardMsg", "Version.ini (%1) cannot be read or holds no versions, so no version is known "
                                       "to be compatible: reinstall the program.")},
};
static_assert(IsCompleteTable(kSafeguardTexts));

} // namespace

QString SafeguardText(SafeguardMsg key, int language)
{
    return PickText("SafeguardMsg", kSafeguardTexts, key, language);
}
