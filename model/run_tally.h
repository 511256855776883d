// What one run stored. The results record keeps every value of earlier runs that this run did not
// overwrite, so a reader of a finished run needs to know which rows and which limit are its own.
#pragma once

#include <cstdint>

#include "model/tank_run.h"

struct TRunTally {
    std::int32_t StepsDone = 0;    // steps finished, watch included
    int SnapshotsStored = 0;       // rows 0 .. SnapshotsStored - 1 of Snapshots are this run's
    std::int32_t LimitStep = 0;    // step in which the outlet first passed the limit; 0: never
    bool InletFiguresStored = false;  // Ar_in, K, DepthRatio and LimitTheta are this run's
};

// `notifications` with the tally kept up to date before each of them is passed on.
TRunNotifications CountingInto(TRunTally& tally, TRunNotifications notifications);
