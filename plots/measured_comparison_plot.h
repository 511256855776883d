// The picture of the model beside a measured charge: each sensor's measured points and modelled
// line in colours graded by height, and below it each sensor's error over time.
#pragma once

#include <string>

#include <QImage>

#include "fit/measured_comparison.h"
#include "fit/tank_sampling.h"

// Needs a QApplication.
QImage ComparisonPlotImage(const TSamplingPlan& plan, const TMeasuredComparison& comparison);

// PNG, or SVG when the file's name ends in .svg; replaced whole or not at all. False when it
// could not be written.
bool SaveComparisonPlot(const TSamplingPlan& plan, const TMeasuredComparison& comparison, const std::string& file);
