/*
 * Fits rows read from another program's channel list to one group of the radio and builds a
 * changed copy of the document. RowFitter judges each row on its own (frequency, mode, duplex,
 * tone) and records either why the row is left out or what it changed. ImportForeignChannels then
 * picks one Tx Offset for the whole list and leaves out rows that need another. It numbers the
 * rest from their locations or the next free numbered channel, and replaces the group's numbered
 * channels in a copy. ImportRowText and ForeignImportReportLines turn the result into report
 * lines.
 */
#include "files/ForeignImport.h"

#include "document/GroupNames.h"
#include "document/ModulationNames.h"
#include "document/Numbers.h"
#include "document/PlainText.h"
#include "document/RadioDocumentOps.h"
#include "document/ToneCodes.h"
#include "files/ChannelPlan.h"
#include "i18n/ForeignTexts.h"
#include "i18n/OnAirTexts.h"
#include "rules/ChannelRules.h"
#include "rules/FrequencyRules.h"
#include "rules/ModulationRules.h"
#include "rules/OnAir.h"
#include "rules/OptionFeatureRules.h"

#include <algorithm>
#include <cmath>
#include <map>
#include <optional>
#include <set>
#include <tuple>

namespace {

constexpr int16_t kRepPlus = 1;         // the "+" of the detail panel's Rep list
constexpr int16_t kRepMinus = 2;        // its "-"
// Mode numbers that fitMode hands to CoerceMode and ModeName, and that end up in the channel's
// Modulation field.
constexpr int16_t kImportFm = 0;
constexpr int16_t kImportAm = 1;
constexpr int16_t kImportUsb = 2;
constexpr int16_t kImportLsb = 3;
// The radio's one transmit offset for every channel goes no higher.
constexpr Frequency kLargestTxOffset = Frequency::fromHz(int64_t(kTxOffsetLimit) * kTxOffsetUnitHz);

// A number as spreadsheets write it, "." or "," as the decimal mark.
std::optional<double> numberOf(const QString& cell)
{
    QString text = cell.trimmed();
    // Every comma becomes a point, so "88,5" reads as 88.5.
    text.replace(QLatin1Char(','), QLatin1Char('.'));
    return ParseNumber(text);
}

// MHz, "kHz" and "MHz" units understood: an offset may be written "600 kHz".
std::optional<TypedFrequency> megahertzOf(const QString& cell)
{
    QString text = cell.trimmed();
    bool kilo = false;
    // Only a trailing unit is looked at, in any case. "600 kHz" leaves "600 ", read as 600 kHz, or
    // 600000 Hz. "145.5MHz" leaves "145.5" for ParseFrequency. With no unit, the cell is taken as
    // MHz.
    if (text.endsWith(QLatin1String("khz"), Qt::CaseInsensitive)) {
        text.chop(3);
        kilo = true;
    } else if (text.endsWith(QLatin1String("mhz"), Qt::CaseInsensitive)) {
        text.chop(3);
    }
    if (!kilo)
        return ParseFrequency(text.trimmed(), DecimalMarks::PointOrComma);
    const std::optional<double> khz = numberOf(text);
    if (!khz)
        return std::nullopt;
    // Held at a billion MHz as a typed frequency is: far beyond any radio, and in range of
    // the whole hertz it becomes.
    constexpr double kHeldKhz = 1e12;
    const double held = std::clamp(*khz, -kHeldKhz, kHeldKhz);
    // The excess records which way a kHz value was clamped, and is 0 when it was not. A value of
    // 1e13 kHz is held at 1e12 with an excess of 1, which later checks treat as beyond the held
    // value.
    return TypedFrequency{Frequency::fromHz(std::llround(held * 1000.0)), held == *khz ? 0 : (held > 0 ? 1 : -1)};
}

QString mhzText(Frequency f)
{
    return FormatFrequency(f);
}

// The radio's QT tone nearest a frequency in Hz; its index 1..38.
int nearestQtTone(double hz)
{
    // The input is rounded to tenths of a hertz, like the tone table, and compared with every
    // tone. Only a strictly closer tone replaces the best one, so a tie keeps the lower index. For
    // example, 88.5 Hz is 885 tenths.
    const long tenths = std::lround(hz * 10.0);
    int best = 1;
    for (int i = 2; i <= kQtToneCount; ++i)
        if (std::labs(QtToneTenthsHz(i) - tenths) < std::labs(QtToneTenthsHz(best) - tenths))
            best = i;
    return best;
}

// A DCS code's index 39..142, 0 when the radio lacks it.
int dqtIndexOf(const QString& code)
{
    // The code is padded to three digits, so "23" is looked up as "023". Only the indices after
    // the QT tones are searched.
    const QString digits = code.trimmed().rightJustified(3, QLatin1Char('0'));
    for (int i = kQtToneCount + 1; i < kToneCodeCount; ++i)
        if (DqtCodeDigits(i) == digits)
            return i;
    return 0;
}

class RowFitter {
public:
    // Every row is judged against the band of the requested work mode.
    RowFitter(const RadioDocument& doc, const ForeignImportRequest& request, int language)
        : doc_(doc), band_(BandOf(WorkModeOf(request.mode))), language_(language)
    {
    }
    ImportRow fit(const ForeignChannel& ch);

private:
    QString t(ForeignText key) const { return Text(key, language_); }
    bool fitFrequency(const ForeignChannel& ch, ImportRow& row);
    bool fitMode(const ForeignChannel& ch, ImportRow& row);
    bool fitDuplex(const ForeignChannel& ch, ImportRow& row);
    bool fitTone(const ForeignChannel& ch, ImportRow& row);
    // A tone in Hz as the radio's nearest QT tone; false after saying why.
    bool qtTone(const QString& cell, ImportRow& row, bool transmitOnly);
    bool dcsCode(const QString& code, const QString& polarity, ImportRow& row);

