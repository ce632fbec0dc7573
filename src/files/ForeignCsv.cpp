/*
 * Reads another program's channel list from CSV bytes into a ForeignTable, and then into
 * ForeignChannel rows that keep each cell as text. ReadForeignTable decodes the text and takes the
 * separator from the first line that is not a comment. It splits the records, skips leading
 * comment records until one carries captions, and names the format from that header through
 * formatOf. GuessColumnMap and ParseColumnMap build the column map a spreadsheet needs.
 * ForeignChannels then reads each row by the fixed CHIRP or commercial captions, or through that
 * map, turning commercial and spreadsheet words into CHIRP's.
 */
#include "files/ForeignCsv.h"

#include "i18n/ExchangeTexts.h"
#include "i18n/ForeignTexts.h"
#include "i18n/Texts.h"

#include <QRegularExpression>

namespace {

// Indexed by ForeignField's value, so its order must follow the enum: index 1 is Frequency, whose
// key is "Freq". GuessColumnMap matches captions against these keys before the aliases, and
// ParseColumnMap matches map keys against them.
constexpr const char* kFieldKeys[kForeignFieldCount] = {"Location", "Freq", "Duplex", "Offset", "TxFreq", "Mode",
                                                        "Tone",     "DCS",  "Skip",   "Name",   "Power"};

// Other captions a spreadsheet gives these fields, for the mapping's first guess.
struct FieldAlias {
    ForeignField field;
    const char* caption;
};
// GuessColumnMap checks these in order, for each caption, and only for a field that no column to
// its left has claimed. "Tx" and "TX Freq" both give TxFrequency.
constexpr FieldAlias kAliases[] = {
    {ForeignField::Location, "Channel"},
    {ForeignField::Location, "Ch"},
    {ForeignField::Location, "Memory"},
    {ForeignField::Location, "#"},
    {ForeignField::Frequency, "Frequency"},
    {ForeignField::Frequency, "RX Freq"},
    {ForeignField::Frequency, "Rx"},
    {ForeignField::Frequency, "MHz"},
    {ForeignField::Duplex, "Shift"},
    {ForeignField::TxFrequency, "TX Freq"},
    {ForeignField::TxFrequency, "Tx"},
    {ForeignField::Mode, "Modulation"},
    {ForeignField::Tone, "CTCSS"},
    {ForeignField::Tone, "QT"},
    {ForeignField::Dcs, "DQT"},
    {ForeignField::Name, "Label"},
};

// Compares whole captions, ignoring case but not surrounding spaces: a header " Location" does not
// match here, though GuessColumnMap, which trims, would take it.
bool hasColumn(const QStringList& headers, const char* caption)
{
    return headers.contains(QLatin1String(caption), Qt::CaseInsensitive);
}

// The order of the tests decides a header that fits more than one. The own program's work-mode
// column, in either language, makes it Own even beside CHIRP's columns. CHIRP needs all three
// captions. The commercial file has an empty first caption beside "Receive Frequency", and
// ForeignChannels reads its location from that untitled cell 0. Anything else is a spreadsheet,
// read through a column map.
ChannelListFormat formatOf(const QStringList& headers)
{
    // Both languages are tried whatever language the user reads, so a file saved under either one
    // is recognised.
    for (int language : {kEnglish, kChinese})
        if (hasColumn(headers, Text(ExchangeText::ColumnWorkMode, language).toUtf8().constData()))
            return ChannelListFormat::Own;
    if (hasColumn(headers, "Location") && hasColumn(headers, "Frequency") && hasColumn(headers, "Duplex"))
        return ChannelListFormat::Chirp;
    if (!headers.isEmpty() && headers.first().isEmpty() && hasColumn(headers, "Receive Frequency"))
        return ChannelListFormat::Commercial;
    return ChannelListFormat::Spreadsheet;
}

// A record whose first cell starts with "#", as CHIRP and many tools write comment lines.
bool isCommentRecord(const CsvRecord& record)
{
    // Trimming lets " #" count as a comment too. A record with no cells is never a comment.
    return !record.cells.isEmpty() && record.cells.first().trimmed().startsWith(QLatin1Char('#'));
}

// A record that starts with "#" and still names the columns of a known format or a frequency
// column is a header whose first caption is "#" (a spreadsheet's column of numbers).
bool holdsCaptions(const QStringList& cells)
{
    // A "#" record counts as a header when formatOf knows its captions, or when the guessed map
    // finds a frequency column. For example, "#,Frequency,Mode" gives Frequency column 1 and is
    // the header. A lone "#" matches only the Location alias, so it is skipped.
    return formatOf(cells) != ChannelListFormat::Spreadsheet || GuessColumnMap(cells).at(ForeignField::Frequency) >= 0;
}

// A spreadsheet's cell of a tone may carry its unit: "88.5 Hz".
QString withoutUnit(const QString& cell, const char* unit)
{
    // Only a unit at the end is dropped, in any case. " 88.5 Hz " trims to "88.5 Hz", loses "Hz"
    // and is trimmed again to "88.5". A cell without the unit comes back only trimmed.
    QString text = cell.trimmed();
    if (text.endsWith(QLatin1String(unit), Qt::CaseInsensitive))
        text.chop(qsizetype(qstrlen(unit)));
    return text.trimmed();
}

// The commercial programmer's words in CHIRP's.
QString commercialDuplex(const QString& cell)
{
    // Words are compared trimmed and in lower case. Simplex and an empty cell both become CHIRP's
    // empty duplex, meaning no shift.
    const QString word = cell.trimmed().toLower();
    if (word == QLatin1String("minus") || word == QLatin1String("-"))
        return QStringLiteral("-");
    if (word == QLatin1String("plus") || word == QLatin1String("+"))
        return QStringLiteral("+");
    if (word == QLatin1String("split"))
        return QStringLiteral("split");
    if (word == QLatin1String("simplex") || word.isEmpty())
        return QString();
    return cell.trimmed(); // kept as found: the report says it is not understood
}

QString commercialToneMode(const QString& cell)
{
    // Spaces are removed before comparing, so "T Sql" reads "tsql" and gives "TSQL", and "DCS"
    // becomes CHIRP's "DTCS". An unknown word comes back trimmed in its own case, so the import
    // can name it when it refuses the row.
    QString word = cell.trimmed().toLower();
    word.remove(QLatin1Char(' '));
    if (word.isEmpty() || word == QLatin1String("none") || word == QLatin1String("off"))
        return QString();
    if (word == QLatin1String("tone"))
        return QStringLiteral("Tone");
    if (word == QLatin1String("tsql"))
        return QStringLiteral("TSQL");
    if (word == QLatin1String("dcs"))
        return QStringLiteral("DTCS");
    return cell.trimmed();
}

QString commercialSkip(const QString& cell)
{
    // Unlike duplex and tone mode, an unknown word here is not passed on. It becomes "", no skip,
    // and so is never reported.
    const QString word = cell.trimmed().toLower();
    if (word == QLatin1String("s") || word == QLatin1String("skip"))
        return QStringLiteral("S");
    if (word == QLatin1String("p") || word == QLatin1String("pskip") || word == QLatin1String("priority"))
        return QStringLiteral("P");
    return QString();
}

} // namespace

