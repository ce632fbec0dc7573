#include "document/Frequency.h"

#include <cstdlib>

namespace {

constexpr int64_t kHzPerMHz = 1000000;
// A billion MHz: far outside every band, and small enough that hertz stay inside 64 bits.
constexpr int kMaxWholeDigits = 9;

int digitOf(QChar c)
{
    return c.unicode() - '0';
}

} // namespace

WorkMode WorkModeOf(int storedMode)
{
    return storedMode == static_cast<int>(WorkMode::CB) ? WorkMode::CB : WorkMode::HF;
}

std::optional<TypedFrequency> ParseFrequency(const QString& text, DecimalMarks marks)
{
    const QString t = text.trimmed();
    qsizetype i = 0;
    const bool negative = i < t.size() && t[i] == QLatin1Char('-');
    if (i < t.size() && (t[i] == QLatin1Char('+') || t[i] == QLatin1Char('-')))
        ++i;
    QString whole;
    QString fraction;
    int points = 0;
    for (; i < t.size(); ++i) {
        const QChar c = t[i];
        if (c >= QLatin1Char('0') && c <= QLatin1Char('9'))
            (points == 0 ? whole : fraction).append(c);
        else if (c == QLatin1Char('.') || (marks == DecimalMarks::PointOrComma && c == QLatin1Char(',')))
            ++points;
        else
            return std::nullopt;
    }
    if (whole.isEmpty() && fraction.isEmpty())
        return std::nullopt;
    if (points > 1)
        return std::nullopt;

    while (whole.startsWith(QLatin1Char('0')))
        whole.remove(0, 1);
    int64_t hz = 0;
    bool rest = false; // digits below a hertz that are not all zero
    int excessOfHz = 0;
    if (whole.size() > kMaxWholeDigits) {
        hz = 1000000000LL * kHzPerMHz;
        excessOfHz = 1;
    } else {
        for (QChar c : whole)
            hz = hz * 10 + digitOf(c);
        int64_t micro = 0;
        for (int k = 0; k < 6; ++k)
            micro = micro * 10 + (k < fraction.size() ? digitOf(fraction[k]) : 0);
        hz = hz * kHzPerMHz + micro;
        // Below a hertz: round half to even, as the whole-hertz value the raster starts from.
        const QString below = fraction.mid(6);
        bool beyondFirst = false;
        for (qsizetype k = 1; k < below.size(); ++k)
            beyondFirst = beyondFirst || below[k] != QLatin1Char('0');
        const int first = below.isEmpty() ? 0 : digitOf(below[0]);
        rest = first != 0 || beyondFirst;
        const bool up = first > 5 || (first == 5 && (beyondFirst || hz % 2 != 0));
        if (up) {
            ++hz;
            excessOfHz = -1;
        } else {
            excessOfHz = rest ? 1 : 0;
        }
    }
    const int64_t onStep = hz - hz % Frequency::kStepHz;
    int excess = excessOfHz;
    if (onStep < hz)
        excess = 1;
    TypedFrequency typed{Frequency::fromHz(negative ? -onStep : onStep), negative ? -excess : excess};
    return typed;
}

QString FormatFrequency(Frequency frequency)
{
    const int64_t steps = frequency.steps();
    // Hundreds of hertz, halves away from zero: the fourth decimal of the shown MHz.
    const int64_t hundreds = (std::llabs(steps) + 5) / 10;
    const bool negative = steps < 0 && hundreds != 0;
    return QStringLiteral("%1%2.%3")
        .arg(negative ? QStringLiteral("-") : QString())
        .arg(hundreds / 10000)
        .arg(hundreds % 10000, 4, 10, QLatin1Char('0'));
}

QString FormatFrequencyShortest(Frequency frequency)
{
    const int64_t steps = frequency.steps();
    const int64_t magnitude = std::llabs(steps);
    constexpr int64_t kStepsPerMHz = kHzPerMHz / Frequency::kStepHz;
    QString fraction = QStringLiteral("%1").arg(magnitude % kStepsPerMHz, 5, 10, QLatin1Char('0'));
    while (fraction.endsWith(QLatin1Char('0')))
        fraction.chop(1);
    QString text = (steps < 0 ? QStringLiteral("-") : QString()) + QString::number(magnitude / kStepsPerMHz);
    return fraction.isEmpty() ? text : text + QLatin1Char('.') + fraction;
}

bool Band::holds(const TypedFrequency& typed) const
{
    const Frequency f = typed.value;
    const bool below = f < low || (f == low && typed.excess < 0);
    const bool above = f > high || (f == high && typed.excess > 0);
    return !below && !above;
}

Frequency Band::snap(Frequency frequency) const
{
    const int64_t step = raster.steps() > 0 ? raster.steps() : 1;
    const int64_t offset = frequency.steps() - low.steps();
    const int64_t remainder = ((offset % step) + step) % step;
    return Frequency::fromSteps(frequency.steps() - remainder);
}

Band BandOf(WorkMode mode)
{
    // 10 Hz steps: CB 25.6150 .. 30.1050 MHz, HF 28.0000 .. 29.6990 MHz.
    if (mode == WorkMode::CB)
        return Band{mode, Frequency::fromSteps(2561500), Frequency::fromSteps(3010500), Frequency::fromSteps(1)};
    return Band{mode, Frequency::fromSteps(2800000), Frequency::fromSteps(2969900), Frequency::fromSteps(1)};
}

QString BandText(const Band& band)
{
    return FormatFrequency(band.low) + QStringLiteral(" - ") + FormatFrequency(band.high) + QStringLiteral(" MHz");
}
