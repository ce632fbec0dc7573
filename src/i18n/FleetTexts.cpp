#include "i18n/FleetTexts.h"

#include "i18n/TextTable.h"
#include "i18n/Texts.h"

namespace {

constexpr TextEntry<FleetMsg> kFleetTexts[] = {
    {FleetMsg::Written, "Written.", "已写入。"},
    {FleetMsg::Read, "Read.", "已读取。"},
    {FleetMsg::NoAnswer, "The radio does not answer.", "电台无应答。"},
    {FleetMsg::OtherFirmware, "Firmware %1 is not compatible with this program.", "固件 %1 与本程序不兼容。"},
    {FleetMsg::MenuItem, "Write to &Several Radios...", "写入多台电台(&S)..."},
    {FleetMsg::WindowTitle, "Write to Several Radios", "写入多台电台"},
    {FleetMsg::PortsLabel, "&Ports to write (the same configuration goes to every ticked port):",
     "写入的通信口(&P)（所有勾选的通信口写入相同配置）："},
    {FleetMsg::NoPorts, "No serial port found.", "未找到串口。"},
    {FleetMsg::ColumnPort, "Port", "通信口"},
    {FleetMsg::ColumnDevice, "Device", "设备"},
    {FleetMsg::ColumnProgress, "Progress", "进度"},
    {FleetMsg::ColumnResult, "Result", "结果"},
    {FleetMsg::RecordLabel, "&Record:", "记录文件(&R)："},
    {FleetMsg::RecordChoose, "&Choose...", "选择(&C)..."},
    {FleetMsg::RecordFilter, "Record (*.csv)", "记录文件 (*.csv)"},
    {FleetMsg::NoRecord, "(none)", "（无）"},
    {FleetMsg::Start, "&Start", "开始(&S)"},
    {FleetMsg::Close, "C&lose", "关闭(&L)"},
    {FleetMsg::Waiting, "Waiting", "等待"},
    {FleetMsg::Writing, "Writing", "正在写入"},
    {FleetMsg::Verifying, "Verifying", "正在校验"},
    {FleetMsg::Summary, "%1 of %2 radio(s) written.", "已写入 %1 台，共 %2 台电台。"},
    {FleetMsg::RecordFailed, "The record %1 could not be written.", "无法写入记录文件 %1。"},
    {FleetMsg::NothingTicked, "Tick at least one port.", "请至少勾选一个通信口。"},
    {FleetMsg::PairNotSaved, "The data file pair could not be saved.", "无法保存数据文件。"},
};
static_assert(IsCompleteTable(kFleetTexts));

} // namespace

QString FleetText(FleetMsg key, int language)
{
    return PickText(kFleetTexts, key, language);
}