QString ForeignFieldKey(ForeignField field)
{
    // The cast relies on ForeignField's values running from 0 to kForeignFieldCount - 1 in
    // kFieldKeys order.
    return QLatin1String(kFieldKeys[std::size_t(field)]);
}

ForeignTable ReadForeignTable(const QByteArray& bytes, int language)
{
    ForeignTable table;
    const QString text = DecodeCsvText(bytes);
    // The separator is the header's or a row's: comment lines before them may hold any
    // punctuation.
    QString firstLine;
    // Lines are split on "\n" only. The first non-blank line is kept as a fallback, then replaced
    // by the first non-blank line that does not start with "#". For example, "#
    // a;b\nLocation,Frequency" decides on "Location,Frequency". A file of nothing but comments
    // falls back to its first comment line.
    for (const QString& line : text.split(QLatin1Char('\n'))) {
        const QString trimmed = line.trimmed();
        if (!trimmed.isEmpty() && firstLine.isEmpty())
            firstLine = line;
        if (!trimmed.isEmpty() && !trimmed.startsWith(QLatin1Char('#'))) {
            firstLine = line;
            break;
        }
    }
    table.separator = DetectCsvSeparator(firstLine);
    // Records first, comments after: a "#" at the start of a line inside a quoted cell is
    // part of the cell.
    QList<CsvRecord> records;
    // A nonzero result from SplitCsv means a quote never closed. Its number goes into the message,
    // and the table comes back with no headers or rows.
    if (const int open = SplitCsv(text, table.separator, records)) {
        table.problem = Text(ForeignText::UnclosedQuote, language).arg(open);
        return table;
    }
    qsizetype header = 0;
    // Only comment records without captions are skipped. The first record that is not a comment is
    // the header, whatever it holds.
    while (header < records.size() && isCommentRecord(records[header]) && !holdsCaptions(records[header].cells))
        ++header;
    // Reached for an empty file as well as for one holding nothing but comment lines.
    if (header == records.size()) {
        table.problem = Text(ForeignText::NoHeader, language);
        return table;
    }
    table.headers = records[header].cells;
    // Comment records after the header stay among the rows; ForeignChannels marks them, so the
    // report can list them.
    table.rows = records.mid(header + 1);
    table.format = formatOf(table.headers);
    // The headers and format are still filled in, so a caller can show them beside the problem.
    if (table.rows.isEmpty())
        table.problem = Text(ForeignText::NoRows, language);
    return table;
}

