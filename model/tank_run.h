// The model's part of one run, after the chart frame and the node heights: the snapshot
// interval, the inlet figures, the time loop with its after-step watch, and the closing figures.
#pragma once

#include <cstdint>
#include <functional>

#include "model/records/tank_parameters.h"
#include "model/records/tank_results.h"
#include "platform/line_sink.h"

// What the outside world sees while the model steps. Any of them may be left empty.
struct TRunNotifications {
    std::function<void()> OnInletFiguresStored;    // Ar_in to LimitTheta just stored, their lines shown
    std::function<void(int row)> OnSnapshotTaken;  // row of Snapshots just stored, from 0
    std::function<void()> OnLimitProfileStored;    // LimitProfile just stored
    std::function<void()> OnLimitFiguresStored;    // Eta1 and Qs just stored
    // After the whole of step j, the watch included. It may throw to stop the run there: the
    // records then hold what that step left, and nothing after it happens.
    std::function<void(std::int32_t step)> OnStepFinished;
    // After step j and its watch, before OnStepFinished: the profile that step left, theta[i] for
    // node i = 0 … TankDivisions + 2, node i lying i spacings from the inlet end (node 0 and the
    // nodes past TankDivisions are the mirrors the update needs). Valid only during the call; for
    // whoever samples the profile between the stored snapshots.
    std::function<void(std::int32_t step, const double* theta)> OnProfileStepped;
};

// Runs the model on the record as the input phase left it: sets SnapshotInterval, stores the
// figures and profiles in `results` as it goes and appends the figure lines to the figures memo.
// Expects 1 <= TankDivisions <= 1000 (0 faults earlier, in the node heights). Throws the
// arithmetic errors of platform/errors.h at the operation that faults, an EMathError with the
// time step it happened in (0 for the inlet and closing figures); what was stored before the
// fault stays stored.
void RunTankModel(TTankParameters& params, TTankResults& results, const LineSink& figuresMemo,
                  const TRunNotifications& notifications);
