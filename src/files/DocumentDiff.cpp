#include "files/DocumentDiff.h"

#include "document/ChannelFrequency.h"
#include "document/Conversions.h"
#include "document/ToneCodes.h"
#include "i18n/ChannelTexts.h"
#include "i18n/DiffTexts.h"
#include "i18n/FeatureTexts.h"
#include "i18n/OnAirTexts.h"
#include "image/MemoryImage.h"
#include "rules/ChannelFields.h"
#include "rules/ChannelRules.h"
#include "rules/DtmfRules.h"
#include "rules/OnAir.h"
#include "rules/OptionFeatureRules.h"
#include "rules/RogerBeepRules.h"
#include "rules/SettingFields.h"

#include <QStringList>

#include <algorithm>
#include <functional>
#include <variant>
#include <vector>

namespace {

using Shown = std::function<QString(int)>;

// Collects the lines "place: caption before -> after" (the caption may be empty).
class DiffLines {
public:
    DiffLines(int language, DiffScope scope) : language_(language), scope_(scope) {}

    // Texts a window shows come from that window's table, the others from the diff's own.
    template <typename Key> QString t(Key key) const { return Text(key, language_); }
    int language() const { return language_; }
    bool whole() const { return scope_ == DiffScope::WholeDocument; }
    const QStringList& lines() const { return lines_; }

    // Names and codes come from the documents: a line break or an escape sequence in them must
    // neither split a difference over two lines nor reach a terminal as such.
    void add(const QString& place, const QString& caption, const QString& before, const QString& after)
    {
        lines_ << EscapeControlCharacters(place + QStringLiteral(": ") +
                                          (caption.isEmpty() ? QString() : caption + QLatin1Char(' ')) + before +
                                          QStringLiteral(" -> ") + after);
    }

    // Two values that differ but read the same in the window (a TOT of 7 shows as 60s like 6)
    // also name what is stored, so no line ever reads "x -> x".
    void shownWithStored(const QString& place, const QString& caption, QString before, QString after,
                         const QString& storedBefore, const QString& storedAfter)
    {
        if (before == after) {
            before += QStringLiteral(" [%1]").arg(storedBefore);
            after += QStringLiteral(" [%1]").arg(storedAfter);
        }
        add(place, caption, before, after);
    }

    void value(const QString& place, const QString& caption, int before, int after, const Shown& shown)
    {
        if (before != after)
            shownWithStored(place, caption, shown(before), shown(after), QString::number(before),
                            QString::number(after));
    }
    void number(const QString& place, const QString& caption, int before, int after)
    {
        value(place, caption, before, after, [](int v) { return QString::number(v); });
    }
    template <int N>
    void text(const QString& place, const QString& caption, const FixedText<N>& before, const FixedText<N>& after)
    {
        const QString a = TrimFixed(before.text());
        const QString b = TrimFixed(after.text());
        if (a != b)
            add(place, caption, orEmpty(a), orEmpty(b));
    }
    QString orEmpty(const QString& s) const { return s.isEmpty() ? t(DiffText::Empty) : s; }

