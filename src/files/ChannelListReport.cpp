#include "files/ChannelListReport.h"

#include "document/GroupNames.h"
#include "document/PlainText.h"
#include "files/ChannelCsv.h"
#include "i18n/ChannelTexts.h"
#include "i18n/EditTexts.h"
#include "i18n/GridTexts.h"
#include "i18n/OnAirTexts.h"
#include "rules/ChannelRules.h"
#include "rules/FrequencyRules.h"
#include "rules/OnAir.h"

#include <algorithm>

namespace {

// The columns of a section's table, each shown as the channel window shows it.
constexpr DetailField kPrintedDetails[] = {DetailField::Mode, DetailField::Tsq, DetailField::Scan, DetailField::Roger};

QString referenceText(int16_t id)
{
    return id >= 1 && id <= kMaxChannels ? GetCHName(id) : QStringLiteral("-");
}

// The group's channels as the list prints them: those with a channel number, by number.
std::vector<const ChannelRecord*> printedChannels(const RadioDocument& doc, int mode, int group)
{
    std::vector<const ChannelRecord*> channels;
    const int count = ChannelCountOf(doc, mode, group);
    for (int slot = 1; slot <= count; ++slot)
        if (doc.Channels[mode][slot][group].ChId >= 1 && doc.Channels[mode][slot][group].ChId <= kMaxChannels)
            channels.push_back(&doc.Channels[mode][slot][group]);
    std::stable_sort(channels.begin(), channels.end(),
                     [](const ChannelRecord* a, const ChannelRecord* b) { return a->ChId < b->ChId; });
    return channels;
}

bool isPrinted(const RadioDocument& doc, const GroupChoice& choice, int mode, int group)
{
    switch (choice.which) {
    case PrintedGroups::Current:
        return mode == choice.mode && group == choice.group;
    case PrintedGroups::Changed:
        return doc.Data.Opt.GroupValid[mode][group] == 1 &&
               (!choice.reference || !SameGroupChannels(doc, *choice.reference, mode, group));
    case PrintedGroups::AllValid:
        break;
    }
    return doc.Data.Opt.GroupValid[mode][group] == 1;
}

} // namespace

bool SameGroupChannels(const RadioDocument& doc, const RadioDocument& reference, int mode, int group)
{
    const std::vector<const ChannelRecord*> ours = printedChannels(doc, mode, group);
    const std::vector<const ChannelRecord*> theirs = printedChannels(reference, mode, group);
    return std::equal(ours.begin(), ours.end(), theirs.begin(), theirs.end(),
                      [](const ChannelRecord* a, const ChannelRecord* b) { return *a == *b; });
}

std::vector<ChannelListSection> ChannelListSections(const RadioDocument& doc, int language, const GroupChoice& choice)
{
    std::vector<ChannelListSection> sections;
    const OptionRecord& o = doc.Data.Opt;
    QStringList header{Text(ChannelText::HeaderChannel, language), Text(ChannelText::HeaderFrequency, language),
                       Text(OnAirText::PrintedTx, language)};
    for (DetailField field : kPrintedDetails)
        header << Text(DetailCaption(field), language);
    for (int mode = kModeCB; mode <= kModeHF; ++mode) {
        for (int group = 1; group <= GroupsOfMode(mode); ++group) {
            if (!isPrinted(doc, choice, mode, group))
                continue;
            ChannelListSection section;
            const QString letter = GroupLetter(static_cast<int16_t>(group));
            section.title =
                WorkModeText(mode) + QStringLiteral(" -- ") + Text(GridText::PrintGroupHeading, language).arg(letter);
            const QString name = TrimFixed(o.GroupName[mode][group].text());
            // A group is named by its letter until it is given a name of its own.
            if (!name.isEmpty() && name != letter)
                section.title += QStringLiteral("  ") + name;
            const QString emg = Text(ChannelText::EmgChx, language);
            const QString dw = Text(ChannelText::DwChx, language);
            section.references = QStringList{emg + QStringLiteral("1: ") + referenceText(o.EmgCh1[mode][group]),
                                             emg + QStringLiteral("2: ") + referenceText(o.EmgCh2[mode][group]),
                                             dw + QStringLiteral("1: ") + referenceText(o.DwCh1[mode][group]),
                                             dw + QStringLiteral("2: ") + referenceText(o.DwCh2[mode][group])}
                                     .join(QStringLiteral("    "));
            section.header = header;
            const std::vector<const ChannelRecord*> channels = printedChannels(doc, mode, group);
            const Band band = BandOf(WorkModeOf(mode));
            for (const ChannelRecord* ch : channels) {
                // Where the channel transmits on a frequency other than the one printed: REP, +10KHz.
                const std::optional<OnAirFrequencies> onAir = ChannelOnAir(*ch, doc.Data);
                const QString tx =
                    onAir && onAir->transmit != ch->RxFreq.value() ? FormatFrequency(onAir->transmit) : QString();
                QStringList row{GetCHName(ch->ChId), ChannelFrequencyNote(ch->RxFreq, band), tx};
                for (DetailField field : kPrintedDetails)
                    row << ChannelDetailText(*ch, field, language);
                section.rows << row;
            }
            sections.push_back(section);
        }
    }
    return sections;
}
