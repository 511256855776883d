/*
 * Gives the model's temperature at each reading of a sampling plan by running the cycle engine as
 * one charge phase and picking values off its step samples. Each reading's time becomes weights on
 * the two steps around it, and its position becomes a pair of nodes. The sink adds each weighted
 * interpolation as that step's sample arrives, then throws a private marker to end the run once
 * every share is counted. MeasuredRun wraps this as a TModelRun, and OutletFromInlet puts the
 * outlet port on the readings' FromInlet scale.
 */
#include "cycle/measured_run.h"

#include <algorithm>
#include <cmath>

#include "cycle/cycle_case.h"
#include "cycle/cycle_run.h"
#include "cycle/port_heights.h"

namespace {

// A reading's share of one step's profile: Weight times the interpolated value, added into
// modelled[Reading].
struct TStepShare {
    std::int64_t Step;
    std::size_t Reading;
    double Weight;
};

// Ends the run once every sample is taken.
struct TMeasuredSamplesTaken {};

}  // namespace

std::vector<double> MeasuredRunTemperatures(const TTankParameters& tank, const TSamplingPlan& plan,
                                            const TMeasuredRunOptions& options, std::stop_token stop)
{
    TCycleSettings settings;
    settings.Start = options.Start;
    settings.WithoutMixingLayer = options.WithoutMixingLayer;
    settings.InletHeightM = options.InletHeightM;
    settings.OutletHeightM = options.OutletHeightM;
    settings.SupplyFlowM3PerH = options.SupplyFlowM3PerH;
    settings.SupplyInletDegC = options.SupplyInletDegC;
    const TCycleCase cycleCase = MakeCycleCase(tank, settings);
    CheckPortHeights(cycleCase, settings);
    // Set after the case is made so that OnSample fires after every step, because the shares need
    // every step's profile.
    settings.EveryHours = cycleCase.StepHours;  // a sample after every step
    const std::int32_t nx = tank.TankDivisions;

    // Each reading owes a share to the step at or before its time and one to the step after.
    std::vector<TStepShare> shares;
    std::vector<std::int32_t> before(plan.Readings.size());
    std::vector<double> towardNext(plan.Readings.size());
    double lastHours = 0;
    for (std::size_t r = 0; r < plan.Readings.size(); ++r) {
        const double hours = plan.Readings[r].Reading.TimeHours;
        lastHours = std::max(lastHours, hours);
        // With StepHours 0.1 and a reading at 0.25 h, steps is 2.5. Step 2 gets weight 0.5 and
        // step 3 gets 0.5. A reading exactly on a step gets a single share of weight 1.
        const double steps = hours / cycleCase.StepHours;
        const std::int64_t step = static_cast<std::int64_t>(std::floor(steps));
        const double after = steps - double(step);
        shares.push_back({step, r, 1 - after});
        if (after > 0) shares.push_back({step + 1, r, after});
        // Position is in node spacings from the inlet end. Capping `before` at nx−1 keeps before+1
        // a node. FromInlet 0.33 with nx 10 gives nodes 3 and 4 at 0.3. FromInlet 1 gives node 19
        // at weight 1, which is node 20.
        const double position = std::clamp(plan.Readings[r].FromInlet * nx, 0.0, double(nx));
        before[r] = std::min(static_cast<std::int32_t>(std::floor(position)), nx - 1);
        towardNext[r] = position - before[r];
    }
    // Ordering by step lets the sink consume shares with a single forward cursor. Being stable, it
    // keeps each reading's shares in order.
    std::stable_sort(shares.begin(), shares.end(), [](const TStepShare& a, const TStepShare& b) { return a.Step < b.Step; });

    TSchedule schedule(1);
    schedule[0].Direction = TDirection::Charge;
    schedule[0].FlowM3PerH = tank.FlowRate;
    schedule[0].InletTempDegC = tank.InletTemp;
    // Runs one step beyond the last reading's time rounded up. For lastHours 0.25 and StepHours
    // 0.1 that is 4 steps, 0.4 h, so the later share of every reading is sampled.
    schedule[0].DurationHours = (std::ceil(lastHours / cycleCase.StepHours) + 1) * cycleCase.StepHours;

    std::vector<double> modelled(plan.Readings.size(), 0.0);
    std::size_t next = 0;
    TCycleSink sink;
    sink.OnSample = [&](const TCycleSample& sample) {
        // Rounding maps sample times back to step numbers. The phase-start sample is step 0, which
        // serves readings before the first step. A repeated time adds nothing, because the cursor
        // has passed its shares.
        const std::int64_t step = std::llround(sample.TimeHours / cycleCase.StepHours);
        const std::vector<double>& degC = *sample.TemperaturesDegC;
        for (; next < shares.size() && shares[next].Step <= step; ++next) {
            const std::size_t r = shares[next].Reading;
            const double low = degC[before[r]], high = degC[before[r] + 1];
            modelled[r] += shares[next].Weight * (low + towardNext[r] * (high - low));
        }
        // Stops the engine as soon as the last share is counted. The catch below returns the sums.
        if (next == shares.size()) throw TMeasuredSamplesTaken();
    };
    try {
        const TCycleResult result = RunCycle(cycleCase, schedule, settings, sink, stop);
        // A stopped run leaves some shares uncounted, so it is reported as a cancelled fit instead
        // of partial values.
        if (result.Stopped) throw EFitCancelled();
    } catch (const TMeasuredSamplesTaken&) {
    } catch (const ELayerSpansOneSpacing& error) {
        // Reported as the arithmetic error the callers expect, with the phase's step clamped to
        // the 32-bit range.
        EMathError fault("the mixing layer spans one node spacing");
        fault.SetStep(static_cast<std::int32_t>(std::min<std::int64_t>(error.Step, INT32_MAX)));
        throw fault;
    }
    return modelled;
}

TModelRun MeasuredRun(TMeasuredRunOptions options)
{
    return [options = std::move(options)](const TTankParameters& tank, const TSamplingPlan& plan, std::stop_token stop) {
        return MeasuredRunTemperatures(tank, plan, options, std::move(stop));
    };
}

double OutletFromInlet(const TTankParameters& tank, const TMeasuredRunOptions& options)
{
    // With no outlet height, the outlet is the far end, which is 1 on the FromInlet scale.
    if (!options.OutletHeightM) return 1;
    // Depth 2 m with the outlet at 0.5 m gives 0.75 when the inlet end is the top and 0.25
    // otherwise.
    const double depth = tank.WaterDepth;
    // The sampling counts from the inlet end, the top for a charge lighter than the tank.
    return InletEndIsTop(tank) ? (depth - *options.OutletHeightM) / depth : *options.OutletHeightM / depth;
}

TMeasuredSeries SeriesOf(const std::vector<TReading>& readings)
{
    // The sort is stable, so readings at the same hour keep their given order.
    std::vector<TReading> sorted = readings;
    std::stable_sort(sorted.begin(), sorted.end(),
                     [](const TReading& a, const TReading& b) { return a.TimeHours < b.TimeHours; });
    TMeasuredSeries series;
    for (const TReading& reading : sorted) {
        series.Hours.push_back(reading.TimeHours);
        series.Values.push_back(reading.Temperature);
    }
    return series;
}
