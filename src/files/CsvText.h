#pragma once

#include <QByteArray>
#include <QChar>
#include <QList>
#include <QString>
#include <QStringList>

// Reading the text of a channel list as spreadsheets and other programs write it: the bytes'
// encoding, the separator and the cells. Shared by this program's own list and the files of
// other programs.

struct CsvRecord {
    int line = 0;
    QStringList cells;
};

// Splits CSV text into records as a spreadsheet writes them: cells in double quotes may hold
// the separator, doubled quotes and line breaks; unquoted cells are trimmed. Blank lines are
// skipped. Returns the line of an unclosed quote, 0 when all is well.
int SplitCsv(const QString& text, QChar separator, QList<CsvRecord>& records);

// The separator of the first line: a spreadsheet set to a decimal comma writes ";".
QChar DetectCsvSeparator(const QString& text);

// UTF-8 (a byte-order mark dropped), GB18030 when the bytes are no UTF-8, UTF-16 with its mark.
QString DecodeCsvText(const QByteArray& bytes);
