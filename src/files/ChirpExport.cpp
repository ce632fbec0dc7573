#include "files/ChirpExport.h"

#include "document/GroupNames.h"
#include "document/ModulationNames.h"
#include "document/ToneCodes.h"
#include "i18n/ForeignTexts.h"
#include "rules/ChannelRules.h"
#include "rules/FrequencyRules.h"
#include "rules/OnAir.h"

#include <algorithm>
#include <vector>

namespace {

constexpr int kChirpPa = 4;
constexpr int64_t kChirpHzPerMHz = 1000000;

// MHz with six decimals, as CHIRP writes its frequencies.
QString sixDecimals(int64_t hz)
{
    return QStringLiteral("%1.%2").arg(hz / kChirpHzPerMHz).arg(hz % kChirpHzPerMHz, 6, 10, QLatin1Char('0'));
}

QString toneHz(int index)
{
    const int tenths = QtToneTenthsHz(index);
    return QStringLiteral("%1.%2").arg(tenths / 10).arg(tenths % 10);
}

// What a channel holds that CHIRP's columns cannot: only what differs from a new channel.
QStringList notHeld(const ChannelRecord& ch, int language)
{
    QStringList held;
    if (ch.RogerTone != 0)
        held << Text(ForeignText::HeldRoger, language).arg(ch.RogerTone);
    if (ch.BotCode != 0 || ch.EotCode != 0 || ch.CallCode != 0)
        held << Text(ForeignText::HeldDtmf, language);
    if (ch.PublicCh != 0)
        held << Text(ForeignText::HeldPublic, language);
    QStringList switches;
    if (ch.HiCut != 0)
        switches << QStringLiteral("HI-CUT");
    if (ch.NbAnl == 0)
        switches << QStringLiteral("NB/ANL OFF");
    if (ch.Echo != 0)
        switches << QStringLiteral("ECHO");
    if (ch.Add10k != 0)
        switches << QStringLiteral("+10KHz");
    if (ch.BusyLock != 0)
        switches << QStringLiteral("BUSY");
    if (!switches.isEmpty())
        held << Text(ForeignText::HeldSwitches, language).arg(switches.join(QStringLiteral(", ")));
    return held;
}

} // namespace

// CHIRP's columns in its order, but for Power: the radio keeps no power per channel, and CHIRP
// refuses a line whose Power cell is empty while a missing column gives its own default.
QStringList ChirpColumns()
{
    return {QStringLiteral("Location"),     QStringLiteral("Name"),       QStringLiteral("Frequency"),
            QStringLiteral("Duplex"),       QStringLiteral("Offset"),     QStringLiteral("Tone"),
            QStringLiteral("rToneFreq"),    QStringLiteral("cToneFreq"),  QStringLiteral("DtcsCode"),
            QStringLiteral("DtcsPolarity"), QStringLiteral("RxDtcsCode"), QStringLiteral("CrossMode"),
            QStringLiteral("Mode"),         QStringLiteral("TStep"),      QStringLiteral("Skip"),
            QStringLiteral("Comment"),      QStringLiteral("URCALL"),     QStringLiteral("RPT1CALL"),
            QStringLiteral("RPT2CALL"),     QStringLiteral("DVCODE")};
}

