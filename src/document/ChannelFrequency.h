#pragma once

#include "document/FixedText.h"
#include "document/Frequency.h"

#include <QString>

#include <optional>

// A channel's frequency as the document holds it: a value, no frequency, or a field that holds
// no number. It is read once where a data file or the radio's memory is read. Beside the value
// it keeps the eight bytes of the field it came from, so a channel nobody edited is written back
// byte for byte ("29600000", "296000  ", a sign, digits below 100 Hz, a damaged text alike);
// a frequency the program sets is written in the form the channel editors write.
class ChannelFrequency {
public:
    enum class Kind {
        Blank,   // blanks or the erased "FFFFFFFF": no frequency
        Value,   // digits, two of them whole MHz, the rest decimals
        Damaged, // anything else
    };

    static constexpr int length = 8; // bytes in a data file's channel record

    // The two forms the program writes a value in. Typed: two whole-MHz digits and the four
    // decimals the grid shows ("296250"), as a typed, listed or plan-loaded frequency is stored.
    // Hertz: eight digits of hertz ("28015000"), as the start-up channels and a read store one.
    enum class Form { Typed, Hertz };

    ChannelFrequency() = default; // eight blanks
    // The field as a data file or a read holds it.
    static ChannelFrequency fromField(const FixedText<8>& field);
    // The field's text as stored, cut or padded to eight characters.
    static ChannelFrequency fromStoredText(const QString& text);
    // A value in one of the program's forms (Typed: to the nearest 100 Hz, halves away from zero).
    static ChannelFrequency of(Frequency frequency, Form form = Form::Typed);
    // One of the radio's 100 Hz steps, as a read stores it: in hertz.
    static ChannelFrequency fromRadioSteps(int steps);

    Kind kind() const { return kind_; }
    bool isBlank() const { return kind_ == Kind::Blank; }
    bool hasValue() const { return kind_ == Kind::Value; }
    bool isDamaged() const { return kind_ == Kind::Damaged; }
    // A sign before the digits: a number, but not one the radio could hold.
    bool isSigned() const { return signed_; }
    // The value of a field with one; zero otherwise.
    Frequency value() const { return value_; }
    // The radio's units for the image: the 100 Hz steps it takes from the field; none for a field
    // it holds no frequency in. The radio reads the digits as they stand, so a field from a file
    // may read otherwise than its value ("7" is 7 MHz here and 70 MHz to the radio, blanks 0 MHz).
    std::optional<int> radioSteps() const { return radioSteps_; }

    // The eight bytes a data file gets.
    const FixedText<8>& field() const { return field_; }
    // The field's text without the blanks around it and what follows a NUL: what a damaged
    // field is shown by beside the written policy's text.
    QString storedText() const;

    // The same bytes: an unedited document stays unchanged to the byte.
    bool operator==(const ChannelFrequency& other) const { return field_ == other.field_; }
    // The same frequency, whichever form it was stored in; damaged fields by their text.
    bool sameValue(const ChannelFrequency& other) const;

private:
    void parse();

    FixedText<8> field_;
    Kind kind_ = Kind::Blank;
    Frequency value_;
    bool signed_ = false;
    std::optional<int> radioSteps_ = 0; // eight blanks are 0 MHz to the radio
};

// How every place that shows a channel frequency shows it, the one written policy: a value in
// the grid's form ("#0.0000" MHz), nothing for no frequency, and for a damaged field the band's
// lower limit in its shortest form (what the channel window shows), marked as damaged so that
// each place can say so in its own way (the window warns, the lists add the stored text).
struct ChannelFrequencyText {
    QString text;
    bool damaged = false;
};
ChannelFrequencyText ShowChannelFrequency(const ChannelFrequency& frequency, const Band& band);
// The shown text with the stored one in brackets after a damaged field: "25.615 [28x]".
QString ChannelFrequencyNote(const ChannelFrequency& frequency, const Band& band);
