#include "files/ChannelCsv.h"

#include "document/Conversions.h"
#include "document/RadioDocumentOps.h"
#include "document/ToneCodes.h"
#include "files/CsvText.h"
#include "files/FileAccess.h"
#include "i18n/ChannelTexts.h"
#include "i18n/ExchangeTexts.h"
#include "i18n/GridTexts.h"
#include "i18n/OnAirTexts.h"
#include "i18n/Texts.h"
#include "rules/ChannelRules.h"
#include "rules/FrequencyRules.h"
#include "rules/OnAir.h"

#include <QList>

#include <algorithm>
#include <array>
#include <map>
#include <memory>
#include <optional>
#include <vector>

namespace {

constexpr qsizetype kListedProblems = 100;

// The columns in the order the export writes them: four of their own, then the detail panel's
// selectors, each named and filled as the panel names and fills it.
enum class Column { WorkMode, Group, Channel, Frequency, FirstDetail };
constexpr DetailField kDetailColumns[] = {
    DetailField::Tsq,    DetailField::Mode, DetailField::HiCut, DetailField::NbAnl,  DetailField::Echo,
    DetailField::Add10k, DetailField::Busy, DetailField::Rep,   DetailField::Public, DetailField::Scan,
    DetailField::Roger,  DetailField::Bot,  DetailField::Eot,   DetailField::Call,
};
static_assert(std::size(kDetailColumns) == kDetailFieldCount);
constexpr int kColumnCount = static_cast<int>(Column::FirstDetail) + kDetailFieldCount;

// The field a detail column stores into.
DetailField detailFieldOf(Column column)
{
    return kDetailColumns[static_cast<std::size_t>(column) - static_cast<std::size_t>(Column::FirstDetail)];
}

QString columnName(Column column, int language)
{
    switch (column) {
    case Column::WorkMode:
        return Text(ExchangeText::ColumnWorkMode, language);
    case Column::Group:
        return Text(ExchangeText::ColumnGroup, language);
    case Column::Channel:
        return Text(ChannelText::HeaderChannel, language);
    case Column::Frequency:
        return Text(ChannelText::HeaderFrequency, language);
    default:
        return Text(DetailCaption(detailFieldOf(column)), language);
    }
}

constexpr int kRogerSequences = 8;
constexpr int kDtmfCodes = 16;

// The entries of a fixed selector in one language; the position is the stored value.
QStringList fixedEntries(Column column, int language)
{
    return FixedListEntries(detailFieldOf(column), language);
}

bool isFixedList(Column column)
{
    const DetailField field = detailFieldOf(column);
    return field != DetailField::Mode && !IsNumberedList(field);
}

// "OFF" and the numbers 1..n: a channel may name a roger-beep sequence or a DTMF code that is
// not defined at the moment, as the channel window lets it keep such a number.
int numberedLimitOf(DetailField field)
{
    return field == DetailField::Roger ? kRogerSequences : kDtmfCodes;
}
int numberedLimit(Column column)
{
    return numberedLimitOf(detailFieldOf(column));
}

// The frequency as the grid of its work mode shows it. A damaged field gets its stored text
// beside the band's lower limit, so the list does not pass it off as a real frequency and an
// import refuses it.
QString frequencyShown(const ChannelFrequency& stored, int mode)
{
    return ChannelFrequencyNote(stored, BandOf(WorkModeOf(mode)));
}

// Whether a stored frequency shows as `frequency` does: then it keeps its stored digits.
bool showsAs(const ChannelFrequency& stored, Frequency frequency)
{
    return stored.hasValue() && FormatFrequency(stored.value()) == FormatFrequency(frequency);
}

QString cellOf(const ChannelRecord& ch, Column column)
{
    return ChannelDetailText(ch, detailFieldOf(column), kEnglish);
}

// ---- Reading -----------------------------------------------------------------------------

// A cell compared with the entries of both languages, ignoring case; -1 when none matches.
int entryPosition(const QString& cell, const QList<QStringList>& entriesByLanguage)
{
    for (const QStringList& entries : entriesByLanguage)
        for (int i = 0; i < entries.size(); ++i)
            if (cell.compare(entries[i], Qt::CaseInsensitive) == 0)
                return i;
    return -1;
}

// A cell as a problem quotes it: line breaks and other control characters are written as
// escapes, so one problem stays on one line, and a long cell is cut short.
QString quotedCell(const QString& cell)
{
    constexpr qsizetype kLongestQuoted = 40;
    const QString shown = EscapeControlCharacters(cell.left(kLongestQuoted));
    return cell.size() > kLongestQuoted ? shown + QStringLiteral("...") : shown;
}

struct RowData {
    int line = 0;
    int mode = -1;
    int group = 0; // the group that holds the channels, 1..10
    int id = 0;
    std::optional<Frequency> frequency; // checked against the band of the work mode
    std::array<std::optional<int16_t>, kColumnCount> values{};
};

class CsvImporter {
public:
    CsvImporter(RadioDocument& doc, int language, std::optional<PasteTarget> target = std::nullopt)
        : doc_(doc), language_(language), target_(target)
    {
    }

