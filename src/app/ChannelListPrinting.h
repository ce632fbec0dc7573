#pragma once

#include "app/PrintGroupsWindow.h"
#include "document/DataRecord.h"

#include <QString>

#include <memory>
#include <optional>

class FileChooser;
class QWidget;
class UserPrompt;

// The print and PDF dialog: which groups the list holds; nothing when the user cancels.
std::optional<GroupChoice> AskPrintedGroups(QWidget* parent, const QString& title, const PrintOffer& offer,
                                            int language);
// The same for the open document: the changed groups are those New would not give, measured
// against `reference`, the new-document template of the document's band (read afresh so the
// list follows the installed one; without it every valid group counts as changed); shownGroup
// is the channel window's group, offered as the current one. The choice of changed groups
// points at the template, which the caller keeps for as long as the choice is used.
std::optional<GroupChoice> AskPrintedGroupsOf(QWidget* parent, const QString& title, const RadioDocument& doc,
                                              const RadioDocument* reference, int language,
                                              std::optional<int> shownGroup);
// File > Print Channel List...: the printed list of the chosen groups in a print preview, from
// which it is printed as a job titled `jobTitle` (the queue lists it by that name). Where it
// went, for the status bar; nothing when the user closed the preview without printing.
std::optional<QString> PrintChannelListWithPreview(QWidget* parent, const RadioDocument& doc, int language,
                                                   const GroupChoice& choice, const QString& jobTitle);
// File > Export Channel List as PDF...: the same pages as a PDF file beside the data file, on
// the paper of the system's measurement (Letter in the US, A4 elsewhere). The file written, or
// nothing when the user cancelled or it could not be written (which the user was told).
std::optional<QString> ExportChannelListPdf(QWidget* parent, FileChooser& files, UserPrompt& prompt,
                                            const RadioDocument& doc, int language, const QString& docPath,
                                            const GroupChoice& choice);
