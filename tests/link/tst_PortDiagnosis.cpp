/*
 * Tests how a refused serial-port open is classified (not there, permission, in use, other,
 * invalid path) and how the English and Chinese messages word each case. The classification rows
 * stage the probe answers through DeviceProbes lambdas, so the result does not depend on the root
 * user passing every check. The real tests use a missing path in a temporary directory, TestPty
 * pseudo-terminals whose owner and mode are changed, and a staged proc tree and lock directory
 * given to FindPortHolder. Each `_data` function fills rows that its test reads back with QFETCH.
 */
#include "FileBytes.h"
#include "TestPty.h"
#include "i18n/PortTexts.h"
#include "link/DevicePath.h"
#include "link/PortDiagnosis.h"
#include "link/QtSerialLink.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QSerialPort>
#include <QTemporaryDir>
#include <QTest>

#include <grp.h>
#include <sys/ioctl.h>
#include <sys/stat.h>
#include <unistd.h>

// Registering these enums as metatypes lets them serve as QTest column types in addColumn and
// QFETCH.
Q_DECLARE_METATYPE(OpenRefusal)
Q_DECLARE_METATYPE(LinkOpenFailure)
Q_DECLARE_METATYPE(DevicePathProblem)

namespace {

// Reads the kernel's short name for the running process and drops the trailing newline. It returns
// an empty string if the file cannot be opened. The holder-name tests compare against this because
// a holder found to be this process should carry the same name.
QString OwnProgramName()
{
    QFile comm(QStringLiteral("/proc/self/comm"));
    return comm.open(QIODevice::ReadOnly) ? QString::fromUtf8(comm.readAll()).trimmed() : QString();
}

} // namespace

// Why a port does not open, and how the message says it. The tests run as root, which passes
// every permission check: the classification is proven with the system's answers staged, and
// with real pseudo-terminals where the system truly shows the reason.
class TestPortDiagnosis : public QObject {
    Q_OBJECT
private slots:
    void classification_data();
    void classification();
    void realPathThatDoesNotExist();
    void realProbeReadsTheGroupTheTestSets();
    void realBusyPortNamesItsHolder();
    void holderFromLockFile();
    void holderFromTheLockFileOfALink();
    void pathThatIsNoPathNeverReachesThePort_data();
    void pathThatIsNoPathNeverReachesThePort();
};