    ChannelCsvImport run(const QByteArray& bytes);
    int overwritten() const { return overwritten_; }
    std::vector<int> pastedRows() const
    {
        std::vector<int> rows;
        for (const RowData& row : rows_)
            rows.push_back(row.id > kNumberedChannels ? row.id - kNumberedChannels : row.id);
        return rows;
    }

private:
    // Past kListedProblems, problems are only counted: a file of thousands of bad rows is
    // refused just the same, and its first problems say why.
    bool listing()
    {
        if (result_.problems.size() < kListedProblems)
            return true;
        ++result_.unlistedProblems;
        return false;
    }
    void problemAt(int line, int column, const QString& text)
    {
        if (!listing())
            return;
        const QString header = column - 1 < headers_.size() ? quotedCell(headers_[column - 1]) : QString();
        if (header.isEmpty())
            result_.problems << t(ExchangeText::LocationUnnamed).arg(line).arg(column).arg(text);
        else
            result_.problems << t(ExchangeText::Location).arg(line).arg(column).arg(header, text);
    }
    void problemAtLine(int line, const QString& text)
    {
        if (listing())
            result_.problems << Text(ExchangeText::LineOnly, language_).arg(line).arg(text);
    }
    bool failed() const { return !result_.problems.isEmpty(); }
    QString t(ExchangeText key) const { return Text(key, language_); }
    QString t_(GridText key) const { return Text(key, language_); }
    bool readHeader(const CsvRecord& header);
    void readRow(const CsvRecord& record);
    // The work mode, group and channel a list row names.
    void readPlace(const CsvRecord& record, RowData& row);
    // A pasted row's place: the target's work mode and group, the next grid row down.
    bool placePasted(RowData& row, int line);
    void checkGroups();
    void apply();
    // Pasted rows replace or add their channels; the group's others stay where they are.
    void merge();

    // A fixed selector's entries, made once per import rather than once per cell.
    struct FixedEntries {
        QStringList shown;
        QStringList english;
        QStringList chinese;
    };
    const FixedEntries& fixedEntriesOf(Column column)
    {
        auto [it, added] = fixedEntries_.try_emplace(column);
        if (added)
            it->second = {fixedEntries(column, language_), fixedEntries(column, kEnglish),
                          fixedEntries(column, kChinese)};
        return it->second;
    }

    // The cell at `index`, empty where the record is shorter; a reference, since every row
    // reads each of its cells this way.
    static const QString& cellAt(const CsvRecord& record, int index)
    {
        static const QString none;
        return index >= 0 && index < record.cells.size() ? record.cells[index] : none;
    }
    // The modulations a row may name (the memory view offers no PA), made once per import.
    const QStringList& modesOffered(bool memoryChannel)
    {
        std::optional<QStringList>& offered = modesOffered_[memoryChannel ? 1 : 0];
        if (!offered)
            offered = ModeListItems(doc_.Data.Opt, memoryChannel);
        return *offered;
    }
    // "OFF" in either language: the one word a numbered list takes besides its numbers.
    const QList<QStringList>& offInEitherLanguage()
    {
        if (offWords_.isEmpty())
            offWords_ = {{Text(ChannelText::Off, kEnglish)}, {Text(ChannelText::Off, kChinese)}};
        return offWords_;
    }
    // What a column offers, as a problem names it; only made for a cell that is none of it.
    QString offeredText(Column column, bool memoryChannel)
    {
        const DetailField field = detailFieldOf(column);
        QStringList offered;
        if (field == DetailField::Mode)
            offered = modesOffered(memoryChannel);
        else if (isFixedList(column))
            offered = fixedEntriesOf(column).shown;
        else
            offered = {Text(ChannelText::Off, language_), QStringLiteral("1..%1").arg(numberedLimit(column))};
        return field == DetailField::Tsq ? offered.first() + QStringLiteral(", C_001(67.0Hz) .. ") + offered.last()
                                         : offered.join(QStringLiteral(", "));
    }

