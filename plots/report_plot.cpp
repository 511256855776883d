/*
 * Draws a TReportPlot into a rectangle as vectors. The legend is measured first so that its height
 * can be kept free at the bottom, and the title takes the top. Ranges are then found over the
 * finite points and the mark line and widened to whole ticks, and the frame is sized from the
 * widest y-axis number. After that come the grid, the ticks, the frame, the axis titles, the
 * clipped series with the mark line, and finally the legend. ReportTicks picks a tick step of 1, 2
 * or 5 times a power of ten. The painter is saved on entry and restored at the end, so the
 * caller's pen and font survive.
 */
#include "plots/report_plot.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include <QFont>
#include <QFontMetricsF>
#include <QPainter>
#include <QPainterPath>

namespace {

QFont ReportPlotFont(double size, bool bold = false)
{
    QFont font(QStringLiteral("IPAPGothic"));
    // Rounds to the nearest size, never below 1.
    font.setPixelSize(std::max(1, int(std::lround(size))));
    font.setBold(bold);
    return font;
}

// The range the axis shows: the data's, widened to whole ticks; a flat range gets some room.
struct TAxisRange {
    double Low = 0;
    double High = 1;
    std::vector<double> Ticks;
};

TAxisRange AxisRange(double low, double high)
{
    // A false comparison catches NaN and also the +∞/−∞ pair left when no point was finite; such a
    // plot gets the range 0…1.
    if (!(low <= high)) low = 0, high = 1;
    // A flat range is widened. All points at 60 give room max(0.5, 6) = 6, so the range is 54…66;
    // all points at 0 give −0.5…0.5.
    if (high - low < 1e-12 * std::max(1.0, std::abs(high))) {
        const double room = std::max(0.5, std::abs(high) * 0.1);
        low -= room;
        high += room;
    }
    TAxisRange range;
    range.Ticks = ReportTicks(low, high, 6);
    // The ticks start at or below `low` and end at or above `high`, so the range becomes the
    // outermost ticks.
    range.Low = std::min(low, range.Ticks.front());
    range.High = std::max(high, range.Ticks.back());
    return range;
}

QString TickText(double value, double step)
{
    // The number of decimals follows the tick step: a step of 2 gives 0, a step of 0.5 gives 1,
    // and 0.02 gives 2, clamped to 0…6.
    const int decimals = std::clamp(int(std::ceil(-std::log10(step) - 1e-9)), 0, 6);
    // A value within a millionth of a step of zero prints as 0, so a rounding leftover such as
    // 1e-17 does not show as "-0.00".
    return QString::number(std::abs(value) < step * 1e-6 ? 0.0 : value, 'f', decimals);
}

}  // namespace

std::vector<double> ReportTicks(double low, double high, int count)
{
    // Keeping the span at least the smallest positive double keeps log10 finite when low equals
    // high.
    const double span = std::max(high - low, std::numeric_limits<double>::min());
    const double rough = span / std::max(count, 1);
    const double power = std::pow(10.0, std::floor(std::log10(rough)));
    double step = power;
    // Takes the smallest of 1, 2, 5 and 10 times the power that is not below the rough step. For
    // 0…73 with count 6: the rough step is 12.17 and the power is 10, so the step is 20 and the
    // ticks are 0, 20, 40, 60, 80.
    for (const double factor : {1.0, 2.0, 5.0, 10.0})
        if (factor * power >= rough) {
            step = factor * power;
            break;
        }
    std::vector<double> ticks;
    // The small nudge stops a `low` that sits a rounding error under a multiple of the step from
    // dropping one step lower.
    const double first = std::floor(low / step + 1e-9) * step;
    // The last tick may lie up to almost one step above `high`; in the example 80 passes because
    // it is ≤ 92.99, and 100 does not.
    for (double tick = first; tick <= high + step * (1 - 1e-9); tick += step) ticks.push_back(tick);
    return ticks;
}

