// Shows a study's plot, the same three charts the files hold, scaled to the widget.
#pragma once

#include <QWidget>

#include "plots/sweep_plot.h"

class TStudyPlotView : public QWidget {
public:
    explicit TStudyPlotView(QWidget* parent = nullptr);

    // The plot shown; call update() after changing it.
    TSweepPlot& Plot() { return plot_; }

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    TSweepPlot plot_;
};
