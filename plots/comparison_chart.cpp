/*
 * Builds the profile comparison chart and the names its series carry. Show clears the old series
 * and axes, finds the inputs that differ among the given runs, then adds one line per run whose
 * ComparedProfile has a moment, named by ComparisonSeriesName and attached to a temperature axis
 * across and a height axis up. The axes' ranges are gathered over every point of every added line.
 * Series reads the lines back from the chart.
 */
#include "plots/comparison_chart.h"

#include <algorithm>

#include <QChart>
#include <QCursor>
#include <QToolTip>
#include <QLineSeries>
#include <QValueAxis>

#include "plots/plot_palette.h"
#include "wording/input_labels.h"

// "#2 FlowRate 3.600 m³/h (limit)" in the user's language: the inputs by their plots' names.
QString ComparisonSeriesName(const THistoryEntry& run, const std::vector<TInputField>& varying, const std::string& moment)
{
    // The run's number comes first; each varying input then appends a space and its labelled
    // value.
    QString name = QStringLiteral("#%1").arg(run.Number);
    for (TInputField field : varying) {
        // The inlet type is written with InputShownText, every other input with its table text.
        const std::string value = field == TInputField::InletType ? InputShownText(run.Run.Parameters, field)
                                                                  : InputTableText(run.Run.Parameters, field);
        name += QLatin1Char(' ') + QString::fromStdString(InputValueLabel(field, value));
    }
    // Only the moment "limit" is translated; any other moment is shown as given.
    const QString when = moment == "limit" ? TComparisonChart::tr("limit") : QString::fromStdString(moment);
    return name + QStringLiteral(" (") + when + QLatin1Char(')');
}

TComparisonChart::TComparisonChart(QWidget* parent) : QChartView(new QChart, parent)
{
    setRenderHint(QPainter::Antialiasing);
    chart()->setMargins(QMargins(4, 4, 4, 4));
    setMinimumHeight(260);
    // With no runs both axes stay at 0 to 1 and no line is drawn.
    Show({});
}

void TComparisonChart::Show(const std::vector<const THistoryEntry*>& runs, int snapshotRow)
{
    QChart* const plot = chart();
    plot->removeAllSeries();
    for (QAbstractAxis* axis : plot->axes()) {
        // removeAxis hands the axis back to the caller, so it is deleted here; otherwise each Show
        // would leave its two axes behind.
        plot->removeAxis(axis);
        delete axis;
    }
    std::vector<const TTankParameters*> inputs;
    for (const THistoryEntry* run : runs) inputs.push_back(&run->Run.Parameters);
    // With no runs no input varies, and InputsVaryingAmong is not asked.
    const std::vector<TInputField> varying = inputs.empty() ? std::vector<TInputField>{} : InputsVaryingAmong(inputs);

    auto* temperature = new QValueAxis;
    temperature->setTitleText(tr("Temperature [°C]"));
    auto* height = new QValueAxis;
    height->setTitleText(tr("Height [m]"));
    plot->addAxis(temperature, Qt::AlignBottom);
    plot->addAxis(height, Qt::AlignLeft);
    double lowT = 0, highT = 1, top = 1;
    bool first = true;
    for (const THistoryEntry* run : runs) {
        const TComparedProfile profile = ComparedProfile(run->Run, snapshotRow);
        // A run whose profile has no moment adds no line, so there may be fewer lines than runs.
        if (profile.Moment.empty()) continue;
        auto* series = new QLineSeries;
        series->setName(ComparisonSeriesName(*run, varying, profile.Moment));
        // The colour index counts lines already added, not runs, so a skipped run leaves no gap in
        // the palette.
        series->setColor(SeriesColour(std::size_t(plot->series().size())));
        // The tooltip is the only place the chart itself shows a line's whole name.
        connect(series, &QLineSeries::hovered, this, [this, series](const QPointF&, bool entered) {
            if (entered) QToolTip::showText(QCursor::pos(), series->name(), this);
            else QToolTip::hideText();
        });
        for (std::size_t i = 0; i < profile.HeightsM.size(); ++i) {
            series->append(profile.TemperaturesC[i], profile.HeightsM[i]);
            const double t = profile.TemperaturesC[i];
            // The first point of the first drawn line sets all three bounds, even a top below 1;
            // later points only widen them.
            lowT = first ? t : std::min(lowT, t);
            highT = first ? t : std::max(highT, t);
            top = first ? profile.HeightsM[i] : std::max(top, profile.HeightsM[i]);
            first = false;
        }
        plot->addSeries(series);
        series->attachAxis(temperature);
        series->attachAxis(height);
    }
    // A single temperature, every point at 20 °C say, gives a range of 20 to 21 instead of an
    // empty one.
    if (highT - lowT < 1e-9) highT = lowT + 1;
    temperature->setRange(lowT, highT);
    temperature->applyNiceNumbers();
    // The height axis starts at the floor; a top of 0 or below becomes 1.
    height->setRange(0, top > 0 ? top : 1);
    plot->legend()->setVisible(false);
}

QList<QLineSeries*> TComparisonChart::Series() const
{
    QList<QLineSeries*> lines;
    // qobject_cast skips any series that is not a line.
    for (QAbstractSeries* series : chart()->series())
        if (auto* line = qobject_cast<QLineSeries*>(series)) lines << line;
    return lines;
}
