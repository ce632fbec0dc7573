#pragma once

struct RadioDocument;

// A radio as a user might have set it up: a few groups of realistic channels in the band
// of the work mode (0 CB, 1 HF), so a first read visibly changes the channel window.
// CB: the 40 CEPT channels in FM in group A, the first ten in AM in group B, SSB calling
// channels in group C. HF (10 m): FM simplex and repeater outputs with 88.5 Hz tones in A,
// SSB calling frequencies in B, AM in C.
void AddDemoChannels(RadioDocument& doc, int workMode);
