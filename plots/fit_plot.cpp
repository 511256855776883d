#include "plots/fit_plot.h"

#include <algorithm>
#include <map>

#include <QBuffer>
#include <QChart>
#include <QGraphicsScene>
#include <QLegend>
#include <QLegendMarker>
#include <QLineSeries>
#include <QPainter>
#include <QScatterSeries>
#include <QSvgGenerator>
#include <QValueAxis>

#include "files/atomic_text_file.h"
#include "wording/figure_text.h"
#include "plots/plot_palette.h"

namespace {

constexpr int kPlotWidth = 900;
constexpr int kPlotHeight = 560;

QChart* FitChart(const TSamplingPlan& plan, const TDiffusivityFit& fit)
{
    auto* chart = new QChart;
    chart->setTitle(QObject::tr("Measured (points) and modelled (lines) at D = %1 m²/h, RMSE %2 °C")
                        .arg(QString::fromStdString(FigureText(fit.Fit.Diffusivity, 4)),
                             QString::fromStdString(FigureText(fit.Fit.Rmse, 3))));
    auto* x = new QValueAxis;
    x->setTitleText(QObject::tr("time since charging began [h]"));
    auto* y = new QValueAxis;
    y->setTitleText(QObject::tr("temperature [°C]"));
    chart->addAxis(x, Qt::AlignBottom);
    chart->addAxis(y, Qt::AlignLeft);

    // Readings of a sensor in time order; the modelled line joins the model at those moments.
    std::map<int, std::vector<std::size_t>> bySensor;
    for (std::size_t r = 0; r < plan.Readings.size(); ++r) bySensor[plan.Readings[r].Reading.Sensor].push_back(r);
    double left = 1e300, right = -1e300, low = 1e300, high = -1e300;
    for (auto& [sensor, readings] : bySensor) {
        std::stable_sort(readings.begin(), readings.end(), [&](std::size_t a, std::size_t b) {
            return plan.Readings[a].Reading.TimeHours < plan.Readings[b].Reading.TimeHours;
        });
        const QColor colour = SeriesColour(static_cast<std::size_t>(sensor));
        auto* measured = new QScatterSeries;
        measured->setName(QObject::tr("%1 m").arg(QString::fromStdString(plan.Sensors[sensor].Label)));
        measured->setMarkerSize(6);
        measured->setColor(colour);
        measured->setBorderColor(colour);
        auto* modelled = new QLineSeries;
        QPen pen(colour);
        pen.setWidth(2);
        modelled->setPen(pen);
        for (const std::size_t r : readings) {
            const double hours = plan.Readings[r].Reading.TimeHours;
            const double temperature = plan.Readings[r].Reading.Temperature;
            measured->append(hours, temperature);
            modelled->append(hours, fit.Modelled[r]);
            left = std::min(left, hours), right = std::max(right, hours);
            low = std::min({low, temperature, fit.Modelled[r]}), high = std::max({high, temperature, fit.Modelled[r]});
        }
        for (QAbstractSeries* series : {static_cast<QAbstractSeries*>(modelled), static_cast<QAbstractSeries*>(measured)}) {
            chart->addSeries(series);
            series->attachAxis(x);
            series->attachAxis(y);
        }
        chart->legend()->markers(modelled).front()->setVisible(false);
    }
    if (left >= right) right = left + 1;
    if (low >= high) high = low + 1;
    x->setRange(left, right);
    x->applyNiceNumbers();
    y->setRange(low, high);
    y->applyNiceNumbers();
    chart->legend()->setAlignment(Qt::AlignRight);
    return chart;
}

void Render(const TSamplingPlan& plan, const TDiffusivityFit& fit, QPainter& painter)
{
    QGraphicsScene scene;
    QChart* chart = FitChart(plan, fit);
    scene.addItem(chart);
    chart->setGeometry(0, 0, kPlotWidth, kPlotHeight);
    const QRectF area(0, 0, kPlotWidth, kPlotHeight);
    painter.fillRect(area, Qt::white);
    scene.render(&painter, area, area);
}

}  // namespace

QImage FitPlotImage(const TSamplingPlan& plan, const TDiffusivityFit& fit)
{
    QImage image(kPlotWidth, kPlotHeight, QImage::Format_RGB32);
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing);
    Render(plan, fit, painter);
    return image;
}

bool SaveFitPlot(const TSamplingPlan& plan, const TDiffusivityFit& fit, const std::string& file)
{
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    if (QString::fromStdString(file).endsWith(QStringLiteral(".svg"), Qt::CaseInsensitive)) {
        const QSize size(kPlotWidth, kPlotHeight);
        QSvgGenerator svg;
        svg.setOutputDevice(&buffer);
        svg.setSize(size);
        svg.setViewBox(QRect(QPoint(0, 0), size));
        svg.setTitle(QStringLiteral("Thermocline fit"));
        QPainter painter(&svg);
        Render(plan, fit, painter);
    } else if (!FitPlotImage(plan, fit).save(&buffer, "PNG")) {
        return false;
    }
    return ReplaceTextFile(file, std::string_view(bytes.constData(), static_cast<std::size_t>(bytes.size())), nullptr);
}
