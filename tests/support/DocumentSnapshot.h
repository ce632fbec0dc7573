#pragma once

// Everything Undo of a replaced document must bring back, byte for byte: the document with
// every channel slot (leftovers above a list's count included), the saved copy that tells
// whether it is modified, and the file state with its name.

#include "files/DataFile.h"
#include "session/AppState.h"

#include <QByteArray>
#include <QString>
#include <QStringList>
#include <QTest>

inline QByteArray documentBytes(const RadioDocument& doc)
{
    QByteArray bytes = SerializeDataRecord(doc.Data);
    for (int mode = kModeCB; mode <= kModeHF; ++mode)
        for (int position = 1; position <= kMaxChannels; ++position)
            for (int group = 1; group <= kGroupCount; ++group)
                bytes += SerializeChannelRecord(doc.Channels[mode][position][group]);
    return bytes;
}

inline QString documentStateText(const DocumentState& state)
{
    return QStringList{
        state.CurModel,      state.ProgModel, BandText(state.WorkBand), state.DocPath, QString::number(state.IsNewDoc),
        state.RadioFwVersion}
        .join(QLatin1Char('|'));
}

struct DocumentSnapshot {
    QByteArray doc;
    QByteArray saved;
    QString state;
    static DocumentSnapshot of(const AppState& app)
    {
        return {documentBytes(app.Doc), documentBytes(app.Saved), documentStateText(app.DocState)};
    }
};

// The three parts compared one by one, so a failure names the part that differs; the caller
// stops on QTest::currentTestFailed().
inline void compareSnapshots(const DocumentSnapshot& actual, const DocumentSnapshot& expected)
{
    QCOMPARE(actual.state, expected.state);
    QVERIFY2(actual.doc == expected.doc, "the document differs");
    QVERIFY2(actual.saved == expected.saved, "the saved copy differs");
}
