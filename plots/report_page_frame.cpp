/*
 * Lays out A4 report pages in tenths of a millimetre on any paged device, and turns a painting
 * callback into PDF bytes and then a file. BeginReportPage sets the painter's scale and origin
 * first, so that the later calls can work in page units. PaintHeading, PaintTable and
 * PaintSectionHeading each return the height they used, so the caller moves a y cursor down the
 * page by adding what they return. ReportPdf runs the callback against a QPdfWriter that writes
 * into memory, and WriteReportBytes hands those bytes to ReplaceTextFile.
 */
#include "plots/report_page_frame.h"

#include <algorithm>

#include <QBuffer>
#include <QDir>
#include <QPageLayout>
#include <QPagedPaintDevice>
#include <QPainter>
#include <QPdfWriter>

#include "files/atomic_text_file.h"
#include "wording/report_wording.h"

namespace {

// A4 is 210 × 297 mm, so 2100 × 2970 in tenths of a millimetre; the 150 margin is 15 mm on each
// side.
constexpr double kA4Width = 2100;
constexpr double kA4Height = 2970;
constexpr double kPageMargin = 150;

}  // namespace

// Returns shares.size() + 1 edges. For example, left 0, width 100 and shares {1.6, 1} give a total
// of 2.6 and edges 0, 61.5 and 100. Empty shares give just {left}.
std::vector<double> ReportColumnEdges(double left, double width, const std::vector<double>& shares)
{
    std::vector<double> edges{left};
    double total = 0;
    for (const double share : shares) total += share;
    for (const double share : shares) edges.push_back(edges.back() + width * share / total);
    return edges;
}

QFont ReportFont(double size, bool bold)
{
    QFont font(QStringLiteral("IPAPGothic"));
    // Rounds to the nearest whole size, never below 1. After BeginReportPage the size is in tenths
    // of a millimetre, so 32 is 3.2 mm.
    font.setPixelSize(std::max(1, int(size + 0.5)));
    font.setBold(bold);
    return font;
}

QRectF BeginReportPage(QPainter& painter, QPagedPaintDevice& device)
{
    // There are 254 tenths of a millimetre to an inch. At ReportPdf's 600 dpi one unit is about
    // 0.423 dots, so the painter is scaled by about 2.36.
    const double unitsPerDeviceDot = 254.0 / device.logicalDpiX();
    // Reset first so that calling this for each page does not multiply the scale.
    painter.resetTransform();
    painter.scale(1 / unitsPerDeviceDot, 1 / unitsPerDeviceDot);
    // The painter's origin is the printable area's corner; the page's own corner lies the margins
    // before it.
    const QRectF printable = device.pageLayout().paintRect(QPageLayout::Millimeter);
    // The paint rectangle is given in millimetres, so it is multiplied by 10. ReportPdf's zero
    // margins make this shift zero; a printer with margins moves the origin back to the paper's
    // corner.
    painter.translate(-printable.left() * 10, -printable.top() * 10);
    painter.setPen(Qt::black);
    // The margins give a frame of 150…1950 across and 150…2820 down, which is 1800 × 2670.
    return QRectF(kPageMargin, kPageMargin, kA4Width - 2 * kPageMargin, kA4Height - 2 * kPageMargin);
}

double TReportPageFrame::PaintHeading(QPainter& painter, const QRectF& page, const QString& title, const TReportHeading& heading,
                                      const QStringList& moreLines)
{
    double y = page.top();
    painter.setPen(Qt::black);
    painter.setFont(ReportFont(56, true));
    QRectF used;
    // The title is bold at 56 units and wraps within a 400-high box; `used` returns the height it
    // actually took.
    painter.drawText(QRectF(page.left(), y, page.width(), 400), Qt::TextWordWrap | Qt::AlignLeft | Qt::AlignTop, title, &used);
    y += used.height() + kReportLine * 0.4;

    // The fields in a box: name and value, two to a row.
    const QList<TReportFieldWords> fields = ReportFieldWords();
    const double half = page.width() / 2;
    const double rowHeight = kReportLine * 1.3;
    const double boxTop = y;
    painter.setFont(ReportFont(kReportTextSize));
    for (int i = 0; i < fields.size(); ++i) {
        // Fields fill the box left then right: i = 0 is left, i = 1 is right, and i = 2 starts the
        // second row on the left.
        const double left = page.left() + (i % 2) * half;
        const double top = boxTop + (i / 2) * rowHeight;
        painter.setPen(QColor(90, 90, 90));
        // The name takes 28% of the half and the value takes the remaining 72%, less the 15-unit
        // inset.
        painter.drawText(QRectF(left + 15, top, half * 0.28, rowHeight), Qt::AlignLeft | Qt::AlignVCenter, fields[i].Name);
        painter.setPen(Qt::black);
        painter.drawText(QRectF(left + half * 0.28, top, half * 0.72 - 15, rowHeight), Qt::AlignLeft | Qt::AlignVCenter | Qt::TextWordWrap,
                         QString::fromStdString(heading.Fields.*(fields[i].Member)));
    }
    // Rows are rounded up, so five fields need three rows.
    const double boxHeight = ((fields.size() + 1) / 2) * rowHeight;
    painter.setPen(QPen(Qt::black, 3));
    painter.drawRect(QRectF(page.left(), boxTop, page.width(), boxHeight));
    painter.setPen(QPen(QColor(160, 160, 160), 2));
    painter.drawLine(QPointF(page.left() + half, boxTop), QPointF(page.left() + half, boxTop + boxHeight));
    // Only the inner rules are drawn here; the rectangle already draws the top and bottom.
    for (int r = 1; r < (fields.size() + 1) / 2; ++r)
        painter.drawLine(QPointF(page.left(), boxTop + r * rowHeight), QPointF(page.right(), boxTop + r * rowHeight));
    y = boxTop + boxHeight + kReportLine * 0.4;

    painter.setPen(Qt::black);
    // The case folder comes first, then the caller's extra lines, then the program and date.
    QStringList lines{tr("Case: %1").arg(QDir::toNativeSeparators(heading.CaseFolder))};
    lines << moreLines;
    lines << tr("Made by %1 on %2").arg(heading.Program, heading.When.toString(QStringLiteral("yyyy-MM-dd HH:mm")));
    for (const QString& line : lines) {
        painter.drawText(QRectF(page.left(), y, page.width(), 400), Qt::TextWordWrap | Qt::AlignLeft | Qt::AlignTop, line, &used);
        // Each line advances by at least 0.8 of a line, even when its measured height is smaller.
        y += std::max(used.height(), kReportLine * 0.8) + kReportLine * 0.15;
    }
    // Measured from page.top(), plus a 0.4-line gap before whatever follows.
    return y - page.top() + kReportLine * 0.4;
}

