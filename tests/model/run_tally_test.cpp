// What a run reports of itself: the tally of its own rows and limit, and the step hook that can
// stop it after any step.
#include "model/run_tally.h"

#include <string>

#include <gtest/gtest.h>

#include "examples/example_tanks.h"

namespace {

struct StopAt {
    std::int32_t step;
};

void NoLines(const std::string&) {}

}  // namespace

// Reference run with limit 20 °C: snapshots every 200 steps, the limit first passed in step 958.
TEST(RunTally, CountsTheRunsOwnRowsAndLimitStep)
{
    TTankParameters params = PipeInletExample(20);
    TTankResults results;
    TRunTally tally;
    RunTankModel(params, results, NoLines, CountingInto(tally, {}));
    EXPECT_EQ(tally.StepsDone, 1000);
    EXPECT_EQ(tally.SnapshotsStored, 5);
    EXPECT_EQ(tally.LimitStep, 958);
}

// The hook throws after step 300: one snapshot stored, the limit not yet passed, and the profile
// row the same as in the full run (the stop changes nothing before it).
TEST(RunTally, StepHookStopsTheRunAfterThatStep)
{
    TTankParameters params = PipeInletExample(20);
    TTankResults full;
    RunTankModel(params, full, NoLines, {});

    TTankResults stopped;
    TRunTally tally;
    TRunNotifications stopping;
    std::int32_t lastSeen = 0;
    stopping.OnStepFinished = [&lastSeen](std::int32_t step) {
        lastSeen = step;
        if (step == 300) throw StopAt{step};
    };
    EXPECT_THROW(RunTankModel(params, stopped, NoLines, CountingInto(tally, stopping)), StopAt);
    EXPECT_EQ(lastSeen, 300);
    EXPECT_EQ(tally.StepsDone, 300);
    EXPECT_EQ(tally.SnapshotsStored, 1);
    EXPECT_EQ(tally.LimitStep, 0);
    EXPECT_EQ(stopped.Snapshots[0], full.Snapshots[0]);
    EXPECT_EQ(stopped.Eta2, 0.0f);  // the closing figures never came
}
