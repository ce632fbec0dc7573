#include "i18n/PortTexts.h"

#include "document/Conversions.h"
#include "i18n/LinkTexts.h"
#include "i18n/TextTable.h"
#include "i18n/Texts.h"

#include <QFileInfo>

namespace {

constexpr TextEntry<PortMsg> kPortTexts[] = {
    {PortMsg::NoDevice, "No device belongs to the chosen port: choose one under Setup > Communication Port.",
     "所选端口没有对应的设备：请在“设置 > 通讯端口”中选择端口。"},
    {PortMsg::DeviceGone, "%1 is not there: check that the cable is plugged in.",
     "%1 不存在：请检查写频线是否已连接。"},
    {PortMsg::PermissionDenied, "Permission to use %1 was denied.", "没有使用 %1 的权限。"},
    {PortMsg::RootGroupHint,
     "The device belongs to the group 'root', which no user should join. Grant access to the device instead, for "
     "example with this udev rule in /etc/udev/rules.d/99-trk5120.rules:",
     "该设备属于用户组“root”，普通用户不应加入该组。请改为授予设备的访问权限，例如在 "
     "/etc/udev/rules.d/99-trk5120.rules 中写入如下 udev 规则："},
    {PortMsg::AfterUdevRule, "Then plug the cable in again.", "然后重新插上写频线。"},
    {PortMsg::Busy, "%1 is busy: another program holds it.", "%1 正忙：另一个程序正在使用它。"},
    {PortMsg::BusyBy, "%1 is busy: the program '%2' (process %3) holds it. Close that program and try again.",
     "%1 正忙：程序“%2”（进程 %3）正在使用它。请关闭该程序后重试。"},
    {PortMsg::OtherFailure, "The system refused to open %1.", "系统拒绝打开 %1。"},
    {PortMsg::InvalidPath,
     "The device path of %1 is not valid: a device path starts with \"/\", holds at most 255 bytes and no control "
     "characters. Correct it under Setup > Communication Port or in section [ports] of mysetup.ini.",
     "%1 的设备路径无效：设备路径须以“/”开头，最多 255 字节，且不含控制字符。请在“设置 > 通讯端口”或 mysetup.ini 的 "
     "[ports] "
     "节中更正。"},
    {PortMsg::NamedTwice, "%1 is the same device as a port named before it: each radio is used once.",
     "%1 与前面指定的某个通信口是同一设备：每台电台只使用一次。"},
    {PortMsg::PortNamed, "Port: %1", "端口：%1"},
    {PortMsg::Absent, "absent", "不存在"},
    {PortMsg::SerialNumber, "serial number %1", "序列号 %1"},
    {PortMsg::DevicePathLabel, "&Device path:", "设备路径(&D)："},
    {PortMsg::AddDeviceButton, "&Add device", "添加设备(&A)"},
    {PortMsg::DeviceAdded, "%1 is now %2.", "%1 已编号为 %2。"},
    {PortMsg::DeviceAlreadyThere, "%1 is already %2.", "%1 已是 %2。"},
    {PortMsg::AddNothingTyped, "Type the path of a device, for example /dev/pts/3.",
     "请输入设备路径，例如 /dev/pts/3。"},
    {PortMsg::AddNotFound, "%1 does not exist.", "%1 不存在。"},
    {PortMsg::AddNotDevice, "%1 is not a device.", "%1 不是设备。"},
    {PortMsg::AddInvalidPath, "%1 is not a valid device path: at most 255 bytes and no control characters.",
     "%1 不是有效的设备路径：最多 255 字节，且不含控制字符。"},
    {PortMsg::AddNoFreeNumber, "Every port number is taken.", "所有端口号均已被占用。"},
    {PortMsg::AddNotSaved, "The settings file cannot be written: %1 was not added.", "无法写入设置文件：未添加 %1。"},
    {PortMsg::WriteNotCancellable,
     "A write cannot be cancelled once the first block is sent: the radio would be left half written.",
     "写入一旦发送第一个数据块便无法取消：否则对讲机中的数据将不完整。"},
};
static_assert(IsCompleteTable(kPortTexts));

const QString kLineBreak = QStringLiteral("\r\n");

} // namespace

