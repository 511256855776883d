// A record as a run of 10 divisions and 50 steps leaves it (snapshots every 10 steps, θ 0.5
// throughout), for tests to set the values a judgement must find: the model's judgement and its
// wording look at the same records.
#pragma once

#include <memory>

#include <gtest/gtest.h>

#include "model/records/tank_parameters.h"
#include "model/records/tank_results.h"
#include "model/run_tally.h"

struct HandFilledRun : testing::Test {
    TTankParameters params;
    std::unique_ptr<TTankResults> results = std::make_unique<TTankResults>();
    TRunTally tally;

    HandFilledRun()
    {
        params.TankDivisions = 10;
        params.TimeDivisions = 50;
        params.SnapshotInterval = 10;
        for (auto& row : results->Snapshots) row.fill(0.5f);
        results->LimitProfile.fill(0.5f);
        tally.StepsDone = 50;
        tally.SnapshotsStored = 5;
    }
};
