#include "tone/RogerPlayback.h"

#include "document/DataRecord.h"
#include "rules/RogerBeepRules.h"

namespace {
constexpr int kAudibleMs = 5;     // steps and sequences shorter than this are not played
constexpr int kLowestToneHz = 50; // below this a step is a pause

} // namespace

// A sequence is played as its window shows it (ShownSequence): a stored value that has no item
// in its list (an erased radio holds Recycle 255, a damaged file anything) plays as the item
// shown for it, so no stored number can make a preview run for hours.
std::optional<RogerPlayback> RogerPlayback::start(const RogerSeqEntry& seq)
{
    const RogerSeqEntry shown = ShownSequence(seq);
    long long totalMs = 0;
    for (int i = 1; i <= kRogerSteps; ++i)
        totalMs += shown.Tone[i].Length * 10;
    if (totalMs < kAudibleMs)
        return std::nullopt;
    return RogerPlayback(shown.Recycle, shown.InterTime * 10);
}

ToneEvent RogerPlayback::next(const RogerSeqEntry& current, bool stopRequested)
{
    while (pass_ <= passes_) {
        if (step_ > kRogerSteps) {
            step_ = 1;
            ++pass_;
            return {ToneEvent::Kind::PassPause, 0, pauseMs_};
        }
        const RogerTone tone = ShownSequence(current).Tone[step_++];
        const int durationMs = tone.Length * 10;
        if (durationMs <= kAudibleMs)
            continue;
        if (stopRequested) {
            passes_ = 0;
            break;
        }
        const int hz = tone.Freq * 10;
        if (hz >= kLowestToneHz)
            return {ToneEvent::Kind::Tone, hz, durationMs};
        return {ToneEvent::Kind::Silence, 0, durationMs};
    }
    return {ToneEvent::Kind::Finished, 0, 0};
}