    RadioDocument& doc_;
    int language_;
    std::optional<PasteTarget> target_;
    int overwritten_ = 0;
    ChannelCsvImport result_;
    std::map<Column, FixedEntries> fixedEntries_;
    std::array<std::optional<QStringList>, 2> modesOffered_; // a numbered channel's, a memory channel's
    QList<QStringList> offWords_;
    QStringList headers_;
    std::array<int, kColumnCount> at_{}; // cell index of each column, -1 when absent
    std::vector<RowData> rows_;
};

bool CsvImporter::readHeader(const CsvRecord& header)
{
    headers_ = header.cells;
    at_.fill(-1);
    for (int i = 0; i < headers_.size(); ++i) {
        const QString name = headers_[i];
        if (name.isEmpty())
            continue; // a spreadsheet's trailing empty column; its cells are checked per row
        int found = -1;
        for (int c = 0; c < kColumnCount && found < 0; ++c)
            for (int language : {kEnglish, kChinese})
                if (name.compare(columnName(Column(c), language), Qt::CaseInsensitive) == 0)
                    found = c;
        if (found < 0)
            problemAt(header.line, i + 1, t(ExchangeText::UnknownColumn));
        else if (at_[std::size_t(found)] >= 0)
            problemAt(header.line, i + 1, t(ExchangeText::DuplicateColumn));
        else
            at_[std::size_t(found)] = i;
    }
    for (Column required : {Column::WorkMode, Column::Group, Column::Channel, Column::Frequency})
        if (at_[std::size_t(required)] < 0 && (!target_ || required == Column::Frequency))
            problemAtLine(header.line, t(ExchangeText::MissingColumn).arg(columnName(required, language_)));
    return !failed();
}

void CsvImporter::readPlace(const CsvRecord& record, RowData& row)
{
    const auto cell = [&](Column c) -> const QString& { return cellAt(record, at_[std::size_t(c)]); };
    const auto problem = [&](Column c, const QString& text) { problemAt(record.line, at_[std::size_t(c)] + 1, text); };
    const QString modeCell = cell(Column::WorkMode);
    for (int mode : {kModeCB, kModeHF})
        if (modeCell.compare(WorkModeName(mode), Qt::CaseInsensitive) == 0)
            row.mode = mode;
    if (row.mode < 0)
        problem(Column::WorkMode, t(ExchangeText::BadWorkMode).arg(quotedCell(modeCell)));

    // The memory view shows the memory channels of group A; any group may hold some.
    const QString groupCell = cell(Column::Group).toUpper();
    const int16_t group = GroupNumber(groupCell);
    const bool memoryView = group == kMemoryView;
    row.group = memoryView ? 1 : group;
    if (row.group < 1 || row.group > kGroupCount) {
        row.group = 0;
        problem(Column::Group, t(ExchangeText::BadGroup)
                                   .arg(quotedCell(cell(Column::Group)),
                                        row.mode >= 0 ? WorkModeName(row.mode) : quotedCell(modeCell)));
    }

    const QString name = cell(Column::Channel).toUpper();
    const int id = GetCHID(name);
    const bool wellFormed = !name.isEmpty() && GetCHName(id) == name && id >= 1 && id <= kMaxChannels;
    if (!wellFormed)
        problem(Column::Channel, t(ExchangeText::BadChannelName).arg(quotedCell(cell(Column::Channel))));
    else if (memoryView && id < kFirstMemoryChannel)
        problem(Column::Channel, t(ExchangeText::MemoryViewOnly));
    else
        row.id = id;
}

bool CsvImporter::placePasted(RowData& row, int line)
{
    const PasteTarget& t = *target_;
    const bool memoryView = t.group == kMemoryView;
    const int gridRow = t.firstRow + int(rows_.size());
    if (gridRow > RowsOfGroup(t.group)) {
        problemAtLine(line, t_(GridText::PastePastEnd).arg(GetCHName(memoryView ? kMaxChannels : kNumberedChannels)));
        return false;
    }
    row.mode = t.mode;
    row.group = memoryView ? 1 : t.group;
    row.id = memoryView ? gridRow + kNumberedChannels : gridRow;
    return true;
}

void CsvImporter::readRow(const CsvRecord& record)
{
    for (int i = 0; i < record.cells.size(); ++i) {
        const bool unnamed = i >= headers_.size() || headers_[i].isEmpty();
        if (unnamed && !record.cells[i].isEmpty()) {
            problemAt(record.line, i + 1, t(ExchangeText::ExtraCells));
            return;
        }
    }
    const auto cell = [&](Column c) -> const QString& { return cellAt(record, at_[std::size_t(c)]); };
    const auto problem = [&](Column c, const QString& text) { problemAt(record.line, at_[std::size_t(c)] + 1, text); };
    RowData row;
    row.line = record.line;

    if (target_) {
        if (!placePasted(row, record.line))
            return;
    } else {
        readPlace(record, row);
        // The radio keeps its DTMF codes where the memory channels of HF I and HF J would be:
        // such a row could never reach it, and says so instead of refusing the list.
        if (row.mode >= 0 && row.group != 0 && row.id != 0 && !RadioHoldsPlace(row.mode, row.group, row.id)) {
            result_.leftOut << Text(ExchangeText::LineOnly, language_)
                                   .arg(record.line)
                                   .arg(Text(OnAirText::PlaceNotHeld, language_)
                                            .arg(WorkModeName(row.mode), GroupLetter(int16_t(row.group)),
                                                 GetCHName(row.id),
                                                 PlaceNotHeldReason(row.mode, row.group, row.id, language_)));
            return;
        }
    }
    const bool memoryChannel = row.id >= kFirstMemoryChannel;

    // A spreadsheet may write the decimal mark as ",".
    const QString& typed = cell(Column::Frequency);
    const std::optional<TypedFrequency> parsed = ParseFrequency(typed, DecimalMarks::PointOrComma);
    if (!parsed) {
        problem(Column::Frequency, t(ExchangeText::NotAFrequency).arg(quotedCell(typed)));
    } else if (row.mode >= 0) {
        // The same check and raster as a frequency typed into the grid of that work mode.
        const Band band = BandOf(WorkModeOf(row.mode));
        const CheckedFrequency checked = CheckTypedFrequency(parsed, band);
        row.frequency = checked.value;
        if (checked.verdict.message == FrequencyMessage::OutOfBand)
            problem(Column::Frequency, t(ExchangeText::OutOfBand).arg(quotedCell(typed), BandText(band)));
    }

    for (int c = int(Column::FirstDetail); c < kColumnCount; ++c) {
        const Column column = Column(c);
        if (at_[std::size_t(c)] < 0)
            continue;
        const QString& value = cell(column);
        int position = -1;
        const DetailField field = detailFieldOf(column);
        if (field == DetailField::Mode) {
            // The modulations the radio has enabled; the memory view offers no PA.
            if (entryPosition(value, {modesOffered(memoryChannel)}) >= 0)
                position = ModeIndex(value.toUpper());
        } else if (isFixedList(column)) {
            const FixedEntries& entries = fixedEntriesOf(column);
            position = entryPosition(value, {entries.english, entries.chinese});
        } else {
            position = entryPosition(value, offInEitherLanguage());
            if (position < 0 && IsDigitsOnly(value) && value.size() <= 2 && value.toInt() <= numberedLimit(column))
                position = value.toInt();
        }
        if (position < 0)
            problem(column, t(ExchangeText::NotInList).arg(quotedCell(value), offeredText(column, memoryChannel)));
        else
            row.values[std::size_t(c)] = static_cast<int16_t>(position);
    }
    rows_.push_back(row);
}

void CsvImporter::checkGroups()
{
    // Channel names are unique in a group: the first line of each channel, by work mode and group.
    std::map<std::array<int, 3>, int> firstLine;
    std::map<std::pair<int, int>, std::pair<int, bool>> groups; // first line, holds a numbered channel
    const int channelColumn = at_[std::size_t(Column::Channel)] + 1;
    for (const RowData& row : rows_) {
        if (row.mode < 0 || row.group == 0 || row.id == 0)
            continue;
        const auto [it, added] = firstLine.try_emplace({row.mode, row.group, row.id}, row.line);
        if (!added)
            problemAt(row.line, channelColumn,
                      t(ExchangeText::DuplicateChannel).arg(GetCHName(row.id)).arg(it->second));
        auto& group = groups.try_emplace({row.mode, row.group}, row.line, false).first->second;
        group.second = group.second || row.id <= kNumberedChannels;
    }
    // A valid group keeps at least one numbered channel, as the channel window sees to.
    for (const auto& [key, group] : groups)
        if (!group.second && doc_.Data.Opt.GroupValid[key.first][key.second] != 0)
            problemAtLine(group.first,
                          t(ExchangeText::NoNumberedChannel)
                              .arg(GroupLetter(static_cast<int16_t>(key.second)), WorkModeName(key.first)));
}

void CsvImporter::apply()
{
    auto work = std::make_unique<RadioDocument>(doc_);
    std::vector<std::pair<int, int>> named;
    for (const RowData& row : rows_)
        if (std::find(named.begin(), named.end(), std::pair{row.mode, row.group}) == named.end())
            named.emplace_back(row.mode, row.group);

    for (const std::pair<int, int>& place : named) {
        // Plain names, not a structured binding: the lambda below captures them.
        const int mode = place.first;
        const int group = place.second;
        // The rows of the group, and the channels it holds where the radio keeps none (HF I's
        // M1-M6): no list writes those, so a list does not take them away either.
        struct Entry {
            const RowData* row = nullptr;
            int keptSlot = 0;
        };
        std::vector<Entry> incoming;
        for (const RowData& row : rows_)
            if (row.mode == mode && row.group == group)
                incoming.push_back({&row, 0});
        const int oldCount = ChannelCountOf(doc_, mode, group);
        for (int slot = 1; slot <= oldCount; ++slot)
            if (!RadioHoldsPlace(mode, group, doc_.Channels[mode][slot][group].ChId))
                incoming.push_back({nullptr, slot});
        // Channels the group already had keep their place in the list and what the file does
        // not carry (encode tone, transmit frequency, reserved words); new ones follow in file order.
        const auto slotOf = [&](const Entry& e) {
            const int slot = e.row ? FindChannelSlot(doc_, mode, group, e.row->id) : e.keptSlot;
            return slot ? slot : oldCount + 1;
        };
        std::stable_sort(incoming.begin(), incoming.end(),
                         [&](const Entry& a, const Entry& b) { return slotOf(a) < slotOf(b); });
        work->Data.ChannelCount[mode][group] = 0;
        for (const Entry& entry : incoming) {
            if (!entry.row) {
                const int16_t count = ++work->Data.ChannelCount[mode][group];
                work->Channels[mode][count][group] = doc_.Channels[mode][entry.keptSlot][group];
                continue;
            }
            const RowData* row = entry.row;
            // Rows reach here only when every one of them passed its checks.
            AddChannel(*work, row->id, mode, group, row->frequency.value_or(Frequency()));
            ChannelRecord& ch = work->Channels[mode][work->Data.ChannelCount[mode][group]][group];
            if (const int oldSlot = FindChannelSlot(doc_, mode, group, row->id)) {
                const ChannelRecord& old = doc_.Channels[mode][oldSlot][group];
                const ChannelFrequency typedFreq = ch.RxFreq;
                ch = old;
                // The same frequency keeps its stored digits, so an unchanged list changes nothing.
                if (!showsAs(old.RxFreq, row->frequency.value_or(Frequency())))
                    ch.RxFreq = typedFreq;
            }
            for (int c = int(Column::FirstDetail); c < kColumnCount; ++c)
                if (row->values[std::size_t(c)])
                    DetailValue(ch, detailFieldOf(Column(c))) = *row->values[std::size_t(c)];
        }
        RevalidateGroupReferences(*work, mode, group);
    }
    doc_ = *work;
}

void CsvImporter::merge()
{
    auto work = std::make_unique<RadioDocument>(doc_);
    for (const RowData& row : rows_) {
        const Frequency frequency = row.frequency.value_or(Frequency());
        int slot = FindChannelSlot(*work, row.mode, row.group, row.id);
        if (slot != 0) {
            ++overwritten_;
            // The same frequency keeps its stored digits, as a typed one does.
            ChannelRecord& ch = work->Channels[row.mode][slot][row.group];
            if (!showsAs(ch.RxFreq, frequency))
                ch.RxFreq = ChannelFrequency::of(frequency);
        } else {
            AddChannel(*work, row.id, row.mode, row.group, frequency);
            slot = work->Data.ChannelCount[row.mode][row.group];
        }
        ChannelRecord& ch = work->Channels[row.mode][slot][row.group];
        for (int c = int(Column::FirstDetail); c < kColumnCount; ++c)
            if (row.values[std::size_t(c)])
                DetailValue(ch, detailFieldOf(Column(c))) = *row.values[std::size_t(c)];
    }
    if (!rows_.empty())
        RevalidateGroupReferences(*work, rows_.front().mode, rows_.front().group);
    doc_ = *work;
}

ChannelCsvImport CsvImporter::run(const QByteArray& bytes)
{
    QString text = DecodeCsvText(bytes);
    // A spreadsheet's column of frequencies pasted without its caption: one frequency a line,
    // "28,0150" included, so a comma is no separator there.
    const bool bareColumn =
        target_ && ParseFrequency(text.section(QLatin1Char('\n'), 0, 0).trimmed(), DecimalMarks::PointOrComma);
    QList<CsvRecord> records;
    if (const int openLine = SplitCsv(text, bareColumn ? QLatin1Char('\t') : DetectCsvSeparator(text), records)) {
        problemAtLine(openLine, t(ExchangeText::UnclosedQuote));
        return result_;
    }
    if (bareColumn)
        records.prepend(CsvRecord{0, {columnName(Column::Frequency, kEnglish)}});
    if (records.isEmpty()) {
        problemAtLine(1, t(ExchangeText::NoHeader));
        return result_;
    }
    if (!readHeader(records.first()))
        return result_;
    if (records.size() == 1) {
        problemAtLine(records.first().line, t(ExchangeText::NoRows));
        return result_;
    }
    for (qsizetype i = 1; i < records.size(); ++i)
        readRow(records[i]);
    if (!target_)
        checkGroups();
    if (failed())
        return result_;
    if (target_)
        merge();
    else
        apply();
    result_.imported = true;
    result_.channels = int(rows_.size());
    return result_;
}

} // namespace