    // Value texts as the windows show them; a value no list item stands for is shown as stored.
    Shown list(const QStringList& items) const
    {
        return [items](int v) { return v >= 0 && v < items.size() ? items[v] : QString::number(v); };
    }
    // A channel selector whose list is fixed, as the channel window lists it.
    Shown channelList(DetailField field) const { return list(FixedListEntries(field, language_)); }
    // Roger, BOT, EOT, Call: "OFF" or the number
    Shown reference(const QString& off) const
    {
        return [off](int v) { return v == 0 ? off : QString::number(v); };
    }
    Shown scaled(int factor) const
    {
        return [factor](int v) { return QString::number(v * factor); };
    }

private:
    int language_;
    DiffScope scope_;
    QStringList lines_;
};

QString ModeLabel(const DiffLines& d, int mode)
{
    return d.t(mode == kModeCB ? DiffText::ModeCB : DiffText::ModeHF);
}

// GetCHName: 1..40 by number, 41..46 as M1..M6.
QString ChannelName(int id)
{
    return id > kNumberedChannels && id <= kMaxChannels ? QStringLiteral("M%1").arg(id - kNumberedChannels)
                                                        : QString::number(id);
}

QString ModulationText(int v)
{
    return v >= 0 && v <= 4 ? ModeName(static_cast<int16_t>(v)) : QString::number(v);
}
QString ToneText(int v)
{
    return v >= 0 && v < kToneCodeCount ? ToneCodeText(v) : QString::number(v);
}

// The frequency as the channel grid shows it, a damaged field with its stored text.
QString FrequencyText(const DiffLines& d, const ChannelFrequency& stored, int mode)
{
    if (stored.isBlank())
        return d.t(DiffText::Empty);
    return ChannelFrequencyNote(stored, BandOf(WorkModeOf(mode)));
}

// The frequency with the one the channel transmits on where that is another:
// "29.6200, transmits 29.5200".
QString OnAirFrequencyText(const DiffLines& d, const ChannelRecord& c, const DataRecord& data, int mode)
{
    const QString shown = FrequencyText(d, c.RxFreq, mode);
    const std::optional<OnAirFrequencies> onAir = ChannelOnAir(c, data);
    if (!onAir || onAir->transmit == c.RxFreq.value())
        return shown;
    return Text(OnAirText::Transmits, d.language()).arg(shown, FormatFrequency(onAir->transmit));
}

int CountOf(const RadioDocument& doc, int mode, int group)
{
    const int count = doc.Data.ChannelCount[mode][group];
    return count < 0 ? 0 : count > kMaxChannels ? kMaxChannels : count;
}

// The channel with number `id` in list (mode, group); within the radio's content only one
// whose frequency the image can hold, since any other does not come back from the radio.
const ChannelRecord* FindChannel(const RadioDocument& doc, int mode, int group, int id, bool wholeDocument)
{
    for (int pos = 1; pos <= CountOf(doc, mode, group); ++pos) {
        const ChannelRecord& c = doc.Channels[mode][pos][group];
        if (c.ChId != id)
            continue;
        if (!wholeDocument && !c.RxFreq.radioSteps())
            return nullptr;
        return &c;
    }
    return nullptr;
}

QString CaptionText(const DiffLines& d, const Caption& caption)
{
    return std::visit(
        [&d](auto key) {
            if constexpr (std::is_same_v<decltype(key), std::monostate>)
                return QString();
            else
                return d.t(key);
        },
        caption);
}

Shown ChannelShownOf(const DiffLines& d, const ChannelDiff& e)
{
    switch (e.shown) {
    case ChannelShown::Number:
        break;
    case ChannelShown::Tone:
        return ToneText;
    case ChannelShown::DetailList:
        return d.channelList(e.list);
    case ChannelShown::Reference:
        return d.reference(d.t(ChannelText::Off));
    case ChannelShown::Modulation:
        return ModulationText;
    }
    return [](int v) { return QString::number(v); };
}

// Only numbers are listed field by field; the frequency has its own line above.
template <typename Field>
void ChannelValue(DiffLines& d, const QString& place, const QString& caption, const Shown& shown, const Field& x,
                  const Field& y)
{
    if constexpr (std::is_integral_v<Field>)
        d.value(place, caption, x, y, shown);
}

// The channel fields the list names, in its order; every channel of both documents asks.
const std::vector<const ChannelField*>& ChannelRows()
{
    static const std::vector<const ChannelField*> rows = [] {
        std::vector<const ChannelField*> named;
        for (const ChannelField& field : kChannelFields) {
            if (field.diff.order > 0)
                named.push_back(&field);
        }
        std::stable_sort(named.begin(), named.end(),
                         [](const ChannelField* x, const ChannelField* y) { return x->diff.order < y->diff.order; });
        return named;
    }();
    return rows;
}

void CompareChannel(DiffLines& d, const QString& place, int mode, const ChannelRecord& a, const DataRecord& da,
                    const ChannelRecord& b, const DataRecord& db)
{
    // Between pairs the frequencies count, whichever form each was stored in (two forms of one
    // frequency are no difference); the radio keeps 100 Hz steps.
    const bool differ =
        d.whole() ? !a.RxFreq.sameValue(b.RxFreq) : a.RxFreq.radioSteps() != b.RxFreq.radioSteps();
    if (differ)
        d.shownWithStored(place, d.t(DiffText::Frequency), OnAirFrequencyText(d, a, da, mode),
                          OnAirFrequencyText(d, b, db, mode), a.RxFreq.storedText(), b.RxFreq.storedText());
    for (const ChannelField* field : ChannelRows()) {
        const ChannelDiff& e = field->diff;
        if (e.wholeDocumentOnly && !d.whole())
            continue;
        const Shown shown = ChannelShownOf(d, e);
        VisitChannelField(
            *field,
            [&](const auto& x, const auto& y) { ChannelValue(d, place, CaptionText(d, e.caption), shown, x, y); }, a,
            b);
    }
}

// The value texts of a setting, as its row describes them; lists that depend on the document
// come from `before`.
Shown ShownOf(const DiffLines& d, const SettingField& field, const DataRecord& before)
{
    return [&field, &before, language = d.language()](int v) { return SettingValueText(field, v, before, language); };
}

// The place of element i of an array setting.
QString ElementPlace(const DiffLines& d, const DiffEntry& e, const QString& place, int i)
{
    switch (e.each) {
    case DiffEach::ModeName:
        return place.arg(ModeName(static_cast<int16_t>(i)));
    case DiffEach::Number:
        break;
    case DiffEach::RssiStep: {
        static const char* const kRssiLabels[6] = {"1", "3", "5", "7", "9", "+30"};
        return d.t(i < 6 ? FeatureText::RssiFmAm : FeatureText::RssiUsbLsb) + QLatin1Char(' ') +
               QLatin1String(kRssiLabels[i % 6]);
    }
    }
    return place.arg(i);
}

template <typename Field>
void CompareValue(DiffLines& d, const DiffEntry& e, const QString& place, const QString& caption, const Shown& shown,
                  const Field& x, const Field& y)
{
    if constexpr (requires { x.bytes; })
        d.text(place, caption, x, y);
    else if constexpr (requires { Field::low; }) {
        for (int i = Field::low; i <= Field::high; ++i)
            CompareValue(d, e, ElementPlace(d, e, place, i), caption, shown, x[i], y[i]);
    } else
        d.value(place, caption, x, y, shown);
}

// The rows of one part of the list, in the order the list names them.
std::vector<const SettingField*> PartRows(DiffPart part)
{
    std::vector<const SettingField*> rows;
    for (const SettingField& field : kSettingFields) {
        if (field.diff.part == part)
            rows.push_back(&field);
    }
    std::stable_sort(rows.begin(), rows.end(),
                     [](const SettingField* x, const SettingField* y) { return x->diff.order < y->diff.order; });
    return rows;
}

void ComparePart(DiffLines& d, DiffPart part, const DataRecord& a, const DataRecord& b)
{
    for (const SettingField* field : PartRows(part)) {
        const DiffEntry& e = field->diff;
        const QString place = CaptionText(d, e.place);
        const QString caption = CaptionText(d, e.caption) + QLatin1String(e.captionSuffix);
        const Shown shown = ShownOf(d, *field, a);
        VisitSetting(
            *field, [&](const auto& x, const auto& y) { CompareValue(d, e, place, caption, shown, x, y); }, a, b);
    }
}

void CompareGroup(DiffLines& d, const RadioDocument& before, const RadioDocument& after, int mode, int group)
{
    const QString place = ModeLabel(d, mode) + QLatin1Char(' ') + GroupLetter(static_cast<int16_t>(group));
    for (const SettingField* field : PartRows(DiffPart::Group)) {
        const DiffEntry& e = field->diff;
        const QString caption = CaptionText(d, e.caption) + QLatin1String(e.captionSuffix);
        const Shown shown = ShownOf(d, *field, before.Data);
        VisitSetting(
            *field,
            [&](const auto& x, const auto& y) {
                if constexpr (requires { x[mode][group]; })
                    CompareValue(d, e, place, caption, shown, x[mode][group], y[mode][group]);
            },
            before.Data, after.Data);
    }

    for (int id = 1; id <= kMaxChannels; ++id) {
        if (!d.whole() && IsDtmfStorageSlot(mode, group, id))
            continue;
        const ChannelRecord* ca = FindChannel(before, mode, group, id, d.whole());
        const ChannelRecord* cb = FindChannel(after, mode, group, id, d.whole());
        const QString channelPlace = place + QLatin1Char(' ') + ChannelName(id);
        if (ca && cb)
            CompareChannel(d, channelPlace, mode, *ca, before.Data, *cb, after.Data);
        else if (ca)
            d.add(channelPlace, {}, OnAirFrequencyText(d, *ca, before.Data, mode), d.t(DiffText::ChannelNone));
        else if (cb)
            d.add(channelPlace, {}, d.t(DiffText::ChannelNone), OnAirFrequencyText(d, *cb, after.Data, mode));
    }
}

QString StepText(const DiffLines& d, const RogerTone& tone)
{
    const QString none = RogerBeepCaption(29201, d.language());
    if (tone.Freq == 0 && tone.Length == 0)
        return none;
    const QString freq = tone.Freq == 0 ? none : QStringLiteral("%1 Hz").arg(tone.Freq * 10);
    return freq + QStringLiteral(" %1 ms").arg(tone.Length * 10);
}

void CompareRogerBeeps(DiffLines& d, const DataRecord& a, const DataRecord& b)
{
    for (int i = 1; i <= 8; ++i) {
        const RogerSeqEntry& sa = a.RogerSeq[i];
        const RogerSeqEntry& sb = b.RogerSeq[i];
        const QString place = d.t(DiffText::RogerBeep).arg(i);
        d.value(place, RogerBeepCaption(29002, d.language()), sa.Recycle, sb.Recycle,
                d.list(RecycleItems(d.language())));
        d.value(place, RogerBeepCaption(29003, d.language()), sa.InterTime, sb.InterTime, d.scaled(10));
        for (int j = 1; j <= 14; ++j) {
            if (sa.Tone[j] == sb.Tone[j])
                continue;
            d.shownWithStored(d.t(DiffText::RogerBeepStep).arg(i).arg(j), {}, StepText(d, sa.Tone[j]),
                              StepText(d, sb.Tone[j]),
                              QStringLiteral("%1/%2").arg(sa.Tone[j].Freq).arg(sa.Tone[j].Length),
                              QStringLiteral("%1/%2").arg(sb.Tone[j].Freq).arg(sb.Tone[j].Length));
        }
    }
}

// Fields a data file pair keeps and the image does not. The band code is not among them: it
// follows the work mode's band at every save and nobody edits it, so a difference there says
// nothing the work mode does not.
void CompareFileOnly(DiffLines& d, const DataRecord& a, const DataRecord& b)
{
    d.text(d.t(DiffText::ModelName), {}, a.ModelName, b.ModelName);
    d.text(d.t(DiffText::ModelShort), {}, a.ModelShort, b.ModelShort);
    d.number(d.t(DiffText::ModelCode), {}, a.ModelCode, b.ModelCode);
    d.number(d.t(DiffText::ModelKind), {}, a.ModelKind, b.ModelKind);
    d.number(d.t(DiffText::ModelBand), {}, a.ModelBand, b.ModelBand);
    d.text(d.t(DiffText::CreateDate), {}, a.CreateDate, b.CreateDate);
    d.text(d.t(DiffText::SoftVersion), {}, a.SoftVersion, b.SoftVersion);
    ComparePart(d, DiffPart::FileOnly, a, b);
}

} // namespace

QStringList DocumentDifferences(const RadioDocument& before, const RadioDocument& after, DiffScope scope, int language)
{
    DiffLines d(language, scope);
    const DataRecord& a = before.Data;
    const DataRecord& b = after.Data;

    // The top of the channel window: work mode and the work group of each mode.
    d.value(d.t(DiffText::WorkMode), {}, a.WorkMode, b.WorkMode,
            d.list({d.t(DiffText::ModeCB), d.t(DiffText::ModeHF)}));
    ComparePart(d, DiffPart::WorkGroups, a, b);

    for (int mode = kModeCB; mode <= kModeHF; ++mode) {
        for (int group = 1; group <= kGroupCount; ++group)
            CompareGroup(d, before, after, mode, group);
    }
    ComparePart(d, DiffPart::Options, a, b);
    ComparePart(d, DiffPart::Dtmf, a, b);
    CompareRogerBeeps(d, a, b);
    if (scope == DiffScope::WholeDocument)
        CompareFileOnly(d, a, b);
    return d.lines();
}
