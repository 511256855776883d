// The report's own plots, drawn as vectors on whatever the painter paints (a PDF page, a
// printer's page): a frame with ticks and numbers on both axes, light grid lines at the ticks,
// axis titles in the user's language, and a legend under the plot that lists every series by its
// whole name in its colour, wrapped rather than cut. Sizes are in the painter's units.
#pragma once

#include <vector>

#include <QColor>
#include <QPointF>
#include <QRectF>
#include <QString>

class QPainter;

struct TReportSeries {
    QString Label;
    QColor Colour;
    std::vector<QPointF> Points;
    Qt::PenStyle Style = Qt::SolidLine;
    bool Markers = false;  // a dot at each point, for a few points (a study's cases)
};

struct TReportPlot {
    QString Title;
    QString XTitle;
    QString YTitle;
    std::vector<TReportSeries> Series;
    // A horizontal line across the plot, dashed, with its label at the right (a limit temperature).
    bool HasMarkLine = false;
    double MarkLineY = 0;
    QString MarkLineLabel;
};

// Ticks at 1, 2 or 5 times a power of ten covering [low, high], about `count` of them.
std::vector<double> ReportTicks(double low, double high, int count);

// Paints `plot` into `area`; `textSize` is the height of its numbers and labels. Returns the
// rectangle of the plot's frame (the data area), for the tests.
QRectF PaintReportPlot(QPainter& painter, const QRectF& area, const TReportPlot& plot, double textSize);
