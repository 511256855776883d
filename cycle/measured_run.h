// A measured charge run on the cycle's engine: one charge phase at the case's flow and inlet
// temperature from a measured starting profile, as long as the readings go (past one tank volume
// too), sampled where and when the sensors read.
#pragma once

#include <stop_token>
#include <vector>

#include "cycle/cycle_settings.h"
#include "fit/tank_sampling.h"
#include "model/records/tank_parameters.h"

// The model's temperature in °C at each reading of `plan` (placed by its FromInlet, linear between
// the nodes around it and between the steps around its time), from `start`. The case's own
// diffusivity and grid. Throws EMathError where the run faults (a mixing layer spanning one node
// spacing included), ECycleCase for a case that cannot carry a cycle, EFitCancelled when asked to stop.
std::vector<double> MeasuredRunTemperatures(const TTankParameters& tank, const TSamplingPlan& plan,
                                            const TStartProfile& start, std::stop_token stop = {},
                                            bool withoutMixingLayer = false);

// MeasuredRunTemperatures from `start` as the fit and the comparison run the model; without the
// mixed layer only for setting its worth beside measurements.
TModelRun MeasuredStartRun(TStartProfile start, bool withoutMixingLayer = false);
