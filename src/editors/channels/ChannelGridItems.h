#pragma once

#include <QStyledItemDelegate>
#include <QTableWidgetItem>

struct AppState;

// The fixed column of channel names: drawn in the palette's button colours, as a header is,
// so it reads in a dark palette as in a light one and follows a palette change at once.
class FixedColumnDelegate final : public QStyledItemDelegate {
public:
    using QStyledItemDelegate::QStyledItemDelegate;

protected:
    void initStyleOption(QStyleOptionViewItem* option, const QModelIndex& index) const override;
};

// A frequency cell that tells a screen reader the whole row: "Channel 7, 28.0150 MHz, FM,
// tone 88.5 Hz", from the document as it is when asked.
class ChannelGridItem final : public QTableWidgetItem {
public:
    // group: the window's group on show (1..10, 11 the memory view), read when asked.
    ChannelGridItem(AppState& app, const int& group, int row, int language);
    QVariant data(int role) const override;

private:
    AppState& app_;
    const int& group_;
    int row_;
    int language_;
};

// What a screen reader says for a grid row; frequencyText is the row's shown frequency.
QString ChannelRowText(AppState& app, int group, int row, const QString& frequencyText, int language);
