#include "i18n/GridTexts.h"

#include "i18n/TextTable.h"

namespace {

constexpr TextEntry<GridText> kGridTexts[] = {
    {GridText::BandLimits, "Allowed: %1", "允许范围：%1"},
    {GridText::MenuCopy, "&Copy", "复制(&C)"},
    {GridText::MenuCut, "Cu&t", "剪切(&T)"},
    {GridText::MenuPaste, "&Paste", "粘贴(&P)"},
    {GridText::MenuDelete, "&Delete", "删除(&D)"},
    {GridText::MenuMoveUp, "Move &Up", "上移(&U)"},
    {GridText::MenuMoveDown, "Move Dow&n", "下移(&N)"},
    {GridText::MenuInsert, "&Insert Channel", "插入信道(&I)"},
    {GridText::MenuSort, "&Sort by Frequency", "按频率排序(&S)"},
    {GridText::DeleteStep, "delete channels of %1", "删除 %1 的信道"},
    {GridText::CutStep, "cut channels of %1", "剪切 %1 的信道"},
    {GridText::PasteStep, "paste into %1", "粘贴到 %1"},
    {GridText::MoveStep, "move %1", "移动 %1"},
    {GridText::InsertStep, "insert at %1", "在 %1 插入"},
    {GridText::SortStep, "sort %1 by frequency", "按频率排序 %1"},
    {GridText::SelectedStep, "%1 of %2 channels of %3", "%3 的 %2 个信道的 %1"},
    {GridText::PasteOverwrite, "The paste replaces %1 existing channels. Continue?",
     "粘贴将替换 %1 个已有信道。是否继续？"},
    {GridText::PasteNothing, "The clipboard holds no channel rows.", "剪贴板中没有信道数据。"},
    {GridText::PastePastEnd, "The rows do not fit: the last channel is %1.", "数据放不下：最后一个信道是 %1。"},
    {GridText::InsertRefused, "The last channel of the group is in use: no channel can move down.",
     "本组最后一个信道已使用，信道无法下移。"},
    {GridText::MenuRogerBeep, "Roger &Beep", "RB音(&B)"},
    {GridText::MenuCloseWindow, "Cl&ose Window", "关闭窗口(&O)"},
    {GridText::MenuPrint, "&Print Channel List...", "打印信道表(&P)..."},
    {GridText::MenuExportPdf, "Export Channel List as P&DF...", "导出信道表为 PDF(&D)..."},
    {GridText::PdfFilter, "PDF files (*.pdf)", "PDF 文件 (*.pdf)"},
    {GridText::PrintNothing, "No group is valid: there are no channels to list.", "没有有效的组，没有可列出的信道。"},
    {GridText::PdfFailed, "The file %1 could not be written.", "无法写入文件 %1。"},
    {GridText::PrintGroupHeading, "Group %1", "%1 组"},
    {GridText::PrintGroupsLabel, "Groups to list:", "列出的组："},
    {GridText::PrintChangedGroups, "Groups &changed from a new document (%1)", "与新文档不同的组(&C)（%1）"},
    {GridText::PrintCurrentGroup, "The c&urrent group: %1", "当前组(&U)：%1"},
    {GridText::PrintAllGroups, "&All valid groups (%1)", "所有有效组(&A)（%1）"},
    {GridText::PrintNoneChanged, "No group has a channel other than a new document's: there are no channels to list.",
     "没有与新文档不同信道的组，没有可列出的信道。"},
    {GridText::PdfExported, "Channel list saved as %1", "信道表已保存为 %1"},
    {GridText::PrintSent, "Channel list \"%1\" sent to the printer %2", "信道表“%1”已发送到打印机 %2"},
    {GridText::PrintSentToFile, "Channel list \"%1\" printed to the file %2", "信道表“%1”已打印到文件 %2"},
    {GridText::EditMenuCopy, "Cop&y Channels", "复制信道(&Y)"},
    {GridText::EditMenuCut, "Cu&t Channels", "剪切信道(&T)"},
    {GridText::EditMenuPaste, "P&aste Channels", "粘贴信道(&A)"},
    {GridText::EditMenuDelete, "De&lete Channels", "删除信道(&L)"},
};
static_assert(IsCompleteTable(kGridTexts));

} // namespace

QString Text(GridText key, int language)
{
    return PickText(kGridTexts, key, language);
}
