/*
 * Tests PortDirectory, which numbers serial devices as COMn entries in the [ports] section of an
 * INI settings file. The devices are plain files in a temporary folder, and the scanner is a
 * lambda the test controls. Each test builds a PortDirectory from the settings path and a callable
 * that returns the devices "seen" now. Reassigning the captured list between refresh or
 * EnumeratePorts calls stands in for plugging and unplugging. The race test runs this same
 * executable twice as child processes; main sees the environment variable and runs
 * RunRacingRefreshes instead of the suite, so both children update one file at the same time.
 */
#include "FileBytes.h"
#include "TestPty.h"
#include "files/IniFile.h"
#include "settings/PortDirectory.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QProcess>
#include <QSet>
#include <QTemporaryDir>
#include <QTest>

#include <sys/stat.h>

// Lets AddDeviceOutcome be used as a QTest data column in typedDevices_data.
Q_DECLARE_METATYPE(AddDeviceOutcome)

namespace {

// Devices per racing process. With 200, each process has 100 names of its own and 100 shared ones,
// so the two processes together should number 300 distinct devices.
constexpr int kRaceDevices = 200;
// These variables pass the shared settings file and the racer's name to each child; main checks
// the first one to enter race mode.
const char* const kRaceFileVariable = "TRK_RACE_SETTINGS_FILE";
const char* const kRaceNameVariable = "TRK_RACE_DEVICE_NAME";

// Half of each process's devices are its own, half are seen by both.
QStringList raceDevices(const QString& own)
{
    QStringList devices;
    // Own and shared names alternate: for "a" the list is /dev/race-a-0, /dev/race-shared-0,
    // /dev/race-a-1, and so on, so both racers reach each shared name at about the same point.
    for (int i = 0; i < kRaceDevices / 2; ++i)
        devices << QStringLiteral("/dev/race-%1-%2").arg(own).arg(i) << QStringLiteral("/dev/race-shared-%1").arg(i);
    return devices;
}

// One racing process: one more device appears before each of its refreshes.
int RunRacingRefreshes()
{
    const QStringList devices = raceDevices(qEnvironmentVariable(kRaceNameVariable));
    int seen = 0;
    // The scanner captures seen by reference, so each refresh sees the first seen devices as they
    // stand at that call.
    PortDirectory directory(qEnvironmentVariable(kRaceFileVariable), [&] { return devices.mid(0, seen); });
    // Growing seen from 1 to 200 makes every refresh find exactly one new device, so as many file
    // updates as possible can collide with the other process.
    for (seen = 1; seen <= devices.size(); ++seen)
        directory.refresh();
    // Always returns 0; the parent judges the race only from the file contents.
    return 0;
}

} // namespace

// Devices are made up files in a temporary folder: no real port is ever touched.
class TestPortDirectory : public QObject {
    Q_OBJECT
private slots:
    void init();
    void newDevicesGetStableNumbers();
    void resolveArguments_data();
    void resolveArguments();
    void racingProcessesGiveEachDeviceOneNumber();
    void absentDevicesComeLast();
    void typedDevices_data();
    void typedDevices();
    void entriesThatAreNoPathsAreNeverPresent();
    void settingsFileThatIsAPipeReadsAsEmpty();

private:
    QString makeDevice(const QString& name);
    // A pointer so that init can replace the folder before every test; resetting it removes the
    // previous folder.
    std::unique_ptr<QTemporaryDir> dir_;
    QString ini_;
};

void TestPortDirectory::init()
{
    dir_ = std::make_unique<QTemporaryDir>();
    // HOME points into the temporary folder, so anything resolved from the home folder stays
    // inside it.
    qputenv("HOME", dir_->path().toUtf8());
    ini_ = dir_->filePath(QStringLiteral("mysetup.ini"));
    QFile file(ini_);
    QVERIFY(file.open(QIODevice::WriteOnly));
    // Seeds a [language] section so that later checks can confirm the [ports] writes leave it
    // intact.
    file.write("[language]\ncomPort=1\n");
}

QString TestPortDirectory::makeDevice(const QString& name)
{
    const QString path = dir_->filePath(name);
    QFile file(path);
    // Opening for writing creates an empty file. The result is not checked; only the path is
    // returned.
    file.open(QIODevice::WriteOnly);
    return path;
}

