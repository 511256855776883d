/*
 * Turns a sweep plot into three charts side by side, one for each entry of kFigures, and writes
 * them to a file. FigureChart numbers each series in the order it first appears among all points,
 * so a series keeps its colour in every chart, even one where it has no points. Render places the
 * three charts in a 1560 by 420 scene and paints it. SaveSweepPlot paints into memory as SVG or
 * PNG, then replaces the file with those bytes.
 */
#include "app/sweep_plot.h"

#include <algorithm>
#include <map>

#include <QBuffer>
#include <QChart>
#include <QGraphicsScene>
#include <QImage>
#include <QLegend>
#include <QLineSeries>
#include <QPainter>
#include <QSvgGenerator>
#include <QValueAxis>

#include "files/atomic_text_file.h"

namespace {

constexpr int kChartWidth = 520;
constexpr int kChartHeight = 420;

// Value picks which figure of a point is plotted; NeedsLimit drops points whose outlet never
// passed the limit.
struct TFigure {
    const char* Title;
    double TSweepPlotPoint::*Value;
    bool NeedsLimit;
};

const TFigure kFigures[] = {
    {"Eta1: stored fraction when the outlet passes the limit", &TSweepPlotPoint::Eta1, true},
    {"Eta2: stored fraction at the end of the run", &TSweepPlotPoint::Eta2, false},
    {"Qs: heat brought in until the limit", &TSweepPlotPoint::Qs, true},
};

// One colour per series, the same in all three charts, whichever series a chart lacks.
QColor SeriesColour(std::size_t index)
{
    static const QColor palette[] = {QColor(31, 119, 180), QColor(255, 127, 14), QColor(44, 160, 44),
                                     QColor(214, 39, 40),  QColor(148, 103, 189), QColor(140, 86, 75),
                                     QColor(227, 119, 194), QColor(127, 127, 127), QColor(188, 189, 34),
                                     QColor(23, 190, 207)};
    // With ten colours, the eleventh series (index 10) reuses the first colour.
    return palette[index % std::size(palette)];
}

QChart* FigureChart(const TSweepPlot& plot, const TFigure& figure)
{
    std::map<std::string, std::size_t> seriesIndex;
    // emplace inserts only the first time a name is seen: points A, B, A give A index 0 and B
    // index 1.
    for (const TSweepPlotPoint& point : plot.Points) seriesIndex.emplace(point.Series, seriesIndex.size());
    std::map<std::string, QLineSeries*> lines;
    auto* chart = new QChart;
    chart->setTitle(QString::fromUtf8(figure.Title));
    for (const TSweepPlotPoint& point : plot.Points) {
        if (figure.NeedsLimit && !point.LimitPassed) continue;
        // The first use of a name creates a null entry, which the next lines fill.
        QLineSeries*& line = lines[point.Series];
        if (line == nullptr) {
            line = new QLineSeries;
            // With one varied input every point has an empty name, shown as a single "all cases"
            // line.
            line->setName(point.Series.empty() ? QStringLiteral("all cases") : QString::fromStdString(point.Series));
            line->setPointsVisible(true);
            QPen pen(SeriesColour(seriesIndex[point.Series]));
            pen.setWidth(2);
            line->setPen(pen);
        }
        line->append(point.X, point.*figure.Value);
    }
    auto* x = new QValueAxis;
    x->setTitleText(QString::fromStdString(plot.XTitle));
    auto* y = new QValueAxis;
    y->setTitleText(QStringLiteral("fraction of a full charge [-]"));
    chart->addAxis(x, Qt::AlignBottom);
    chart->addAxis(y, Qt::AlignLeft);
    double low = 1e300, high = -1e300, left = 0, right = 0;
    bool any = false;
    // The map orders the series by name, so the legend is alphabetical rather than in order of
    // appearance.
    for (const auto& [name, line] : lines) {
        chart->addSeries(line);
        line->attachAxis(x);
        line->attachAxis(y);
        for (const QPointF& p : line->points()) {
            // The first point seeds left and right; low and high start at huge values that any
            // point replaces.
            left = any ? std::min(left, p.x()) : p.x();
            right = any ? std::max(right, p.x()) : p.x();
            low = std::min(low, p.y());
            high = std::max(high, p.y());
            any = true;
        }
    }
    // The figures of neighbouring designs differ in the second decimal: the axis spans the data,
    // with round ticks, not the whole 0…1.
    if (left == right) right = left + 1;
    // With no points, low stays above high and the y axis falls back to 0 to 1; with one x value,
    // x spans one unit.
    if (low > high) low = 0, high = 1;
    // Data from 0.6 to 0.9 gives a margin of 0.015, so the axis runs 0.585 to 0.915 before nice
    // numbers; a single value of 0.7 gets the 0.005 floor.
    const double margin = std::max(0.05 * (high - low), 0.005);
    x->setRange(left, right);
    x->applyNiceNumbers();
    y->setRange(low - margin, high + margin);
    y->applyNiceNumbers();
    chart->legend()->setAlignment(Qt::AlignBottom);
    return chart;
}

void Render(const TSweepPlot& plot, QPainter& painter)
{
    // Charts added to the scene are deleted with it when Render returns.
    QGraphicsScene scene;
    for (int f = 0; f < 3; ++f) {
        QChart* chart = FigureChart(plot, kFigures[f]);
        scene.addItem(chart);
        chart->setGeometry(f * kChartWidth, 0, kChartWidth, kChartHeight);
    }
    // Paints the white background that the charts are drawn over.
    painter.fillRect(QRect(0, 0, 3 * kChartWidth, kChartHeight), Qt::white);
    scene.render(&painter, QRectF(0, 0, 3 * kChartWidth, kChartHeight), QRectF(0, 0, 3 * kChartWidth, kChartHeight));
}

}  // namespace

std::string InputAxisTitle(TInputField field)
{
    const TInputFieldInfo& info = InputFieldInfo(field);
    const std::string name(info.RecordName);
    if (info.Kind == TInputKind::InletChoice) return name + " (0 pipe, 1 slot/weir)";
    return name + " [" + (info.Unit.empty() ? std::string("-") : std::string(info.Unit)) + "]";
}

bool SaveSweepPlot(const TSweepPlot& plot, const std::string& file)
{
    QByteArray bytes;
    // Everything is painted into memory first, so a failed render never leaves a partial file.
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    const QSize size(3 * kChartWidth, kChartHeight);
    // The extension check ignores case; any other name is written as PNG.
    if (QString::fromStdString(file).endsWith(QStringLiteral(".svg"), Qt::CaseInsensitive)) {
        QSvgGenerator svg;
        svg.setOutputDevice(&buffer);
        svg.setSize(size);
        svg.setViewBox(QRect(QPoint(0, 0), size));
        svg.setTitle(QStringLiteral("Thermocline sweep"));
        QPainter painter(&svg);
        Render(plot, painter);
    } else {
        QImage image(size, QImage::Format_RGB32);
        {
            QPainter painter(&image);
            painter.setRenderHint(QPainter::Antialiasing);
            Render(plot, painter);
        }
        // A failed encode returns false without touching the file.
        if (!image.save(&buffer, "PNG")) return false;
    }
    return ReplaceTextFile(file, std::string_view(bytes.constData(), static_cast<std::size_t>(bytes.size())), nullptr);
}
