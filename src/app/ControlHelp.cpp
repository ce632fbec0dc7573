/*
 * Gives the captions, buttons, group boxes and tabs of a window tooltips from AbbreviationTip on
 * their visible text. A caption's tip also goes to its buddy control.
 */
#include "app/ControlHelp.h"

#include "i18n/TooltipTexts.h"

#include <QAbstractButton>
#include <QGroupBox>
#include <QLabel>
#include <QTabBar>
#include <QWidget>

namespace {
void addTip(QWidget* widget, const QString& tip)
{
    // The tip is set only where none exists, so a hand-written tooltip stays, and a second run
    // changes nothing. An empty tip (no abbreviation) is skipped.
    if (widget && !tip.isEmpty() && widget->toolTip().isEmpty())
        widget->setToolTip(tip);
}
} // namespace

void ExplainAbbreviations(QWidget& window, int language)
{
    for (QLabel* label : window.findChildren<QLabel*>()) {
        const QString tip = AbbreviationTip(label->text(), language);
        addTip(label, tip);
        addTip(label->buddy(), tip);
    }
    for (QAbstractButton* button : window.findChildren<QAbstractButton*>())
        addTip(button, AbbreviationTip(button->text(), language));
    for (QGroupBox* group : window.findChildren<QGroupBox*>())
        addTip(group, AbbreviationTip(group->title(), language));
    for (QTabBar* tabs : window.findChildren<QTabBar*>())
        for (int i = 0; i < tabs->count(); ++i)
            if (tabs->tabToolTip(i).isEmpty())
                tabs->setTabToolTip(i, AbbreviationTip(tabs->tabText(i), language));
}
