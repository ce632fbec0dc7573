#include "i18n/EditTexts.h"

#include "i18n/TextTable.h"
#include "i18n/Texts.h"

namespace {

constexpr TextEntry<EditText> kEditTexts[] = {
    {EditText::Undo, QT_TRANSLATE_NOOP("EditText", "&Undo")},
    {EditText::Redo, QT_TRANSLATE_NOOP("EditText", "&Redo")},
    {EditText::UndoStep, QT_TRANSLATE_NOOP("EditText", "&Undo %1")},
    {EditText::RedoStep, QT_TRANSLATE_NOOP("EditText", "&Redo %1")},
    {EditText::Frequency, QT_TRANSLATE_NOOP("EditText", "frequency of %1")},
    {EditText::FieldOf, QT_TRANSLATE_NOOP("EditText", "%1 of %2")},
    {EditText::WorkMode, QT_TRANSLATE_NOOP("EditText", "work mode")},
    {EditText::WorkGroup, QT_TRANSLATE_NOOP("EditText", "Work Group of %1")},
    {EditText::DtmfCode, QT_TRANSLATE_NOOP("EditText", "DTMF %1")},
    {EditText::RogerStep, QT_TRANSLATE_NOOP("EditText", "roger beep %1 step %2")},
    {EditText::RogerSetting, QT_TRANSLATE_NOOP("EditText", "%1 of roger beep %2")},
    {EditText::RogerShown, QT_TRANSLATE_NOOP("EditText", "roger beep %1 as its lists show it")},
};
static_assert(IsCompleteTable(kEditTexts));

} // namespace

QString Text(EditText key, int language)
{
    return PickText("EditText", kEditTexts, key, language);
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
