#include "document/ChannelFrequency.h"

#include "document/Numbers.h"
#include "document/PlainText.h"

#include <algorithm>
#include <cstdlib>

namespace {

constexpr int kWholeDigits = 2;
constexpr int kFieldDigits = 8;
constexpr int64_t kOneMHzInHz = 1000000;
constexpr int64_t kRadioStepHz = 100;

// The 100 Hz steps the radio takes from the field: its digits as they stand, the blanks after
// them and anything after a NUL dropped, right-padded with "0" (285000 and 28500000 are the
// same frequency to it, and a blank field is 0); the erased "FFFFFFFF" and anything but digits
// none.
bool isErased(const FixedText<8>& field)
{
    return std::all_of(field.bytes.begin(), field.bytes.end(), [](char c) { return c == 'F'; });
}

bool isDigitByte(char c)
{
    return c >= '0' && c <= '9';
}

std::optional<int> radioReading(const FixedText<8>& field)
{
    if (isErased(field))
        return std::nullopt;
    const int filled = field.filled();
    int steps = 0;
    for (int i = 0; i < kFieldDigits; ++i) {
        const char c = i < filled ? field.bytes[std::size_t(i)] : '0';
        if (!isDigitByte(c))
            return std::nullopt;
        if (i < kFieldDigits - 2)
            steps = steps * 10 + (c - '0');
    }
    return steps;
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
    // The bytes themselves, as storedText() gives them: up to a NUL, without the blanks around
    // them. Every channel of every file passes here, so no text is made of them.
    int end = field_.filled();
    int begin = 0;
    const auto blank = [this](int i) { return QChar::fromLatin1(field_.bytes[std::size_t(i)]).isSpace(); };
    while (begin < end && blank(begin))
        ++begin;
    while (end > begin && blank(end - 1))
        --end;
    if (begin == end || (end - begin == kFieldDigits && isErased(field_)))
        return;
    const auto at = [this, begin](int i) { return field_.bytes[std::size_t(begin + i)]; };
    const int size = end - begin;

    // The first two characters are the whole MHz, a sign among them; the rest are decimals.
    const bool sign = at(0) == '+' || at(0) == '-';
    const int first = sign ? 1 : 0;
    bool digits = size > first;
    for (int i = first; i < size; ++i)
        digits = digits && isDigitByte(at(i));
    if (!digits) {
        kind_ = Kind::Damaged;
        return;
    }
    kind_ = Kind::Value;
    signed_ = sign;
    int64_t hz = 0;
    for (int i = first; i < kWholeDigits && i < size; ++i)
        hz = hz * 10 + (at(i) - '0');
    // At most six decimals fit behind the two whole digits: whole hertz.
    for (int k = kWholeDigits; k < kFieldDigits; ++k)
        hz = hz * 10 + (k < size ? at(k) - '0' : 0);
    value_ = Frequency::fromHz(at(0) == '-' ? -hz : hz);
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
