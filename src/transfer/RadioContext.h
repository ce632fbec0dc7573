#pragma once

#include "document/DataRecord.h"
#include "document/DocumentState.h"
#include "files/VersionTable.h"
#include "settings/Settings.h"

// What an operation on radios reads of the program: where its files are, the version table,
// the settings, and the document with its state. Views into the state the document session
// owns, which must outlive them; nothing is changed through them.
struct RadioContext {
    const ProgramPaths& paths;
    const VersionTable& versions;
    const AppSettings& settings;
    const DocumentState& docState;
    const RadioDocument& doc;
};
