#pragma once

#include "document/DataRecord.h"

#include <QByteArray>
#include <QStringList>

// The channels of a work mode as the open-source multi-radio programmer's CSV (CHIRP), with a
// report of what that format cannot hold. One group gives one file whose locations are the
// channel numbers (M1..M6 at 41..46); all groups are numbered on, 46 locations per group, so
// group B's channel 1 is location 47.

struct ChirpExportRequest {
    int mode = kModeCB;
    int group = 0; // 1..10; 0 for every group of the work mode
};

struct ChirpExport {
    QByteArray csv;
    QStringList report; // heading, a line per channel, the summary
    int written = 0;
    int leftOut = 0;
};

// The header CHIRP writes, in its order, without Power (CHIRP then takes its default power).
QStringList ChirpColumns();
ChirpExport ChannelsToChirpCsv(const RadioDocument& doc, const ChirpExportRequest& request, int language);
