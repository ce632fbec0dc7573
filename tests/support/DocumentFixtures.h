#pragma once

// Views of a document several tests compare against: the numbered channels of a group, the
// image a radio would hold of it, its pair as a save writes it, and its built-in roger beeps.

#include "FixedClock.h"

#include "document/DataRecord.h"
#include "document/DocumentState.h"
#include "document/Frequency.h"
#include "document/RadioDocumentOps.h"
#include "files/DataFile.h"
#include "image/MemoryImage.h"

#include <QByteArray>
#include <QString>

#include <map>
#include <memory>

// The numbered channels of an HF group, number and MHz.
inline std::map<int, QString> numberedChannels(const RadioDocument& doc, int group)
{
    std::map<int, QString> found;
    for (int slot = 1; slot <= doc.Data.ChannelCount[kModeHF][group]; ++slot) {
        const ChannelRecord& ch = doc.Channels[kModeHF][slot][group];
        if (ch.ChId <= kNumberedChannels)
            found[ch.ChId] = FormatFrequency(ch.RxFreq.value());
    }
    return found;
}

// The bytes of a freshly prepared image the document is encoded into.
inline QByteArray imageBytes(const RadioDocument& doc)
{
    MemoryImage image{};
    InitImage(image);
    EncodeDocument(doc, image);
    return QByteArray(reinterpret_cast<const char*>(image.data()), kImageSize);
}

// Writes the pair a save of the document writes.
inline bool savePair(const QString& path, RadioDocument& doc)
{
    auto saved = std::make_unique<RadioDocument>();
    DocumentState state;
    DocumentToSaved(doc, *saved, state);
    return WriteDocumentPair(path, *saved);
}

// Roger-beep sequence n of the document every start builds.
inline RogerSeqEntry defaultSequence(int n)
{
    RadioDocument doc;
    BuildDefaultDocument(doc, DocumentState(), FixedClock());
    return doc.Data.RogerSeq[n];
}
