/*
 * Implements the sixteen DTMF code memories and the selectors of the Encode page. A code is read
 * back trimmed, stored upper-cased as Latin-1 bytes, and typed keys are limited to 0-9, *, # and
 * A-D. A channel's or the public channel's reference to a code memory is reset to 0 once that
 * memory is empty or out of range, so RevalidateDtmfReferences belongs after any change that
 * empties a memory. Each Encode selector maps a stored short to an item index and back: a timing
 * field stores its item's milliseconds divided by 10 or 100, and the D key stores the index
 * itself.
 */
#include "rules/DtmfRules.h"

#include "document/DataRecord.h"
#include "document/PlainText.h"
#include "i18n/FeatureTexts.h"

namespace {

constexpr char kNul = '\0';

// Item values of the timing selectors; the D key list is built from the language tables.
QList<int> encodeValues(DtmfEncodeField field)
{
    QList<int> values;
    // Send time gives 50 values (10..500 ms), first digit time 11 (0..1000), first digit delay 25
    // (100..2500) and the star/hash tone 4. DKey gives an empty list because its items are texts
    // built in DtmfEncodeItems.
    switch (field) {
    case DtmfEncodeField::SendTime:
        for (int ms = 10; ms <= 500; ms += 10)
            values << ms;
        break;
    case DtmfEncodeField::FirstDigitTime:
        for (int ms = 0; ms <= 1000; ms += 100)
            values << ms;
        break;
    case DtmfEncodeField::FirstDigitDelay:
        for (int ms = 100; ms <= 2500; ms += 100)
            values << ms;
        break;
    case DtmfEncodeField::StarHashTone:
        values << 0 << 100 << 500 << 1000;
        break;
    case DtmfEncodeField::DKey:
        break;
    }
    return values;
}

// The divisor between an item's milliseconds and the stored value: send time counts 10 ms, every
// other timing field 100 ms. For example, a 250 ms send time is stored as 25 and a 1500 ms first
// digit delay as 15.
int factor(DtmfEncodeField field)
{
    return field == DtmfEncodeField::SendTime ? 10 : 100;
}

constexpr int kDKeyItems = 17; // "D Code", then 1s .. 16s

// A reference survives only when it names a memory 1..kAutodialCount that holds a code. A
// reference of 0 means no code, fails the first test and stays 0.
void revalidate(int16_t& reference, const OptionRecord& opt)
{
    if (reference <= 0 || reference > kAutodialCount || IsAutodialEmpty(opt, reference))
        reference = 0;
}

} // namespace

QString AutodialText(const OptionRecord& opt, int n)
{
    // The range check comes first, so AutodialCode, which is indexed from 1, is read only for
    // 1..kAutodialCount.
    if (n < 1 || n > kAutodialCount)
        return QString();
    return TrimFixed(opt.AutodialCode[n].text());
}

bool IsAutodialEmpty(const OptionRecord& opt, int n)
{
    return AutodialText(opt, n).isEmpty();
}

void StoreAutodialCode(OptionRecord& opt, int n, const QString& text)
{
    if (n < 1 || n > kAutodialCount)
        return;
    // toUpper makes "12ab" into "12AB", toLatin1 gives one byte per character, and left cuts the
    // code to the field's kAutodialLength bytes.
    QByteArray code = TrimFixed(text).toUpper().toLatin1().left(kAutodialLength);
    // A shorter code gets one NUL so that a reader stops there. A code of the full length gets
    // none.
    if (code.size() < kAutodialLength)
        code.append(kNul);
    opt.AutodialCode[n].setRaw(code);
}

std::optional<QChar> AutodialKey(QChar typed)
{
    const char16_t c = typed.unicode();
    // Upper-case A-D pass as typed, while a-d are upper-cased below. Stored codes therefore hold
    // only upper-case letters, as StoreAutodialCode also ensures.
    if ((c >= u'0' && c <= u'9') || c == u'*' || c == u'#' || (c >= u'A' && c <= u'D'))
        return typed;
    if (c >= u'a' && c <= u'd')
        return typed.toUpper();
    return std::nullopt;
}

QStringList DtmfCodeListItems(const OptionRecord& opt, int language)
{
    // Item 0 is OFF and the other items carry memory numbers as their text. With memories 2 and 5
    // filled the list is {"OFF", "2", "5"}, so it is an item's text, not its index, that names the
    // memory.
    QStringList items{Text(FeatureText::OffUpper, language)};
    for (int n = 1; n <= kAutodialCount; ++n)
        if (!IsAutodialEmpty(opt, n))
            items << QString::number(n);
    return items;
}

