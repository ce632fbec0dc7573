#include "i18n/DesktopTexts.h"

#include "i18n/TextTable.h"

#include <QStringList>

namespace {

constexpr TextEntry<DesktopText> kDesktopTexts[] = {
    {DesktopText::ThemeMenu, "&Theme", "主题(&T)"},
    {DesktopText::ThemeSystem, "&System", "跟随系统(&S)"},
    {DesktopText::ThemeLight, "&Light", "浅色(&L)"},
    {DesktopText::ThemeDark, "&Dark", "深色(&D)"},
    {DesktopText::ChartName, "Roger beep chart", "RB音图表"},
    {DesktopText::ChartFrequencyAxis, "Hz", "Hz"},
    {DesktopText::ChartTimeAxis, "ms", "ms"},
    {DesktopText::ChartStepTone, "Step %1: %2 Hz for %3 ms", "第 %1 个音：%2 Hz，%3 ms"},
    {DesktopText::ChartStepPause, "Step %1: pause of %3 ms", "第 %1 个音：静音 %3 ms"},
    {DesktopText::ChartEmpty, "No tone in this sequence", "此序列没有音"},
    {DesktopText::GridRow, "Channel %1, %2 MHz, %3, %4", "信道 %1，%2 MHz，%3，%4"},
    {DesktopText::GridRowEmpty, "Channel %1, free", "信道 %1，空闲"},
    {DesktopText::GridToneHz, "tone %1 Hz", "亚音 %1 Hz"},
    {DesktopText::GridToneCode, "code %1", "数字亚音 %1"},
    {DesktopText::GridToneOff, "no tone", "无亚音"},
    {DesktopText::RogerStepList, "%1 %2", "%1 %2"},
    {DesktopText::StoredValues,
     "Stored values without an item in the lists (shown, drawn and played as the lists show them): %1",
     "列表中没有对应项的存储值（按列表所示显示、绘图和播放）：%1"},
    {DesktopText::StoredRecycle, "Recycle %1", "循环次数 %1"},
    {DesktopText::StoredInterTime, "Inter Time %1 ms", "间隔时间 %1 ms"},
    {DesktopText::StoredLength, "step %1 length %2 ms", "第 %1 个音时长 %2 ms"},
    {DesktopText::StoredFrequency, "step %1 frequency %2 Hz", "第 %1 个音频率 %2 Hz"},
    {DesktopText::RecentFilesMenu, "Recent &Files", "最近的文件(&F)"},
    {DesktopText::RecentFileMissing, "%1 no longer exists; it has been taken off the recent files.",
     "%1 已不存在，已从最近的文件中删除。"},
};
static_assert(IsCompleteTable(kDesktopTexts));

} // namespace

QString Text(DesktopText key, int language)
{
    return PickText(kDesktopTexts, key, language);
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
