#include "i18n/DesktopTexts.h"

#include "i18n/TextTable.h"

#include <QStringList>

namespace {

constexpr TextEntry<DesktopText> kDesktopTexts[] = {
    {DesktopText::ThemeMenu, QT_TRANSLATE_NOOP("DesktopText", "&Theme")},
    {DesktopText::ThemeSystem, QT_TRANSLATE_NOOP("DesktopText", "&System")},
    {DesktopText::ThemeLight, QT_TRANSLATE_NOOP("DesktopText", "&Light")},
    {DesktopText::ThemeDark, QT_TRANSLATE_NOOP("DesktopText", "&Dark")},
    {DesktopText::ChartName, QT_TRANSLATE_NOOP("DesktopText", "Roger beep chart")},
    {DesktopText::ChartFrequencyAxis, QT_TRANSLATE_NOOP("DesktopText", "Hz")},
    {DesktopText::ChartTimeAxis, QT_TRANSLATE_NOOP("DesktopText", "ms")},
    {DesktopText::ChartStepTone, QT_TRANSLATE_NOOP("DesktopText", "Step %1: %2 Hz for %3 ms")},
    {DesktopText::ChartStepPause, QT_TRANSLATE_NOOP("DesktopText", "Step %1: pause of %3 ms")},
    {DesktopText::ChartEmpty, QT_TRANSLATE_NOOP("DesktopText", "No tone in this sequence")},
    {DesktopText::GridRow, QT_TRANSLATE_NOOP("DesktopText", "Channel %1, %2 MHz, %3, %4")},
    {DesktopText::GridRowEmpty, QT_TRANSLATE_NOOP("DesktopText", "Channel %1, free")},
    {DesktopText::GridToneHz, QT_TRANSLATE_NOOP("DesktopText", "tone %1 Hz")},
    {DesktopText::GridToneCode, QT_TRANSLATE_NOOP("DesktopText", "code %1")},
    {DesktopText::GridToneOff, QT_TRANSLATE_NOOP("DesktopText", "no tone")},
    {DesktopText::RogerStepList, QT_TRANSLATE_NOOP("DesktopText", "%1 %2")},
    {DesktopText::StoredValues,
     QT_TRANSLATE_NOOP(
         "DesktopText",
         "Stored values without an item in the lists (shown, drawn and played as the lists show them): %1")},
    {DesktopText::StoredRecycle, QT_TRANSLATE_NOOP("DesktopText", "Recycle %1")},
    {DesktopText::StoredInterTime, QT_TRANSLATE_NOOP("DesktopText", "Inter Time %1 ms")},
    {DesktopText::StoredLength, QT_TRANSLATE_NOOP("DesktopText", "step %1 length %2 ms")},
    {DesktopText::StoredFrequency, QT_TRANSLATE_NOOP("DesktopText", "step %1 frequency %2 Hz")},
    {DesktopText::RecentFilesMenu, QT_TRANSLATE_NOOP("DesktopText", "Recent &Files")},
    {DesktopText::RecentFileMissing,
     QT_TRANSLATE_NOOP("DesktopText", "%1 no longer exists; it has been taken off the recent files.")},
};
static_assert(IsCompleteTable(kDesktopTexts));

} // namespace

QString Text(DesktopText key, int language)
{
    return PickText("DesktopText", kDesktopTexts, key, language);
}

QString FillText(DesktopText key, int language, const QStringList& values)
{
    const QString text = Text(key, language);
    QString out;
    for (qsizetype i = 0; i < text.size(); ++i) {
        if (text.at(i) == QLatin1Char('%') && i + 1 < text.size() && text.at(i + 1) >= QLatin1Char('1') &&
            text.at(i + 1) <= QLatin1Char('9')) {
            out += values.value(text.at(i + 1).digitValue() - 1);
            ++i;
        } else {
            out += text.at(i);
        }
    }
    return out;
}
