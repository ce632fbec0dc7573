/*
 * Holds the texts of writing one configuration to several radios, keyed by FleetMsg, and hands
 * them out through FleetText.
 */
#include "i18n/FleetTexts.h"

#include "i18n/TextTable.h"
#include "i18n/Texts.h"

namespace {

// Entries follow the enum's order. A & marks the access key of a menu item, label or button: Start
// and Close use S and l, and the record's label and button use R and C. NoRecord's third argument
// is a note for translators. %1 and %2 stay in the text for the caller to fill in, so Summary with
// 3 and 4 reads "3 of 4 radio(s) written.".
constexpr TextEntry<FleetMsg> kFleetTexts[] = {
    {FleetMsg::Written, QT_TRANSLATE_NOOP("FleetMsg", "Written.")},
    {FleetMsg::Read, QT_TRANSLATE_NOOP("FleetMsg", "Read.")},
    {FleetMsg::NoAnswer, QT_TRANSLATE_NOOP("FleetMsg", "The radio does not answer.")},
    {FleetMsg::OtherFirmware, QT_TRANSLATE_NOOP("FleetMsg", "Firmware %1 is not compatible with this program.")},
    {FleetMsg::MenuItem, QT_TRANSLATE_NOOP("FleetMsg", "Write to &Several Radios...")},
    {FleetMsg::WindowTitle, QT_TRANSLATE_NOOP("FleetMsg", "Write to Several Radios")},
    {FleetMsg::PortsLabel,
     QT_TRANSLATE_NOOP("FleetMsg", "&Ports to write (the same configuration goes to every ticked port):")},
    {FleetMsg::NoPorts, QT_TRANSLATE_NOOP("FleetMsg", "No serial port found.")},
    {FleetMsg::ColumnPort, QT_TRANSLATE_NOOP("FleetMsg", "Port")},
    {FleetMsg::ColumnDevice, QT_TRANSLATE_NOOP("FleetMsg", "Device")},
    {FleetMsg::ColumnProgress, QT_TRANSLATE_NOOP("FleetMsg", "Progress")},
    {FleetMsg::ColumnResult, QT_TRANSLATE_NOOP("FleetMsg", "Result")},
    {FleetMsg::RecordLabel, QT_TRANSLATE_NOOP("FleetMsg", "&Record:")},
    {FleetMsg::RecordChoose, QT_TRANSLATE_NOOP("FleetMsg", "&Choose...")},
    {FleetMsg::RecordFilter, QT_TRANSLATE_NOOP("FleetMsg", "Record (*.csv)")},
    {FleetMsg::NoRecord, QT_TRANSLATE_NOOP3("FleetMsg", "(none)", "no record file chosen")},
    {FleetMsg::Start, QT_TRANSLATE_NOOP("FleetMsg", "&Start")},
    {FleetMsg::Close, QT_TRANSLATE_NOOP("FleetMsg", "C&lose")},
    {FleetMsg::Waiting, QT_TRANSLATE_NOOP("FleetMsg", "Waiting")},
    {FleetMsg::Writing, QT_TRANSLATE_NOOP("FleetMsg", "Writing")},
    {FleetMsg::Verifying, QT_TRANSLATE_NOOP("FleetMsg", "Verifying")},
    {FleetMsg::Summary, QT_TRANSLATE_NOOP("FleetMsg", "%1 of %2 radio(s) written.")},
    {FleetMsg::RecordFailed, QT_TRANSLATE_NOOP("FleetMsg", "The record %1 could not be written.")},
    {FleetMsg::NothingTicked, QT_TRANSLATE_NOOP("FleetMsg", "Tick at least one port.")},
    {FleetMsg::PairNotSaved, QT_TRANSLATE_NOOP("FleetMsg", "The data file pair could not be saved.")},
};
// A table that IsCompleteTable rejects stops the build.
static_assert(IsCompleteTable(kFleetTexts));

} // namespace

QString FleetText(FleetMsg key, int language)
{
    // The context passed is the one each entry is marked with for translation.
    return PickText("FleetMsg", kFleetTexts, key, language);
}
