/*
 * Tests which settings file a run uses: the installed one in the installation's language folder or
 * a copy in the user's configuration folder, and which paths count as a packaged installation.
 * init rebuilds the temporary tree before every test, with only the installed file, holding
 * kInstalled. choice covers ChooseSettingsFile for a writable or non-writable installation, an
 * existing user copy and a missing installed file. The remaining tests cover the first start
 * writing into the copy, a copy that cannot be made, the packaged-path rule and writability.
 */
#include "settings/Settings.h"
#include "settings/SettingsLocation.h"

#include "FileBytes.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>

namespace {
// The [ports] entry lets the tests see that it is carried into the user's copy.
const QByteArray kInstalled =
    "[language]\r\nIsFirstRun=1\r\ncomPort=1\r\nCurrentLanguage=1\r\nHandshaking=0\r\nStopBit=1\r\n"
    "[ports]\r\nCOM9=/dev/pts/5\r\n";
} // namespace

// The installation's language folder and a user's configuration folder side by side.
class TestSettingsLocation : public QObject {
    Q_OBJECT
    QTemporaryDir dir;
    QString installed() const { return dir.filePath("root/language/mysetup.ini"); }
    QString user() const { return dir.filePath("home/.config/TRK5120/mysetup.ini"); }

private slots:
    void init()
    {
        // Also removes the temporary folder itself; mkpath recreates it along with the language
        // folder.
        QDir(dir.path()).removeRecursively();
        QVERIFY(QDir().mkpath(dir.filePath("root/language")));
        QVERIFY(writeBytes(installed(), kInstalled));
    }

    // Tests run as root, who may write anywhere, so the locked-down installation is
    // simulated by passing "not writable".
    void choice_data()
    {
        QTest::addColumn<bool>("writable");
        QTest::addColumn<QByteArray>("userBefore"); // empty: no user copy yet
        QTest::addColumn<bool>("installedExists");
        QTest::addColumn<bool>("usesUser");
        QTest::addColumn<QByteArray>("userAfter");
        // A writable installation uses the installed file and makes no user copy; "<missing>" is
        // what the test expects fileBytes to give for the absent copy.
        QTest::newRow("own tree") << true << QByteArray() << true << false << QByteArray("<missing>");
        QTest::newRow("own tree ignores an old user copy") << true << QByteArray("[language]\r\ncomPort=4\r\n") << true
                                                           << false << QByteArray("[language]\r\ncomPort=4\r\n");
        // Not writable and no copy yet: the copy is seeded with the installed file's exact bytes.
        QTest::newRow("package, first start: seeded") << false << QByteArray() << true << true << kInstalled;
        QTest::newRow("package, later start: the user's copy stays")
            << false << QByteArray("[language]\r\ncomPort=4\r\n") << true << true
            << QByteArray("[language]\r\ncomPort=4\r\n");
        // With no installed file, the user's copy is created empty.
        QTest::newRow("package without installed file: empty copy")
            << false << QByteArray() << false << true << QByteArray();
    }
    void choice()
    {
        QFETCH(bool, writable);
        QFETCH(QByteArray, userBefore);
        QFETCH(bool, installedExists);
        QFETCH(bool, usesUser);
        QFETCH(QByteArray, userAfter);
        if (!userBefore.isEmpty()) {
            QVERIFY(QDir().mkpath(QFileInfo(user()).absolutePath()));
            QVERIFY(writeBytes(user(), userBefore));
        }
        if (!installedExists)
            QVERIFY(QFile::remove(installed()));
        QCOMPARE(ChooseSettingsFile(installed(), writable, user()), usesUser ? user() : installed());
        QCOMPARE(fileBytes(user()), userAfter);
        // The installed file is never altered.
        if (installedExists)
            QCOMPARE(fileBytes(installed()), kInstalled);
    }

