// What a write will change on the radio, against the backup of the radio's last read.
#include "FileBytes.h"
#include "StartupDocument.h"

#include "document/ChannelFrequency.h"
#include "files/BackupCatalog.h"
#include "files/ImageBackup.h"
#include "i18n/Language.h"
#include "rules/FrequencyRules.h"
#include "session/AppState.h"
#include "transfer/TransferSafeguards.h"
#include "transfer/WritePreview.h"

#include <QFile>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QTest>

#include <functional>
#include <memory>

namespace {

MemoryImage ImageOf(const RadioDocument& doc)
{
    MemoryImage image{};
    InitImage(image);
    EncodeDocument(doc, image);
    return image;
}

QByteArray BytesOf(const MemoryImage& image)
{
    return QByteArray(reinterpret_cast<const char*>(image.data()), kImageSize);
}

} // namespace

class TestWritePreview : public QObject {
    Q_OBJECT

    std::unique_ptr<QTemporaryDir> dir_;
    std::unique_ptr<AppState> app_;

    // A backup of a radio holding `onRadio`, read at `when` through `port`.
    QString keepBackup(const RadioDocument& onRadio, const QDateTime& when, const ReadPort& port = {},
                       const QString& model = "MH5120")
    {
        const BackupResult kept =
            WriteImageBackup(BackupFolder(), ImageOf(onRadio), model, QStringLiteral("V200"), when, port);
        return kept.written ? kept.path : QString();
    }

    const ReadPort com1_{QStringLiteral("/dev/ttyUSB0"), {}};
    const ReadPort com2_{QStringLiteral("/dev/ttyUSB1"), {}};
    const QString com2Label_ = QStringLiteral("COM2 (/dev/ttyUSB1)");

private slots:
    void init()
    {
        dir_ = std::make_unique<QTemporaryDir>();
        qputenv("XDG_DATA_HOME", dir_->filePath("data").toUtf8());
        app_ = std::make_unique<AppState>();
        app_->Doc = *startupDocument();
        app_->Settings.LanguageIndex = kEnglish;
    }

    // Against the newest read through the port the write goes to, not the newest read of any
    // radio: one line for each setting the radio will hold differently, nothing for what the
    // image does not carry, and the port and time of the read named.
    void changesAgainstTheLastReadOfThePort()
    {
        RadioDocument older = app_->Doc;
        older.Data.Opt.MicLevel = 5;
        keepBackup(older, QDateTime(QDate(2026, 1, 1), QTime(8, 0)), com2_);
        const QString newest = keepBackup(app_->Doc, QDateTime(QDate(2026, 2, 1), QTime(9, 30, 5)), com2_);
        // A second radio, read later through another port, holds none of the channels of group A.
        auto second = std::make_unique<RadioDocument>(app_->Doc);
        second->Data.ChannelCount[kModeHF][1] = 0;
        keepBackup(*second, QDateTime(QDate(2026, 3, 1), QTime(21, 2)), com1_);
        keepBackup(*second, QDateTime(QDate(2026, 3, 2), QTime(8, 0))); // of no known port

        app_->Doc.Data.Opt.TotTime = 9;
        app_->Doc.Data.Opt.Rtix = 300; // kept in the document only: no change on the radio
        const WritePreview preview =
            PreviewWriteToPort(app_->Doc, app_->DocState, app_->Settings.LanguageIndex, com2_, com2Label_);
        QVERIFY(preview.against);
        QCOMPARE(preview.against->path, newest);
        // From what the radio holds now to what it will hold.
        QCOMPARE(preview.changes, QStringList{QStringLiteral("TOT: Off -> 90s")});
        QCOMPARE(WritePreviewText(preview, kEnglish),
                 QStringLiteral("Compared with the read of COM2 (/dev/ttyUSB1) at 2026-02-01 09:30:05 (backup "
                                "20260201-093005_MH5120_V200.img), the write changes on the radio:\n") +
                     preview.changes.first());
        QVERIFY(WritePreviewText(preview, kChinese)
                    .startsWith(QString::fromUtf8("与 2026-02-01 09:30:05 通过 COM2 (/dev/ttyUSB1) 的读取")));

        // Written to the second radio, the same document would bring it the channels it lacks.
        const WritePreview toSecond = PreviewWriteToPort(app_->Doc, app_->DocState, app_->Settings.LanguageIndex, com1_,
                                                         QStringLiteral("COM1 (/dev/ttyUSB0)"));
        QCOMPARE(toSecond.against->when, QDateTime(QDate(2026, 3, 1), QTime(21, 2)));
        QVERIFY(toSecond.changes.size() > 1);
        QCOMPARE(toSecond.changes.filter(QRegularExpression(QStringLiteral("^HF A 1: \\(none\\) -> 2"))).size(), 1);

        app_->Doc.Data.Opt.TotTime = startupDocument()->Data.Opt.TotTime;
        const WritePreview same =
            PreviewWriteToPort(app_->Doc, app_->DocState, app_->Settings.LanguageIndex, com2_, com2Label_);
        QVERIFY(same.changes.isEmpty());
        QCOMPARE(WritePreviewText(same, kEnglish),
                 QStringLiteral("Compared with the read of COM2 (/dev/ttyUSB1) at 2026-02-01 09:30:05 (backup "
                                "20260201-093005_MH5120_V200.img), the write changes nothing on the radio."));
        // Against an image the user names, the image's time and name say what it is.
        QVERIFY(WritePreviewText(PreviewWrite(app_->Doc, *same.against, kChinese), kChinese)
                    .startsWith(QString::fromUtf8("与 2026-02-01 09:30:05 的读取")));
    }

