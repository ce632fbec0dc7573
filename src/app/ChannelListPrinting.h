#pragma once

#include "document/DataRecord.h"

#include <QString>

class FileChooser;
class QWidget;
class UserPrompt;

// File > Print Channel List...: the printed list in a print preview, from which it is printed.
void PrintChannelListWithPreview(QWidget* parent, const RadioDocument& doc, int language);
// File > Export Channel List as PDF...: the same pages as a PDF file beside the data file, on
// the paper of the system's measurement (Letter in the US, A4 elsewhere).
void ExportChannelListPdf(QWidget* parent, FileChooser& files, UserPrompt& prompt, const RadioDocument& doc,
                          int language, const QString& docPath);
