#pragma once

#include <QString>

// Texts of programming several radios at once: the result of each radio and the window that
// writes to several radios.
enum class FleetMsg {
    Written,       // a radio was written
    Read,          // a radio was read
    NoAnswer,      // the radio stayed silent after every retry
    OtherFirmware, // %1: the firmware the radio reported
    MenuItem,      // the Program menu item that opens the window
    WindowTitle,   // the window's caption
    PortsLabel,    // above the list of ports
    NoPorts,       // the list is empty
    ColumnPort,    // column headings of the list
    ColumnDevice,
    ColumnProgress,
    ColumnResult,
    RecordLabel,   // the record file
    RecordChoose,  // button that chooses it
    RecordFilter,  // file dialog filter of the record
    NoRecord,      // no record file chosen
    Start,         // button
    Close,         // button
    Waiting,       // a ticked radio not yet started
    Writing,       // a radio being written
    Verifying,     // a radio being read back
    Summary,       // %1: radios written, %2: radios in all
    RecordFailed,  // %1: the record file
    NothingTicked, // Start without a ticked port
    PairNotSaved,  // a radio was read, but its data file pair could not be saved
    Count
};

QString FleetText(FleetMsg key, int language);
