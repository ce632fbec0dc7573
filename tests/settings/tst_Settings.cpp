/*
 * Tests the INI helpers and ReadSettings on real files in a temporary folder. iniKeepsOtherLines
 * checks that lookups ignore case and that WriteIniValue rewrites only the affected line, adding
 * new keys at the end of their section and new sections at the end of the file. startup writes one
 * prepared file per data row, calls ReadSettings with a locale, and compares the chosen, system
 * and applied languages and the port, then the file's bytes afterwards. The other tests cover
 * files that cannot be read, a folder that cannot take new entries, and a missing file, which
 * counts as a first run.
 */
#include "files/IniFile.h"
#include "settings/Settings.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QTemporaryDir>
#include <QTest>

#include <sys/stat.h>
#include <unistd.h>

namespace {
void writeFile(const QString& path, const QByteArray& bytes)
{
    QFile f(path);
    QVERIFY(f.open(QIODevice::WriteOnly));
    f.write(bytes);
}
QByteArray readFile(const QString& path)
{
    QFile f(path);
    // A missing or unreadable file gives an empty array, which matches no expected content.
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}
const QByteArray kFresh =
    "[language]\r\nIsFirstRun=1\r\ncomPort=1\r\nCurrentLanguage=1\r\nHandshaking=0\r\nStopBit=1\r\n";
} // namespace

class TestSettings : public QObject {
    Q_OBJECT
    QTemporaryDir dir;
    QString ini() const { return dir.filePath("mysetup.ini"); }

private slots:
    void iniKeepsOtherLines()
    {
        // Has a leading comment, a section before and one after [language], blanks around a value,
        // and a blank line, so the rewrite must keep each of them in place.
        writeFile(ini(), "; comment\r\n[Other]\r\nkey=x\r\n[language]\r\ncomPort = 4 \r\n\r\n[Tail]\r\nA=1\r\n");
        // Section and key names match regardless of case, and the value comes back with its blanks
        // trimmed.
        QCOMPARE(ReadIniValue(ini(), "LANGUAGE", "ComPort"), QString("4"));
        QCOMPARE(ReadIniValue(ini(), "language", "missing"), QString());
        QCOMPARE(ReadIniValue(dir.filePath("none.ini"), "language", "comPort"), QString());
        QVERIFY(WriteIniValue(ini(), "language", "comPort", "7"));
        QVERIFY(WriteIniValue(ini(), "language", "StopBit", "1"));
        QVERIFY(WriteIniValue(ini(), "New", "k", "v"));
        // comPort loses its blanks, StopBit goes at the end of [language] before the blank line,
        // and [New] goes at the end of the file.
        QCOMPARE(readFile(ini()), QByteArray("; comment\r\n[Other]\r\nkey=x\r\n[language]\r\ncomPort=7\r\nStopBit=1\r\n"
                                             "\r\n[Tail]\r\nA=1\r\n[New]\r\nk=v\r\n"));
    }

