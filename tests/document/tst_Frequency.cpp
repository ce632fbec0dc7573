/*
 * Pins how frequencies are typed, shown, bounded and stored. ParseFrequency turns MHz text into a
 * Frequency counted in 10 Hz steps, plus an excess that says which way precision was lost;
 * FormatFrequency and FormatFrequencyShortest show a value. Band checks limits and snaps onto a
 * raster, and ChannelFrequency reads and writes the eight-byte record field while keeping its raw
 * bytes. Form and FormOf fold a field's kind and sign into one value that data rows can name. The
 * two randomized tests use fixed seeds, so every run draws the same texts and values.
 */
#include "document/ChannelFrequency.h"
#include "document/Conversions.h"
#include "document/Frequency.h"

#include <QRandomGenerator>
#include <QTest>

// How a field reads: no frequency, digits, digits behind a sign, or damaged.
enum class Form { Blank, Digits, Signed, Damaged };
// Registered so Form can be a QTest data column; DecimalMarks below needs the same.
Q_DECLARE_METATYPE(Form)

namespace {
Form FormOf(const ChannelFrequency& f)
{
    // A Value splits by sign, and Damaged, like any kind outside the switch, falls through to the
    // final return.
    switch (f.kind()) {
    case ChannelFrequency::Kind::Blank:
        return Form::Blank;
    case ChannelFrequency::Kind::Value:
        return f.isSigned() ? Form::Signed : Form::Digits;
    case ChannelFrequency::Kind::Damaged:
        break;
    }
    return Form::Damaged;
}
} // namespace
Q_DECLARE_METATYPE(DecimalMarks)

