// A measured charge run on the cycle's engine: one charge phase at the case's flow and inlet
// temperature from a measured starting profile, as long as the readings go (past one tank volume
// too), sampled where and when the sensors read.
#pragma once

#include <optional>
#include <stop_token>
#include <vector>

#include "cycle/cycle_settings.h"
#include "fit/tank_sampling.h"
#include "model/records/tank_parameters.h"

// How a measured charge runs: from a measured profile (none: uniform at the case's initial
// temperature), through ports at their own heights (none: at the tank's ends), and without the
// mixed layer only for setting its worth beside measurements.
struct TMeasuredRunOptions {
    std::optional<TStartProfile> Start;
    std::optional<double> InletHeightM;
    std::optional<double> OutletHeightM;
    bool WithoutMixingLayer = false;
    // The measured flow (m³/h) and entering water (°C), driving a charge through ports inside the
    // tank; empty: the case's.
    TMeasuredSeries SupplyFlowM3PerH;
    TMeasuredSeries SupplyInletDegC;
};

// The readings of one of the measurements' named columns as a series, in time order.
TMeasuredSeries SeriesOf(const std::vector<TReading>& readings);

// The model's temperature in °C at each reading of `plan` (placed by its FromInlet, linear between
// the nodes around it and between the steps around its time). The case's own diffusivity and
// grid. Throws EMathError where the run faults (a mixing layer spanning one node spacing
// included), ECycleCase for a case that cannot carry a cycle, ECycleSetting for ports that cannot
// be used, EFitCancelled when asked to stop.
std::vector<double> MeasuredRunTemperatures(const TTankParameters& tank, const TSamplingPlan& plan,
                                            const TMeasuredRunOptions& options, std::stop_token stop = {});

// MeasuredRunTemperatures as the fit and the comparison run the model.
TModelRun MeasuredRun(TMeasuredRunOptions options);

// Where the outlet's readings are sampled, as a TSampledReading's FromInlet: the outlet port.
double OutletFromInlet(const TTankParameters& tank, const TMeasuredRunOptions& options);
