#pragma once

#include "document/DataRecord.h"
#include "document/Frequency.h"
#include "files/ForeignCsv.h"

#include <QList>
#include <QString>
#include <QStringList>

#include <memory>

// What the radio makes of another program's channels: each row taken as it stood, changed to
// fit, or left out and why, and the document as the import would leave it. The import goes
// into one numbered group of a work mode and replaces that group's numbered channels; a row
// whose location is 41..46 replaces that memory channel of the group.

struct ForeignImportRequest {
    int mode = kModeCB;
    int group = 1; // 1..10 (1..9 for HF)
    // The radio has one Tx Offset for every REP channel. False: the import sets it to the
    // list's shift (the one most of its REP rows need, on a tie the first such row's); true:
    // the radio keeps its own. Either way a row that needs another shift is left out.
    bool keepTxOffset = false;
};

enum class ImportOutcome { Taken, Changed, LeftOut };
struct ImportRow {
    int line = 0;
    QString source; // how the file names the row: its location, else its frequency cell
    ImportOutcome outcome = ImportOutcome::Taken;
    int channel = 0; // 1..46 in the group, 0 when left out
    Frequency frequency;
    QStringList changes; // what was changed to fit or not stored
    QString why;         // why the row was left out
    // The channel's fields as the radio keeps them.
    int16_t modulation = 0;
    int16_t toneCode = 0;
    int16_t shift = 0;
    int16_t scan = 1;
    Frequency neededOffset; // the repeater shift the row transmits with; 0 for none
};

struct ForeignImport {
    ChannelListFormat format = ChannelListFormat::Spreadsheet;
    QString problem; // the whole file refused: nothing changes
    QList<ImportRow> rows;
    int replaced = 0;           // numbered channels the group had
    int32_t txOffsetBefore = 0; // the radio's Tx Offset (100 Hz units) before and after
    int32_t txOffsetAfter = 0;
    int movedElsewhere = 0;                // REP channels outside the import that a new offset moves
    std::shared_ptr<RadioDocument> result; // the document after the import; null when refused
    int count(ImportOutcome outcome) const;
    // Anything but rows taken as they stood: the command-line tool then wants --accept-changes.
    bool holdsChanges() const
    {
        return count(ImportOutcome::Changed) + count(ImportOutcome::LeftOut) > 0 || txOffsetAfter != txOffsetBefore;
    }
};

ForeignImport ImportForeignChannels(const QList<ForeignChannel>& channels, const RadioDocument& doc,
                                    const ForeignImportRequest& request, int language);

// The report in a language: the Tx Offset change first, heading, one line per row, the summary
// and what is replaced.
QStringList ForeignImportReportLines(const ForeignImport& import, const ForeignImportRequest& request, int language);
// One row as the report writes it.
QString ImportRowText(const ImportRow& row, int language);
// How the report names a format.
QString FormatName(ChannelListFormat format, int language);
