// Several radios at once on one event loop, with serial lines and timers of the test: each radio
// ends on its own, the questions are asked once for all, and the record only ever grows.
#include "FakeLink.h"
#include "FakeLinkTimer.h"
#include "FakeRadio.h"
#include "FileBytes.h"
#include "FixedClock.h"
#include "ScriptedPrompt.h"

#include "files/BackupCatalog.h"
#include "files/ImageBackup.h"
#include "image/MemoryImage.h"
#include "link/LinkFrames.h"
#include "session/AppState.h"
#include "transfer/FleetRecord.h"
#include "transfer/FleetTransfer.h"
#include "transfer/RadioOperation.h"
#include "transfer/WritePreview.h"

#include <QCoreApplication>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>
#include <QTimeZone>

#include <memory>
#include <vector>

namespace {

// How a radio of the test behaves.
struct RadioScript {
    const char* name;
    QByteArray model = QByteArrayLiteral("MH5120 ");
    QByteArray firmware = QByteArrayLiteral("V200");
    bool silent = false;
    bool portFails = false;
    int corrupt = -1;           // a byte the memory loses whenever its block is written
    int lostAt = -1;            // the frame during which the port goes away
    QList<int> unanswered = {}; // program-mode requests, counted from 1 over the run, that get no reply
    QString device = {};        // the device path, when not /fake/<name>
};

// One radio on its own line and timer: replies are queued and handed over by the driver, so
// every radio's exchange interleaves with the others' as on separate ports.
struct Station {
    FakeLink* link = nullptr;
    FakeLinkTimer* timer = nullptr;
    FakeRadio radio;
    RadioScript script;
    QList<QByteArray> outbox;
    int programRequests = 0;
};

QByteArray Bytes(const MemoryImage& image, int end = kImageSize)
{
    return QByteArray(reinterpret_cast<const char*>(image.data()), end);
}

} // namespace

class TestFleetTransfer : public QObject {
    Q_OBJECT
    std::unique_ptr<QTemporaryDir> dir_;
    AppState app_;
    ScriptedPrompt prompt_;
    FixedClock clock_;
    std::vector<std::unique_ptr<Station>> stations_;

    // A fleet of the scripted radios, in order: each radio's line and timer are made as it is added.
    std::unique_ptr<FleetTransfer> makeFleet(const QList<RadioScript>& scripts)
    {
        stations_.clear();
        auto fleet = std::make_unique<FleetTransfer>(RadioContextOf(app_), prompt_, clock_);
        fleet->setLinkMakers(
            [this] {
                auto link = std::make_unique<FakeLink>();
                Station& station = *stations_.back();
                station.link = link.get();
                if (station.script.portFails)
                    link->openFailure = LinkOpenFailure::NotFound;
                link->failWriteAt = station.script.lostAt;
                link->onWrite = [&station](const QByteArray& frame) {
                    if (station.script.silent)
                        return;
                    if (frame == LinkFrame::kProgramRequest &&
                        station.script.unanswered.contains(++station.programRequests))
                        return;
                    station.outbox.append(station.radio.answer(frame));
                    const int corrupt = station.script.corrupt;
                    if (corrupt >= 0 && uint8_t(frame[0]) == LinkFrame::kDataBlock && frame.size() > 3 &&
                        uint8_t(frame[1]) * 256 + uint8_t(frame[2]) == (corrupt & ~0xF))
                        station.radio.memory[size_t(corrupt)] ^= 0xFF;
                };
                return link;
            },
            [this] {
                auto timer = std::make_unique<FakeLinkTimer>();
                stations_.back()->timer = timer.get();
                return timer;
            });
        for (const RadioScript& script : scripts) {
            auto station = std::make_unique<Station>();
            station->script = script;
            station->radio.model = script.model;
            station->radio.firmware = script.firmware;
            station->radio.memory.fill(0x5A);
            stations_.push_back(std::move(station));
            fleet->addRadio(QLatin1String(script.name), script.device.isEmpty()
                                                            ? QStringLiteral("/fake/") + QLatin1String(script.name)
                                                            : script.device);
        }
        return fleet;
    }

