#include "i18n/PlanTexts.h"

#include "i18n/TextTable.h"

namespace {

constexpr TextEntry<PlanText> kPlanTexts[] = {
    {PlanText::FileProblem, QT_TRANSLATE_NOOP("PlanText", "channel plan %1, line %2: %3 (the plan is left out)")},
    {PlanText::Unreadable, QT_TRANSLATE_NOOP("PlanText", "the file could not be read")},
    {PlanText::TooLarge, QT_TRANSLATE_NOOP("PlanText", "the file is larger than %1 KiB, more than any channel plan")},
    {PlanText::BadLine, QT_TRANSLATE_NOOP("PlanText", "the line is neither \"key = value\" nor a channel")},
    {PlanText::UnknownKey, QT_TRANSLATE_NOOP("PlanText", "unknown key \"%1\"")},
    {PlanText::DuplicateKey, QT_TRANSLATE_NOOP("PlanText", "the key \"%1\" is given twice")},
    {PlanText::MissingKey, QT_TRANSLATE_NOOP("PlanText", "the key \"%1\" is missing")},
    {PlanText::TooLong, QT_TRANSLATE_NOOP("PlanText", "\"%1\" is longer than %2 characters")},
    {PlanText::BadWorkMode, QT_TRANSLATE_NOOP("PlanText", "\"%1\" is not a work mode (CB or HF)")},
    {PlanText::BadNumber, QT_TRANSLATE_NOOP("PlanText", "\"%1\" is not a channel number (1..200)")},
    {PlanText::NumberOrder, QT_TRANSLATE_NOOP("PlanText", "channel %1 is given twice or out of order")},
    {PlanText::BadFrequency, QT_TRANSLATE_NOOP("PlanText", "\"%1\" is not a frequency in Hz (1000000..100000000)")},
    {PlanText::BadModulation, QT_TRANSLATE_NOOP("PlanText", "\"%1\" is not a list of modulations (FM, AM, USB, LSB)")},
    {PlanText::BadRole,
     QT_TRANSLATE_NOOP("PlanText", "\"%1\" is not a role (calling, emergency, repeater-out, repeater-in)")},
    {PlanText::ExtraCells, QT_TRANSLATE_NOOP("PlanText", "more cells than a channel has")},
    {PlanText::NoChannels, QT_TRANSLATE_NOOP("PlanText", "the plan names no channel")},
    {PlanText::RoleCalling, QT_TRANSLATE_NOOP("PlanText", "calling")},
    {PlanText::RoleEmergency, QT_TRANSLATE_NOOP("PlanText", "emergency")},
    {PlanText::RoleRepeaterOut, QT_TRANSLATE_NOOP("PlanText", "repeater output")},
    {PlanText::RoleRepeaterIn, QT_TRANSLATE_NOOP("PlanText", "repeater input")},
    {PlanText::LoadOf, QT_TRANSLATE_NOOP("PlanText", "load of channel plan %1")},
    {PlanText::Created, QT_TRANSLATE_NOOP("PlanText", "%1 %2, channel %3: %4 MHz, created")},
    {PlanText::Replaced, QT_TRANSLATE_NOOP("PlanText", "%1 %2, channel %3: %4 MHz, replaced")},
    {PlanText::Refused, QT_TRANSLATE_NOOP("PlanText", "channel %1 of the plan, %2 MHz, refused: %3")},
    {PlanText::RefusedOutOfBand, QT_TRANSLATE_NOOP("PlanText", "outside the band %1")},
    {PlanText::RefusedNoGroup, QT_TRANSLATE_NOOP("PlanText", "no group left in this work mode")},
    {PlanText::Rounded,
     QT_TRANSLATE_NOOP("PlanText",
                       "%1: the radio keeps 100 Hz steps, so its frequencies are stored to the nearest 100 Hz")},
    {PlanText::Summary, QT_TRANSLATE_NOOP("PlanText", "%1 created, %2 replaced, %3 refused")},
    {PlanText::NothingLoaded, QT_TRANSLATE_NOOP("PlanText", "No channel was loaded.")},
    {PlanText::UnknownPlan, QT_TRANSLATE_NOOP("PlanText", "There is no channel plan \"%1\".")},
    {PlanText::OutsidePlan, QT_TRANSLATE_NOOP("PlanText", "outside the plan %1")},
    {PlanText::ModulationNotAllowed,
     QT_TRANSLATE_NOOP("PlanText", "%1 is not allowed on channel %2 of the plan (allowed: %3)")},
    {PlanText::CheckLine, QT_TRANSLATE_NOOP("PlanText", "%1 %2, channel %3, %4 MHz: %5")},
    {PlanText::CheckClean, QT_TRANSLATE_NOOP("PlanText", "Every channel keeps to the plan %1.")},
    {PlanText::MenuLoadPlan, QT_TRANSLATE_NOOP("PlanText", "Load Channel &Plan...")},
    {PlanText::LoadTitle, QT_TRANSLATE_NOOP("PlanText", "Load Channel Plan")},
    {PlanText::CountryLabel, QT_TRANSLATE_NOOP("PlanText", "&Country:")},
    {PlanText::AllCountries, QT_TRANSLATE_NOOP("PlanText", "All countries")},
    {PlanText::PlanLabel, QT_TRANSLATE_NOOP("PlanText", "P&lan:")},
    {PlanText::ChannelsLabel, QT_TRANSLATE_NOOP("PlanText", "C&hannels from:")},
    {PlanText::ToLabel, QT_TRANSLATE_NOOP("PlanText", "&to:")},
    {PlanText::WorkModeLabel, QT_TRANSLATE_NOOP("PlanText", "&Work mode:")},
    {PlanText::FirstGroupLabel, QT_TRANSLATE_NOOP("PlanText", "First &group:")},
    {PlanText::PreviewLabel, QT_TRANSLATE_NOOP("PlanText", "Preview:")},
    {PlanText::NoPlans, QT_TRANSLATE_NOOP("PlanText", "No channel plan is installed (folder %1).")},
    {PlanText::PlanDetails, QT_TRANSLATE_NOOP("PlanText", "%1, %2 channels, %3. Source: %4")},
    {PlanText::LicenceMenu, QT_TRANSLATE_NOOP("PlanText", "Licence &Plan")},
    {PlanText::LicenceNone, QT_TRANSLATE_NOOP("PlanText", "&None")},
    {PlanText::LicenceHeading, QT_TRANSLATE_NOOP("PlanText", "Outside the licence plan (%1 for CB, %2 for HF):")},
};
static_assert(IsCompleteTable(kPlanTexts));

} // namespace

QString Text(PlanText key, int language)
{
    return PickText("PlanText", kPlanTexts, key, language);
}