// Columns are walked left to right, and a field keeps the first column that matches it. With
// headers "Ch", "Freq" and "RX Freq", Location is 0 through its alias and Frequency is 1 through
// its key. Column 2 is ignored because Frequency is already set.
ColumnMap GuessColumnMap(const QStringList& headers)
{
    ColumnMap map;
    for (int i = 0; i < headers.size(); ++i) {
        const QString caption = headers[i].trimmed();
        for (int f = 0; f < kForeignFieldCount; ++f)
            if (map.column[std::size_t(f)] < 0 &&
                caption.compare(QLatin1String(kFieldKeys[f]), Qt::CaseInsensitive) == 0)
                map.column[std::size_t(f)] = i;
        for (const FieldAlias& alias : kAliases)
            if (map.at(alias.field) < 0 && caption.compare(QLatin1String(alias.caption), Qt::CaseInsensitive) == 0)
                map.at(alias.field) = i;
    }
    return map;
}

std::optional<ColumnMap> ParseColumnMap(const QString& spec, const QStringList& headers, int language, QString& problem)
{
    QStringList keys;
    for (const char* key : kFieldKeys)
        keys << QLatin1String(key);
    ColumnMap map;
    // Entries are split on commas, and empty ones are dropped. An entry without "=", or with "="
    // first (at <= 0), stops the parse.
    for (const QString& entry : spec.split(QLatin1Char(','), Qt::SkipEmptyParts)) {
        const qsizetype at = entry.indexOf(QLatin1Char('='));
        if (at <= 0) {
            problem = Text(ForeignText::MapBadEntry, language).arg(entry);
            return std::nullopt;
        }
        // "Freq = RX Freq" gives key "Freq" and caption "RX Freq" once trimmed. With headers "Ch"
        // and "RX Freq", that maps Frequency to column 1.
        const QString key = entry.left(at).trimmed();
        const QString caption = entry.mid(at + 1).trimmed();
        int field = -1;
        // There is no break, but the keys are distinct, so at most one matches.
        for (int f = 0; f < kForeignFieldCount; ++f)
            if (key.compare(keys[f], Qt::CaseInsensitive) == 0)
                field = f;
        if (field < 0) {
            problem = Text(ForeignText::MapUnknownField, language).arg(key, keys.join(QStringLiteral(", ")));
            return std::nullopt;
        }
        int column = -1;
        // The first header with that caption wins if captions repeat.
        for (int i = 0; i < headers.size() && column < 0; ++i)
            if (headers[i].trimmed().compare(caption, Qt::CaseInsensitive) == 0)
                column = i;
        if (column < 0) {
            problem = Text(ForeignText::MapUnknownColumn, language).arg(caption, headers.join(QStringLiteral(", ")));
            return std::nullopt;
        }
        // A later entry for the same field overrides an earlier one. Fields no entry names stay
        // -1; the guessed map is not merged in.
        map.column[std::size_t(field)] = column;
    }
    // A map is refused unless it names a frequency, since no row can be read without one.
    if (map.at(ForeignField::Frequency) < 0) {
        problem = Text(ForeignText::MapNoFrequency, language);
        return std::nullopt;
    }
    return map;
}