    // Each line goes from what the radio holds to what the write gives it, whether the value
    // rises or falls, and the preview holds that line and no other.
    void changesGoFromTheRadioToTheDocument()
    {
        const auto withTot = [](RadioDocument& doc, int tot) { doc.Data.Opt.TotTime = int16_t(tot); };
        const auto withFirstHfChannel = [](RadioDocument& doc, const char* mhz) {
            const int slot = FindChannelSlot(doc, kModeHF, 1, 1);
            doc.Channels[kModeHF][slot][1].RxFreq = ChannelFrequency::of(ParseFrequency(QLatin1String(mhz))->value);
        };
        const struct {
            std::function<void(RadioDocument&)> radio, written;
            QString line;
        } cases[] = {
            {[&](RadioDocument& d) { withTot(d, 0); }, [&](RadioDocument& d) { withTot(d, 9); },
             QStringLiteral("TOT: Off -> 90s")},
            {[&](RadioDocument& d) { withTot(d, 9); }, [&](RadioDocument& d) { withTot(d, 0); },
             QStringLiteral("TOT: 90s -> Off")},
            {[&](RadioDocument& d) { withFirstHfChannel(d, "29.6"); },
             [&](RadioDocument& d) { withFirstHfChannel(d, "28.015"); },
             QStringLiteral("HF A 1: frequency 29.6000 -> 28.0150")},
            // A repeater channel says where it transmits: its input 100 kHz below.
            {[&](RadioDocument& d) {
                 withFirstHfChannel(d, "29.6");
                 d.Data.TxOffset = 1000;
                 d.Channels[kModeHF][FindChannelSlot(d, kModeHF, 1, 1)][1].RptShift = 2;
             },
             [&](RadioDocument& d) {
                 withFirstHfChannel(d, "29.62");
                 d.Data.TxOffset = 1000;
                 d.Channels[kModeHF][FindChannelSlot(d, kModeHF, 1, 1)][1].RptShift = 2;
             },
             QStringLiteral("HF A 1: frequency 29.6000, transmits 29.5000 -> 29.6200, transmits 29.5200")},
        };
        for (const auto& c : cases) {
            auto onRadio = std::make_unique<RadioDocument>(app_->Doc);
            c.radio(*onRadio);
            const QString path = keepBackup(*onRadio, QDateTime(QDate(2026, 2, 1), QTime(9, 0)));
            QVERIFY(!path.isEmpty());
            auto toWrite = std::make_unique<RadioDocument>(app_->Doc);
            c.written(*toWrite);
            const std::optional<BackupEntry> entry =
                NewestMatchingBackup(BackupFolder(), QStringLiteral("MH5120"), QStringLiteral("V200"));
            QVERIFY(entry);
            QCOMPARE(PreviewWrite(*toWrite, *entry, kEnglish).changes, QStringList{c.line});
            QVERIFY(QFile::remove(path));
        }
    }

