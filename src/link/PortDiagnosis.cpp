/*
 * Works out why a serial device failed to open. DiagnoseOpenFailure weighs the serial layer's
 * refusal against facts from the DeviceProbes it is given: whether the device exists, its group,
 * and whether the real user may read and write it. For a device in use, it looks for the holding
 * process. It first reads lock files in the lock folders, then scans each process's open file
 * descriptors under the proc root. SystemDeviceProbes wires in the real file-system probes; other
 * probes can be passed in instead.
 */
#include "link/PortDiagnosis.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <unistd.h>

DeviceFacts ProbeDeviceFacts(const QString& device)
{
    DeviceFacts facts;
    const QFileInfo info(device);
    // canonicalFilePath resolves symbolic links and is empty for a path that does not exist, which
    // is what exists is taken from.
    facts.canonicalPath = info.canonicalFilePath();
    facts.exists = !facts.canonicalPath.isEmpty();
    if (!facts.exists)
        return facts;
    // The group and the access check come from the resolved node, so a symbolic link reports the
    // device's own group.
    const QFileInfo target(facts.canonicalPath);
    facts.group = target.group();
    // access() answers for the real user, which is who asks the system to open the device.
    facts.mayReadWrite = ::access(QFile::encodeName(facts.canonicalPath).constData(), R_OK | W_OK) == 0;
    return facts;
}

QStringList DefaultLockFolders()
{
    return {QStringLiteral("/var/lock"), QStringLiteral("/run/lock"), QStringLiteral("/var/spool/locks"),
            QStringLiteral("/var/spool/uucp"), QStringLiteral("/tmp")};
}

namespace {

QString ProgramOf(const QString& procRoot, qint64 pid)
{
    QFile comm(procRoot + QLatin1Char('/') + QString::number(pid) + QStringLiteral("/comm"));
    if (!comm.open(QIODevice::ReadOnly))
        return {};
    // Only the first line is read, at most 256 bytes, and trimmed; an unreadable comm file gives
    // an empty program name.
    return QString::fromUtf8(comm.readLine(256)).trimmed();
}

bool ProcessExists(const QString& procRoot, qint64 pid)
{
    // A pid of 0 or below is never taken as a process.
    return pid > 0 && QFileInfo::exists(procRoot + QLatin1Char('/') + QString::number(pid));
}

// Lock files name the device path without its "/dev/" and with "/" made "_" (LCK..ttyUSB0,
// LCK..pts_3, LCK.._tmp_radio); their first line or word is the owner's process id.
QString LockFileName(const QString& path)
{
    QString name = path;
    if (name.startsWith(QStringLiteral("/dev/")))
        name = name.mid(5);
    name.replace(QLatin1Char('/'), QLatin1Char('_'));
    return QStringLiteral("LCK..") + name;
}

std::optional<PortHolder> HolderFromLockFiles(const QString& device, const QString& canonicalPath,
                                              const QString& procRoot, const QStringList& lockFolders)
{
    // Candidates in order: the name built from the path as given, when it differs from the
    // resolved one, then from the resolved path, then from its file name alone. For example,
    // /dev/pts/3 gives LCK..pts_3 and then LCK..3.
    QStringList candidates{LockFileName(canonicalPath), QStringLiteral("LCK..") + QFileInfo(canonicalPath).fileName()};
    if (!device.isEmpty() && device != canonicalPath)
        candidates.prepend(LockFileName(device));
    // Folders are the outer loop, so every candidate name in an earlier folder is tried before any
    // name in a later one.
    for (const QString& folder : lockFolders) {
        for (const QString& candidate : candidates) {
            QFile lock(folder + QLatin1Char('/') + candidate);
            if (!lock.open(QIODevice::ReadOnly))
                continue;
            // simplified() trims the padding around the id, so "   1234\n" and "1234 tool" both
            // give 1234 as the first word.
            const QByteArray head = lock.read(64).simplified();
            bool numeric = false;
            const qint64 pid = head.split(' ').value(0).toLongLong(&numeric);
            // A lock whose process no longer exists is skipped, so a stale lock names no holder.
            if (numeric && ProcessExists(procRoot, pid))
                return PortHolder{pid, ProgramOf(procRoot, pid)};
        }
    }
    return std::nullopt;
}

std::optional<PortHolder> HolderFromOpenFiles(const QString& canonicalPath, const QString& procRoot)
{
    const QDir proc(procRoot);
    const QStringList entries = proc.entryList(QDir::Dirs | QDir::NoDotAndDotDot);
    for (const QString& entry : entries) {
        bool numeric = false;
        const qint64 pid = entry.toLongLong(&numeric);
        if (!numeric)
            continue;
        // Other users' processes cannot be looked into; they are simply skipped.
        const QDir fds(proc.filePath(entry) + QStringLiteral("/fd"));
        const QFileInfoList links = fds.entryInfoList(QDir::System | QDir::Files | QDir::NoDotAndDotDot);
        for (const QFileInfo& link : links) {
            // A match needs the descriptor's link target to equal the resolved path exactly.
            if (link.symLinkTarget() == canonicalPath)
                return PortHolder{pid, ProgramOf(procRoot, pid)};
        }
    }
    return std::nullopt;
}

} // namespace

std::optional<PortHolder> FindPortHolder(const QString& device, const QString& canonicalPath, const QString& procRoot,
                                         const QStringList& lockFolders)
{
    if (canonicalPath.isEmpty())
        return std::nullopt;
    // Lock files are tried first; the proc scan runs only when no lock file names a live process.
    if (auto holder = HolderFromLockFiles(device, canonicalPath, procRoot, lockFolders))
        return holder;
    return HolderFromOpenFiles(canonicalPath, procRoot);
}

DeviceProbes SystemDeviceProbes()
{
    DeviceProbes probes;
    probes.facts = ProbeDeviceFacts;
    probes.holder = [](const QString& device, const QString& canonicalPath) {
        return FindPortHolder(device, canonicalPath);
    };
    return probes;
}

LinkOpenResult DiagnoseOpenFailure(OpenRefusal refusal, const QString& device, const DeviceProbes& probes)
{
    LinkOpenResult result;
    if (device.isEmpty()) {
        result.failure = LinkOpenFailure::NoDevice;
        return result;
    }
    const DeviceFacts facts = probes.facts ? probes.facts(device) : DeviceFacts{};
    result.devicePath = facts.canonicalPath;
    // A device the serial layer could not find, or one that does not resolve, is NotFound,
    // whatever the refusal says otherwise.
    if (refusal == OpenRefusal::NotFound || !facts.exists) {
        result.failure = LinkOpenFailure::NotFound;
        return result;
    }
    // A device already held is reported as a permission error by the serial port layer as
    // well (its lock file): only a device this user may not read and write is a matter of
    // permissions.
    if (refusal == OpenRefusal::Permission && !facts.mayReadWrite) {
        result.failure = LinkOpenFailure::Permission;
        result.deviceGroup = facts.group;
        return result;
    }
    if (refusal == OpenRefusal::Permission || refusal == OpenRefusal::Busy) {
        result.failure = LinkOpenFailure::InUse;
        if (probes.holder) {
            // The holder is looked up only for InUse; if none is found, the pid and program are
            // left unset.
            if (const auto holder = probes.holder(device, facts.canonicalPath)) {
                result.holderPid = holder->pid;
                result.holderProgram = holder->program;
            }
        }
        return result;
    }
    result.failure = LinkOpenFailure::Other;
    return result;
}
