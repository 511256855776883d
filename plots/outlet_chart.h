// The outlet temperature over a run: °C up, hours since charging began across, the run's recorded
// outlet as a line and the supply limit as a dashed one. Shown beside the form; the same chart
// renders into an image for whoever puts it on a page.
#pragma once

#include <QChartView>
#include <QImage>
#include <QSize>

#include "model/finished_run.h"

class QLineSeries;

class TOutletChart : public QChartView {
    Q_OBJECT

public:
    explicit TOutletChart(QWidget* parent = nullptr);

    // None, or a run without a recorded outlet: empty axes.
    void Show(const TFinishedRun* run);
    QLineSeries* OutletSeries() const { return outlet_; }
    QLineSeries* LimitSeries() const { return limit_; }

private:
    QLineSeries* outlet_ = nullptr;
    QLineSeries* limit_ = nullptr;
};

// Needs a QApplication. The chart of `run` on white, `size` pixels.
QImage OutletChartImage(const TFinishedRun& run, QSize size);
