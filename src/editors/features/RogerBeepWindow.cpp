/*
 * Builds the roger-beep window and the chart that draws its current sequence. The window keeps
 * `current_`, the selected sequence counted from 1, and RogerChart holds a reference to that same
 * int and to the document, so every repaint draws whatever tab is selected without being told.
 * Each pick in a list goes straight to the DocumentEditor, which stores it or refuses it; the
 * window then shows again what is stored and repaints the chart. Switching tabs first has the
 * editor bring the new sequence on show, then refills the lists. Play hands the TonePlayer a
 * callback that pulls the next tone from a RogerPlayback, with `stopRequested_` as the shared flag
 * that Stop, the end of playback and the destructor set.
 */
#include "editors/features/RogerBeepWindow.h"

#include "document/DataRecord.h"
#include "editors/features/FeatureForm.h"
#include "i18n/DesktopTexts.h"
#include "i18n/EditTexts.h"
#include "i18n/FeatureTexts.h"
#include "i18n/Texts.h"
#include "rules/RogerBeepRules.h"
#include "session/DocumentEditor.h"
#include "session/DocumentEvents.h"
#include "tone/TonePlayer.h"

#include <QComboBox>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QHelpEvent>
#include <QLabel>
#include <QPainter>
#include <QPushButton>
#include <QTabBar>
#include <QToolTip>
#include <QVBoxLayout>

namespace {
// Step captions follow kCaptionFirstStep in order: step s uses kCaptionFirstStep + s - 1, so steps
// 1 to 14 take 29100 to 29113.
constexpr int kCaptionWindow = 29000, kCaptionTab = 29001, kCaptionRecycle = 29002, kCaptionInterTime = 29003,
              kCaptionFrequency = 29004, kCaptionLength = 29005, kCaptionPlay = 29006, kCaptionStop = 29007,
              kCaptionFirstStep = 29100;
// Two blocks of seven rows give the 14 steps, one for each slot of `freq_` and `length_`.
constexpr int kStepsPerBlock = 7;

// With a buddy, the label's mnemonic moves the focus to that list.
QLabel* rightAligned(const QString& text, QWidget* buddy = nullptr)
{
    auto* label = new QLabel(text);
    label->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    if (buddy)
        label->setBuddy(buddy);
    return label;
}
} // namespace

// `doc` and `current` are kept as references, so both must outlive the chart; the minimum size is
// a 300×60 plot grown by the axis margins.
RogerChart::RogerChart(const RadioDocument& doc, const int& current, int language, QWidget* parent)
    : QWidget(parent), doc_(doc), current_(current), language_(language)
{
    setObjectName(QStringLiteral("rogerChart"));
    setMinimumSize(sizeForPlot(QSize(300, 60)));
    setAutoFillBackground(false);
    setAccessibleName(Text(DesktopText::ChartName, language_));
    setAccessibleDescription(describe());
}

// The margins depend on the font: the left one is the width of "2500", plus the 4-pixel tick, plus
// a 4-pixel gap.
QMargins RogerChart::axisMargins() const
{
    const QFontMetrics fm = fontMetrics();
    const int tick = 4;
    // Left: the widest frequency label; top: the step numbers and "Hz"; bottom: the time labels.
    return QMargins(fm.horizontalAdvance(QStringLiteral("2500")) + tick + 4, fm.height() + 2, fm.height() / 2 + 2,
                    fm.height() + tick + 2);
}

QRect RogerChart::plotArea() const
{
    return rect().marginsRemoved(axisMargins());
}

QSize RogerChart::sizeForPlot(QSize plot) const
{
    const QMargins m = axisMargins();
    return plot.grownBy(m);
}

