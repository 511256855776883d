/*
 * Builds the outlet-temperature chart of a finished run, both for the live TOutletChart view and
 * for off-screen images, through one FillOutletChart that empties and refills a QChart. The outlet
 * curve is plotted in hours and °C, with a dashed supply-limit line drawn to the fill time. The
 * temperature range spans the initial, inlet and limit temperatures. Without a run or samples, the
 * chart shows empty axes from 0 to 1 and no legend.
 */
#include "plots/outlet_chart.h"

#include <algorithm>
#include <cmath>

#include <QChart>
#include <QGraphicsScene>
#include <QLineSeries>
#include <QPainter>
#include <QValueAxis>

#include "model/engineering_figures.h"
#include "plots/plot_palette.h"
#include "wording/engineering_wording.h"

namespace {

struct TOutletLines {
    QLineSeries* Outlet = nullptr;
    QLineSeries* Limit = nullptr;
};

// Fills `chart` (emptied first) with the outlet of `run`, where one was recorded.
TOutletLines FillOutletChart(QChart& chart, const TFinishedRun* run)
{
    // removeAllSeries deletes the series, but removeAxis only detaches an axis, so axes are
    // deleted here; otherwise each Show would stack new axes beside the old ones.
    chart.removeAllSeries();
    for (QAbstractAxis* axis : chart.axes()) {
        chart.removeAxis(axis);
        delete axis;
    }
    chart.setTitle(OutletPlotTitle());
    auto* hours = new QValueAxis;
    hours->setTitleText(OutletTimeAxisTitle());
    auto* temperature = new QValueAxis;
    temperature->setTitleText(OutletTemperatureAxisTitle());
    chart.addAxis(hours, Qt::AlignBottom);
    chart.addAxis(temperature, Qt::AlignLeft);

    TOutletLines lines;
    // These defaults give an empty 0..1 frame when there is no outlet to draw.
    double right = 1, low = 0, high = 1;
    if (run != nullptr && !run->Outlet.Samples.empty()) {
        const TTankParameters& params = run->Parameters;
        lines.Outlet = new QLineSeries;
        lines.Outlet->setName(OutletSeriesName());
        QPen pen(SeriesColour(0));
        pen.setWidth(2);
        lines.Outlet->setPen(pen);
        QList<QPointF> points;
        points.reserve(qsizetype(run->Outlet.Samples.size()));
        for (const TOutletSample& sample : run->Outlet.Samples)
            points.append(QPointF(SampleHours(params, run->Outlet, sample), OutletTemperatureC(params, sample.Theta)));
        lines.Outlet->replace(points);

        const double initial = TypedDecimal(params.InitialTemp);
        const double inlet = TypedDecimal(params.InletTemp);
        const double limit = TypedDecimal(params.LimitTemp);
        // The hour axis and limit line end at the fill time from EngineeringFigures. The
        // temperatures span the three set values: for example, initial 20, inlet 60 and limit 55
        // give 20..60.
        right = EngineeringFigures(*run).FillHours;
        low = std::min({initial, inlet, limit});
        high = std::max({initial, inlet, limit});
        lines.Limit = new QLineSeries;
        lines.Limit->setName(SupplyLimitName());
        QPen dashed(Qt::darkGray);
        dashed.setStyle(Qt::DashLine);
        lines.Limit->setPen(dashed);
        lines.Limit->append(0, limit);
        lines.Limit->append(right, limit);
        for (QLineSeries* series : {lines.Outlet, lines.Limit}) {
            chart.addSeries(series);
            series->attachAxis(hours);
            series->attachAxis(temperature);
        }
    }
    // A zero, negative or NaN fill time, or equal temperatures, would give an empty axis range;
    // !(x > 0) also catches NaN.
    if (!(right > 0) || !std::isfinite(right)) right = 1;
    if (!(high > low)) high = low + 1;
    hours->setRange(0, right);
    hours->applyNiceNumbers();
    temperature->setRange(low, high);
    temperature->applyNiceNumbers();
    chart.legend()->setAlignment(Qt::AlignBottom);
    // The legend is hidden when there are no series to name.
    chart.legend()->setVisible(lines.Outlet != nullptr);
    return lines;
}

}  // namespace

TOutletChart::TOutletChart(QWidget* parent) : QChartView(new QChart, parent)
{
    setRenderHint(QPainter::Antialiasing);
    chart()->setMargins(QMargins(4, 4, 4, 4));
    setMinimumSize(320, 240);
    // Starts empty so the view shows bare axes before any run is given.
    Show(nullptr);
}

void TOutletChart::Show(const TFinishedRun* run)
{
    const TOutletLines lines = FillOutletChart(*chart(), run);
    // These series belong to the chart; they are replaced on every Show and are null when no
    // outlet was drawn.
    outlet_ = lines.Outlet;
    limit_ = lines.Limit;
}

QImage OutletChartImage(const TFinishedRun& run, QSize size)
{
    QGraphicsScene scene;
    // The scene owns the chart and deletes it when the scene is destroyed at return.
    auto* chart = new QChart;
    scene.addItem(chart);
    FillOutletChart(*chart, &run);
    chart->setGeometry(0, 0, size.width(), size.height());
    QImage image(size, QImage::Format_RGB32);
    // Filled white because an RGB32 image starts uninitialised and the chart's background may not
    // cover it.
    image.fill(Qt::white);
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing);
    const QRectF area(QPointF(0, 0), QSizeF(size));
    scene.render(&painter, area, area);
    return image;
}
