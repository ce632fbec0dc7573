#pragma once

// The document every start of the program builds before any template, on a fixed date.

#include "FixedClock.h"

#include "document/DataRecord.h"
#include "document/DocumentState.h"
#include "document/RadioDocumentOps.h"

#include <memory>

// On the heap: a document is some 50 KB.
inline std::unique_ptr<RadioDocument> startupDocument()
{
    auto doc = std::make_unique<RadioDocument>();
    DocumentState state;
    BuildDefaultDocument(*doc, state, FixedClock());
    return doc;
}
