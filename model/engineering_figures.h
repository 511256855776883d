// A finished run in engineering units. The model counts heat as a fraction of a full charge,
// ρ·c·V·|T_inlet − T_initial|, and time as t* of the time the inflow takes to fill the tank,
// V / Q; these give the run's figures back in kWh and hours, and its outlet in °C.
//
// ρ is the density of water at the mean of the initial and the inlet temperature, from the
// model's own WaterDensity (model/water_density.h, which gives it in g/cm³: times 1000 for
// kg/m³); c is water's specific heat, taken constant over a storage tank's range. The inputs
// enter as the decimals their user typed (3.6, not 3.5999999).
#pragma once

#include <cstdint>

#include "model/finished_run.h"
#include "model/outlet_series.h"

// Water's specific heat, J/(kg·K).
inline constexpr double kWaterSpecificHeatJPerKgK = 4186.0;

struct TEngineeringFigures {
    double DensityTempC = 0;         // the temperature ρ is taken at
    double DensityKgPerM3 = 0;       // ρ used for every kWh below
    double SpecificHeatJPerKgK = 0;  // c used for every kWh below
    double FullChargeKWh = 0;        // ρ·c·V·|T_inlet − T_initial| / 3.6e6
    double FillHours = 0;            // V / Q: the hours of t* = 1

    bool LimitPassed = false;        // the three limit figures below are this run's
    double LimitHours = 0;           // to the end of the step in which the outlet first passed the limit
    double HeatInToLimitKWh = 0;     // Qs: heat brought in until then
    double StoredAtLimitKWh = 0;     // Eta1: heat stored in the tank then
    double StoredAtEndKWh = 0;       // Eta2: heat stored at t* = 1
};

TEngineeringFigures EngineeringFigures(const TFinishedRun& run);

// A single-precision input as the decimal its user typed.
double TypedDecimal(float value);

// The outlet's samples in hours and °C, for plots and tables.
double SampleHours(const TTankParameters& params, const TOutletSeries& series, const TOutletSample& sample);
double OutletTemperatureC(const TTankParameters& params, float theta);
