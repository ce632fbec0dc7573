#include "editors/channels/FrequencyEditor.h"

#include <QKeyEvent>
#include <QMouseEvent>

namespace {
constexpr int kMaxFrequencyChars = 7;
}

FrequencyEditor::FrequencyEditor(QWidget* parent) : QLineEdit(parent)
{
    setObjectName(QStringLiteral("FrequencyEditor"));
    setMaxLength(kMaxFrequencyChars);
    setAlignment(Qt::AlignCenter);
    setContextMenuPolicy(Qt::NoContextMenu);
    setDragEnabled(false);
    setAcceptDrops(false);
    // An input method could commit any text past the key filter.
    setAttribute(Qt::WA_InputMethodEnabled, false);
}

bool FrequencyEditor::IsAcceptedCharacter(QChar c)
{
    const ushort u = c.unicode();
    return (u >= '0' && u <= '9') || u == '.' || u < 32 || u == 127;
}

void FrequencyEditor::keyPressEvent(QKeyEvent* event)
{
    if (event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter) {
        emit enterPressed();
        return;
    }
    if (event->key() == Qt::Key_Escape) {
        emit escapePressed();
        return;
    }
    // Left to the line edit, these would pass on to the grid below, which would move its
    // cursor away from the row being typed into.
    switch (event->key()) {
    case Qt::Key_Up:
    case Qt::Key_Down:
    case Qt::Key_PageUp:
    case Qt::Key_PageDown:
        emit movePressed(event->key());
        return;
    default:
        break;
    }
    // The clipboard would bring in text the key filter never saw.
    if (event->matches(QKeySequence::Paste) || event->matches(QKeySequence::Copy) || event->matches(QKeySequence::Cut))
        return;
    // Only typed characters are filtered: with Ctrl held some platforms report the letter
    // itself as the text ("a" for Ctrl+A), which is a command to the line edit.
    const bool command = event->modifiers() & (Qt::ControlModifier | Qt::MetaModifier);
    for (const QChar c : event->text())
        if (!command && !IsAcceptedCharacter(c))
            return;
    QLineEdit::keyPressEvent(event);
}

void FrequencyEditor::mousePressEvent(QMouseEvent* event)
{
    // The middle button pastes the X selection.
    if (event->button() == Qt::MiddleButton || event->button() == Qt::RightButton)
        return;
    QLineEdit::mousePressEvent(event);
}

void FrequencyEditor::mouseReleaseEvent(QMouseEvent* event)
{
    if (event->button() == Qt::MiddleButton || event->button() == Qt::RightButton)
        return;
    QLineEdit::mouseReleaseEvent(event);
}
