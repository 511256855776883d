/*
 * Runs the model once at the case's own diffusivity and compares its output with the measured
 * sensor and outlet readings. The outlet readings are appended after the plan's, so one run yields
 * both, and the result is split back by index. Each sensor's readings are grouped and sorted by
 * time, then summed into an RMSE and a bias of modelled minus measured. ArrivalHours finds when
 * each series first reaches the midpoint temperature.
 */
#include "fit/measured_comparison.h"

#include <algorithm>
#include <cmath>
#include <numeric>

namespace {

// The readings `indices` of `readings` in time order, as the two series ArrivalHours takes.
struct TSeries {
    std::vector<double> Hours;
    std::vector<double> Measured;
    std::vector<double> Modelled;
};

// Sorts its own copy of the indices; a stable sort keeps readings taken at the same time in file
// order.
TSeries SeriesOf(std::vector<std::size_t> indices, const std::vector<TSampledReading>& readings,
                 const std::vector<double>& modelled)
{
    std::stable_sort(indices.begin(), indices.end(), [&](std::size_t a, std::size_t b) {
        return readings[a].Reading.TimeHours < readings[b].Reading.TimeHours;
    });
    TSeries series;
    for (const std::size_t r : indices) {
        series.Hours.push_back(readings[r].Reading.TimeHours);
        series.Measured.push_back(readings[r].Reading.Temperature);
        series.Modelled.push_back(modelled[r]);
    }
    return series;
}

struct TMisfitSums {
    int Readings = 0;
    double Squares = 0;
    double Sum = 0;
    // With residuals 1 and −3, RMSE is √5 ≈ 2.24 and bias is −1; with no readings, both are 0
    // rather than a division by zero.
    void Add(double residual) { ++Readings, Squares += residual * residual, Sum += residual; }
    double Rmse() const { return Readings > 0 ? std::sqrt(Squares / Readings) : 0; }
    double Bias() const { return Readings > 0 ? Sum / Readings : 0; }
};

}  // namespace

std::optional<double> ArrivalHours(const std::vector<double>& hours, const std::vector<double>& degC, double midpoint,
                                   double from)
{
    const double toward = midpoint >= from ? 1 : -1;  // the side the water arrives from lies opposite
    for (std::size_t k = 0; k < hours.size(); ++k) {
        // A reading counts as arrived once it is at or past the midpoint; equality counts.
        if ((degC[k] - midpoint) * toward < 0) continue;
        if (k == 0) return hours[0];
        const double before = degC[k - 1] - midpoint, after = degC[k] - midpoint;
        // Example: midpoint 40, then 30 °C at 1 h and 50 °C at 2 h, gives before −10 and after 10.
        // The share is then 0.5, so the arrival is at 1.5 h.
        const double share = after != before ? before / (before - after) : 1;
        return hours[k - 1] + share * (hours[k] - hours[k - 1]);
    }
    return std::nullopt;
}

TMeasuredComparison CompareWithMeasurements(const TTankParameters& tank, const TSamplingPlan& plan,
                                            const TMeasurements& measurements, std::stop_token stop,
                                            const TModelRun& model, double outletFromInlet)
{
    TMeasuredComparison comparison;
    comparison.Diffusivity = tank.Diffusivity;
    const double initial = tank.InitialTemp, inlet = tank.InletTemp;
    comparison.MidpointDegC = initial + 0.5 * (inlet - initial);

    // The outlet's readings within the run join the sensors' in one run of the model, sampled at
    // the far end from the inlet.
    TSamplingPlan both = plan;
    // Outlet readings are placed as a fraction of this run time; a volume of 2 at a flow rate of
    // 0.5 gives 4 h, so a reading at 3 h falls at 0.75.
    const double runHours = double(tank.TankVolume) / double(tank.FlowRate);
    for (const TReading& reading : measurements.OutletReadings) {
        const double timeFraction = reading.TimeHours / runHours;
        // A reading past the run's end, or with a fraction that is not a number, is dropped,
        // unless a model of its own is given.
        if (!(timeFraction <= 1) && !model) continue;
        TSampledReading sampled;
        sampled.Reading = reading;
        sampled.TimeFraction = timeFraction;
        sampled.FromInlet = outletFromInlet;
        comparison.OutletReadings.push_back(sampled);
        both.Readings.push_back(sampled);
    }
    std::vector<double> modelled =
        model ? model(tank, both, std::move(stop)) : ModelledTemperatures(tank, both, std::move(stop));
    // The model returns one value per reading of `both`, in order; everything after the plan's
    // count belongs to the outlet.
    comparison.OutletModelled.assign(modelled.begin() + static_cast<std::ptrdiff_t>(plan.Readings.size()), modelled.end());
    modelled.resize(plan.Readings.size());
    comparison.Modelled = std::move(modelled);

    std::vector<std::vector<std::size_t>> bySensor(plan.Sensors.size());
    TMisfitSums whole;
    for (std::size_t r = 0; r < plan.Readings.size(); ++r) {
        // A sensor with no readings gets an empty series: zero sums and no arrival.
        bySensor[plan.Readings[r].Reading.Sensor].push_back(r);
        whole.Add(comparison.Modelled[r] - plan.Readings[r].Reading.Temperature);
    }
    comparison.Readings = whole.Readings;
    comparison.Rmse = whole.Rmse();
    for (std::size_t s = 0; s < plan.Sensors.size(); ++s) {
        TSensorComparison sensor;
        sensor.Sensor = plan.Sensors[s];
        const TSeries series = SeriesOf(bySensor[s], plan.Readings, comparison.Modelled);
        TMisfitSums sums;
        for (std::size_t k = 0; k < series.Hours.size(); ++k) sums.Add(series.Modelled[k] - series.Measured[k]);
        sensor.Readings = sums.Readings;
        sensor.Rmse = sums.Rmse();
        sensor.Bias = sums.Bias();
        sensor.MeasuredArrivalHours = ArrivalHours(series.Hours, series.Measured, comparison.MidpointDegC, initial);
        sensor.ModelledArrivalHours = ArrivalHours(series.Hours, series.Modelled, comparison.MidpointDegC, initial);
        comparison.Sensors.push_back(sensor);
    }
    // Outlet is filled only when OutletColumn is non-zero.
    if (measurements.OutletColumn != 0) {
        std::vector<std::size_t> all(comparison.OutletReadings.size());
        std::iota(all.begin(), all.end(), std::size_t{0});
        const TSeries series = SeriesOf(all, comparison.OutletReadings, comparison.OutletModelled);
        TMisfitSums sums;
        for (std::size_t k = 0; k < series.Hours.size(); ++k) sums.Add(series.Modelled[k] - series.Measured[k]);
        TOutletComparison outlet;
        outlet.Readings = sums.Readings;
        outlet.Rmse = sums.Rmse();
        outlet.Bias = sums.Bias();
        outlet.MeasuredArrivalHours = ArrivalHours(series.Hours, series.Measured, comparison.MidpointDegC, initial);
        outlet.ModelledArrivalHours = ArrivalHours(series.Hours, series.Modelled, comparison.MidpointDegC, initial);
        comparison.Outlet = outlet;
    }
    return comparison;
}
