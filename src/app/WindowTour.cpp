#include "app/WindowTour.h"

#include "app/ChildWindowFit.h"
#include "app/MainWindow.h"

#include <QAbstractButton>
#include <QAbstractScrollArea>
#include <QAbstractSpinBox>
#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QDialog>
#include <QElapsedTimer>
#include <QFile>
#include <QLabel>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QRegularExpression>
#include <QScreen>
#include <QScrollBar>
#include <QStyle>
#include <QStyleOptionComboBox>
#include <QTabBar>
#include <QTemporaryDir>
#include <QTimer>

#include <algorithm>

namespace {

constexpr int kDialogWaitMs = 5000;

QString describe(const QWidget* w)
{
    QString caption;
    if (const auto* label = qobject_cast<const QLabel*>(w))
        caption = label->text();
    else if (const auto* button = qobject_cast<const QAbstractButton*>(w))
        caption = button->text();
    return QStringLiteral("%1 (%2%3)")
        .arg(w->objectName().isEmpty() ? QStringLiteral("<no object name>") : w->objectName(),
             QLatin1String(w->metaObject()->className()),
             caption.isEmpty() ? QString() : QStringLiteral(" \"") + caption + QLatin1Char('"'));
}

// Inside a list, table or text view (but not inside the main window's child-window area,
// whose children are the windows being checked, nor inside the scroll area that holds a
// child window's controls: both are checked like any window).
bool insideScrolledView(const QWidget* w, const QWidget* top)
{
    for (const QWidget* p = w->parentWidget(); p && p != top; p = p->parentWidget()) {
        const auto* scroll = qobject_cast<const QAbstractScrollArea*>(p);
        if (scroll && !qobject_cast<const QMdiArea*>(scroll) && !IsWindowContent(scroll))
            return true;
    }
    return false;
}

// The part of `p` a user can bring into sight: its rectangle, or for a scroll area's
// viewport (and the scroll area) what its shown scroll bars reach.
QRect reachable(const QWidget& p)
{
    const QAbstractScrollArea* area = qobject_cast<const QAbstractScrollArea*>(&p);
    QRect room = area ? area->viewport()->geometry() : p.rect();
    if (!area) {
        area = qobject_cast<const QAbstractScrollArea*>(p.parentWidget());
        if (!area || area->viewport() != &p)
            return room;
    }
    const QScrollBar* across = area->horizontalScrollBar();
    const QScrollBar* down = area->verticalScrollBar();
    if (across->isVisibleTo(area))
        room.adjust(across->minimum() - across->value(), 0, across->maximum() - across->value(), 0);
    if (down->isVisibleTo(area))
        room.adjust(0, down->minimum() - down->value(), 0, down->maximum() - down->value());
    return room;
}

// The text a control shows cut at its edge: a one-line caption wider than the label, the
// value of a drop-down list wider than its field.
QString clippedText(const QWidget& w)
{
    if (const auto* label = qobject_cast<const QLabel*>(&w)) {
        if (label->wordWrap() || label->text().isEmpty() || Qt::mightBeRichText(label->text()))
            return {};
        QString shown = label->text();
        if (label->buddy())
            shown.remove(QRegularExpression(QStringLiteral("&(?!&)")));
        const int margins = 2 * (label->margin() + label->frameWidth()) + std::max(label->indent(), 0);
        const QRect room = label->contentsRect().adjusted(0, 0, -margins, 0);
        for (const QString& line : shown.split(QLatin1Char('\n')))
            if (label->fontMetrics().horizontalAdvance(line) > room.width() + 1)
                return line;
        return {};
    }
    if (const auto* combo = qobject_cast<const QComboBox*>(&w)) {
        if (combo->currentText().isEmpty())
            return {};
        QStyleOptionComboBox option;
        option.initFrom(combo);
        option.editable = combo->isEditable();
        const QRect field =
            combo->style()->subControlRect(QStyle::CC_ComboBox, &option, QStyle::SC_ComboBoxEditField, combo);
        if (combo->fontMetrics().horizontalAdvance(combo->currentText()) > field.width())
            return combo->currentText();
    }
    return {};
}

} // namespace

