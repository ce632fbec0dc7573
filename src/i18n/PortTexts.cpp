#include "i18n/PortTexts.h"

#include "document/PlainText.h"
#include "i18n/LinkTexts.h"
#include "i18n/TextTable.h"
#include "i18n/Texts.h"

#include <QFileInfo>

namespace {

constexpr TextEntry<PortMsg> kPortTexts[] = {
    {PortMsg::NoDevice,
     QT_TRANSLATE_NOOP("PortMsg",
                       "No device belongs to the chosen port: choose one under Setup > Communication Port.")},
    {PortMsg::DeviceGone, QT_TRANSLATE_NOOP("PortMsg", "%1 is not there: check that the cable is plugged in.")},
    {PortMsg::PermissionDenied, QT_TRANSLATE_NOOP("PortMsg", "Permission to use %1 was denied.")},
    {PortMsg::RootGroupHint,
     QT_TRANSLATE_NOOP("PortMsg",
                       "The device belongs to the group 'root', which no user should join. Grant access to the device "
                       "instead, for example with this udev rule in /etc/udev/rules.d/99-trk5120.rules:")},
    {PortMsg::AfterUdevRule, QT_TRANSLATE_NOOP("PortMsg", "Then plug the cable in again.")},
    {PortMsg::Busy, QT_TRANSLATE_NOOP("PortMsg", "%1 is busy: another program holds it.")},
    {PortMsg::BusyBy,
     QT_TRANSLATE_NOOP("PortMsg",
                       "%1 is busy: the program '%2' (process %3) holds it. Close that program and try again.")},
    {PortMsg::OtherFailure, QT_TRANSLATE_NOOP("PortMsg", "The system refused to open %1.")},
    {PortMsg::InvalidPath,
     QT_TRANSLATE_NOOP(
         "PortMsg",
         "The device path of %1 is not valid: a device path starts with \"/\", holds at most 255 bytes and no control "
         "characters. Correct it under Setup > Communication Port or in section [ports] of mysetup.ini.")},
    {PortMsg::NamedTwice,
     QT_TRANSLATE_NOOP("PortMsg", "%1 is the same device as a port named before it: each radio is used once.")},
    {PortMsg::PortNamed, QT_TRANSLATE_NOOP("PortMsg", "Port: %1")},
    {PortMsg::Absent, QT_TRANSLATE_NOOP("PortMsg", "absent")},
    {PortMsg::SerialNumber, QT_TRANSLATE_NOOP("PortMsg", "serial number %1")},
    {PortMsg::DevicePathLabel, QT_TRANSLATE_NOOP("PortMsg", "&Device path:")},
    {PortMsg::AddDeviceButton, QT_TRANSLATE_NOOP("PortMsg", "&Add device")},
    {PortMsg::DeviceAdded, QT_TRANSLATE_NOOP("PortMsg", "%1 is now %2.")},
    {PortMsg::DeviceAlreadyThere, QT_TRANSLATE_NOOP("PortMsg", "%1 is already %2.")},
    {PortMsg::AddNothingTyped, QT_TRANSLATE_NOOP("PortMsg", "Type the path of a device, for example /dev/pts/3.")},
    {PortMsg::AddNotFound, QT_TRANSLATE_NOOP("PortMsg", "%1 does not exist.")},
    {PortMsg::AddNotDevice, QT_TRANSLATE_NOOP("PortMsg", "%1 is not a device.")},
    {PortMsg::AddInvalidPath,
     QT_TRANSLATE_NOOP("PortMsg", "%1 is not a valid device path: at most 255 bytes and no control characters.")},
    {PortMsg::AddNoFreeNumber, QT_TRANSLATE_NOOP("PortMsg", "Every port number is taken.")},
    {PortMsg::AddNotSaved, QT_TRANSLATE_NOOP("PortMsg", "The settings file cannot be written: %1 was not added.")},
    {PortMsg::WriteNotCancellable,
     QT_TRANSLATE_NOOP(
         "PortMsg", "A write cannot be cancelled once the first block is sent: the radio would be left half written.")},
};
static_assert(IsCompleteTable(kPortTexts));

const QString kLineBreak = QStringLiteral("\r\n");

} // namespace

QString PortText(PortMsg key, int language)
{
    return PickText("PortMsg", kPortTexts, key, language);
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