void TestPortDirectory::newDevicesGetStableNumbers()
{
    const QString a = makeDevice(QStringLiteral("ttyS0"));
    const QString b = makeDevice(QStringLiteral("usb-adapter"));
    QStringList scanned{a, b};
    // The scanner returns scanned by reference, so each reassignment below changes what the next
    // scan reports.
    PortDirectory directory(ini_, [&] { return scanned; });

    QStringList entries;
    // In this test the returned value is the lowest present number: 1 while both devices exist, 2
    // once COM1 is gone.
    QCOMPARE(EnumeratePorts(entries, directory), int16_t(1));
    QCOMPARE(entries, (QStringList{QStringLiteral("COM1"), QStringLiteral("COM2")}));
    // Numbers follow scan order, so b, scanned second, is stored as COM2=<path of b>.
    QCOMPARE(ReadIniValue(ini_, QStringLiteral("ports"), QStringLiteral("COM2")), b);
    QCOMPARE(ReadIniValue(ini_, QStringLiteral("language"), QStringLiteral("comPort")), QStringLiteral("1"));

    // Unplugged: COM1 disappears from the list but keeps its number for when it returns.
    QFile::remove(a);
    scanned = {b};
    QCOMPARE(EnumeratePorts(entries, directory), int16_t(2));
    QCOMPARE(entries, QStringList{QStringLiteral("COM2")});
    // c is new while a is unplugged, so it gets 3 rather than 1: a's entry is kept.
    const QString c = makeDevice(QStringLiteral("ttyACM0"));
    scanned = {b, c};
    directory.refresh();
    QCOMPARE(directory.deviceFor(3), c); // COM1 stays reserved for the unplugged device
    // Recreating the file at the same path brings a back under COM1, so three entries are listed.
    makeDevice(QStringLiteral("ttyS0"));
    scanned = {a, b, c};
    QCOMPARE(EnumeratePorts(entries, directory), int16_t(1));
    QCOMPARE(entries.size(), 3);

    // A number the user gave by hand in the file is honoured.
    const QString pty = makeDevice(QStringLiteral("pts-7"));
    // Writes straight into the file, bypassing the directory; the next refresh reads the entry
    // back, so the pty keeps the hand-picked COM9 instead of getting 4.
    QVERIFY(WriteIniValue(ini_, QStringLiteral("ports"), QStringLiteral("COM9"), pty));
    directory.refresh();
    QCOMPARE(directory.deviceFor(9), pty);
    // Four entries (a, b, c and the pty at COM9): the mapping keeps every numbered device, present
    // or not.
    QCOMPARE(directory.mapping().size(), 4);
}

void TestPortDirectory::resolveArguments_data()
{
    QTest::addColumn<QString>("argument");
    QTest::addColumn<QString>("device");
    // Only COM5 is mapped, in resolveArguments. COM5 and com5 resolve to its device and COM6 to an
    // empty string; a path and a name that is no number come back unchanged.
    QTest::newRow("mapped number") << "COM5"
                                   << "/dev/pts/42";
    QTest::newRow("lower case") << "com5"
                                << "/dev/pts/42";
    QTest::newRow("unmapped number") << "COM6"
                                     << "";
    QTest::newRow("path as is") << "/dev/pts/3"
                                << "/dev/pts/3";
    QTest::newRow("not a number") << "COM5x"
                                  << "COM5x";
}

void TestPortDirectory::resolveArguments()
{
    QFETCH(QString, argument);
    QFETCH(QString, device);
    QVERIFY(WriteIniValue(ini_, QStringLiteral("ports"), QStringLiteral("COM5"), QStringLiteral("/dev/pts/42")));
    // The scanner reports nothing, so resolution rests on the file's mapping alone, not on which
    // devices exist.
    PortDirectory directory(ini_, [] { return QStringList(); });
    QCOMPARE(ResolvePortArgument(argument, directory), device);
}

