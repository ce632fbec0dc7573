// Numbers must use "." whatever the user's locale: a comma-decimal environment must
// change neither what the program writes nor what it accepts.
#include "document/Frequency.h"
#include "document/Numbers.h"

#include <QCoreApplication>
#include <QLocale>
#include <QTest>

#include <clocale>

class TestNumberLocale : public QObject {
    Q_OBJECT
private slots:
    void initTestCase()
    {
        // What a German desktop gives the program: QCoreApplication adopts LC_ALL from
        // the environment, and Qt's default locale follows the system.
        QVERIFY2(std::setlocale(LC_ALL, "de_DE.UTF-8") != nullptr, "de_DE.UTF-8 locale is not installed");
        QLocale::setDefault(QLocale(QLocale::German, QLocale::Germany));
        QCOMPARE(QLocale().decimalPoint(), QString(","));
    }
    void formatsWithPoint()
    {
        QCOMPARE(FormatFixed(28.015, 4), QString("28.0150"));
        QCOMPARE(FormatShortest(25.615), QString("25.615"));
    }
    void parsesPointOnly()
    {
        QCOMPARE(ParseNumber("29.699").value_or(0), 29.699);
        QVERIFY(!ParseNumber("29,699").has_value());
    }
    // Frequencies keep "." both ways; "," is a decimal mark only where a caller asks for it.
    void frequenciesUsePoint()
    {
        QCOMPARE(BandText(BandOf(WorkMode::CB)), QString("25.6150 - 30.1050 MHz"));
        QCOMPARE(FormatFrequency(Frequency::fromSteps(2801500)), QString("28.0150"));
        QCOMPARE(FormatFrequencyShortest(Frequency::fromSteps(2561500)), QString("25.615"));
        QCOMPARE(ParseFrequency("29.699").value().value, Frequency::fromSteps(2969900));
        QVERIFY(!ParseFrequency("29,699").has_value());
        QCOMPARE(ParseFrequency("29,699", DecimalMarks::PointOrComma).value().value, Frequency::fromSteps(2969900));
    }
};

int main(int argc, char** argv)
{
    setenv("LC_ALL", "de_DE.UTF-8", 1);
    QCoreApplication app(argc, argv);
    TestNumberLocale test;
    return QTest::qExec(&test, argc, argv);
}
#include "tst_NumberLocale.moc"
