// The list behind File > Recent Files and the folder the file dialogs start in, as kept in the
// user's own settings store.
#include "settings/RecentFiles.h"

#include <QDir>
#include <QSettings>
#include <QTemporaryDir>
#include <QTest>

class RecentFilesTest : public QObject {
    Q_OBJECT
private slots:
    void listUpdates_data();
    void listUpdates();
    void keptPerUser();
};

void RecentFilesTest::listUpdates_data()
{
    QTest::addColumn<QStringList>("before");
    QTest::addColumn<QString>("added");
    QTest::addColumn<QStringList>("after");
    const QStringList eight{"/d/1.dat", "/d/2.dat", "/d/3.dat", "/d/4.dat",
                            "/d/5.dat", "/d/6.dat", "/d/7.dat", "/d/8.dat"};
    QTest::newRow("first") << QStringList() << "/d/a.dat" << QStringList{"/d/a.dat"};
    QTest::newRow("newest first") << QStringList{"/d/a.dat"} << "/d/b.dat" << QStringList{"/d/b.dat", "/d/a.dat"};
    QTest::newRow("again moves to the top") << QStringList{"/d/a.dat", "/d/b.dat", "/d/c.dat"} << "/d/b.dat"
                                            << QStringList{"/d/b.dat", "/d/a.dat", "/d/c.dat"};
    QTest::newRow("another spelling is the same file")
        << QStringList{"/d/a.dat", "/d/b.dat"} << "/d/x/../b.dat" << QStringList{"/d/b.dat", "/d/a.dat"};
    QTest::newRow("a ninth drops the oldest")
        << eight << "/d/9.dat"
        << QStringList{"/d/9.dat", "/d/1.dat", "/d/2.dat", "/d/3.dat", "/d/4.dat", "/d/5.dat", "/d/6.dat", "/d/7.dat"};
    QTest::newRow("the last of eight again drops none")
        << eight << "/d/8.dat"
        << QStringList{"/d/8.dat", "/d/1.dat", "/d/2.dat", "/d/3.dat", "/d/4.dat", "/d/5.dat", "/d/6.dat", "/d/7.dat"};
}

void RecentFilesTest::listUpdates()
{
    QFETCH(QStringList, before);
    QFETCH(QString, added);
    QFETCH(QStringList, after);
    QCOMPARE(WithRecentFile(before, added), after);
    // Taking it off again leaves the others in their order.
    QStringList rest = after;
    rest.removeFirst();
    QCOMPARE(WithoutRecentFile(after, added), rest);
}

void RecentFilesTest::keptPerUser()
{
    QTemporaryDir config;
    qputenv("XDG_CONFIG_HOME", config.path().toUtf8());
    QCOMPARE(LoadRecentFiles(), QStringList());
    QCOMPARE(LoadLastFolder(), QString());

    SaveRecentFiles({"/d/b.dat", "/d/a.dat"});
    SaveLastFolder(config.path());
    QCOMPARE(LoadRecentFiles(), QStringList({"/d/b.dat", "/d/a.dat"}));
    QCOMPARE(LoadLastFolder(), config.path());
    // In the user's configuration folder, beside the window placement.
    QVERIFY(QFile::exists(config.filePath(QStringLiteral("TRK5120/TRK5120.conf"))));

    // What a damaged or hand-edited store holds: relative names and repeats are dropped, more
    // than eight cut off; a folder that is gone means no folder.
    {
        QSettings store(QStringLiteral("TRK5120"), QStringLiteral("TRK5120"));
        QStringList stored{"relative.dat", "/d/a.dat", "/d/a.dat"};
        for (int i = 1; i <= 10; ++i)
            stored << QStringLiteral("/d/%1.dat").arg(i);
        store.setValue(QStringLiteral("Recent/Files"), stored);
        store.setValue(QStringLiteral("Recent/LastFolder"), config.filePath(QStringLiteral("gone")));
    }
    QCOMPARE(LoadRecentFiles(), QStringList({"/d/a.dat", "/d/1.dat", "/d/2.dat", "/d/3.dat", "/d/4.dat", "/d/5.dat",
                                             "/d/6.dat", "/d/7.dat"}));
    QCOMPARE(LoadLastFolder(), QString());
}

QTEST_GUILESS_MAIN(RecentFilesTest)
#include "tst_RecentFiles.moc"
