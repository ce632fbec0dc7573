#include "i18n/EditTexts.h"

#include "i18n/TextTable.h"
#include "i18n/Texts.h"

namespace {

constexpr TextEntry<EditText> kEditTexts[] = {
    {EditText::Undo, "&Undo", "撤销(&U)"},
    {EditText::Redo, "&Redo", "重做(&R)"},
    {EditText::UndoStep, "&Undo %1", "撤销 %1(&U)"},
    {EditText::RedoStep, "&Redo %1", "重做 %1(&R)"},
    {EditText::Frequency, "frequency of %1", "%1 的频率"},
    {EditText::FieldOf, "%1 of %2", "%2 的 %1"},
    {EditText::WorkMode, "work mode", "工作模式"},
    {EditText::WorkGroup, "Work Group of %1", "%1 的工作组"},
    {EditText::DtmfCode, "DTMF %1", "DTMF %1"},
    {EditText::RogerStep, "roger beep %1 step %2", "RB音 %1 第 %2 个音"},
    {EditText::RogerSetting, "%1 of roger beep %2", "RB音 %2 的 %1"},
    {EditText::RogerShown, "roger beep %1 as its lists show it", "RB音 %1 按列表所示"},
};
static_assert(IsCompleteTable(kEditTexts));

} // namespace

QString Text(EditText key, int language)
{
    return PickText(kEditTexts, key, language);
}

QString StepName(EditText key, int language, const QString& first, const QString& second)
{
    QString text = Text(key, language);
    // Replaced in one pass, so a name that itself holds "%2" stays as it is.
    text.replace(QStringLiteral("%1"), QStringLiteral("\x01"));
    text.replace(QStringLiteral("%2"), second);
    text.replace(QStringLiteral("\x01"), first);
    return text;
}

QString WorkModeText(int mode)
{
    return mode == 1 ? QStringLiteral("HF") : QStringLiteral("CB");
}

QString GroupPlaceText(int mode, const QString& groupLetter)
{
    return WorkModeText(mode) + QLatin1Char(' ') + groupLetter;
}

QString ChannelPlaceText(int mode, const QString& groupLetter, const QString& channelName)
{
    return GroupPlaceText(mode, groupLetter) + QLatin1Char(' ') + channelName;
}
