/*
 * Turns each phase of a schedule into a TPhasePlan. StoreFlowFigures copies the case's tank
 * record, sets the phase's flow and device on it, and runs the inlet computation of a whole run on
 * it. GrowthWith turns those figures and a time step into Courant and diffusion numbers and the
 * growth over the phase. PlanPhases calls GrowthWith repeatedly to find the fewest substeps, then
 * stores the figures of the count it settles on.
 */
#include "cycle/phase_plan.h"

#include <cmath>

#include "model/diagnostics/diagnostic_thresholds.h"
#include "model/diagnostics/scheme_amplification.h"
#include "model/records/tank_results.h"
#include "platform/checked_math.h"

namespace {

// K and DepthRatio of water flowing at `flow` through `device`, as a run of the case with that flow
// and device would compute them. Standing water diffuses on the case's own scales.
void StoreFlowFigures(const TCycleCase& c, double flow, const TInletDevice& device, TPhasePlan& plan)
{
    // This works on a copy, so the case's own record stays untouched; only the flow and the inlet
    // device differ from a run of the case.
    TTankParameters record = c.Tank;
    record.FlowRate = static_cast<float>(flow);
    record.InletType = device.InletType;
    record.InletSize = device.InletSize;
    record.WeirWidth = device.WeirWidth;
    TTankResults figures;
    // The inlet computation's messages are dropped. Only K, DepthRatio and the grid step are kept;
    // the plan's time step is set later from PhaseTimeStep.
    const TStepSizes steps = ComputeInletFigures(record, figures, [](const std::string&) {});
    plan.K = figures.K;
    plan.DepthRatio = figures.DepthRatio;
    plan.StepSizes.GridStep = steps.GridStep;
}

struct TGrowth {
    double Courant, Diffusion, Decades;
};

TGrowth GrowthWith(const TPhasePlan& plan, float timeStep, std::int32_t substeps, bool flowing)
{
    const double dt = timeStep, dz = plan.StepSizes.GridStep;
    TGrowth growth;
    // Idle water has no advection, so only diffusion can grow.
    growth.Courant = flowing ? plan.DepthRatio * dt / dz : 0;
    growth.Diffusion = plan.K * dt / (dz * dz);
    const double perStep = PeakAmplification(growth.Courant, growth.Diffusion).Log10Amplification;
    // Growth compounds over every substep of every cycle step, so log10 amplifications add: 0.001
    // per substep over 100 steps of 2 substeps gives 0.2 decades.
    growth.Decades = perStep * double(plan.Steps) * substeps;
    return growth;
}

}  // namespace

float PhaseTimeStep(const TTankParameters& tank, double flowM3PerH, std::int32_t substeps)
{
    const Extended flowRatio = Divide(Extended(static_cast<float>(flowM3PerH)), tank.FlowRate);
    return StoreSingle(Divide(flowRatio, Extended(tank.TimeDivisions) * substeps));
}

std::vector<TPhasePlan> PlanPhases(const TCycleCase& c, const TSchedule& schedule)
{
    std::vector<TPhasePlan> plans;
    for (const TPhase& phase : schedule) {
        TPhasePlan plan;
        plan.Phase = phase;
        // For example, 2.5 h at 0.25 h steps gives 10 steps, while 0.1 h gives llround(0.4) = 0,
        // which is raised to 1; the 1e15 cap keeps the rounding within range.
        plan.Steps = std::max<std::int64_t>(1, std::llround(std::min(phase.DurationHours / c.StepHours, 1e15)));
        const bool flowing = phase.Direction != TDirection::Idle;
        plan.EntersAtInletEnd = phase.Direction != TDirection::Discharge;
        plan.EnteringDevice = plan.EntersAtInletEnd ? c.OwnInlet : c.OtherInlet;
        // Standing water diffuses on the case's own time and length scales.
        StoreFlowFigures(c, flowing ? phase.FlowM3PerH : double(c.Tank.FlowRate), flowing ? plan.EnteringDevice : c.OwnInlet,
                         plan);
        const double flow = flowing ? phase.FlowM3PerH : double(c.Tank.FlowRate);
        // Idle phases get 0. A flowing phase with K = 0 gets infinity and so is always above the
        // limit.
        plan.CellPeclet = flowing ? (plan.K > 0 ? plan.DepthRatio * double(plan.StepSizes.GridStep) / plan.K : INFINITY) : 0;
        plan.PecletAboveLimit = plan.CellPeclet > kPecletLimit;

        // The smallest substep count whose growth stays quiet: doubling, then bisection.
        const auto quiet = [&](std::int32_t substeps) {
            return GrowthWith(plan, PhaseTimeStep(c.Tank, flow, substeps), substeps, flowing).Decades <= kQuietGrowthDecades;
        };
        std::int32_t substeps = 1;
        // During the search, low is always a count that is not quiet and high one that is. If 3 is
        // the first quiet count, 1 and 2 fail and 4 passes, then middle 3 passes, so high = 3.
        // Doubling stops at kMostSubsteps; if that count is also loud, the phase keeps one substep
        // and is only flagged.
        if (!quiet(1)) {
            std::int32_t low = 1, high = 2;
            while (high < kMostSubsteps && !quiet(high)) low = high, high *= 2;
            if (quiet(high)) {
                while (high - low > 1) {
                    const std::int32_t middle = (low + high) / 2;
                    (quiet(middle) ? high : low) = middle;
                }
                substeps = high;
            } else {
                plan.StillGrows = true;
            }
        }
        plan.Substeps = substeps;
        plan.StepSizes.TimeStep = PhaseTimeStep(c.Tank, flow, substeps);
        const TGrowth growth = GrowthWith(plan, plan.StepSizes.TimeStep, substeps, flowing);
        plan.Courant = growth.Courant;
        plan.DiffusionNumber = growth.Diffusion;
        plan.GrowthDecades = growth.Decades;
        plans.push_back(plan);
    }
    return plans;
}