QList<ForeignChannel> ForeignChannels(const ForeignTable& table, const ColumnMap& map)
{
    QList<ForeignChannel> channels;
    // Looks up the untrimmed header captions, ignoring case, taking the first match and giving -1
    // for none. It is run again for each field of each row.
    const auto indexOf = [&](const char* caption) {
        for (int i = 0; i < table.headers.size(); ++i)
            if (table.headers[i].compare(QLatin1String(caption), Qt::CaseInsensitive) == 0)
                return i;
        return -1;
    };
    for (const CsvRecord& record : table.rows) {
        // Both an absent column (-1) and a row too short to reach it read as an empty cell,
        // because QList::value gives a default for an index out of range.
        const auto cell = [&](int index) { return index < 0 ? QString() : record.cells.value(index).trimmed(); };
        const auto named = [&](const char* caption) { return cell(indexOf(caption)); };
        ForeignChannel ch;
        ch.line = record.line;
        ch.cellCount = int(record.cells.size());
        ch.headerCount = int(table.headers.size());
        if (isCommentRecord(record))
            ch.comment = record.cells.first().trimmed();
        // A decimal comma not quoted leaves no trace but the count: "1,29,6000," under three
        // columns ends in an empty cell like any CHIRP row.
        const bool comma = table.separator == QLatin1Char(',');
        // In a comma-separated file, any cell past the header marks the row. Under ";" or tabs,
        // only a nonempty one does. A tab row of four cells under three headers whose last cell is
        // empty stays None.
        for (qsizetype i = table.headers.size(); i < record.cells.size(); ++i)
            if (comma || !record.cells[i].isEmpty())
                ch.extraCells = comma ? ForeignChannel::ExtraCells::Comma : ForeignChannel::ExtraCells::Values;
        switch (table.format) {
        case ChannelListFormat::Chirp:
            ch.location = named("Location");
            ch.frequency = named("Frequency");
            ch.duplex = named("Duplex");
            ch.offset = named("Offset");
            ch.toneMode = named("Tone");
            ch.rTone = named("rToneFreq");
            ch.cTone = named("cToneFreq");
            ch.dtcsCode = named("DtcsCode");
            ch.dtcsPolarity = named("DtcsPolarity");
            ch.rxDtcsCode = named("RxDtcsCode");
            ch.crossMode = named("CrossMode");
            ch.mode = named("Mode");
            ch.skip = named("Skip");
            ch.name = named("Name");
            ch.power = named("Power");
            break;
        case ChannelListFormat::Commercial: {
            // The commercial file's first column has no caption, so the location is read by
            // position. For "split", the transmit frequency goes into offset, where CHIRP's split
            // rows keep it.
            ch.location = cell(0);
            ch.frequency = withoutUnit(named("Receive Frequency"), "MHz");
            ch.duplex = commercialDuplex(named("Offset Direction"));
            if (ch.duplex == QLatin1String("split"))
                ch.offset = withoutUnit(named("Transmit Frequency"), "MHz");
            else
                ch.offset = named("Offset Frequency");
            ch.toneMode = commercialToneMode(named("Tone Mode"));
            // The file's one CTCSS value serves as both the transmit tone and the tone squelch,
            // and its one DCS value as both codes.
            ch.rTone = ch.cTone = withoutUnit(named("CTCSS"), "Hz");
            ch.dtcsCode = ch.rxDtcsCode = named("DCS");
            ch.dtcsPolarity = named("DCS Polarity");
            ch.mode = named("Operating Mode");
            ch.skip = commercialSkip(named("Skip"));
            ch.name = named("Name");
            ch.power = named("Tx Power");
            break;
        }
        case ChannelListFormat::Spreadsheet:
        // Own is read through the map passed in, like any spreadsheet.
        case ChannelListFormat::Own: {
            const auto field = [&](ForeignField f) { return cell(map.at(f)); };
            ch.location = field(ForeignField::Location);
            ch.frequency = withoutUnit(field(ForeignField::Frequency), "MHz");
            ch.duplex = commercialDuplex(field(ForeignField::Duplex));
            ch.offset = field(ForeignField::Offset);
            ch.txFrequency = withoutUnit(field(ForeignField::TxFrequency), "MHz");
            // A spreadsheet's tone is the channel's tone squelch; a DCS code its code.
            const QString tone = withoutUnit(field(ForeignField::Tone), "Hz");
            const QString dcs = field(ForeignField::Dcs);
            // "off" in any case counts as an empty cell. When both a tone and a DCS code are
            // given, the tone wins and the code is dropped.
            const bool noTone = tone.isEmpty() || tone.compare(QLatin1String("off"), Qt::CaseInsensitive) == 0;
            const bool noDcs = dcs.isEmpty() || dcs.compare(QLatin1String("off"), Qt::CaseInsensitive) == 0;
            if (!noTone) {
                ch.toneMode = QStringLiteral("TSQL");
                ch.rTone = ch.cTone = tone;
            } else if (!noDcs) {
                ch.toneMode = QStringLiteral("DTCS");
                QString code = dcs;
                // "D023N" and "023N" as radios label their codes.
                code.remove(QRegularExpression(QStringLiteral("^[Dd]")));
                if (code.endsWith(QLatin1Char('N'), Qt::CaseInsensitive))
                    code.chop(1);
                else if (code.endsWith(QLatin1Char('I'), Qt::CaseInsensitive) ||
                         code.endsWith(QLatin1Char('R'), Qt::CaseInsensitive)) {
                    code.chop(1);
                    ch.dtcsPolarity = QStringLiteral("RR");
                }
                ch.dtcsCode = ch.rxDtcsCode = code;
            }
            ch.mode = field(ForeignField::Mode);
            ch.skip = commercialSkip(field(ForeignField::Skip));
            ch.name = field(ForeignField::Name);
            ch.power = field(ForeignField::Power);
            break;
        }
        }
        // A transmit frequency given beside a receive one is a split unless they agree.
        if (!ch.txFrequency.isEmpty() && ch.duplex.isEmpty()) {
            ch.duplex = QStringLiteral("split");
            ch.offset = ch.txFrequency;
        }
        channels << ch;
    }
    return channels;
}
