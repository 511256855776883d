/*
 * Wraps each notification so the tally is brought up to date first, then the caller's handler runs
 * if it was given; a missing handler is skipped.
 */
#include "model/run_tally.h"

#include <utility>

TRunNotifications CountingInto(TRunTally& tally, TRunNotifications notifications)
{
    TRunNotifications counting;
    counting.OnInletFiguresStored = [&tally, inner = std::move(notifications.OnInletFiguresStored)] {
        tally.InletFiguresStored = true;
        if (inner) inner();
    };
    counting.OnSnapshotTaken = [&tally, inner = std::move(notifications.OnSnapshotTaken)](int row) {
        tally.SnapshotsStored = row + 1;
        if (inner) inner(row);
    };
    // The limit is stored inside the watch of the step after the last finished one.
    counting.OnLimitProfileStored = [&tally, inner = std::move(notifications.OnLimitProfileStored)] {
        // StepsDone still holds the last finished step, so a limit stored after step 6 finished
        // records step 7.
        tally.LimitStep = tally.StepsDone + 1;
        if (inner) inner();
    };
    // These two handlers pass through unwrapped, because the tally records nothing for them.
    counting.OnLimitFiguresStored = std::move(notifications.OnLimitFiguresStored);
    counting.OnProfileStepped = std::move(notifications.OnProfileStepped);
    counting.OnStepFinished = [&tally, inner = std::move(notifications.OnStepFinished)](std::int32_t step) {
        tally.StepsDone = step;
        if (inner) inner(step);
    };
    return counting;
}
