/*
 * Stacks two charts in one 900×860 scene: measured against modelled temperatures on top, each
 * sensor's error below. The scene is rendered to an image or an SVG, which is saved whole through
 * ReplaceTextFile. Before rendering, the lower chart's margins are widened so its plot area lines
 * up horizontally with the upper one's.
 */
#include "plots/measured_comparison_plot.h"

#include <QBuffer>
#include <QGraphicsLayout>
#include <QGraphicsScene>
#include <QPainter>
#include <QSvgGenerator>

#include "files/atomic_text_file.h"
#include "plots/sensor_chart.h"
#include "wording/figure_text.h"

namespace {

constexpr int kComparisonWidth = 900;
constexpr int kTemperatureHeight = 560;
constexpr int kErrorHeight = 300;

void RenderComparison(const TSamplingPlan& plan, const TMeasuredComparison& comparison, QPainter& painter)
{
    QGraphicsScene scene;
    QChart* temperatures = SensorTemperatureChart(
        plan, comparison.Modelled,
        QObject::tr("Measured (points) and modelled (lines) at D = %1 m²/h, RMSE %2 °C")
            .arg(QString::fromStdString(FigureText(comparison.Diffusivity, 4)),
                 QString::fromStdString(FigureText(comparison.Rmse, 3))));
    QChart* errors = SensorErrorChart(plan, comparison.Modelled, QObject::tr("Error of the model per sensor"));
    scene.addItem(temperatures);
    scene.addItem(errors);
    temperatures->setGeometry(0, 0, kComparisonWidth, kTemperatureHeight);
    errors->setGeometry(0, kTemperatureHeight, kComparisonWidth, kErrorHeight);
    // The error chart's plot spans the same times as the one above, whose legend takes the right.
    temperatures->layout()->activate();
    const QRectF above = temperatures->plotArea();
    errors->layout()->activate();
    const QRectF below = errors->plotArea();
    QMargins margins = errors->margins();
    // The left margin grows by how far the upper plot starts right of the lower, and the right
    // margin by how far the lower reaches past the upper's right edge. For example, an upper left
    // of 60 against a lower left of 45 adds 15 on the left.
    margins.setLeft(margins.left() + static_cast<int>(above.left() - below.left()));
    margins.setRight(margins.right() + static_cast<int>(below.right() - above.right()));
    errors->setMargins(margins);
    // Activated again so the new margins take effect before rendering.
    errors->layout()->activate();
    const QRectF area(0, 0, kComparisonWidth, kTemperatureHeight + kErrorHeight);
    painter.fillRect(area, Qt::white);
    scene.render(&painter, area, area);
}

}  // namespace

QImage ComparisonPlotImage(const TSamplingPlan& plan, const TMeasuredComparison& comparison)
{
    QImage image(kComparisonWidth, kTemperatureHeight + kErrorHeight, QImage::Format_RGB32);
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing);
    RenderComparison(plan, comparison, painter);
    return image;
}

bool SaveComparisonPlot(const TSamplingPlan& plan, const TMeasuredComparison& comparison, const std::string& file)
{
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    if (QString::fromStdString(file).endsWith(QStringLiteral(".svg"), Qt::CaseInsensitive)) {
        // Size and view box match the image, so SVG units are the same pixels as the PNG's.
        const QSize size(kComparisonWidth, kTemperatureHeight + kErrorHeight);
        QSvgGenerator svg;
        svg.setOutputDevice(&buffer);
        svg.setSize(size);
        svg.setViewBox(QRect(QPoint(0, 0), size));
        svg.setTitle(QStringLiteral("Thermocline comparison"));
        QPainter painter(&svg);
        RenderComparison(plan, comparison, painter);
    } else if (!ComparisonPlotImage(plan, comparison).save(&buffer, "PNG")) {
        return false;
    }
    // Reached for SVG, or for PNG once encoding succeeded; the result is whether the file could be
    // replaced.
    return ReplaceTextFile(file, std::string_view(bytes.constData(), static_cast<std::size_t>(bytes.size())), nullptr);
}