    // Hands every radio its next reply; when none has one, every waiting timer runs out.
    bool drive(FleetTransfer& fleet)
    {
        for (int step = 0; step < 200000 && fleet.isBusy(); ++step) {
            QCoreApplication::sendPostedEvents();
            bool replied = false;
            for (const auto& station : stations_) {
                if (!station->outbox.isEmpty()) {
                    station->link->feed(station->outbox.takeFirst());
                    replied = true;
                }
            }
            if (replied)
                continue;
            for (const auto& station : stations_)
                station->timer->fire();
        }
        QCoreApplication::sendPostedEvents();
        return !fleet.isBusy();
    }

private slots:
    void init()
    {
        dir_ = std::make_unique<QTemporaryDir>();
        qputenv("HOME", dir_->path().toUtf8());
        qputenv("XDG_DATA_HOME", dir_->filePath(QStringLiteral("data")).toUtf8());
        app_ = AppState{};
        app_.Settings.LanguageIndex = kEnglish;
        app_.Versions.FirmPairs = QStringList{QStringLiteral("V200"), QStringLiteral("V200")};
        NewDefaultDocument(app_, clock_);
        prompt_ = ScriptedPrompt{};
    }

    void writeReportsEachRadioOnItsOwn()
    {
        auto fleet = makeFleet({{"good1"},
                                {"silent", "MH5120 ", "V200", true},
                                {"corrupt", "MH5120 ", "V200", false, false, 0x0123},
                                {"othermodel", "XR4000 "},
                                {"otherfirmware", "MH5120 ", "V300"},
                                {"noport", "MH5120 ", "V200", false, true},
                                {"good2"},
                                {"unplugged", "MH5120 ", "V200", false, false, -1, 500},
                                {"good1"}});
        QList<int> ended;
        int finished = 0;
        connect(fleet.get(), &FleetTransfer::radioFinished, this, [&](int index) { ended.append(index); });
        connect(fleet.get(), &FleetTransfer::finished, this, [&] { ++finished; });
        prompt_.answers = {PromptAnswer::Ok};

        QVERIFY(fleet->start(kLinkWrite, true, 1));
        QVERIFY(ended.isEmpty());
        QVERIFY(drive(*fleet));

        // One confirmation for all; nobody was asked about a silent radio or another version.
        QCOMPARE(prompt_.ids(), QList<PromptId>{PromptId::WriteConfirm});
        // With what the write changes on each radio whose port opened, as a single write tells it,
        // each against the last read through its own port.
        QStringList previews;
        for (const char* name : {"good1", "silent", "corrupt", "othermodel", "otherfirmware", "good2", "unplugged"})
            previews << WritePreviewOfDevice(RadioContextOf(app_), QStringLiteral("/fake/") + QLatin1String(name));
        QCOMPARE(prompt_.asked.first().details, previews.join(QStringLiteral("\n\n")));
        QVERIFY(previews.first().startsWith(QStringLiteral("No read through /fake/good1 is known")));
        QVERIFY(!prompt_.asked.first().details.isEmpty());
        QCOMPARE(finished, 1);
        QCOMPARE(ended.size(), 9);

        MemoryImage expected;
        InitImage(expected);
        EncodeDocument(app_.Doc, expected);
        const struct {
            int index;
            FleetOutcome outcome;
            QString model;
            bool hashed;
            QString verify;
        } cases[] = {
            {0, FleetOutcome::Succeeded, "MH5120", true, "verified"},
            {1, FleetOutcome::NoAnswer, "", false, ""},
            {2, FleetOutcome::VerifyFailed, "MH5120", true, "different"},
            {3, FleetOutcome::WrongModel, "XR4000", false, ""},
            {4, FleetOutcome::OtherFirmware, "MH5120", false, ""},
            {5, FleetOutcome::PortFailed, "", false, ""},
            {6, FleetOutcome::Succeeded, "MH5120", true, "verified"},
            {7, FleetOutcome::PortLost, "MH5120", false, ""},
            {8, FleetOutcome::PortFailed, "", false, ""},
        };
        for (const auto& c : cases) {
            const FleetRadioReport& report = fleet->report(c.index);
            QCOMPARE(int(report.outcome), int(c.outcome));
            QCOMPARE(report.radio.model, c.model);
            QCOMPARE(report.sha256, c.hashed ? ImageSha256(expected) : QString());
            QCOMPARE(FleetVerifyKeyword(report), c.verify);
            QCOMPARE(report.device, QStringLiteral("/fake/") + QLatin1String(stations_[size_t(c.index)]->script.name));
            QCOMPARE(report.time, clock_.now());
            QVERIFY(!stations_[size_t(c.index)]->link->isOpen());
        }
        QCOMPARE(fleet->report(4).radio.firmware, QStringLiteral("V300"));
        QCOMPARE(fleet->report(5).opened.failure, LinkOpenFailure::NotFound);
        // A device named twice is opened once: the second naming is refused, not a second engine on it.
        QCOMPARE(fleet->report(8).opened.failure, LinkOpenFailure::NamedTwice);
        QVERIFY(stations_[8]->link->openedDevice.isEmpty());
        QCOMPARE(fleet->report(2).verified->firstDifferences, QList<int>{0x0123});
        // The good radios hold what was written; the refused ones were never written to.
        for (const int index : {0, 6})
            QCOMPARE(Bytes(stations_[size_t(index)]->radio.memory, 0x3F40), Bytes(expected, 0x3F40));
        for (const int index : {3, 4}) {
            MemoryImage untouched;
            untouched.fill(0x5A);
            QCOMPARE(Bytes(stations_[size_t(index)]->radio.memory), Bytes(untouched));
        }
        // The silent radio was tried twice in all, each time with the program-mode request sent twice.
        QCOMPARE(stations_[1]->link->sent.count(LinkFrame::kProgramRequest), 4);
    }

