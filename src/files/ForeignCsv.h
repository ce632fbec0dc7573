#pragma once

#include "files/CsvText.h"

#include <QByteArray>
#include <QList>
#include <QString>
#include <QStringList>

#include <array>
#include <optional>

// Channel lists of other programs: the open-source multi-radio programmer's CSV (CHIRP), the
// commercial programmer's CSV (RT Systems) and any spreadsheet with a header row, read into one
// row form that keeps the cells as the file wrote them, with that program's meaning. What the
// radio makes of a row is ForeignImport's.

enum class ChannelListFormat { Own, Chirp, Commercial, Spreadsheet };

// What a column of a spreadsheet can give, in the order the mapping window lists them.
enum class ForeignField { Location, Frequency, Duplex, Offset, TxFrequency, Mode, Tone, Dcs, Skip, Name, Power };
constexpr int kForeignFieldCount = 11;
// The field's key in a --map entry: "Location", "Freq", "Duplex", "Offset", "TxFreq", "Mode",
// "Tone", "DCS", "Skip", "Name", "Power".
QString ForeignFieldKey(ForeignField field);

// Which cell of a row gives each field; -1 for none.
struct ColumnMap {
    std::array<int, kForeignFieldCount> column;
    ColumnMap() { column.fill(-1); }
    int& at(ForeignField field) { return column[std::size_t(field)]; }
    int at(ForeignField field) const { return column[std::size_t(field)]; }
};

// One channel as the other program meant it, cells trimmed. The tone and duplex words are
// CHIRP's: a commercial file's "Minus" reads "-", its "T Sql" "TSQL".
struct ForeignChannel {
    int line = 0;
    QString location;
    QString frequency;   // receive MHz
    QString duplex;      // "", "+", "-", "split", "off"
    QString offset;      // MHz (a unit "kHz"/"MHz" may follow); the transmit MHz for "split"
    QString txFrequency; // a transmit frequency given on its own (commercial, spreadsheet)
    QString toneMode;    // "", "Tone", "TSQL", "DTCS", "DTCS-R", "TSQL-R", "Cross"
    QString rTone;       // Hz, the transmit tone
    QString cTone;       // Hz, the tone squelch
    QString dtcsCode;
    QString dtcsPolarity;
    QString rxDtcsCode;
    QString crossMode;
    QString mode;
    QString skip; // "", "S", "P"
    QString name;
    QString power;
    // More cells than the header has columns. In a comma-separated file an unquoted decimal
    // comma may have split a cell and shifted every cell after it, whether or not the cells past
    // the header are empty (CHIRP's rows end in empty cells, so emptiness is no sign either way);
    // in a file separated by ";" or tabs only values past the last column count.
    enum class ExtraCells { None, Comma, Values };
    ExtraCells extraCells = ExtraCells::None;
    int cellCount = 0;   // the record's cells
    int headerCount = 0; // the header's columns
    // The record's first cell when it starts with "#": a comment line, no channel.
    QString comment;
};

// The file's table: its format as the header line tells it, the header and the rows. A file
// that cannot be read as a table has `problem` set.
struct ForeignTable {
    ChannelListFormat format = ChannelListFormat::Spreadsheet;
    QChar separator = QLatin1Char(',');
    QStringList headers;
    QList<CsvRecord> rows; // every record after the header, comments included
    QString problem;
};
// A byte-order mark may lead; comma, semicolon or tab separate. The text is split into records
// first (a quoted cell may span lines and hold "#"), then records whose first cell starts with
// "#" are comments: before the header they are skipped unless they hold the header's captions
// ("#,Frequency,Mode" is a spreadsheet's header), after it they stay rows, each reported as a
// comment.
ForeignTable ReadForeignTable(const QByteArray& bytes, int language);

// The mapping a spreadsheet's captions suggest (a column named like a field or its key).
ColumnMap GuessColumnMap(const QStringList& headers);
// "Freq=Frequency,Mode=Modulation": FIELD=COLUMN entries, fields by key, columns by caption,
// both ignoring case. Empty with `problem` set when an entry is wrong or no frequency is named.
std::optional<ColumnMap> ParseColumnMap(const QString& spec, const QStringList& headers, int language,
                                        QString& problem);

// The rows in the common form: CHIRP and RT Systems files by their columns, a spreadsheet
// through `map`.
QList<ForeignChannel> ForeignChannels(const ForeignTable& table, const ColumnMap& map);