namespace {
// Tick spacing for the time axis: the smallest step that leaves room for each label.
int timeTickStep(int totalMs, int plotWidth, int labelWidth)
{
    // A step fits when the pixels between ticks, step × plotWidth / totalMs, reach the label width
    // plus 8; for example totalMs 400, width 300 and label 20 need step × 300 ≥ 11200, so 50 is
    // chosen.
    for (const int step : {10, 20, 50, 100, 200, 500, 1000, 2000, 5000, 10000, 20000, 50000})
        if (step * (long long)plotWidth >= (long long)totalMs * (labelWidth + 8))
            return step;
    return 100000;
}

// The Part's red and blue, made lighter on a dark surface so they stay visible there.
QColor barColour(bool odd, const QPalette& palette)
{
    // A base colour with lightness under 128 counts as a dark surface.
    const bool darkSurface = palette.color(QPalette::Base).lightness() < 128;
    if (odd)
        return darkSurface ? QColor(0xff, 0x55, 0x55) : QColor(Qt::red);
    return darkSurface ? QColor(0x5c, 0x8c, 0xff) : QColor(Qt::blue);
}
} // namespace

void RogerChart::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    const QPalette& pal = palette();
    painter.fillRect(rect(), pal.base());
    const QRect plot = plotArea();
    const QFontMetrics fm = fontMetrics();
    // Drawn as the lists show the sequence, which is also what Play sounds.
    const RogerSeqEntry seq = ShownSequence(doc_.Data.RogerSeq[current_]);
    const std::vector<ChartBar> bars = ChartBars(seq, plot.size(), kMargin);
    painter.setPen(pal.color(QPalette::Text));

    // Axes just outside the plot area, so the bars keep every pixel of theirs.
    const int baseline = plot.bottom() - kMargin + 1;
    const int innerHeight = plot.height() - 2 * kMargin;
    painter.drawLine(plot.left() - 1, plot.top(), plot.left() - 1, plot.bottom() + 1);
    painter.drawLine(plot.left() - 1, plot.bottom() + 1, plot.right(), plot.bottom() + 1);
    // As many frequency labels as the height leaves room for.
    int hzStep = 2500;
    // 2500 labels only 0 and 2500; 1000 and then 500 replace it when their spacing reaches one
    // font height, so the finest that fits wins. With a height of 15 and innerHeight 54, 1000
    // gives 21 pixels (kept) and 500 gives 10 (not kept).
    for (const int step : {1000, 500})
        if ((step / 10) * (long long)innerHeight / 256 >= fm.height())
            hzStep = step;
    for (int hz = 0; hz <= 2500; hz += hzStep) {
        const int y = baseline - int((hz / 10) * (long long)innerHeight / 256);
        painter.drawLine(plot.left() - 4, y, plot.left() - 1, y);
        const QRect label(0, y - fm.height() / 2, plot.left() - 6, fm.height());
        painter.drawText(label, Qt::AlignRight | Qt::AlignVCenter, QString::number(hz));
    }
    painter.drawText(QRect(0, 0, plot.left() - 6, fm.height()), Qt::AlignRight | Qt::AlignVCenter,
                     Text(DesktopText::ChartFrequencyAxis, language_));

    // Lengths are in 10 ms units and a negative length counts as 0; steps are indexed from 1.
    long long totalMs = 0;
    for (int i = 1; i <= kRogerSteps; ++i)
        totalMs += 10LL * std::max<int>(0, seq.Tone[i].Length);
    const int innerWidth = plot.width() - 2 * kMargin;
    const QString unit = Text(DesktopText::ChartTimeAxis, language_);
    const int unitWidth = fm.horizontalAdvance(unit);
    if (totalMs > 0) {
        // The total is clamped to 1 << 30 to fit an int, and the label width is measured on the
        // largest value, totalMs itself.
        const int step = timeTickStep(int(std::min<long long>(totalMs, 1 << 30)), innerWidth,
                                      fm.horizontalAdvance(QString::number(totalMs)));
        for (long long t = 0; t <= totalMs; t += step) {
            // Tick positions are proportional: t / totalMs of the inner width, counted from the
            // left margin.
            const int x = plot.left() + kMargin + int(t * innerWidth / totalMs);
            painter.drawLine(x, plot.bottom() + 1, x, plot.bottom() + 4);
            const QString text = QString::number(t);
            const int w = fm.horizontalAdvance(text);
            // The last label gives way to the unit at the right end.
            if (x + w / 2 > plot.right() - unitWidth - 4)
                break;
            painter.drawText(QRect(x - w / 2 - 1, plot.bottom() + 5, w + 2, fm.height()), Qt::AlignCenter, text);
        }
    }
    painter.drawText(QRect(plot.right() - unitWidth - 2, plot.bottom() + 5, unitWidth + 2, fm.height()),
                     Qt::AlignRight | Qt::AlignVCenter, unit);

    // The bars come in plot coordinates and are moved into the widget. A step number is drawn
    // above its bar only when it fits within the bar's width.
    for (const ChartBar& bar : bars) {
        const QRect r = bar.rect.translated(plot.topLeft());
        painter.fillRect(r, barColour(bar.odd, pal));
        const QString number = QString::number(bar.step);
        if (fm.horizontalAdvance(number) <= r.width())
            painter.drawText(QRect(r.left(), r.top() - fm.height() - 1, r.width(), fm.height()), Qt::AlignCenter,
                             number);
    }
    // The description is refreshed on each paint, so a screen reader hears edits; it is set only
    // when the text differs.
    const QString description = describe();
    if (accessibleDescription() != description)
        setAccessibleDescription(description);
}

