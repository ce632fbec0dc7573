#pragma once

#include <QString>

#include <compare>
#include <cstdint>
#include <optional>

// The radio's two work modes. A stored work mode may be anything a file or an image held (an
// erased radio decodes 15): everything but 0 works as HF.
enum class WorkMode { CB = 0, HF = 1 };
WorkMode WorkModeOf(int storedMode);

// A frequency as a whole number of the radio's smallest step, 10 Hz. Texts are made from it
// and read into it only where a frequency is typed or shown; files and the image keep their
// own forms (see ChannelFrequency.h and the image codec).
class Frequency {
public:
    static constexpr int64_t kStepHz = 10;

    constexpr Frequency() = default;
    static constexpr Frequency fromSteps(int64_t steps) { return Frequency(steps); }
    // Whole hertz on the step at or below them (towards zero for a negative value).
    static constexpr Frequency fromHz(int64_t hz) { return Frequency(hz / kStepHz); }

    constexpr int64_t steps() const { return steps_; }
    constexpr int64_t hz() const { return steps_ * kStepHz; }

    constexpr auto operator<=>(const Frequency&) const = default;

private:
    constexpr explicit Frequency(int64_t steps) : steps_(steps) {}
    int64_t steps_ = 0;
};

// Which characters a caller takes as the decimal mark of a typed frequency. The grid's editor
// lets through "." only; a channel list may come from a spreadsheet that writes ",".
enum class DecimalMarks { Point, PointOrComma };

// A typed frequency: the value on the step at or below the typed MHz rounded to whole hertz
// (halves to even), and on which side of that value the typed text lies (-1, 0, +1), so that
// a limit check sees "30.1050004" above 30.1050 although its value is 30.1050.
struct TypedFrequency {
    Frequency value;
    int excess = 0;
};

// Typed MHz: optional blanks around, an optional sign, digits with at most one decimal mark
// and at least one digit; no locale is consulted. Magnitudes beyond any radio are held at a
// billion MHz, which is outside every band all the same.
std::optional<TypedFrequency> ParseFrequency(const QString& text, DecimalMarks marks = DecimalMarks::Point);

// The one shown form: MHz with four decimals and "." ("#0.0000"), the last one rounded half
// away from zero.
QString FormatFrequency(Frequency frequency);
// MHz without trailing zeros ("25.615", "28"): how the grid shows a band limit in place of a
// damaged stored frequency.
QString FormatFrequencyShortest(Frequency frequency);

// The frequencies a work mode's channels may use, limits included, and the step between them
// counted from the lower limit.
struct Band {
    WorkMode mode = WorkMode::HF;
    Frequency low;
    Frequency high;
    Frequency raster;

    bool operator==(const Band&) const = default;
    bool holds(const TypedFrequency& typed) const;
    // Down onto the raster, counted from the lower limit.
    Frequency snap(Frequency frequency) const;
};
Band BandOf(WorkMode mode);
// "25.6150 - 30.1050 MHz": the band as the main window's title and the list import name it.
QString BandText(const Band& band);