class TestFrequency : public QObject {
    Q_OBJECT
private slots:
    // Typed MHz into 10 Hz steps: rounded to whole hertz (halves to even), then down onto a step.
    void parse_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<DecimalMarks>("marks");
        QTest::addColumn<bool>("valid");
        QTest::addColumn<qint64>("steps");
        QTest::addColumn<int>("excess");
        QTest::addColumn<QString>("shown");
        const auto point = DecimalMarks::Point;
        const auto comma = DecimalMarks::PointOrComma;
        // One step is 10 Hz: 28.015 MHz is 28,015,000 Hz, or 2,801,500 steps.
        QTest::newRow("four decimals") << "28.015" << point << true << qint64(2801500) << 0 << "28.0150";
        QTest::newRow("whole MHz") << "28" << point << true << qint64(2800000) << 0 << "28.0000";
        QTest::newRow("point last") << "28." << point << true << qint64(2800000) << 0 << "28.0000";
        QTest::newRow("point first") << ".5" << point << true << qint64(50000) << 0 << "0.5000";
        QTest::newRow("blanks and sign") << " +29.699 " << point << true << qint64(2969900) << 0 << "29.6990";
        QTest::newRow("leading zeros") << "0028.1" << point << true << qint64(2810000) << 0 << "28.1000";
        QTest::newRow("10 Hz digit") << "28.12345" << point << true << qint64(2812345) << 0 << "28.1235";
        // Excess is the sign of typed minus kept. 28.123459 keeps 28,123,450 Hz and drops 9 Hz, so
        // it is 1. 28.1234505 is 28,123,450.5 Hz, whose half goes to even 28,123,450, so it is 1
        // again. 28.1234595 is 28,123,459.5 Hz, which rounds to 28,123,460, a whole step above the
        // typed value, so it is -1.
        QTest::newRow("1 Hz digit, down") << "28.123459" << point << true << qint64(2812345) << 1 << "28.1235";
        QTest::newRow("below 1 Hz, half to even") << "28.1234505" << point << true << qint64(2812345) << 1 << "28.1235";
        QTest::newRow("below 1 Hz, carries onto a step")
            << "28.1234595" << point << true << qint64(2812346) << -1 << "28.1235";
        // Display rounds to four decimals half away from zero, so 28.01235 shows 28.0124 and
        // 29.99996 carries to 30.0000.
        QTest::newRow("round half away") << "28.01235" << point << true << qint64(2801235) << 0 << "28.0124";
        QTest::newRow("round down") << "28.01234" << point << true << qint64(2801234) << 0 << "28.0123";
        QTest::newRow("rounds into next MHz") << "29.99996" << point << true << qint64(2999996) << 0 << "30.0000";
        QTest::newRow("negative") << "-28.5" << point << true << qint64(-2850000) << 0 << "-28.5000";
        QTest::newRow("comma refused") << "28,015" << point << false << qint64(0) << 0 << "";
        // A comma stands for the point only with PointOrComma, and never beside another mark.
        QTest::newRow("comma allowed") << "28,015" << comma << true << qint64(2801500) << 0 << "28.0150";
        QTest::newRow("two marks") << "28,0.15" << comma << false << qint64(0) << 0 << "";
        QTest::newRow("two points") << "28..5" << point << false << qint64(0) << 0 << "";
        QTest::newRow("lone point") << "." << point << false << qint64(0) << 0 << "";
        QTest::newRow("lone sign") << "+" << point << false << qint64(0) << 0 << "";
        QTest::newRow("empty") << "" << point << false << qint64(0) << 0 << "";
        QTest::newRow("letters") << "28a" << point << false << qint64(0) << 0 << "";
        QTest::newRow("exponent") << "2.8e1" << point << false << qint64(0) << 0 << "";
        QTest::newRow("inner blank") << "28 .5" << point << false << qint64(0) << 0 << "";
        // Text past the range is kept at 100,000,000,000,000 steps, which is 1,000,000,000 MHz,
        // with excess 1 since more was typed than kept.
        QTest::newRow("huge") << "123456789012345678901234" << point << true << qint64(100000000000000) << 1
                              << "1000000000.0000";
    }
    void parse()
    {
        QFETCH(QString, text);
        QFETCH(DecimalMarks, marks);
        QFETCH(bool, valid);
        QFETCH(qint64, steps);
        QFETCH(int, excess);
        QFETCH(QString, shown);
        const std::optional<TypedFrequency> typed = ParseFrequency(text, marks);
        QCOMPARE(typed.has_value(), valid);
        if (!typed)
            return;
        QCOMPARE(typed->value.steps(), steps);
        QCOMPARE(typed->excess, excess);
        QCOMPARE(FormatFrequency(typed->value), shown);
    }

    void formatShortest_data()
    {
        QTest::addColumn<qint64>("steps");
        QTest::addColumn<QString>("shown");
        // Trailing zeros and a bare point are dropped, so whole MHz and zero show no decimals.
        QTest::newRow("CB low") << qint64(2561500) << "25.615";
        QTest::newRow("HF low") << qint64(2800000) << "28";
        QTest::newRow("10 Hz") << qint64(2812345) << "28.12345";
        QTest::newRow("zero") << qint64(0) << "0";
    }
    void formatShortest()
    {
        QFETCH(qint64, steps);
        QFETCH(QString, shown);
        QCOMPARE(FormatFrequencyShortest(Frequency::fromSteps(steps)), shown);
    }

    // The limits themselves belong to the band; a hair beyond them does not, even where the
    // hair is lost on the way to whole steps.
    void bandLimits_data()
    {
        QTest::addColumn<int>("mode");
        QTest::addColumn<QString>("typed");
        QTest::addColumn<bool>("inside");
        // Excess decides a hair. 25.6149996 MHz rounds up to 25,615,000 Hz, exactly the low limit,
        // but with excess -1 it stays out. 30.1050004 rounds down onto the high limit with excess
        // 1 and stays out. 30.1049996 rounds up onto the high limit from inside and is kept.
        QTest::newRow("CB low") << 0 << "25.615" << true;
        QTest::newRow("CB below low") << 0 << "25.61499" << false;
        QTest::newRow("CB a hair below low") << 0 << "25.6149996" << false;
        QTest::newRow("CB high") << 0 << "30.105" << true;
        QTest::newRow("CB above high") << 0 << "30.10501" << false;
        QTest::newRow("CB a hair above high") << 0 << "30.1050004" << false;
        QTest::newRow("CB just inside high") << 0 << "30.1049996" << true;
        QTest::newRow("HF low") << 1 << "28" << true;
        QTest::newRow("HF below") << 1 << "27.99999" << false;
        QTest::newRow("HF high") << 1 << "29.699" << true;
        QTest::newRow("HF above") << 1 << "29.69901" << false;
        QTest::newRow("HF takes CB's top") << 1 << "30.0" << false;
        QTest::newRow("negative") << 0 << "-28" << false;
        QTest::newRow("huge") << 0 << "99999999999999999999" << false;
    }
    void bandLimits()
    {
        QFETCH(int, mode);
        QFETCH(QString, typed);
        QFETCH(bool, inside);
        // value() throws on a row that does not parse, so every row here must be valid input.
        QCOMPARE(BandOf(WorkModeOf(mode)).holds(ParseFrequency(typed).value()), inside);
    }

    void bands()
    {
        QCOMPARE(BandText(BandOf(WorkMode::CB)), QStringLiteral("25.6150 - 30.1050 MHz"));
        QCOMPARE(BandText(BandOf(WorkMode::HF)), QStringLiteral("28.0000 - 29.6990 MHz"));
        // Everything but 0 works as HF: an erased radio holds 15.
        QCOMPARE(WorkModeOf(0), WorkMode::CB);
        QCOMPARE(WorkModeOf(1), WorkMode::HF);
        QCOMPARE(WorkModeOf(15), WorkMode::HF);
        QCOMPARE(WorkModeOf(-1), WorkMode::HF);
    }

    // The raster counts from the lower limit and never rounds up.
    void raster_data()
    {
        QTest::addColumn<qint64>("low");
        QTest::addColumn<qint64>("raster");
        QTest::addColumn<qint64>("in");
        QTest::addColumn<qint64>("out");
        // Snap keeps low plus a whole number of rasters, rounding down. With low 2,561,500 and
        // raster 1000, 2,563,000 is 1,500 above low and becomes 2,562,500, and 2,561,000 is 500
        // below low and floors to 2,560,500.
        QTest::newRow("10 Hz keeps steps") << qint64(2561500) << qint64(1) << qint64(2812345) << qint64(2812345);
        QTest::newRow("on raster") << qint64(2561500) << qint64(500) << qint64(2562000) << qint64(2562000);
        QTest::newRow("down") << qint64(2561500) << qint64(500) << qint64(2562499) << qint64(2562000);
        QTest::newRow("anchored at low") << qint64(2561500) << qint64(1000) << qint64(2563000) << qint64(2562500);
        QTest::newRow("below low, still down") << qint64(2561500) << qint64(1000) << qint64(2561000) << qint64(2560500);
    }
    void raster()
    {
        QFETCH(qint64, low);
        QFETCH(qint64, raster);
        QFETCH(qint64, in);
        QFETCH(qint64, out);
        // High is fixed at CB's top; only low and raster vary by row.
        const Band band{WorkMode::CB, Frequency::fromSteps(low), Frequency::fromSteps(3010500),
                        Frequency::fromSteps(raster)};
        QCOMPARE(band.snap(Frequency::fromSteps(in)).steps(), out);
    }

    // The record field: two whole-MHz digits, then the decimals as far as they were written.
    void readField_data()
    {
        QTest::addColumn<QByteArray>("field");
        QTest::addColumn<Form>("form");
        QTest::addColumn<QString>("shown");
        using F = Form;
        // All blanks, an erased FFFFFFFF or a NUL first byte reads as no frequency.
        QTest::newRow("blanks") << QByteArray("        ") << F::Blank << "";
        QTest::newRow("erased") << QByteArray("FFFFFFFF") << F::Blank << "";
        // The literal is split so the escape stays a lone NUL rather than taking the 2 as an octal
        // digit, and the length 8 keeps the bytes after it.
        QTest::newRow("NUL first") << QByteArray("\0"
                                                 "2801500",
                                                 8)
                                   << F::Blank << "";
        // The first two characters are whole MHz and the rest are decimals, shown rounded half
        // away from zero: 28015049 is 28.015049 and shows 28.0150, while 28015050 shows 28.0151.
        // Fewer digits just mean fewer decimals, and a leading blank is skipped.
        QTest::newRow("eight digits") << QByteArray("28015000") << F::Digits << "28.0150";
        QTest::newRow("six digits") << QByteArray("285000  ") << F::Digits << "28.5000";
        QTest::newRow("whole MHz") << QByteArray("28      ") << F::Digits << "28.0000";
        QTest::newRow("one digit") << QByteArray("2       ") << F::Digits << "2.0000";
        QTest::newRow("leading blank") << QByteArray(" 2850000") << F::Digits << "28.5000";
        QTest::newRow("1 Hz digits") << QByteArray("28015049") << F::Digits << "28.0150";
        QTest::newRow("half of 100 Hz") << QByteArray("28015050") << F::Digits << "28.0151";
        // A sign takes one of the two whole places: +2801500 reads as 2.801500 and -28 as -2.8.
        QTest::newRow("plus") << QByteArray("+2801500") << F::Signed << "2.8015";
        QTest::newRow("minus") << QByteArray("-28     ") << F::Signed << "-2.8000";
        // A lone sign, a point or any other character, or a blank between digits, makes the field
        // damaged.
        QTest::newRow("lone sign") << QByteArray("+       ") << F::Damaged << "";
        QTest::newRow("letters") << QByteArray("28x     ") << F::Damaged << "";
        QTest::newRow("point") << QByteArray("28.5    ") << F::Damaged << "";
        QTest::newRow("inner blank") << QByteArray("28 50000") << F::Damaged << "";
    }
    void readField()
    {
        QFETCH(QByteArray, field);
        QFETCH(Form, form);
        QFETCH(QString, shown);
        FixedText<8> f;
        f.setRaw(field);
        const ChannelFrequency stored = ChannelFrequency::fromField(f);
        QCOMPARE(FormOf(stored), form);
        // Only fields with a value are formatted; the others must expect empty text.
        QCOMPARE(stored.hasValue() ? FormatFrequency(stored.value()) : QString(), shown);
        // Whatever it reads as, it is written back as it came.
        QCOMPARE(stored.field().raw(), field);
    }

    // Every numeric field shows what the decimal reading of its text, rounded to four
    // decimals half away from zero, gives.
    void fieldsShowTheirDecimalValue()
    {
        // Texts of one to eight digits, one in eight with a sign in front, are read as a field.
        // Each is compared with ParseNumber on the same text with a point after the first two
        // characters: 2801500 becomes 28.01500 and must show 28.0150.
        QRandomGenerator rng(5120);
        for (int i = 0; i < 20000; ++i) {
            const int length = rng.bounded(1, 9);
            QString text;
            for (int k = 0; k < length; ++k)
                text += QChar('0' + rng.bounded(10));
            if (rng.bounded(8) == 0)
                text[0] = rng.bounded(2) ? QLatin1Char('+') : QLatin1Char('-');
            const ChannelFrequency stored = ChannelFrequency::fromStoredText(text);
            const std::optional<double> mhz = ParseNumber(text.left(2) + QLatin1Char('.') + text.mid(2));
            QCOMPARE(stored.hasValue(), mhz.has_value());
            // Readings of zero are not compared on their text; the hasValue check above still
            // covers them.
            if (mhz && *mhz != 0)
                QCOMPARE(FormatFrequency(stored.value()), FormatFixed(*mhz, 4));
        }
    }

    void writeField_data()
    {
        QTest::addColumn<qint64>("steps");
        QTest::addColumn<QByteArray>("field");
        // Four decimals are written as six characters padded with blanks. 2,812,345 steps, or
        // 28,123,450 Hz, rounds to 100 Hz as 281235, and 9.5 MHz keeps a leading zero as 095000.
        QTest::newRow("four decimals") << qint64(2850000) << QByteArray("285000  ");
        QTest::newRow("rounded to 100 Hz") << qint64(2812345) << QByteArray("281235  ");
        QTest::newRow("CB low") << qint64(2561500) << QByteArray("256150  ");
        QTest::newRow("one whole digit") << qint64(950000) << QByteArray("095000  ");
    }
    void writeField()
    {
        QFETCH(qint64, steps);
        QFETCH(QByteArray, field);
        const ChannelFrequency f = ChannelFrequency::of(Frequency::fromSteps(steps));
        QCOMPARE(f.field().raw(), field);
        // What the grid writes, it shows again unchanged.
        QCOMPARE(FormatFrequency(f.value()), FormatFrequency(Frequency::fromSteps(steps)));
    }

    // A field the program writes from a value holds what reading its bytes back gives, the
    // value and the radio's steps alike, in both forms and for values no band holds.
    void writtenFieldsReadBackAlike()
    {
        // Every fourth value lies anywhere within 200 MHz of zero, so signed values and values no
        // band holds are included; the rest lie between 25 and 31 MHz.
        QRandomGenerator rng(42);
        for (int i = 0; i < 20000; ++i) {
            const qint64 steps = i % 4 == 0 ? rng.bounded(-20000000, 20000000) : rng.bounded(2500000, 3100000);
            // Both written forms must survive reading their own bytes back, down to the steps the
            // radio would use.
            for (const auto form : {ChannelFrequency::Form::Typed, ChannelFrequency::Form::Hertz}) {
                const ChannelFrequency written = ChannelFrequency::of(Frequency::fromSteps(steps), form);
                const ChannelFrequency read = ChannelFrequency::fromField(written.field());
                QCOMPARE(written.kind(), read.kind());
                QCOMPARE(written.value(), read.value());
                QCOMPARE(written.isSigned(), read.isSigned());
                QCOMPARE(written.radioSteps(), read.radioSteps());
            }
        }
    }
};

QTEST_APPLESS_MAIN(TestFrequency)
#include "tst_Frequency.moc"