// The bars are recomputed exactly as paintEvent does, so the hit test matches the drawing; x is in
// widget coordinates and both edges of a bar count.
QString RogerChart::stepTipAt(int x) const
{
    const QRect plot = plotArea();
    // Drawn as the lists show the sequence, which is also what Play sounds.
    const RogerSeqEntry seq = ShownSequence(doc_.Data.RogerSeq[current_]);
    for (const ChartBar& bar : ChartBars(seq, plot.size(), kMargin)) {
        const QRect r = bar.rect.translated(plot.topLeft());
        if (x < r.left() || x > r.right())
            continue;
        const RogerTone& tone = seq.Tone[bar.step];
        const QString ms = QString::number(tone.Length * 10);
        // Only 50 Hz or more counts as a tone; a stored Freq of 4, which is 40 Hz, reads as a
        // pause.
        return tone.Freq * 10 >= 50
                   ? FillText(DesktopText::ChartStepTone, language_,
                              {QString::number(bar.step), QString::number(tone.Freq * 10), ms})
                   : FillText(DesktopText::ChartStepPause, language_, {QString::number(bar.step), QString(), ms});
    }
    return QString();
}

// Steps with a length of 0 or less are left out; when none remain, the empty-chart text stands in.
QString RogerChart::describe() const
{
    // Drawn as the lists show the sequence, which is also what Play sounds.
    const RogerSeqEntry seq = ShownSequence(doc_.Data.RogerSeq[current_]);
    QStringList steps;
    for (int i = 1; i <= kRogerSteps; ++i) {
        const RogerTone& tone = seq.Tone[i];
        if (tone.Length <= 0)
            continue;
        const QString ms = QString::number(tone.Length * 10);
        steps << (tone.Freq * 10 >= 50
                      ? FillText(DesktopText::ChartStepTone, language_,
                                 {QString::number(i), QString::number(tone.Freq * 10), ms})
                      : FillText(DesktopText::ChartStepPause, language_, {QString::number(i), {}, ms}));
    }
    return steps.isEmpty() ? Text(DesktopText::ChartEmpty, language_) : steps.join(QStringLiteral("; "));
}

// The tooltip is handled here so that it follows the bar under the pointer. Returning true keeps
// the base class from showing a widget-wide tip, and an empty tip hides any shown one.
bool RogerChart::event(QEvent* event)
{
    if (event->type() == QEvent::ToolTip) {
        auto* help = static_cast<QHelpEvent*>(event);
        const QString tip = stepTipAt(help->pos().x());
        if (tip.isEmpty())
            QToolTip::hideText();
        else
            QToolTip::showText(help->globalPos(), tip, this);
        return true;
    }
    return QWidget::event(event);
}

