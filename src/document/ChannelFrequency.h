#pragma once

#include "document/FixedText.h"
#include "document/Frequency.h"

#include <QString>

// The 8-character frequency field of a channel record: two digits of whole MHz followed by the
// decimals as far as they were written ("28015000", "285000  "). The record keeps the field's
// bytes as they came, so a file with a damaged field saves back byte for byte; reading and
// writing frequencies in that form happens here only.

struct StoredFrequency {
    enum class Form {
        Blank,   // blanks or the erased "FFFFFFFF": no frequency
        Digits,  // the form the program and the radio write
        Signed,  // a sign before the digits: a number, but not one the radio could hold
        Damaged, // anything else
    };
    Form form = Form::Blank;
    Frequency value; // for Digits and Signed
    QString text;    // the field's text without the blanks around it and what follows a NUL
    bool isNumber() const { return form == Form::Digits || form == Form::Signed; }
};

StoredFrequency ReadFrequencyField(const FixedText<8>& field);
// MHz text ("28.5", "28.015000") in the field's form, the decimals kept as written: how the
// default channels get their eight digits.
QString FreqToStored(const QString& text);
// Writes a frequency as the channel editors store it: two whole-MHz digits, four decimals.
void WriteFrequencyField(FixedText<8>& field, Frequency frequency);
