#include "files/ChannelPlanLoad.h"

#include "document/ChannelFrequency.h"
#include "document/Conversions.h"
#include "files/ChannelCsv.h"
#include "i18n/OnAirTexts.h"
#include "i18n/PlanTexts.h"
#include "rules/ChannelRules.h"
#include "rules/FrequencyRules.h"
#include "rules/OnAir.h"

#include <algorithm>
#include <set>
#include <tuple>

namespace {

constexpr int16_t kShiftDown = 2; // the "-" of the detail panel's Rep list
// The plan's repeater split as the radio's Tx Offset counts it.
constexpr int32_t kPlanSplitOffset = int32_t(kRepeaterSplitHz / kTxOffsetUnitHz);

QString offsetText(int32_t offset)
{
    return FormatFrequency(TxOffsetFrequency(offset));
}

} // namespace

QString PlanLoadEntryText(const PlanLoadEntry& entry, WorkMode mode, int language)
{
    const QString where = WorkModeName(int(mode));
    const QString group = GroupLetter(int16_t(entry.group));
    const QString mhz = FormatFrequency(entry.stored);
    switch (entry.outcome) {
    case PlanLoadOutcome::Created:
        return Text(PlanText::Created, language).arg(where, group).arg(entry.row).arg(mhz);
    case PlanLoadOutcome::Replaced:
        return Text(PlanText::Replaced, language).arg(where, group).arg(entry.row).arg(mhz);
    case PlanLoadOutcome::Refused:
        break;
    }
    QString why;
    switch (entry.refusal) {
    case PlanRefusal::NoGroupLeft:
        why = Text(PlanText::RefusedNoGroup, language);
        break;
    case PlanRefusal::NeedsTxOffset:
        why =
            Text(OnAirText::NeedsTxOffset, language).arg(offsetText(kPlanSplitOffset), offsetText(entry.keptTxOffset));
        break;
    default:
        why = Text(PlanText::RefusedOutOfBand, language).arg(BandText(BandOf(mode)));
        break;
    }
    return Text(PlanText::Refused, language).arg(QString::number(entry.planChannel), mhz, why);
}

int PlanLoadReport::count(PlanLoadOutcome outcome) const
{
    return int(std::count_if(entries.begin(), entries.end(),
                             [outcome](const PlanLoadEntry& e) { return e.outcome == outcome; }));
}

PlanLoadReport LoadChannelPlan(RadioDocument& doc, const ChannelPlan& plan, const PlanLoadRequest& request)
{
    PlanLoadReport report;
    const int mode = int(request.mode);
    const int groups = GroupsOfMode(mode);
    const Band band = BandOf(request.mode);
    // The typing rules work on the work mode on show; the load borrows it and gives it back.
    const int16_t shownMode = doc.Data.WorkMode;
    doc.Data.WorkMode = int16_t(mode);
    const ChannelEditContext ctx{doc, band};
    report.txOffsetBefore = doc.Data.TxOffset;
    report.txOffsetAfter = doc.Data.TxOffset;
    std::set<std::tuple<int, int, int>> loaded; // (mode, group, row)

    int index = 0;
    for (const PlanChannel& ch : plan.channels) {
        if (ch.number < request.firstChannel || (request.lastChannel > 0 && ch.number > request.lastChannel))
            continue;
        PlanLoadEntry entry;
        entry.planChannel = ch.number;
        entry.group = request.firstGroup + index / kNumberedChannels;
        entry.row = index % kNumberedChannels + 1;
        entry.stored = StoredPlanFrequency(ch.hz);
        ++index;
        if (entry.stored.hz() != ch.hz)
            report.rounded = true;
        if (request.firstGroup < 1 || entry.group > groups) {
            entry.outcome = PlanLoadOutcome::Refused;
            entry.refusal = PlanRefusal::NoGroupLeft;
            report.entries.append(entry);
            continue;
        }
        // A repeater output transmits its input only with the plan's split as the offset.
        if (ch.role == PlanRole::RepeaterOut && doc.Data.TxOffset != kPlanSplitOffset && !request.setTxOffset) {
            entry.outcome = PlanLoadOutcome::Refused;
            entry.refusal = PlanRefusal::NeedsTxOffset;
            entry.keptTxOffset = doc.Data.TxOffset;
            report.entries.append(entry);
            continue;
        }
        const bool existed = FindChannelSlot(doc, mode, entry.group, entry.row) != 0;
        const FrequencyCommit commit = SetChannelFrequency(ctx, entry.group, entry.row, entry.stored);
        const int slot = FindChannelSlot(doc, mode, entry.group, entry.row);
        if (commit.verdict.outcome != RuleOutcome::Accepted || slot == 0) {
            entry.outcome = PlanLoadOutcome::Refused;
            entry.refusal = PlanRefusal::OutOfBand;
            report.entries.append(entry);
            continue;
        }
        entry.outcome = existed ? PlanLoadOutcome::Replaced : PlanLoadOutcome::Created;
        ChannelRecord& record = doc.Channels[mode][slot][entry.group];
        if (!ch.modulations.contains(record.Modulation))
            record.Modulation = CoerceMode(doc.Data.Opt, ch.modulations.first());
        record.RptShift = ch.role == PlanRole::RepeaterOut ? kShiftDown : 0;
        // No tone: a tone squelch would let through only the stations that send that tone.
        record.TsqCode = 0;
        record.EncCode = 0;
        if (ch.role == PlanRole::RepeaterOut)
            report.txOffsetNeeded = kPlanSplitOffset;
        doc.Data.Opt.GroupValid[mode][entry.group] = 1;
        loaded.insert({mode, entry.group, entry.row});
        report.entries.append(entry);
    }
    doc.Data.WorkMode = shownMode;
    if (report.txOffsetNeeded != 0 && doc.Data.TxOffset != report.txOffsetNeeded) {
        report.movedElsewhere = RepChannelsOutside(doc, loaded);
        doc.Data.TxOffset = report.txOffsetNeeded;
        report.txOffsetAfter = report.txOffsetNeeded;
    }
    return report;
}

