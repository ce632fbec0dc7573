/*
 * Routes every change a window makes through one object. edit runs the change on the document and
 * then commit announces the touched lists on DocumentEvents, hands the step name to the recorder
 * if one is set, and emits documentEdited last. settle changes the document with neither an
 * announcement nor a step. Most setters wrap a rules function in a lambda and capture its result
 * out of the lambda. The Roger setters test for a refusal on the unchanged document first, so a
 * refused or unchanged value makes no step and no announcement.
 */
#include "session/DocumentEditor.h"

#include "document/DataRecord.h"
#include "rules/DtmfRules.h"
#include "rules/OptionFeatureRules.h"
#include "rules/RogerBeepRules.h"
#include "session/ChannelGridController.h"
#include "session/DocumentEvents.h"
#include "settings/Settings.h"

// Holds references only, so the document, state, settings and events must outlive the editor;
// record_ stays empty until setRecorder is called.
DocumentEditor::DocumentEditor(RadioDocument& doc, DocumentState& state, const AppSettings& settings,
                               DocumentEvents& events)
    : doc_(doc), state_(state), settings_(settings), events_(events)
{
}

const RadioDocument& DocumentEditor::document() const
{
    return doc_;
}

int DocumentEditor::language() const
{
    return settings_.LanguageIndex;
}

void DocumentEditor::announce(EditEffect effect)
{
    // The code memories first: the public channel's and the channels' references follow them.
    if (effect & EditEffect::DtmfCodes)
        emit events_.dtmfCodesChanged();
    // Each bit is tested on its own, so DtmfCodes | RogerBeeps emits both signals, in this order.
    if (effect & EditEffect::RogerBeeps)
        emit events_.rogerBeepsChanged();
    // The channel window puts its shown channel on an enabled mode: the same step.
    if (effect & EditEffect::EnabledModes)
        emit events_.enabledModesChanged();
}

// The change runs before any announcement, so listeners rebuild from the altered document; whether
// anything really changed is left to the recorder.
void DocumentEditor::edit(const QString& step, EditEffect effect, const std::function<void(RadioDocument&)>& change)
{
    change(doc_);
    commit(step, effect);
}

// The controller is built on the same document and state references, and the language is read at
// each call, so a changed setting reaches the next grid made.
ChannelGridController DocumentEditor::channelGrid() const
{
    return ChannelGridController(doc_, state_, language());
}

void DocumentEditor::commit(const QString& step, EditEffect effect)
{
    // Announcing comes before recording, and documentEdited comes last with the step name; with no
    // recorder the step is announced but kept nowhere.
    announce(effect);
    if (record_)
        record_(step);
    emit events_.documentEdited(step);
}

void DocumentEditor::workModeSwitched()
{
    emit events_.workModeChanged();
}

void DocumentEditor::settle(const std::function<void(RadioDocument&)>& change)
{
    // Nothing is emitted and nothing is recorded; the next edit's step takes this write along with
    // it.
    change(doc_);
}

void DocumentEditor::setOptionFeature(int id, int index, const QString& text, const QString& step)
{
    edit(step, EditEffect::Fields, [&](RadioDocument& doc) { SaveOptFeat(doc.Data, id, index, text); });
}

DocumentEditor::ModeEnableResult DocumentEditor::enableMode(int mode, bool on, const QString& rememberedPublicMode,
                                                            const QString& step)
{
    // Zero-initialised and filled inside the lambda, because edit returns nothing of its own.
    ModeEnableResult result{};
    edit(step, EditEffect::EnabledModes, [&](RadioDocument& doc) {
        result.enabled = ApplyModeEnable(doc, mode, on);
        // The offered modes are listed after ApplyModeEnable, so the public channel's choice is
        // made from the new set of enabled modes.
        const QStringList items = OptSelectorItems(OptId::PubMode, doc.Data, language());
        result.publicModeIndex = ReselectPublicMode(doc.Data, items, rememberedPublicMode);
    });
    return result;
}

void DocumentEditor::setSwrMax(int16_t swrMax, const QString& step)
{
    edit(step, EditEffect::Fields, [&](RadioDocument& doc) { doc.Data.Opt.SwrMax = swrMax; });
}

void DocumentEditor::setVoltLimits(int16_t voltMin, int16_t voltMax, const QString& step)
{
    edit(step, EditEffect::Fields, [&](RadioDocument& doc) {
        doc.Data.Opt.VoltMin = voltMin;
        doc.Data.Opt.VoltMax = voltMax;
    });
}

void DocumentEditor::setTxOffset(int32_t txOffset, const QString& step)
{
    edit(step, EditEffect::Fields, [&](RadioDocument& doc) { doc.Data.TxOffset = txOffset; });
}

