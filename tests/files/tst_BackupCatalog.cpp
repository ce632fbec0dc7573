// The backups of reads as the user and a write find them: listed newest first from their
// names, the newest complete image of one radio, and files that are no backup left alone.
#include "FileBytes.h"

#include "files/BackupCatalog.h"
#include "files/ImageBackup.h"

#include <QDir>
#include <QTemporaryDir>
#include <QTest>

class TestBackupCatalog : public QObject {
    Q_OBJECT

    QTemporaryDir dir_;
    QString put(const QString& name, int size = kImageSize, char fill = '\x11')
    {
        const QString path = dir_.filePath(name);
        writeBytes(path, QByteArray(size, fill));
        return path;
    }

private slots:
    void init()
    {
        QDir(dir_.path()).removeRecursively();
        QDir().mkpath(dir_.path());
    }

    // Names in the backup form count, newest first (reads of one second by their counter);
    // anything else is left out; a short file is listed with its size but is no image.
    void listedNewestFirst()
    {
        put(QStringLiteral("20260101-080000_MH5120_V200.img"));
        put(QStringLiteral("20260301-093000_MH5120_V201.img"));
        put(QStringLiteral("20260301-093000_MH5120_V201-2.img"));
        put(QStringLiteral("20260201-120000_MH_5120_V200.img"), 100);
        put(QStringLiteral("notes.txt"));
        put(QStringLiteral("radio.img"));
        put(QStringLiteral("20261399-990000_MH5120_V200.img")); // no such date
        QDir(dir_.path()).mkdir(QStringLiteral("20260401-000000_MH5120_V200.img"));

        const QList<BackupEntry> list = ListBackups(dir_.path());
        QStringList names;
        for (const BackupEntry& entry : list)
            names << QFileInfo(entry.path).fileName();
        QCOMPARE(names, QStringList({"20260301-093000_MH5120_V201-2.img", "20260301-093000_MH5120_V201.img",
                                     "20260201-120000_MH_5120_V200.img", "20260101-080000_MH5120_V200.img"}));
        QCOMPARE(list[0].when, QDateTime(QDate(2026, 3, 1), QTime(9, 30)));
        QCOMPARE(list[0].model, QStringLiteral("MH5120"));
        QCOMPARE(list[0].firmware, QStringLiteral("V201"));
        QCOMPARE(list[0].counter, 2);
        QCOMPARE(list[2].model, QStringLiteral("MH_5120"));
        QCOMPARE(list[2].size, qint64(100));
        QVERIFY(!list[2].isImage() && list[3].isImage());

        QVERIFY(ListBackups(dir_.filePath(QStringLiteral("missing"))).isEmpty());
        QVERIFY(ListBackups(QString()).isEmpty());
    }

    // The newest complete image of the same model and firmware, by the radio's own texts as
    // the backup named them; a short file of that radio is passed over.
    void newestMatching()
    {
        put(QStringLiteral("20260101-080000_MH5120_V200.img"));
        put(QStringLiteral("20260105-080000_MH5120_V200.img"), kImageSize - 1);
        put(QStringLiteral("20260103-080000_MH5120_V201.img"));
        put(QStringLiteral("20260104-080000_MH 5120_V200.img"));
        put(QStringLiteral("20260102-080000_MH_5120_V200.img"));

        const auto found = NewestMatchingBackup(dir_.path(), QStringLiteral("MH5120"), QStringLiteral("V200"));
        QVERIFY(found);
        QCOMPARE(QFileInfo(found->path).fileName(), QStringLiteral("20260101-080000_MH5120_V200.img"));
        const auto spaced = NewestMatchingBackup(dir_.path(), QStringLiteral("MH 5120"), QStringLiteral("V200"));
        QVERIFY(spaced);
        QCOMPARE(QFileInfo(spaced->path).fileName(), QStringLiteral("20260102-080000_MH_5120_V200.img"));
        QVERIFY(!NewestMatchingBackup(dir_.path(), QStringLiteral("MH5120"), QStringLiteral("V300")));
        QVERIFY(!NewestMatchingBackup(dir_.filePath(QStringLiteral("missing")), QStringLiteral("MH5120"),
                                      QStringLiteral("V200")));
    }

    // Only a file of exactly one image's size is read as an image.
    void readingImages()
    {
        const auto image = ReadImageFile(put(QStringLiteral("a.img"), kImageSize, '\x5A'));
        QVERIFY(image);
        QCOMPARE((*image)[0], uint8_t(0x5A));
        QCOMPARE((*image)[kImageSize - 1], uint8_t(0x5A));
        QVERIFY(!ReadImageFile(put(QStringLiteral("short.img"), kImageSize - 1)));
        QVERIFY(!ReadImageFile(put(QStringLiteral("long.img"), kImageSize + 1)));
        QVERIFY(!ReadImageFile(put(QStringLiteral("empty.img"), 0)));
        QVERIFY(!ReadImageFile(dir_.filePath(QStringLiteral("missing.img"))));
        QVERIFY(!ReadImageFile(dir_.path()));
    }

    // Deleting names what could not be deleted and leaves the rest alone.
    void deleting()
    {
        put(QStringLiteral("20260101-080000_MH5120_V200.img"));
        put(QStringLiteral("20260102-080000_MH5120_V200.img"));
        QList<BackupEntry> list = ListBackups(dir_.path());
        QCOMPARE(list.size(), 2);
        BackupEntry gone = list[0];
        gone.path = dir_.filePath(QStringLiteral("20260103-080000_MH5120_V200.img"));
        QCOMPARE(DeleteBackups({list[0], gone}), QStringList({gone.path}));
        list = ListBackups(dir_.path());
        QCOMPARE(list.size(), 1);
        QCOMPARE(QFileInfo(list[0].path).fileName(), QStringLiteral("20260101-080000_MH5120_V200.img"));
    }
};

QTEST_GUILESS_MAIN(TestBackupCatalog)
#include "tst_BackupCatalog.moc"
