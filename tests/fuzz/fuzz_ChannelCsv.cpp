// Feeds arbitrary text to the channel-list reader, as an imported file or as pasted rows, into
// the start-up document. Input: four bytes of choices (bit 0 of the first: Chinese, bit 1:
// paste instead of import; then the work mode and group, the first row and how many rows to
// copy), the rest is the text. Whatever the text:
//   - a refused import or paste leaves the document as it was and names at least one problem,
//     listing at most 100;
//   - a list that went in took every record after its header (as the CSV grammar splits the
//     text) once: none lost, none twice;
//   - the export of a document a list went into imports back into it without changing it;
//   - rows copied from that document paste back onto the rows they came from without
//     changing it: the rows of a paste, or the run of filled rows from the chosen row on.
#include "FuzzSupport.h"
#include "StartupDocument.h"

#include "files/ChannelCsv.h"
#include "i18n/Language.h"
#include "rules/ChannelRules.h"
#include "rules/FrequencyRules.h"

#include <algorithm>
#include <cstdlib>
#include <vector>

namespace {

bool same(const RadioDocument& a, const RadioDocument& b)
{
    return a.Data == b.Data && a.Channels == b.Channels;
}

// A refused list must have left the document alone and said why.
void checkRefusal(const ChannelCsvImport& result, const RadioDocument& doc, const RadioDocument& before)
{
    if (!same(doc, before))
        std::abort(); // a refused list changed the document
    if (result.problems.isEmpty() || result.problems.size() > 100)
        std::abort(); // no reason given, or more listed than promised
}

// The channel numbers of grid rows of a view: the memory view's rows are M1..M6 of group A.
int idOfRow(int group, int row)
{
    return group == kMemoryView ? row + kNumberedChannels : row;
}

// Copies `rows` of the view and pastes them back from the first of them: nothing may change.
void checkCopyPasteBack(const RadioDocument& doc, int mode, int group, const std::vector<int>& rows, int language)
{
    if (rows.empty())
        return;
    const int list = group == kMemoryView ? 1 : group;
    std::vector<int> ids;
    for (int row : rows)
        ids.push_back(idOfRow(group, row));
    const QString copied = ChannelRowsToText(doc, mode, list, ids);
    static auto* again = new RadioDocument;
    *again = doc;
    const ChannelPaste paste =
        PasteChannelRows(copied.toUtf8(), *again, language, PasteTarget{mode, group, rows.front()});
    if (!paste.import.imported || paste.rows != rows || !same(*again, doc))
        std::abort(); // copied rows did not paste back in place
}

// A list that went in took every record after its header, each once: `taken` is their count
// with one of the separators (every record counts where the text has no header).
bool takesEveryRecord(const QByteArray& text, int taken, bool headerless)
{
    const QString decoded = DecodeCsvText(text);
    return std::any_of(std::begin(kCsvSeparators), std::end(kCsvSeparators), [&](QChar separator) {
        QList<CsvRecord> records;
        return SplitCsv(decoded, separator, records) == 0 && records.size() - (headerless ? 0 : 1) == taken;
    });
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    FuzzApplication();
    FuzzInput in(data, size);
    const uint8_t choices = in.byte();
    const uint8_t place = in.byte();
    const uint8_t firstRow = in.byte();
    const uint8_t copyCount = in.byte();
    const QByteArray text = in.bytes(in.remaining());

    const int language = (choices & 1) ? kChinese : kEnglish;
    const int mode = (place & 0x80) ? kModeHF : kModeCB;
    const int group = (place & 0x7F) % kMemoryView + 1;
    const int row = firstRow % RowsOfGroup(group) + 1;

    static const std::unique_ptr<RadioDocument> start = startupDocument();
    static auto* doc = new RadioDocument;
    *doc = *start;

    std::vector<int> copyRows;
    if (choices & 2) {
        const ChannelPaste paste = PasteChannelRows(text, *doc, language, PasteTarget{mode, group, row});
        if (!paste.import.imported) {
            checkRefusal(paste.import, *doc, *start);
            return 0;
        }
        // A column of bare frequencies has no header: every record is a row.
        if (paste.import.channels != int(paste.rows.size()) || (!takesEveryRecord(text, paste.import.channels, false) &&
                                                                !takesEveryRecord(text, paste.import.channels, true)))
            std::abort(); // a pasted row was lost, or went in twice
        copyRows = paste.rows;
    } else {
        const ChannelCsvImport result = ImportChannelsFromCsv(text, *doc, language);
        if (!result.imported) {
            checkRefusal(result, *doc, *start);
            return 0;
        }
        if (!takesEveryRecord(text, result.channels, false))
            std::abort(); // a row of the list was lost, or taken twice
        const int list = group == kMemoryView ? 1 : group;
        for (int r = row; r <= RowsOfGroup(group) && int(copyRows.size()) < copyCount % 8 + 1; ++r) {
            if (!FindChannelSlot(*doc, mode, list, idOfRow(group, r)))
                break;
            copyRows.push_back(r);
        }
    }

    // The export of what the list made reads back to the same document.
    static auto* reread = new RadioDocument;
    *reread = *doc;
    const ChannelCsvImport back = ImportChannelsFromCsv(ChannelsToCsv(*doc), *reread, language);
    if (!back.imported || !same(*reread, *doc))
        std::abort(); // the export did not import back to the document it came from

    checkCopyPasteBack(*doc, mode, group, copyRows, language);
    return 0;
}
