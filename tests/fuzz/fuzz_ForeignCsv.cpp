// Feeds arbitrary text to the reader of other programs' channel lists and imports it into a
// group of the start-up document. Input: two bytes of choices (bit 0 of the first: Chinese;
// the second: bit 7 the work mode, the rest the group), the rest is the text. Whatever the text:
//   - every record after the header (as the CSV grammar splits the text) has exactly one row in
//     the report, and only rows left out lack a channel;
//   - the import changes nothing but the chosen group, which stays valid with a numbered channel;
//   - a refused import has no document and says why;
//   - the chosen group written as CHIRP's list imports back into it with every row taken as it
//     stood, to the same channels.
#include "FuzzSupport.h"
#include "StartupDocument.h"

#include "files/ChirpExport.h"
#include "files/ForeignCsv.h"
#include "files/ForeignImport.h"
#include "i18n/Language.h"
#include "rules/ChannelRules.h"
#include "rules/FrequencyRules.h"

#include <algorithm>
#include <cstdlib>

namespace {

bool sameChannel(const ChannelRecord& a, const ChannelRecord& b)
{
    return a.ChId == b.ChId && a.RxFreq.sameValue(b.RxFreq) && a.TsqCode == b.TsqCode && a.Modulation == b.Modulation &&
           a.RptShift == b.RptShift && a.Scan == b.Scan;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    FuzzApplication();
    FuzzInput in(data, size);
    const uint8_t choices = in.byte();
    const uint8_t place = in.byte();
    const QByteArray text = in.bytes(in.remaining());
    const int language = (choices & 1) ? kChinese : kEnglish;
    const int mode = (place & 0x80) ? kModeHF : kModeCB;
    const int group = (place & 0x7F) % GroupsOfMode(mode) + 1;
    static const std::unique_ptr<RadioDocument> start = startupDocument();

    const ForeignTable table = ReadForeignTable(text, language);
    if (!table.problem.isEmpty() || table.format == ChannelListFormat::Own)
        return 0;
    const QList<ForeignChannel> channels = ForeignChannels(table, GuessColumnMap(table.headers));
    const ForeignImport import = ImportForeignChannels(channels, *start, {mode, group}, language);
    if (import.rows.size() != channels.size())
        std::abort(); // a row of the file went unreported
    // Every record after the header has exactly one row in the report, whatever the reader made
    // of it: the report's lines are the records' lines, with the separator the file uses.
    QList<int> reported;
    for (const ImportRow& row : import.rows)
        reported.append(row.line);
    std::sort(reported.begin(), reported.end());
    const QString decoded = DecodeCsvText(text);
    if (std::none_of(std::begin(kCsvSeparators), std::end(kCsvSeparators), [&](QChar separator) {
            return RecordLinesAfterHeader(decoded, separator, table.headers) == reported;
        }))
        std::abort(); // a record after the header is missing from the report, or there twice
    for (const ImportRow& row : import.rows)
        if ((row.outcome == ImportOutcome::LeftOut) != (row.channel == 0) ||
            (row.outcome == ImportOutcome::LeftOut && row.why.isEmpty()))
            std::abort(); // a channel without a place, or a row left out without a reason
    if (!import.result) {
        if (import.problem.isEmpty())
            std::abort(); // refused without a reason
        return 0;
    }
    const RadioDocument& after = *import.result;
    if (after.Data.Opt.GroupValid[mode][group] != 1 || InitValidComboList(after, mode, group).isEmpty())
        std::abort(); // the group lost its validity or its numbered channels
    for (int m = kModeCB; m <= kModeHF; ++m)
        for (int g = 1; g <= kGroupCount; ++g) {
            if (m == mode && g == group)
                continue;
            const int count = ChannelCountOf(*start, m, g);
            if (ChannelCountOf(after, m, g) != count)
                std::abort(); // another group changed
            for (int slot = 1; slot <= count; ++slot)
                if (!(after.Channels[m][slot][g] == start->Channels[m][slot][g]))
                    std::abort(); // another group's channel changed
        }

    // What the group now holds goes out as CHIRP's list and comes back as it stood.
    const ChirpExport exported = ChannelsToChirpCsv(after, {mode, group}, language);
    const ForeignTable again = ReadForeignTable(exported.csv, language);
    const ForeignImport back =
        ImportForeignChannels(ForeignChannels(again, GuessColumnMap(again.headers)), after, {mode, group}, language);
    if (!back.result || back.holdsChanges())
        std::abort(); // the export did not import back as it stood
    const int count = ChannelCountOf(after, mode, group);
    if (ChannelCountOf(*back.result, mode, group) != count)
        std::abort();
    for (int slot = 1; slot <= count; ++slot) {
        const ChannelRecord& was = after.Channels[mode][slot][group];
        const int at = FindChannelSlot(*back.result, mode, group, was.ChId);
        if (at == 0 || !sameChannel(back.result->Channels[mode][at][group], was))
            std::abort(); // a channel came back different
    }
    return 0;
}
