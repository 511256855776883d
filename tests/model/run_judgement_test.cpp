// The judgement after a run: only this run's stored profiles count, θ beyond 0…1 is named with
// its node and time, and an outlet that swings from node to node is told. How the findings read is
// the wording's test (tests/wording/).
#include "model/diagnostics/run_judgement.h"

#include <gtest/gtest.h>

#include "model/diagnostics/diagnostic_thresholds.h"
#include "examples/example_tanks.h"
#include "tests/model/hand_filled_run.h"
#include "tests/model/observed_run.h"

TEST_F(HandFilledRun, NamesTheNodeAndTimeOfTheWorstValue)
{
    results->Snapshots[1][11 - 1] = -0.25f;  // entry k holds node k + 1: the outlet mirror, not a node
    results->Snapshots[1][5] = -0.2f;        // node 6 at t* = 0.4
    results->Snapshots[3][2] = 1.05f;        // node 3 at t* = 0.8
    const TRunJudgement j = JudgeRun(params, *results, tally);
    EXPECT_EQ(j.Severity, TSeverity::Fail);
    EXPECT_TRUE(j.LeftRange);
    EXPECT_EQ(j.Finding, TRunFinding::FellBelow);
    EXPECT_FLOAT_EQ(j.Lowest.Theta, -0.2f);
    EXPECT_EQ(j.Lowest.Node, 6);
    EXPECT_DOUBLE_EQ(j.Lowest.Time, 0.4);
    EXPECT_EQ(j.Highest.Node, 3);
    EXPECT_DOUBLE_EQ(j.Highest.Time, 0.8);
    EXPECT_EQ(j.ProfilesJudged, 5);
}

// Rows beyond this run's count and a limit profile it did not store are an earlier run's.
TEST_F(HandFilledRun, LooksOnlyAtThisRunsRows)
{
    results->Snapshots[3][4] = 7;
    results->LimitProfile[4] = -7;
    tally.SnapshotsStored = 3;
    TRunJudgement j = JudgeRun(params, *results, tally);
    EXPECT_EQ(j.Severity, TSeverity::Fine);
    EXPECT_EQ(j.ProfilesJudged, 3);

    tally.LimitStep = 37;
    j = JudgeRun(params, *results, tally);
    EXPECT_EQ(j.Finding, TRunFinding::FellBelow);
    EXPECT_FLOAT_EQ(j.Lowest.Theta, -7);
    EXPECT_EQ(j.Lowest.Node, 5);
    EXPECT_DOUBLE_EQ(j.Lowest.Time, 0.74);
}

// Within 0.01 of 0…1 fine; beyond it a caution while the profile still shows the tank; beyond
// −0.1…1.1 a failure. Both sides of both bounds, above 1 and below 0.
TEST_F(HandFilledRun, SeverityOnBothSidesOfToleranceAndSwampBound)
{
    const struct {
        double Theta;
        TSeverity Severity;
    } rows[] = {
        {1.009, TSeverity::Fine},    {-0.009, TSeverity::Fine},    {1.011, TSeverity::Caution},
        {-0.011, TSeverity::Caution}, {1.095, TSeverity::Caution}, {-0.095, TSeverity::Caution},
        {1.105, TSeverity::Fail},    {-0.105, TSeverity::Fail},
    };
    for (const auto& row : rows) {
        results->Snapshots[4][1] = float(row.Theta);
        const TRunJudgement j = JudgeRun(params, *results, tally);
        EXPECT_EQ(j.Severity, row.Severity) << "θ " << row.Theta;
        EXPECT_EQ(j.LeftRange, row.Severity != TSeverity::Fine) << "θ " << row.Theta;
        EXPECT_EQ(j.Swamped, row.Severity == TSeverity::Fail) << "θ " << row.Theta;
    }
}

TEST_F(HandFilledRun, RunThatStoredNothing)
{
    tally.SnapshotsStored = 0;
    const TRunJudgement j = JudgeRun(params, *results, tally);
    EXPECT_EQ(j.Severity, TSeverity::Caution);
    EXPECT_EQ(j.ProfilesJudged, 0);
    EXPECT_EQ(j.Finding, TRunFinding::NoProfile);
}

// The reference run alternates near the outlet after step 1000 (0.9745, 0.5896, 0.9691, 0.5365,
// 0.9587, 0.4807 for nodes 95 to 100: steps of 0.38 or more) but stays within 0…1. Its limit
// profile of step 958 swings by more, and the largest swing is the one told.
TEST(JudgeRun, ReferenceRunOutletOscillates)
{
    const TObservedRun run = RunInputs(PipeInletExample(20));
    ASSERT_TRUE(run.Completed);
    const TRunJudgement& j = run.Judgement;
    EXPECT_EQ(j.ProfilesJudged, 6);  // five snapshots and the limit profile of step 958
    EXPECT_FALSE(j.LeftRange);
    EXPECT_TRUE(j.OutletSwings);
    EXPECT_GE(j.OutletSwing, 0.9691 - 0.5896);
    EXPECT_DOUBLE_EQ(j.OutletSwingAt.Time, 0.958);
    EXPECT_EQ(j.Severity, TSeverity::Caution);
    EXPECT_EQ(j.Finding, TRunFinding::OutletSwings);
    EXPECT_EQ(j.OutletSwingFirstNode, 95);
    EXPECT_EQ(j.OutletSwingAt.Node, 100);
}

// The former examples/ts.dat (5 -> 15 °C, 36 m³/h into 500 m³, 10 m deep, 0.2 m pipe, 0.0005 m²/h,
// 100 and 1000 divisions): the curves left the chart box near the outlet.
TEST(JudgeRun, FormerExampleLeftTheRange)
{
    TTankParameters p = PipeInletExample(6);
    p.InitialTemp = 5, p.InletTemp = 15, p.FlowRate = 36, p.TankVolume = 500, p.WaterDepth = 10;
    p.InletSize = 0.2f, p.Diffusivity = 0.0005f;
    const TObservedRun run = RunInputs(p);
    const TRunJudgement& j = run.Judgement;
    EXPECT_EQ(j.Severity, TSeverity::Fail);
    EXPECT_GT(j.Highest.Theta, 1.2);
    EXPECT_EQ(j.Finding, TRunFinding::RoseAbove);
    EXPECT_TRUE(j.OutletSwings);
    // The node named is the stored entry node − 1 of a profile of this run.
    bool found = false;
    for (int row = 0; row < run.Tally.SnapshotsStored; ++row)
        found |= run.Results->Snapshots[row][j.Highest.Node - 1] == float(j.Highest.Theta);
    found |= run.Tally.LimitStep > 0 && run.Results->LimitProfile[j.Highest.Node - 1] == float(j.Highest.Theta);
    EXPECT_TRUE(found);
}

// The slot example of the inlet figures (200 × 500) completes with θ from −0.015 to 0.993: a little
// beyond 0…1, so a caution, never a failure.
TEST(JudgeRun, SlotExampleSlightlyBelowZeroIsACaution)
{
    const TObservedRun run = RunInputs(SlotInletExample());
    ASSERT_TRUE(run.Completed);
    const TRunJudgement& j = run.Judgement;
    EXPECT_NEAR(j.Lowest.Theta, -0.0147, 0.0005);
    EXPECT_NEAR(j.Highest.Theta, 0.993, 0.0005);
    EXPECT_TRUE(j.LeftRange);
    EXPECT_FALSE(j.Swamped);
    EXPECT_EQ(j.Severity, TSeverity::Caution);
    EXPECT_EQ(j.Finding, TRunFinding::FellBelow);
}