    // A link and the device it points to are one radio: the first naming gets it, the second
    // is refused before any engine talks to it.
    void oneDeviceByTwoPathsIsOpenedOnce()
    {
        const QString device = dir_->filePath(QStringLiteral("ttyRADIO"));
        const QString link = dir_->filePath(QStringLiteral("radio-link"));
        QVERIFY(writeBytes(device, QByteArray()));
        QVERIFY(QFile::link(device, link));
        RadioScript byDevice{"device"};
        byDevice.device = device;
        RadioScript byLink{"link"};
        byLink.device = link;
        auto fleet = makeFleet({byDevice, byLink});
        prompt_.answers = {PromptAnswer::Ok};
        QVERIFY(fleet->start(kLinkWrite, false, 0));
        QVERIFY(drive(*fleet));
        QCOMPARE(fleet->report(0).outcome, FleetOutcome::Succeeded);
        QCOMPARE(fleet->report(1).outcome, FleetOutcome::PortFailed);
        QVERIFY(fleet->report(1).opened.failure != LinkOpenFailure::None);
        QVERIFY(stations_[1]->link->openedDevice.isEmpty());
        QVERIFY(stations_[1]->link->sent.isEmpty());
    }

    // The read-back of a written radio is a transfer of its own: a radio that needed its one
    // retry for the write gets it again when the first try of the read-back goes unanswered.
    void readBackGetsItsOwnRetries()
    {
        // Each try sends the program-mode request twice: the first try of the write (1, 2) and
        // the first of the read-back (4, 5) go unanswered.
        RadioScript slow{"slow"};
        slow.unanswered = {1, 2, 4, 5};
        auto fleet = makeFleet({slow});
        prompt_.answers = {PromptAnswer::Ok};
        QVERIFY(fleet->start(kLinkWrite, true, 1));
        QVERIFY(drive(*fleet));
        QCOMPARE(stations_[0]->programRequests, 6);
        QCOMPARE(int(fleet->report(0).outcome), int(FleetOutcome::Succeeded));
        QCOMPARE(FleetVerifyKeyword(fleet->report(0)), QStringLiteral("verified"));
    }

    void declinedConfirmationStartsNothing()
    {
        auto fleet = makeFleet({{"a"}, {"b"}});
        int ended = 0;
        connect(fleet.get(), &FleetTransfer::radioFinished, this, [&] { ++ended; });
        prompt_.answers = {PromptAnswer::Cancel};
        QVERIFY(!fleet->start(kLinkWrite, false, 2));
        QCoreApplication::sendPostedEvents();
        QVERIFY(!fleet->isBusy());
        QCOMPARE(ended, 0);
        for (const auto& station : stations_) {
            QVERIFY(!station->link->isOpen());
            QVERIFY(station->link->sent.isEmpty());
        }
    }