QString CsvCell(const QString& text)
{
    if (!text.contains(QLatin1Char(',')) && !text.contains(QLatin1Char('"')) && !text.contains(QLatin1Char('\n')) &&
        !text.contains(QLatin1Char('\r')) && !text.contains(QLatin1Char('\t')))
        return text;
    QString quoted = text;
    quoted.replace(QLatin1Char('"'), QStringLiteral("\"\""));
    return QLatin1Char('"') + quoted + QLatin1Char('"');
}

QString ChannelDetailText(const ChannelRecord& ch, DetailField field, int language)
{
    ChannelRecord copy = ch;
    const int16_t value = DetailValue(copy, field);
    if (field == DetailField::Mode)
        return ModeName(value);
    if (field == DetailField::Tsq)
        return ToneCodeText(value);
    if (!IsNumberedList(field)) {
        const QStringList entries = FixedListEntries(field, language);
        return entries[FixedListPosition(value, int(entries.size()))];
    }
    if (value >= 1 && value <= numberedLimitOf(field))
        return QString::number(value);
    return Text(ChannelText::Off, language);
}

namespace {
QString headerLine(QChar separator)
{
    QStringList header;
    for (int c = 0; c < kColumnCount; ++c)
        header << CsvCell(columnName(Column(c), kEnglish));
    return header.join(separator);
}

QString rowLine(const ChannelRecord& ch, int mode, int group, QChar separator)
{
    QStringList cells{WorkModeName(mode), GroupLetter(static_cast<int16_t>(group)), GetCHName(ch.ChId),
                      CsvCell(frequencyShown(ch.RxFreq, mode))};
    for (int c = int(Column::FirstDetail); c < kColumnCount; ++c)
        cells << CsvCell(cellOf(ch, Column(c)));
    return cells.join(separator);
}
} // namespace

