#include "fit/diffusivity_fit.h"

#include <ostream>

#include <gtest/gtest.h>

#include "tests/fit/synthetic_charge.h"

namespace {

struct TKnownCharge {
    const char* Name;
    std::int32_t InletType;
    std::int32_t TankDivisions, TimeDivisions;
    float Truth;  // m²/h
    double NoiseDegC;
    unsigned Seed;
};

void PrintTo(const TKnownCharge& c, std::ostream* os) { *os << c.Name; }

// Two grids, both inlets, a still and a well-mixed tank, noise as good thermocouples give.
const TKnownCharge kKnownCharges[] = {
    {"PipeCoarseMixed", 0, 100, 1000, 0.005f, 0.05, 1},
    {"PipeFineStill", 0, 200, 2000, 0.001f, 0.05, 2},
    {"SlotCoarseMixed", 1, 100, 1000, 0.01f, 0.05, 3},
    {"SlotFineMixed", 1, 200, 2000, 0.004f, 0.1, 4},
};

class FitsAKnownCharge : public testing::TestWithParam<TKnownCharge> {};

TEST_P(FitsAKnownCharge, BackWithinTwoPercentAndTheIntervalCoversTheTruth)
{
    const TKnownCharge& known = GetParam();
    const TTankParameters tank = ExampleTank(known.InletType, known.TankDivisions, known.TimeDivisions, known.Truth);
    ASSERT_NE(SeverityOf(AnalyseScheme(tank).Verdict), TSeverity::Fail);
    const TSamplingPlan plan = PlanSampling(tank, MeasureCharge(tank, {10, 20, known.NoiseDegC, known.Seed}));
    TTankParameters guess = tank;
    guess.Diffusivity = 0.0005f;

    const TDiffusivityFit fit = FitDiffusivity(guess, plan, {.CheckFinerGrid = false});

    EXPECT_NEAR(fit.Fit.Diffusivity / known.Truth, 1, 0.02);
    EXPECT_LE(fit.IntervalLow, known.Truth);
    EXPECT_GE(fit.IntervalHigh, known.Truth);
    EXPECT_LT(fit.IntervalLow, fit.Fit.Diffusivity);
    EXPECT_GT(fit.IntervalHigh, fit.Fit.Diffusivity);
    EXPECT_FALSE(fit.IntervalLowOpen || fit.IntervalHighOpen);
    EXPECT_EQ(fit.Fit.Edge, TFitEdge::Inside);
    // The misfit left is the noise put in.
    EXPECT_NEAR(fit.Fit.Rmse / known.NoiseDegC, 1, 0.2);
    EXPECT_EQ(fit.Readings, 200);
    ASSERT_EQ(fit.Modelled.size(), plan.Readings.size());
}

INSTANTIATE_TEST_SUITE_P(Grids, FitsAKnownCharge, testing::ValuesIn(kKnownCharges),
                         [](const auto& info) { return std::string(info.param.Name); });

// Without noise the truth is where the misfit vanishes; the finer grid finds a diffusivity of its
// own, close to it, and the worst sensor is one that saw the front.
TEST(FitDiffusivity, NoiselessChargeOnItsOwnGridAndTheNextFinerOne)
{
    const TTankParameters tank = ExampleTank(0, 100, 1000, 0.003f);
    const TSamplingPlan plan = PlanSampling(tank, MeasureCharge(tank, {}));
    const TDiffusivityFit fit = FitDiffusivity(tank, plan);
    EXPECT_NEAR(fit.Fit.Diffusivity / 0.003, 1, 1e-3);
    EXPECT_LT(fit.Fit.Rmse, 1e-3);
    ASSERT_TRUE(fit.FinerChecked);
    EXPECT_EQ(fit.Finer.TankDivisions, 200);
    EXPECT_GE(fit.Finer.TimeDivisions, 2000);
    // The finer grid's fit is its own best: better there than the truth of the coarse grid.
    TTankParameters finerAtTruth = tank;
    finerAtTruth.TankDivisions = fit.Finer.TankDivisions;
    finerAtTruth.TimeDivisions = fit.Finer.TimeDivisions;
    const double misfitAtTruth = SquaredMisfit(plan, ModelledTemperatures(finerAtTruth, plan));
    EXPECT_LT(fit.Finer.Rmse * fit.Finer.Rmse * double(plan.Readings.size()), misfitAtTruth);
    EXPECT_EQ(fit.Finer.Edge, TFitEdge::Inside);
    // Sampled on its own grid, the finer run sees nearly the same charge.
    EXPECT_NEAR(fit.Finer.Diffusivity / 0.003, 1, 0.1);
    EXPECT_LT(fit.Finer.Rmse, 0.25);
    EXPECT_NE(SeverityOf(fit.Verdict.Verdict), TSeverity::Fail);
    EXPECT_GT(fit.Sensors[fit.WorstSensor].Readings, 0);
}

// A charge more mixed than the grid can run stably: the fit stops at the stability limit and
// names a grid on which the search could go on.
TEST(FitDiffusivity, StopsAtTheStabilityLimitAndNamesAFinerTimeGrid)
{
    const TTankParameters truth = ExampleTank(0, 100, 1000, 0.01f);
    TTankParameters coarse = truth;
    coarse.TimeDivisions = 500;
    ASSERT_NE(SeverityOf(AnalyseScheme(truth).Verdict), TSeverity::Fail);
    ASSERT_EQ(SeverityOf(AnalyseScheme(coarse).Verdict), TSeverity::Fail);
    TSyntheticCharge charge;
    charge.NoiseDegC = 0.05;
    const TSamplingPlan plan = PlanSampling(coarse, MeasureCharge(truth, charge));

    const TDiffusivityFit fit = FitDiffusivity(coarse, plan, {.CheckFinerGrid = false});

    EXPECT_EQ(fit.Fit.Edge, TFitEdge::StabilityLimit);
    EXPECT_TRUE(fit.Fit.AtHighEnd);
    EXPECT_TRUE(fit.Fit.HighIsStabilityLimit);
    EXPECT_LT(fit.Fit.Diffusivity, 0.01);
    EXPECT_NEAR(fit.Fit.Diffusivity, fit.Fit.StableHigh, 1e-6);
    EXPECT_TRUE(fit.IntervalHighOpen);
    EXPECT_GT(fit.FurtherTimeDivisions, 500);
    EXPECT_EQ(fit.FurtherVerdict.Remedy, TRemedy::StableTimeDivisions);
}

TEST(FitDiffusivity, RefusesAChargeWithoutTemperatureRise)
{
    TTankParameters tank = ExampleTank(0, 100, 1000, 0.003f);
    const TSamplingPlan plan = PlanSampling(tank, MeasureCharge(tank, {}));
    tank.InletTemp = tank.InitialTemp;
    EXPECT_THROW(FitDiffusivity(tank, plan), EFitCase);
}

TEST(FitDiffusivity, StopsWhenAskedAndReportsProgress)
{
    const TTankParameters tank = ExampleTank(0, 100, 1000, 0.003f);
    const TSamplingPlan plan = PlanSampling(tank, MeasureCharge(tank, {}));
    std::stop_source stop;
    double last = 0;
    bool rose = true;
    const auto progress = [&](double fraction) {
        rose = rose && fraction >= last;
        last = fraction;
        if (fraction > 0.3) stop.request_stop();
    };
    EXPECT_THROW(FitDiffusivity(tank, plan, {}, stop.get_token(), progress), EFitCancelled);
    EXPECT_TRUE(rose);
    EXPECT_GT(last, 0.3);
    EXPECT_LT(last, 1);
}

}  // namespace
