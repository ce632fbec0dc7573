#include "i18n/DiffTexts.h"

#include "i18n/TextTable.h"
#include "i18n/Texts.h"

namespace {

constexpr TextEntry<DiffText> kDiffTexts[] = {
    {DiffText::ModeCB, QT_TRANSLATE_NOOP("DiffText", "CB")},
    {DiffText::ModeHF, QT_TRANSLATE_NOOP("DiffText", "HF")},
    {DiffText::ChannelNone,
     QT_TRANSLATE_NOOP3("DiffText", "(none)", "a channel one of the two documents does not have")},
    {DiffText::Empty, QT_TRANSLATE_NOOP("DiffText", "(empty)")},
    {DiffText::WorkMode, QT_TRANSLATE_NOOP("DiffText", "Work mode")},
    {DiffText::Frequency, QT_TRANSLATE_NOOP("DiffText", "frequency")},
    {DiffText::InUse, QT_TRANSLATE_NOOP("DiffText", "in use")},
    {DiffText::EncCode, QT_TRANSLATE_NOOP("DiffText", "encode tone")},
    {DiffText::GroupName, QT_TRANSLATE_NOOP("DiffText", "name")},
    {DiffText::WorkChx, QT_TRANSLATE_NOOP("DiffText", "Work CHX")},
    {DiffText::MemChx, QT_TRANSLATE_NOOP("DiffText", "MEM CHX")},
    {DiffText::ModeEnable, QT_TRANSLATE_NOOP("DiffText", "%1 Enable")},
    {DiffText::Seconds, QT_TRANSLATE_NOOP("DiffText", "%1s")},
    {DiffText::WorkModeValid, QT_TRANSLATE_NOOP("DiffText", "Work mode valid")},
    {DiffText::OptWorkMode, QT_TRANSLATE_NOOP("DiffText", "Option work mode")},
    {DiffText::Vox, QT_TRANSLATE_NOOP("DiffText", "VOX")},
    {DiffText::ChannelMode, QT_TRANSLATE_NOOP("DiffText", "Channel mode")},
    {DiffText::MemMenu, QT_TRANSLATE_NOOP("DiffText", "MEM menu")},
    {DiffText::MenuPage, QT_TRANSLATE_NOOP("DiffText", "Menu page")},
    {DiffText::Rtix, QT_TRANSLATE_NOOP("DiffText", "Rtix")},
    {DiffText::Ttix, QT_TRANSLATE_NOOP("DiffText", "Ttix")},
    {DiffText::DtmfCode, QT_TRANSLATE_NOOP("DiffText", "DTMF %1")},
    {DiffText::RogerBeep, QT_TRANSLATE_NOOP("DiffText", "Roger beep %1")},
    {DiffText::RogerBeepStep, QT_TRANSLATE_NOOP("DiffText", "Roger beep %1 step %2")},
    {DiffText::ModelName, QT_TRANSLATE_NOOP("DiffText", "Model name")},
    {DiffText::ModelShort, QT_TRANSLATE_NOOP("DiffText", "Model short name")},
    {DiffText::ModelCode, QT_TRANSLATE_NOOP("DiffText", "Model code")},
    {DiffText::ModelKind, QT_TRANSLATE_NOOP("DiffText", "Model kind")},
    {DiffText::ModelBand, QT_TRANSLATE_NOOP("DiffText", "Model band")},
    {DiffText::CreateDate, QT_TRANSLATE_NOOP("DiffText", "Create date")},
    {DiffText::SoftVersion, QT_TRANSLATE_NOOP("DiffText", "Software version")},
};
static_assert(IsCompleteTable(kDiffTexts));

} // namespace

QString Text(DiffText key, int language)
{
    return PickText("DiffText", kDiffTexts, key, language);
}
