/*
 * Runs the model for the diagnostics tests and records how each run ended. RunInputs and
 * RunFigures both fill a TObservedRun and pass the model's work to Observe. Observe counts
 * notifications into the run's tally, turns any exception into the Completed, Faulted and
 * Overflowed flags and the fault step, and then judges the stored results in every case, faulted
 * or not. RunFigures repeats what a model run does after the inlet figures, with those figures set
 * by hand.
 */
#include "tests/model/observed_run.h"

#include <functional>

#include "model/inlet_figures.h"
#include "model/profile_advance.h"
#include "model/supply_figures.h"
#include "model/tank_run.h"
#include "platform/checked_math.h"

namespace {

void Observe(TObservedRun& run, const std::function<void(const TRunNotifications&)>& body)
{
    // Notifications given to the body update run.Tally, so the judgement sees what was stored
    // before any fault.
    const TRunNotifications notifications = CountingInto(run.Tally, {});
    try {
        body(notifications);
        run.Completed = true;
    } catch (const EMathError& fault) {
        run.Faulted = true;
        run.Overflowed = dynamic_cast<const EOverflow*>(&fault) != nullptr;
        run.FaultStep = fault.Step();
    } catch (const Exception&) {
        run.Faulted = true;
    }
    // Runs after success and after a fault alike, so a faulted run is judged on its partial
    // results.
    run.Judgement = JudgeRun(run.Params, *run.Results, run.Tally);
}

}  // namespace

TObservedRun RunInputs(const TTankParameters& params)
{
    TObservedRun run;
    run.Params = params;
    Observe(run, [&](const TRunNotifications& notifications) {
        // Memo lines are discarded.
        RunTankModel(run.Params, *run.Results, [](const std::string&) {}, notifications);
    });
    return run;
}

// What RunTankModel does after the inlet figures, with the figures set by hand.
TObservedRun RunFigures(const TSchemeFigures& figures)
{
    TObservedRun run;
    run.Params.InletType = figures.InletType;
    run.Params.TankDivisions = figures.TankDivisions;
    run.Params.TimeDivisions = figures.TimeDivisions;
    // Must follow the division counts set just above, since the interval is set from the params.
    SetSnapshotInterval(run.Params);
    TTankResults& results = *run.Results;
    results.Ar_in = figures.Ar_in;
    results.K = figures.K;
    results.DepthRatio = figures.DepthRatio;
    results.LimitTheta = 0.5f;
    TStepSizes steps;
    // Computed before Observe, so these two lines run outside its try block.
    steps.TimeStep = StoreSingle(Divide(1.0L, figures.TimeDivisions));
    steps.GridStep = StoreSingle(Divide(figures.DepthRatio, figures.TankDivisions));
    Observe(run, [&](const TRunNotifications& notifications) {
        TProfileAdvance advance(run.Params, results, steps);
        // Profiles are reset before the time loop starts.
        advance.ResetProfiles();
        TSupplyWatch watch(run.Params, results, notifications, steps.TimeStep);
        // In each step the supply watch sees the profile before the step's notification goes out.
        advance.RunTimeSteps([&](std::int32_t step) {
            watch.AfterStep(step, advance.State().Theta());
            notifications.OnStepFinished(step);
        });
    });
    return run;
}
