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
    // Cells past the header's columns: a decimal comma in a comma-separated file not quoted,
    // which would shift every cell after it.
    bool extraCells = false;
};

// The file's table: its format as the header line tells it, the header and the rows. A file
// that cannot be read as a table has `problem` set.
struct ForeignTable {
    ChannelListFormat format = ChannelListFormat::Spreadsheet;
    QStringList headers;
    QList<CsvRecord> rows;
    QString problem;
};
// "#" lines are comments; a byte-order mark may lead; comma, semicolon or tab separate.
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