void TestPortDirectory::racingProcessesGiveEachDeviceOneNumber()
{
    QList<QProcess*> racers;
    for (const QString name : {"a", "b"}) {
        auto* racer = new QProcess(this);
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        env.insert(kRaceFileVariable, ini_);
        env.insert(kRaceNameVariable, name);
        racer->setProcessEnvironment(env);
        // No arguments are passed; the environment alone sends the child into race mode.
        racer->start(QCoreApplication::applicationFilePath(), {});
        racers.append(racer);
    }
    for (QProcess* racer : racers) {
        // Two minutes per racer, each of which does 200 refreshes.
        QVERIFY(racer->waitForFinished(120000));
        QCOMPARE(racer->exitCode(), 0);
    }
    QFile file(ini_);
    QVERIFY(file.open(QIODevice::ReadOnly));
    QStringList numbers;
    QStringList devices;
    // Reads the raw file: every line that starts with COM is split at its first '=' into the
    // number and the device.
    for (const QByteArray& line : file.readAll().split('\n')) {
        if (line.startsWith("COM")) {
            numbers << QString::fromUtf8(line.left(line.indexOf('=')));
            devices << QString::fromUtf8(line.mid(line.indexOf('=') + 1));
        }
    }
    QSet<QString> expected;
    for (const QString name : {"a", "b"})
        for (const QString& device : raceDevices(name))
            expected.insert(device);
    // Every one of the 300 expected devices is numbered. The equal sizes show that none is
    // numbered twice, and the next check shows that no number is used twice.
    QCOMPARE(QSet<QString>(devices.begin(), devices.end()), expected);
    QCOMPARE(devices.size(), expected.size());
    QCOMPARE(QSet<QString>(numbers.begin(), numbers.end()).size(), numbers.size());
    // No file named like the settings file plus ".lock" may remain once both racers have exited.
    QVERIFY(!QFile::exists(ini_ + QStringLiteral(".lock")));
}

void TestPortDirectory::absentDevicesComeLast()
{
    const QString gone = makeDevice(QStringLiteral("ttyUSB0"));
    const QString here = makeDevice(QStringLiteral("ttyUSB1"));
    QStringList scanned{gone, here};
    PortDirectory directory(ini_, [&] { return scanned; });
    // Details are known only for the present device; the unplugged one has none.
    const auto details = [&] {
        QHash<QString, SerialDeviceDetails> known;
        known.insert(here, {QStringLiteral("FT232R USB UART"), QStringLiteral("FTDI"), QStringLiteral("A10K")});
        return known;
    };
    QCOMPARE(ListPorts(directory, details).size(), 2);
    QFile::remove(gone);
    scanned = {here};
    const QList<PortListing> listed = ListPorts(directory, details);
    QCOMPARE(listed.size(), 2);
    // The unplugged COM1 keeps its number but comes after the present COM2.
    QCOMPARE(listed[0].port.number, 2);
    QVERIFY(listed[0].present);
    QCOMPARE(listed[0].details.manufacturer, QStringLiteral("FTDI"));
    QCOMPARE(listed[0].details.serialNumber, QStringLiteral("A10K"));
    QCOMPARE(listed[1].port.number, 1);
    QCOMPARE(listed[1].port.device, gone);
    QVERIFY(!listed[1].present);
}

void TestPortDirectory::typedDevices_data()
{
    QTest::addColumn<QString>("typed"); // PTY: the test's pseudo-terminal, LINK: a link to it
    QTest::addColumn<AddDeviceOutcome>("outcome");
    QTest::addColumn<int>("number");
    // COM1 is already taken in the file, so the lowest free number is 2.
    QTest::newRow("pseudo-terminal: lowest free number") << "PTY" << AddDeviceOutcome::Added << 2;
    QTest::newRow("link to it: the link is kept") << "LINK" << AddDeviceOutcome::Added << 2;
    QTest::newRow("with blanks around") << "  PTY " << AddDeviceOutcome::Added << 2;
    // Typing the device that is already numbered returns its existing number, 1, and adds no
    // entry.
    QTest::newRow("the mapped device again") << "MAPPED" << AddDeviceOutcome::AlreadyNumbered << 1;
    QTest::newRow("nothing typed") << "  " << AddDeviceOutcome::Empty << 0;
    QTest::newRow("no such file") << "/dev/no-such-adapter" << AddDeviceOutcome::NotFound << 0;
    QTest::newRow("an ordinary file") << "FILE" << AddDeviceOutcome::NotCharacterDevice << 0;
    QTest::newRow("a folder") << "/dev" << AddDeviceOutcome::NotCharacterDevice << 0;
    // The explicit length of 11 keeps the NUL and the characters after it in the QString.
    QTest::newRow("a NUL byte") << QString::fromLatin1("/dev/tt\0yS0", 11) << AddDeviceOutcome::InvalidPath << 0;
    // After the placeholder is replaced, the escape bytes follow the real pty path.
    QTest::newRow("an escape sequence") << "PTY\x1b[2J" << AddDeviceOutcome::InvalidPath << 0;
    QTest::newRow("5000 bytes") << "/dev/" + QString(5000, 'x') << AddDeviceOutcome::InvalidPath << 0;
}

