#pragma once

#include "document/DataRecord.h"

#include <QList>
#include <QString>
#include <QStringList>

#include <vector>

// The printed channel list: one section per valid group of both work modes, each with the
// group's name, its emergency and dual-watch channels and a table of its channels (number,
// frequency, mode, tone, scan, roger), in one language.
struct ChannelListSection {
    QString title;           // "CB -- Band -- A" and the group's name when it has one of its own
    QString references;      // "EMG CHX1: 3    EMG CHX2: 5    DW CHX1: 1    DW CHX2: 2"
    QStringList header;      // the table's captions
    QList<QStringList> rows; // one per channel, by number
};
std::vector<ChannelListSection> ChannelListSections(const RadioDocument& doc, int language);
