/*
 * Checks CoerceMode and ModeListItems against the ModeEnable flags. A disabled or unknown mode
 * falls back to the first enabled index (0 and 9 give 1), an enabled one stays, and a default
 * OptionRecord gives 0. Passing true leaves "PA" off the list.
 */
#include "document/DataRecord.h"
#include "rules/ModulationRules.h"

#include <QTest>

class TestModulationRules : public QObject {
    Q_OBJECT
private slots:
    void coerceMode()
    {
        OptionRecord opt;
        opt.ModeEnable[0] = 0;
        opt.ModeEnable[1] = 1;
        opt.ModeEnable[2] = 1;
        QCOMPARE(CoerceMode(opt, 0), int16_t(1));
        QCOMPARE(CoerceMode(opt, 2), int16_t(2));
        QCOMPARE(CoerceMode(opt, 9), int16_t(1));
        QCOMPARE(ModeListItems(opt, false), QStringList({"AM", "USB"}));
        OptionRecord none;
        QCOMPARE(CoerceMode(none, 3), int16_t(0));
        OptionRecord all;
        for (int i = 0; i <= 4; ++i)
            all.ModeEnable[i] = 1;
        QCOMPARE(ModeListItems(all, true), QStringList({"FM", "AM", "USB", "LSB"}));
        QCOMPARE(ModeListItems(all, false).last(), QString("PA"));
    }
};

QTEST_GUILESS_MAIN(TestModulationRules)
#include "tst_ModulationRules.moc"