// The player is reparented to the window, so it is deleted with it; the language is read once.
RogerBeepWindow::RogerBeepWindow(DocumentEditor& editor, TonePlayer* player, QWidget* parent)
    : QWidget(parent), editor_(editor), player_(player), language_(editor.language())
{
    player_->setParent(this);
    setWindowTitle(RogerBeepCaption(kCaptionWindow, language_));

    tabs_ = new QTabBar;
    tabs_->setObjectName(QStringLiteral("TabStrip1"));
    // Tab index n − 1 stands for sequence n.
    for (int n = 1; n <= kRogerSequences; ++n)
        tabs_->addTab(RogerBeepCaption(kCaptionTab, language_) + QLatin1Char(' ') + QString::number(n));

    const QStringList tenMs = TenMsItems();
    const QStringList frequencies = FrequencyItems(language_);
    auto* grid = new QGridLayout;
    grid->setHorizontalSpacing(7);
    recycle_ = new QComboBox;
    recycle_->setObjectName(QStringLiteral("Recycle"));
    recycle_->addItems(RecycleItems(language_));
    interTime_ = new QComboBox;
    interTime_->setObjectName(QStringLiteral("InterTime"));
    interTime_->addItems(tenMs);
    interTime_->setMaxVisibleItems(16);
    grid->addWidget(rightAligned(RogerBeepCaption(kCaptionRecycle, language_), recycle_), 0, 0);
    grid->addWidget(recycle_, 0, 1);
    grid->addWidget(rightAligned(RogerBeepCaption(kCaptionInterTime, language_), interTime_), 0, 4);
    grid->addWidget(interTime_, 0, 5);
    // Block 0 takes grid columns 0 to 2 and block 1 columns 4 to 6, with column 3 kept as a
    // 16-pixel gap; rows 2 to 8 hold the steps. For example block 1, row k 0 is step 8.
    for (int block = 0; block < 2; ++block) {
        const int col = block * 4;
        auto* freqHead = new QLabel(RogerBeepCaption(kCaptionFrequency, language_));
        auto* lengthHead = new QLabel(RogerBeepCaption(kCaptionLength, language_));
        grid->addWidget(freqHead, 1, col + 1, Qt::AlignHCenter);
        grid->addWidget(lengthHead, 1, col + 2, Qt::AlignHCenter);
        for (int k = 0; k < kStepsPerBlock; ++k) {
            const int step = block * kStepsPerBlock + k + 1;
            auto* freq = new QComboBox;
            freq->setObjectName(QStringLiteral("Freq%1").arg(step));
            freq->addItems(frequencies);
            freq->setMaxVisibleItems(16);
            auto* length = new QComboBox;
            length->setObjectName(QStringLiteral("Length%1").arg(step));
            length->addItems(tenMs);
            length->setMaxVisibleItems(16);
            // A screen reader names each list by its step and its column. Where the desktop's
            // bridge reads a list's value in place of its name, the description carries it.
            const QString stepCaption = RogerBeepCaption(kCaptionFirstStep + step - 1, language_);
            for (const auto& [list, heading] :
                 {std::pair{freq, kCaptionFrequency}, std::pair{length, kCaptionLength}}) {
                const QString name = FillText(DesktopText::RogerStepList, language_,
                                              {stepCaption, RogerBeepCaption(heading, language_)});
                list->setAccessibleName(name);
                list->setAccessibleDescription(name);
            }
            freq_[std::size_t(step - 1)] = freq;
            length_[std::size_t(step - 1)] = length;
            grid->addWidget(rightAligned(RogerBeepCaption(kCaptionFirstStep + step - 1, language_), freq), k + 2, col);
            grid->addWidget(freq, k + 2, col + 1);
            grid->addWidget(length, k + 2, col + 2);
            // A frequency pick is stored without checking the result and the chart is repainted;
            // lengths go through lengthChosen, which can be refused.
            connect(freq, &QComboBox::activated, this, [this, step](int index) {
                editor_.setRogerFrequency(current_, step, index, stepName(step));
                chart_->update();
            });
            connect(length, &QComboBox::activated, this, [this, step](int index) { lengthChosen(step, index); });
        }
    }
    grid->setColumnMinimumWidth(3, 16);
    connect(recycle_, &QComboBox::activated, this, &RogerBeepWindow::recycleChosen);
    connect(interTime_, &QComboBox::activated, this,
            [this](int index) { editor_.setRogerInterTime(current_, index, settingName(kCaptionInterTime)); });

    // The chart is given the member `current_` itself, not a copy of its value.
    chart_ = new RogerChart(editor_.document(), current_, language_);
    play_ = new QPushButton(RogerBeepCaption(kCaptionPlay, language_));
    play_->setObjectName(QStringLiteral("CommandPlay"));
    stop_ = new QPushButton(RogerBeepCaption(kCaptionStop, language_));
    stop_->setObjectName(QStringLiteral("CommandStop"));
    connect(play_, &QPushButton::clicked, this, &RogerBeepWindow::play);
    connect(stop_, &QPushButton::clicked, this, &RogerBeepWindow::stop);
    auto* buttons = new QVBoxLayout;
    buttons->addWidget(play_);
    buttons->addWidget(stop_);
    buttons->addStretch();
    auto* bottom = new QHBoxLayout;
    bottom->addWidget(chart_, 1);
    bottom->addLayout(buttons);

    storedValues_ = new QLabel;
    storedValues_->setObjectName(QStringLiteral("StoredValuesNotice"));
    storedValues_->setWordWrap(true);
    storedValues_->hide();

    notice_ = new QLabel;
    notice_->setObjectName(QStringLiteral("SoundNotice"));
    notice_->hide();
    QHBoxLayout* closeRow = NewCloseRow(this, Text(Cap::Close, language_));
    closeRow->insertWidget(0, notice_);

    auto* layout = new QVBoxLayout(this);
    layout->addWidget(tabs_);
    layout->addLayout(grid);
    layout->addLayout(bottom, 1);
    layout->addWidget(storedValues_);
    layout->addLayout(closeRow);

    connect(player_, &TonePlayer::finished, this, &RogerBeepWindow::playbackEnded);
    // The notice is filled and shown only the first time no sound device is reported.
    connect(player_, &TonePlayer::noSoundDevice, this, [this] {
        if (notice_->isHidden()) {
            notice_->setText(Text(FeatureText::NoSoundDevice, language_));
            notice_->show();
        }
    });
    // When the index already matches `current_`, nothing is stored again and the lists are not
    // refilled.
    connect(tabs_, &QTabBar::currentChanged, this, [this](int index) {
        if (index + 1 == current_)
            return;
        current_ = index + 1;
        // Values the lists cannot show are replaced by what they show: a change like a pick,
        // which Undo takes back (an announcement that changed nothing makes no step). The first
        // sequence, shown as the window opens, goes with the first change made in it.
        showSequence(StepName(EditText::RogerShown, language_, QString::number(current_)));
    });
    // After Undo or Redo the lists are refilled from the document without storing anything.
    connect(&editor_.events(), &DocumentEvents::documentRestored, this, &RogerBeepWindow::reloadFromDocument);
    // An empty step name as the window opens ties the first sequence's normalising to the first
    // change made in it.
    showSequence(QString());
}