    const RadioDocument& doc_;
    Band band_;
    int language_;
};

bool RowFitter::fitFrequency(const ForeignChannel& ch, ImportRow& row)
{
    // A cell that is not a frequency, or that lies outside the band, leaves the row out. Only the
    // first 40 characters are quoted, with control characters escaped.
    const std::optional<TypedFrequency> typed = megahertzOf(ch.frequency);
    if (!typed) {
        row.why = t(ForeignText::WhyNotFrequency).arg(EscapeControlCharacters(ch.frequency.left(40)));
        return false;
    }
    if (!band_.holds(*typed)) {
        row.why = t(ForeignText::WhyOutOfBand).arg(ch.frequency.trimmed(), BandText(band_));
        return false;
    }
    // The radio's frequency field keeps 100 Hz steps.
    row.frequency = StoredPlanFrequency(typed->value.hz());
    // A note is added when the stored value differs from the typed one or the typed value was held
    // at its limit.
    if (row.frequency != typed->value || typed->excess != 0)
        row.changes << t(ForeignText::NoteRaster).arg(ch.frequency.trimmed(), mhzText(row.frequency));
    return true;
}

bool RowFitter::fitMode(const ForeignChannel& ch, ImportRow& row)
{
    // Compared trimmed and in upper case, so an empty mode means FM. NFM and WFM keep FM with a
    // note, and NAM becomes AM with a note.
    const QString mode = ch.mode.trimmed().toUpper();
    int16_t m = kImportFm;
    if (mode.isEmpty() || mode == QLatin1String("FM")) {
        m = kImportFm;
    } else if (mode == QLatin1String("NFM") || mode == QLatin1String("WFM")) {
        row.changes << t(ForeignText::NoteNarrowFm).arg(mode);
    } else if (mode == QLatin1String("AM")) {
        m = kImportAm;
    } else if (mode == QLatin1String("NAM")) {
        m = kImportAm;
        row.changes << t(ForeignText::NoteNarrowAm).arg(mode);
    } else if (mode == QLatin1String("USB")) {
        m = kImportUsb;
    } else if (mode == QLatin1String("LSB")) {
        m = kImportLsb;
    } else {
        row.why = t(ForeignText::WhyMode).arg(EscapeControlCharacters(ch.mode.left(20)));
        return false;
    }
    // With none of them enabled there is no mode to give the channel: PA is no radio channel.
    if (!AnyRadioModeEnabled(doc_.Data.Opt)) {
        row.why = t(ForeignText::WhyNoModeEnabled);
        return false;
    }
    // CoerceMode may give another mode the options allow. The note then names both the asked and
    // the given mode.
    row.modulation = CoerceMode(doc_.Data.Opt, m);
    if (row.modulation != m)
        row.changes << t(ForeignText::NoteModeNotEnabled).arg(ModeName(m), ModeName(row.modulation));
    return true;
}

bool RowFitter::fitDuplex(const ForeignChannel& ch, ImportRow& row)
{
    // An empty duplex is no shift, and "off" leaves the row out, since the radio has no
    // receive-only channel here. Any word other than "+", "-" and "split" is refused at the end.
    const QString duplex = ch.duplex.trimmed().toLower();
    if (duplex.isEmpty()) {
        row.shift = 0;
        return true;
    }
    if (duplex == QLatin1String("off")) {
        row.why = t(ForeignText::WhyTransmitOff);
        return false;
    }
    // Whether the shift is one the radio's Tx Offset can be is judged over the whole list.
    if (duplex == QLatin1String("+") || duplex == QLatin1String("-")) {
        // A missing offset reads as "0", which gives no shift below. A negative offset is refused.
        const std::optional<TypedFrequency> offset = megahertzOf(ch.offset.isEmpty() ? QStringLiteral("0") : ch.offset);
        if (!offset || offset->value < Frequency()) {
            row.why =
                t(ForeignText::WhyBadValue).arg(QStringLiteral("Offset"), EscapeControlCharacters(ch.offset.left(40)));
            return false;
        }
        // An offset equal to the largest one but with an excess above it was clamped from a larger
        // value, so it counts as too large.
        if (offset->value > kLargestTxOffset || (offset->value == kLargestTxOffset && offset->excess > 0)) {
            row.why = t(ForeignText::WhyShiftTooLarge)
                          .arg(EscapeControlCharacters(ch.offset.trimmed().left(40)), mhzText(kLargestTxOffset));
            return false;
        }
        // No shift is no REP: the channel transmits on its own frequency. Put to the radio's
        // step, a shift within the largest Tx Offset stays within it.
        row.neededOffset = StoredPlanFrequency(offset->value.hz());
        // "+" with "0.6" needs 600 kHz and gives kRepPlus. An offset that rounds to 0 gives no
        // shift and a neededOffset of 0, so the row casts no vote on the Tx Offset.
        row.shift = row.neededOffset.hz() == 0 ? 0 : duplex == QLatin1String("+") ? kRepPlus : kRepMinus;
        return true;
    }
    if (duplex == QLatin1String("split")) {
        // For a split, the offset cell holds the transmit frequency. This relies on fitFrequency
        // having already set row.frequency.
        const std::optional<TypedFrequency> tx = megahertzOf(ch.offset);
        if (!tx) {
            row.why = t(ForeignText::WhyNotFrequency).arg(EscapeControlCharacters(ch.offset.left(40)));
            return false;
        }
        const Frequency transmit = StoredPlanFrequency(tx->value.hz());
        const int64_t apart = transmit.hz() - row.frequency.hz();
        if (apart == 0) {
            row.shift = 0;
            return true;
        }
        // The radio reaches another transmit frequency only by its one shift, at most 5 MHz.
        if (std::llabs(apart) > kLargestTxOffset.hz()) {
            row.why = t(ForeignText::WhySplit).arg(mhzText(transmit));
            return false;
        }
        // Receiving on 145.500 and transmitting on 145.000 gives -500000 Hz, so kRepMinus with a
        // needed offset of 0.5 MHz.
        row.shift = apart > 0 ? kRepPlus : kRepMinus;
        row.neededOffset = Frequency::fromHz(std::llabs(apart));
        row.changes << t(ForeignText::NoteSplitAsShift);
        return true;
    }
    row.why = t(ForeignText::WhyBadValue).arg(QStringLiteral("Duplex"), EscapeControlCharacters(ch.duplex.left(20)));
    return false;
}

bool RowFitter::qtTone(const QString& cell, ImportRow& row, bool transmitOnly)
{
    const std::optional<double> hz = numberOf(cell);
    // Only 30 to 300 Hz is read as a tone. The value is then put on the nearest of the radio's QT
    // tones.
    if (!hz || *hz < 30.0 || *hz > 300.0) {
        row.why = t(ForeignText::WhyToneValue).arg(EscapeControlCharacters(cell.left(20)));
        return false;
    }
    row.toneCode = int16_t(nearestQtTone(*hz));
    if (std::lround(*hz * 10.0) != QtToneTenthsHz(row.toneCode))
        row.changes << t(ForeignText::NoteToneRounded).arg(cell.trimmed(), ToneCodeText(row.toneCode));
    // The code goes into both the squelch and the encode fields later, so CHIRP's transmit-only
    // Tone mode gets a note.
    if (transmitOnly)
        row.changes << t(ForeignText::NoteTransmitTone).arg(ToneCodeText(row.toneCode));
    return true;
}

bool RowFitter::dcsCode(const QString& code, const QString& polarity, ImportRow& row)
{
    const QString p = polarity.trimmed().toUpper();
    // Only normal polarity, written "" or "NN", is taken. The code must be digits only and a code
    // the radio has.
    if (!p.isEmpty() && p != QLatin1String("NN")) {
        row.why = t(ForeignText::WhyPolarity).arg(EscapeControlCharacters(polarity.left(10)));
        return false;
    }
    const int index = IsDigitsOnly(code.trimmed()) ? dqtIndexOf(code) : 0;
    if (index == 0) {
        row.why = t(ForeignText::WhyDcsCode).arg(EscapeControlCharacters(code.left(10)));
        return false;
    }
    row.toneCode = int16_t(index);
    return true;
}

bool RowFitter::fitTone(const ForeignChannel& ch, ImportRow& row)
{
    const QString mode = ch.toneMode.trimmed();
    const auto is = [&](const char* word) { return mode.compare(QLatin1String(word), Qt::CaseInsensitive) == 0; };
    // No tone mode means no tone code. Tone reads the transmit tone and TSQL the tone squelch.
    if (mode.isEmpty()) {
        row.toneCode = 0;
        return true;
    }
    if (is("Tone"))
        return qtTone(ch.rTone, row, true);
    if (is("TSQL"))
        return qtTone(ch.cTone, row, false);
    if (is("DTCS"))
        return dcsCode(ch.dtcsCode, ch.dtcsPolarity, row);
    if (is("DTCS-R") || is("TSQL-R")) {
        row.why = t(ForeignText::WhyReverseTone).arg(mode);
        return false;
    }
    if (is("Cross")) {
        // One tone both ways is no cross tone: the radio holds it.
        const QString cross = ch.crossMode.trimmed();
        // A Tone->Tone cross is taken only when both tones parse and are equal. A DTCS->DTCS cross
        // is taken only when both code cells read alike after trimming.
        if (cross.compare(QLatin1String("Tone->Tone"), Qt::CaseInsensitive) == 0 && numberOf(ch.rTone) &&
            numberOf(ch.rTone) == numberOf(ch.cTone))
            return qtTone(ch.cTone, row, false);
        if (cross.compare(QLatin1String("DTCS->DTCS"), Qt::CaseInsensitive) == 0 &&
            ch.dtcsCode.trimmed() == ch.rxDtcsCode.trimmed())
            return dcsCode(ch.dtcsCode, ch.dtcsPolarity, row);
        row.why = t(ForeignText::WhyCrossTone).arg(EscapeControlCharacters(cross.left(20)));
        return false;
    }
    row.why = t(ForeignText::WhyBadValue).arg(QStringLiteral("Tone"), EscapeControlCharacters(mode.left(20)));
    return false;
}

ImportRow RowFitter::fit(const ForeignChannel& ch)
{
    ImportRow row;
    row.line = ch.line;
    // The row is named by its location if it has one, else by its frequency cell. A comment row is
    // named by its comment.
    row.source = ch.location.isEmpty() ? EscapeControlCharacters(ch.frequency.left(20))
                                       : t(ForeignText::RowSource).arg(EscapeControlCharacters(ch.location.left(10)));
    if (!ch.comment.isEmpty()) {
        row.source = EscapeControlCharacters(ch.comment.left(40));
        row.why = t(ForeignText::WhyComment);
    } else if (ch.extraCells == ForeignChannel::ExtraCells::Comma) {
        row.why = t(ForeignText::WhyExtraCells).arg(ch.cellCount).arg(ch.headerCount);
    } else if (ch.extraCells == ForeignChannel::ExtraCells::Values) {
        row.why = t(ForeignText::WhyCellsPastHeader).arg(ch.cellCount).arg(ch.headerCount);
    }
    // The && chain stops at the first failure, so why holds the first reason only. Comment rows
    // and rows with extra cells never reach fitting. The order matters, because fitDuplex uses the
    // frequency that fitFrequency stored.
    const bool fits =
        row.why.isEmpty() && fitFrequency(ch, row) && fitMode(ch, row) && fitDuplex(ch, row) && fitTone(ch, row);
    if (!fits) {
        row.outcome = ImportOutcome::LeftOut;
        // A left-out row drops the notes its earlier steps added, so the report shows only its
        // reason.
        row.changes.clear();
        return row;
    }
    const QString skip = ch.skip.trimmed().toUpper();
    // Only "S" takes the channel out of the scan. "P" keeps it scanning with a note. Name and
    // power are not stored, only noted.
    row.scan = skip == QLatin1String("S") ? 0 : 1;
    if (skip == QLatin1String("P"))
        row.changes << t(ForeignText::NotePriority);
    if (!ch.name.isEmpty())
        row.changes << t(ForeignText::NoteName).arg(EscapeControlCharacters(ch.name.left(40)));
    if (!ch.power.isEmpty())
        row.changes << t(ForeignText::NotePower).arg(EscapeControlCharacters(ch.power.left(20)));
    row.outcome = row.changes.isEmpty() ? ImportOutcome::Taken : ImportOutcome::Changed;
    return row;
}

// A location as a channel number of the group: 1..40, or 41..46 for M1..M6; 0 otherwise.
int channelOfLocation(const QString& location)
{
    // For example, "007" gives 7, while "1000" or "A1" give 0. A channel above kMaxChannels gives
    // 0 too.
    if (!IsDigitsOnly(location) || location.size() > 3)
        return 0;
    const int n = location.toInt();
    return n >= 1 && n <= kMaxChannels ? n : 0;
}

} // namespace

