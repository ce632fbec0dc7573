/*
 * Loads Version.ini into a VersionTable and answers version questions from it. LoadVersionTable
 * reads both counts first and fills the lists only when both are usable. The firmware pairs are
 * stored flat, software then other, and IsCompatibleVersion and SoftVersionFor walk them two at a
 * time. BuildVersionMessage formats a mismatch and adds a line about the file when the table is
 * empty. StartVersion turns a software version into a sibling program folder and launches the
 * program there.
 */
#include "files/VersionTable.h"

#include "document/Numbers.h"
#include "document/PlainText.h"
#include "files/IniFile.h"
#include "files/Paths.h"
#include "i18n/SafeguardTexts.h"
#include "i18n/Texts.h"

#include <QFileInfo>

#include <algorithm>

namespace {

// Version.ini is installation data that anyone can edit; a count this large is a
// typing error, not a real installation, and must not make start-up crawl.
constexpr int kMaxVersionEntries = 1000;

QString readVersionValue(const QString& file, const QString& section, const QString& key)
{
    // Every value passes through trimmed() and TrimFixed, so spaces around it never reach a
    // comparison.
    return TrimFixed(ReadIniValue(file, section, key).trimmed());
}

// A usable count: a plain decimal number of at least 1, capped; 0 otherwise.
int readCount(const QString& file, const QString& key)
{
    const QString text = readVersionValue(file, QStringLiteral("Version"), key);
    // Anything IsDigitsOnly rejects counts as 0, which makes the whole file unusable.
    if (!IsDigitsOnly(text))
        return 0;
    bool ok = false;
    const qlonglong value = text.toLongLong(&ok);
    // Digits too long for a qlonglong make toLongLong fail. "99999999999999999999" is therefore
    // taken as the cap of 1000.
    if (!ok)
        return kMaxVersionEntries;
    // "0" gives 0 (unusable); "5000" gives 1000.
    return static_cast<int>(std::min<qlonglong>(value, kMaxVersionEntries));
}

} // namespace

QString ProgramPaths::installRoot() const
{
    return InstallRoot(programFolder);
}

QString ProgramPaths::versionFile() const
{
    return installRoot() + QStringLiteral("/Version.ini");
}

QString ProgramPaths::settingsFile() const
{
    return settingsPath.isEmpty() ? installedSettingsFile() : settingsPath;
}

QString ProgramPaths::installedSettingsFile() const
{
    return installRoot() + QStringLiteral("/language/mysetup.ini");
}

QString ProgramPaths::initFolder() const
{
    return programFolder + QStringLiteral("/Init");
}

QString ProgramPaths::planFolder() const
{
    return programFolder + QStringLiteral("/Plans");
}

VersionTable LoadVersionTable(const ProgramPaths& paths)
{
    VersionTable table;
    const QString file = paths.versionFile();
    table.File = file;
    const QFileInfo info(file);
    // A dangling symbolic link does not exist but is a link, so it counts as a file that is there
    // but unusable, not as Missing.
    if (!info.exists() && !info.isSymLink())
        return table;
    table.FileState = VersionFileState::Unusable;
    const int softCount = readCount(file, QStringLiteral("SoftVersionCount"));
    const int firmCount = readCount(file, QStringLiteral("FirmVersionCount"));
    // Either count at 0 leaves the state Unusable and every list empty.
    if (softCount == 0 || firmCount == 0)
        return table;
    table.FileState = VersionFileState::Read;

    table.CurrentVersion = readVersionValue(file, QStringLiteral("Version"), QStringLiteral("CurrentVersion"));
    for (int i = 0; i < softCount; ++i)
        table.SoftVersions.append(readVersionValue(file, QStringLiteral("Soft"), QStringLiteral("Version%1").arg(i)));
    for (int j = 0; j < firmCount; ++j) {
        const QString pair = readVersionValue(file, QStringLiteral("Firm"), QStringLiteral("Firm%1").arg(j));
        // The first four and the last four characters: "V200,V210" gives "V200" and "V210". A
        // four-character value gives the same code twice.
        table.FirmPairs.append(pair.left(4));
        table.FirmPairs.append(pair.right(4));
    }
    return table;
}

