#include "files/CsvText.h"

#include <QStringDecoder>

#include <algorithm>
#include <utility>

// Splits CSV text into records as a spreadsheet writes them: cells in double quotes may hold
// the separator, doubled quotes and line breaks; unquoted cells are trimmed. Blank lines are
// skipped. Returns the line of an unclosed quote, 0 when all is well.
int SplitCsv(const QString& text, QChar separator, QList<CsvRecord>& records)
{
    int line = 1;
    CsvRecord record{1, {}};
    QString cell;
    bool quoted = false;    // inside quotes
    bool wasQuoted = false; // the current cell had quotes: it is not trimmed
    int quoteLine = 0;
    const auto endCell = [&] {
        record.cells << (wasQuoted ? cell : cell.trimmed());
        cell.clear();
        wasQuoted = false;
    };
    const auto endRecord = [&] {
        endCell();
        const bool blank = record.cells.size() == 1 && record.cells.first().isEmpty();
        if (!blank)
            records << record;
        record = CsvRecord{line, {}};
    };
    // Runs of plain characters go into the cell at once: a list of thousands of rows is read
    // by slices, not a character at a time.
    const QStringView all(text);
    const qsizetype size = all.size();
    const auto runEnd = [&](qsizetype from, auto stopsAt) {
        while (from < size && !stopsAt(all[from]))
            ++from;
        return from;
    };
    for (qsizetype i = 0; i < size; ++i) {
        const QChar c = all[i];
        if (quoted) {
            if (c == QLatin1Char('"')) {
                if (i + 1 < size && all[i + 1] == QLatin1Char('"')) {
                    cell += c;
                    ++i;
                } else {
                    quoted = false;
                }
            } else {
                if (c == QLatin1Char('\n'))
                    ++line;
                const qsizetype end =
                    runEnd(i + 1, [](QChar next) { return next == QLatin1Char('"') || next == QLatin1Char('\n'); });
                cell += all.sliced(i, end - i);
                i = end - 1;
            }
            continue;
        }
        const auto blankSoFar = [&cell] {
            return std::all_of(cell.cbegin(), cell.cend(), [](QChar ch) { return ch.isSpace(); });
        };
        if (c == QLatin1Char('"') && blankSoFar()) {
            cell.clear();
            quoted = true;
            wasQuoted = true;
            quoteLine = line;
        } else if (c == separator) {
            endCell();
        } else if (c == QLatin1Char('\r') || c == QLatin1Char('\n')) {
            if (c == QLatin1Char('\r') && i + 1 < size && all[i + 1] == QLatin1Char('\n'))
                ++i;
            ++line;
            endRecord();
        } else if (wasQuoted) {
            // After a quoted cell's closing quote only what is not blank counts.
            if (!c.isSpace())
                cell += c;
        } else {
            const qsizetype end = runEnd(i + 1, [separator](QChar next) {
                return next == QLatin1Char('"') || next == separator || next == QLatin1Char('\r') ||
                       next == QLatin1Char('\n');
            });
            cell += all.sliced(i, end - i);
            i = end - 1;
        }
    }
    if (quoted)
        return quoteLine;
    endRecord();
    return 0;
}

QChar DetectCsvSeparator(const QString& text)
{
    const QString first = text.section(QLatin1Char('\n'), 0, 0);
    const qsizetype commas = first.count(QLatin1Char(','));
    const qsizetype semicolons = first.count(QLatin1Char(';'));
    const qsizetype tabs = first.count(QLatin1Char('\t'));
    if (semicolons > commas && semicolons >= tabs)
        return QLatin1Char(';');
    if (tabs > commas && tabs > semicolons)
        return QLatin1Char('\t');
    return QLatin1Char(',');
}

// UTF-8 as written by this program and most tools; a spreadsheet on a Chinese system saves
// its CSV in GB18030 instead, which is taken when the bytes are no UTF-8. "Unicode text" of a
// spreadsheet is UTF-16, always with a byte-order mark.
QString DecodeCsvText(const QByteArray& bytes)
{
    for (const auto& [bom, encoding] : {std::pair{QByteArrayLiteral("\xff\xfe"), QStringConverter::Utf16LE},
                                        std::pair{QByteArrayLiteral("\xfe\xff"), QStringConverter::Utf16BE}}) {
        if (bytes.startsWith(bom)) {
            QStringDecoder utf16(encoding);
            return utf16.decode(bytes.mid(bom.size()));
        }
    }
    QStringDecoder utf8(QStringDecoder::Utf8);
    QString text = utf8.decode(bytes);
    if (utf8.hasError()) {
        QStringDecoder chinese("GB18030");
        if (chinese.isValid()) {
            const QString other = chinese.decode(bytes);
            if (!chinese.hasError())
                text = other;
        }
    }
    if (text.startsWith(QChar(0xFEFF)))
        text.remove(0, 1);
    return text;
}
