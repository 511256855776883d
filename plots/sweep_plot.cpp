/*
 * Gathers a design study's figures into plot data and draws them as three Qt charts. SweepPlotFor
 * fixes the x title and span from the first varied input's values, and AddSweepRow then adds a
 * point or a failure for each finished case, named by its series: the values of the other varied
 * inputs. SweepFigureChart draws one figure, with one line per series; RenderSweepPlot puts all
 * three side by side in one scene; SaveSweepPlot renders that to SVG or PNG bytes and replaces the
 * file with them. SweepSeriesKeys and SweepFigureChart both number series by first appearance
 * among the points, so the keys' colours match the lines'.
 */
#include "plots/sweep_plot.h"

#include <algorithm>
#include <cmath>
#include <map>

#include <QBuffer>
#include <QChart>
#include <QCoreApplication>
#include <QFontMetricsF>
#include <QGraphicsScene>
#include <QImage>
#include <QLegend>
#include <QLegendMarker>
#include <QLineSeries>
#include <QPainter>
#include <QScatterSeries>
#include <QSvgGenerator>
#include <QValueAxis>

#include "wording/input_labels.h"
#include "files/atomic_text_file.h"
#include "plots/plot_palette.h"

namespace {

// Each figure's size in scene units; the whole plot is three of them side by side.
constexpr int kChartWidth = 600;
constexpr int kChartHeight = 440;
constexpr qreal kMarkerSize = 9;
const QColor kFailureColour(0xC0, 0x20, 0x20);
// Room beyond the outermost data on each axis, as a share of the data's span: a marker drawn on
// the last x value stays whole inside the frame.
constexpr double kAxisRoom = 0.05;

// Value picks which of a point's figures the chart plots; NeedsLimit drops points whose outlet
// never passed the limit.
struct TFigure {
    const char* Title;
    double TSweepPlotPoint::*Value;
    bool NeedsLimit;
};

// The titles are only marked for translation here, under the context "TSweepPlot", and translated
// when a chart is built.
const TFigure kFigures[kSweepFigureCount] = {
    {QT_TRANSLATE_NOOP("TSweepPlot", "Eta1: stored fraction when the outlet passes the limit"), &TSweepPlotPoint::Eta1, true},
    {QT_TRANSLATE_NOOP("TSweepPlot", "Eta2: stored fraction at the end of the run"), &TSweepPlotPoint::Eta2, false},
    {QT_TRANSLATE_NOOP("TSweepPlot", "Qs: heat brought in until the limit"), &TSweepPlotPoint::Qs, true},
};

QScatterSeries* Markers(const QColor& colour, bool hollow)
{
    auto* markers = new QScatterSeries;
    markers->setMarkerShape(QScatterSeries::MarkerShapeCircle);
    markers->setMarkerSize(kMarkerSize);
    markers->setPen(QPen(colour, 2));
    // Hollow markers are filled white, keeping only the coloured ring.
    markers->setBrush(hollow ? QBrush(Qt::white) : QBrush(colour));
    return markers;
}

// Ticks at round values: 1, 2 or 5 times a power of ten, about five of them over the span.
double RoundTickStep(double span)
{
    // Example: span 0.37 gives raw 0.074, power 0.01, scaled 7.4, so the step is 5 × 0.01 = 0.05.
    const double raw = span / 5;
    const double power = std::pow(10.0, std::floor(std::log10(raw)));
    const double scaled = raw / power;
    return (scaled < 1.5 ? 1 : scaled < 3.5 ? 2 : scaled < 7.5 ? 5 : 10) * power;
}

// The axis spans the data with a little room, not a fixed 0…1: the figures of neighbouring
// designs differ in the second decimal. Ticks and labels stay at round values.
void SpanData(QValueAxis& axis, double low, double high)
{
    double span = high - low;
    // A single value, e.g. 0.8, gets a span of 0.08; a value of zero gets 0.01.
    if (span <= 0) span = std::max(std::abs(low) * 0.1, 0.01);
    const double room = kAxisRoom * span;
    axis.setRange(low - room, high + room);
    const double step = RoundTickStep(span);
    axis.setTickType(QValueAxis::TicksDynamic);
    // Anchoring at zero puts ticks on whole multiples of the step.
    axis.setTickAnchor(0);
    axis.setTickInterval(step);
    // Decimals follow the step: 0.05 gives floor(−1.30) = −2, so two decimals; a step of 10 gives
    // none. The 1e-9 keeps an exact power of ten from losing a digit to rounding in log10.
    const int decimals = std::max(0, static_cast<int>(-std::floor(std::log10(step) + 1e-9)));
    axis.setLabelFormat(QStringLiteral("%.%1f").arg(decimals));
}

void HideFromLegend(QChart& chart, QAbstractSeries* series)
{
    for (QLegendMarker* marker : chart.legend()->markers(series)) marker->setVisible(false);
}

}  // namespace

