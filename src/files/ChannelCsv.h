#pragma once

#include "document/DataRecord.h"
#include "rules/ChannelRules.h"

#include <QByteArray>
#include <QStringList>

#include <vector>

// Channel lists as CSV for spreadsheets: one row per channel with named columns, the values
// in the texts of the channel window (English), the frequency in MHz with four decimals.

// A cell as CSV needs it: quoted (quotes doubled) when it holds a separator (comma, or the tab of
// copied rows), a quote or a line break.
QString CsvCell(const QString& text);

// Every channel of both work modes that the radio holds, by work mode, group and channel number
// (1..40, M1..M6). Memory channels are written under the group that holds them.
QByteArray ChannelsToCsv(const RadioDocument& doc);

// A detail field of a channel as the channel window's selector shows it, in a language.
QString ChannelDetailText(const ChannelRecord& ch, DetailField field, int language);

// Far more than the 920 channels a document holds, written out by any spreadsheet.
constexpr qint64 kMaxChannelListBytes = 4 * 1024 * 1024;
enum class ChannelListFile { Read, Unreadable, TooLarge };
// Reads a channel list of at most kMaxChannelListBytes from a regular file.
ChannelListFile ReadChannelListFile(const QString& path, QByteArray& bytes);
// Why a file over the limit is not read, naming the limit.
QString ChannelListTooLargeText(int language);

struct ChannelCsvImport {
    bool imported = false;
    int channels = 0;         // rows taken
    QStringList problems;     // one per refused cell or row, naming line and column; the first 100
    int unlistedProblems = 0; // problems found beyond those listed
    // Rows for a place where the radio keeps no channel (M1-M6 of HF I and HF J): left out, one
    // line each, while the other rows are taken.
    QStringList leftOut;
};

// Replaces in `doc` the channels of every work mode and group the CSV names, through the
// rules of the channel window: band and raster of the row's work mode, the lists of its
// selectors, channel names unique in a group, a valid group keeps a numbered channel, and
// the group's channel references re-validated afterwards. The group "MEM" stands for the
// memory channels of group A. Columns are found by their header (English or Chinese, any
// case, any order); a column left out keeps the value of a channel the group already had,
// else the value of a new channel. A row for a place the radio cannot hold is left out and
// named in `leftOut`. When any other row cannot be taken, `doc` is left unchanged and the
// problems say why, in the given language.
ChannelCsvImport ImportChannelsFromCsv(const QByteArray& csv, RadioDocument& doc, int language);

// The message that refuses an import: a first line, at most `maxProblems` problems and the
// count of the others. Cells are quoted with their control characters escaped.
QString ImportRefusedText(const ChannelCsvImport& result, int language, int maxProblems = 12);

// The channels of `ids` in one group (numbered 1..10; memory channels live in their group) as
// tab-separated rows with the export's header line: what Copy puts on the clipboard, for a
// spreadsheet or another copy of the program.
QString ChannelRowsToText(const RadioDocument& doc, int mode, int group, const std::vector<int>& ids);

// Where pasted rows go: grid rows of the group on show (1..10, or 11 for the memory view) of a
// work mode, from `firstRow` down, one row each.
struct PasteTarget {
    int mode = 0;
    int group = 1;
    int firstRow = 1;
};
struct ChannelPaste {
    ChannelCsvImport import;
    int overwritten = 0;   // channels the rows replace
    std::vector<int> rows; // the grid rows they went into
};
// Rows copied here, from another copy of the program or from a spreadsheet (header line with
// English or Chinese captions, tabs, commas or semicolons, "28,0150" too; a column of bare
// frequencies needs no header) put into the target's
// rows through the list reader and its rules; their own work mode, group and channel cells are
// not used. The group's other channels stay. `doc` is changed only when every row is taken.
ChannelPaste PasteChannelRows(const QByteArray& text, RadioDocument& doc, int language, const PasteTarget& target);
