/*
 * Merges the numbered channels of one source group into a group of the document. Two passes run
 * over the source channels in number order: the first handles channels that keep their number or
 * are skipped, the second handles those whose number the target already holds, by the request's
 * rule. Each merged channel is then copied in, with its DTMF code and roger-beep references
 * translated through MergeReferenceMap. That map reuses an identical entry of the document or
 * fills a free slot, and records each translation once in the report. The remaining functions turn
 * the report into text lines in a language.
 */
#include "compare/ChannelMerge.h"

#include "document/GroupNames.h"
#include "i18n/MergeTexts.h"
#include "rules/ChannelRules.h"
#include "rules/DtmfRules.h"
#include "rules/FrequencyRules.h"
#include "rules/ModulationRules.h"
#include "rules/RogerBeepRules.h"

#include <algorithm>
#include <array>
#include <map>

namespace {

// The slots of the document that merged channels may fill, and what each source entry became.
class MergeReferenceMap {
public:
    MergeReferenceMap(RadioDocument& doc, const RadioDocument& source, QList<MergedReference>& report)
        : doc_(doc), source_(source), report_(report)
    {
        // A slot something still refers to is not free, even when it holds nothing: filling it
        // would bring that reference back to life.
        const OptionRecord& opt = doc.Data.Opt;
        for (int16_t code : {opt.PubBot, opt.PubEot, opt.PubCall})
            markCode(code);
        markSequence(opt.PubRoger);
        // Every group of every work mode from kModeCB to kModeHF is scanned, not only the target
        // group, because the code memories and sequences live in the document's shared data and
        // options.
        for (int mode = kModeCB; mode <= kModeHF; ++mode)
            for (int group = 1; group <= kGroupCount; ++group)
                for (int slot = 1; slot <= ChannelCountOf(doc, mode, group); ++slot) {
                    const ChannelRecord& ch = doc.Channels[mode][slot][group];
                    for (int16_t code : {ch.BotCode, ch.EotCode, ch.CallCode})
                        markCode(code);
                    markSequence(ch.RogerTone);
                }
    }

    // Translate a source reference number into the document's number. 0 stays 0, and a number
    // already translated returns the same target.
    int16_t code(int16_t n) { return map(MergeReferenceKind::Dtmf, n); }
    int16_t sequence(int16_t n) { return map(MergeReferenceKind::RogerBeep, n); }

private:
    void markCode(int16_t n)
    {
        // Numbers outside 1..kAutodialCount, such as 0 for no code, name no slot and are ignored.
        if (n >= 1 && n <= kAutodialCount)
            codeUsed_[std::size_t(n)] = true;
    }
    void markSequence(int16_t n)
    {
        if (n >= 1 && n <= kRogerSequences)
            sequenceUsed_[std::size_t(n)] = true;
    }

    // The first call for a kind and number places it and appends one report entry. Later calls
    // return the stored target without another entry, so the report lists each reference once, in
    // the order channels first name it. A cleared reference is stored as 0 too, so every channel
    // naming it is cleared alike.
    int16_t map(MergeReferenceKind kind, int16_t n)
    {
        if (n == 0)
            return 0;
        const auto key = std::make_pair(kind, n);
        if (const auto found = mapped_.find(key); found != mapped_.end())
            return found->second;
        const MergedReference entry = kind == MergeReferenceKind::Dtmf ? placeCode(n) : placeSequence(n);
        report_.append(entry);
        mapped_[key] = int16_t(entry.target);
        return int16_t(entry.target);
    }

    // An empty source code gives target 0 with Undefined. A document memory holding the same text
    // is shared, the lowest match first. Otherwise the lowest memory that is empty and
    // unreferenced takes the code. For example, with memories 1 and 2 filled and 3 empty but
    // referenced by a channel, the code goes into 4. With none left the target is 0 and the
    // outcome NoSlot.
    MergedReference placeCode(int16_t n)
    {
        OptionRecord& opt = doc_.Data.Opt;
        MergedReference entry{MergeReferenceKind::Dtmf, n, 0, ReferenceOutcome::Undefined, {}};
        if (IsAutodialEmpty(source_.Data.Opt, n))
            return entry;
        entry.code = AutodialText(source_.Data.Opt, n);
        for (int k = 1; k <= kAutodialCount; ++k)
            if (!IsAutodialEmpty(opt, k) && AutodialText(opt, k) == entry.code) {
                entry.target = k;
                entry.outcome = ReferenceOutcome::Shared;
                return entry;
            }
        for (int k = 1; k <= kAutodialCount; ++k)
            if (IsAutodialEmpty(opt, k) && !codeUsed_[std::size_t(k)]) {
                StoreAutodialCode(opt, k, entry.code);
                // Marked as used like a referenced slot, so the bookkeeping agrees with what the
                // document now holds.
                codeUsed_[std::size_t(k)] = true;
                entry.target = k;
                entry.outcome = ReferenceOutcome::Carried;
                return entry;
            }
        entry.outcome = ReferenceOutcome::NoSlot;
        return entry;
    }

