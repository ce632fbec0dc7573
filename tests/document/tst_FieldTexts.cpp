/*
 * Pins the small text helpers that record fields pass through: cutting fixed-width text, strict
 * decimal parsing, integer coercion with a fallback, flag clamping, hex bytes, half-to-even
 * rounding, fixed and shortest formatting, DTMF digit codes, group letters, mode names and list
 * picks. Each `_data` slot fills rows that the slot of the same name reads with QFETCH, while the
 * others are plain comparisons, and no test shares state with another.
 */
#include "document/DtmfDigits.h"
#include "document/GroupNames.h"
#include "document/ListPicks.h"
#include "document/ModulationNames.h"
#include "document/Numbers.h"
#include "document/PlainText.h"

#include <QTest>

class TestFieldTexts : public QObject {
    Q_OBJECT
private slots:
    void trimFixed_data()
    {
        QTest::addColumn<QString>("in");
        QTest::addColumn<QString>("out");
        // The explicit lengths keep the NUL, where a plain C string would end. Text is cut at the
        // first NUL and what stands before it is kept as is; text with no NUL loses its trailing
        // blanks.
        QTest::newRow("nul and blanks") << QString::fromLatin1("AB\0  ", 5) << "AB";
        QTest::newRow("blanks before nul stay") << QString::fromLatin1("AB  \0CD", 7) << "AB  ";
        QTest::newRow("blanks only") << "    "
                                     << "";
        QTest::newRow("plain") << "V200"
                               << "V200";
    }
    void trimFixed()
    {
        QFETCH(QString, in);
        QFETCH(QString, out);
        QCOMPARE(TrimFixed(in), out);
    }

    void numbers_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<bool>("numeric");
        QTest::addColumn<double>("value");
        QTest::newRow("decimal") << "28.015" << true << 28.015;
        QTest::newRow("blanks around") << " 28 " << true << 28.0;
        QTest::newRow("negative") << "-12" << true << -12.0;
        // Only plain decimals count. Blanks around the number and a minus sign are accepted, but a
        // lone or doubled point, a comma, an exponent or empty text gives no number.
        QTest::newRow("lone point") << "." << false << 0.0;
        QTest::newRow("double point") << "28..5" << false << 0.0;
        QTest::newRow("comma") << "28,5" << false << 0.0;
        QTest::newRow("exponent") << "1e5" << false << 0.0;
        QTest::newRow("empty") << "" << false << 0.0;
    }
    void numbers()
    {
        QFETCH(QString, text);
        QFETCH(bool, numeric);
        QFETCH(double, value);
        const auto parsed = ParseNumber(text);
        QCOMPARE(parsed.has_value(), numeric);
        // A failed parse has no value to dereference, so the value is compared only for numbers.
        if (numeric)
            QCOMPARE(*parsed, value);
    }

    void integerCoercions()
    {
        QCOMPARE(ToIntOr("3", 1), int16_t(3));
        QCOMPARE(ToIntOr("", 1), int16_t(1));
        QCOMPARE(ToIntOr("abc", 7), int16_t(7));
        // 99999 is past int16_t's 32767, so it falls back to 7 just like text that is no number.
        QCOMPARE(ToIntOr("99999", 7), int16_t(7));
        // 1 is kept, while 2 and -1 come out as the second argument.
        QCOMPARE(ClampFlag(2, 1), int16_t(1));
        QCOMPARE(ClampFlag(-1, 0), int16_t(0));
        QCOMPARE(ClampFlag(1, 0), int16_t(1));
        QCOMPARE(HexByte(10), QString("0A"));
        QCOMPARE(HexByte(255), QString("FF"));
        // Only exact halves go to the even neighbour: 2.5 gives 2, 3.5 gives 4 and -2.5 gives -2,
        // while 2.6 rounds normally to 3.
        QCOMPARE(RoundHalfEven(2.5), 2.0);
        QCOMPARE(RoundHalfEven(3.5), 4.0);
        QCOMPARE(RoundHalfEven(-2.5), -2.0);
        QCOMPARE(RoundHalfEven(2.6), 3.0);
    }

    void formatting()
    {
        QCOMPARE(FormatFixed(28.015, 4), QString("28.0150"));
        QCOMPARE(FormatFixed(28, 4), QString("28.0000"));
        QCOMPARE(FormatFixed(29.699, 4), QString("29.6990"));
        QCOMPARE(FormatShortest(25.615), QString("25.615"));
    }

    void dtmfDigits()
    {
        const QString chars = "0123456789ABCD#*";
        for (int v = 0; v < 16; ++v) {
            QCOMPARE(DtmfDigitText(int16_t(v)), QString(chars[v]));
            QCOMPARE(DtmfDigitValue(QString(chars[v])), int16_t(v));
        }
        // Lowercase letters are read too, and "*9" gives 15, the code of "*". Unknown or empty
        // text gives 16, one past the last code.
        QCOMPARE(DtmfDigitValue("G"), int16_t(16));
        QCOMPARE(DtmfDigitValue("d"), int16_t(13));
        QCOMPARE(DtmfDigitValue("*9"), int16_t(15));
        QCOMPARE(DtmfDigitValue("e"), int16_t(14));
        QCOMPARE(DtmfDigitValue(""), int16_t(16));
    }

    void groupsAndModes()
    {
        QCOMPARE(GroupLetter(0), QString("A"));
        QCOMPARE(GroupLetter(12), QString("A"));
        QCOMPARE(GroupLetter(10), QString("J"));
        QCOMPARE(GroupLetter(11), QString("MEM"));
        QCOMPARE(GroupNumber("a"), int16_t(0));
        QCOMPARE(GroupNumber(""), int16_t(0));
        QCOMPARE(GroupNumber("J"), int16_t(10));
        QCOMPARE(GroupNumber("MEM"), int16_t(11));
        QCOMPARE(ModeName(7), QString("FM"));
        QCOMPARE(ModeName(4), QString("PA"));
        QCOMPARE(ModeIndex("fm"), int16_t(0));
        QCOMPARE(ModeIndex("LSB"), int16_t(3));
    }

    void combos()
    {
        const QStringList three = {"a", "b", "c"};
        // Index 5 is past the three items and gives the first one, as does text that no item
        // matches; an empty list gives empty text.
        QCOMPARE(ComboItemAt(three, 5), QString("a"));
        QCOMPARE(ComboItemAt(three, 1), QString("b"));
        QCOMPARE(ComboItemAt({}, 0), QString());
        QCOMPARE(ComboPick(three, "c"), QString("c"));
        QCOMPARE(ComboPick(three, "x"), QString("a"));
        QCOMPARE(ComboPick({}, "x"), QString());
    }
};

QTEST_GUILESS_MAIN(TestFieldTexts)
#include "tst_FieldTexts.moc"