QRectF PaintReportPlot(QPainter& painter, const QRectF& area, const TReportPlot& plot, double textSize)
{
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing);
    const QFont font = ReportPlotFont(textSize);
    const QFontMetricsF metrics(font);
    const double line = textSize * 1.4;

    // The legend's lines first: its height is taken from the bottom of the area.
    const double swatch = textSize * 2.2;
    const double legendWidth = area.width();
    std::vector<QRectF> legendRooms;
    double legendHeight = 0;
    painter.setFont(font);
    for (const TReportSeries& series : plot.Series) {
        // A series with no label is drawn but gets no legend entry.
        if (series.Label.isEmpty()) continue;
        const QRectF bound = painter.boundingRect(QRectF(0, 0, legendWidth - swatch - textSize, 1e6),
                                                  Qt::TextWordWrap | Qt::AlignLeft | Qt::AlignTop, series.Label);
        legendRooms.push_back(bound);
        // Each legend entry takes at least one line.
        legendHeight += std::max(bound.height(), line);
    }

    double top = area.top();
    if (!plot.Title.isEmpty()) {
        painter.setFont(ReportPlotFont(textSize * 1.1, true));
        painter.setPen(Qt::black);
        painter.drawText(QRectF(area.left(), top, area.width(), line * 1.2), Qt::AlignLeft | Qt::AlignVCenter, plot.Title);
        top += line * 1.4;
    }
    painter.setFont(font);

    // Ranges over every series (and the mark line).
    double xLow = std::numeric_limits<double>::infinity(), xHigh = -xLow, yLow = xLow, yHigh = -xLow;
    for (const TReportSeries& series : plot.Series)
        for (const QPointF& p : series.Points) {
            // Non-finite points are left out of the range, just as they are left out of the
            // drawing below.
            if (!std::isfinite(p.x()) || !std::isfinite(p.y())) continue;
            xLow = std::min(xLow, p.x()), xHigh = std::max(xHigh, p.x());
            yLow = std::min(yLow, p.y()), yHigh = std::max(yHigh, p.y());
        }
    // The mark line widens the range so that the limit always shows, even when the data stays far
    // from it.
    if (plot.HasMarkLine) yLow = std::min(yLow, plot.MarkLineY), yHigh = std::max(yHigh, plot.MarkLineY);
    const TAxisRange xs = AxisRange(xLow, xHigh);
    const TAxisRange ys = AxisRange(yLow, yHigh);
    double yTickWidth = 0;
    // With a single tick, a step of 1 stands in so that TickText still has a step to work from.
    const double yStep = ys.Ticks.size() > 1 ? ys.Ticks[1] - ys.Ticks[0] : 1;
    const double xStep = xs.Ticks.size() > 1 ? xs.Ticks[1] - xs.Ticks[0] : 1;
    for (const double tick : ys.Ticks) yTickWidth = std::max(yTickWidth, metrics.horizontalAdvance(TickText(tick, yStep)));

    const double legendTop = area.bottom() - legendHeight;
    // Room on the left holds one line for the rotated y title, the widest number and a gap; one
    // text size is kept on the right; 2.6 lines are kept below the frame for the x numbers and x
    // title above the legend.
    const QRectF frame(area.left() + line + yTickWidth + textSize * 0.6, top,
                       area.width() - (line + yTickWidth + textSize * 0.6) - textSize,
                       legendTop - top - 2.6 * line);
    const auto mapX = [&](double x) { return frame.left() + (x - xs.Low) / (xs.High - xs.Low) * frame.width(); };
    // Flipped, because the painter's y grows downward.
    const auto mapY = [&](double y) { return frame.bottom() - (y - ys.Low) / (ys.High - ys.Low) * frame.height(); };

    // Grid lines and ticks with their numbers.
    const QPen gridPen(QColor(215, 215, 215), textSize * 0.06);
    const QPen framePen(Qt::black, textSize * 0.08);
    for (const double tick : xs.Ticks) {
        const double x = mapX(tick);
        painter.setPen(gridPen);
        painter.drawLine(QPointF(x, frame.top()), QPointF(x, frame.bottom()));
        painter.setPen(framePen);
        painter.drawLine(QPointF(x, frame.bottom()), QPointF(x, frame.bottom() + textSize * 0.4));
        painter.drawText(QRectF(x - textSize * 5, frame.bottom() + textSize * 0.5, textSize * 10, line), Qt::AlignHCenter | Qt::AlignTop,
                         TickText(tick, xStep));
    }
    for (const double tick : ys.Ticks) {
        const double y = mapY(tick);
        painter.setPen(gridPen);
        painter.drawLine(QPointF(frame.left(), y), QPointF(frame.right(), y));
        painter.setPen(framePen);
        painter.drawLine(QPointF(frame.left() - textSize * 0.4, y), QPointF(frame.left(), y));
        painter.drawText(QRectF(frame.left() - textSize * 0.6 - yTickWidth, y - line / 2, yTickWidth, line),
                         Qt::AlignRight | Qt::AlignVCenter, TickText(tick, yStep));
    }
    painter.setPen(framePen);
    painter.setBrush(Qt::NoBrush);
    painter.drawRect(frame);

    // Axis titles: across under the numbers, up beside them.
    painter.drawText(QRectF(frame.left(), frame.bottom() + line * 1.2, frame.width(), line), Qt::AlignHCenter | Qt::AlignTop, plot.XTitle);
    painter.save();
    // Rotated about the point at the area's left edge and the frame's mid-height, so the title is
    // centred on the frame and reads bottom to top.
    painter.translate(area.left(), frame.center().y());
    painter.rotate(-90);
    painter.drawText(QRectF(-frame.height() / 2, 0, frame.height(), line), Qt::AlignHCenter | Qt::AlignTop, plot.YTitle);
    painter.restore();

    // The series, clipped to the frame.
    painter.save();
    // The ranges already hold all the data, so the clip only trims strokes and dots that overhang
    // the frame's edge.
    painter.setClipRect(frame);
    if (plot.HasMarkLine) {
        painter.setPen(QPen(QColor(90, 90, 90), textSize * 0.07, Qt::DashLine));
        const double y = mapY(plot.MarkLineY);
        painter.drawLine(QPointF(frame.left(), y), QPointF(frame.right(), y));
        // The label sits just above the line, at the right-hand end.
        painter.drawText(QRectF(frame.left(), y - line, frame.width() - textSize * 0.3, line), Qt::AlignRight | Qt::AlignBottom,
                         plot.MarkLineLabel);
    }
    for (const TReportSeries& series : plot.Series) {
        QPainterPath path;
        // Whether the path has a current point. A non-finite point clears it, so the next finite
        // point begins a new piece with moveTo and the gap shows.
        bool pen = false;
        for (const QPointF& p : series.Points) {
            if (!std::isfinite(p.x()) || !std::isfinite(p.y())) {
                pen = false;
                continue;
            }
            const QPointF at(mapX(p.x()), mapY(p.y()));
            if (pen) path.lineTo(at);
            else path.moveTo(at);
            pen = true;
        }
        painter.setPen(QPen(series.Colour, textSize * 0.12, series.Style));
        painter.setBrush(Qt::NoBrush);
        painter.drawPath(path);
        // The dots are filled in the series' colour and drawn over its line.
        if (series.Markers) {
            painter.setBrush(series.Colour);
            for (const QPointF& p : series.Points)
                if (std::isfinite(p.x()) && std::isfinite(p.y()))
                    painter.drawEllipse(QPointF(mapX(p.x()), mapY(p.y())), textSize * 0.25, textSize * 0.25);
        }
    }
    painter.restore();

    // The legend: a short line in the series' colour and style, then its whole name.
    double y = legendTop;
    // Indexes legendRooms in step with the first loop, because both loops skip the same unlabelled
    // series.
    std::size_t room = 0;
    for (const TReportSeries& series : plot.Series) {
        if (series.Label.isEmpty()) continue;
        const QRectF bound = legendRooms[room++];
        const double height = std::max(bound.height(), line);
        painter.setPen(QPen(series.Colour, textSize * 0.15, series.Style));
        // The swatch is drawn at the middle of the entry's first line, inset by 0.3 text sizes at
        // each end.
        painter.drawLine(QPointF(area.left() + textSize * 0.3, y + line / 2), QPointF(area.left() + swatch - textSize * 0.3, y + line / 2));
        painter.setPen(Qt::black);
        painter.drawText(QRectF(area.left() + swatch, y + (line - metrics.height()) / 2, legendWidth - swatch - textSize, height),
                         Qt::TextWordWrap | Qt::AlignLeft | Qt::AlignTop, series.Label);
        y += height;
    }
    painter.restore();
    return frame;
}
