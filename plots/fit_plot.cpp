/*
 * Draws the fit chart built by SensorTemperatureChart into a fixed 900×560 area, either onto an
 * RGB32 image or into an SVG, and saves the file through ReplaceTextFile. Both paths go through
 * Render, so PNG and SVG show the same layout.
 */
#include "plots/fit_plot.h"

#include <QBuffer>
#include <QGraphicsScene>
#include <QPainter>
#include <QSvgGenerator>

#include "files/atomic_text_file.h"
#include "wording/figure_text.h"
#include "plots/sensor_chart.h"

namespace {

constexpr int kPlotWidth = 900;
constexpr int kPlotHeight = 560;

QChart* FitChart(const TSamplingPlan& plan, const TDiffusivityFit& fit)
{
    return SensorTemperatureChart(plan, fit.Modelled,
                                  QObject::tr("Measured (points) and modelled (lines) at D = %1 m²/h, RMSE %2 °C")
                                      .arg(QString::fromStdString(FigureText(fit.Fit.Diffusivity, 4)),
                                           QString::fromStdString(FigureText(fit.Fit.Rmse, 3))));
}

void Render(const TSamplingPlan& plan, const TDiffusivityFit& fit, QPainter& painter)
{
    // Once added, the chart belongs to the scene, which deletes it when Render returns, so each
    // call builds a fresh chart.
    QGraphicsScene scene;
    QChart* chart = FitChart(plan, fit);
    scene.addItem(chart);
    chart->setGeometry(0, 0, kPlotWidth, kPlotHeight);
    const QRectF area(0, 0, kPlotWidth, kPlotHeight);
    // The white fill comes first because an RGB32 QImage starts uninitialised and an SVG would
    // otherwise have no background.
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
    // The file is built in memory so ReplaceTextFile can write it whole; a failed PNG encoding
    // returns false before the file is touched.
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
        // The painter ends when this branch's scope closes, which finishes the SVG before the
        // bytes are written.
        QPainter painter(&svg);
        Render(plan, fit, painter);
    } else if (!FitPlotImage(plan, fit).save(&buffer, "PNG")) {
        return false;
    }
    return ReplaceTextFile(file, std::string_view(bytes.constData(), static_cast<std::size_t>(bytes.size())), nullptr);
}
