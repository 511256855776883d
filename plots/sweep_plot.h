// The picture of a study: Eta1, Eta2 and Qs against the first varied input, one line for each
// value (or combination of values) of the other varied inputs, as PNG or SVG or on a widget.
// Cases whose inputs the diagnostics do not call fine get hollow markers, explained in the legend.
#pragma once

#include <string>
#include <vector>

#include <QColor>
#include <QSize>
#include <QString>

#include "study/case_grid.h"
#include "study/sweep_run.h"

class QChart;
class QPainter;
class QRectF;

struct TSweepPlotPoint {
    double X = 0;
    std::string Series;  // "InletSize 0.05 m", empty with one varied input
    double Eta1 = 0, Eta2 = 0, Qs = 0;
    bool LimitPassed = false;  // Eta1 and Qs exist only then
    bool Trusted = true;       // the verdict on the inputs is "fine"
};

// A case that ended without figures (an error or a refusal): a mark on the x axis at its value,
// not a gap in the line.
struct TSweepPlotFailure {
    double X = 0;
    std::string Series;
};

struct TSweepPlot {
    std::string XTitle;  // the first varied input with its unit
    // The first varied input's lowest and highest value: the x axis spans them from the first row
    // on, so that it stays put while the rows arrive.
    double XFrom = 0, XTo = 0;
    std::vector<TSweepPlotPoint> Points;
    std::vector<TSweepPlotFailure> Failures;
};

// An empty plot of a study with at least one varied input: its axis title and x span.
TSweepPlot SweepPlotFor(const TCaseGrid& grid);

// Adds a row of the study: a point when its case completed, a failure when it stopped (an error or
// a refusal), which has no figures to plot and is marked on the x axis instead.
void AddSweepRow(TSweepPlot& plot, const TCaseGrid& grid, const TSweepRow& row);

// The plot's series in the order they are drawn, by name and colour: the legend's lines, and the
// list a view shows where there are more than a legend holds (kLegendSeriesMax).
struct TSweepSeriesKey {
    QString Name;
    QColor Colour;
};
std::vector<TSweepSeriesKey> SweepSeriesKeys(const TSweepPlot& plot);

constexpr int kSweepFigureCount = 3;

// One of the three charts (Eta1, Eta2, Qs), for a scene of the caller's, who owns it. Its legend
// lies under it where the names fit in a row, and in a column at its right where they would be cut.
QChart* SweepFigureChart(const TSweepPlot& plot, int figure);

// The three charts side by side, as the files hold them.
QSize SweepPlotSize();

// Draws the three charts into `target`, scaled to fit it with their proportions kept.
void RenderSweepPlot(const TSweepPlot& plot, QPainter& painter, const QRectF& target);

// Needs a QApplication. The format follows the file's extension (.svg, else PNG); the file is
// replaced whole or not at all. False when it could not be written.
bool SaveSweepPlot(const TSweepPlot& plot, const std::string& file);