void TestPortDiagnosis::classification_data()
{
    QTest::addColumn<OpenRefusal>("refusal");
    QTest::addColumn<bool>("exists");
    QTest::addColumn<bool>("mayReadWrite");
    QTest::addColumn<QString>("group");
    QTest::addColumn<qint64>("holderPid"); // 0: the system names nobody
    QTest::addColumn<LinkOpenFailure>("failure");
    QTest::addColumn<QStringList>("english"); // the lines after "Cannot Open Communication Port."
    QTest::addColumn<QString>("chineseSecondLine");

    // Messages are worded with this label, not with the by-id path given to DiagnoseOpenFailure,
    // so that path never appears in any expected line.
    const QString label = QStringLiteral("COM3 (/dev/ttyUSB0)");
    QTest::newRow("device gone") << OpenRefusal::NotFound << false << false << QString() << qint64(0)
                                 << LinkOpenFailure::NotFound
                                 << QStringList{label + " is not there: check that the cable is plugged in."}
                                 << label + " 不存在：请检查写频线是否已连接。";
    // The system answered with a permission refusal, but the probe now finds no device. The row
    // expects NotFound, so existence decides the outcome before the kind of refusal does.
    QTest::newRow("removed between the open and the look")
        << OpenRefusal::Permission << false << false << QString() << qint64(0) << LinkOpenFailure::NotFound
        << QStringList{label + " is not there: check that the cable is plugged in."}
        << label + " 不存在：请检查写频线是否已连接。";
    QTest::newRow("permission, group dialout")
        << OpenRefusal::Permission << true << false << "dialout" << qint64(0) << LinkOpenFailure::Permission
        << QStringList{"Permission to use " + label + " was denied.",
                       "Add your user to the group 'dialout' (sudo usermod -aG dialout $USER) and log in again."}
        << "没有使用 " + label + " 的权限。";
    QTest::newRow("permission, group uucp")
        << OpenRefusal::Permission << true << false << "uucp" << qint64(0) << LinkOpenFailure::Permission
        << QStringList{"Permission to use " + label + " was denied.",
                       "Add your user to the group 'uucp' (sudo usermod -aG uucp $USER) and log in again."}
        << "没有使用 " + label + " 的权限。";
    // The device's group is root, so the expected text gives a udev rule instead of usermod
    // advice. The rule's KERNEL name ttyUSB0 comes from the canonical path in the facts, not from
    // the by-id path.
    QTest::newRow("permission, group root: a udev rule, never the group root")
        << OpenRefusal::Permission << true << false << "root" << qint64(0) << LinkOpenFailure::Permission
        << QStringList{"Permission to use " + label + " was denied.",
                       "The device belongs to the group 'root', which no user should join. Grant access to the "
                       "device instead, for example with this udev rule in /etc/udev/rules.d/99-trk5120.rules:",
                       "SUBSYSTEM==\"tty\", KERNEL==\"ttyUSB0\", MODE=\"0660\", GROUP=\"dialout\"",
                       "Then plug the cable in again.",
                       "Add your user to the group 'dialout' (sudo usermod -aG dialout $USER) and log in again."}
        << "没有使用 " + label + " 的权限。";
    // The refusal is a permission refusal, yet the user may read and write the device and a holder
    // is named. This row expects InUse, naming minicom and process 4242.
    QTest::newRow("locked by another program, named")
        << OpenRefusal::Permission << true << true << "dialout" << qint64(4242) << LinkOpenFailure::InUse
        << QStringList{label + " is busy: the program 'minicom' (process 4242) holds it. Close that program and "
                               "try again."}
        << label + " 正忙：程序“minicom”（进程 4242）正在使用它。请关闭该程序后重试。";
    // A busy refusal with no holder found falls back to the generic busy line.
    QTest::newRow("busy, nobody named") << OpenRefusal::Busy << true << true << "dialout" << qint64(0)
                                        << LinkOpenFailure::InUse
                                        << QStringList{label + " is busy: another program holds it."}
                                        << label + " 正忙：另一个程序正在使用它。";
    QTest::newRow("other refusal") << OpenRefusal::Other << true << true << "dialout" << qint64(0)
                                   << LinkOpenFailure::Other << QStringList{"The system refused to open " + label + "."}
                                   << "系统拒绝打开 " + label + "。";
}

void TestPortDiagnosis::classification()
{
    QFETCH(OpenRefusal, refusal);
    QFETCH(bool, exists);
    QFETCH(bool, mayReadWrite);
    QFETCH(QString, group);
    QFETCH(qint64, holderPid);
    QFETCH(LinkOpenFailure, failure);
    QFETCH(QStringList, english);
    QFETCH(QString, chineseSecondLine);

    DeviceProbes probes;
    // The lambda captures the fetched columns by reference. It sets a canonical path only when the
    // device exists, so a missing device also yields no holder.
    probes.facts = [&](const QString&) {
        DeviceFacts facts;
        facts.exists = exists;
        facts.mayReadWrite = mayReadWrite;
        facts.group = group;
        facts.canonicalPath = exists ? QStringLiteral("/dev/ttyUSB0") : QString();
        return facts;
    };
    // A holder is answered only for the canonical /dev/ttyUSB0. The diagnosis must therefore pass
    // the canonical path from the facts, not the by-id link it was given, for the 4242 row to name
    // anyone.
    probes.holder = [&](const QString&, const QString& canonicalPath) -> std::optional<PortHolder> {
        if (holderPid == 0 || canonicalPath != QStringLiteral("/dev/ttyUSB0"))
            return std::nullopt;
        return PortHolder{holderPid, QStringLiteral("minicom")};
    };
    const LinkOpenResult result =
        DiagnoseOpenFailure(refusal, QStringLiteral("/dev/serial/by-id/usb-FTDI_FT232R-if00-port0"), probes);
    QCOMPARE(result.failure, failure);

    const QString label = QStringLiteral("COM3 (/dev/ttyUSB0)");
    // Language 1 gives English and 2 gives Chinese. Lines are joined with CRLF, and the first line
    // is always the fixed heading.
    const QStringList lines = PortOpenFailureText(result, label, 1).split(QStringLiteral("\r\n"));
    QCOMPARE(lines.first(), QStringLiteral("Cannot Open Communication Port."));
    QCOMPARE(lines.mid(1), english);
    const QStringList chinese = PortOpenFailureText(result, label, 2).split(QStringLiteral("\r\n"));
    QCOMPARE(chinese.first(), QStringLiteral("无法打开通信端口。"));
    // value(1) yields an empty string when there is no second line, so a short message fails the
    // comparison instead of indexing out of range.
    QCOMPARE(chinese.value(1), chineseSecondLine);
    // In the root-group row the Chinese text, like the English, must never advise joining group
    // root.
    QVERIFY(!PortOpenFailureText(result, label, 2).contains(QStringLiteral("usermod -aG root")));
}

