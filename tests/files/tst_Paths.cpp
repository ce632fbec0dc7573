/*
 * Checks the path helpers against both backslash and slash paths, including trailing separators
 * and names with no folder.
 */
#include "files/Paths.h"

#include <QTest>

class TestPaths : public QObject {
    Q_OBJECT
private slots:
    void paths()
    {
        QCOMPARE(FileNameOf("C:\\a\\b.dat"), QString("b.dat"));
        QCOMPARE(FileNameOf("/home/u/b.dat"), QString("b.dat"));
        QCOMPARE(FileNameOf("C:\\a\\"), QString(""));
        QCOMPARE(ParentFolder("C:\\a\\b"), QString("C:\\a"));
        // Nothing before the only separator, or no separator, leaves the path as given.
        QCOMPARE(ParentFolder("\\x"), QString("\\x"));
        QCOMPARE(ParentFolder("nofolder"), QString("nofolder"));
        QCOMPARE(InstallRoot("D:\\Apps\\MH_418"), QString("D:\\Apps"));
        // A trailing separator is ignored before the last folder is dropped.
        QCOMPARE(InstallRoot("/opt/trk/V200/"), QString("/opt/trk"));
    }
};

QTEST_GUILESS_MAIN(TestPaths)
#include "tst_Paths.moc"
