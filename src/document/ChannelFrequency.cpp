#include "document/ChannelFrequency.h"

#include "document/Conversions.h"

namespace {

constexpr int kWholeDigits = 2;
constexpr int kFieldDigits = 8;

bool isDigit(QChar c)
{
    return c >= QLatin1Char('0') && c <= QLatin1Char('9');
}

// MHz text in the field's form, the decimals kept as written.
QString mhzToField(const QString& text)
{
    if (text.isEmpty())
        return QString();
    QString s = text;
    qsizetype point = s.indexOf(QLatin1Char('.'));
    if (point < 0)
        return s;
    // Two whole-MHz digits, then the fraction's digits as typed.
    while (point < kWholeDigits) {
        s.prepend(QLatin1Char('0'));
        ++point;
    }
    return s.left(kWholeDigits) + s.mid(point + 1);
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

ChannelFrequency ChannelFrequency::fromMhzText(const QString& text)
{
    return fromStoredText(mhzToField(text));
}

ChannelFrequency ChannelFrequency::of(Frequency frequency)
{
    // The four decimals the grid shows, without the point.
    const QString shown = FormatFrequency(frequency);
    const qsizetype point = shown.indexOf(QLatin1Char('.'));
    return fromStoredText(shown.left(point).rightJustified(kWholeDigits, QLatin1Char('0')) + shown.mid(point + 1));
}

ChannelFrequency ChannelFrequency::fromRadioSteps(int steps)
{
    // Six digits of 100 Hz steps and the two tens and units of hertz the radio does not keep.
    return fromStoredText(QString::number(steps).rightJustified(6, QLatin1Char('0')) + QStringLiteral("00"));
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
    const QString s = storedText();
    if (s.isEmpty() || s == QLatin1String("FFFFFFFF"))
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
