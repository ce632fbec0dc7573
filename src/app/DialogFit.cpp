#include "app/DialogFit.h"

#include "app/ChildWindowFit.h"

#include <QApplication>
#include <QDialog>
#include <QEvent>
#include <QScreen>
#include <QStyle>
#include <QTimer>

#include <algorithm>

namespace {

constexpr const char* kFitName = "trkDialogFit";
// Room for the window manager's frame around a dialog, beside its title bar.
constexpr int kFrameRoom = 8;

// Qt's own dialogs, whose class names start with "Q", lay themselves out.
bool isProgramDialog(const QObject* object)
{
    return qobject_cast<const QDialog*>(object) && object->metaObject()->className()[0] != 'Q';
}

QRect roomOf(const QWidget& dialog)
{
    const QWidget* anchor = dialog.parentWidget() ? dialog.parentWidget()->window() : &dialog;
    const QScreen* screen = anchor->screen() ? anchor->screen() : QGuiApplication::primaryScreen();
    if (!screen)
        return {};
    const int title = dialog.style()->pixelMetric(QStyle::PM_TitleBarHeight, nullptr, &dialog);
    return screen->availableGeometry().adjusted(kFrameRoom, title + kFrameRoom, -kFrameRoom, -kFrameRoom);
}

// Over the middle of the window it belongs to, as far as the screen lets it.
void placeOnScreen(QDialog& dialog, const QRect& room)
{
    QRect placed(QPoint(), dialog.size());
    const QWidget* parent = dialog.parentWidget() ? dialog.parentWidget()->window() : nullptr;
    placed.moveCenter(parent ? parent->geometry().center() : room.center());
    placed.moveRight(std::min(placed.right(), room.right()));
    placed.moveBottom(std::min(placed.bottom(), room.bottom()));
    placed.moveLeft(std::max(placed.left(), room.left()));
    placed.moveTop(std::max(placed.top(), room.top()));
    if (!room.contains(dialog.geometry()))
        dialog.move(placed.topLeft());
}

void fitToScreen(QDialog& dialog)
{
    const QRect room = roomOf(dialog);
    if (room.isEmpty())
        return;
    const QSize wanted = dialog.size().expandedTo(dialog.sizeHint());
    if (wanted.width() <= room.width() && wanted.height() <= room.height()) {
        placeOnScreen(dialog, room);
        return;
    }
    // Moving the controls into the scroll area takes the focus from the one that has it.
    QWidget* focus = dialog.focusWidget();
    ScrollContent(dialog);
    if (focus)
        focus->setFocus();
    // The controls come back into sight in the scroll area once the dialog is up, and only
    // then does the dialog's least size become the scroll area's: it takes its room then.
    const auto fit = [&dialog, wanted, room] {
        dialog.resize(wanted.boundedTo(room.size()).expandedTo(dialog.minimumSize()));
        placeOnScreen(dialog, room);
    };
    fit();
    QTimer::singleShot(0, &dialog, fit);
}

class DialogFit final : public QObject {
public:
    explicit DialogFit(QObject* parent) : QObject(parent) { setObjectName(QLatin1String(kFitName)); }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (event->type() == QEvent::Show && isProgramDialog(watched) && static_cast<QWidget*>(watched)->isWindow())
            fitToScreen(*static_cast<QDialog*>(watched));
        return false;
    }
};

} // namespace

void FitDialogsToScreen()
{
    if (!qApp || qApp->findChild<DialogFit*>(QLatin1String(kFitName), Qt::FindDirectChildrenOnly))
        return;
    qApp->installEventFilter(new DialogFit(qApp));
}
