#pragma once

#include "document/DataRecord.h"

#include <QByteArray>

#include <cstdint>
#include <memory>
#include <random>

// Documents no editor would make: every field of every record set to a random value, in its
// range or far outside it, texts of any bytes, channel ids and counts that point anywhere,
// dual-watch channels that match a listed channel now and then. The codec must cope with all
// of them, so tests that compare two codecs or follow one field feed it these. Every field is
// named here on purpose, not taken from the field descriptions: a field a description leaves
// out is still scrambled.
class RandomDocumentMaker {
public:
    explicit RandomDocumentMaker(uint32_t seed) : rng_(seed) {}

    std::unique_ptr<RadioDocument> make()
    {
        auto doc = std::make_unique<RadioDocument>();
        scrambleData(doc->Data);
        for (int mode = 0; mode <= 1; ++mode)
            for (int pos = 1; pos <= kMaxChannels; ++pos)
                for (int group = 1; group <= kGroupCount; ++group)
                    scrambleChannel(doc->Channels[mode][pos][group], pos);
        return doc;
    }

    int below(int bound) { return std::uniform_int_distribution<int>(0, bound - 1)(rng_); }
    int between(int low, int high) { return std::uniform_int_distribution<int>(low, high)(rng_); }

    // Mostly values the editors allow, then a byte's range, then beyond a byte, then anything.
    int16_t number()
    {
        switch (below(10)) {
        case 0:
            return static_cast<int16_t>(between(-32768, 32767));
        case 1:
            return static_cast<int16_t>(between(-300, 600));
        case 2:
        case 3:
            return static_cast<int16_t>(between(0, 255));
        default:
            return static_cast<int16_t>(between(0, 50));
        }
    }

    QByteArray bytes(int maxLength, const char* alphabet)
    {
        QByteArray text;
        const int length = below(maxLength + 2);
        for (int i = 0; i < length; ++i) {
            if (below(4) == 0)
                text.append(static_cast<char>(below(256))); // any byte: NUL, 0xFF, Latin-1 letters
            else
                text.append(alphabet[below(static_cast<int>(qstrlen(alphabet)))]);
        }
        return text;
    }

    template <int N> void text(FixedText<N>& field, const char* alphabet) { field.setRaw(bytes(N, alphabet)); }

private:
    static constexpr const char* kDigits = "0123456789";
    static constexpr const char* kDtmf = "0123456789ABCD*# ";
    static constexpr const char* kName = "ABCDEFGHIJ 0123 ";

    template <typename T, int Lo, int Hi> void numbers(BasedArray<T, Lo, Hi>& array)
    {
        for (int i = Lo; i <= Hi; ++i)
            array[i] = number();
    }
    void numbers(ModeGroupTable<int16_t>& table)
    {
        for (int mode = 0; mode <= 1; ++mode)
            numbers(table[mode]);
    }

    // A list position's channel number: mostly its own slot, sometimes a memory or dual-watch
    // slot, sometimes out of every range.
    int16_t channelId(int pos)
    {
        switch (below(6)) {
        case 0:
            return number();
        case 1:
            return static_cast<int16_t>(between(41, 48));
        default:
            return static_cast<int16_t>(pos);
        }
    }

    void frequency(ChannelFrequency& value)
    {
        FixedText<8> field;
        switch (below(6)) {
        case 0:
            field.set(QStringLiteral("FFFFFFFF"));
            break;
        case 1:
            field.setRaw(bytes(8, "0123456789 F-+.e"));
            break;
        default:
            field.setRaw(QByteArray::number(between(2561500, 3010500) * (below(2) ? 10 : 1)));
            break;
        }
        value = ChannelFrequency::fromField(field);
    }

    void scrambleChannel(ChannelRecord& r, int pos)
    {
        r.ChId = channelId(pos);
        r.InUse = number();
        r.Scan = number();
        frequency(r.RxFreq);
        frequency(r.TxFreq);
        r.Reserved1 = number();
        r.Reserved2 = number();
        r.TsqCode = below(3) == 0 ? number() : static_cast<int16_t>(between(0, 142));
        r.EncCode = number();
        r.Modulation = number();
        r.HiCut = number();
        r.NbAnl = number();
        r.Echo = number();
        r.Add10k = number();
        r.BusyLock = number();
        r.RogerTone = number();
        r.RptShift = number();
        r.PublicCh = number();
        r.BotCode = number();
        r.EotCode = number();
        r.CallCode = number();
    }

