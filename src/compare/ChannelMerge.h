#pragma once

#include "document/DataRecord.h"
#include "document/Frequency.h"

#include <QList>
#include <QString>
#include <QStringList>

// Merging the numbered channels of one group of another configuration into a group of the
// document, with the DTMF codes and roger-beep sequences they refer to.

// What to do with a channel whose number the target group already holds.
enum class TakenNumber { Skip, Replace, Next };

// From group `fromGroup` of work mode `mode` in the source into group `toGroup` of the same
// work mode in the document (the band, and so every frequency, stays the work mode's).
struct MergeRequest {
    WorkMode mode = WorkMode::CB;
    int fromGroup = 1; // 1..10 (1..9 for HF)
    int toGroup = 1;
    TakenNumber taken = TakenNumber::Skip;
};

enum class MergeOutcome { Taken, Replaced, Renumbered, Skipped };
enum class MergeSkip { None, NumberTaken, NoFreeNumber, NoFrequency, OutOfBand, NoModeEnabled };
struct MergedChannel {
    int sourceId = 0; // 1..40 in the source group
    int targetId = 0; // the number it has in the target group; 0 when skipped
    Frequency frequency;
    MergeOutcome outcome = MergeOutcome::Taken;
    MergeSkip skip = MergeSkip::None;
};

// A DTMF code memory or roger-beep sequence of the source that a merged channel refers to, and
// what became of it in the document.
enum class MergeReferenceKind { Dtmf, RogerBeep };
enum class ReferenceOutcome {
    Carried,   // copied into a free slot of the document
    Shared,    // the document already holds the same code or sequence there
    NoSlot,    // no free slot was left: the references are cleared
    Undefined, // empty or not defined in the source: the references are cleared
};
struct MergedReference {
    MergeReferenceKind kind = MergeReferenceKind::Dtmf;
    int source = 0; // the code memory 1..16 or the sequence 1..8 in the source
    int target = 0; // where the merged channels refer now; 0 when cleared
    ReferenceOutcome outcome = ReferenceOutcome::Carried;
    QString code; // a DTMF code's text, as the source holds it
};

struct MergeReport {
    QList<MergedChannel> channels;     // in the source's channel-number order
    QList<MergedReference> references; // in the order the merged channels first name them
    int count(MergeOutcome outcome) const;
    bool changed() const { return channels.size() > count(MergeOutcome::Skipped); }
};

// Merges channels 1..40 of the source group into the target group. A channel keeps its number
// where the target group has it free; the others follow `taken`. "Next" gives the first free
// number above the channel's own, counting on from 1 after 40, and numbers are handed out only
// after every channel that keeps its own has been placed. A channel without a frequency or
// outside the work mode's band is skipped. A merged channel gets a modulation the document has
// enabled, and a group that gets a channel is made valid with its channel references kept on
// channels it holds.
//
// References: a source code memory or sequence is reused where the document holds the same
// code (by its text) or sequence (every value alike); otherwise it goes into the first free
// slot: a code memory that is empty, or a sequence that is not defined, which no channel and
// not the public channel refers to. With no free slot, or when the source's own entry is empty
// or undefined, the merged channels' references to it become 0.
MergeReport MergeChannels(RadioDocument& doc, const RadioDocument& source, const MergeRequest& request);

// One channel's line, one reference's line, in a language.
QString MergedChannelText(const MergedChannel& channel, WorkMode mode, int language);
QString MergedReferenceText(const MergedReference& reference, int language);
// The report as lines: a heading naming the source (as MergeSourceLabel gives it), a line per
// channel, a line per reference, the summary.
QStringList MergeReportLines(const MergeReport& report, const MergeRequest& request, const QString& sourceLabel,
                             int language);