    void readKeepsEachRadioAndItsBackup()
    {
        auto fleet = makeFleet({{"a"}, {"b"}, {"c", "MH5120 ", "V200", true}});
        stations_[0]->radio.memory.fill(0x11);
        stations_[1]->radio.memory.fill(0x22);
        prompt_.answers = {PromptAnswer::Ok};
        QVERIFY(fleet->start(kLinkRead, true, 0));
        QVERIFY(drive(*fleet));
        QCOMPARE(prompt_.ids(), QList<PromptId>{PromptId::ReadConfirm});
        for (const int index : {0, 1}) {
            const FleetRadioReport& report = fleet->report(index);
            QVERIFY(report.succeeded());
            QVERIFY(!report.verified); // a read is not read back
            QCOMPARE(Bytes(fleet->image(index)), Bytes(stations_[size_t(index)]->radio.memory));
            QCOMPARE(report.sha256, ImageSha256(stations_[size_t(index)]->radio.memory));
            QVERIFY(report.backup && report.backup->written);
            QCOMPARE(fileBytes(report.backup->path), Bytes(stations_[size_t(index)]->radio.memory));
            // Each backup says which port it came through, so a write to that port compares with it.
            QCOMPARE(BackupEntryOf(report.backup->path).port.device, report.device);
        }
        QVERIFY(fleet->report(0).backup->path != fleet->report(1).backup->path);
        QCOMPARE(fleet->report(2).outcome, FleetOutcome::NoAnswer);
        QVERIFY(!fleet->report(2).backup);
    }

    void recordOnlyGrows()
    {
        const QString path = dir_->filePath(QStringLiteral("record.csv"));
        FleetRadioReport report;
        report.time = QDateTime(QDate(2026, 12, 13), QTime(9, 30, 5), QTimeZone(3600));
        report.operation = kLinkWrite;
        report.port = QStringLiteral("COM3");
        report.device = QStringLiteral("/dev/ttyUSB0");
        report.serialNumber = QStringLiteral("A1B2");
        report.radio = {QStringLiteral("MH5120"), QStringLiteral("V200")};
        report.sha256 = QStringLiteral("ab12");
        report.verified = VerifyOutcome{true, 0, {}};
        report.outcome = FleetOutcome::Succeeded;

        QVERIFY(AppendFleetRecord(path, report));
        const QByteArray first = fileBytes(path);
        QCOMPARE(first, QByteArray("time,operation,port,device,serial,model,firmware,sha256,verify,outcome\r\n"
                                   "2026-12-13T09:30:05+01:00,write,COM3,/dev/ttyUSB0,A1B2,MH5120,V200,ab12,"
                                   "verified,written\r\n"));

        // A radio's texts cannot break the columns, and earlier bytes, even a last line
        // without its end, stay as they were: the new row starts on a line of its own.
        QFile file(path);
        QVERIFY(file.open(QIODevice::Append));
        file.write("hand-written note");
        file.close();
        const QByteArray before = fileBytes(path);
        report.radio = {QStringLiteral("M,\"5\""), QString()};
        report.verified.reset();
        report.outcome = FleetOutcome::WrongModel;
        report.sha256.clear();
        QVERIFY(AppendFleetRecord(path, report));
        const QByteArray after = fileBytes(path);
        QVERIFY(after.startsWith(before));
        QCOMPARE(after.mid(before.size()),
                 QByteArray(
                     "\r\n2026-12-13T09:30:05+01:00,write,COM3,/dev/ttyUSB0,A1B2,\"M,\"\"5\"\"\",,,,wrong-model\r\n"));
        QCOMPARE(after.count("time,operation"), 1);

        QVERIFY(!AppendFleetRecord(dir_->filePath(QStringLiteral("missing/record.csv")), report));
    }
};

QTEST_GUILESS_MAIN(TestFleetTransfer)
#include "tst_FleetTransfer.moc"
