#pragma once

#include <QString>

// Texts of the channel plans: reading the plan files, loading a plan and checking a document
// against one, English (language 1) and Chinese (language 2). Texts with "%1".."%4" take values.
enum class PlanText {
    FileProblem,   // "channel plan %1, line %2: %3": a plan file that is skipped
    Unreadable,    // the file could not be read
    TooLarge,      // %1 the largest plan file read, in KiB
    BadLine,       // a line that is neither "key = value" nor a channel
    UnknownKey,    // %1 the key
    DuplicateKey,  // %1 the key
    MissingKey,    // %1 the key
    TooLong,       // %1 the key, %2 the most characters it takes
    BadWorkMode,   // %1 the value
    BadNumber,     // %1 the cell
    NumberOrder,   // %1 the number: given twice or below the one before
    BadFrequency,  // %1 the cell
    BadModulation, // %1 the cell
    BadRole,       // %1 the cell
    ExtraCells,    // more cells than a channel line has
    NoChannels,    // the plan names no channel
    RoleCalling,   // the roles as lists show them
    RoleEmergency,
    RoleRepeaterOut,
    RoleRepeaterIn,
    LoadOf,               // "load of channel plan %1": the change as the Edit menu names it
    Created,              // "%1 %2, channel %3: %4 MHz, created" (work mode, group, channel, MHz)
    Replaced,             // the same for a channel that was there and took the plan's frequency
    Refused,              // "channel %1 of the plan, %2 MHz, refused: %3": it has no row to go to
    RefusedOutOfBand,     // %1 the band text
    RefusedNoGroup,       // the plan went past the work mode's last group
    Rounded,              // %1 the plan: its frequencies are stored to the nearest 100 Hz the radio keeps
    Summary,              // "%1 created, %2 replaced, %3 refused"
    NothingLoaded,        // the load changed nothing
    UnknownPlan,          // %1 the name asked for
    OutsidePlan,          // %1 the plan: the channel's frequency is none of the plan's
    ModulationNotAllowed, // %1 the modulation, %2 the plan's channel, %3 the modulations it allows
    CheckLine,            // "%1 %2, channel %3, %4 MHz: %5" (work mode, group, channel, MHz, why)
    CheckClean,           // %1 the plan: every channel keeps to it
    MenuLoadPlan,         // Edit > "Load Channel Plan..."
    LoadTitle,            // the load window's title
    CountryLabel,
    AllCountries,
    PlanLabel,
    ChannelsLabel, // the first of the plan's channels to load
    ToLabel,       // the last of them
    WorkModeLabel,
    FirstGroupLabel,
    PreviewLabel,
    NoPlans,        // no plan is installed: the folder is %1
    PlanDetails,    // "%1, %2 channels, %3. Source: %4" (work mode, count, country, source)
    LicenceMenu,    // Setup > "Licence Plan"
    LicenceNone,    // no licence plan: nothing is checked
    LicenceHeading, // "Outside the licence plan (%1 for CB, %2 for HF):" before the channels
    Count
};

// language outside 1..2 reads as English.
QString Text(PlanText key, int language);