// The flag is set before the abort, so the tone callback's next call passes a stop to the
// playback.
RogerBeepWindow::~RogerBeepWindow()
{
    // Closing the window stops the preview.
    stopRequested_ = true;
    player_->abort();
}

// The editor goes first, so the lists are filled from the values it has just normalised.
void RogerBeepWindow::showSequence(const QString& step)
{
    editor_.showRogerSequence(current_, step);
    fillSequence();
}

// Sequences are looked up by `current_` directly, which runs from 1.
const RogerSeqEntry& RogerBeepWindow::sequence() const
{
    return editor_.document().Data.RogerSeq[current_];
}

void RogerBeepWindow::reloadFromDocument()
{
    fillSequence();
}

// setCurrentIndex does not emit `activated`, so filling the lists stores nothing back; ItemIndexOf
// maps each stored value to its list item.
void RogerBeepWindow::fillSequence()
{
    const RogerSeqEntry& seq = sequence();
    recycle_->setCurrentIndex(ItemIndexOf(seq.Recycle, kRecycleItems));
    interTime_->setCurrentIndex(ItemIndexOf(seq.InterTime, kTenMsItems));
    for (int step = 1; step <= kRogerSteps; ++step) {
        freq_[std::size_t(step - 1)]->setCurrentIndex(FrequencyItemIndex(seq.Tone[step].Freq));
        length_[std::size_t(step - 1)]->setCurrentIndex(ItemIndexOf(seq.Tone[step].Length, kTenMsItems));
    }
    showStoredValues();
    chart_->update();
}

