/*
 * Compares measured readings with the tank model. PlanSampling gives each reading that lies in the
 * water and within the run a dimensionless time t* and a depth fraction from the inlet end, and
 * names what it drops in LeftOut. ModelledTemperatures runs the model once, adds interpolated θ
 * from the stepped profiles into each reading, then converts to °C. SquaredMisfit sums the squared
 * differences, so it needs the values in the plan's reading order.
 */
#include "fit/tank_sampling.h"

#include <algorithm>
#include <cmath>
#include <memory>

#include "model/records/tank_results.h"
#include "model/tank_run.h"

namespace {

// A tie puts the inlet at the bottom.
bool InletAtTop(const TTankParameters& tank) { return tank.InletTemp > tank.InitialTemp; }

struct TNodePair {
    std::int32_t Before = 0;  // counted from the inlet end
    double Weight = 0;        // of the node after
};

TNodePair NodesAround(double position, std::int32_t nodes)
{
    TNodePair pair;
    pair.Before = std::clamp(static_cast<std::int32_t>(std::floor(position)), 0, nodes - 1);
    pair.Weight = std::clamp(position - pair.Before, 0.0, 1.0);
    return pair;
}

// Ends the run once every sample is taken: the steps after the last reading change none.
struct TSamplesComplete {};

}  // namespace

TSamplingPlan PlanSampling(const TTankParameters& tank, const TMeasurements& measurements, TRunLength length)
{
    TSamplingPlan plan;
    plan.Sensors = measurements.Sensors;
    const double depth = tank.WaterDepth;
    std::vector<bool> inWater(measurements.Sensors.size());
    for (std::size_t s = 0; s < measurements.Sensors.size(); ++s) {
        const TSensor& sensor = measurements.Sensors[s];
        inWater[s] = sensor.Height >= 0 && sensor.Height <= depth;
        if (inWater[s]) continue;
        TLeftOut leftOut;
        leftOut.Reason = sensor.Height < 0 ? TLeftOutReason::BelowTheBottom : TLeftOutReason::AboveTheWater;
        leftOut.Sensor = static_cast<int>(s);
        leftOut.WaterDepth = depth;
        plan.LeftOut.push_back(leftOut);
    }
    int pastTheRun = 0, firstPast = 0;
    for (const TReading& reading : measurements.Readings) {
        if (!inWater[reading.Sensor]) continue;
        const double timeFraction = reading.TimeHours * double(tank.FlowRate) / double(tank.TankVolume);
        // Written as !(t* <= 1) so that a NaN t* also counts as past the run.
        if (!(timeFraction <= 1) && length == TRunLength::OneTankVolume) {
            if (pastTheRun++ == 0) firstPast = reading.Line;
            continue;
        }
        TSampledReading sampled;
        sampled.Reading = reading;
        sampled.TimeFraction = timeFraction;
        const double height = measurements.Sensors[reading.Sensor].Height;
        // With depth 2 m and a sensor at 0.5 m, this gives 0.75 with the inlet at the top and 0.25
        // with it at the bottom.
        sampled.FromInlet = (InletAtTop(tank) ? depth - height : height) / depth;
        plan.Readings.push_back(sampled);
    }
    if (pastTheRun > 0) {
        TLeftOut leftOut;
        leftOut.Reason = TLeftOutReason::PastTheRun;
        leftOut.Readings = pastTheRun;
        leftOut.FirstLine = firstPast;
        leftOut.RunHours = double(tank.TankVolume) / double(tank.FlowRate);
        plan.LeftOut.push_back(leftOut);
    }
    if (plan.Readings.empty())
        throw EMeasurementFile(TMeasurementFault::NothingWithinRun, measurements.Readings.front().Line, 1);
    return plan;
}

std::vector<double> ModelledTemperatures(const TTankParameters& tank, const TSamplingPlan& plan, std::stop_token stop)
{
    // Each reading owes a share to the step before it and, between steps, to the step after; the
    // profile before step 1 is θ = 0 everywhere and owes nothing.
    struct TShare {
        std::int32_t Step;
        std::size_t Reading;
        double Weight;
    };
    const std::int32_t steps = tank.TimeDivisions, nodes = tank.TankDivisions;
    std::vector<TShare> shares;
    std::vector<TNodePair> around(plan.Readings.size());
    for (std::size_t r = 0; r < plan.Readings.size(); ++r) {
        const TSampledReading& reading = plan.Readings[r];
        // With 100 steps, t* 0.237 gives 0.3 to step 23 and 0.7 to step 24. t* 0.004 gives only
        // 0.4 to step 1. t* 0 gives no share and stays at the initial temperature. t* 1.3 goes
        // whole to step 100.
        const double step = reading.TimeFraction * steps;
        const std::int32_t before = std::min(static_cast<std::int32_t>(std::floor(step)), steps);
        const double after = before < steps ? step - before : 0;
        if (before > 0) shares.push_back({before, r, 1 - after});
        if (after > 0) shares.push_back({before + 1, r, after});
        around[r] = NodesAround(reading.FromInlet * nodes, nodes);
    }
    // The callback's cursor only moves forward, so shares must be taken in step order; within one
    // step each share adds to a different reading.
    std::sort(shares.begin(), shares.end(), [](const TShare& a, const TShare& b) { return a.Step < b.Step; });

    std::vector<double> theta(plan.Readings.size(), 0.0);
    std::size_t next = 0;
    TTankParameters params = tank;
    auto results = std::make_unique<TTankResults>();
    TRunNotifications sampling;
    sampling.OnProfileStepped = [&](std::int32_t step, const double* profile) {
        // EFitCancelled passes out of RunTankModel, since only TSamplesComplete is caught around
        // that call.
        if (stop.stop_requested()) throw EFitCancelled();
        for (; next < shares.size() && shares[next].Step == step; ++next) {
            const TNodePair& nodePair = around[shares[next].Reading];
            // The inlet end takes node 1's value: node 0 is the mirror the update needs, node 1
            // on belong to the mixed inlet layer or the column beyond it.
            const double before = profile[std::max(nodePair.Before, 1)];
            const double after = profile[std::max(nodePair.Before + 1, 1)];
            theta[shares[next].Reading] += shares[next].Weight * (before + nodePair.Weight * (after - before));
        }
        if (next == shares.size()) throw TSamplesComplete();
    };
    // With no shares (every t* is 0) the run is skipped, as its first step would end it anyway.
    if (!shares.empty()) {
        try {
            RunTankModel(params, *results, [](const std::string&) {}, sampling);
        } catch (const TSamplesComplete&) {
        }
    }

    const double initial = tank.InitialTemp;
    const double rise = double(tank.InletTemp) - initial;
    std::vector<double> modelled(theta.size());
    // With an initial 20 °C and an inlet 60 °C, θ 0.25 gives 30 °C.
    for (std::size_t r = 0; r < theta.size(); ++r) modelled[r] = initial + theta[r] * rise;
    return modelled;
}

double SquaredMisfit(const TSamplingPlan& plan, const std::vector<double>& modelled)
{
    double sum = 0;
    for (std::size_t r = 0; r < plan.Readings.size(); ++r) {
        // A modelled 30 °C against a measured 28 °C adds 4.
        const double residual = modelled[r] - plan.Readings[r].Reading.Temperature;
        sum += residual * residual;
    }
    return sum;
}
