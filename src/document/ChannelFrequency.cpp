#include "document/FrequencyField.h"

#include "document/Conversions.h"

namespace {

constexpr int kWholeDigits = 2;

bool isDigit(QChar c)
{
    return c >= QLatin1Char('0') && c <= QLatin1Char('9');
}

} // namespace

StoredFrequency ReadFrequencyField(const FixedText<8>& field)
{
    StoredFrequency stored;
    stored.text = TrimFixed(field.text()).trimmed();
    const QString& s = stored.text;
    if (s.isEmpty() || s == QLatin1String("FFFFFFFF"))
        return stored;

    // The first two characters are the whole MHz, a sign among them; the rest are decimals.
    const bool sign = s[0] == QLatin1Char('+') || s[0] == QLatin1Char('-');
    const qsizetype first = sign ? 1 : 0;
    bool digits = s.size() > first;
    for (qsizetype i = first; i < s.size(); ++i)
        digits = digits && isDigit(s[i]);
    if (!digits) {
        stored.form = StoredFrequency::Form::Damaged;
        return stored;
    }
    stored.form = sign ? StoredFrequency::Form::Signed : StoredFrequency::Form::Digits;
    int64_t hz = 0;
    for (qsizetype i = first; i < kWholeDigits && i < s.size(); ++i)
        hz = hz * 10 + (s[i].unicode() - '0');
    // At most six decimals fit behind the two whole digits: whole hertz.
    const QString decimals = s.mid(kWholeDigits);
    for (int k = 0; k < 6; ++k)
        hz = hz * 10 + (k < decimals.size() ? decimals[k].unicode() - '0' : 0);
    stored.value = Frequency::fromHz(s[0] == QLatin1Char('-') ? -hz : hz);
    return stored;
}

QString FreqToStored(const QString& text)
{
    if (text.isEmpty())
        return QString();
    QString s = text;
    qsizetype point = s.indexOf(QLatin1Char('.'));
    if (point < 0)
        return s;
    // Two whole-MHz digits, then the fraction's digits as typed.
    while (point < 2) {
        s.prepend(QLatin1Char('0'));
        ++point;
    }
    return s.left(2) + s.mid(point + 1);
}

void WriteFrequencyField(FixedText<8>& field, Frequency frequency)
{
    // The four decimals the grid shows, without the point.
    const QString shown = FormatFrequency(frequency);
    const qsizetype point = shown.indexOf(QLatin1Char('.'));
    field.set(shown.left(point).rightJustified(kWholeDigits, QLatin1Char('0')) + shown.mid(point + 1));
}
