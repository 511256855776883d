// The model set beside a measured charge at one diffusivity: how far each sensor's readings lie
// from the model (RMSE and bias), when the midpoint temperature reaches each sensor in the tank and
// in the model, and the outlet's breakthrough when the measurements hold the outlet.
#pragma once

#include <optional>
#include <stop_token>
#include <vector>

#include "fit/measurement_csv.h"
#include "fit/tank_sampling.h"
#include "model/records/tank_parameters.h"

// When a series of (hours, °C) first reaches `midpoint` coming from the side of `from`: linear
// between the readings around the crossing, the first reading's time when it already lies there,
// none when it never gets there. `hours` rising.
std::optional<double> ArrivalHours(const std::vector<double>& hours, const std::vector<double>& degC, double midpoint,
                                   double from);

struct TSensorComparison {
    TSensor Sensor;
    int Readings = 0;
    double Rmse = 0;  // °C
    double Bias = 0;  // mean of modelled − measured, °C
    std::optional<double> MeasuredArrivalHours;
    std::optional<double> ModelledArrivalHours;
};

struct TOutletComparison {
    int Readings = 0;
    double Rmse = 0;
    double Bias = 0;
    std::optional<double> MeasuredArrivalHours;  // the breakthrough: the midpoint leaving the tank
    std::optional<double> ModelledArrivalHours;
};

struct TMeasuredComparison {
    double Diffusivity = 0;   // m²/h, as the run used it
    double MidpointDegC = 0;  // halfway from the case's initial to its inlet temperature
    int Readings = 0;
    double Rmse = 0;          // over every sensor reading
    std::vector<double> Modelled;              // °C, for each reading of the plan
    std::vector<TSensorComparison> Sensors;    // as the plan names them; a sensor left out has no readings
    std::optional<TOutletComparison> Outlet;   // when the measurements hold the outlet
    std::vector<TSampledReading> OutletReadings;  // within the run, at the outlet end
    std::vector<double> OutletModelled;
};

// Runs the case `tank` (its own diffusivity and grid) once and sets it beside the plan's readings
// and the outlet's readings of `measurements` within the run (all of them with a `model` of its own,
// which runs as long as the readings go). Throws the model's arithmetic errors,
// EFitCancelled when asked to stop.
// `model` empty: ModelledTemperatures. The outlet's readings are sampled at `outletFromInlet` (as a
// TSampledReading's FromInlet: the far end without ports).
TMeasuredComparison CompareWithMeasurements(const TTankParameters& tank, const TSamplingPlan& plan,
                                            const TMeasurements& measurements, std::stop_token stop = {},
                                            const TModelRun& model = {}, double outletFromInlet = 1);