QStringList CutOffControls(QWidget& window)
{
    QStringList cut;
    QWidget* top = window.window();
    // A dialog lies on its screen whole, its buttons included.
    if (auto* dialog = qobject_cast<QDialog*>(&window); dialog && dialog->isWindow() && dialog->screen()) {
        const QRect screen = dialog->screen()->availableGeometry();
        const QRect frame = dialog->frameGeometry();
        if (!screen.contains(frame))
            cut << describe(dialog) + QStringLiteral(" (%1x%2 at %3,%4) does not fit the screen (%5x%6)")
                                          .arg(frame.width())
                                          .arg(frame.height())
                                          .arg(frame.x())
                                          .arg(frame.y())
                                          .arg(screen.width())
                                          .arg(screen.height());
    }
    for (QWidget* w : window.findChildren<QWidget*>()) {
        if (!w->isVisibleTo(top) || w->isWindow() || insideScrolledView(w, top))
            continue;
        // A tab bar sizes its own scroll arrows, narrower than a button's least size; a number
        // field its text inside its frame.
        if (qobject_cast<QTabBar*>(w->parentWidget()) || qobject_cast<QAbstractSpinBox*>(w->parentWidget()))
            continue;
        const bool control = w->focusPolicy() != Qt::NoFocus || qobject_cast<QLabel*>(w);
        if (!control || w->width() <= 0 || w->height() <= 0)
            continue;
        // A layout squeezes what it cannot place below the size a control needs to be read:
        // rows lower than their text, captions and values narrower than their words.
        const QSize least = w->minimumSizeHint();
        if (least.isValid() && !qobject_cast<QAbstractScrollArea*>(w)) {
            if (w->height() < least.height()) {
                cut << describe(w) + QStringLiteral(" is squeezed to %1 pixels high, it needs %2")
                                         .arg(w->height())
                                         .arg(least.height());
                continue;
            }
            if (w->width() < least.width()) {
                cut << describe(w) + QStringLiteral(" is squeezed to %1 pixels wide, it needs %2")
                                         .arg(w->width())
                                         .arg(least.width());
                continue;
            }
        }
        if (const QString clipped = clippedText(*w); !clipped.isEmpty()) {
            cut << describe(w) + QStringLiteral(" shows \"") + clipped + QStringLiteral("\" clipped");
            continue;
        }
        // The control's rectangle in each ancestor's coordinates must lie inside that ancestor.
        QRect r = w->rect();
        const QWidget* child = w;
        for (QWidget* p = w->parentWidget(); p; child = p, p = p->parentWidget()) {
            r.translate(child->pos());
            const QRect visible = reachable(*p);
            if (!visible.contains(r)) {
                cut << describe(w) + QStringLiteral(" is cut off by ") + describe(p);
                break;
            }
            // Scrolled to, it lies in the view; what the view cannot hold at once it shows a
            // part at a time.
            if (const auto* area = qobject_cast<const QAbstractScrollArea*>(p)) {
                const QRect view = area->viewport()->geometry();
                r.setSize(r.size().boundedTo(view.size()));
                r.moveLeft(std::clamp(r.left(), view.left(), view.right() - r.width() + 1));
                r.moveTop(std::clamp(r.top(), view.top(), view.bottom() - r.height() + 1));
            }
            if (p->isWindow())
                break;
        }
    }
    return cut;
}

QStringList VisitEveryWindow(MainWindow& main, const std::function<void(QWidget& window, const QString& name)>& visit)
{
    QStringList missed;
    visit(main, main.objectName());
    for (const ChildKind kind : main.childKinds()) {
        main.CloseOtherWindows();
        main.ShowChildWindow(kind);
        QApplication::processEvents();
        QWidget* window = main.childWindow(kind);
        if (!window) {
            missed << ChildWindowName(kind);
            continue;
        }
        visit(*window, ChildWindowName(kind));
    }
    // Each dialog is visited while it is up, then closed; `open` returns once it is.
    const auto visitModal = [&](const QString& opener, const std::function<void()>& open) {
        bool seen = false;
        QTimer poll;
        QElapsedTimer waited;
        waited.start();
        poll.setInterval(10);
        QObject::connect(&poll, &QTimer::timeout, &poll, [&] {
            QWidget* modal = QApplication::activeModalWidget();
            if (modal && modal != &main && modal->isVisible()) {
                poll.stop();
                seen = true;
                QApplication::processEvents();
                visit(*modal, modal->objectName());
                if (auto* dialog = qobject_cast<QDialog*>(modal))
                    dialog->reject();
                else
                    modal->close();
            } else if (waited.elapsed() > kDialogWaitMs) {
                poll.stop();
            }
        });
        poll.start();
        open();
        poll.stop();
        if (!seen)
            missed << opener;
    };
    for (QAction* action : main.dialogActions())
        visitModal(action->objectName(), [action] { action->trigger(); });
    // Another program's channel list, read from a file of the tour's own: a CHIRP list goes
    // straight to the import report, a spreadsheet first to the choice of its columns.
    const QTemporaryDir lists;
    const std::pair<const char*, QByteArray> files[] = {
        {"FrmImportForeign", "Location,Name,Frequency,Duplex,Offset,Tone,rToneFreq,cToneFreq,DtcsCode,DtcsPolarity,"
                             "RxDtcsCode,CrossMode,Mode,TStep,Skip,Power,Comment\n"
                             "1,Net,27.185000,,0.000000,TSQL,88.5,88.5,023,NN,023,Tone->Tone,FM,5.00,,,\n"
                             "2,,145.500000,,0.000000,,88.5,88.5,023,NN,023,Tone->Tone,FM,5.00,,,\n"},
        {"FrmColumnMap", "Kanal;Frequenz;Bemerkung\n1;27,185;Club\n2;28,405;Relais\n"},
    };
    for (const auto& [name, bytes] : files) {
        const QString path = lists.filePath(QLatin1String(name) + QStringLiteral(".csv"));
        QFile file(path);
        if (!lists.isValid() || !file.open(QIODevice::WriteOnly) || file.write(bytes) != bytes.size()) {
            missed << QLatin1String(name);
            continue;
        }
        file.close();
        visitModal(QLatin1String(name), [&main, path] { main.importChannelsFrom(path); });
    }
    return missed;
}
