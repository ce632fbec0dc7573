#pragma once

#include "document/DataRecord.h"
#include "files/ChannelListReport.h"
#include "files/FileAccess.h"

#include <QString>

class QPagedPaintDevice;

enum class PaperSize { A4, Letter };

// Lays the printed channel list, of the groups chosen, out on the pages of a printer or a PDF
// writer.
void PrintChannelList(const RadioDocument& doc, int language, QPagedPaintDevice& device,
                      const GroupChoice& choice = {});
// The printed channel list as a PDF file, put in place whole; false, with the reason, when it
// could not be written.
WriteResult WriteChannelListPdf(const RadioDocument& doc, int language, const QString& path, PaperSize paper,
                                const GroupChoice& choice = {});
