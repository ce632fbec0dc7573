#pragma once

#include <QString>

#include <cstdint>
#include <functional>

class ChannelGridController;
class DocumentEvents;
struct AppSettings;
struct DocumentState;
struct RadioDocument;
enum class DtmfEncodeField;

// What a change touched beyond its own fields: the lists other windows build from it.
enum class EditEffect : unsigned {
    Fields = 0,
    DtmfCodes = 1,    // the code memories: the "BOT", "EOT" and "Call" lists
    RogerBeeps = 2,   // the sequences: the "Roger" lists
    EnabledModes = 4, // the enabled modulations: the "Mode" lists
};
constexpr EditEffect operator|(EditEffect a, EditEffect b)
{
    return EditEffect(unsigned(a) | unsigned(b));
}
constexpr bool operator&(EditEffect a, EditEffect b)
{
    return (unsigned(a) & unsigned(b)) != 0;
}

// The one way a window changes the document. The windows read the document through it and
// ask it for a change by name; it makes the change, announces on DocumentEvents what the
// change touched so every open window rebuilds what it shows from it, and makes the change
// one undo step under the name the window gives ("TOT", "DTMF code 3"). A window that forgot
// to say what it changed used to leave another one stale: here the change and its
// announcement are one call.
class DocumentEditor {
public:
    // `doc` is the program's one document and `state` its file's state (the band it is in); the
    // settings give the language of step names.
    DocumentEditor(RadioDocument& doc, DocumentState& state, const AppSettings& settings, DocumentEvents& events);
    DocumentEditor(const DocumentEditor&) = delete;
    DocumentEditor& operator=(const DocumentEditor&) = delete;

    // Where a change becomes an undo step (the document session's history); without one the
    // change is announced only, as for a window on its own.
    void setRecorder(std::function<void(const QString& step)> record) { record_ = std::move(record); }

    const RadioDocument& document() const;
    // The language the windows show their texts in.
    int language() const;
    const AppSettings& settings() const { return settings_; }
    DocumentEvents& events() const { return events_; }

    // One change: `change` alters the document, the lists `effect` names are rebuilt, and the
    // whole is one undo step named `step`.
    void edit(const QString& step, EditEffect effect, const std::function<void(RadioDocument&)>& change);
    // The channel window's grid: its controller changes the channels, the group settings and
    // the work mode as the window asks, and the window hands each change back to commit().
    ChannelGridController channelGrid() const;
    // A change the channel grid's controller has just made: announced, and one undo step.
    void commit(const QString& step, EditEffect effect = EditEffect::Fields);
    // The channel window switched the work mode, and with it the band captions name.
    void workModeSwitched();
    // The writes a window makes as it opens (what it shows is what is stored): no undo step
    // and no announcement, as the document's first change takes them along.
    void settle(const std::function<void(RadioDocument&)>& change);

    // Option Features.
    void setOptionFeature(int id, int index, const QString& text, const QString& step);
    // A mode's "Enable" box; clearing the last of FM, AM, USB and LSB is refused. The public
    // channel's "Mode" stays on `rememberedPublicMode` while that is still offered.
    struct ModeEnableResult {
        bool enabled;
        int publicModeIndex;
    };
    ModeEnableResult enableMode(int mode, bool on, const QString& rememberedPublicMode, const QString& step);
    void setSwrMax(int16_t swrMax, const QString& step);
    void setVoltLimits(int16_t voltMin, int16_t voltMax, const QString& step);
    void setTxOffset(int32_t txOffset, const QString& step);
    // The text the RSSI field then shows (the stored threshold, which a refused value keeps).
    QString setRssiLevel(int field, const QString& text, const QString& step);
    // As Option Features opens: the clarifier offsets within their limits.
    void limitClarifiers();

    // DTMF.
    void setDtmfEncode(DtmfEncodeField field, int index, const QString& step);
    void setDtmfDisplay(bool on, const QString& step);
    // A code memory's new text; references to a memory that became empty are dropped.
    void storeAutodialCode(int row, const QString& text, const QString& step);
    // As the DTMF window opens: every encode setting holds a value its list offers.
    void normalizeDtmfEncode();

    // Roger Beep, sequence 1..8, step 1..14.
    void setRogerFrequency(int sequence, int toneStep, int index, const QString& step);
    void setRogerInterTime(int sequence, int index, const QString& step);
    // False when the value is the stored one or refused (it would leave no sequence defined).
    bool setRogerRecycle(int sequence, int index, const QString& step);
    bool setRogerLength(int sequence, int toneStep, int index, const QString& step);
    // A sequence brought on show stores what its lists show; `step` empty: as the window
    // opens, without an undo step of its own.
    void showRogerSequence(int sequence, const QString& step);

private:
    void announce(EditEffect effect);

    RadioDocument& doc_;
    DocumentState& state_;
    const AppSettings& settings_;
    DocumentEvents& events_;
    std::function<void(const QString&)> record_;
};
