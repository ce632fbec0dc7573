#include "editors/channels/ChannelGridItems.h"

#include "document/ModulationNames.h"
#include "document/ToneCodes.h"
#include "files/ChannelPlanLoad.h"
#include "i18n/DesktopTexts.h"
#include "rules/ChannelRules.h"
#include "session/ChannelGridController.h"
#include "settings/Settings.h"

#include <QApplication>
#include <QStyle>

namespace {
// "C_001(67.0Hz)" reads "tone 67.0 Hz", "D_104(754N)" reads "code 754N".
QString toneWords(int code, int language)
{
    if (code <= 0 || code >= kToneCodeCount)
        return Text(DesktopText::GridToneOff, language);
    const QString text = ToneCodeText(code);
    const qsizetype open = text.indexOf(QLatin1Char('('));
    const qsizetype close = text.lastIndexOf(QLatin1Char(')'));
    QString inner = open >= 0 && close > open ? text.mid(open + 1, close - open - 1) : text;
    if (inner.endsWith(QStringLiteral("Hz"))) {
        inner.chop(2);
        return FillText(DesktopText::GridToneHz, language, {inner});
    }
    return FillText(DesktopText::GridToneCode, language, {inner});
}
} // namespace

void FixedColumnDelegate::initStyleOption(QStyleOptionViewItem* option, const QModelIndex& index) const
{
    QStyledItemDelegate::initStyleOption(option, index);
    option->backgroundBrush = option->palette.button();
    option->palette.setBrush(QPalette::Text, option->palette.buttonText());
}

ChannelGridItem::ChannelGridItem(const PlanLibrary& plans, const AppSettings& settings,
                                 const ChannelGridController& grid, int row)
    : plans_(plans), settings_(settings), grid_(grid), row_(row)
{
}

QVariant ChannelGridItem::data(int role) const
{
    if (role == Qt::AccessibleTextRole)
        return ChannelRowText(grid_, row_, text());
    if (role == Qt::ToolTipRole || role == Qt::DecorationRole) {
        // A channel outside the licence plan is marked and says why; it is a warning only.
        const ChannelRecord* ch = grid_.rowChannel(row_);
        const QString why = ch ? LicenceReason(*ch, grid_.document().Data, grid_.mode(), plans_, settings_.LicencePlan,
                                               grid_.language())
                               : QString();
        if (!why.isEmpty())
            return role == Qt::ToolTipRole
                       ? QVariant(why)
                       : QVariant(QApplication::style()->standardIcon(QStyle::SP_MessageBoxWarning));
    }
    return QTableWidgetItem::data(role);
}

QString ChannelRowText(const ChannelGridController& grid, int row, const QString& frequencyText)
{
    const int language = grid.language();
    const QString name = grid.rowName(row);
    const ChannelRecord* ch = grid.rowChannel(row);
    if (!ch || frequencyText.isEmpty())
        return FillText(DesktopText::GridRowEmpty, language, {name});
    return FillText(DesktopText::GridRow, language,
                    {name, frequencyText, ModeName(ch->Modulation), toneWords(ch->TsqCode, language)});
}
