#pragma once

#include "document/DataRecord.h"
#include "document/DocumentState.h"
#include "files/BackupCatalog.h"
#include "image/MemoryImage.h"

#include <QString>
#include <QStringList>

#include <optional>

// What a write will change on a radio, told before it starts, against what the radio held at
// its last read: the backup of that read. Used by the write confirmation and by
// `trk5120-cli write --dry-run`.

// What a radio holding radioImage holds after doc is written to it: the written range
// (0x0000-0x3F3F) becomes the document's, the rest stays as the radio had it.
MemoryImage ImageAfterWrite(const RadioDocument& doc, const MemoryImage& radioImage);

// What differs from doc to what the image holds, both read through an image, so that only
// what a radio carries is compared: "CB A 7: frequency 28.0150 -> 28.0250" where the image has
// the second value.
QStringList DifferencesFromImage(const RadioDocument& doc, const MemoryImage& image, int language);

struct WritePreview {
    std::optional<BackupEntry> against; // none: no earlier read of the radio is known
    QString model;                      // the model the document is for
    // The port the write goes to, as messages name it ("COM2 (/dev/ttyUSB0)"); empty when the
    // preview is against an image the user named.
    QString portLabel;
    bool portChosen = true;  // false: no port, so no read to look up
    int withoutPort = 0;     // backups that do not say which port they were read through
    bool otherModel = false; // the port's last read was of another model: `against` is that read
    bool readable = true;    // the backup could be read as an image
    QStringList changes;     // in the diff's plain words, in the language asked for
};

// What writing doc changes on the radio whose last read is `against`.
WritePreview PreviewWrite(const RadioDocument& doc, const BackupEntry& against, int language);
// The same against the newest backup in BackupFolder() of a read through `port`, the radio the
// write goes to; a backup that does not record its port is of no known radio and never counts.
// portLabel names the port in the text.
// `state` gives the model the document is for.
WritePreview PreviewWriteToPort(const RadioDocument& doc, const DocumentState& state, int language,
                                const ReadPort& port, const QString& portLabel);
// The preview as the write confirmation's details and the command-line tool show it: a line
// naming the read compared with (or saying plainly that none is known), then one change a line.
QString WritePreviewText(const WritePreview& preview, int language);
