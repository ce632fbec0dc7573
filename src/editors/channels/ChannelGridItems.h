#pragma once

#include <QStyledItemDelegate>
#include <QTableWidgetItem>

class ChannelGridController;
struct AppSettings;
struct PlanLibrary;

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
    // The row of whatever group the grid shows when asked.
    // The plans and the settings give the licence plan the channel is checked against.
    ChannelGridItem(const PlanLibrary& plans, const AppSettings& settings, const ChannelGridController& grid, int row);
    QVariant data(int role) const override;

private:
    const PlanLibrary& plans_;
    const AppSettings& settings_;
    const ChannelGridController& grid_;
    int row_;
};

// What a screen reader says for a row of the group on show; frequencyText is its shown frequency.
QString ChannelRowText(const ChannelGridController& grid, int row, const QString& frequencyText);