    // No port, no read through the port (older backups that do not say their port are of no
    // known radio), the port's last read of another model, or a backup that is gone or cut
    // short: said plainly, in both languages.
    void nothingToCompareWith()
    {
        const WritePreview noPort = PreviewWriteToPort(app_->Doc, app_->DocState, app_->Settings.LanguageIndex, {}, {});
        QVERIFY(!noPort.against);
        QCOMPARE(WritePreviewText(noPort, kEnglish),
                 QStringLiteral("No port is chosen, so what the write changes on the radio cannot be shown."));

        const WritePreview none =
            PreviewWriteToPort(app_->Doc, app_->DocState, app_->Settings.LanguageIndex, com2_, com2Label_);
        QVERIFY(!none.against);
        QCOMPARE(WritePreviewText(none, kEnglish),
                 QStringLiteral("No read through COM2 (/dev/ttyUSB1) is known, so what the write changes on the "
                                "radio cannot be shown."));
        QVERIFY(
            WritePreviewText(none, kChinese).contains(QString::fromUtf8("没有通过 COM2 (/dev/ttyUSB1) 读取过数据")));

        keepBackup(app_->Doc, QDateTime(QDate(2026, 1, 1), QTime(8, 0)));
        keepBackup(app_->Doc, QDateTime(QDate(2026, 1, 2), QTime(8, 0)), com1_);
        const WritePreview unknownPorts =
            PreviewWriteToPort(app_->Doc, app_->DocState, app_->Settings.LanguageIndex, com2_, com2Label_);
        QVERIFY(!unknownPorts.against);
        QCOMPARE(WritePreviewText(unknownPorts, kEnglish),
                 QStringLiteral("No read through COM2 (/dev/ttyUSB1) is known, so what the write changes on the "
                                "radio cannot be shown. 1 older backup(s) do not record the port they were read "
                                "through and are not compared with."));

        keepBackup(app_->Doc, QDateTime(QDate(2026, 1, 3), QTime(8, 0)), com2_, QStringLiteral("XR4000"));
        const WritePreview other =
            PreviewWriteToPort(app_->Doc, app_->DocState, app_->Settings.LanguageIndex, com2_, com2Label_);
        QVERIFY(other.otherModel);
        QVERIFY(other.changes.isEmpty());
        QCOMPARE(WritePreviewText(other, kEnglish),
                 QStringLiteral("The last read through COM2 (/dev/ttyUSB1), at 2026-01-03 08:00:00, was of a XR4000 "
                                "radio, not of a MH5120, so what the write changes cannot be shown."));

        const QString path = keepBackup(app_->Doc, QDateTime(QDate(2026, 2, 1), QTime(9, 0)));
        const std::optional<BackupEntry> entry =
            NewestMatchingBackup(BackupFolder(), QStringLiteral("MH5120"), QStringLiteral("V200"));
        QVERIFY(entry);
        QVERIFY(writeBytes(path, QByteArray(10, '\0')));
        const WritePreview cut = PreviewWrite(app_->Doc, *entry, kEnglish);
        QVERIFY(!cut.readable);
        QVERIFY(WritePreviewText(cut, kEnglish).startsWith(QStringLiteral("The backup ")));
        // A short file is not the newest read of anything.
        QVERIFY(writeBytes(BackupPortFile(path), BackupPortText(com2_)));
        QCOMPARE(PreviewWriteToPort(app_->Doc, app_->DocState, app_->Settings.LanguageIndex, com2_, com2Label_)
                     .against->model,
                 QStringLiteral("XR4000"));
    }

    // A write sends 0x0000-0x3F3F: the radio keeps its own bytes above.
    void imageAfterWriteKeepsWhatIsNotSent()
    {
        MemoryImage radio{};
        radio.fill(0xA5);
        const MemoryImage after = ImageAfterWrite(app_->Doc, radio);
        const MemoryImage sent = ImageOf(app_->Doc);
        QCOMPARE(BytesOf(after).left(kWrittenEnd), BytesOf(sent).left(kWrittenEnd));
        QCOMPARE(BytesOf(after).mid(kWrittenEnd), QByteArray(kImageSize - kWrittenEnd, '\xA5'));
    }
};

QTEST_GUILESS_MAIN(TestWritePreview)
#include "tst_WritePreview.moc"
