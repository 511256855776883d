// Heat in − heat out − losses = change of stored heat, per phase and per day. Standing water and
// the walls' losses conserve it to rounding (the diffusion with mirrored ends keeps the trapezoid
// sum of the nodes exactly; every loss is counted as the change it makes); a flow phase by the
// mixing law does not conserve it exactly, and its residual is reported.
#include <cmath>
#include <string>

#include <gtest/gtest.h>

#include "cycle_fixture.h"

namespace {

struct TBalanceCase {
    const char* Name;
    int TankDivisions;
    double UValue;
    // Bounds in fractions of a full charge, read off the runs below (printed by the test).
    double PhaseBound[3];  // charge, standing, discharge
    double DayBound;
};

void PrintTo(const TBalanceCase& c, std::ostream* os) { *os << c.Name; }

class CycleHeatBalance : public testing::TestWithParam<TBalanceCase> {};

TEST_P(CycleHeatBalance, ResidualPerPhaseAndPerDay)
{
    const TBalanceCase& c = GetParam();
    TCycleSettings settings;
    settings.UValueWPerM2K = c.UValue;
    settings.AmbientDegC = 20;
    const TCycleRun run = RunUniform(ExampleTankOn(c.TankDivisions), ExampleDay(), settings);
    ASSERT_EQ(run.Result.Phases.size(), 3u);
    for (int p = 0; p < 3; ++p) {
        const TPhaseTally& phase = run.Result.Phases[p];
        RecordProperty("residual_phase_" + std::to_string(p + 1), std::to_string(phase.Heat.Residual()));
        EXPECT_LE(std::fabs(phase.Heat.Residual()), c.PhaseBound[p]) << "phase " << p + 1;
        EXPECT_EQ(phase.Heat.Losses > 0, c.UValue > 0) << "phase " << p + 1;
    }
    const TDayTally& day = run.Result.Days.at(0);
    EXPECT_LE(std::fabs(day.Heat.Residual()), c.DayBound);
    // The day's tally is the sum of its phases'.
    double residuals = 0;
    for (const TPhaseTally& phase : run.Result.Phases) residuals += phase.Heat.Residual();
    EXPECT_NEAR(day.Heat.Residual(), residuals, 1e-12);
    EXPECT_EQ(day.Heat.StoredStart, run.Result.Phases.front().Heat.StoredStart);
    EXPECT_EQ(day.Heat.StoredEnd, run.Result.Phases.back().Heat.StoredEnd);
}

// Standing (phase 2) conserves to rounding on every grid, losses or not. The flow phases' residuals
// have two parts: the diffusion across the layer's edge, which the column receives and the law
// does not take from the layer (proportional to the diffusivity, the same on every grid), and the
// scheme's own first-order part (below). With the example's diffusivity they partly cancel, below
// 1e-3 of a full charge (250 nodes: charge +8.7e-4, discharge +5.4e-4, day +1.4e-3; 500: −6.6e-4,
// +7.7e-4, +1.1e-4; 1000, examples/ts.dat's grid: −1.07e-3, +8.7e-4, −2.0e-4).
INSTANTIATE_TEST_SUITE_P(
    ExampleDay, CycleHeatBalance,
    testing::Values(TBalanceCase{"grid_250_no_loss", 250, 0, {1.5e-3, 1e-11, 1.5e-3}, 2e-3},
                    TBalanceCase{"grid_500_no_loss", 500, 0, {1.5e-3, 1e-11, 1.5e-3}, 5e-4},
                    TBalanceCase{"grid_250_losses", 250, 0.5, {1.5e-3, 1e-11, 1.5e-3}, 2e-3},
                    TBalanceCase{"grid_500_losses", 500, 0.5, {1.5e-3, 1e-11, 1.5e-3}, 5e-4}),
    [](const auto& info) { return std::string(info.param.Name); });

// At a tenth of the example's diffusivity the edge's diffusion is small and the charge's residual is
// the scheme's: first order in the spacing, it falls from +8.3e-3 on 250 nodes to +1.3e-3 on 1000.
TEST(CycleHeatBalance, SchemePartShrinksAsTheGridIsRefined)
{
    double residuals[2] = {};
    int g = 0;
    for (const int nodes : {250, 1000}) {
        TTankParameters tank = ExampleTankOn(nodes);
        tank.Diffusivity = 0.00005f;
        residuals[g++] = RunUniform(tank, {ExampleDay()[0]}, {}).Result.Phases[0].Heat.Residual();
    }
    EXPECT_GT(residuals[0], 0);
    EXPECT_GT(residuals[1], 0);
    EXPECT_LT(residuals[1], residuals[0] / 3) << "a quarter of the spacing: a fourth of the residual, give or take";
}

}  // namespace