    void startup_data()
    {
        QTest::addColumn<QByteArray>("file");
        QTest::addColumn<QString>("locale");
        QTest::addColumn<int>("language");
        QTest::addColumn<int>("system");
        QTest::addColumn<int>("port");
        QTest::addColumn<QByteArray>("after");
        // -1 means AppliedLanguage is expected to equal the system language.
        QTest::addColumn<int>("applied"); // -1: the system's language
        // In these rows 1 is English and 2 Chinese. A first run on zh_CN clears IsFirstRun and
        // stores 2 as the language.
        QTest::newRow("first run on a PRC system")
            << kFresh << "zh_CN" << 2 << 2 << 1
            << QByteArray(
                   "[language]\r\nIsFirstRun=0\r\ncomPort=1\r\nCurrentLanguage=2\r\nHandshaking=0\r\nStopBit=1\r\n")
            << -1;
        QTest::newRow("stored Chinese on an English system")
            << QByteArray("[language]\r\nIsFirstRun=0\r\ncomPort=3\r\nCurrentLanguage=2\r\n") << "en_US" << 2 << 1 << 3
            << QByteArray("[language]\r\nIsFirstRun=0\r\ncomPort=3\r\nCurrentLanguage=2\r\n") << -1;
        // zh_TW gives system language 1, not 2. An empty "after" value means the file is not
        // compared.
        QTest::newRow("Taiwan is not PRC") << kFresh << "zh_TW" << 1 << 1 << 1 << QByteArray() << -1;
        // The comment's bytes must come back unchanged after the rewrite.
        QTest::newRow("a comment in another encoding keeps its bytes")
            << "; \xc4\xe3\xba\xc3 \xa1\xa2\r\n" + kFresh << "zh_CN" << 2 << 2 << 1
            << QByteArray(
                   "; \xc4\xe3\xba\xc3 \xa1\xa2\r\n[language]\r\nIsFirstRun=0\r\ncomPort=1\r\nCurrentLanguage=2\r\n"
                   "Handshaking=0\r\nStopBit=1\r\n")
            << -1;
        // The file uses LF line ends while the [x] section uses CRLF and holds a 0xff byte; only
        // "comPort= 3" is rewritten, as "comPort=3".
        QTest::newRow("only the changed line changes")
            << QByteArray("[language]\nIsFirstRun=0\ncomPort= 3\nCurrentLanguage=1\n[x]\r\nk=\xff") << "en_US" << 1 << 1
            << 3 << QByteArray("[language]\nIsFirstRun=0\ncomPort=3\nCurrentLanguage=1\n[x]\r\nk=\xff") << -1;
        // "False" is not taken as a first run, so IsFirstRun stays as written. The empty port
        // becomes 1, and language 9 becomes 1 even though the system's language is 3.
        QTest::newRow("broken values fall back")
            << QByteArray("[language]\r\nIsFirstRun=False\r\ncomPort=\r\nCurrentLanguage=9\r\n") << "de_DE" << 1 << 3
            << 1 << QByteArray("[language]\r\nIsFirstRun=False\r\ncomPort=1\r\nCurrentLanguage=1\r\n") << 1;
        // The languages beyond English and Chinese: the system's language is known, a first start
        // still starts in English, a stored number of any language of the list is taken, and one
        // that is none keeps the language a first start would take.
        QTest::newRow("first run on a German system starts in English")
            << kFresh << "de_DE" << 1 << 3 << 1
            << QByteArray(
                   "[language]\r\nIsFirstRun=0\r\ncomPort=1\r\nCurrentLanguage=1\r\nHandshaking=0\r\nStopBit=1\r\n")
            << 1;
        QTest::newRow("stored German on a German system")
            << QByteArray("[language]\r\nIsFirstRun=0\r\ncomPort=1\r\nCurrentLanguage=3\r\n") << "de_AT" << 3 << 3 << 1
            << QByteArray("[language]\r\nIsFirstRun=0\r\ncomPort=1\r\nCurrentLanguage=3\r\n") << 1;
        QTest::newRow("stored Spanish on an English system")
            << QByteArray("[language]\r\nIsFirstRun=0\r\ncomPort=1\r\nCurrentLanguage=8\r\n") << "en_GB" << 8 << 1 << 1
            << QByteArray("[language]\r\nIsFirstRun=0\r\ncomPort=1\r\nCurrentLanguage=8\r\n") << 1;
        QTest::newRow("stored Russian on a Chinese system")
            << QByteArray("[language]\r\nIsFirstRun=0\r\ncomPort=1\r\nCurrentLanguage=7\r\n") << "zh_CN" << 7 << 2 << 1
            << QByteArray("[language]\r\nIsFirstRun=0\r\ncomPort=1\r\nCurrentLanguage=7\r\n") << 2;
        // 9 is in no language list, so the stored value is reset to 1, the language a first start
        // on this system would take.
        QTest::newRow("an unknown number on a Polish system keeps English")
            << QByteArray("[language]\r\nIsFirstRun=0\r\ncomPort=1\r\nCurrentLanguage=9\r\n") << "pl_PL" << 1 << 6 << 1
            << QByteArray("[language]\r\nIsFirstRun=0\r\ncomPort=1\r\nCurrentLanguage=1\r\n") << 1;
        // 0 is likewise none, so it becomes 2, as a first start on zh_CN would choose.
        QTest::newRow("an unknown number on a Chinese system keeps Chinese")
            << QByteArray("[language]\r\nIsFirstRun=0\r\ncomPort=1\r\nCurrentLanguage=0\r\n") << "zh_CN" << 2 << 2 << 1
            << QByteArray("[language]\r\nIsFirstRun=0\r\ncomPort=1\r\nCurrentLanguage=2\r\n") << 2;
        // The stored 4 is reported as the language, but 1 is applied.
        QTest::newRow("a language the program lacks is English")
            << QByteArray("[language]\r\nIsFirstRun=0\r\ncomPort=1\r\nCurrentLanguage=4\r\n") << "pt_BR" << 4 << 1 << 1
            << QByteArray() << 1;
    }
    void startup()
    {
        QFETCH(QByteArray, file);
        QFETCH(QString, locale);
        QFETCH(int, language);
        QFETCH(int, system);
        QFETCH(int, port);
        QFETCH(QByteArray, after);
        QFETCH(int, applied);
        writeFile(ini(), file);
        // ReadSettings may rewrite the file, which is why the file is compared only after this
        // call.
        const AppSettings s = ReadSettings(ini(), locale);
        QCOMPARE(int(s.LanguageIndex), language);
        QCOMPARE(int(s.SystemLanguage), system);
        // The windows are first built in the language of a first start; a stored language that
        // differs is applied when the main window is first activated.
        QCOMPARE(int(s.AppliedLanguage), applied < 0 ? system : applied);
        QCOMPARE(int(s.comPort), port);
        if (!after.isEmpty())
            QCOMPARE(readFile(ini()), after);
    }