QString PlanTxOffsetLine(const PlanLoadReport& report, int language)
{
    if (!report.txOffsetChanged())
        return {};
    QString line = Text(OnAirText::TxOffsetChange, language)
                       .arg(offsetText(report.txOffsetBefore), offsetText(report.txOffsetAfter));
    if (report.movedElsewhere > 0)
        line += QStringLiteral("; ") + Text(OnAirText::TxOffsetMoves, language).arg(report.movedElsewhere);
    return line;
}

QStringList PlanLoadPreviewLines(const PlanLoadReport& report, const RadioDocument& loaded, const ChannelPlan& plan,
                                 WorkMode mode, int language)
{
    QStringList lines;
    if (report.txOffsetChanged())
        lines << PlanTxOffsetLine(report, language);
    if (report.rounded)
        lines << Text(PlanText::Rounded, language).arg(plan.name);
    constexpr DetailField kShown[] = {DetailField::Mode, DetailField::Tsq, DetailField::Rep};
    for (const PlanLoadEntry& entry : report.entries) {
        QString line = PlanLoadEntryText(entry, mode, language);
        const int slot =
            entry.outcome == PlanLoadOutcome::Refused ? 0 : FindChannelSlot(loaded, int(mode), entry.group, entry.row);
        if (slot != 0) {
            const ChannelRecord& ch = loaded.Channels[int(mode)][slot][entry.group];
            QStringList details;
            for (DetailField field : kShown)
                details << Text(DetailCaption(field), language) + QLatin1Char(' ') +
                               ChannelDetailText(ch, field, language);
            line += QStringLiteral(" (") + details.join(QStringLiteral(", ")) + QLatin1Char(')');
        }
        lines << line;
    }
    lines << PlanLoadReportLines(report, plan, mode, language).last();
    return lines;
}

QStringList PlanLoadReportLines(const PlanLoadReport& report, const ChannelPlan& plan, WorkMode mode, int language)
{
    QStringList lines;
    if (report.txOffsetChanged())
        lines << PlanTxOffsetLine(report, language);
    if (report.rounded)
        lines << Text(PlanText::Rounded, language).arg(plan.name);
    for (const PlanLoadEntry& entry : report.entries)
        lines << PlanLoadEntryText(entry, mode, language);
    lines << Text(PlanText::Summary, language)
                 .arg(report.count(PlanLoadOutcome::Created))
                 .arg(report.count(PlanLoadOutcome::Replaced))
                 .arg(report.count(PlanLoadOutcome::Refused));
    return lines;
}

