#pragma once

#include "tone/RogerPlayback.h"

#include <QWidget>

#include <array>
#include <optional>

class DocumentEditor;
class QComboBox;
class QLabel;
class QPushButton;
class QTabBar;
class TonePlayer;
struct RadioDocument;

// The drawing surface with one bar per step of the current sequence: the bars keep their
// own geometry inside the plot area; a frequency axis (Hz) to its left, a time axis (ms)
// below it and the step numbers above the bars stand in the margins around it. Colours
// come from the palette; each bar's tooltip names its step.
class RogerChart final : public QWidget {
    Q_OBJECT
public:
    RogerChart(const RadioDocument& doc, const int& current, int language, QWidget* parent = nullptr);
    // The margin around the bars inside the plot area: 50 twips, about 3 pixels.
    static constexpr int kMargin = 3;
    // Where the bars are drawn, in the chart's coordinates.
    QRect plotArea() const;
    // The chart's size for a plot area of the given size.
    QSize sizeForPlot(QSize plot) const;
    // "Step 2: 800 Hz for 40 ms" for the bar under x, empty where there is none.
    QString stepTipAt(int x) const;
    // Every step in words, for a screen reader; set whenever the chart is drawn.
    QString describe() const;

protected:
    void paintEvent(QPaintEvent* event) override;
    bool event(QEvent* event) override;

private:
    QMargins axisMargins() const;

    const RadioDocument& doc_;
    const int& current_;
    int language_;
};

// FrmToneTips: the eight roger-beep sequences, drawn as a chart and played through the tone
// player. Changes are stored at once; a change that would leave no sequence defined while
// one is defined is refused.
class RogerBeepWindow final : public QWidget {
    Q_OBJECT
public:
    // The window owns the player.
    RogerBeepWindow(DocumentEditor& editor, TonePlayer* player, QWidget* parent = nullptr);
    ~RogerBeepWindow() override;

    int currentSequence() const { return current_; }
    void play();
    void stop();
    // Shows the document again after it was replaced under the window (Undo, Redo); nothing
    // is written back.
    void reloadFromDocument();

private:
    // Brings the current sequence on show; `step` names the undo step of what that stores
    // (empty as the window opens).
    void showSequence(const QString& step);
    // The selectors and the chart from the current sequence, as they are stored.
    void showStoredValues();
    void fillSequence();
    // Undo step names: "roger beep 2 step 4", "Recycle Times of roger beep 2".
    QString stepName(int step) const;
    QString settingName(int caption) const;
    void recycleChosen(int index);
    void lengthChosen(int step, int index);
    void playbackEnded();
    const RogerSeqEntry& sequence() const;

    DocumentEditor& editor_;
    TonePlayer* player_;
    int language_;
    int current_ = 1;
    QTabBar* tabs_ = nullptr;
    QComboBox* recycle_ = nullptr;
    QComboBox* interTime_ = nullptr;
    std::array<QComboBox*, 14> freq_{};
    std::array<QComboBox*, 14> length_{};
    RogerChart* chart_ = nullptr;
    QPushButton* play_ = nullptr;
    QPushButton* stop_ = nullptr;
    QLabel* storedValues_ = nullptr; // the stored values the lists cannot show
    QLabel* notice_ = nullptr;
    std::optional<RogerPlayback> playback_;
    bool stopRequested_ = true;
};
