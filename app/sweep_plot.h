// The picture of a study: Eta1, Eta2 and Qs against the first varied input, one line for each
// value (or combination of values) of the other varied inputs, as PNG or SVG.
#pragma once

#include <string>
#include <vector>

#include "model/records/input_fields.h"

struct TSweepPlotPoint {
    double X = 0;
    std::string Series;  // "InletSize=0.05", empty with one varied input
    double Eta1 = 0, Eta2 = 0, Qs = 0;
    bool LimitPassed = false;  // Eta1 and Qs exist only then
};

struct TSweepPlot {
    std::string XTitle;  // the first varied input with its unit
    std::vector<TSweepPlotPoint> Points;
};

// The axis title of an input: "FlowRate [m³/h]".
std::string InputAxisTitle(TInputField field);

// Needs a QApplication. The format follows the file's extension (.svg, else PNG); the file is
// replaced whole or not at all. False when it could not be written.
bool SaveSweepPlot(const TSweepPlot& plot, const std::string& file);