QString DocumentEditor::setRssiLevel(int field, const QString& text, const QString& step)
{
    QString shown;
    // The shown text is taken from LeaveRssi inside the same step as the write.
    edit(step, EditEffect::Fields, [&](RadioDocument& doc) { shown = LeaveRssi(doc.Data, field, text); });
    return shown;
}

void DocumentEditor::limitClarifiers()
{
    settle([](RadioDocument& doc) { LimitClarifiers(doc.Data.Opt); });
}

void DocumentEditor::setDtmfEncode(DtmfEncodeField field, int index, const QString& step)
{
    // DtmfEncodeFieldOf yields the stored field itself, which takes the value mapped from the list
    // index.
    edit(step, EditEffect::Fields,
         [&](RadioDocument& doc) { DtmfEncodeFieldOf(doc.Data.Opt, field) = DtmfEncodeStoredValue(field, index); });
}

void DocumentEditor::setDtmfDisplay(bool on, const QString& step)
{
    // Stored as 1 or 0 rather than as a bool.
    edit(step, EditEffect::Fields, [&](RadioDocument& doc) { doc.Data.Opt.DtmfDisplay = on ? 1 : 0; });
}

void DocumentEditor::storeAutodialCode(int row, const QString& text, const QString& step)
{
    // The references dropped from channels and the public channel belong to the same step.
    edit(step, EditEffect::DtmfCodes, [&](RadioDocument& doc) {
        // The code is stored first, so revalidation sees a memory that has just become empty.
        StoreAutodialCode(doc.Data.Opt, row, text);
        RevalidateDtmfReferences(doc);
    });
}

void DocumentEditor::normalizeDtmfEncode()
{
    settle([](RadioDocument& doc) { NormalizeDtmfEncode(doc.Data.Opt); });
}

void DocumentEditor::setRogerFrequency(int sequence, int toneStep, int index, const QString& step)
{
    edit(step, EditEffect::Fields,
         [&](RadioDocument& doc) { doc.Data.RogerSeq[sequence].Tone[toneStep].Freq = FrequencyCodeOf(index); });
}

void DocumentEditor::setRogerInterTime(int sequence, int index, const QString& step)
{
    // The list index is stored as it stands, as int16_t.
    edit(step, EditEffect::Fields, [&](RadioDocument& doc) { doc.Data.RogerSeq[sequence].InterTime = int16_t(index); });
}

bool DocumentEditor::setRogerRecycle(int sequence, int index, const QString& step)
{
    const DataRecord& data = doc_.Data;
    // A value equal to the stored one, e.g. Recycle already 3 and index 3, returns false before
    // edit runs, so no step is made and nothing is announced.
    if (index == data.RogerSeq[sequence].Recycle || RefusesRecycle(data, sequence, index))
        return false;
    edit(step, EditEffect::RogerBeeps, [&](RadioDocument& doc) {
        doc.Data.RogerSeq[sequence].Recycle = int16_t(index);
        RevalidateRogerReferences(doc);
    });
    return true;
}

bool DocumentEditor::setRogerLength(int sequence, int toneStep, int index, const QString& step)
{
    const DataRecord& data = doc_.Data;
    // Same test as for Recycle, per tone step: the stored Length or a refusal ends the call with
    // false.
    if (index == data.RogerSeq[sequence].Tone[toneStep].Length || RefusesLength(data, sequence, toneStep, index))
        return false;
    edit(step, EditEffect::RogerBeeps, [&](RadioDocument& doc) {
        doc.Data.RogerSeq[sequence].Tone[toneStep].Length = int16_t(index);
        RevalidateRogerReferences(doc);
    });
    return true;
}

void DocumentEditor::showRogerSequence(int sequence, const QString& step)
{
    // Values the lists cannot show are replaced by what they show: a change like a pick, which
    // Undo takes back (an announcement that changed nothing makes no step).
    bool changed = false;
    const auto apply = [&](RadioDocument& doc) {
        changed = ApplyShownSequence(doc, sequence);
        if (changed)
            RevalidateRogerReferences(doc);
    };
    // As the window opens: the list values are written and RogerBeeps is announced only if
    // something changed, with no documentEdited and no recorded step.
    if (step.isEmpty()) {
        settle(apply);
        if (changed)
            announce(EditEffect::RogerBeeps);
        return;
    }
    settle(apply);
    // The document already holds the change, so edit gets a no-op; commit then records the changed
    // document under `step`, announcing RogerBeeps only if the values were replaced.
    edit(step, changed ? EditEffect::RogerBeeps : EditEffect::Fields, [](RadioDocument&) {});
}
