/*
 * Prints a readable listing of an opened data file on standard output: header fields, option
 * settings by line, each work mode's groups with their channels, autodial codes and roger-beep
 * sequences. Settings come from kSettingFields, filtered and ordered per line by settingsLine and
 * formatted by shownSetting and shownValue. Texts from the file pass through printable, so any
 * stored control characters come out escaped. CommandShow only reads the document and returns
 * kExitOk once the file has opened.
 */
#include "CliContext.h"
#include "Commands.h"

#include "document/ChannelFrequency.h"
#include "document/GroupNames.h"
#include "document/ModulationNames.h"
#include "document/PlainText.h"
#include "document/ToneCodes.h"
#include "files/Paths.h"
#include "i18n/Language.h"
#include "rules/ChannelRules.h"
#include "rules/SettingFields.h"

#include <QStringList>
#include <QTextStream>

#include <algorithm>
#include <vector>

namespace {

// Texts of the file go out escaped: a line break or a terminal's escape sequence in a group
// name must not split the listing or reach the terminal.
template <int N> QString printable(const FixedText<N>& field)
{
    return EscapeControlCharacters(TrimFixed(field.text()));
}

// The frequency as the channel grid shows it, a damaged field with its stored text; "-" for none.
QString frequencyText(const ChannelFrequency& stored, int mode)
{
    // The mode index is turned into a work mode and then its band, because the note is written for
    // that band.
    return stored.isBlank() ? QStringLiteral("-") : ChannelFrequencyNote(stored, BandOf(WorkModeOf(mode)));
}

QString reference(int value)
{
    // A stored 0 reads "off"; any other value, negative included, prints as its number.
    return value == 0 ? QStringLiteral("off") : QString::number(value);
}

QString repeaterShift(int value)
{
    // 0 means off, 1 a plus shift and 2 a minus shift. Any other stored value prints as its raw
    // number instead of being hidden.
    switch (value) {
    case 0:
        return QStringLiteral("off");
    case 1:
        return QStringLiteral("+");
    case 2:
        return QStringLiteral("-");
    default:
        return QString::number(value);
    }
}

void printHeader(QTextStream& out, const RadioDocument& doc, const DocumentState& state)
{
    const DataRecord& d = doc.Data;
    out << "File: " << PrintablePath(state.DocPath) << '\n';
    out << "DataVersion: " << printable(d.DataVersion) << '\n';
    out << "Model: " << printable(d.ModelName) << " (ModelShort " << printable(d.ModelShort) << ", ModelCode "
        << d.ModelCode << ", ModelKind " << d.ModelKind << ")\n";
    out << "CreateDate: " << printable(d.CreateDate) << '\n';
    out << "SoftVersion: " << printable(d.SoftVersion) << '\n';
    out << "WorkMode: " << d.WorkMode << " (" << WorkModeName(ActiveMode(d)) << "), band " << BandText(state.WorkBand)
        << ", BandCode " << d.BandCode << ", ModelBand " << d.ModelBand << '\n';
    // CurGroup holds one current group per mode: CB at index 0 and HF at index 1.
    out << "CurGroup: CB " << GroupLetter(d.CurGroup[0]) << ", HF " << GroupLetter(d.CurGroup[1]) << '\n';
}

// One value of a setting: the stored number, or its text as the list of differences shows it
// (in the same units, so `show` and `diff` read alike), then the unit its caption carries. A
// reference reads "off" or its number, as the channels' references do below.
QString shownValue(const SettingField& field, int value, const DataRecord& d)
{
    QString text = QString::number(value);
    if (field.show.described)
        text =
            field.value.kind == ValueKind::Reference ? reference(value) : SettingValueText(field, value, d, kEnglish);
    // The unit is a C string, and its first character decides. Example: unit "ms" with a stored 30
    // that is not described prints "30 ms". An empty unit adds nothing.
    return *field.value.unit ? text + QLatin1Char(' ') + QLatin1String(field.value.unit) : text;
}

// A setting's value; array elements blank-separated, mode flags as "FM=1".
template <typename Value> QString shownSetting(const SettingField& field, const Value& value, const DataRecord& d)
{
    // An array setting is recognised by its low and high bounds and printed element by element
    // through this same template. A setting with bytes is a fixed text.
    if constexpr (requires { Value::low; }) {
        QStringList items;
        for (int i = Value::low; i <= Value::high; ++i) {
            const QString item = shownSetting(field, value[i], d);
            // With DiffEach::ModeName each element is prefixed by the name of its index's mode and
            // "=". Other arrays print the bare values.
            items << (field.diff.each == DiffEach::ModeName
                          ? ModeName(static_cast<int16_t>(i)) + QLatin1Char('=') + item
                          : item);
        }
        return items.join(QLatin1Char(' '));
    } else if constexpr (requires { value.bytes; })
        return printable(value);
    else
        return shownValue(field, value, d);
}

// The settings of one line, "label value" each, comma-separated.
QString settingsLine(ShowLine line, const DataRecord& d)
{
    std::vector<const SettingField*> fields;
    for (const SettingField& field : kSettingFields) {
        if (field.show.line == line)
            fields.push_back(&field);
    }
    // stable_sort keeps the kSettingFields order among fields with equal show.order.
    std::stable_sort(fields.begin(), fields.end(),
                     [](const SettingField* a, const SettingField* b) { return a->show.order < b->show.order; });
    QStringList items;
    for (const SettingField* field : fields) {
        // The generic lambda is instantiated for whatever type VisitSetting passes, and that type
        // picks the branch of shownSetting.
        VisitSetting(
            *field,
            [&](const auto& setting) {
                items << QLatin1String(field->show.label) + QLatin1Char(' ') + shownSetting(*field, setting, d);
            },
            d);
    }
    return items.join(QStringLiteral(", "));
}

void printOptions(QTextStream& out, const DataRecord& d)
{
    out << "\nOptions:\n";
    // The lines print in this fixed order, one per ShowLine. The Dtmf line is printed later,
    // together with the codes.
    for (ShowLine line : {ShowLine::Work, ShowLine::Switches, ShowLine::Protection, ShowLine::Limits, ShowLine::Modes,
                          ShowLine::Public, ShowLine::Receiver})
        out << "  " << settingsLine(line, d) << '\n';
}

void printChannels(QTextStream& out, const RadioDocument& doc)
{
    const DataRecord& d = doc.Data;
    for (int mode = 0; mode <= 1; ++mode) {
        for (int group = 1; group <= kGroupCount; ++group) {
            // Groups count from 1. A count below 1 or above kMaxChannels skips the whole group,
            // which keeps pos within 1..kMaxChannels.
            const int count = d.ChannelCount[mode][group];
            if (count < 1 || count > kMaxChannels)
                continue;
            out << '\n'
                << WorkModeName(mode) << " group " << GroupLetter(static_cast<int16_t>(group)) << " \""
                << printable(d.Opt.GroupName[mode][group]) << "\": valid " << d.Opt.GroupValid[mode][group] << ", "
                << count << " channels, work " << d.Opt.WorkCh[mode][group] << ", EMG " << d.Opt.EmgCh1[mode][group]
                << '/' << d.Opt.EmgCh2[mode][group] << ", DW " << d.Opt.DwCh1[mode][group] << '/'
                << d.Opt.DwCh2[mode][group] << ", MEM " << d.Opt.MemCh[mode][group] << '\n';
            std::vector<const ChannelRecord*> channels;
            // Channels are stored by position and listed sorted by ChId. stable_sort keeps
            // position order between equal ids.
            for (int pos = 1; pos <= count; ++pos)
                channels.push_back(&doc.Channels[mode][pos][group]);
            std::stable_sort(channels.begin(), channels.end(),
                             [](const ChannelRecord* a, const ChannelRecord* b) { return a->ChId < b->ChId; });
            for (const ChannelRecord* c : channels) {
                // Columns are padded to fixed widths: name 4, frequency 8 right-aligned, tone 14,
                // modulation 4. A longer text is not cut, so it pushes the later columns right.
                out << "  " << GetCHName(c->ChId).leftJustified(4) << frequencyText(c->RxFreq, mode).rightJustified(8)
                    << "  " << ToneCodeText(c->TsqCode).leftJustified(14) << ' '
                    << ModeName(c->Modulation).leftJustified(4) << (c->Scan == 1 ? "Add" : "Del") << " HI-CUT "
                    << c->HiCut << " NB/ANL " << c->NbAnl << " ECHO " << c->Echo << " +10KHz " << c->Add10k << " BUSY "
                    << c->BusyLock << " REP " << repeaterShift(c->RptShift) << " Public " << c->PublicCh << " roger "
                    << reference(c->RogerTone) << " BOT " << reference(c->BotCode) << " EOT " << reference(c->EotCode)
                    << " call " << reference(c->CallCode) << '\n';
            }
        }
    }
}

void printDtmf(QTextStream& out, const DataRecord& d)
{
    const OptionRecord& o = d.Opt;
    out << "\nDTMF: " << settingsLine(ShowLine::Dtmf, d) << '\n';
    // Slots 1..16 are listed, and a code that is empty after trimming is skipped.
    for (int i = 1; i <= 16; ++i) {
        const QString code = printable(o.AutodialCode[i]);
        if (!code.isEmpty())
            out << "  code " << i << ": " << code << '\n';
    }
}

void printRogerBeeps(QTextStream& out, const DataRecord& d)
{
    out << "\nRoger beep:\n";
    for (int i = 1; i <= 8; ++i) {
        const RogerSeqEntry& seq = d.RogerSeq[i];
        int last = 0;
        // last ends as the highest slot with a non-zero frequency or length. Zero slots before it
        // still print, but trailing ones do not.
        for (int j = 1; j <= 14; ++j) {
            if (seq.Tone[j].Freq != 0 || seq.Tone[j].Length != 0)
                last = j;
        }
        // Stored times and frequencies are in tens. InterTime 5 prints as 50 ms, and a tone with
        // Freq 100 and Length 20 prints as 1000Hz/200ms.
        out << "  " << i << ": recycle " << seq.Recycle << ", inter time " << seq.InterTime * 10 << " ms,";
        if (last == 0)
            out << " no tones";
        for (int j = 1; j <= last; ++j)
            out << ' ' << seq.Tone[j].Freq * 10 << "Hz/" << seq.Tone[j].Length * 10 << "ms";
        out << '\n';
    }
}

} // namespace

int CommandShow(CliContext& ctx, const CliArguments& arguments)
{
    if (!OpenForReading(ctx, arguments.files[0]))
        return kExitFailed;
    QTextStream out(stdout);
    printHeader(out, ctx.app.Doc, ctx.app.DocState);
    printOptions(out, ctx.app.Doc.Data);
    printChannels(out, ctx.app.Doc);
    printDtmf(out, ctx.app.Doc.Data);
    printRogerBeeps(out, ctx.app.Doc.Data);
    return kExitOk;
}