TSweepPlot SweepPlotFor(const TCaseGrid& grid)
{
    TSweepPlot plot;
    // With no varied input the plot stays empty, its x span 0 to 0.
    if (grid.Variations().empty()) return plot;
    const TVariation& first = grid.Variations().front();
    plot.XTitle = InputAxisTitle(first.Field);
    // Seeded with the first value, then widened by every value; std::stod throws on a value that
    // does not read as a number.
    plot.XFrom = plot.XTo = std::stod(first.Values.front());
    for (const std::string& value : first.Values) {
        plot.XFrom = std::min(plot.XFrom, std::stod(value));
        plot.XTo = std::max(plot.XTo, std::stod(value));
    }
    return plot;
}

void AddSweepRow(TSweepPlot& plot, const TCaseGrid& grid, const TSweepRow& row)
{
    if (grid.Variations().empty()) return;
    // values[0] is the first varied input, the x value; the rest name the series.
    const std::vector<std::string> values = grid.VariedValues(row.CaseNumber);
    std::string series;
    // With inputs A, B and C varied, the series reads "label of B, label of C"; with only A varied
    // it stays empty.
    for (std::size_t v = 1; v < values.size(); ++v) {
        if (!series.empty()) series += ", ";
        series += InputValueLabel(grid.Variations()[v].Field, values[v]);
    }
    if (row.Status != TCaseStatus::Ok) {
        // A failed case keeps its x and series but no figures.
        plot.Failures.push_back({std::stod(values.front()), series});
        return;
    }
    // Trusted is true only for a Fine verdict; the chart draws the others hollow.
    plot.Points.push_back({std::stod(values.front()), series, row.Eta1, row.Eta2, row.Qs, row.LimitPassed,
                           row.Verdict == TSeverity::Fine});
}

std::vector<TSweepSeriesKey> SweepSeriesKeys(const TSweepPlot& plot)
{
    std::vector<TSweepSeriesKey> keys;
    std::vector<std::string> seen;
    for (const TSweepPlotPoint& point : plot.Points) {
        if (std::find(seen.begin(), seen.end(), point.Series) != seen.end()) continue;
        // An empty series is named "all cases", as the chart's line is.
        keys.push_back({point.Series.empty() ? QCoreApplication::translate("QObject", "all cases") : QString::fromStdString(point.Series),
                        SeriesColour(seen.size())});
        seen.push_back(point.Series);
    }
    return keys;
}

namespace {

// A legend under the chart lays its names out in one row and cuts what does not fit; a column at
// the right holds each name whole.
bool SweepLegendFitsUnder(const QFont& font, const QStringList& names)
{
    const QFontMetricsF metrics(font);
    double row = 0;
    // Each name's width plus an allowance of three font heights, against the chart width less two
    // font heights.
    for (const QString& name : names) row += metrics.horizontalAdvance(name) + 3 * metrics.height();
    return row <= kChartWidth - 2 * metrics.height();
}

}  // namespace

