// The model sampled where and when the sensors read: the readings that lie within the run and the
// water, each tied to the two steps and the two nodes around it, and one run of the model that
// yields the modelled temperature of every reading.
#pragma once

#include <cstdint>
#include <functional>
#include <stop_token>
#include <vector>

#include "fit/measurement_csv.h"
#include "model/records/tank_parameters.h"

// A reading the model can be compared with, in the model's own coordinates; the model is sampled
// linearly between the steps and between the nodes around it, on whatever grid it runs.
struct TSampledReading {
    TReading Reading;
    double TimeFraction = 0;   // t* = time · FlowRate / TankVolume
    double FromInlet = 0;      // distance from the inlet end as a fraction of the water depth
};

// What the plan leaves out, and why.
enum class TLeftOutReason {
    BelowTheBottom,  // a sensor below the tank bottom
    AboveTheWater,   // a sensor above the water's surface
    PastTheRun,      // readings after the run's end (t* > 1)
};

struct TLeftOut {
    TLeftOutReason Reason = TLeftOutReason::PastTheRun;
    int Sensor = 0;          // index into Sensors, for a sensor outside the water
    double WaterDepth = 0;   // m, for a sensor above the water
    int Readings = 0;        // for readings past the run: how many, the first one's line
    int FirstLine = 0;
    double RunHours = 0;     // and when the run ends: TankVolume / FlowRate
};

struct TSamplingPlan {
    std::vector<TSensor> Sensors;
    std::vector<TSampledReading> Readings;
    std::vector<TLeftOut> LeftOut;  // the sensors in their order, then the readings past the run
};

// Which readings a run can be compared with: those within one tank volume (the charge the case
// describes), or all of them (a run that goes on as long as the readings do).
enum class TRunLength { OneTankVolume, AsLongAsTheReadings };

// Places the readings in the case's tank. Node i lies i spacings from the inlet end, which is at the
// top when the inlet water is warmer than the tank, as the chart and the CSV export draw it.
// Sensors outside 0 … WaterDepth and readings past the run (t* > 1) are left out and named in
// LeftOut; with AsLongAsTheReadings, readings past the run are kept. Throws EMeasurementFile when
// no reading is left.
TSamplingPlan PlanSampling(const TTankParameters& tank, const TMeasurements& measurements,
                           TRunLength length = TRunLength::OneTankVolume);

// Thrown out of ModelledTemperatures when the stop token asks to stop.
struct EFitCancelled {};

// Runs the model on `tank` (its own grid and diffusivity) and returns the modelled temperature in °C of
// each reading of `plan`, in its order. Throws the model's arithmetic errors (platform/errors.h)
// when the run faults, EFitCancelled when asked to stop.
std::vector<double> ModelledTemperatures(const TTankParameters& tank, const TSamplingPlan& plan,
                                         std::stop_token stop = {});

// A run of the model that yields the modelled temperature in °C of each reading of a plan, on the
// tank it is given: ModelledTemperatures, or a run that starts from a measured profile.
using TModelRun = std::function<std::vector<double>(const TTankParameters&, const TSamplingPlan&, std::stop_token)>;

// Σ (modelled − measured)².
double SquaredMisfit(const TSamplingPlan& plan, const std::vector<double>& modelled);
