// The grid the diagnostics recommend: fine by the scheme analysis, and the smallest that is; the
// typed grid plays no part; inputs that no grid can mend say why.
#include "model/diagnostics/recommended_grid.h"

#include <gtest/gtest.h>

#include "model/tank_run.h"
#include "platform/errors.h"
#include "tests/model/scheme_cases.h"

namespace {

TTankParameters ExampleWithDiffusivity(float diffusivity, int tankDivisions = 1000, int timeDivisions = 6000)
{
    TTankParameters p = ExampleTank(tankDivisions, timeDivisions);
    p.Diffusivity = diffusivity;
    return p;
}

}  // namespace

// Fine on the grid recommended; one tank division fewer leaves the fronts unresolved on any time
// divisions, one time division fewer is not fine. The example's K 0.5 and DepthRatio 25 need
// Pe = 25²/(Nx·0.5) <= 2, so Nx 625; with D = 0.001 m²/h, K 1.0 and Nx 313.
TEST(RecommendGrid, SmallestFineGrid)
{
    struct Case {
        float Diffusivity;
        std::int32_t TankDivisions;
    };
    for (const Case c : {Case{0.0005f, 625}, Case{0.001f, 313}}) {
        SCOPED_TRACE(c.Diffusivity);
        const TTankParameters typed = ExampleWithDiffusivity(c.Diffusivity);
        const TGridRecommendation grid = RecommendGrid(typed);
        ASSERT_TRUE(grid.Found());
        EXPECT_EQ(grid.TankDivisions, c.TankDivisions);
        const TTankParameters on = WithRecommendedGrid(typed, grid);
        EXPECT_EQ(AnalyseScheme(on).Verdict, TSchemeVerdict::Fine);

        TTankParameters coarser = on;
        coarser.TankDivisions -= 1;
        EXPECT_GT(AnalyseScheme(coarser).CellPeclet, 2.0);
        TTankParameters fewerSteps = on;
        fewerSteps.TimeDivisions -= 1;
        EXPECT_NE(AnalyseScheme(fewerSteps).Verdict, TSchemeVerdict::Fine);
    }
}

// D = 0.001 m²/h overflows on the example's 1000 × 6000 grid; on the grid recommended the run goes
// through and its profiles stay within 0…1.
TEST(RecommendGrid, RunCompletesWhereTheTypedGridOverflows)
{
    TTankParameters typed = ExampleWithDiffusivity(0.001f);
    TTankResults overflowed;
    EXPECT_THROW(RunTankModel(typed, overflowed, [](const std::string&) {}, {}), EOverflow);

    TTankParameters on = WithRecommendedGrid(typed, RecommendGrid(typed));
    TTankResults results;
    ASSERT_NO_THROW(RunTankModel(on, results, [](const std::string&) {}, {}));
    for (const TStoredProfile& row : results.Snapshots)
        for (int k = 0; k < on.TankDivisions; ++k) {
            EXPECT_GE(row[k], -0.01f) << k;
            EXPECT_LE(row[k], 1.01f) << k;
        }
}

// Only the inputs other than the grid count: any typed grid, even one the run refuses, gives the
// same recommendation.
TEST(RecommendGrid, TypedGridPlaysNoPart)
{
    const TGridRecommendation reference = RecommendGrid(ExampleTank());
    for (const auto& [nx, nt] : {std::pair{7, 3}, std::pair{0, 0}, std::pair{-4, -9}, std::pair{5000, 6000}}) {
        const TGridRecommendation grid = RecommendGrid(ExampleTank(nx, nt));
        EXPECT_EQ(grid.TankDivisions, reference.TankDivisions) << nx << " " << nt;
        EXPECT_EQ(grid.TimeDivisions, reference.TimeDivisions) << nx << " " << nt;
    }
}

// No grid mends an input that faults by itself; a diffusivity so small that even 1000 divisions
// leave Pe above its limit has no resolving grid.
TEST(RecommendGrid, WhatNoGridMends)
{
    TTankParameters noFlow = ExampleTank();
    noFlow.FlowRate = 0;
    EXPECT_EQ(RecommendGrid(noFlow).Outcome, TGridOutcome::InputsFault);
    EXPECT_EQ(RecommendGrid(noFlow).Fault, TInputFault::NoFlow);

    TTankParameters sameTemperatures = ExampleTank();
    sameTemperatures.InletTemp = sameTemperatures.InitialTemp;
    EXPECT_EQ(RecommendGrid(sameTemperatures).Fault, TInputFault::SameTemperatures);

    // K = 0.5 × 1e-7/5e-4 = 1e-4: Pe on 1000 divisions is 25²/(1000 × 1e-4) = 6250.
    const TGridRecommendation tiny = RecommendGrid(ExampleWithDiffusivity(1e-7f));
    EXPECT_EQ(tiny.Outcome, TGridOutcome::BeyondFinestGrid);
    EXPECT_NEAR(tiny.PecletAtFinest, 6250, 1);
}

// Asked to hold up to a larger diffusivity, the grid still resolves the typed one and is fine for
// both: more time divisions, the same tank divisions.
TEST(RecommendGrid, StableUpToALargerDiffusivity)
{
    const TTankParameters typed = ExampleTank();
    const TGridRecommendation plain = RecommendGrid(typed);
    const TGridRecommendation headroom = RecommendGrid(typed, 0.001f);
    ASSERT_TRUE(headroom.Found());
    EXPECT_EQ(headroom.TankDivisions, plain.TankDivisions);
    EXPECT_GT(headroom.TimeDivisions, plain.TimeDivisions);
    const TTankParameters on = WithRecommendedGrid(typed, headroom);
    EXPECT_EQ(AnalyseScheme(on).Verdict, TSchemeVerdict::Fine);
    TTankParameters upper = on;
    upper.Diffusivity = 0.001f;
    EXPECT_EQ(AnalyseScheme(upper).Verdict, TSchemeVerdict::Fine);
    // The plain grid does not hold at the larger diffusivity.
    TTankParameters plainUpper = WithRecommendedGrid(typed, plain);
    plainUpper.Diffusivity = 0.001f;
    EXPECT_NE(AnalyseScheme(plainUpper).Verdict, TSchemeVerdict::Fine);
}