ChirpExport ChannelsToChirpCsv(const RadioDocument& doc, const ChirpExportRequest& request, int language)
{
    ChirpExport out;
    const int mode = request.mode == kModeCB ? kModeCB : kModeHF;
    const QString modeName = WorkModeName(mode);
    out.report
        << (request.group == 0
                ? Text(ForeignText::ExportHeadingAll, language).arg(modeName)
                : Text(ForeignText::ExportHeadingGroup, language).arg(modeName, GroupLetter(int16_t(request.group))));
    QStringList lines{ChirpColumns().join(QLatin1Char(','))};
    const int first = request.group == 0 ? 1 : request.group;
    const int last = request.group == 0 ? GroupsOfMode(mode) : request.group;
    for (int group = first; group <= last && group >= 1 && group <= kGroupCount; ++group) {
        const QString letter = GroupLetter(int16_t(group));
        std::vector<const ChannelRecord*> channels;
        for (int slot = 1; slot <= ChannelCountOf(doc, mode, group); ++slot)
            channels.push_back(&doc.Channels[mode][slot][group]);
        std::stable_sort(channels.begin(), channels.end(),
                         [](const ChannelRecord* a, const ChannelRecord* b) { return a->ChId < b->ChId; });
        for (const ChannelRecord* ch : channels) {
            if (ch->ChId < 1 || ch->ChId > kMaxChannels)
                continue;
            const QString name = GetCHName(ch->ChId);
            const int location = (request.group == 0 ? (group - 1) * kMaxChannels : 0) + ch->ChId;
            const std::optional<OnAirFrequencies> onAir = ChannelOnAir(*ch, doc.Data);
            // What the radio does not hold never reaches it, so it is no channel of the list.
            QString why = PlaceNotHeldReason(mode, group, ch->ChId, language);
            if (why.isEmpty() && !onAir)
                why = Text(ForeignText::ExportWhyNoFrequency, language);
            else if (why.isEmpty() && ch->Modulation == kChirpPa)
                why = Text(ForeignText::ExportWhyPa, language);
            if (!why.isEmpty()) {
                ++out.leftOut;
                out.report << Text(ForeignText::ExportLeftOut, language).arg(modeName, letter, name, why);
                continue;
            }
            // CHIRP is told what the radio does on the air: +10KHz moves the whole channel, and
            // REP the transmitter by the radio's Tx Offset.
            const Frequency rx = onAir->receive;
            const int64_t apart = onAir->transmit.hz() - rx.hz();
            QString tone;
            QString rTone = QStringLiteral("88.5");
            QString dtcs = QStringLiteral("023");
            if (ch->TsqCode >= 1 && ch->TsqCode <= kQtToneCount) {
                tone = QStringLiteral("TSQL");
                rTone = toneHz(ch->TsqCode);
            } else if (ch->TsqCode > kQtToneCount && ch->TsqCode < kToneCodeCount) {
                tone = QStringLiteral("DTCS");
                dtcs = DqtCodeDigits(ch->TsqCode);
            }
            const QString duplex = apart > 0 ? QStringLiteral("+") : apart < 0 ? QStringLiteral("-") : QString();
            const QStringList cells{QString::number(location),
                                    QString(),
                                    sixDecimals(rx.hz()),
                                    duplex,
                                    sixDecimals(apart < 0 ? -apart : apart),
                                    tone,
                                    rTone,
                                    rTone,
                                    dtcs,
                                    QStringLiteral("NN"),
                                    dtcs,
                                    QStringLiteral("Tone->Tone"),
                                    ModeName(ch->Modulation),
                                    QStringLiteral("5.00"),
                                    ch->Scan == 0 ? QStringLiteral("S") : QString(),
                                    QStringLiteral("%1 %2 %3").arg(modeName, letter, name),
                                    QString(),
                                    QString(),
                                    QString(),
                                    QString()};
            lines << cells.join(QLatin1Char(','));
            ++out.written;
            const QStringList held = notHeld(*ch, language);
            out.report << (held.isEmpty() ? Text(ForeignText::ExportRow, language)
                                                .arg(location)
                                                .arg(modeName, letter, name, FormatFrequency(rx))
                                          : Text(ForeignText::ExportNotHeld, language)
                                                .arg(location)
                                                .arg(modeName, letter, name, held.join(QStringLiteral(", "))));
        }
    }
    out.report << Text(ForeignText::ExportSummary, language).arg(out.written).arg(out.leftOut);
    out.csv = (lines.join(QStringLiteral("\r\n")) + QStringLiteral("\r\n")).toUtf8();
    return out;
}
