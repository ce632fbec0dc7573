#pragma once

#include "session/ChannelGridController.h"

#include <optional>

#include <QObject>

class ChannelGridView;
class FrequencyEditor;
class UserPrompt;

// Typing a frequency in place: the editor laid over the grid cell of the row it edits,
// following it when the grid scrolls or takes a new size, and what becomes of the text.
// Leaving the editor in any way stores it; a refused text is told about and waits in the
// editor on its own row, and only Escape throws it away.
class ChannelCellEditor final : public QObject {
    Q_OBJECT
public:
    ChannelCellEditor(ChannelGridController& controller, UserPrompt& prompt, ChannelGridView& grid);

    FrequencyEditor* lineEdit() const { return line_; }
    bool isOpen() const;
    // From when the window stands until it goes: leaving the editor stores it, and a stored
    // text is shown in every panel.
    void start();
    void stop();

    // Opens the editor on the cursor's row with the row's text, or with `typed` as the start
    // of a new text.
    void open(const QString& typed, bool startTyping);
    // Stores what the editor holds; nothing when it is closed. False when the text was
    // refused: it is then back in the editor on its own row, after the message, and the
    // caller leaves what it was about to do.
    bool commit();
    // What was being typed is dropped, unstored (the document it was meant for is gone).
    void discard();
    void clear();

signals:
    // A typed frequency was stored: its rows are shown again, then its undo step announced.
    void rowsStored(const GridRows& rows);
    void edited(const QString& step);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void nextLine();
    void nextCol();
    void cancel();
    // A refused text in the editor is told about and kept there for correction.
    bool keepRejectedText();
    // Shows text in the editor on the row it was typed on, with the cursor there.
    void reopen(const QString& text);
    void place();
    void onCellEntered(int tableRow, int tableColumn);
    void tell(const std::optional<GridNotice>& notice);

    ChannelGridController& controller_;
    UserPrompt& prompt_;
    ChannelGridView& grid_;
    QObject* viewport_ = nullptr; // the grid's viewport, which this watches
    FrequencyEditor* line_ = nullptr;
    bool live_ = false;
    bool committing_ = false;
    QMetaObject::Connection focusWatch_;
};
