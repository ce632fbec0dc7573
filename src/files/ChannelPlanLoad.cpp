#include "files/ChannelPlanLoad.h"

#include "document/ChannelFrequency.h"
#include "document/Conversions.h"
#include "i18n/PlanTexts.h"
#include "rules/ChannelRules.h"
#include "rules/FrequencyRules.h"

#include <algorithm>

namespace {

constexpr int16_t kShiftDown = 2; // the "-" of the detail panel's Rep list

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
    const QString why = entry.refusal == PlanRefusal::NoGroupLeft
                            ? Text(PlanText::RefusedNoGroup, language)
                            : Text(PlanText::RefusedOutOfBand, language).arg(BandText(BandOf(mode)));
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
        // The band is asked first: the typing rule takes a text it refuses for an emptied cell,
        // and would delete the channel there.
        const QString text = FormatFrequency(entry.stored);
        const bool inBand = CheckTypedFrequency(text, band).verdict.outcome == RuleOutcome::Accepted;
        const bool existed = FindChannelSlot(doc, mode, entry.group, entry.row) != 0;
        if (inBand)
            SetChannelFrequency(ctx, entry.group, entry.row, text);
        const int slot = FindChannelSlot(doc, mode, entry.group, entry.row);
        if (!inBand || slot == 0) {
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
        doc.Data.Opt.GroupValid[mode][entry.group] = 1;
        report.entries.append(entry);
    }
    doc.Data.WorkMode = shownMode;
    return report;
}

QStringList PlanLoadReportLines(const PlanLoadReport& report, const ChannelPlan& plan, WorkMode mode, int language)
{
    QStringList lines;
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

QList<PlanViolation> CheckAgainstPlan(const RadioDocument& doc, const ChannelPlan& plan)
{
    QList<PlanViolation> found;
    const int mode = int(plan.mode);
    for (int group = 1; group <= kGroupCount; ++group) {
        const int count = ChannelCountOf(doc, mode, group);
        for (int slot = 1; slot <= count; ++slot) {
            const ChannelRecord& ch = doc.Channels[mode][slot][group];
            if (ch.ChId < 1 || ch.ChId > kMaxChannels)
                continue;
            // A signed or damaged field is no frequency the radio holds.
            if (!ch.RxFreq.hasValue() || ch.RxFreq.isSigned())
                continue;
            const Frequency value = ch.RxFreq.value();
            PlanViolation v{mode, group, ch.ChId, value, false, PlanChannelAt(plan, value), ch.Modulation};
            v.outside = v.planChannel == nullptr;
            if (v.outside || !v.planChannel->modulations.contains(ch.Modulation))
                found.append(v);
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
    return Text(PlanText::CheckLine, language)
        .arg(WorkModeName(violation.mode), GroupLetter(int16_t(violation.group)), GetCHName(violation.id),
             FormatFrequency(violation.frequency), PlanViolationReason(violation, plan, language));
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

QString LicenceReason(const ChannelRecord& channel, int mode, const PlanLibrary& library, const QString& cbPlanId,
                      int language)
{
    const ChannelPlan* cb = cbPlanId.isEmpty() ? nullptr : library.find(cbPlanId);
    if (!cb || cb->mode != WorkMode::CB)
        return {};
    const ChannelPlan* plan = mode == kModeCB ? cb : library.find(QLatin1String(kLicenceHfPlan));
    if (!plan || !channel.RxFreq.hasValue() || channel.RxFreq.isSigned())
        return {};
    const Frequency value = channel.RxFreq.value();
    PlanViolation v{mode, 0, channel.ChId, value, false, PlanChannelAt(*plan, value), channel.Modulation};
    v.outside = v.planChannel == nullptr;
    if (!v.outside && v.planChannel->modulations.contains(channel.Modulation))
        return {};
    return PlanViolationReason(v, *plan, language);
}