QString PortText(PortMsg key, int language)
{
    return PickText(kPortTexts, key, language);
}

QString PortLabel(int number, const QString& device)
{
    if (number < 1)
        return device;
    const QString name = QStringLiteral("COM") + QString::number(number);
    return device.isEmpty() ? name : name + QStringLiteral(" (") + device + QLatin1Char(')');
}

QString PortEntryText(int number, const QString& device, bool present, const SerialDeviceDetails& details, int language)
{
    const QString separator = QStringLiteral(" \u2014 ");
    QString text = QStringLiteral("COM") + QString::number(number) + separator + EscapeControlCharacters(device);
    if (!present)
        return text + separator + PortText(PortMsg::Absent, language);
    QStringList known;
    if (!details.description.isEmpty())
        known.append(details.description);
    if (!details.manufacturer.isEmpty() && details.manufacturer != details.description)
        known.append(details.manufacturer);
    if (!details.serialNumber.isEmpty())
        known.append(PortText(PortMsg::SerialNumber, language).arg(details.serialNumber));
    if (!known.isEmpty())
        text += separator + known.join(QStringLiteral(", "));
    return text;
}

QString UdevRuleFor(const QString& kernelName)
{
    return QStringLiteral("SUBSYSTEM==\"tty\", KERNEL==\"%1\", MODE=\"0660\", GROUP=\"dialout\"").arg(kernelName);
}

QString PortOpenFailureText(const LinkOpenResult& result, const QString& port, int language)
{
    // A label typed by the user or read from the settings may carry any character, and any
    // length: the message shows it escaped and, where it is very long, its start.
    constexpr qsizetype kLongestShown = 120;
    QString portLabel = EscapeControlCharacters(port);
    if (portLabel.size() > kLongestShown)
        portLabel = portLabel.left(kLongestShown - 1) + QChar(0x2026);
    QString text = Text(Msg::CannotOpenPort, language);
    const auto line = [&](const QString& more) { text += kLineBreak + more; };
    switch (result.failure) {
    case LinkOpenFailure::None:
        break;
    case LinkOpenFailure::NoDevice:
        line(PortText(PortMsg::NoDevice, language));
        break;
    case LinkOpenFailure::InvalidPath:
        line(PortText(PortMsg::InvalidPath, language).arg(portLabel));
        break;
    case LinkOpenFailure::NamedTwice:
        line(PortText(PortMsg::NamedTwice, language).arg(portLabel));
        break;
    case LinkOpenFailure::NotFound:
        line(PortText(PortMsg::DeviceGone, language).arg(portLabel));
        break;
    case LinkOpenFailure::Permission: {
        line(PortText(PortMsg::PermissionDenied, language).arg(portLabel));
        if (result.deviceGroup == QStringLiteral("root")) {
            const QString device = result.devicePath.isEmpty() ? portLabel : result.devicePath;
            QString kernelName = device;
            if (kernelName.startsWith(QStringLiteral("/dev/")))
                kernelName = kernelName.mid(5);
            line(PortText(PortMsg::RootGroupHint, language));
            line(UdevRuleFor(kernelName));
            line(PortText(PortMsg::AfterUdevRule, language));
            line(LinkText(LinkMsg::PermissionHint, language).arg(QStringLiteral("dialout")));
        } else {
            const QString group = result.deviceGroup.isEmpty() ? QStringLiteral("dialout") : result.deviceGroup;
            line(LinkText(LinkMsg::PermissionHint, language).arg(group));
        }
        break;
    }
    case LinkOpenFailure::InUse:
        if (result.holderPid > 0 && !result.holderProgram.isEmpty())
            line(PortText(PortMsg::BusyBy, language)
                     .arg(portLabel, result.holderProgram, QString::number(result.holderPid)));
        else
            line(PortText(PortMsg::Busy, language).arg(portLabel));
        break;
    case LinkOpenFailure::Other:
        line(PortText(PortMsg::OtherFailure, language).arg(portLabel));
        break;
    }
    return text;
}