    void scrambleOptions(OptionRecord& o)
    {
        numbers(o.GroupValid);
        for (int mode = 0; mode <= 1; ++mode)
            for (int group = 1; group <= kGroupCount; ++group)
                text(o.GroupName[mode][group], kName);
        numbers(o.EmgCh1);
        numbers(o.EmgCh2);
        o.WorkModeValid = number();
        o.OptWorkMode = number();
        o.CBWorkGroup = number();
        o.HFWorkGroup = number();
        o.VoxFunction = number();
        o.ChannelMode = number();
        o.MemMenu = number();
        numbers(o.WorkCh);
        numbers(o.DwCh1);
        numbers(o.DwCh2);
        numbers(o.MemCh);
        for (int16_t* field : {&o.PubBot,
                               &o.PubEot,
                               &o.PubCall,
                               &o.Rtix,
                               &o.Ttix,
                               &o.PubHiCut,
                               &o.PubNbAnl,
                               &o.PubEcho,
                               &o.PubAdd10k,
                               &o.PubBusy,
                               &o.PubRoger,
                               &o.Beep,
                               &o.TxDisplay,
                               &o.MicLevel,
                               &o.Nog,
                               &o.TotTime,
                               &o.SwrProtect,
                               &o.VoltProtect,
                               &o.ScanMode,
                               &o.Fin,
                               &o.BacklightColor,
                               &o.MenuPage,
                               &o.VoltMin,
                               &o.VoltMax,
                               &o.SwrMax,
                               &o.PubMode,
                               &o.DtmfSendTime,
                               &o.DtmfFirstDigitTime,
                               &o.DtmfFirstDigitDelay,
                               &o.DtmfStarHashTone,
                               &o.DtmfDKey,
                               &o.DtmfDisplay})
            *field = number();
        numbers(o.ModeEnable);
        for (int code = 1; code <= 16; ++code)
            text(o.AutodialCode[code], kDtmf);
    }

    void scrambleData(DataRecord& d)
    {
        text(d.DataVersion, "V200");
        d.WorkMode = below(3) == 0 ? number() : static_cast<int16_t>(below(2));
        numbers(d.CurGroup);
        for (int mode = 0; mode <= 1; ++mode)
            numbers(d.CurChannel[mode]);
        for (int mode = 0; mode <= 1; ++mode)
            for (int group = 1; group <= kGroupCount; ++group)
                d.ChannelCount[mode][group] = below(5) == 0 ? number() : static_cast<int16_t>(between(0, 46));
        text(d.ModelName, "MH5120");
        d.ModelCode = number();
        d.BandCode = number();
        text(d.CreateDate, kDigits);
        text(d.SoftVersion, "V2.00");
        text(d.ModelShort, "MH5120");
        d.ModelBand = number();
        d.ModelKind = number();
        scrambleOptions(d.Opt);
        // Dual-watch channels that name a listed channel, so the copies into slots 47 and 48 run.
        for (int mode = 0; mode <= 1; ++mode) {
            for (int group = 1; group <= kGroupCount; ++group) {
                if (below(2))
                    d.Opt.DwCh1[mode][group] = static_cast<int16_t>(between(1, 46));
                if (below(2))
                    d.Opt.DwCh2[mode][group] = static_cast<int16_t>(between(1, 46));
            }
        }
        for (int seq = 1; seq <= 8; ++seq) {
            RogerSeqEntry& entry = d.RogerSeq[seq];
            for (int j = 1; j <= 14; ++j) {
                entry.Tone[j].Freq = number();
                entry.Tone[j].Length = number();
            }
            entry.Recycle = number();
            entry.InterTime = number();
        }
        switch (below(3)) {
        case 0:
            d.TxOffset = static_cast<int32_t>(rng_());
            break;
        case 1:
            d.TxOffset = between(-70000, 70000);
            break;
        default:
            d.TxOffset = between(1, 50000);
            break;
        }
        d.FreqChMode = number();
        d.AsqLevel = number();
        numbers(d.RssiLevel);
    }

    std::mt19937 rng_;
};
