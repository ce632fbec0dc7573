#include "i18n/BackupTexts.h"

#include "i18n/TextTable.h"

namespace {

constexpr TextEntry<BackupText> kBackupTexts[] = {
    {BackupText::StepNew, "new document", "新建文档"},
    {BackupText::StepOpen, "opening %1", "打开 %1"},
    {BackupText::StepInitial, "Initial Setting", "初始化设置"},
    {BackupText::StepRead, "read from radio", "从对讲机读取数据"},
    {BackupText::StepOpenBackup, "opening backup %1", "打开备份 %1"},
    {BackupText::PreviewNoPort, "No port is chosen, so what the write changes on the radio cannot be shown.",
     "未选择通信口，无法显示写入将在对讲机上更改的内容。"},
    {BackupText::PreviewNoReadOfPort,
     "No read through %1 is known, so what the write changes on the radio cannot be shown.",
     "没有通过 %1 读取过数据，无法显示写入将在对讲机上更改的内容。"},
    {BackupText::PreviewWithoutPort,
     "%1 older backup(s) do not record the port they were read through and are not compared with.",
     "%1 个较早的备份没有记录读取时所用的通信口，不作比较。"},
    {BackupText::PreviewOtherModel,
     "The last read through %1, at %2, was of a %3 radio, not of a %4, so what the write changes cannot be shown.",
     "上次通过 %1 读取（%2）的是 %3 对讲机，不是 %4，无法显示写入将更改的内容。"},
    {BackupText::PreviewUnreadable, "The backup %1 cannot be read, so what the write changes cannot be shown.",
     "无法读取备份 %1，无法显示写入将更改的内容。"},
    {BackupText::PreviewSame, "Compared with the read of %1 (backup %2), the write changes nothing on the radio.",
     "与 %1 的读取（备份 %2）相比，写入不会更改对讲机上的任何内容。"},
    {BackupText::PreviewChanges, "Compared with the read of %1 (backup %2), the write changes on the radio:",
     "与 %1 的读取（备份 %2）相比，写入将在对讲机上更改："},
    {BackupText::PreviewSamePort,
     "Compared with the read of %1 at %2 (backup %3), the write changes nothing on the radio.",
     "与 %2 通过 %1 的读取（备份 %3）相比，写入不会更改对讲机上的任何内容。"},
    {BackupText::PreviewChangesPort, "Compared with the read of %1 at %2 (backup %3), the write changes on the radio:",
     "与 %2 通过 %1 的读取（备份 %3）相比，写入将在对讲机上更改："},
    {BackupText::MenuBackups, "&Backups...", "备份(&B)..."},
    {BackupText::WindowTitle, "Backups", "备份"},
    {BackupText::ColumnWhen, "Date and time", "日期和时间"},
    {BackupText::ColumnModel, "Model", "型号"},
    {BackupText::ColumnFirmware, "Firmware", "固件"},
    {BackupText::ColumnSize, "Size", "大小"},
    {BackupText::SizeBytes, "%1 bytes", "%1 字节"},
    {BackupText::ButtonOpen, "&Open", "打开(&O)"},
    {BackupText::ButtonDelete, "&Delete", "删除(&D)"},
    {BackupText::ButtonClose, "&Close", "关闭(&C)"},
    {BackupText::Differences, "What differs from the open document:", "与打开的文档不同之处："},
    {BackupText::NoDifference, "The backup holds what the open document holds.", "备份与打开的文档内容相同。"},
    {BackupText::NoBackups, "No backups yet: every read from a radio is kept here.",
     "还没有备份：每次从对讲机读取的数据都会保存在这里。"},
    {BackupText::Folder, "Folder: %1", "文件夹：%1"},
    {BackupText::NotAnImage, "%1 is not a radio image: it holds %2 bytes, an image holds 16384.",
     "%1 不是对讲机映像：它有 %2 字节，映像应为 16384 字节。"},
    {BackupText::ImageMissing, "%1 does not exist.", "%1 不存在。"},
    {BackupText::ImageIsFolder, "%1 is a folder, not a radio image.", "%1 是文件夹，不是对讲机映像。"},
    {BackupText::ImageNotFile, "%1 is not a file, so it cannot be a radio image.", "%1 不是文件，不可能是对讲机映像。"},
    {BackupText::DeleteConfirm, "Delete %1 backup(s)? They cannot be brought back.",
     "删除 %1 个备份？删除后无法恢复。"},
    {BackupText::DeleteFailed, "These backups could not be deleted:", "以下备份无法删除："},
    {BackupText::ImageFilter, "Radio image", "对讲机映像"},
    {BackupText::ShowDetails, "Show Details...", "显示详细信息..."},
    {BackupText::HideDetails, "Hide Details...", "隐藏详细信息..."},
};
static_assert(IsCompleteTable(kBackupTexts));

} // namespace

QString Text(BackupText key, int language)
{
    return PickText(kBackupTexts, key, language);
}