    // The first start of a packaged program writes its settings, [ports] kept, into the
    // user's copy and leaves the installed file as shipped.
    void startupWritesTheUsersCopy()
    {
        const QString file = ChooseSettingsFile(installed(), false, user());
        QCOMPARE(file, user());
        // ReadSettings writes the first-run changes into the user's copy, keeping its [ports]
        // section.
        const AppSettings s = ReadSettings(file, "zh_CN");
        QCOMPARE(int(s.LanguageIndex), 2);
        QCOMPARE(fileBytes(installed()), kInstalled);
        const QByteArray after = fileBytes(user());
        QVERIFY(after.contains("IsFirstRun=0"));
        QVERIFY(after.contains("CurrentLanguage=2"));
        QVERIFY(after.contains("[ports]\r\nCOM9=/dev/pts/5"));
    }

    void noUserCopyPossibleReadsTheInstalledFile()
    {
        // A file where the configuration folder should be: the copy cannot be made.
        QVERIFY(writeBytes(dir.filePath("home"), "not a folder"));
        QCOMPARE(ChooseSettingsFile(installed(), false, user()), installed());
        // An empty user path also falls back to the installed file.
        QCOMPARE(ChooseSettingsFile(installed(), false, QString()), installed());
    }

    void packagedInstallation_data()
    {
        QTest::addColumn<QString>("file");
        QTest::addColumn<bool>("packaged");
        // Only paths below /usr count, and /usr/local does not. The prefix must be a whole path
        // component, and ".." is resolved before the check, as the last two rows show.
        QTest::newRow("the package") << "/usr/lib/trk5120/language/mysetup.ini" << true;
        QTest::newRow("another folder below /usr") << "/usr/share/trk5120/language/mysetup.ini" << true;
        QTest::newRow("an administrator's own install") << "/usr/local/trk5120/language/mysetup.ini" << false;
        QTest::newRow("the former package folder") << "/opt/trk5120/language/mysetup.ini" << false;
        QTest::newRow("a user's tree") << "/home/ann/out/language/mysetup.ini" << false;
        QTest::newRow("a name that only starts like /usr") << "/usr2/trk5120/language/mysetup.ini" << false;
        QTest::newRow("a path that leaves /usr") << "/usr/../home/ann/language/mysetup.ini" << false;
    }
    void packagedInstallation()
    {
        QFETCH(QString, file);
        QFETCH(bool, packaged);
        QCOMPARE(IsPackagedInstallation(file), packaged);
    }

    // Root may write the installed file, yet a packaged installation never does: the user's
    // copy is used, made at the first start, kept at later ones.
    void packagedUsesTheUsersCopyEvenWhenWritable()
    {
        QVERIFY(IsWritableSettingsFile(installed()));
        QCOMPARE(ChoosePackagedSettingsFile(installed(), user()), user());
        QCOMPARE(fileBytes(user()), kInstalled);
        QVERIFY(writeBytes(user(), "[language]\r\ncomPort=4\r\n"));
        QCOMPARE(ChoosePackagedSettingsFile(installed(), user()), user());
        QCOMPARE(fileBytes(user()), QByteArray("[language]\r\ncomPort=4\r\n"));
        QCOMPARE(fileBytes(installed()), kInstalled);
    }

    void packagedWithoutAPossibleCopyStillLeavesTheInstalledFile()
    {
        QVERIFY(writeBytes(dir.filePath("home"), "not a folder"));
        // Unlike ChooseSettingsFile, this returns the user path even when the copy cannot be made,
        // and it leaves the installed file as shipped.
        QCOMPARE(ChoosePackagedSettingsFile(installed(), user()), user());
        QVERIFY(!QFile::exists(user()));
        QCOMPARE(fileBytes(installed()), kInstalled);
    }

    void writability()
    {
        QVERIFY(IsWritableSettingsFile(installed()));
        // An absent file in an existing, writable folder counts as writable; a file in a missing
        // folder does not.
        QVERIFY(IsWritableSettingsFile(dir.filePath("root/language/absent.ini")));
        QVERIFY(!IsWritableSettingsFile(dir.filePath("root/missing/mysetup.ini")));
    }
};

QTEST_GUILESS_MAIN(TestSettingsLocation)
#include "tst_SettingsLocation.moc"
