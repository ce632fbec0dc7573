#pragma once

#include "document/Frequency.h"

#include <QByteArray>
#include <QList>
#include <QString>
#include <QStringList>

#include <cstdint>
#include <optional>

// A published channel plan as a plan file describes it (docs/channel-plans.md): who published
// it, and per channel its number, exact frequency, the modulations it allows and its role.

enum class PlanRole { None, Calling, Emergency, RepeaterOut, RepeaterIn };

struct PlanChannel {
    int number = 0;
    int64_t hz = 0;             // exactly as published, which the radio may not hold
    QList<int16_t> modulations; // the radio's modulation values (FM 0, AM 1, USB 2, LSB 3), first preferred
    PlanRole role = PlanRole::None;
    bool operator==(const PlanChannel&) const = default;
};

struct ChannelPlan {
    QString id; // the file name without ".plan": how the command-line tool names the plan
    QString name;
    QString country;
    QString source;
    WorkMode mode = WorkMode::CB;
    QList<PlanChannel> channels; // ascending numbers
};

// Where a repeater output's input lies: 100 kHz below, the 10 m repeater split.
constexpr int64_t kRepeaterSplitHz = 100000;
// Limits a plan file is held to: no published plan comes near them.
constexpr qint64 kMaxPlanFileBytes = 64 * 1024;
constexpr int kMaxPlanChannel = 200;
constexpr int64_t kMinPlanHz = 1000000;
constexpr int64_t kMaxPlanHz = 100000000;

// Why a plan file is not a plan; the line is 0 for the file as a whole.
struct PlanFileProblem {
    int line = 0;
    QString reason; // in the language asked for
};
struct PlanParse {
    std::optional<ChannelPlan> plan;
    PlanFileProblem problem;
};
// Reads a plan from the text of a plan file; every value is range-checked, and the first
// problem found refuses the whole file.
PlanParse ParseChannelPlan(const QByteArray& text, const QString& id, int language);

// The plans of a folder, by file name; a file that is no plan is left out and named in
// `problems`, in the language asked for.
struct PlanLibrary {
    QList<ChannelPlan> plans;
    QStringList problems;
    const ChannelPlan* find(const QString& id) const;
};
PlanLibrary ReadPlanLibrary(const QString& folder, int language);

// The frequency the radio keeps for a published one: the nearest 100 Hz (halves upwards).
Frequency StoredPlanFrequency(int64_t hz);
// "FM", "FM,AM,USB,LSB": the modulations as the plan file and the lists write them.
QString PlanModulationsText(const QList<int16_t>& modulations);
// A role as lists show it, in a language; "" for none.
QString PlanRoleText(PlanRole role, int language);
// The plan's channel on exactly this stored frequency, else null.
const PlanChannel* PlanChannelAt(const ChannelPlan& plan, Frequency stored);