    void unreadableFileIsNeverRewritten_data()
    {
        QTest::addColumn<QString>("kind");
        QTest::newRow("no read permission") << "mode";
        QTest::newRow("a named pipe") << "pipe"; // cannot be read by anyone, root included
    }
    void unreadableFileIsNeverRewritten()
    {
        QFETCH(QString, kind);
        QTemporaryDir own;
        const QString path = own.filePath("mysetup.ini");
        const QByteArray settings = "[language]\r\nIsFirstRun=0\r\ncomPort=5\r\nCurrentLanguage=2\r\n";
        if (kind == "mode") {
            // Root bypasses permission bits, so the mode case cannot be arranged for root.
            if (::geteuid() == 0)
                QSKIP("root reads a file whatever its mode");
            writeFile(path, settings);
            // Write-only permission, so the file cannot be read.
            QVERIFY(QFile::setPermissions(path, QFile::WriteOwner));
        } else {
            QCOMPARE(::mkfifo(qPrintable(path), 0644), 0);
        }
        const AppSettings s = ReadSettings(path, "en_US");
        // The stored port of 5 is unreadable, so the default of 1 is used.
        QCOMPARE(int(s.comPort), 1);
        // A write to a file that cannot be read must fail rather than replace what it holds.
        QVERIFY(!WriteIniValue(path, "language", "comPort", "3"));
        if (kind == "mode") {
            QVERIFY(QFile::setPermissions(path, QFile::ReadOwner | QFile::WriteOwner));
            QCOMPARE(readFile(path), settings);
        } else {
            QVERIFY(!QFileInfo(path).isFile());
        }
        // No temporary or backup file may be left beside it.
        QCOMPARE(QDir(own.path()).entryList(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot),
                 QStringList{"mysetup.ini"});
    }

    void writableFileInFolderWithoutRoom_data()
    {
        QTest::addColumn<QString>("lock");
        QTest::newRow("folder without write permission") << "mode";
        QTest::newRow("immutable folder") << "chattr"; // holds for root as well
    }
    void writableFileInFolderWithoutRoom()
    {
        QFETCH(QString, lock);
        QTemporaryDir own;
        const QString folder = own.filePath("language");
        const QString path = folder + "/mysetup.ini";
        QVERIFY(QDir().mkpath(folder));
        writeFile(path, "; kept\r\n[language]\r\ncomPort=5\r\n");
        if (lock == "mode") {
            if (::geteuid() == 0)
                QSKIP("root creates files in any folder");
            // Read and execute but no write: the folder can take no new entries, while the file
            // itself stays writable.
            QVERIFY(QFile::setPermissions(folder, QFile::ReadOwner | QFile::ExeOwner));
        } else if (QProcess::execute("chattr", {"+i", folder}) != 0) {
            QSKIP("this file system cannot make a folder immutable");
        }
        // The write must succeed even though no new file can be made in the folder.
        const bool written = WriteIniValue(path, "language", "comPort", "12");
        const QStringList entries = QDir(folder).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot);
        // Permissions are restored before the checks so that a failing check still leaves the
        // folder removable.
        if (lock == "mode")
            QFile::setPermissions(folder, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
        else
            QProcess::execute("chattr", {"-i", folder});
        QVERIFY(written);
        QCOMPARE(readFile(path), QByteArray("; kept\r\n[language]\r\ncomPort=12\r\n"));
        QCOMPARE(entries, QStringList{"mysetup.ini"});
    }

    void missingFileIsAFirstRun()
    {
        // The folder "absent" does not exist either.
        const QString path = dir.filePath("absent/mysetup.ini");
        const AppSettings s = ReadSettings(path, "zh_CN");
        // First run on zh_CN: language 2 and the default port of 1.
        QCOMPARE(int(s.LanguageIndex), 2);
        QCOMPARE(int(s.comPort), 1);
    }
};

QTEST_GUILESS_MAIN(TestSettings)
#include "tst_Settings.moc"