void TestPortDiagnosis::realPathThatDoesNotExist()
{
    QTemporaryDir dir;
    // The temporary directory is new and empty, so this path certainly does not exist.
    const QString device = dir.filePath(QStringLiteral("ttyUSB-unplugged"));
    QtSerialLink link;
    const LinkOpenResult result = link.open(device);
    QCOMPARE(result.failure, LinkOpenFailure::NotFound);
    QVERIFY(!link.isOpen());
    // Here the raw device path serves as the label.
    QCOMPARE(PortOpenFailureText(result, device, 1),
             "Cannot Open Communication Port.\r\n" + device + " is not there: check that the cable is plugged in.");
    // No device at all: the port has no number or the number no device.
    QCOMPARE(link.open(QString()).failure, LinkOpenFailure::NoDevice);
}

void TestPortDiagnosis::realProbeReadsTheGroupTheTestSets()
{
    TestPty pty;
    QVERIFY(!pty.path.isEmpty());
    // getgrnam returns null when the group is unknown; the test skips instead of failing.
    const group* dialout = ::getgrnam("dialout");
    if (!dialout)
        QSKIP("this system has no group dialout");
    // Giving the pty group dialout with mode 0660 should be read back by name. The canonical path
    // must equal pty.path, so TestPty's path needs no resolving.
    QCOMPARE(::chown(QFile::encodeName(pty.path).constData(), ::getuid(), dialout->gr_gid), 0);
    QCOMPARE(::chmod(QFile::encodeName(pty.path).constData(), 0660), 0);
    DeviceFacts facts = ProbeDeviceFacts(pty.path);
    QVERIFY(facts.exists);
    QCOMPARE(facts.group, QStringLiteral("dialout"));
    QCOMPARE(facts.canonicalPath, pty.path);
    // Gid 0 is expected to read back as the group named root.
    QCOMPARE(::chown(QFile::encodeName(pty.path).constData(), ::getuid(), 0), 0);
    facts = ProbeDeviceFacts(pty.path);
    QCOMPARE(facts.group, QStringLiteral("root"));
    // Only root may use it now; a user other than root would be refused.
    QCOMPARE(::chmod(QFile::encodeName(pty.path).constData(), 0600), 0);
    // With mode 0600 only the owner, or root, may open it, so mayReadWrite must match whether the
    // effective uid is 0.
    QCOMPARE(ProbeDeviceFacts(pty.path).mayReadWrite, ::geteuid() == 0);
}