namespace {

// The channel against the plan by what it transmits on; none when it keeps to it or has no
// frequency the radio reads.
std::optional<PlanViolation> violationOf(const ChannelRecord& ch, const DataRecord& data, const ChannelPlan& plan,
                                         int mode, int group)
{
    const std::optional<OnAirFrequencies> onAir = ChannelOnAir(ch, data);
    if (!onAir)
        return std::nullopt;
    PlanViolation v{
        mode,         group, ch.ChId, ch.RxFreq.value(), onAir->transmit, false, PlanChannelAt(plan, onAir->transmit),
        ch.Modulation};
    v.outside = v.planChannel == nullptr;
    if (!v.outside && v.planChannel->modulations.contains(ch.Modulation))
        return std::nullopt;
    return v;
}

} // namespace

QList<PlanViolation> CheckAgainstPlan(const RadioDocument& doc, const ChannelPlan& plan)
{
    QList<PlanViolation> found;
    const int mode = int(plan.mode);
    for (int group = 1; group <= kGroupCount; ++group) {
        const int count = ChannelCountOf(doc, mode, group);
        for (int slot = 1; slot <= count; ++slot) {
            const ChannelRecord& ch = doc.Channels[mode][slot][group];
            // What the radio does not hold never goes on the air.
            if (!RadioUsesPlace(mode, group, ch.ChId))
                continue;
            if (const std::optional<PlanViolation> v = violationOf(ch, doc.Data, plan, mode, group))
                found.append(*v);
        }
    }
    return found;
}

QString PlanViolationReason(const PlanViolation& violation, const ChannelPlan& plan, int language)
{
    if (violation.outside || !violation.planChannel)
        return Text(PlanText::OutsidePlan, language).arg(plan.name);
    return Text(PlanText::ModulationNotAllowed, language)
        .arg(ModeName(violation.modulation))
        .arg(violation.planChannel->number)
        .arg(PlanModulationsText(violation.planChannel->modulations));
}

QString PlanViolationLine(const PlanViolation& violation, const ChannelPlan& plan, int language)
{
    QString frequency = FormatFrequency(violation.frequency);
    if (violation.transmit != violation.frequency)
        frequency = Text(OnAirText::Transmits, language)
                        .arg(frequency + QStringLiteral(" MHz"), FormatFrequency(violation.transmit));
    QString why = PlanViolationReason(violation, plan, language);
    if (violation.id >= kFirstMemoryChannel && violation.group > 1)
        why +=
            QStringLiteral("; ") + Text(OnAirText::MemViewHidden, language).arg(GroupLetter(int16_t(violation.group)));
    return Text(PlanText::CheckLine, language)
        .arg(WorkModeName(violation.mode), GroupLetter(int16_t(violation.group)), GetCHName(violation.id), frequency,
             why);
}

LicenceCheck CheckLicence(const RadioDocument& doc, const PlanLibrary& library, const QString& cbPlanId)
{
    LicenceCheck check;
    check.cb = cbPlanId.isEmpty() ? nullptr : library.find(cbPlanId);
    if (!check.cb || check.cb->mode != WorkMode::CB)
        return {};
    check.hf = library.find(QLatin1String(kLicenceHfPlan));
    check.violations = CheckAgainstPlan(doc, *check.cb);
    if (check.hf)
        check.violations += CheckAgainstPlan(doc, *check.hf);
    return check;
}

QStringList LicenceCheckLines(const LicenceCheck& check, int language)
{
    if (check.violations.isEmpty())
        return {};
    QStringList lines{Text(PlanText::LicenceHeading, language)
                          .arg(check.cb->name, check.hf ? check.hf->name : Text(PlanText::LicenceNone, language))};
    for (const PlanViolation& v : check.violations)
        lines << PlanViolationLine(v, v.mode == kModeCB ? *check.cb : *check.hf, language);
    return lines;
}

QString LicenceReason(const ChannelRecord& channel, const DataRecord& data, int mode, const PlanLibrary& library,
                      const QString& cbPlanId, int language)
{
    const ChannelPlan* cb = cbPlanId.isEmpty() ? nullptr : library.find(cbPlanId);
    if (!cb || cb->mode != WorkMode::CB)
        return {};
    const ChannelPlan* plan = mode == kModeCB ? cb : library.find(QLatin1String(kLicenceHfPlan));
    if (!plan)
        return {};
    const std::optional<PlanViolation> v = violationOf(channel, data, *plan, mode, 0);
    if (!v)
        return {};
    const QString why = PlanViolationReason(*v, *plan, language);
    if (v->transmit == v->frequency)
        return why;
    return Text(OnAirText::TransmitsMHz, language).arg(FormatFrequency(v->transmit)) + QStringLiteral(": ") + why;
}
