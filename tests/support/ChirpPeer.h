#pragma once

// CHIRP's own CSV reader and writer as a peer of the channel-list exchange, run through
// tests/peers/chirp_peer.py (which says where CHIRP's files are found). A test asks
// chirpPeerMissing() first and skips with its text where CHIRP is not there:
//
//     if (const QString missing = chirpPeerMissing(); !missing.isEmpty())
//         QSKIP(qPrintable(missing));
//     const ChirpRead read = readWithChirp(csvBytes);      // what CHIRP made of a list
//     const QList<ChirpRead> reads = readWithChirp(QList<QByteArray>{a, b}); // several, in one run
//     QVERIFY2(read.ran, qPrintable(read.failure));
//     read.memories.value(7)["freq"].toInteger();          // location 7, in Hz
//     const ChirpWrite list = writeWithChirp({QJsonObject{{"number", 1}, {"freq", 29620000}, {"mode", "AM"}}});
//     QVERIFY2(list.ran, qPrintable(list.failure));   // list.csv: the file as CHIRP wrote it
//
// Memories are CHIRP's fields by CHIRP's names: number, name, freq and offset (Hz), duplex,
// tmode, rtone and ctone (Hz), dtcs, rx_dtcs, dtcs_polarity, cross_mode, mode, tuning_step,
// skip, power ("50W" as read; watts when written) and comment.

#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QMap>
#include <QProcess>
#include <QString>
#include <QStringList>
#include <QTemporaryDir>

inline QString chirpPeerScript()
{
    return qEnvironmentVariable("TRK_SOURCE") + QStringLiteral("/tests/peers/chirp_peer.py");
}

struct ChirpPeerRun {
    int code = -1;
    QByteArray out;
    QString err;
};

inline ChirpPeerRun runChirpPeer(const QStringList& args, const QByteArray& input = QByteArray())
{
    QProcess p;
    p.start(QStringLiteral("python3"), QStringList{chirpPeerScript()} + args);
    ChirpPeerRun run;
    if (!p.waitForStarted(30000)) {
        run.err = QStringLiteral("python3 did not start: ") + p.errorString();
        return run;
    }
    p.write(input);
    p.closeWriteChannel();
    if (!p.waitForFinished(60000)) {
        p.kill();
        p.waitForFinished();
        run.err = QStringLiteral("CHIRP's script did not finish within a minute");
        return run;
    }
    run.code = p.exitStatus() == QProcess::NormalExit ? p.exitCode() : -1;
    run.out = p.readAllStandardOutput();
    run.err += QString::fromUtf8(p.readAllStandardError());
    return run;
}

// Why the peer cannot run here ("no CHIRP peer: ..."), empty when it can.
inline QString chirpPeerMissing()
{
    constexpr int kSkip = 77;
    const ChirpPeerRun run = runChirpPeer({QStringLiteral("check")});
    if (run.code == kSkip)
        return run.err.trimmed();
    return QString();
}

struct ChirpRead {
    bool ran = false; // the script ran and answered; otherwise `failure` says why
    QString failure;
    QString problem;                 // CHIRP refused the whole file ("No channels found")
    QStringList errors;              // the lines CHIRP dropped, in its words
    QMap<int, QJsonObject> memories; // by location
};

// Lists as CHIRP's reader loads them, one answer per list, in one run of CHIRP.
inline QList<ChirpRead> readWithChirp(const QList<QByteArray>& lists)
{
    QList<ChirpRead> reads(lists.size());
    QTemporaryDir dir;
    QStringList args{QStringLiteral("read")};
    for (qsizetype i = 0; i < lists.size(); ++i) {
        const QString path = dir.filePath(QStringLiteral("list%1.csv").arg(i));
        QFile file(path);
        if (!file.open(QIODevice::WriteOnly) || file.write(lists[i]) != lists[i].size()) {
            reads[i].failure = QStringLiteral("cannot write ") + path;
            return reads;
        }
        args << path;
    }
    const ChirpPeerRun run = runChirpPeer(args);
    const QList<QByteArray> lines = run.out.split('\n');
    for (qsizetype i = 0; i < lists.size(); ++i) {
        ChirpRead& read = reads[i];
        QJsonParseError error;
        const QJsonObject answer = QJsonDocument::fromJson(lines.value(i), &error).object();
        if (run.code != 0 || error.error != QJsonParseError::NoError) {
            read.failure = QStringLiteral("CHIRP's reader exited with %1: %2").arg(run.code).arg(run.err);
            continue;
        }
        read.ran = true;
        read.problem = answer.value(QStringLiteral("problem")).toString();
        for (const QJsonValue& e : answer.value(QStringLiteral("errors")).toArray())
            read.errors << e.toString();
        for (const QJsonValue& m : answer.value(QStringLiteral("memories")).toArray())
            read.memories.insert(m.toObject().value(QStringLiteral("number")).toInt(), m.toObject());
    }
    return reads;
}

inline ChirpRead readWithChirp(const QByteArray& csv)
{
    return readWithChirp(QList<QByteArray>{csv}).value(0);
}

struct ChirpWrite {
    bool ran = false; // otherwise `failure` says why (CHIRP refused a value, ...)
    QString failure;
    QByteArray csv; // the file as CHIRP wrote it
};

// A list written by CHIRP's writer: `memories` as CHIRP's fields, `comments` as pairs
// [location the comment follows (-1 before the header), "# text"].
inline ChirpWrite writeWithChirp(const QJsonArray& memories, const QJsonArray& comments = QJsonArray())
{
    ChirpWrite written;
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("from-chirp.csv"));
    const QJsonObject input{{QStringLiteral("memories"), memories}, {QStringLiteral("comments"), comments}};
    const ChirpPeerRun run = runChirpPeer({QStringLiteral("write"), path}, QJsonDocument(input).toJson());
    QFile file(path);
    if (run.code != 0 || !file.open(QIODevice::ReadOnly)) {
        written.failure = QStringLiteral("CHIRP's writer exited with %1: %2").arg(run.code).arg(run.err);
        return written;
    }
    written.ran = true;
    written.csv = file.readAll();
    return written;
}
