/*
 * Runs the model once: it sets the snapshot interval and works out the inlet figures, whose step
 * sizes configure both the profile advance and the supply watch. It then steps the profile,
 * watching each step, and closes the figures from the final profile.
 */
#include "model/tank_run.h"

#include <memory>

#include "model/inlet_figures.h"
#include "model/profile_advance.h"
#include "model/supply_figures.h"

void RunTankModel(TTankParameters& params, TTankResults& results, const LineSink& figuresMemo,
                  const TRunNotifications& notifications)
{
    SetSnapshotInterval(params);
    const TStepSizes steps = ComputeInletFigures(params, results, figuresMemo);
    if (notifications.OnInletFiguresStored) notifications.OnInletFiguresStored();

    auto advance = std::make_unique<TProfileAdvance>(params, results, steps);
    advance->ResetProfiles();
    TSupplyWatch watch(params, results, notifications, steps.TimeStep);
    advance->RunTimeSteps(
        [&](std::int32_t step) {
            // The watch runs before OnStepFinished, which may throw, so the records already hold
            // what this step left.
            watch.AfterStep(step, advance->State().Theta());
            if (notifications.OnProfileStepped) notifications.OnProfileStepped(step, advance->State().Theta());
            if (notifications.OnStepFinished) notifications.OnStepFinished(step);
        });
    watch.FinishFigures(advance->State().Theta(), figuresMemo);
}
