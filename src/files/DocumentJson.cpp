/*
 * Turns a RadioDocument into indented JSON with five top-level parts: header, options, groups,
 * dtmf and rogerBeeps. Settings from kSettingFields are placed by their JsonPart tag, either
 * through addSettings or, for per-group tables, inside each group object. Every setting value goes
 * through jsonValue, which picks its JSON form at compile time. Channels are listed per mode and
 * group, sorted by ChId, each with its shown frequency, tone text and every field from
 * kChannelFields.
 */
#include "files/DocumentJson.h"

#include "document/ChannelFrequency.h"
#include "document/GroupNames.h"
#include "document/PlainText.h"
#include "document/ToneCodes.h"
#include "rules/ChannelFields.h"
#include "rules/ChannelRules.h"
#include "rules/FrequencyRules.h"
#include "rules/SettingFields.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>

#include <algorithm>
#include <vector>

namespace {

template <int N> QString value(const FixedText<N>& field)
{
    return TrimFixed(field.text());
}

template <typename T, int Lo, int Hi> QJsonArray numbers(const BasedArray<T, Lo, Hi>& array)
{
    QJsonArray list;
    // Bounds are inclusive and the list starts at index 0, so with Lo 1 and Hi 4 there are four
    // entries and list[0] holds array[1].
    for (int i = Lo; i <= Hi; ++i)
        list.append(array[i]);
    return list;
}

// A setting as JSON: numbers as numbers, texts trimmed, arrays as lists.
template <typename Field> QJsonValue jsonValue(const Field& field)
{
    // The order of the checks matters. Texts are recognised by their bytes member and
    // ChannelFrequency is matched before arrays. Arrays recurse per element, so a two-level table
    // becomes a list of lists. Anything else is cast to qint64, so enums and unsigned values come
    // out as plain numbers.
    if constexpr (requires { field.bytes; })
        return value(field);
    else if constexpr (std::is_same_v<Field, ChannelFrequency>)
        return field.storedText(); // the stored form; "frequency" is the value as shown
    else if constexpr (requires { Field::low; }) {
        QJsonArray list;
        for (int i = Field::low; i <= Field::high; ++i)
            list.append(jsonValue(field[i]));
        return list;
    } else
        return static_cast<qint64>(field);
}

// The settings of one JSON object, each under its field name.
void addSettings(QJsonObject& object, JsonPart part, const DataRecord& d)
{
    for (const SettingField& field : kSettingFields) {
        if (field.json == part)
            VisitSetting(
                field,
                [&](const auto& setting) {
                    // A set jsonKey replaces the field name as the key, so the JSON name can
                    // differ from the name the field is known by elsewhere.
                    object.insert(QLatin1String(field.jsonKey ? field.jsonKey : field.name), jsonValue(setting));
                },
                d);
    }
}

QJsonObject header(const DataRecord& d)
{
    QJsonObject curChannel;
    for (int mode = kModeCB; mode <= kModeHF; ++mode)
        curChannel.insert(WorkModeName(mode), numbers(d.CurChannel[mode]));
    QJsonObject object{
        {"DataVersion", value(d.DataVersion)},
        {"WorkMode", d.WorkMode},
        {"CurGroup", numbers(d.CurGroup)},
        {"CurChannel", curChannel},
        {"ModelName", value(d.ModelName)},
        {"ModelCode", d.ModelCode},
        {"BandCode", d.BandCode},
        {"CreateDate", value(d.CreateDate)},
        {"SoftVersion", value(d.SoftVersion)},
        {"ModelShort", value(d.ModelShort)},
        {"ModelBand", d.ModelBand},
        {"ModelKind", d.ModelKind},
    };
    // Header-tagged settings come after the fixed keys, and insert overwrites a fixed key of the
    // same name.
    addSettings(object, JsonPart::Header, d);
    return object;
}

QJsonObject options(const DataRecord& d)
{
    QJsonObject object;
    addSettings(object, JsonPart::Options, d);
    return object;
}

// "frequency" as the grid shows it; a damaged field also says so, its stored text is RxFreq's.
QJsonObject channel(const ChannelRecord& c, int mode)
{
    // The band comes from the channel's mode, so the same RxFreq can be shown differently under
    // different modes.
    const ChannelFrequencyText shown = ShowChannelFrequency(c.RxFreq, BandOf(WorkModeOf(mode)));
    QJsonObject object{
        {"name", GetCHName(c.ChId)},
        {"frequency", shown.text},
        {"tone", ToneCodeText(c.TsqCode)},
    };
    // The key appears only for damaged fields, so a reader must treat its absence as false.
    if (shown.damaged)
        object.insert(QStringLiteral("frequencyDamaged"), true);
    for (const ChannelField& field : kChannelFields)
        VisitChannelField(
            field, [&](const auto& value) { object.insert(QLatin1String(field.name), jsonValue(value)); }, c);
    return object;
}

QJsonArray groups(const RadioDocument& doc)
{
    QJsonArray list;
    for (int mode = kModeCB; mode <= kModeHF; ++mode) {
        for (int group = 1; group <= kGroupCount; ++group) {
            std::vector<const ChannelRecord*> sorted;
            // Only the first count slots are listed; slots beyond the count are skipped even if
            // they hold data.
            const int count = ChannelCountOf(doc, mode, group);
            for (int slot = 1; slot <= count; ++slot)
                sorted.push_back(&doc.Channels[mode][slot][group]);
            // Being stable, the sort keeps slot order among channels with equal ChId.
            std::stable_sort(sorted.begin(), sorted.end(),
                             [](const ChannelRecord* a, const ChannelRecord* b) { return a->ChId < b->ChId; });
            QJsonArray channels;
            for (const ChannelRecord* c : sorted)
                channels.append(channel(*c, mode));
            QJsonObject object{
                {"mode", WorkModeName(mode)},
                {"group", GroupLetter(static_cast<int16_t>(group))},
                {"ChannelCount", doc.Data.ChannelCount[mode][group]},
                {"channels", channels},
            };
            for (const SettingField& field : kSettingFields) {
                if (field.json != JsonPart::Group)
                    continue;
                VisitSetting(
                    field,
                    [&](const auto& table) {
                        // Group-tagged settings that cannot be indexed by mode and group fail this
                        // check at compile time and are left out with nothing said.
                        if constexpr (requires { table[mode][group]; })
                            object.insert(QLatin1String(field.name), jsonValue(table[mode][group]));
                    },
                    doc.Data);
            }
            list.append(object);
        }
    }
    return list;
}

QJsonObject dtmf(const DataRecord& d)
{
    QJsonObject object;
    addSettings(object, JsonPart::Dtmf, d);
    return object;
}

QJsonArray rogerBeeps(const DataRecord& d)
{
    QJsonArray list;
    // Eight sequences of fourteen tones each, both counted from 1.
    for (int i = 1; i <= 8; ++i) {
        const RogerSeqEntry& seq = d.RogerSeq[i];
        QJsonArray tones;
        for (int j = 1; j <= 14; ++j)
            tones.append(QJsonObject{{"Freq", seq.Tone[j].Freq}, {"Length", seq.Tone[j].Length}});
        list.append(QJsonObject{{"Tone", tones}, {"Recycle", seq.Recycle}, {"InterTime", seq.InterTime}});
    }
    return list;
}

} // namespace

QByteArray DocumentToJson(const RadioDocument& doc)
{
    const QJsonObject root{
        {"header", header(doc.Data)}, {"options", options(doc.Data)},       {"groups", groups(doc)},
        {"dtmf", dtmf(doc.Data)},     {"rogerBeeps", rogerBeeps(doc.Data)},
    };
    // QJsonObject keeps its keys sorted, so the output order is alphabetical and does not follow
    // the order written above.
    return QJsonDocument(root).toJson(QJsonDocument::Indented);
}
