/*
 * Turns a roger-beep sequence into 16-bit mono PCM samples and WAV bytes. forEachEvent drives a
 * RogerPlayback from start to Finished with no stop request, handing it the same sequence at every
 * step. AppendEventSamples turns each event into samples, RenderSequence collects them all, and
 * WavFile puts the header in front. WriteSequenceWav replays the events twice: once to count
 * samples for the header, then again to write them.
 */
#include "tone/ToneSynthesis.h"

#include <QIODevice>
#include <QtEndian>

#include <algorithm>
#include <cmath>
#include <numbers>

namespace {
// Peak of a tone: half the largest int16 value.
constexpr double kAmplitude = 0.5 * 32767.0;

void appendLe32(QByteArray& out, uint32_t v)
{
    char b[4];
    qToLittleEndian(v, b);
    out.append(b, 4);
}
void appendLe16(QByteArray& out, uint16_t v)
{
    char b[2];
    qToLittleEndian(v, b);
    out.append(b, 2);
}
// The 44-byte header of one 16-bit channel: byte rate is rate × 2, block align 2. For example,
// 48000 samples give 96000 data bytes and a RIFF size of 96036.
QByteArray wavHeader(uint32_t sampleCount)
{
    const uint32_t dataBytes = sampleCount * 2;
    QByteArray out;
    out.append("RIFF", 4);
    appendLe32(out, 36 + dataBytes);
    out.append("WAVEfmt ", 8);
    appendLe32(out, 16);
    appendLe16(out, 1); // PCM
    appendLe16(out, 1); // mono
    appendLe32(out, kToneSampleRate);
    appendLe32(out, kToneSampleRate * 2);
    appendLe16(out, 2);
    appendLe16(out, 16);
    out.append("data", 4);
    appendLe32(out, dataBytes);
    return out;
}

QByteArray sampleBytes(const std::vector<int16_t>& samples)
{
    QByteArray out;
    out.reserve(qsizetype(samples.size() * 2));
    for (int16_t s : samples)
        appendLe16(out, uint16_t(s));
    return out;
}

// Calls visit with each event of the preview of seq, in order.
template <typename Visit> void forEachEvent(const RogerSeqEntry& seq, Visit visit)
{
    std::optional<RogerPlayback> playback = RogerPlayback::start(seq);
    if (!playback)
        return;
    for (ToneEvent e = playback->next(seq, false); e.kind != ToneEvent::Kind::Finished; e = playback->next(seq, false))
        visit(e);
}

} // namespace

int SamplesForMs(int ms)
{
    // Computed in long long so that ms × 48000 cannot overflow int. For example, 10 ms gives 480
    // samples, and a negative duration gives 0.
    return int(std::max(0LL, (long long)ms * kToneSampleRate / 1000));
}

void AppendEventSamples(std::vector<int16_t>& samples, const ToneEvent& event)
{
    const int count = SamplesForMs(event.durationMs);
    if (event.kind != ToneEvent::Kind::Tone || event.frequencyHz <= 0) {
        samples.insert(samples.end(), std::size_t(count), int16_t(0));
        return;
    }
    // 3 ms is 144 samples, capped at half the event so the ramps in and out never overlap. For
    // example, a 10 ms tone has 480 samples with 144 in each ramp.
    const int fade = std::min(SamplesForMs(kToneFadeMs), count / 2);
    // Phase advance per sample; for example, 1000 Hz advances 2π/48 per sample.
    const double step = 2.0 * std::numbers::pi * event.frequencyHz / kToneSampleRate;
    samples.reserve(samples.size() + std::size_t(count));
    for (int i = 0; i < count; ++i) {
        double gain = 1.0;
        // Linear ramps that never reach zero or full gain inside the fade: with a fade of 144, the
        // first and last samples get 1/145.
        if (fade > 0 && i < fade)
            gain = double(i + 1) / (fade + 1);
        else if (fade > 0 && i >= count - fade)
            gain = double(count - i) / (fade + 1);
        // Half a sample in, so no sample lands exactly on a zero of the sine.
        samples.push_back(int16_t(std::lround(kAmplitude * gain * std::sin(step * (i + 0.5)))));
    }
}

std::vector<int16_t> RenderSequence(const RogerSeqEntry& seq)
{
    std::vector<int16_t> samples;
    forEachEvent(seq, [&](const ToneEvent& e) { AppendEventSamples(samples, e); });
    return samples;
}

QByteArray WavFile(const std::vector<int16_t>& samples)
{
    return wavHeader(uint32_t(samples.size())) + sampleBytes(samples);
}

bool WriteSequenceWav(QIODevice& out, const RogerSeqEntry& seq)
{
    // The header names the length first: the events are counted before any is rendered.
    uint32_t total = 0;
    // Both passes see the same events, because the playback reads the same unchanged sequence each
    // time.
    forEachEvent(seq, [&](const ToneEvent& e) { total += uint32_t(SamplesForMs(e.durationMs)); });
    // The header is always 44 bytes, so a shorter write counts as failure.
    bool ok = out.write(wavHeader(total)) == 44;
    std::vector<int16_t> samples;
    forEachEvent(seq, [&](const ToneEvent& e) {
        // After a failed write the remaining events are skipped.
        if (!ok)
            return;
        // Cleared per event, so only one event's samples are held at a time.
        samples.clear();
        AppendEventSamples(samples, e);
        const QByteArray bytes = sampleBytes(samples);
        ok = out.write(bytes) == bytes.size();
    });
    return ok;
}