QString ChannelRowsToText(const RadioDocument& doc, int mode, int group, const std::vector<int>& ids)
{
    QStringList lines{headerLine(QLatin1Char('\t'))};
    for (int id : ids)
        if (const int slot = FindChannelSlot(doc, mode, group, id))
            lines << rowLine(doc.Channels[mode][slot][group], mode, group, QLatin1Char('\t'));
    return lines.join(QLatin1Char('\n')) + QLatin1Char('\n');
}

ChannelPaste PasteChannelRows(const QByteArray& text, RadioDocument& doc, int language, const PasteTarget& target)
{
    ChannelPaste paste;
    if (target.mode < kModeCB || target.mode > kModeHF || target.group < 1 || target.group > kMemoryView) {
        paste.import.problems << Text(GridText::PasteNothing, language);
        return paste;
    }
    CsvImporter importer(doc, language, target);
    paste.import = importer.run(text);
    paste.overwritten = importer.overwritten();
    if (paste.import.imported)
        paste.rows = importer.pastedRows();
    return paste;
}

QByteArray ChannelsToCsv(const RadioDocument& doc)
{
    QStringList lines{headerLine(QLatin1Char(','))};

    for (int mode = kModeCB; mode <= kModeHF; ++mode) {
        for (int group = 1; group <= kGroupCount; ++group) {
            std::vector<const ChannelRecord*> channels;
            const int count = ChannelCountOf(doc, mode, group);
            for (int slot = 1; slot <= count; ++slot)
                channels.push_back(&doc.Channels[mode][slot][group]);
            std::stable_sort(channels.begin(), channels.end(),
                             [](const ChannelRecord* a, const ChannelRecord* b) { return a->ChId < b->ChId; });
            // A place the radio cannot hold is no channel of the radio's.
            for (const ChannelRecord* ch : channels)
                if (RadioHoldsPlace(mode, group, ch->ChId))
                    lines << rowLine(*ch, mode, group, QLatin1Char(','));
        }
    }
    return (lines.join(QStringLiteral("\r\n")) + QStringLiteral("\r\n")).toUtf8();
}

ChannelListFile ReadChannelListFile(const QString& path, QByteArray& bytes)
{
    qint64 size = 0;
    if (!ReadRegularFile(path, kMaxChannelListBytes, bytes, &size))
        return ChannelListFile::Unreadable;
    if (size > kMaxChannelListBytes) {
        bytes.clear();
        return ChannelListFile::TooLarge;
    }
    return ChannelListFile::Read;
}

QString ChannelListTooLargeText(int language)
{
    return Text(ExchangeText::TooLarge, language).arg(kMaxChannelListBytes / (1024 * 1024));
}

ChannelCsvImport ImportChannelsFromCsv(const QByteArray& csv, RadioDocument& doc, int language)
{
    return CsvImporter(doc, language).run(csv);
}

QString ImportRefusedText(const ChannelCsvImport& result, int language, int maxProblems)
{
    QStringList lines{Text(ExchangeText::ImportRefused, language)};
    const int shown = std::min<int>(maxProblems, int(result.problems.size()));
    lines << result.problems.mid(0, shown);
    const qsizetype more = result.problems.size() - shown + result.unlistedProblems;
    if (more > 0)
        lines << Text(ExchangeText::MoreProblems, language).arg(more);
    return lines.join(QLatin1Char('\n'));
}
