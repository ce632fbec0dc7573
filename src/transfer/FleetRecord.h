#pragma once

#include "files/FileAccess.h"
#include "transfer/FleetTransfer.h"

#include <QByteArray>
#include <QString>

// The record of radios programmed: a CSV file that grows by one row per radio and is never
// rewritten, so it can serve as the shop's or the club's log of which radio got which image.
// Columns: time, operation, port, device, serial number, model, firmware, SHA-256, verify,
// outcome. Words are English keywords whatever the program's language, for scripts to read.

QByteArray FleetRecordHeader();
// One line, CRLF-terminated; texts from the radio are quoted where CSV needs it.
QByteArray FleetRecordRow(const FleetRadioReport& report);
// "written", "read" (what succeeded), or why not: "port-failed", "no-answer", "wrong-model",
// "other-firmware", "port-lost", "verify-failed".
QString FleetOutcomeKeyword(const FleetRadioReport& report);
// "verified", "different", "not-read-back", or empty when no read-back was asked for.
QString FleetVerifyKeyword(const FleetRadioReport& report);

// The radio's result in the current language, as the tool prints it and the window shows it.
QString FleetResultText(const FleetRadioReport& report, int language);

// Appends the report's row to path, with the header first when the file is new or empty.
// The bytes already in the file are never touched: the file is opened for appending and the
// row goes out in one write; a write cut short is taken back whole. False when the file cannot
// be opened or the whole row could not be written, with the reason.
WriteResult AppendFleetRecord(const QString& path, const FleetRadioReport& report);
// Whether rows can be appended to path now: one byte is appended and taken away again, so a
// full disk, a file-size limit or a read-only file stops a run before any radio is touched.
// A record that does not exist yet is made (empty).
WriteResult CanAppendFleetRecord(const QString& path);