double TReportPageFrame::PaintTable(QPainter& painter, const QRectF& area, const QStringList& header, const QList<QStringList>& rows,
                                    const std::vector<double>& shares, double textSize)
{
    const std::vector<double> edges = ReportColumnEdges(area.left(), area.width(), shares);
    const double pad = textSize * 0.25;
    double y = area.top();
    const auto paintRow = [&](const QStringList& cells, bool bold) {
        painter.setFont(ReportFont(textSize, bold));
        double height = textSize * 1.4;
        std::vector<QRectF> rooms;
        // Cells past the last column are dropped; columns with no cell are left blank.
        for (int c = 0; c < cells.size() && c + 1 < int(edges.size()); ++c) {
            // The room is 1e5 tall so that boundingRect measures the full wrapped height rather
            // than a height cut short.
            const QRectF room(edges[c] + pad, y + pad * 0.5, edges[c + 1] - edges[c] - 2 * pad, 1e5);
            const QRectF need = painter.boundingRect(room, Qt::TextWordWrap | Qt::AlignTop, cells[c]);
            // A row is as tall as its tallest cell plus the padding, and at least 1.4 text sizes.
            height = std::max(height, need.height() + pad);
            rooms.push_back(room);
        }
        for (int c = 0; c < int(rooms.size()); ++c)
            painter.drawText(QRectF(rooms[c].left(), rooms[c].top(), rooms[c].width(), height),
                             Qt::TextWordWrap | Qt::AlignTop | (c == 0 ? Qt::AlignLeft : Qt::AlignRight), cells[c]);
        y += height;
    };
    painter.setPen(Qt::black);
    // The header is optional; when there is one it is bold, with a heavy rule under it.
    if (!header.isEmpty()) {
        paintRow(header, true);
        painter.setPen(QPen(Qt::black, 3));
        painter.drawLine(QPointF(area.left(), y), QPointF(area.right(), y));
        painter.setPen(Qt::black);
    }
    for (int r = 0; r < rows.size(); ++r) {
        // The light rules go between rows only, never above the first row.
        if (r > 0) {
            painter.setPen(QPen(QColor(200, 200, 200), 2));
            painter.drawLine(QPointF(area.left(), y), QPointF(area.right(), y));
            painter.setPen(Qt::black);
        }
        paintRow(rows[r], false);
    }
    // The area's own height is never read; callers pass 0.
    return y - area.top();
}

double TReportPageFrame::PaintSectionHeading(QPainter& painter, double left, double top, const QString& text)
{
    painter.setPen(Qt::black);
    painter.setFont(ReportFont(kReportTextSize * 1.25, true));
    // Drawing at a point places the baseline there, so the text sits one heading size below `top`.
    painter.drawText(QPointF(left, top + kReportTextSize * 1.25), text);
    // The body font is restored so that text drawn after the heading is not bold.
    painter.setFont(ReportFont(kReportTextSize));
    // A fixed advance, whatever the text is.
    return kReportLine * 1.3;
}

QByteArray ReportPdf(const QString& title, const QString& creator, const std::function<void(QPagedPaintDevice&)>& paint)
{
    QByteArray pdf;
    QBuffer buffer(&pdf);
    buffer.open(QIODevice::WriteOnly);
    {
        // The inner scope ends the writer before the buffer's bytes are returned.
        QPdfWriter writer(&buffer);
        // With zero margins the paint rectangle covers the whole sheet, so BeginReportPage needs
        // no shift.
        writer.setPageLayout(QPageLayout(QPageSize(QPageSize::A4), QPageLayout::Portrait, QMarginsF(0, 0, 0, 0)));
        writer.setResolution(600);
        writer.setTitle(title);
        writer.setCreator(creator);
        paint(writer);
    }
    return pdf;
}

bool WriteReportBytes(const QString& file, const QByteArray& pdf)
{
    // An empty PDF returns false without touching the file. The bytes are passed as a view, not
    // copied.
    return !pdf.isEmpty() && ReplaceTextFile(file.toStdString(), std::string_view(pdf.constData(), std::size_t(pdf.size())), nullptr);
}