void TestPortDiagnosis::realBusyPortNamesItsHolder()
{
    TestPty pty;
    QVERIFY(!pty.path.isEmpty());
    // This process holds the line, as a terminal program would: exclusively, through the serial
    // port layer with its lock file.
    QSerialPort holder(pty.path);
    // The QSerialPort open takes the line through the serial-port layer, which per the comment
    // above also writes a lock file.
    QVERIFY(holder.open(QIODevice::ReadWrite));
    ::ioctl(pty.slave, TIOCEXCL);
    QtSerialLink link;
    const LinkOpenResult result = link.open(pty.path);
    if (result.opened())
        QSKIP("the system lets this process open a held line twice");
    QCOMPARE(result.failure, LinkOpenFailure::InUse);
    // The second open is refused, and the holder is expected to be this very process, under the
    // name its /proc entry gives.
    QCOMPARE(result.holderPid, qint64(::getpid()));
    QCOMPARE(result.holderProgram, OwnProgramName());
    QVERIFY(PortOpenFailureText(result, pty.path, 1)
                .endsWith(QStringLiteral("(process %1) holds it. Close that program and try again.").arg(::getpid())));
}

void TestPortDiagnosis::holderFromLockFile()
{
    QTemporaryDir locks;
    {
        QFile lock(locks.filePath(QStringLiteral("LCK..ttyUSB7")));
        QVERIFY(lock.open(QIODevice::WriteOnly));
        // The pid is right-justified in ten characters and followed by a newline, so the reader
        // must accept leading spaces.
        lock.write(QByteArray::number(::getpid()).rightJustified(10, ' ') + "\n");
    }
    // The arguments are the device, its canonical path, the proc root and the lock directories.
    // Passing a temporary lock directory keeps the test away from the system's own.
    const auto holder = FindPortHolder(QStringLiteral("/dev/ttyUSB7"), QStringLiteral("/dev/ttyUSB7"),
                                       QStringLiteral("/proc"), {locks.path()});
    QVERIFY(holder.has_value());
    QCOMPARE(holder->pid, qint64(::getpid()));
    QCOMPARE(holder->program, OwnProgramName());
    // A stale lock of a process that is gone names nobody; neither does a device nobody holds.
    QFile::remove(locks.filePath(QStringLiteral("LCK..ttyUSB7")));
    {
        QFile lock(locks.filePath(QStringLiteral("LCK..ttyUSB7")));
        QVERIFY(lock.open(QIODevice::WriteOnly));
        // No running process has this pid, so the lock is stale and must name nobody.
        lock.write("999999999\n");
    }
    // The real /proc is searched too, and no process has /dev/ttyUSB7 open, so the result must be
    // empty.
    QVERIFY(!FindPortHolder(QStringLiteral("/dev/ttyUSB7"), QStringLiteral("/dev/ttyUSB7"), QStringLiteral("/proc"),
                            {locks.path()})
                 .has_value());
}

// A program that opened the line through a link locked the link's name: that lock names it,
// before any process that merely has the device open (the far end of a pseudo-terminal).
void TestPortDiagnosis::holderFromTheLockFileOfALink()
{
    QTemporaryDir locks;
    QTemporaryDir proc;
    // Staged: process 4242 ("radio-sim") holds the device open, the lock is ours.
    QVERIFY(QDir().mkpath(proc.filePath(QStringLiteral("4242/fd"))));
    QVERIFY(QFile::link(QStringLiteral("/dev/pts/7"), proc.filePath(QStringLiteral("4242/fd/3"))));
    QVERIFY(writeBytes(proc.filePath(QStringLiteral("4242/comm")), "radio-sim\n"));
    QVERIFY(QDir().mkpath(proc.filePath(QString::number(::getpid()))));
    QVERIFY(writeBytes(proc.filePath(QString::number(::getpid()) + QStringLiteral("/comm")), "trk5120-cli\n"));
    // The lock is named after the link path, with slashes turned to underscores. It holds a pid, a
    // program and a host, and the program agrees with the comm staged for that pid.
    QVERIFY(writeBytes(locks.filePath(QStringLiteral("LCK.._tmp_bench_radio")),
                       QByteArray::number(::getpid()) + "\ntrk5120-cli\nhost\n"));

    // Process 4242 has /dev/pts/7 open, but the lock on the link's name is preferred and names
    // this process.
    const auto holder =
        FindPortHolder(QStringLiteral("/tmp/bench/radio"), QStringLiteral("/dev/pts/7"), proc.path(), {locks.path()});
    QVERIFY(holder.has_value());
    QCOMPARE(holder->pid, qint64(::getpid()));
    QCOMPARE(holder->program, QStringLiteral("trk5120-cli"));
    // Without the lock, whoever has the device open is all there is to name.
    QVERIFY(QFile::remove(locks.filePath(QStringLiteral("LCK.._tmp_bench_radio"))));
    const auto opener =
        FindPortHolder(QStringLiteral("/tmp/bench/radio"), QStringLiteral("/dev/pts/7"), proc.path(), {locks.path()});
    QVERIFY(opener.has_value());
    QCOMPARE(opener->pid, qint64(4242));
}

