#pragma once

#include "document/DataRecord.h"

#include <QList>
#include <QString>
#include <QStringList>

#include <vector>

// The printed channel list: one section per valid group of both work modes, each with the
// group's name, its emergency and dual-watch channels and a table of its channels (number,
// frequency, the transmit frequency where it is another, mode, tone, scan, roger), in one
// language. Places the radio cannot hold (HF I's M1-M6) are not printed.
struct ChannelListSection {
    QString title;           // "CB -- Group A" and the group's name when it has one of its own
    QString references;      // "EMG CHX1: 3    EMG CHX2: 5    DW CHX1: 1    DW CHX2: 2"
    QStringList header;      // the table's captions
    QList<QStringList> rows; // one per channel, by number
};

// Which groups a printed list holds.
enum class PrintedGroups {
    Changed,  // the valid groups with a channel other than the new-document template's
    Current,  // the one group the channel window shows, valid or not
    AllValid, // every valid group
};
struct GroupChoice {
    PrintedGroups which = PrintedGroups::AllValid;
    int mode = 0; // Current: the work mode and group shown
    int group = 1;
    const RadioDocument* reference = nullptr; // Changed: the new-document template
};

// Whether the group's channels (their numbers and every setting) are the reference's.
bool SameGroupChannels(const RadioDocument& doc, const RadioDocument& reference, int mode, int group);
std::vector<ChannelListSection> ChannelListSections(const RadioDocument& doc, int language,
                                                    const GroupChoice& choice = {});
