#include "document/ChannelFrequency.h"

#include "document/Conversions.h"

#include <cstdlib>

namespace {

constexpr int kWholeDigits = 2;
constexpr int kFieldDigits = 8;
constexpr int64_t kOneMHzInHz = 1000000;
constexpr int64_t kRadioStepHz = 100;
constexpr const char* kErased = "FFFFFFFF";

bool isDigit(QChar c)
{
    return c >= QLatin1Char('0') && c <= QLatin1Char('9');
}

// The 100 Hz steps the radio takes from the field: its digits as they stand, the blanks after
// them and anything after a NUL dropped, right-padded with "0" (285000 and 28500000 are the
// same frequency to it, and a blank field is 0); the erased "FFFFFFFF" and anything but digits
// none.
std::optional<int> radioReading(const FixedText<8>& field)
{
    const QString full = field.text();
    if (full == QLatin1String(kErased))
        return std::nullopt;
    const QString digits = TrimFixed(full).leftJustified(kFieldDigits, QLatin1Char('0'), true);
    if (!IsDigitsOnly(digits))
        return std::nullopt;
    return digits.left(kFieldDigits - 2).toInt();
}

} // namespace

ChannelFrequency ChannelFrequency::fromField(const FixedText<8>& field)
{
    ChannelFrequency f;
    f.field_ = field;
    f.parse();
    return f;
}

ChannelFrequency ChannelFrequency::fromStoredText(const QString& text)
{
    FixedText<8> field;
    field.set(text);
    return fromField(field);
}

ChannelFrequency ChannelFrequency::of(Frequency frequency, Form form)
{
    const int64_t hz = frequency.hz();
    // Typed keeps hundreds of hertz, the fourth decimal rounded half away from zero as the grid
    // shows it; Hertz keeps the hertz.
    const int digits = form == Form::Typed ? kFieldDigits - 2 : kFieldDigits;
    const int64_t unit = form == Form::Typed ? kRadioStepHz : 1;
    const int64_t units = (std::llabs(hz) + unit / 2) / unit;
    const int64_t wholeMHz = units * unit / kOneMHzInHz;
    if (hz < 0 || wholeMHz >= 100) {
        // No band reaches here: the digits in the same layout, a sign or a third whole digit
        // included, read back as a data file's field would be.
        const int decimals = digits - kWholeDigits;
        const int64_t perMHz = kOneMHzInHz / unit;
        const bool negative = hz < 0 && units != 0;
        const QString whole = QString::number(units / perMHz);
        const QString leading =
            negative ? QStringLiteral("-") + whole : whole.rightJustified(kWholeDigits, QLatin1Char('0'));
        return fromStoredText(leading + QStringLiteral("%1").arg(units % perMHz, decimals, 10, QLatin1Char('0')));
    }
    // The digits straight from the number, blanks after them.
    ChannelFrequency f;
    int64_t rest = units;
    for (int i = digits - 1; i >= 0; --i, rest /= 10)
        f.field_.bytes[std::size_t(i)] = char('0' + rest % 10);
    f.kind_ = Kind::Value;
    f.value_ = Frequency::fromHz(units * unit);
    f.radioSteps_ = int(units * unit / kRadioStepHz);
    return f;
}

ChannelFrequency ChannelFrequency::fromRadioSteps(int steps)
{
    return of(Frequency::fromHz(int64_t(steps) * kRadioStepHz), Form::Hertz);
}

QString ChannelFrequency::storedText() const
{
    return TrimFixed(field_.text()).trimmed();
}

void ChannelFrequency::parse()
{
    kind_ = Kind::Blank;
    value_ = Frequency();
    signed_ = false;
    radioSteps_ = radioReading(field_);
    const QString s = storedText();
    if (s.isEmpty() || s == QLatin1String(kErased))
        return;

    // The first two characters are the whole MHz, a sign among them; the rest are decimals.
    const bool sign = s[0] == QLatin1Char('+') || s[0] == QLatin1Char('-');
    const qsizetype first = sign ? 1 : 0;
    bool digits = s.size() > first;
    for (qsizetype i = first; i < s.size(); ++i)
        digits = digits && isDigit(s[i]);
    if (!digits) {
        kind_ = Kind::Damaged;
        return;
    }
    kind_ = Kind::Value;
    signed_ = sign;
    int64_t hz = 0;
    for (qsizetype i = first; i < kWholeDigits && i < s.size(); ++i)
        hz = hz * 10 + (s[i].unicode() - '0');
    // At most six decimals fit behind the two whole digits: whole hertz.
    const QString decimals = s.mid(kWholeDigits);
    for (int k = 0; k < kFieldDigits - kWholeDigits; ++k)
        hz = hz * 10 + (k < decimals.size() ? decimals[k].unicode() - '0' : 0);
    value_ = Frequency::fromHz(s[0] == QLatin1Char('-') ? -hz : hz);
}

bool ChannelFrequency::sameValue(const ChannelFrequency& other) const
{
    if (kind_ != other.kind_)
        return false;
    switch (kind_) {
    case Kind::Blank:
        return true;
    case Kind::Value:
        return value_ == other.value_;
    case Kind::Damaged:
        return storedText() == other.storedText();
    }
    return false;
}

ChannelFrequencyText ShowChannelFrequency(const ChannelFrequency& frequency, const Band& band)
{
    switch (frequency.kind()) {
    case ChannelFrequency::Kind::Blank:
        return {};
    case ChannelFrequency::Kind::Value:
        return {FormatFrequency(frequency.value()), false};
    case ChannelFrequency::Kind::Damaged:
        break;
    }
    return {FormatFrequencyShortest(band.low), true};
}

QString ChannelFrequencyNote(const ChannelFrequency& frequency, const Band& band)
{
    const ChannelFrequencyText shown = ShowChannelFrequency(frequency, band);
    if (!shown.damaged)
        return shown.text;
    return shown.text + QStringLiteral(" [") + EscapeControlCharacters(frequency.storedText()) + QLatin1Char(']');
}
