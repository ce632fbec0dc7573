/*
 * Holds the English source texts of the backup messages in a table keyed by BackupText, and Text
 * looks one up for a language through PickText. QT_TRANSLATE_NOOP only marks each string for
 * translation under the context "BackupText"; nothing is translated when the table is built. The
 * table is constexpr, and its entries follow the enum's order.
 */
#include "i18n/BackupTexts.h"

#include "i18n/TextTable.h"

namespace {

// Each English string is also its translation key, so editing one parts it from existing
// translations. "&" marks the menu or button mnemonic. The %n numbers must match the arguments
// callers pass with arg(): PreviewOtherModel takes four, PreviewSamePort three. NotAnImage writes
// the image size, 16384, into the text itself, not as an argument.
constexpr TextEntry<BackupText> kBackupTexts[] = {
    {BackupText::StepNew, QT_TRANSLATE_NOOP("BackupText", "new document")},
    {BackupText::StepOpen, QT_TRANSLATE_NOOP("BackupText", "opening %1")},
    {BackupText::StepInitial, QT_TRANSLATE_NOOP("BackupText", "Initial Setting")},
    {BackupText::StepRead, QT_TRANSLATE_NOOP("BackupText", "read from radio")},
    {BackupText::StepOpenBackup, QT_TRANSLATE_NOOP("BackupText", "opening backup %1")},
    {BackupText::PreviewNoPort,
     QT_TRANSLATE_NOOP("BackupText", "No port is chosen, so what the write changes on the radio cannot be shown.")},
    {BackupText::PreviewNoReadOfPort,
     QT_TRANSLATE_NOOP("BackupText",
                       "No read through %1 is known, so what the write changes on the radio cannot be shown.")},
    {BackupText::PreviewWithoutPort,
     QT_TRANSLATE_NOOP("BackupText",
                       "%1 older backup(s) do not record the port they were read through and are not compared with.")},
    {BackupText::PreviewOtherModel,
     QT_TRANSLATE_NOOP("BackupText", "The last read through %1, at %2, was of a %3 radio, not of a %4, so what the "
                                     "write changes cannot be shown.")},
    {BackupText::PreviewUnreadable,
     QT_TRANSLATE_NOOP("BackupText", "The backup %1 cannot be read, so what the write changes cannot be shown.")},
    {BackupText::PreviewSame,
     QT_TRANSLATE_NOOP("BackupText",
                       "Compared with the read of %1 (backup %2), the write changes nothing on the radio.")},
    {BackupText::PreviewChanges,
     QT_TRANSLATE_NOOP("BackupText", "Compared with the read of %1 (backup %2), the write changes on the radio:")},
    {BackupText::PreviewSamePort,
     QT_TRANSLATE_NOOP("BackupText",
                       "Compared with the read of %1 at %2 (backup %3), the write changes nothing on the radio.")},
    {BackupText::PreviewChangesPort,
     QT_TRANSLATE_NOOP("BackupText",
                       "Compared with the read of %1 at %2 (backup %3), the write changes on the radio:")},
    {BackupText::MenuBackups, QT_TRANSLATE_NOOP("BackupText", "&Backups...")},
    {BackupText::WindowTitle, QT_TRANSLATE_NOOP("BackupText", "Backups")},
    {BackupText::ColumnWhen, QT_TRANSLATE_NOOP("BackupText", "Date and time")},
    {BackupText::ColumnModel, QT_TRANSLATE_NOOP("BackupText", "Model")},
    {BackupText::ColumnFirmware, QT_TRANSLATE_NOOP("BackupText", "Firmware")},
    {BackupText::ColumnSize, QT_TRANSLATE_NOOP("BackupText", "Size")},
    {BackupText::SizeBytes, QT_TRANSLATE_NOOP("BackupText", "%1 bytes")},
    {BackupText::ButtonOpen, QT_TRANSLATE_NOOP("BackupText", "&Open")},
    {BackupText::ButtonDelete, QT_TRANSLATE_NOOP("BackupText", "&Delete")},
    {BackupText::ButtonClose, QT_TRANSLATE_NOOP("BackupText", "&Close")},
    {BackupText::Differences, QT_TRANSLATE_NOOP("BackupText", "What differs from the open document:")},
    {BackupText::NoDifference, QT_TRANSLATE_NOOP("BackupText", "The backup holds what the open document holds.")},
    {BackupText::NoBackups, QT_TRANSLATE_NOOP("BackupText", "No backups yet: every read from a radio is kept here.")},
    {BackupText::Folder, QT_TRANSLATE_NOOP("BackupText", "Folder: %1")},
    {BackupText::NotAnImage,
     QT_TRANSLATE_NOOP("BackupText", "%1 is not a radio image: it holds %2 bytes, an image holds 16384.")},
    {BackupText::ImageMissing, QT_TRANSLATE_NOOP("BackupText", "%1 does not exist.")},
    {BackupText::ImageIsFolder, QT_TRANSLATE_NOOP("BackupText", "%1 is a folder, not a radio image.")},
    {BackupText::ImageNotFile, QT_TRANSLATE_NOOP("BackupText", "%1 is not a file, so it cannot be a radio image.")},
    {BackupText::DeleteConfirm, QT_TRANSLATE_NOOP("BackupText", "Delete %1 backup(s)? They cannot be brought back.")},
    {BackupText::DeleteFailed, QT_TRANSLATE_NOOP("BackupText", "These backups could not be deleted:")},
    {BackupText::ImageFilter, QT_TRANSLATE_NOOP("BackupText", "Radio image")},
    {BackupText::ShowDetails, QT_TRANSLATE_NOOP("BackupText", "Show Details...")},
    {BackupText::HideDetails, QT_TRANSLATE_NOOP("BackupText", "Hide Details...")},
};
// The build fails whenever IsCompleteTable rejects the table, so a BackupText value added without
// an entry is caught before the program runs.
static_assert(IsCompleteTable(kBackupTexts));

} // namespace

QString Text(BackupText key, int language)
{
    // The context passed here is the one the entries were marked under. The language index goes to
    // PickText unchanged.
    return PickText("BackupText", kBackupTexts, key, language);
}