int ForeignImport::count(ImportOutcome outcome) const
{
    return int(std::count_if(rows.begin(), rows.end(), [outcome](const ImportRow& r) { return r.outcome == outcome; }));
}

// Own falls to the spreadsheet name, as does Spreadsheet.
QString FormatName(ChannelListFormat format, int language)
{
    switch (format) {
    case ChannelListFormat::Chirp:
        return Text(ForeignText::FormatChirp, language);
    case ChannelListFormat::Commercial:
        return Text(ForeignText::FormatCommercial, language);
    default:
        return Text(ForeignText::FormatSpreadsheet, language);
    }
}

ForeignImport ImportForeignChannels(const QList<ForeignChannel>& channels, const RadioDocument& doc,
                                    const ForeignImportRequest& request, int language)
{
    ForeignImport import;
    // Any mode other than CB is imported as HF. A group outside that mode's range ends the import
    // with nothing taken and no result.
    const int mode = request.mode == kModeCB ? kModeCB : kModeHF;
    const int group = request.group;
    import.txOffsetBefore = doc.Data.TxOffset;
    import.txOffsetAfter = doc.Data.TxOffset;
    if (group < 1 || group > GroupsOfMode(mode)) {
        import.problem = Text(ForeignText::NothingToTake, language);
        return import;
    }
    RowFitter fitter(doc, request, language);
    for (const ForeignChannel& ch : channels)
        import.rows << fitter.fit(ch);

    // One Tx Offset serves every REP channel: the list's is the shift most of its REP rows
    // need, on a tie the first such row's; the rows that need another are left out.
    std::map<int64_t, int> votes;
    std::vector<int64_t> order;
    for (const ImportRow& row : import.rows)
        if (row.outcome != ImportOutcome::LeftOut && row.neededOffset.hz() > 0) {
            // Order keeps the shifts as they first appear, and only a strictly higher vote count
            // replaces the leader. With needs of 0.6, 0.6 and 5 MHz, the list's shift is 0.6 MHz.
            if (votes[row.neededOffset.hz()]++ == 0)
                order.push_back(row.neededOffset.hz());
        }
    int64_t listShift = 0;
    for (int64_t shift : order)
        if (listShift == 0 || votes[shift] > votes[listShift])
            listShift = shift;
    const int64_t radioShift = TxOffsetFrequency(doc.Data.TxOffset).hz();
    // The list's shift replaces the radio's only when some row needs one and the request does not
    // keep the Tx Offset. For example, with the radio at 0.6 MHz and the list wanting 5 MHz, 5 MHz
    // is kept and the 0.6 MHz rows are left out.
    const int64_t kept = listShift != 0 && !request.keepTxOffset ? listShift : radioShift;
    for (ImportRow& row : import.rows) {
        if (row.outcome == ImportOutcome::LeftOut || row.neededOffset.hz() == 0 || row.neededOffset.hz() == kept)
            continue;
        row.outcome = ImportOutcome::LeftOut;
        row.changes.clear();
        row.why =
            Text(OnAirText::NeedsTxOffset, language).arg(mhzText(row.neededOffset), mhzText(Frequency::fromHz(kept)));
    }
    // Kept in the radio's Tx Offset units. Set only when the offset actually changes, so before
    // and after stay equal otherwise.
    if (kept != radioShift)
        import.txOffsetAfter = int32_t(kept / kTxOffsetUnitHz);

    // Locations that name a channel of the group keep it, the first row first; the others get
    // the group's next free numbered channel.
    std::set<int> used;
    for (int i = 0; i < import.rows.size(); ++i) {
        ImportRow& row = import.rows[i];
        // Rows and channels correspond one to one, since fit produced one row per channel in
        // order.
        const int wanted = channelOfLocation(channels[i].location.trimmed());
        // HF I's memory channels are where the radio keeps its DTMF codes.
        if (row.outcome != ImportOutcome::LeftOut && wanted != 0 && !RadioHoldsPlace(mode, group, wanted)) {
            row.outcome = ImportOutcome::LeftOut;
            row.changes.clear();
            row.why = PlaceNotHeldReason(mode, group, wanted, language);
            continue;
        }
        // insert returns false for a number already taken. Of two rows naming "5", the first gets
        // 5 and the second falls to the free-number pass with NoteLocationTaken.
        if (row.outcome != ImportOutcome::LeftOut && wanted != 0 && used.insert(wanted).second)
            row.channel = wanted;
    }
    int next = 1;
    for (int i = 0; i < import.rows.size(); ++i) {
        ImportRow& row = import.rows[i];
        if (row.outcome == ImportOutcome::LeftOut || row.channel != 0)
            continue;
        // The free number only moves up, and only numbered channels are handed out. A memory
        // channel is used only where a row names it.
        while (next <= kNumberedChannels && used.count(next))
            ++next;
        if (next > kNumberedChannels) {
            row.outcome = ImportOutcome::LeftOut;
            row.changes.clear();
            row.why = Text(ForeignText::WhyNoFreeChannel, language).arg(GroupLetter(int16_t(group)));
            continue;
        }
        row.channel = next;
        used.insert(next);
        // A number the file gave and the channel does not keep is a change like any other;
        // a file without locations leaves the numbering to the import.
        const QString location = channels[i].location.trimmed();
        if (!location.isEmpty()) {
            const ForeignText note =
                channelOfLocation(location) != 0 ? ForeignText::NoteLocationTaken : ForeignText::NoteLocation;
            row.changes << Text(note, language).arg(EscapeControlCharacters(location.left(10)));
            row.outcome = ImportOutcome::Changed;
        }
    }

    // Rows that were kept from the earlier passes all have a channel, so this is false when
    // nothing is kept or every kept row names a memory channel. Either way no result is built.
    const bool anyNumbered = std::any_of(import.rows.begin(), import.rows.end(), [](const ImportRow& r) {
        return r.outcome != ImportOutcome::LeftOut && r.channel <= kNumberedChannels;
    });
    if (!anyNumbered) {
        import.problem = Text(ForeignText::NothingToTake, language);
        return import;
    }

    // Every change is made on a copy, so the caller's document stays as it was unless it takes
    // import.result.
    auto work = std::make_shared<RadioDocument>(doc);
    // The group's numbered channels go; memory channels only where the file names them.
    for (int slot = ChannelCountOf(*work, mode, group); slot >= 1; --slot) {
        const int id = work->Channels[mode][slot][group].ChId;
        const bool named = used.count(id) != 0 && id >= kFirstMemoryChannel;
        if (id <= kNumberedChannels)
            ++import.replaced;
        if (id <= kNumberedChannels || named)
            DeleteChannelSlot(*work, slot, mode, group);
    }
    for (const ImportRow& row : import.rows) {
        if (row.outcome == ImportOutcome::LeftOut)
            continue;
        // Reads back the channel at the group's new count, so this depends on AddChannel putting
        // the new channel last.
        AddChannel(*work, row.channel, mode, group, row.frequency);
        ChannelRecord& ch = work->Channels[mode][work->Data.ChannelCount[mode][group]][group];
        ch.Modulation = row.modulation;
        // One tone code serves both the squelch and the encode field.
        ch.TsqCode = row.toneCode;
        ch.EncCode = row.toneCode;
        ch.RptShift = row.shift;
        ch.Scan = row.scan;
    }
    work->Data.Opt.GroupValid[mode][group] = 1;
    RevalidateGroupReferences(*work, mode, group);
    // When the offset changes, RepChannelsOutside counts channels outside the imported ones for
    // the report. The count is taken before the copy's Tx Offset is set.
    if (import.txOffsetAfter != import.txOffsetBefore) {
        std::set<std::tuple<int, int, int>> imported;
        for (const ImportRow& row : import.rows)
            if (row.outcome != ImportOutcome::LeftOut)
                imported.insert({mode, group, row.channel});
        import.movedElsewhere = RepChannelsOutside(*work, imported);
        work->Data.TxOffset = import.txOffsetAfter;
    }
    import.result = work;
    return import;
}

