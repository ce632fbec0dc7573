#include "i18n/FileWriteTexts.h"

#include "i18n/TextTable.h"

#include <cerrno>
#include <cstring>

namespace {

constexpr TextEntry<WriteReason> kWriteReasons[] = {
    {WriteReason::Line, "%1: %2", "%1：%2"},
    {WriteReason::DiskFull, "the disk is full.", "磁盘已满。"},
    {WriteReason::ReadOnly, "the disk is read-only.", "磁盘为只读。"},
    {WriteReason::NoPermission, "no permission to write there.", "没有写入权限。"},
    {WriteReason::NoFolder, "the folder does not exist.", "文件夹不存在。"},
    {WriteReason::NameTooLong, "the name is too long.", "名称过长。"},
    {WriteReason::Unknown, "the file could not be written.", "无法写入该文件。"},
};
static_assert(IsCompleteTable(kWriteReasons));

} // namespace

QString WriteReasonText(WriteReason key, int language)
{
    return PickText(kWriteReasons, key, language);
}

QString WriteErrorText(int error, int language)
{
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
