// The picture of a fit: for each sensor its measured temperatures as points and the model's at the
// fitted diffusivity as a line, over the hours of the charge, in the sweep plot's look.
#pragma once

#include <string>

#include <QImage>

#include "fit/diffusivity_fit.h"
#include "fit/tank_sampling.h"

// Needs a QApplication.
QImage FitPlotImage(const TSamplingPlan& plan, const TDiffusivityFit& fit);

// PNG, or SVG when the file's name ends in .svg; replaced whole or not at all. False when it
// could not be written.
bool SaveFitPlot(const TSamplingPlan& plan, const TDiffusivityFit& fit, const std::string& file);