void TestPortDiagnosis::pathThatIsNoPathNeverReachesThePort_data()
{
    QTest::addColumn<QString>("device");
    QTest::addColumn<DevicePathProblem>("problem");
    // The explicit length of 11 keeps the embedded NUL, which a plain literal would end at.
    QTest::newRow("NUL byte") << QString::fromLatin1("/dev/tt\0yS0", 11) << DevicePathProblem::ControlCharacter;
    QTest::newRow("escape") << QStringLiteral("/dev/tty\x1b[31m") << DevicePathProblem::ControlCharacter;
    QTest::newRow("DEL") << QStringLiteral("/dev/tty\x7f") << DevicePathProblem::ControlCharacter;
    // U+0085 lies in the C1 range, so it counts as a control character beyond the ASCII ones.
    QTest::newRow("C1 control") << QStringLiteral("/dev/tty\u0085") << DevicePathProblem::ControlCharacter;
    QTest::newRow("relative") << QStringLiteral("ttyS0") << DevicePathProblem::NotAbsolute;
    // One slash plus 255 letters make 256 bytes, and that is already TooLong.
    QTest::newRow("256 bytes") << QStringLiteral("/") + QString(255, QLatin1Char('x')) << DevicePathProblem::TooLong;
    // Counted in bytes: 128 two-byte characters are 256 bytes.
    QTest::newRow("256 bytes of UTF-8") << QStringLiteral("/") + QString(128, QChar(0x00e9))
                                        << DevicePathProblem::TooLong;
    // The 5000-character path checks that far longer input gets the same answer.
    QTest::newRow("5000 bytes") << QStringLiteral("/dev/") + QString(5000, QLatin1Char('x'))
                                << DevicePathProblem::TooLong;
}

void TestPortDiagnosis::pathThatIsNoPathNeverReachesThePort()
{
    QFETCH(QString, device);
    QFETCH(DevicePathProblem, problem);
    // Each bad path must be classified on its own, and the link must then refuse it as InvalidPath
    // without the port ever opening.
    QCOMPARE(CheckDevicePath(device), problem);
    QtSerialLink link;
    const LinkOpenResult result = link.open(device);
    QCOMPARE(result.failure, LinkOpenFailure::InvalidPath);
    QVERIFY(!link.isOpen());
    const QStringList english = PortOpenFailureText(result, QStringLiteral("COM1"), 1).split(QStringLiteral("\r\n"));
    // The expected message is exactly two lines: the heading and one line naming the invalid path.
    QCOMPARE(english.size(), 2);
    QVERIFY(english[1].startsWith(QStringLiteral("The device path of COM1 is not valid: ")));
    QVERIFY(PortOpenFailureText(result, QStringLiteral("COM1"), 2).contains(QStringLiteral("COM1 的设备路径无效")));
    // Named by the path itself, its control characters are shown, never sent.
    const QString byPath = PortOpenFailureText(result, device, 1);
    for (const QChar c : byPath.mid(byPath.indexOf(QStringLiteral("\r\n")) + 2))
        QVERIFY(c.category() != QChar::Other_Control);
}

// This provides main() with a QCoreApplication and no GUI, which is enough for these tests.
QTEST_GUILESS_MAIN(TestPortDiagnosis)
#include "tst_PortDiagnosis.moc"
