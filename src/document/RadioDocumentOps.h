#pragma once

#include "document/DataRecord.h"
#include "document/DocumentState.h"

class Clock;

// The band text of a stored work mode, as the title shows it.
QString BandTextOf(int workMode);
// The band code the data file and its initial-file name carry: 0 for CB, 1 for HF.
int16_t BandCodeOf(WorkMode mode);

// Appends channel `number` with the defaults of a new channel and its frequency stored in
// `form`: Typed for what a user or a file gives, Hertz for the start-up channels.
void AddChannel(RadioDocument& doc, int number, int mode, int group, Frequency frequency,
                ChannelFrequency::Form form = ChannelFrequency::Form::Typed);
void DeleteChannelSlot(RadioDocument& doc, int slot, int mode, int group);
// Appends channel 1 with the group's default frequency; false when nothing was appended.
bool AddGroupDefaultChannel(RadioDocument& doc, int mode, int group);
// Channel 1 of a new group (1..10); zero for any other group.
Frequency DefaultGroupFrequency(int group);

// Steps 2 to 6 of the start-up document: defaults without the template.
void BuildDefaultDocument(RadioDocument& doc, const DocumentState& state, const Clock& clock);
void DocumentToSaved(RadioDocument& doc, RadioDocument& saved, DocumentState& state);
void SavedToDocument(RadioDocument& doc, const RadioDocument& saved, DocumentState& state);