// The label lists stored values that no list item shows, and hides itself when there are none.
void RogerBeepWindow::showStoredValues()
{
    const QStringList values = ValuesWithoutItem(sequence(), language_);
    storedValues_->setText(values.isEmpty()
                               ? QString()
                               : FillText(DesktopText::StoredValues, language_, {values.join(QStringLiteral(", "))}));
    storedValues_->setVisible(!values.isEmpty());
}

// When refused, or when the value is unchanged, the list is set back to the stored value and the
// notice below stays as it was.
void RogerBeepWindow::recycleChosen(int index)
{
    if (!editor_.setRogerRecycle(current_, index, settingName(kCaptionRecycle))) {
        // Refused (or the value it had): the list shows what is stored.
        recycle_->setCurrentIndex(ItemIndexOf(sequence().Recycle, kRecycleItems));
        return;
    }
    showStoredValues();
}

// As with Recycle, a refused length puts the list back; the chart is repainted only after a stored
// change.
void RogerBeepWindow::lengthChosen(int step, int index)
{
    if (!editor_.setRogerLength(current_, step, index, stepName(step))) {
        length_[std::size_t(step - 1)]->setCurrentIndex(ItemIndexOf(sequence().Tone[step].Length, kTenMsItems));
        return;
    }
    showStoredValues();
    chart_->update();
}

QString RogerBeepWindow::stepName(int step) const
{
    return StepName(EditText::RogerStep, language_, QString::number(current_), QString::number(step));
}

QString RogerBeepWindow::settingName(int caption) const
{
    return StepName(EditText::RogerSetting, language_, RogerBeepCaption(caption, language_), QString::number(current_));
}

// The flag is cleared before the start. When RogerPlayback::start gives nothing, the player is not
// started and Play stays enabled.
void RogerBeepWindow::play()
{
    stopRequested_ = false;
    playback_ = RogerPlayback::start(sequence());
    if (!playback_)
        return;
    play_->setEnabled(false);
    // Each call passes the sequence selected at that moment, so an edit or tab switch during
    // playback reaches `next`; once `playback_` is empty, an empty ToneEvent comes back.
    player_->start([this] {
        if (!playback_)
            return ToneEvent{};
        return playback_->next(sequence(), stopRequested_);
    });
}

// Stop only raises the flag for the tone callback and enables Play again; the player itself is not
// aborted here.
void RogerBeepWindow::stop()
{
    stopRequested_ = true;
    play_->setEnabled(true);
}

// The end of playback leaves the same state as Stop, so a later Play starts from a cleared flag.
void RogerBeepWindow::playbackEnded()
{
    stopRequested_ = true;
    play_->setEnabled(true);
}
