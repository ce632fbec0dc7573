#include "transfer/FleetRecord.h"

#include "files/ChannelCsv.h"
#include "i18n/FleetTexts.h"
#include "i18n/LinkTexts.h"
#include "i18n/PortTexts.h"
#include "i18n/Texts.h"

#include <QFile>
#include <QFileInfo>
#include <QStringList>

#include <cerrno>

namespace {

QByteArray CsvLine(const QStringList& fields)
{
    QStringList cells;
    for (const QString& field : fields)
        cells.append(CsvCell(field));
    return cells.join(QLatin1Char(',')).toUtf8() + "\r\n";
}

} // namespace

QByteArray FleetRecordHeader()
{
    return CsvLine({QStringLiteral("time"), QStringLiteral("operation"), QStringLiteral("port"),
                    QStringLiteral("device"), QStringLiteral("serial"), QStringLiteral("model"),
                    QStringLiteral("firmware"), QStringLiteral("sha256"), QStringLiteral("verify"),
                    QStringLiteral("outcome")});
}

QString FleetOutcomeKeyword(const FleetRadioReport& report)
{
    switch (report.outcome) {
    case FleetOutcome::Succeeded:
        return report.operation == kLinkRead ? QStringLiteral("read") : QStringLiteral("written");
    case FleetOutcome::PortFailed:
        return QStringLiteral("port-failed");
    case FleetOutcome::NoAnswer:
        return QStringLiteral("no-answer");
    case FleetOutcome::WrongModel:
        return QStringLiteral("wrong-model");
    case FleetOutcome::OtherFirmware:
        return QStringLiteral("other-firmware");
    case FleetOutcome::PortLost:
        return QStringLiteral("port-lost");
    case FleetOutcome::VerifyFailed:
        return QStringLiteral("verify-failed");
    }
    return {};
}

QString FleetVerifyKeyword(const FleetRadioReport& report)
{
    if (!report.verified)
        return {};
    if (!report.verified->readBack)
        return QStringLiteral("not-read-back");
    return report.verified->verified() ? QStringLiteral("verified") : QStringLiteral("different");
}

QByteArray FleetRecordRow(const FleetRadioReport& report)
{
    return CsvLine({report.time.toOffsetFromUtc(report.time.offsetFromUtc()).toString(Qt::ISODate),
                    report.operation == kLinkRead ? QStringLiteral("read") : QStringLiteral("write"), report.port,
                    report.device, report.serialNumber, report.radio.model, report.radio.firmware, report.sha256,
                    FleetVerifyKeyword(report), FleetOutcomeKeyword(report)});
}

QString FleetResultText(const FleetRadioReport& report, int language)
{
    const auto written = [&] {
        const QString text = FleetText(FleetMsg::Written, language);
        return report.verified ? text + QLatin1Char(' ') + VerifyReport(*report.verified, language) : text;
    };
    // A radio left half written says so on its line, with what to do.
    const auto halfWritten = [&](const QString& text) {
        return report.halfWritten.isEmpty() ? text : text + QLatin1Char(' ') + report.halfWritten;
    };
    switch (report.outcome) {
    case FleetOutcome::Succeeded:
        return report.operation == kLinkRead ? FleetText(FleetMsg::Read, language) : written();
    case FleetOutcome::VerifyFailed:
        return written();
    case FleetOutcome::PortFailed:
        // A result is one line: the reasons follow the message on the same line.
        return PortOpenFailureText(report.opened, report.port, language)
            .replace(QStringLiteral("\r\n"), QStringLiteral(" "));
    case FleetOutcome::NoAnswer:
        return halfWritten(FleetText(FleetMsg::NoAnswer, language));
    case FleetOutcome::WrongModel:
        return Text(Msg::ModelWrong, language);
    case FleetOutcome::OtherFirmware:
        return FleetText(FleetMsg::OtherFirmware, language).arg(report.radio.firmware);
    case FleetOutcome::PortLost:
        return halfWritten(LinkText(LinkMsg::PortLost, language));
    }
    return {};
}

namespace {

// Whether the file's last line is unfinished (edited by hand, or cut short): the next row must not join it.
bool EndsInsideLine(const QString& path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly) || file.size() == 0 || !file.seek(file.size() - 1))
        return false;
    char last = 0;
    return file.getChar(&last) && last != '\n';
}

} // namespace

// A row goes out whole or not at all (AppendWhole), so the record never ends in half a row
// that a later run would take for the start of its own.
WriteResult AppendFleetRecord(const QString& path, const FleetRadioReport& report)
{
    const bool unfinished = EndsInsideLine(path);
    QByteArray bytes = FleetRecordRow(report);
    if (QFileInfo(path).size() == 0)
        bytes.prepend(FleetRecordHeader());
    else if (unfinished)
        bytes.prepend("\r\n");
    return AppendWhole(path, bytes, Appended::Keep);
}

WriteResult CanAppendFleetRecord(const QString& path)
{
    // Only a regular file (or a new one) can be a record: a pipe or a device would take the
    // probe byte and keep it.
    const QFileInfo info(path);
    if (info.exists() && !info.isFile())
        return {false, {path, info.isDir() ? EISDIR : 0}};
    return AppendWhole(path, QByteArrayLiteral("\n"), Appended::TakeBack);
}
