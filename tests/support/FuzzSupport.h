#pragma once

#include "MemoryFiles.h"

#include "files/CsvText.h"

#include <QCoreApplication>
#include <QDir>
#include <QTemporaryDir>

#include <cstddef>
#include <cstdint>
#include <optional>

// One application object and one scratch folder for the whole fuzzing run.
inline QCoreApplication& FuzzApplication()
{
    static int argc = 1;
    static char name[] = "fuzz";
    static char* argv[] = {name, nullptr};
    static auto* app = new QCoreApplication(argc, argv);
    return *app;
}

// Under TMPDIR, which scripts/fuzz.sh points into memory. Removed at exit.
inline const QTemporaryDir& FuzzFolder()
{
    static const QTemporaryDir dir;
    return dir;
}

// The file targets' data file pairs live in memory, under names in the scratch folder: the
// pair code runs as it does on the disk, without a file created, synced and renamed in every
// run (which made those targets thirty times slower). Installed for the whole run.
inline MemoryFiles& FuzzFiles()
{
    static auto* files = [] {
        auto* store = new MemoryFiles;
        store->addFolder(FuzzFolder().path());
        static ScopedFileStore installed(*store);
        return store;
    }();
    return *files;
}

// Takes the input from the front, byte by byte; zeros once it is used up.
class FuzzInput {
public:
    FuzzInput(const uint8_t* data, size_t size) : data_(data), size_(size) {}
    bool empty() const { return pos_ >= size_; }
    size_t remaining() const { return size_ - pos_; }
    uint8_t byte() { return empty() ? 0 : data_[pos_++]; }
    int word() { return byte() | (byte() << 8); }
    QByteArray bytes(size_t count)
    {
        count = count < remaining() ? count : remaining();
        QByteArray out(reinterpret_cast<const char*>(data_ + pos_), qsizetype(count));
        pos_ += count;
        return out;
    }

private:
    const uint8_t* data_;
    size_t size_;
    size_t pos_ = 0;
};

// A channel list's records as the CSV grammar gives them with a separator (a quoted cell may
// hold separators and line breaks; blank lines are no records): the lines the records after
// the header start on, the header being the first record whose cells are `header`, or with an
// empty `header` the first record. None when the text is no CSV with that separator or no
// record is the header. A reader must report each of these lines once, whatever it makes of
// comments, decimal commas or empty cells: a row it drops before the table is built shows
// here and nowhere else.
inline std::optional<QList<int>> RecordLinesAfterHeader(const QString& text, QChar separator,
                                                        const QStringList& header = {})
{
    QList<CsvRecord> records;
    if (SplitCsv(text, separator, records) != 0)
        return std::nullopt;
    qsizetype at = 0;
    while (at < records.size() && !header.isEmpty() && records[at].cells != header)
        ++at;
    if (at == records.size())
        return std::nullopt;
    QList<int> lines;
    for (qsizetype i = at + 1; i < records.size(); ++i)
        lines.append(records[i].line);
    return lines;
}

// The separators a channel list may use: comma, semicolon, tab.
inline const QChar kCsvSeparators[] = {QLatin1Char(','), QLatin1Char(';'), QLatin1Char('\t')};
