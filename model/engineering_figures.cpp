/*
 * Turns a finished run's dimensionless results into engineering units. Heat fractions (Qs, Eta1,
 * Eta2) are multiplied by one full-charge energy, and t* values by the fill time V/Q. Outlet θ
 * values are mapped linearly between the initial and inlet temperatures. Every single-precision
 * input first goes through TypedDecimal, so all the figures start from the decimals the user
 * entered.
 */
#include "model/engineering_figures.h"

#include <charconv>
#include <cmath>

#include "model/water_density.h"

namespace {

constexpr double kJoulesPerKWh = 3.6e6;
constexpr double kKgPerM3PerGPerCm3 = 1000.0;

double FillHoursOf(const TTankParameters& params)
{
    return TypedDecimal(params.TankVolume) / TypedDecimal(params.FlowRate);
}

}  // namespace

double TypedDecimal(float value)
{
    // The shortest decimal that reads back to the same single, read as a double.
    char text[64];
    // to_chars with no precision writes the shortest text that round-trips the float, and
    // from_chars then reads that text as a double: 3.6f gives 3.6, not 3.5999999046325684.
    const auto written = std::to_chars(text, text + sizeof text, value);
    double typed = 0;
    std::from_chars(text, written.ptr, typed);
    return typed;
}

TEngineeringFigures EngineeringFigures(const TFinishedRun& run)
{
    const TTankParameters& p = run.Parameters;
    const TTankResults& r = run.Results;
    TEngineeringFigures e;

    const double initial = TypedDecimal(p.InitialTemp);
    const double inlet = TypedDecimal(p.InletTemp);
    // ρ is taken at the mean of the two temperatures: initial 10 and inlet 60 give 35 °C.
    e.DensityTempC = (initial + inlet) / 2;
    e.DensityKgPerM3 = kKgPerM3PerGPerCm3 * double(WaterDensity(float(e.DensityTempC)));
    e.SpecificHeatJPerKgK = kWaterSpecificHeatJPerKgK;
    // fabs makes charging with colder inflow count as positive too; e.g. ρ = 1000, c = 4186, V =
    // 1, |ΔT| = 50 gives 209.3 MJ, or 58.14 kWh.
    e.FullChargeKWh =
        e.DensityKgPerM3 * e.SpecificHeatJPerKgK * TypedDecimal(p.TankVolume) * std::fabs(inlet - initial) / kJoulesPerKWh;
    e.FillHours = FillHoursOf(p);

    // A LimitStep of 0 means the limit was never passed, and the three limit figures then stay 0.
    e.LimitPassed = run.Tally.LimitStep > 0;
    if (e.LimitPassed) {
        // Step 250 of 1000 divisions is t* = 0.25; with V/Q = 4 h that is 1 hour.
        e.LimitHours = double(run.Tally.LimitStep) / p.TimeDivisions * TypedDecimal(p.TankVolume) / TypedDecimal(p.FlowRate);
        e.HeatInToLimitKWh = double(r.Qs) * e.FullChargeKWh;
        e.StoredAtLimitKWh = double(r.Eta1) * e.FullChargeKWh;
    }
    e.StoredAtEndKWh = double(r.Eta2) * e.FullChargeKWh;
    return e;
}

double SampleHours(const TTankParameters& params, const TOutletSeries& series, const TOutletSample& sample)
{
    return SampleTimeStar(series, sample) * TypedDecimal(params.TankVolume) / TypedDecimal(params.FlowRate);
}

double OutletTemperatureC(const TTankParameters& params, float theta)
{
    const double initial = TypedDecimal(params.InitialTemp);
    // θ = 0 is the initial temperature and θ = 1 the inlet: 10 and 60 with θ = 0.5 give 35 °C.
    return initial + double(theta) * (TypedDecimal(params.InletTemp) - initial);
}