    // Same order as placeCode, but a sequence matches only when the whole entry compares equal,
    // and a slot is free when it is not defined and not referenced.
    MergedReference placeSequence(int16_t n)
    {
        DataRecord& data = doc_.Data;
        MergedReference entry{MergeReferenceKind::RogerBeep, n, 0, ReferenceOutcome::Undefined, {}};
        if (!IsSequenceDefined(source_.Data, n))
            return entry;
        const RogerSeqEntry& wanted = source_.Data.RogerSeq[n];
        for (int k = 1; k <= kRogerSequences; ++k)
            if (IsSequenceDefined(data, k) && data.RogerSeq[k] == wanted) {
                entry.target = k;
                entry.outcome = ReferenceOutcome::Shared;
                return entry;
            }
        for (int k = 1; k <= kRogerSequences; ++k)
            if (!IsSequenceDefined(data, k) && !sequenceUsed_[std::size_t(k)]) {
                data.RogerSeq[k] = wanted;
                sequenceUsed_[std::size_t(k)] = true;
                entry.target = k;
                entry.outcome = ReferenceOutcome::Carried;
                return entry;
            }
        entry.outcome = ReferenceOutcome::NoSlot;
        return entry;
    }

    RadioDocument& doc_;
    const RadioDocument& source_;
    QList<MergedReference>& report_;
    // Indexed by slot number directly, so index 0 is never set.
    std::array<bool, kAutodialCount + 1> codeUsed_{};
    std::array<bool, kRogerSequences + 1> sequenceUsed_{};
    // Keyed by kind and number together, since DTMF code 3 and sequence 3 are different entries.
    std::map<std::pair<MergeReferenceKind, int16_t>, int16_t> mapped_;
};

bool isNumberedId(int id)
{
    return id >= 1 && id <= kNumberedChannels;
}

// The first number above `own` the group does not hold, counting on from 1; 0 when all are taken.
int nextFreeChannelNumber(const std::array<bool, kNumberedChannels + 1>& held, int own)
{
    // Steps stop one short of kNumberedChannels, so `own` itself is never offered. With 40
    // numbered channels and own 39, step 1 gives (38+1)%40+1 = 40 and step 2 gives (38+2)%40+1 =
    // 1, so the search wraps from 40 to 1.
    for (int step = 1; step < kNumberedChannels; ++step) {
        const int id = (own - 1 + step) % kNumberedChannels + 1;
        if (!held[std::size_t(id)])
            return id;
    }
    return 0;
}

} // namespace

int MergeReport::count(MergeOutcome outcome) const
{
    return int(std::count_if(channels.begin(), channels.end(),
                             [outcome](const MergedChannel& c) { return c.outcome == outcome; }));
}

