#include "files/ChannelListPdf.h"

#include "files/ChannelListReport.h"
#include "i18n/GridTexts.h"

#include <QBuffer>
#include <QPageLayout>
#include <QPageSize>
#include <QPainter>
#include <QPdfWriter>

#include <algorithm>
#include <array>

namespace {

// Shares of the page width: number, frequency, transmit frequency, mode, tone, scan, roger.
constexpr std::array<double, 7> kColumnShares{0.09, 0.15, 0.15, 0.10, 0.25, 0.13, 0.13};

// One section on the page the painter stands on. The table's rows shrink, when they must, so
// that the longest group (40 channels and six memories) fits one page of A4 or Letter.
void DrawSection(QPainter& painter, const ChannelListSection& section, const QRectF& area, double pointPx)
{
    QFont titleFont = painter.font();
    titleFont.setPixelSize(qRound(12 * pointPx));
    titleFont.setBold(true);
    QFont textFont = painter.font();
    textFont.setPixelSize(qRound(8 * pointPx));
    double y = area.top();
    painter.setFont(titleFont);
    const double titleHeight = 18 * pointPx;
    painter.drawText(QRectF(area.left(), y, area.width(), titleHeight), Qt::AlignLeft | Qt::AlignVCenter,
                     section.title);
    y += titleHeight + 4 * pointPx;
    painter.setFont(textFont);
    const double lineHeight = 12 * pointPx;
    painter.drawText(QRectF(area.left(), y, area.width(), lineHeight), Qt::AlignLeft | Qt::AlignVCenter,
                     section.references);
    y += lineHeight + 6 * pointPx;

    const int rows = int(section.rows.size()) + 1;
    const double rowHeight = std::min(13 * pointPx, (area.bottom() - y) / rows);
    QFont cellFont = textFont;
    cellFont.setPixelSize(std::max(1, std::min(textFont.pixelSize(), qRound(rowHeight * 0.7))));
    QFont headerFont = cellFont;
    headerFont.setBold(true);
    for (int r = 0; r < rows; ++r) {
        const QStringList& cells = r == 0 ? section.header : section.rows.at(r - 1);
        painter.setFont(r == 0 ? headerFont : cellFont);
        double x = area.left();
        for (std::size_t c = 0; c < kColumnShares.size(); ++c) {
            const QRectF cell(x, y, area.width() * kColumnShares[c], rowHeight);
            painter.drawRect(cell);
            painter.drawText(cell, Qt::AlignCenter, cells.value(qsizetype(c)));
            x += cell.width();
        }
        y += rowHeight;
    }
}

} // namespace

void PrintChannelList(const RadioDocument& doc, int language, QPagedPaintDevice& device, const GroupChoice& choice)
{
    const std::vector<ChannelListSection> sections = ChannelListSections(doc, language, choice);
    QPainter painter(&device);
    if (!painter.isActive())
        return;
    const double pointPx = device.logicalDpiY() / 72.0;
    const QRectF area(0, 0, device.width(), device.height());
    painter.setPen(QPen(Qt::black, std::max(1.0, 0.5 * pointPx)));
    if (sections.empty()) {
        const GridText why =
            choice.which == PrintedGroups::Changed ? GridText::PrintNoneChanged : GridText::PrintNothing;
        painter.drawText(area, Qt::AlignLeft | Qt::AlignTop | Qt::TextWordWrap, Text(why, language));
        return;
    }
    for (std::size_t i = 0; i < sections.size(); ++i) {
        // Each group starts a page of its own.
        if (i > 0)
            device.newPage();
        DrawSection(painter, sections[i], area, pointPx);
    }
}

WriteResult WriteChannelListPdf(const RadioDocument& doc, int language, const QString& path, PaperSize paper,
                                const GroupChoice& choice)
{
    // Laid out in memory and then written like every other file, so a failed write says why
    // and never leaves half a PDF over the one that was there.
    QBuffer pdf;
    pdf.open(QIODevice::WriteOnly);
    {
        QPdfWriter writer(&pdf);
        writer.setPageSize(QPageSize(paper == PaperSize::Letter ? QPageSize::Letter : QPageSize::A4));
        writer.setPageMargins(QMarginsF(15, 15, 15, 15), QPageLayout::Millimeter);
        writer.setTitle(QStringLiteral("TRK5120"));
        PrintChannelList(doc, language, writer, choice);
    }
    if (pdf.data().isEmpty())
        return {false, {path, 0}};
    return WriteFileAtomically(path, pdf.data());
}
