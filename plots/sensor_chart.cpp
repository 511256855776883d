/*
 * Draws a sampling plan's readings as Qt charts over time: one chart with each sensor's measured
 * points and modelled line, another with each sensor's modelled-minus-measured line.
 * ReadingsBySensor groups reading indices by sensor in time order, HeightRanks gives each sensor a
 * colour index from the highest down for GradedColour, and TSpan gathers the extremes each axis is
 * set to. `modelled` is indexed by the plan's reading index, so it needs one value per reading in
 * the plan's order. Each chart is built with new and handed to the caller.
 */
#include "plots/sensor_chart.h"

#include <algorithm>
#include <map>
#include <numeric>

#include <QLegend>
#include <QLegendMarker>
#include <QLineSeries>
#include <QScatterSeries>
#include <QValueAxis>

#include "plots/plot_palette.h"

namespace {

// The readings of each sensor, in time order.
std::map<int, std::vector<std::size_t>> ReadingsBySensor(const TSamplingPlan& plan)
{
    std::map<int, std::vector<std::size_t>> bySensor;
    // Indices are pushed in plan order under the reading's sensor index, so the map yields sensors
    // in ascending index order.
    for (std::size_t r = 0; r < plan.Readings.size(); ++r) bySensor[plan.Readings[r].Reading.Sensor].push_back(r);
    // The stable sort keeps readings with equal times in their plan order.
    for (auto& [sensor, readings] : bySensor)
        std::stable_sort(readings.begin(), readings.end(), [&](std::size_t a, std::size_t b) {
            return plan.Readings[a].Reading.TimeHours < plan.Readings[b].Reading.TimeHours;
        });
    return bySensor;
}

struct TChartAxes {
    QValueAxis* X;
    QValueAxis* Y;
};

TChartAxes AddAxes(QChart* chart, const QString& yTitle)
{
    auto* x = new QValueAxis;
    x->setTitleText(QObject::tr("time since charging began [h]"));
    auto* y = new QValueAxis;
    y->setTitleText(yTitle);
    chart->addAxis(x, Qt::AlignBottom);
    chart->addAxis(y, Qt::AlignLeft);
    return {x, y};
}

void Attach(QChart* chart, QAbstractSeries* series, const TChartAxes& axes)
{
    chart->addSeries(series);
    series->attachAxis(axes.X);
    series->attachAxis(axes.Y);
}

struct TSpan {
    // The extremes start inverted so the first Add sets both; a span that got no values stays Low
    // > High.
    double Low = 1e300, High = -1e300;
    void Add(double value) { Low = std::min(Low, value), High = std::max(High, value); }
    void ApplyTo(QValueAxis* axis)
    {
        // With no values at all the axis shows 0 to 1.
        if (Low > High) Low = 0, High = 1;
        // With one distinct value, e.g. 20, the range becomes 20 to 21, so setRange never gets an
        // empty range.
        if (Low >= High) High = Low + 1;
        axis->setRange(Low, High);
        // applyNiceNumbers then widens the range to round tick values.
        axis->applyNiceNumbers();
    }
};

QString SensorLegend(const TSensor& sensor) { return QObject::tr("%1 m").arg(QString::fromStdString(sensor.Label)); }

}  // namespace

// Sorts sensor indices by height, highest first, then inverts that order: heights {0.5, 1.5, 1.0}
// give order {1, 2, 0} and ranks {2, 0, 1}. Equal heights keep their plan order through the stable
// sort.
std::vector<std::size_t> HeightRanks(const TSamplingPlan& plan)
{
    std::vector<std::size_t> order(plan.Sensors.size());
    std::iota(order.begin(), order.end(), std::size_t{0});
    std::stable_sort(order.begin(), order.end(),
                     [&](std::size_t a, std::size_t b) { return plan.Sensors[a].Height > plan.Sensors[b].Height; });
    std::vector<std::size_t> ranks(plan.Sensors.size());
    for (std::size_t rank = 0; rank < order.size(); ++rank) ranks[order[rank]] = rank;
    return ranks;
}

QChart* SensorTemperatureChart(const TSamplingPlan& plan, const std::vector<double>& modelled, const QString& title)
{
    auto* chart = new QChart;
    chart->setTitle(title);
    const TChartAxes axes = AddAxes(chart, QObject::tr("temperature [°C]"));
    const std::vector<std::size_t> ranks = HeightRanks(plan);
    TSpan hours, degC;
    // The legend lists the sensors from the highest down, as they sit in the tank.
    std::vector<std::pair<std::size_t, int>> byRank;
    const auto bySensor = ReadingsBySensor(plan);
    // The reading's sensor index must lie within plan.Sensors, since it indexes ranks.
    for (const auto& [sensor, readings] : bySensor) byRank.emplace_back(ranks[sensor], sensor);
    // Pairs sort by rank first, so the series, and with them the legend, run from the highest
    // sensor down.
    std::sort(byRank.begin(), byRank.end());
    for (const auto& [rank, sensor] : byRank) {
        const QColor colour = GradedColour(rank, plan.Sensors.size());
        auto* measured = new QScatterSeries;
        measured->setName(SensorLegend(plan.Sensors[sensor]));
        measured->setMarkerSize(5);
        measured->setColor(colour);
        measured->setBorderColor(colour);
        auto* line = new QLineSeries;
        line->setPen(QPen(colour, 2));
        for (const std::size_t r : bySensor.at(sensor)) {
            const double time = plan.Readings[r].Reading.TimeHours, temperature = plan.Readings[r].Reading.Temperature;
            measured->append(time, temperature);
            // modelled[r] belongs to the same reading r as the measured point beside it.
            line->append(time, modelled[r]);
            // The temperature span takes both measured and modelled values, so neither is cut off
            // at the axis.
            hours.Add(time), degC.Add(temperature), degC.Add(modelled[r]);
        }
        Attach(chart, line, axes);
        Attach(chart, measured, axes);
        // Only the scatter series carries the sensor's name; hiding the line's marker lists each
        // sensor once.
        chart->legend()->markers(line).front()->setVisible(false);
    }
    hours.ApplyTo(axes.X);
    degC.ApplyTo(axes.Y);
    chart->legend()->setAlignment(Qt::AlignRight);
    return chart;
}

QChart* SensorErrorChart(const TSamplingPlan& plan, const std::vector<double>& modelled, const QString& title)
{
    auto* chart = new QChart;
    chart->setTitle(title);
    const TChartAxes axes = AddAxes(chart, QObject::tr("modelled − measured [K]"));
    const std::vector<std::size_t> ranks = HeightRanks(plan);
    TSpan hours, error;
    // Zero is always inside the error axis, so the residuals' sign reads against it even when all
    // errors share one sign.
    error.Add(0);
    // Sensors come in index order here, but their colours still follow the height ranks, matching
    // the temperature chart.
    for (const auto& [sensor, readings] : ReadingsBySensor(plan)) {
        auto* line = new QLineSeries;
        line->setName(SensorLegend(plan.Sensors[sensor]));
        line->setPen(QPen(GradedColour(ranks[sensor], plan.Sensors.size()), 1.5));
        for (const std::size_t r : readings) {
            const double time = plan.Readings[r].Reading.TimeHours, residual = modelled[r] - plan.Readings[r].Reading.Temperature;
            line->append(time, residual);
            hours.Add(time), error.Add(residual);
        }
        Attach(chart, line, axes);
    }
    hours.ApplyTo(axes.X);
    error.ApplyTo(axes.Y);
    // The legend is hidden; the colours are those of the temperature chart.
    chart->legend()->hide();
    return chart;
}