QString ImportRowText(const ImportRow& row, int language)
{
    // Taken and Changed rows name their channel and stored frequency, and Changed adds its notes
    // joined by "; ". A left-out row gives only its reason.
    switch (row.outcome) {
    case ImportOutcome::Taken:
        return Text(ForeignText::RowTaken, language)
            .arg(row.line)
            .arg(row.source, GetCHName(row.channel), FormatFrequency(row.frequency));
    case ImportOutcome::Changed:
        return Text(ForeignText::RowChanged, language)
            .arg(row.line)
            .arg(row.source, GetCHName(row.channel), FormatFrequency(row.frequency),
                 row.changes.join(QStringLiteral("; ")));
    case ImportOutcome::LeftOut:
        break;
    }
    return Text(ForeignText::RowLeftOut, language).arg(row.line).arg(row.source, row.why);
}

QStringList ForeignImportReportLines(const ForeignImport& import, const ForeignImportRequest& request, int language)
{
    QStringList lines;
    // Any Tx Offset change comes first, then the heading, each row and the counts. The closing
    // line is the problem when one is set, otherwise the number of channels replaced.
    if (import.txOffsetAfter != import.txOffsetBefore) {
        QString line = Text(OnAirText::TxOffsetChange, language)
                           .arg(mhzText(TxOffsetFrequency(import.txOffsetBefore)),
                                mhzText(TxOffsetFrequency(import.txOffsetAfter)));
        if (import.movedElsewhere > 0)
            line += QStringLiteral("; ") + Text(OnAirText::TxOffsetMoves, language).arg(import.movedElsewhere);
        lines << line;
    }
    lines << Text(ForeignText::Heading, language)
                 .arg(FormatName(import.format, language), WorkModeName(request.mode),
                      GroupLetter(int16_t(request.group)));
    for (const ImportRow& row : import.rows)
        lines << ImportRowText(row, language);
    lines << Text(ForeignText::Summary, language)
                 .arg(import.count(ImportOutcome::Taken))
                 .arg(import.count(ImportOutcome::Changed))
                 .arg(import.count(ImportOutcome::LeftOut));
    if (!import.problem.isEmpty())
        lines << import.problem;
    else
        lines << Text(ForeignText::Replaces, language).arg(import.replaced);
    return lines;
}
