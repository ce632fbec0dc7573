// The backups of reads as the user and a write find them: listed newest first from their
// names, the newest complete image of one radio, and files that are no backup left alone.
#include "FileBytes.h"

#include "files/BackupCatalog.h"
#include "files/ImageBackup.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>

#include <sys/stat.h>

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

        // A backup goes with the record of its port.
        const BackupResult kept = WriteImageBackup(dir_.path(), MemoryImage{}, "MH5120", "V200",
                                                   QDateTime(QDate(2026, 1, 4), QTime(8, 0)), {"/dev/ttyUSB0", {}});
        QVERIFY(kept.written && kept.portRecorded);
        QVERIFY(DeleteBackups({BackupEntryOf(kept.path)}).isEmpty());
        QVERIFY(!QFile::exists(BackupPortFile(kept.path)));
    }

    // A backup records the port it was read through beside the image, whose name and bytes stay
    // as they were; reads of the same second each keep their own record.
    void portRecordedBesideTheImage()
    {
        const QDateTime when(QDate(2026, 12, 13), QTime(21, 2));
        MemoryImage image{};
        image.fill(0x5A);
        const ReadPort usb{"/dev/serial/by-id/usb-FTDI_FT232R_USB_UART_A10K1234-if00-port0", "A10K1234"};
        const BackupResult first = WriteImageBackup(dir_.path(), image, "MH5120", "V200", when, usb);
        const BackupResult second = WriteImageBackup(dir_.path(), image, "MH5120", "V200", when, {"/dev/ttyS0", {}});
        const BackupResult none = WriteImageBackup(dir_.path(), image, "MH5120", "V200", when);
        QVERIFY(first.written && second.written && none.written);
        QCOMPARE(QFileInfo(first.path).fileName(), QStringLiteral("20261213-210200_MH5120_V200.img"));
        QCOMPARE(QFileInfo(second.path).fileName(), QStringLiteral("20261213-210200_MH5120_V200-2.img"));
        QCOMPARE(fileBytes(first.path), QByteArray(kImageSize, '\x5A'));
        QCOMPARE(
            fileBytes(BackupPortFile(first.path)),
            QByteArray("device=/dev/serial/by-id/usb-FTDI_FT232R_USB_UART_A10K1234-if00-port0\nserial=A10K1234\n"));
        QCOMPARE(BackupPortFile(second.path), dir_.filePath("20261213-210200_MH5120_V200-2.port"));
        QVERIFY(first.portRecorded && second.portRecorded && !none.portRecorded);
        QVERIFY(!QFile::exists(BackupPortFile(none.path)));

        const QList<BackupEntry> list = ListBackups(dir_.path());
        QCOMPARE(list.size(), 3); // the port files are no backups
        QCOMPARE(list[2].port.device, usb.device);
        QCOMPARE(list[2].port.serialNumber, usb.serialNumber);
        QCOMPARE(list[1].port.device, QStringLiteral("/dev/ttyS0"));
        QVERIFY(list[1].port.serialNumber.isEmpty());
        QVERIFY(!list[0].port.known());
    }

    // A port file is read as untrusted text: anything but what a backup writes names no port,
    // and the backup stays a backup of an unknown port.
    void portFileThatIsNoRecord_data()
    {
        QTest::addColumn<QByteArray>("text");
        QTest::addColumn<QString>("device");
        QTest::addColumn<QString>("serial");

        QTest::newRow("as written") << QByteArray("device=/dev/ttyUSB0\nserial=X1\n") << "/dev/ttyUSB0"
                                    << "X1";
        QTest::newRow("empty") << QByteArray() << ""
                               << "";
        QTest::newRow("relative path") << QByteArray("device=ttyUSB0\n") << ""
                                       << "";
        QTest::newRow("control character in the path") << QByteArray("device=/dev/tty\x1b[2J\n") << ""
                                                       << "";
        QTest::newRow("path too long") << "device=/" + QByteArray(300, 'a') + "\n"
                                       << ""
                                       << "";
        QTest::newRow("file too long") << "device=/dev/ttyS0\n" + QByteArray(2000, '#') << ""
                                       << "";
        QTest::newRow("serial with a control character")
            << QByteArray("device=/dev/ttyS0\nserial=A\tB\n") << "/dev/ttyS0"
            << "";
        QTest::newRow("binary") << QByteArray("\x00\xff\xfe", 3) << ""
                                << "";
    }

    void portFileThatIsNoRecord()
    {
        QFETCH(QByteArray, text);
        QFETCH(QString, device);
        QFETCH(QString, serial);
        const QString image = put(QStringLiteral("20260101-080000_MH5120_V200.img"));
        QVERIFY(writeBytes(BackupPortFile(image), text));
        const QList<BackupEntry> list = ListBackups(dir_.path());
        QCOMPARE(list.size(), 1);
        QCOMPARE(list[0].port.device, device);
        QCOMPARE(list[0].port.serialNumber, serial);
        QCOMPARE(list[0].isImage(), true);
    }

    // A named pipe in the port file's place is not waited for.
    void portFileThatIsAPipe()
    {
        const QString image = put(QStringLiteral("20260101-080000_MH5120_V200.img"));
        QCOMPARE(::mkfifo(qPrintable(BackupPortFile(image)), 0644), 0);
        const QList<BackupEntry> list = ListBackups(dir_.path());
        QCOMPARE(list.size(), 1);
        QVERIFY(!list[0].port.known());
    }

    // The newest read through a port: the same adapter wherever it was plugged in, else the same
    // device; reads through other ports never count, and backups without a port are counted apart.
    void newestOfPort()
    {
        const auto keep = [this](int day, const ReadPort& port, const QString& model = "MH5120",
                                 int size = kImageSize) {
            const QString path =
                put(QStringLiteral("202601%1-080000_%2_V200.img").arg(day, 2, 10, QLatin1Char('0')).arg(model), size);
            if (port.known())
                writeBytes(BackupPortFile(path), BackupPortText(port));
            return path;
        };
        const ReadPort com1{"/dev/ttyS0", {}};
        const ReadPort adapterOnUsb0{"/dev/ttyUSB0", "A10K1234"};
        const ReadPort adapterOnUsb1{"/dev/ttyUSB1", "A10K1234"};
        const ReadPort otherAdapterOnUsb0{"/dev/ttyUSB0", "B20Z9999"};
        keep(1, {});
        const QString readOnCom1 = keep(2, com1);
        const QString adapter = keep(3, adapterOnUsb0);
        keep(4, {});
        keep(5, otherAdapterOnUsb0);
        keep(6, com1, "MH5120", 100); // cut short: no image
        const QString xr = keep(7, {"/dev/ttyS1", {}}, "XR4000");

        const PortBackups onCom1 = NewestBackupOfPort(dir_.path(), com1);
        QVERIFY(onCom1.newest);
        QCOMPARE(onCom1.newest->path, readOnCom1);
        QCOMPARE(onCom1.withoutPort, 2);
        // The adapter moved to another USB socket is the same radio's cable.
        QCOMPARE(NewestBackupOfPort(dir_.path(), adapterOnUsb1).newest->path, adapter);
        // The same device path with another adapter behind it is another radio.
        QCOMPARE(NewestBackupOfPort(dir_.path(), {"/dev/ttyUSB0", "C30"}).newest.has_value(), false);
        // Without a serial number on either side the path decides.
        QCOMPARE(NewestBackupOfPort(dir_.path(), {"/dev/ttyUSB0", {}}).newest->path,
                 dir_.filePath("20260105-080000_MH5120_V200.img"));
        QVERIFY(!NewestBackupOfPort(dir_.path(), {"/dev/ttyS9", {}}).newest);
        QVERIFY(!NewestBackupOfPort(dir_.path(), {}).newest);
        QCOMPARE(NewestBackupOfPort(dir_.path(), {"/dev/ttyS1", {}}).newest->path, xr);
        QVERIFY(!NewestBackupOfPort(dir_.path(), {"/dev/ttyS1", {}}, "MH5120").newest);
    }
};

QTEST_GUILESS_MAIN(TestBackupCatalog)
#include "tst_BackupCatalog.moc"
