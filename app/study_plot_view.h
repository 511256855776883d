// Shows a study's plot, the same three charts the files hold, scaled to the widget. Its tooltip
// lists every series by its whole name in its colour, which the charts' legends leave out past
// ten series.
#pragma once

#include <QWidget>

#include "plots/sweep_plot.h"

class TStudyPlotView : public QWidget {
public:
    explicit TStudyPlotView(QWidget* parent = nullptr);

    // The plot shown; call update() after changing it.
    TSweepPlot& Plot() { return plot_; }
    // The tooltip's text for the plot as it stands: the series' names in their colours.
    QString SeriesToolTip() const;

protected:
    void paintEvent(QPaintEvent* event) override;
    bool event(QEvent* event) override;

private:
    TSweepPlot plot_;
};