void TestPortDirectory::typedDevices()
{
    QFETCH(QString, typed);
    QFETCH(AddDeviceOutcome, outcome);
    QFETCH(int, number);
    // A real pseudo-terminal is a character device, so the Added rows pass the check that the
    // ordinary file and the folder fail.
    const TestPty testPty;
    const QString pty = testPty.path;
    QVERIFY(!pty.isEmpty());
    const QString link = dir_->filePath(QStringLiteral("radio-cable"));
    QVERIFY(QFile::link(pty, link));
    // COM1 is a device the file already numbers; for "MAPPED" it is the pseudo-terminal itself.
    const QString mapped = typed == QStringLiteral("MAPPED") ? pty : makeDevice(QStringLiteral("ttyS9"));
    QVERIFY(WriteIniValue(ini_, QStringLiteral("ports"), QStringLiteral("COM1"), mapped));
    const QString file = makeDevice(QStringLiteral("notes.txt"));
    // The placeholders become real paths here; surrounding blanks in the typed text are kept, so
    // the trimming is tested.
    typed.replace(QStringLiteral("MAPPED"), pty).replace(QStringLiteral("PTY"), pty);
    typed.replace(QStringLiteral("LINK"), link).replace(QStringLiteral("FILE"), file);

    PortDirectory directory(ini_, [] { return QStringList(); });
    const AddedDevice added = directory.addDevice(typed);
    QCOMPARE(added.outcome, outcome);
    QCOMPARE(added.number, number);
    // ok() must be true exactly when a number came back, on every row.
    QCOMPARE(added.ok(), number > 0);
    if (outcome == AddDeviceOutcome::Added) {
        // The file stores the trimmed text as typed. For the LINK row that is the link's path, not
        // the pty's.
        QCOMPARE(ReadIniValue(ini_, QStringLiteral("ports"), QStringLiteral("COM2")), typed.trimmed());
        // For the LINK row too, looking up the pty itself finds number 2.
        QCOMPARE(directory.numberOf(pty), 2);
    }
    // Only an Added outcome grows the mapping beyond the single COM1 entry.
    QCOMPARE(directory.mapping().size(), outcome == AddDeviceOutcome::Added ? 2 : 1);
}

// An entry edited by hand into something that is no path keeps its number but is never
// offered as present, whatever the file system would make of it.
void TestPortDirectory::entriesThatAreNoPathsAreNeverPresent()
{
    const QString real = makeDevice(QStringLiteral("ttyUSB0"));
    // COM1 is the real path followed by a 0x01 byte, COM2 the real path as it is, and COM3 300 'x'
    // characters, all with CRLF line ends.
    QVERIFY(writeBytes(ini_, "[ports]\r\nCOM1=" + QFile::encodeName(real) + "\x01\r\nCOM2=" + QFile::encodeName(real) +
                                 "\r\nCOM3=" + QByteArray(300, 'x') + "\r\n"));
    PortDirectory directory(ini_, [] { return QStringList(); });
    // All three entries are kept in the mapping, even those that are no paths.
    QCOMPARE(directory.mapping().size(), 3);
    const QList<PortEntry> present = directory.refresh();
    QCOMPARE(present.size(), 1);
    // Only the untouched COM2 entry counts as present.
    QCOMPARE(present[0].number, 2);
}

// A settings file that is a named pipe without a writer would hold any reader forever.
void TestPortDirectory::settingsFileThatIsAPipeReadsAsEmpty()
{
    const QString pipe = dir_->filePath(QStringLiteral("pipe.ini"));
    // No writer ever opens this pipe; a blocking open for reading would wait forever, so the test
    // finishing at all is part of what it checks.
    QCOMPARE(::mkfifo(QFile::encodeName(pipe).constData(), 0644), 0);
    PortDirectory directory(pipe, [] { return QStringList(); });
    QVERIFY(directory.mapping().isEmpty());
    QCOMPARE(directory.deviceFor(1), QString());
    QCOMPARE(directory.numberOf(QStringLiteral("/dev/ttyS0")), 0);
    QCOMPARE(ResolvePortArgument(QStringLiteral("COM1"), directory), QString());
}

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    // Racing children have this variable set and so skip the test suite.
    if (qEnvironmentVariableIsSet(kRaceFileVariable))
        return RunRacingRefreshes();
    TestPortDirectory test;
    return QTest::qExec(&test, argc, argv);
}
#include "tst_PortDirectory.moc"