bool IsValidVersionCode(const QString& text)
{
    const QString code = TrimFixed(text);
    // Exactly "V" and three ASCII digits after TrimFixed: "V200" passes, "v200" and "V20" fail.
    if (code.size() != 4 || code[0] != QLatin1Char('V'))
        return false;
    for (int i = 1; i < 4; ++i) {
        if (code[i] < QLatin1Char('0') || code[i] > QLatin1Char('9'))
            return false;
    }
    return true;
}

bool IsCompatibleVersion(const VersionTable& table, const QString& software, const QString& other)
{
    // The j + 1 bound skips a trailing odd entry. Both halves of a pair must match.
    for (qsizetype j = 0; j + 1 < table.FirmPairs.size(); j += 2) {
        if (table.FirmPairs[j] == software && table.FirmPairs[j + 1] == other)
            return true;
    }
    return false;
}

QString SoftVersionFor(const VersionTable& table, const QString& other)
{
    for (qsizetype j = 0; j + 1 < table.FirmPairs.size(); j += 2) {
        // Only the other version is matched, and the first pair that names it supplies the
        // software version. With no match the result is empty.
        if (table.FirmPairs[j + 1] == other)
            return table.FirmPairs[j];
    }
    return QString();
}

QString VersionShown(const QString& code)
{
    // "V200" becomes "V2" + "." + "00". The code's length is not checked.
    return code.left(2) + QLatin1Char('.') + code.right(2);
}

QString BuildVersionMessage(const QString& software, const QString& other, int kind, int language)
{
    const QString crlf = QStringLiteral("\r\n");
    const QString lineA = crlf + Text(Msg::SoftwareIs, language) + QLatin1Char(' ') + VersionShown(software);
    // Any kind other than 0 is labelled as a data file.
    const Msg otherLabel = kind == 0 ? Msg::FirmwareVersionIs : Msg::DataFileVersionIs;
    const QString lineB = crlf + Text(otherLabel, language) + QLatin1Char(' ') + VersionShown(other);
    // The headline comes first, then the other version's line, then the software's line, each
    // after a CRLF.
    return Text(Msg::Incompatible, language) + lineB + lineA;
}

QString BuildVersionMessage(const VersionTable& table, const QString& software, const QString& other, int kind,
                            int language)
{
    const QString message = BuildVersionMessage(software, other, kind, language);
    // A table with pairs knows versions: then the version itself is what does not fit.
    if (table.FileState == VersionFileState::Read || !table.FirmPairs.isEmpty())
        return message;
    // Missing and Unusable choose different texts; %1 is the escaped path the file was looked for
    // at.
    const SafeguardMsg problem = table.FileState == VersionFileState::Missing ? SafeguardMsg::VersionFileMissing
                                                                              : SafeguardMsg::VersionFileUnreadable;
    return message + QStringLiteral("\r\n") + SafeguardText(problem, language).arg(PrintablePath(table.File));
}

VersionStart StartVersion(const VersionTable& table, const ProgramPaths& paths, const QString& other,
                          ProgramLauncher& launcher)
{
    // Empty when no pair names the other version, which the check below turns into NoVersion.
    const QString software = SoftVersionFor(table, other);
    // The software version becomes a folder name: anything but a clean version code
    // (say "../x" typed into Version.ini) would start a program from somewhere else.
    if (software.size() != 4 || !IsValidVersionCode(software))
        return VersionStart::NoVersion;
    // A sibling of the program folder: with programFolder "DIR/V200", software "V210" and name
    // "radio", this is "DIR/V210/radio".
    QString target =
        ParentFolder(paths.programFolder) + QLatin1Char('/') + software + QLatin1Char('/') + paths.programName;
#ifdef Q_OS_WIN
    target += QStringLiteral(".exe");
#endif
    // When the start fails, this program keeps running and the caller reports it.
    if (!launcher.start(target))
        return VersionStart::NotStarted;
    // This program exits only after the other one has started.
    launcher.exitNow();
    return VersionStart::Started;
}
