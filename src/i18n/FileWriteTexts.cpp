/*
 * Turns a failed write into a short reason for the user. WriteErrorText maps the system's error
 * number onto a WriteReason, and WriteReasonText looks that reason up in the table below for the
 * asked language.
 */
#include "i18n/FileWriteTexts.h"

#include "i18n/TextTable.h"

#include <cerrno>
#include <cstring>

namespace {

constexpr TextEntry<WriteReason> kWriteReasons[] = {
    {WriteReason::Line, QT_TRANSLATE_NOOP("WriteReason", "%1: %2")},
    {WriteReason::DiskFull, QT_TRANSLATE_NOOP("WriteReason", "the disk is full.")},
    {WriteReason::ReadOnly, QT_TRANSLATE_NOOP("WriteReason", "the disk is read-only.")},
    {WriteReason::NoPermission, QT_TRANSLATE_NOOP("WriteReason", "no permission to write there.")},
    {WriteReason::NoFolder, QT_TRANSLATE_NOOP("WriteReason", "the folder does not exist.")},
    {WriteReason::NameTooLong, QT_TRANSLATE_NOOP("WriteReason", "the name is too long.")},
    {WriteReason::Unknown, QT_TRANSLATE_NOOP("WriteReason", "the file could not be written.")},
};
static_assert(IsCompleteTable(kWriteReasons));

} // namespace

QString WriteReasonText(WriteReason key, int language)
{
    return PickText("WriteReason", kWriteReasons, key, language);
}

// Only the default branch ignores language. There the text comes from the C library in its own
// locale, decoded from the local 8-bit encoding.
QString WriteErrorText(int error, int language)
{
    // EFBIG reads as a full disk and EPERM reads like EACCES. Zero means no system call failed and
    // gives Unknown.
    switch (error) {
    case ENOSPC:
    case EFBIG:
        return WriteReasonText(WriteReason::DiskFull, language);
    case EROFS:
        return WriteReasonText(WriteReason::ReadOnly, language);
    case EACCES:
    case EPERM:
        return WriteReasonText(WriteReason::NoPermission, language);
    case ENOENT:
        return WriteReasonText(WriteReason::NoFolder, language);
    case ENAMETOOLONG:
        return WriteReasonText(WriteReason::NameTooLong, language);
    case 0:
        return WriteReasonText(WriteReason::Unknown, language);
    default:
        // Rarer reasons are left to the system, which knows them all.
        return QString::fromLocal8Bit(std::strerror(error));
    }
}