MergeReport MergeChannels(RadioDocument& doc, const RadioDocument& source, const MergeRequest& request)
{
    MergeReport report;
    const int mode = int(request.mode);
    const int groups = GroupsOfMode(mode);
    // A group outside the work mode's range gives an empty report and leaves the document
    // untouched.
    if (request.fromGroup < 1 || request.fromGroup > groups || request.toGroup < 1 || request.toGroup > groups)
        return report;
    const Band band = BandOf(request.mode);
    const int to = request.toGroup;

    // The source's numbered channels in number order; a list read from a file need not be.
    QList<const ChannelRecord*> incoming;
    for (int slot = 1; slot <= ChannelCountOf(source, mode, request.fromGroup); ++slot) {
        const ChannelRecord& ch = source.Channels[mode][slot][request.fromGroup];
        // Channels whose number lies outside 1..kNumberedChannels are neither merged nor reported.
        if (isNumberedId(ch.ChId))
            incoming.append(&ch);
    }
    std::sort(incoming.begin(), incoming.end(),
              [](const ChannelRecord* a, const ChannelRecord* b) { return a->ChId < b->ChId; });

    // The numbers the target group holds, plus each number this merge hands out, so two merged
    // channels never share one.
    std::array<bool, kNumberedChannels + 1> held{};
    for (int slot = 1; slot <= ChannelCountOf(doc, mode, to); ++slot)
        if (const int id = doc.Channels[mode][slot][to].ChId; isNumberedId(id))
            held[std::size_t(id)] = true;

    // Channels that keep their own number first, so a renumbered one never takes a number
    // another channel of the source could have kept.
    QList<const ChannelRecord*> moving;
    for (const ChannelRecord* ch : incoming) {
        // The frequency is kept for the report even on a skip, and cleared only when the channel
        // has none.
        MergedChannel entry{ch->ChId, 0, ch->RxFreq.value(), MergeOutcome::Skipped, MergeSkip::None};
        // A frequency with a sign counts as no frequency at all.
        if (!ch->RxFreq.hasValue() || ch->RxFreq.isSigned()) {
            entry.skip = MergeSkip::NoFrequency;
            entry.frequency = {};
        } else if (!band.holds({ch->RxFreq.value(), 0}))
            entry.skip = MergeSkip::OutOfBand;
        else if (!AnyRadioModeEnabled(doc.Data.Opt))
            entry.skip = MergeSkip::NoModeEnabled; // it would become a PA channel, no radio channel
        else if (held[std::size_t(ch->ChId)]) {
            // Reported later by the second pass; the continue keeps it out of this pass's report.
            moving.append(ch);
            continue;
        } else {
            entry.outcome = MergeOutcome::Taken;
            entry.targetId = ch->ChId;
            // Marked so that a second source channel with the same number goes to the second pass.
            held[std::size_t(ch->ChId)] = true;
        }
        report.channels.append(entry);
    }
    // With TakenNumber::Skip neither branch runs, and the entry stays Skipped with NumberTaken.
    for (const ChannelRecord* ch : moving) {
        MergedChannel entry{ch->ChId, 0, ch->RxFreq.value(), MergeOutcome::Skipped, MergeSkip::NumberTaken};
        if (request.taken == TakenNumber::Replace) {
            entry.outcome = MergeOutcome::Replaced;
            entry.targetId = ch->ChId;
            entry.skip = MergeSkip::None;
        } else if (request.taken == TakenNumber::Next) {
            entry.targetId = nextFreeChannelNumber(held, ch->ChId);
            entry.outcome = entry.targetId ? MergeOutcome::Renumbered : MergeOutcome::Skipped;
            entry.skip = entry.targetId ? MergeSkip::None : MergeSkip::NoFreeNumber;
            if (entry.targetId)
                held[std::size_t(entry.targetId)] = true;
        }
        report.channels.append(entry);
    }
    // Restores source number order across the two passes. The sort is stable, so entries with
    // equal numbers keep their pass order.
    std::stable_sort(report.channels.begin(), report.channels.end(),
                     [](const MergedChannel& a, const MergedChannel& b) { return a.sourceId < b.sourceId; });

    // Built before any channel is copied, so it marks only the document's own references, not
    // those of the merged channels.
    MergeReferenceMap references(doc, source, report.references);
    for (const MergedChannel& entry : report.channels) {
        if (entry.outcome == MergeOutcome::Skipped)
            continue;
        const int sourceSlot = FindChannelSlot(source, mode, request.fromGroup, entry.sourceId);
        ChannelRecord merged = source.Channels[mode][sourceSlot][request.fromGroup];
        merged.ChId = int16_t(entry.targetId);
        merged.InUse = 1;
        // Brought to a modulation the document's options allow.
        merged.Modulation = CoerceMode(doc.Data.Opt, merged.Modulation);
        merged.BotCode = references.code(merged.BotCode);
        merged.EotCode = references.code(merged.EotCode);
        merged.CallCode = references.code(merged.CallCode);
        merged.RogerTone = references.sequence(merged.RogerTone);
        // A replaced channel finds its existing slot and overwrites it. Slot 0 means the number is
        // new, and the channel is appended after the group's last slot, raising the group's count.
        int slot = FindChannelSlot(doc, mode, to, entry.targetId);
        if (slot == 0) {
            slot = ChannelCountOf(doc, mode, to) + 1;
            doc.Data.ChannelCount[mode][to] = int16_t(slot);
        }
        doc.Channels[mode][slot][to] = merged;
    }
    // Only when at least one channel was merged is the group made valid and its references
    // revalidated.
    if (report.changed()) {
        doc.Data.Opt.GroupValid[mode][to] = 1;
        RevalidateGroupReferences(doc, mode, to);
    }
    return report;
}

