#pragma once

#include "document/Frequency.h"

#include <QString>

#include <cstdint>

// Program-wide state that travels with the document but is not part of its records.
struct DocumentState {
    QString CurModel = QStringLiteral("MH5120");
    QString ProgModel = QStringLiteral("MH5120");
    Band WorkBand = BandOf(WorkMode::HF); // the band of the work mode on show
    QString DocPath = QStringLiteral("new.dat");
    int16_t IsNewDoc = -1; // -1 while the document has no file of its own
    QString RadioFwVersion = QStringLiteral("V200");
    // Without a file, read from a radio or an image or set to the factory settings: Save As
    // names it after the model and the day rather than "new.dat".
    bool NamedByModel = false;
};

inline const QString kNewDocPath = QStringLiteral("new.dat");
inline const QString kProgVersion = QStringLiteral("V200");

// A document without a file of its own (a new one, or one read from the radio) carries the
// placeholder name, and Save asks for a name instead of writing there.
inline void ForgetDocumentFile(DocumentState& state, bool namedByModel = false)
{
    state.DocPath = kNewDocPath;
    state.IsNewDoc = -1;
    state.NamedByModel = namedByModel;
}
inline bool DocumentHasNoFile(const DocumentState& state)
{
    return state.IsNewDoc != 0;
}