QChart* SweepFigureChart(const TSweepPlot& plot, int figureIndex)
{
    const TFigure& figure = kFigures[figureIndex];
    // order and seriesIndex number the series as SweepSeriesKeys does, so both use the same
    // SeriesColour.
    std::vector<std::string> order;  // series in the order their first case came
    std::map<std::string, std::size_t> seriesIndex;
    bool anyDoubted = false;
    for (const TSweepPlotPoint& point : plot.Points) {
        if (seriesIndex.emplace(point.Series, order.size()).second) order.push_back(point.Series);
        anyDoubted = anyDoubted || !point.Trusted;
    }

    auto* chart = new QChart;
    chart->setTitle(QCoreApplication::translate("TSweepPlot", figure.Title));
    auto* x = new QValueAxis;
    x->setTitleText(QString::fromStdString(plot.XTitle));
    auto* y = new QValueAxis;
    y->setTitleText(QObject::tr("fraction of a full charge [-]"));
    chart->addAxis(x, Qt::AlignBottom);
    chart->addAxis(y, Qt::AlignLeft);
    const auto add = [&](QAbstractSeries* series) {
        chart->addSeries(series);
        series->attachAxis(x);
        series->attachAxis(y);
    };

    // The x range starts from the plot's full span so it stays put as rows arrive; low and high
    // are seeded from the first plotted value.
    double left = plot.XFrom, right = plot.XTo, low = 0, high = 0;
    bool any = false;
    for (const std::string& name : order) {
        const QColor colour = SeriesColour(seriesIndex[name]);
        auto* line = new QLineSeries;
        line->setName(name.empty() ? QObject::tr("all cases") : QString::fromStdString(name));
        line->setPen(QPen(colour, 2));
        QScatterSeries* trusted = Markers(colour, false);
        QScatterSeries* doubted = Markers(colour, true);
        for (const TSweepPlotPoint& point : plot.Points) {
            // Skips other series' points and, for Eta1 and Qs, cases that never passed the limit.
            if (point.Series != name || (figure.NeedsLimit && !point.LimitPassed)) continue;
            const double value = point.*figure.Value;
            line->append(point.X, value);
            (point.Trusted ? trusted : doubted)->append(point.X, value);
            left = std::min(left, point.X);
            right = std::max(right, point.X);
            low = any ? std::min(low, value) : value;
            high = any ? std::max(high, value) : value;
            any = true;
        }
        for (QAbstractSeries* series : {static_cast<QAbstractSeries*>(line), static_cast<QAbstractSeries*>(trusted),
                                        static_cast<QAbstractSeries*>(doubted)})
            add(series);
        // The marker series stay out of the legend; the line names the series.
        HideFromLegend(*chart, trusted);
        HideFromLegend(*chart, doubted);
        // Past what a legend holds whole, the names are the view's tooltip (SweepSeriesKeys).
        if (order.size() > kLegendSeriesMax) HideFromLegend(*chart, line);
    }
    // The legend explains the hollow markers in every chart of a plot that has any.
    if (anyDoubted) {
        // This grey key has no points; it exists only as the legend's entry for hollow markers.
        QScatterSeries* doubtedKey = Markers(Qt::darkGray, true);
        doubtedKey->setName(QCoreApplication::translate("TSweepPlot", "verdict not fine"));
        add(doubtedKey);
    }
    for (const TSweepPlotFailure& failure : plot.Failures) {
        left = std::min(left, failure.X);
        right = std::max(right, failure.X);
    }
    // With nothing plotted the y axis shows 0 to 1.
    if (!any) low = 0, high = 1;
    // Only with no points and no failures does a zero x span fall back to 0 to 1; otherwise
    // SpanData widens it.
    if (left == right && !any && plot.Failures.empty()) left = 0, right = 1;
    SpanData(*x, left, right);
    SpanData(*y, low, high);
    // Cases without figures sit on the x axis, one mark each, in the legend once.
    if (!plot.Failures.empty()) {
        auto* failed = new QScatterSeries;
        failed->setName(QCoreApplication::translate("TSweepPlot", "failed: no figures"));
        failed->setMarkerShape(QScatterSeries::MarkerShapeRotatedRectangle);
        failed->setMarkerSize(kMarkerSize + 2);
        failed->setPen(QPen(kFailureColour, 2));
        failed->setBrush(QBrush(kFailureColour));
        // Failures sit at the y axis's lowest value, which is known only after SpanData above has
        // set the range.
        for (const TSweepPlotFailure& failure : plot.Failures) failed->append(failure.X, y->min());
        add(failed);
    }
    // The names the legend lists: the lines' (up to the most a legend holds) and the keys'.
    QStringList legendNames;
    // Unnamed series (the marker series) are skipped, and lines count only while the legend shows
    // them.
    for (QAbstractSeries* series : chart->series())
        if (!series->name().isEmpty() && (series->type() != QAbstractSeries::SeriesTypeLine || order.size() <= kLegendSeriesMax))
            legendNames << series->name();
    chart->legend()->setAlignment(SweepLegendFitsUnder(chart->legend()->font(), legendNames) ? Qt::AlignBottom : Qt::AlignRight);
    return chart;
}

// 1800 × 440 for the three charts.
QSize SweepPlotSize() { return {kSweepFigureCount * kChartWidth, kChartHeight}; }

void RenderSweepPlot(const TSweepPlot& plot, QPainter& painter, const QRectF& target)
{
    QGraphicsScene scene;
    for (int f = 0; f < kSweepFigureCount; ++f) {
        QChart* chart = SweepFigureChart(plot, f);
        scene.addItem(chart);
        // Chart f starts at x = f × 600.
        chart->setGeometry(f * kChartWidth, 0, kChartWidth, kChartHeight);
    }
    const QRectF whole(QPointF(0, 0), QSizeF(SweepPlotSize()));
    // The white fill covers any margin the aspect-kept render leaves in the target.
    painter.fillRect(target, Qt::white);
    scene.render(&painter, target, whole, Qt::KeepAspectRatio);
}

bool SaveSweepPlot(const TSweepPlot& plot, const std::string& file)
{
    QByteArray bytes;
    QBuffer buffer(&bytes);
    // Both formats are rendered into memory first, so the file is only touched once the bytes are
    // complete.
    buffer.open(QIODevice::WriteOnly);
    const QSize size = SweepPlotSize();
    if (QString::fromStdString(file).endsWith(QStringLiteral(".svg"), Qt::CaseInsensitive)) {
        QSvgGenerator svg;
        svg.setOutputDevice(&buffer);
        svg.setSize(size);
        svg.setViewBox(QRect(QPoint(0, 0), size));
        svg.setTitle(QStringLiteral("Thermocline sweep"));
        QPainter painter(&svg);
        RenderSweepPlot(plot, painter, QRectF(QPointF(0, 0), QSizeF(size)));
    } else {
        // The painter lives in its own block so painting has ended before the image is saved.
        QImage image(size, QImage::Format_RGB32);
        {
            QPainter painter(&image);
            painter.setRenderHint(QPainter::Antialiasing);
            RenderSweepPlot(plot, painter, QRectF(QPointF(0, 0), QSizeF(size)));
        }
        // A failed PNG encoding leaves the file untouched and reports false.
        if (!image.save(&buffer, "PNG")) return false;
    }
    return ReplaceTextFile(file, std::string_view(bytes.constData(), static_cast<std::size_t>(bytes.size())), nullptr);
}
