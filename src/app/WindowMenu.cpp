/*
 * Fills the Window menu with the open child windows: `ListOpenWindows` hooks the menu's opening to
 * `refill`, which first deletes the entries it tagged last time and then adds a separator and one
 * checkable entry per child window, in creation order.
 */
#include "app/WindowMenu.h"

#include "i18n/Texts.h"

#include <QAction>
#include <QActionGroup>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMenu>
#include <QPointer>

namespace {
// Tags each action `refill` adds, so the next refill removes only those and leaves the fixed items
// alone.
constexpr const char* kListedProperty = "trkOpenWindowEntry";

void refill(QMenu& menu, QMdiArea& area)
{
    for (QAction* action : menu.actions()) {
        if (action->property(kListedProperty).toBool())
            delete action;
    }
    const QList<QMdiSubWindow*> windows = area.subWindowList(QMdiArea::CreationOrder);
    if (windows.isEmpty())
        return;
    QAction* separator = menu.addSeparator();
    separator->setProperty(kListedProperty, true);
    // The group belongs to the separator, so deleting the separator on the next refill deletes the
    // group too.
    auto* group = new QActionGroup(separator);
    int number = 1;
    for (QMdiSubWindow* sub : windows) {
        // Access keys 1..9 as desktop programs number their windows; the title keeps any "&" it has.
        QString caption = WithoutAccessKey(sub->windowTitle());
        // "A&B" becomes "A&&B" and shows its "&"; as third entry it reads "&3 A&&B".
        caption.replace(QLatin1Char('&'), QStringLiteral("&&"));
        // Windows from the tenth on get no access key.
        if (number <= 9)
            caption = QLatin1Char('&') + QString::number(number) + QLatin1Char(' ') + caption;
        QAction* entry = menu.addAction(caption);
        entry->setObjectName(QStringLiteral("mnuWindowEntry") + QString::number(number));
        entry->setProperty(kListedProperty, true);
        entry->setCheckable(true);
        entry->setChecked(sub == area.activeSubWindow());
        group->addAction(entry);
        // The guarded pointer turns null if the window closes while its entry lives, and the pick
        // then does nothing.
        QObject::connect(entry, &QAction::triggered, &area, [&area, window = QPointer<QMdiSubWindow>(sub)] {
            if (!window)
                return;
            if (window->isMinimized())
                window->showNormal();
            area.setActiveSubWindow(window);
            if (window->widget())
                window->widget()->setFocus();
        });
        ++number;
    }
}
} // namespace

void ListOpenWindows(QMenu& menu, QMdiArea& area)
{
    QObject::connect(&menu, &QMenu::aboutToShow, &area, [&menu, &area] { refill(menu, area); });
}