QString MergedChannelText(const MergedChannel& channel, WorkMode mode, int language)
{
    const QString id = QString::number(channel.sourceId);
    const QString mhz = FormatFrequency(channel.frequency);
    // A merged channel is described by its outcome; a skipped one falls through to its reason.
    switch (channel.outcome) {
    case MergeOutcome::Taken:
        return Text(MergeText::Taken, language).arg(id, mhz);
    case MergeOutcome::Replaced:
        return Text(MergeText::Replaced, language).arg(id, mhz);
    case MergeOutcome::Renumbered:
        // The target number fills the third placeholder, after the source number and the
        // frequency.
        return Text(MergeText::Renumbered, language).arg(id, mhz).arg(channel.targetId);
    case MergeOutcome::Skipped:
        break;
    }
    switch (channel.skip) {
    case MergeSkip::NoFrequency:
        return Text(MergeText::SkippedNoFrequency, language).arg(id);
    case MergeSkip::OutOfBand:
        return Text(MergeText::SkippedOutOfBand, language).arg(id, mhz, BandText(BandOf(mode)));
    case MergeSkip::NoFreeNumber:
        return Text(MergeText::SkippedFull, language).arg(id, mhz);
    case MergeSkip::NoModeEnabled:
        return Text(MergeText::SkippedNoMode, language).arg(id, mhz);
    case MergeSkip::NumberTaken:
    case MergeSkip::None:
        break;
    }
    // NumberTaken, and any reason not matched above, ends here.
    return Text(MergeText::SkippedTaken, language).arg(id, mhz);
}

QString MergedReferenceText(const MergedReference& reference, int language)
{
    const QString from = QString::number(reference.source);
    const QString to = QString::number(reference.target);
    // DTMF lines carry the code's text; roger-beep lines name only the numbers.
    if (reference.kind == MergeReferenceKind::Dtmf) {
        switch (reference.outcome) {
        case ReferenceOutcome::Carried:
            return Text(MergeText::DtmfCarried, language).arg(from, reference.code, to);
        case ReferenceOutcome::Shared:
            return Text(MergeText::DtmfShared, language).arg(from, reference.code, to);
        case ReferenceOutcome::NoSlot:
            return Text(MergeText::DtmfCleared, language).arg(from, reference.code);
        case ReferenceOutcome::Undefined:
            break;
        }
        return Text(MergeText::DtmfEmpty, language).arg(from);
    }
    switch (reference.outcome) {
    case ReferenceOutcome::Carried:
        return Text(MergeText::RogerCarried, language).arg(from, to);
    case ReferenceOutcome::Shared:
        return Text(MergeText::RogerShared, language).arg(from, to);
    case ReferenceOutcome::NoSlot:
        return Text(MergeText::RogerCleared, language).arg(from);
    case ReferenceOutcome::Undefined:
        break;
    }
    return Text(MergeText::RogerUndefined, language).arg(from);
}

QStringList MergeReportLines(const MergeReport& report, const MergeRequest& request, const QString& sourceLabel,
                             int language)
{
    // The heading names the source, the work mode and the letters of the source and target groups.
    QStringList lines{Text(MergeText::Heading, language)
                          .arg(sourceLabel, WorkModeName(int(request.mode)), GroupLetter(int16_t(request.fromGroup)),
                               GroupLetter(int16_t(request.toGroup)))};
    for (const MergedChannel& channel : report.channels)
        lines << MergedChannelText(channel, request.mode, language);
    for (const MergedReference& reference : report.references)
        lines << MergedReferenceText(reference, language);
    // The counts fill the placeholders in the order taken, replaced, renumbered, skipped.
    lines << Text(MergeText::Summary, language)
                 .arg(report.count(MergeOutcome::Taken))
                 .arg(report.count(MergeOutcome::Replaced))
                 .arg(report.count(MergeOutcome::Renumbered))
                 .arg(report.count(MergeOutcome::Skipped));
    return lines;
}
