#pragma once

#include "document/DataRecord.h"
#include "files/ChannelPlan.h"

#include <QList>
#include <QStringList>

// Loading a channel plan into a document, and checking a document against one.

// What to load: the plan's channels numbered firstChannel..lastChannel (0: to its end), into
// rows 1..40 of `firstGroup` and, past forty channels, of the groups after it.
struct PlanLoadRequest {
    WorkMode mode = WorkMode::CB;
    int firstGroup = 1;
    int firstChannel = 1;
    int lastChannel = 0;
    // A repeater output needs the plan's split as the radio's Tx Offset. True: the load sets it
    // (one offset serves every REP channel of the radio); false: the radio keeps its own, and
    // each repeater output that would then transmit elsewhere is refused.
    bool setTxOffset = true;
};

enum class PlanLoadOutcome { Created, Replaced, Refused };
enum class PlanRefusal { None, OutOfBand, NoGroupLeft, NeedsTxOffset };
struct PlanLoadEntry {
    int planChannel = 0;
    int group = 0; // 1..10
    int row = 0;   // 1..40
    Frequency stored;
    PlanLoadOutcome outcome = PlanLoadOutcome::Created;
    PlanRefusal refusal = PlanRefusal::None;
    int32_t keptTxOffset = 0; // NeedsTxOffset: the radio's offset that was kept
};
struct PlanLoadReport {
    QList<PlanLoadEntry> entries; // in the plan's order
    bool rounded = false;         // a frequency the radio cannot hold went to the nearest 100 Hz
    // The radio's Tx Offset before and after (100 Hz units); they differ when the load set it.
    int32_t txOffsetBefore = 0;
    int32_t txOffsetAfter = 0;
    int32_t txOffsetNeeded = 0; // what the plan's repeater outputs need; 0 when none is loaded
    int movedElsewhere = 0;     // REP channels the load leaves whose transmit frequency the new offset moves
    bool txOffsetChanged() const { return txOffsetAfter != txOffsetBefore; }
    int count(PlanLoadOutcome outcome) const;
    bool changed() const { return count(PlanLoadOutcome::Created) + count(PlanLoadOutcome::Replaced) > 0; }
};

// Creates or replaces each channel through the rules of a typed frequency (band, raster, the
// group's references, the last-channel rule) with the text of the frequency the radio keeps,
// then gives it the plan's modulation when its own is not allowed (the first allowed one the
// radio has enabled), no tone (a plan channel is open to every station on it) and, for a
// repeater output, the "-" shift, with the radio's Tx Offset set to the plan's split when the
// request allows it. A group that gets a channel is made valid. Memory channels and the rows
// the plan does not reach stay as they are, and so does the work mode on show.
PlanLoadReport LoadChannelPlan(RadioDocument& doc, const ChannelPlan& plan, const PlanLoadRequest& request);

// What happened to one channel, in a language: "CB A, channel 7: 27.0350 MHz, created".
QString PlanLoadEntryText(const PlanLoadEntry& entry, WorkMode mode, int language);
// The report as lines in a language: the Tx Offset change first, the rounding once, one line
// per channel, the summary.
QStringList PlanLoadReportLines(const PlanLoadReport& report, const ChannelPlan& plan, WorkMode mode, int language);
// "Tx Offset 0.0100 -> 0.1000 MHz" and how many REP channels elsewhere it moves; "" when the
// load keeps the radio's offset.
QString PlanTxOffsetLine(const PlanLoadReport& report, int language);
// The load window's preview: the Tx Offset change, the rounding, each channel the load gives
// with its mode, tone and REP as `loaded` (the document after the load) holds them, the
// refused ones and the summary.
QStringList PlanLoadPreviewLines(const PlanLoadReport& report, const RadioDocument& loaded, const ChannelPlan& plan,
                                 WorkMode mode, int language);

// A channel of a document that does not keep to a plan: its frequency is none of the plan's,
// or its modulation is not one the plan's channel allows.
struct PlanViolation {
    int mode = 0;
    int group = 0;        // 1..10
    int id = 0;           // 1..46
    Frequency frequency;  // as stored and shown
    Frequency transmit;   // what the channel transmits on: what the plan is asked about
    bool outside = false; // else: a modulation the plan's channel does not allow
    const PlanChannel* planChannel = nullptr;
    int16_t modulation = 0;
};
// Every channel the radio holds in the plan's work mode (numbered and memory channels of its
// groups, not HF I's M1-M6), checked by the frequency it transmits on; channels without a
// readable frequency are left to the band rules.
QList<PlanViolation> CheckAgainstPlan(const RadioDocument& doc, const ChannelPlan& plan);
// Why, in a language: "outside the plan ..." or "AM is not allowed on channel ...".
QString PlanViolationReason(const PlanViolation& violation, const ChannelPlan& plan, int language);
// "CB A, channel 7, 26.9650 MHz: why", with ", transmits 27.4150 MHz" where the channel
// transmits elsewhere and a note for a memory channel the MEM view does not show.
QString PlanViolationLine(const PlanViolation& violation, const ChannelPlan& plan, int language);

// The plan a licence gives the HF work mode: the 10 m FM channels.
constexpr const char* kLicenceHfPlan = "10m-fm";
// A licence plan's findings: the CB work mode against the chosen plan, HF against the 10 m
// plan. Empty when no plan is chosen or the chosen one is not installed.
struct LicenceCheck {
    const ChannelPlan* cb = nullptr;
    const ChannelPlan* hf = nullptr;
    QList<PlanViolation> violations;
};
LicenceCheck CheckLicence(const RadioDocument& doc, const PlanLibrary& library, const QString& cbPlanId);
// The findings as lines under a heading, as the write confirmation's details list them; empty
// when there are none.
QStringList LicenceCheckLines(const LicenceCheck& check, int language);
// Why one channel of a work mode keeps to no licence plan, in a language: what the grid's
// mark and tooltip say; "" when it keeps to it, has no readable frequency, or no plan is chosen.
QString LicenceReason(const ChannelRecord& channel, const DataRecord& data, int mode, const PlanLibrary& library,
                      const QString& cbPlanId, int language);