void RevalidateDtmfReferences(RadioDocument& doc)
{
    OptionRecord& opt = doc.Data.Opt;
    for (int mode = 0; mode <= 1; ++mode)
        for (int group = 1; group <= kGroupCount; ++group) {
            // The clamp keeps a damaged stored count from reaching past the kMaxChannels slots.
            const int count = std::clamp<int>(doc.Data.ChannelCount[mode][group], 0, kMaxChannels);
            for (int pos = 1; pos <= count; ++pos) {
                ChannelRecord& ch = doc.Channels[mode][pos][group];
                // Each channel has three references (BOT, EOT and call code); the public channel's
                // three are checked after the loop.
                revalidate(ch.BotCode, opt);
                revalidate(ch.EotCode, opt);
                revalidate(ch.CallCode, opt);
            }
        }
    revalidate(opt.PubBot, opt);
    revalidate(opt.PubEot, opt);
    revalidate(opt.PubCall, opt);
}

QStringList DtmfEncodeItems(DtmfEncodeField field, int language)
{
    QStringList items;
    // The D key offers 17 items: the D Code text, then "1" to "16" with the seconds suffix. Item i
    // stores i.
    if (field == DtmfEncodeField::DKey) {
        items << Text(FeatureText::DtmfDCode, language);
        for (int s = 1; s < kDKeyItems; ++s)
            items << QString::number(s) + Text(FeatureText::DtmfSecondsSuffix, language);
        return items;
    }
    // The timing fields list their millisecond values as plain numbers.
    for (int value : encodeValues(field))
        items << QString::number(value);
    return items;
}

int DtmfEncodeItemIndex(DtmfEncodeField field, int16_t stored)
{
    if (field == DtmfEncodeField::DKey)
        return stored >= 0 && stored < kDKeyItems ? stored : 0;
    // The stored value is scaled back to milliseconds and then looked up. A stored send time of 25
    // gives 250, which is index 24. A stored first digit delay of 7 gives 700, which is index 6. A
    // value with no item, such as a send time of 0, gives index 0.
    const int index = int(encodeValues(field).indexOf(int(stored) * factor(field)));
    return index < 0 ? 0 : index;
}

int16_t DtmfEncodeStoredValue(DtmfEncodeField field, int index)
{
    if (field == DtmfEncodeField::DKey)
        return int16_t(index >= 0 && index < kDKeyItems ? index : 0);
    const QList<int> values = encodeValues(field);
    // An index outside the list falls back to item 0. Send time index 24 gives 250 / 10 = 25.
    if (index < 0 || index >= values.size())
        index = 0;
    return int16_t(values.at(index) / factor(field));
}

int16_t& DtmfEncodeFieldOf(OptionRecord& opt, DtmfEncodeField field)
{
    // Gives a reference to the option field behind a selector. DKey, and any value not listed,
    // lands on DtmfDKey.
    switch (field) {
    case DtmfEncodeField::SendTime:
        return opt.DtmfSendTime;
    case DtmfEncodeField::FirstDigitTime:
        return opt.DtmfFirstDigitTime;
    case DtmfEncodeField::FirstDigitDelay:
        return opt.DtmfFirstDigitDelay;
    case DtmfEncodeField::StarHashTone:
        return opt.DtmfStarHashTone;
    case DtmfEncodeField::DKey:
        break;
    }
    return opt.DtmfDKey;
}

int16_t DtmfEncodeFieldOf(const OptionRecord& opt, DtmfEncodeField field)
{
    // Reuses the writable lookup only to read, and returns the value rather than the reference.
    return DtmfEncodeFieldOf(const_cast<OptionRecord&>(opt), field);
}

void NormalizeDtmfEncode(OptionRecord& opt)
{
    for (DtmfEncodeField field :
         {DtmfEncodeField::SendTime, DtmfEncodeField::FirstDigitTime, DtmfEncodeField::FirstDigitDelay,
          DtmfEncodeField::StarHashTone, DtmfEncodeField::DKey}) {
        int16_t& value = DtmfEncodeFieldOf(opt, field);
        // Each value makes the round trip stored → item → stored. Values that have an item stay as
        // they are. Others take the first item's value: a send time of 0 becomes 10 / 10 = 1, a
        // first digit delay of 0 becomes 100 / 100 = 1, and a D key of 20 becomes 0.
        value = DtmfEncodeStoredValue(field, DtmfEncodeItemIndex(field, value));
    }
}
