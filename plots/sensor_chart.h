// Sensors over time in one chart: each sensor's measured temperatures as points and the model's as
// a line, in colours graded by the sensor's height; and the model's error per sensor over time.
// Shared by the fit's and the comparison's pictures.
#pragma once

#include <vector>

#include <QChart>
#include <QString>

#include "fit/tank_sampling.h"

// The colour index of each of the plan's sensors: their rank by height, the highest first.
std::vector<std::size_t> HeightRanks(const TSamplingPlan& plan);

// Measured points and modelled lines (one value of `modelled` for each reading of the plan).
QChart* SensorTemperatureChart(const TSamplingPlan& plan, const std::vector<double>& modelled, const QString& title);

// Modelled − measured for each sensor over time, as lines.
QChart* SensorErrorChart(const TSamplingPlan& plan, const std::vector<double>& modelled, const QString& title);
