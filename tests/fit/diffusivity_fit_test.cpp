#include "fit/diffusivity_fit.h"
#include "fit/fit_report.h"

#include <cmath>
#include <functional>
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

// The interval's ends are where n·ln(SSE/SSE_min) reaches the 95 % point of χ² with one degree of
// freedom, 3.84, on either side; a 90 % interval would stop at 2.71.
TEST(FitDiffusivity, IntervalEndsWhereTheMisfitGrowsByChiSquare95)
{
    const TTankParameters truth = ExampleTank(0, 100, 1000, 0.003f);
    const TSamplingPlan plan = PlanSampling(truth, MeasureCharge(truth, {.NoiseDegC = 0.05, .Seed = 7}));
    const TDiffusivityFit fit = FitDiffusivity(truth, plan, {.CheckFinerGrid = false});
    const double n = double(plan.Readings.size());
    const auto misfitAt = [&](double diffusivity) {
        TTankParameters tank = truth;
        tank.Diffusivity = static_cast<float>(diffusivity);
        return SquaredMisfit(plan, ModelledTemperatures(tank, plan));
    };
    const double least = fit.Fit.Rmse * fit.Fit.Rmse * n;
    EXPECT_NEAR(n * std::log(misfitAt(fit.IntervalLow) / least), 3.8415, 0.05);
    EXPECT_NEAR(n * std::log(misfitAt(fit.IntervalHigh) / least), 3.8415, 0.05);
}

// Every reading counts once: three readings off by 1, 2 and 3 °C leave 1 + 4 + 9.
TEST(SquaredMisfit, SumsEveryReading)
{
    TSamplingPlan plan;
    for (double measured : {20.0, 30.0, 40.0}) plan.Readings.push_back({TReading{1, 0, measured, 2}, 0.5, 0.5});
    EXPECT_EQ(SquaredMisfit(plan, {21.0, 28.0, 43.0}), 14.0);
}

// A sensor that reads 0.5 °C low is modelled 0.5 °C above it: a bias of +0.5 (modelled − measured),
// and the worst sensor of the fit.
TEST(FitDiffusivity, ASensorReadingLowHasAPositiveBias)
{
    const TTankParameters truth = ExampleTank(0, 100, 1000, 0.003f);
    TMeasurements measured = MeasureCharge(truth, {});
    constexpr int kLowSensor = 3;
    for (TReading& reading : measured.Readings)
        if (reading.Sensor == kLowSensor) reading.Temperature -= 0.5;
    const TDiffusivityFit fit = FitDiffusivity(truth, PlanSampling(truth, measured), {.CheckFinerGrid = false});
    EXPECT_EQ(fit.WorstSensor, kLowSensor);
    EXPECT_NEAR(fit.Sensors[kLowSensor].Bias, 0.5, 0.05);
    for (int s = 0; s < int(fit.Sensors.size()); ++s) {
        if (s == kLowSensor) continue;
        EXPECT_LT(std::fabs(fit.Sensors[s].Bias), 0.1) << s;
    }
}

// Measurements that cannot tell one diffusivity from another are refused, not fitted somewhere in
// the range: each of these "fitted" once, at a diffusivity the data say nothing about.
struct TUninformative {
    const char* Name;
    std::function<TMeasurements(const TTankParameters& tank)> Measure;
    TFitOptions Options;
    TUnfitReason Reason;
    std::int64_t Readings;  // for TooFewReadings
    bool AtHighEnd;         // for MinimumAtSearchBound
};

void PrintTo(const TUninformative& c, std::ostream* os) { *os << c.Name; }

// The charge's two sensors read at the start, and at the first `later` moments of the charge.
TMeasurements StartAndThen(const TTankParameters& tank, std::size_t later)
{
    TMeasurements measured = MeasureCharge(tank, {.Sensors = 2, .Moments = 20});
    measured.Readings.resize(later * measured.Sensors.size());  // moment by moment, sensor by sensor
    for (int s = 0; s < int(measured.Sensors.size()); ++s)
        measured.Readings.insert(measured.Readings.begin() + s, TReading{0, s, double(tank.InitialTemp), 1});
    return measured;
}

const TUninformative kUninformative[] = {
    {"StartAlone", [](const TTankParameters& tank) { return StartAndThen(tank, 0); }, {}, TUnfitReason::TooFewReadings,
     0, false},
    {"OneReadingAfterTheStart",
     [](const TTankParameters& tank) {
         TMeasurements measured = StartAndThen(tank, 1);
         measured.Readings.pop_back();
         return measured;
     },
     {}, TUnfitReason::TooFewReadings, 1, false},
    {"FlatAtTheInitialTemperature",
     [](const TTankParameters& tank) {
         TMeasurements measured = MeasureCharge(tank, {});
         for (TReading& reading : measured.Readings) reading.Temperature = tank.InitialTemp + 0.04 * (tank.InletTemp - tank.InitialTemp);
         return measured;
     },
     {}, TUnfitReason::NoMeasuredRise, 0, false},
    // The truth 0.003 m²/h lies below a range from 0.006 and above one up to 0.0006.
    {"TruthBelowTheRange", [](const TTankParameters& tank) { return MeasureCharge(tank, {}); },
     {.LowestDiffusivity = 0.006, .CheckFinerGrid = false}, TUnfitReason::MinimumAtSearchBound, 0, false},
    {"TruthAboveTheRange", [](const TTankParameters& tank) { return MeasureCharge(tank, {}); },
     {.HighestDiffusivity = 0.0006, .CheckFinerGrid = false}, TUnfitReason::MinimumAtSearchBound, 0, true},
};

class FitRefusesUninformativeMeasurements : public testing::TestWithParam<TUninformative> {};

TEST_P(FitRefusesUninformativeMeasurements, WithTheReason)
{
    const TTankParameters tank = ExampleTank(0, 100, 1000, 0.003f);
    const TSamplingPlan plan = PlanSampling(tank, GetParam().Measure(tank));
    try {
        FitDiffusivity(tank, plan, GetParam().Options);
        ADD_FAILURE() << "fitted";
    } catch (const EFitCase& error) {
        EXPECT_EQ(error.Unfit.Reason, GetParam().Reason);
        if (GetParam().Reason == TUnfitReason::TooFewReadings) {
            EXPECT_EQ(error.Unfit.Readings, GetParam().Readings);
        }
        if (GetParam().Reason == TUnfitReason::MinimumAtSearchBound) {
            EXPECT_EQ(error.Unfit.AtHighEnd, GetParam().AtHighEnd);
            EXPECT_EQ(error.Unfit.LowestDiffusivity, GetParam().Options.LowestDiffusivity);
            EXPECT_EQ(error.Unfit.HighestDiffusivity, GetParam().Options.HighestDiffusivity);
        }
    }
}

INSTANTIATE_TEST_SUITE_P(Cases, FitRefusesUninformativeMeasurements, testing::ValuesIn(kUninformative),
                         [](const auto& info) { return std::string(info.param.Name); });

// The window's edit shows four decimals: a fit it would round to 0, or past the stable range, is
// not offered to it.
struct TOfferCase {
    const char* Name;
    double Diffusivity, StableLow, StableHigh;
    TEditOffer Offer;
};

void PrintTo(const TOfferCase& c, std::ostream* os) { *os << c.Name; }

class EditOffer : public testing::TestWithParam<TOfferCase> {};

TEST_P(EditOffer, OnlyWhatTheEditRunsAsFitted)
{
    TDiffusivityFit fit;
    fit.Fit.Diffusivity = GetParam().Diffusivity;
    fit.Fit.StableLow = GetParam().StableLow;
    fit.Fit.StableHigh = GetParam().StableHigh;
    EXPECT_EQ(EditOfferOf(fit), GetParam().Offer) << DiffusivityAsEdit(GetParam().Diffusivity);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, EditOffer,
    testing::Values(TOfferCase{"Example", 0.0005, 1e-6, 0.01, TEditOffer::Offered},
                    TOfferCase{"BelowTheEditsLastDigit", 0.00003, 1e-6, 0.01, TEditOffer::RoundsToZero},
                    TOfferCase{"RoundedDownWithinTheLimit", 0.00134, 1e-6, 0.001345, TEditOffer::Offered},
                    TOfferCase{"RoundedUpPastTheHighLimit", 0.00136, 1e-6, 0.00137, TEditOffer::OutsideStableRange},
                    TOfferCase{"RoundedDownPastTheLowLimit", 0.00014, 0.00013, 1, TEditOffer::OutsideStableRange}),
    [](const auto& info) { return std::string(info.param.Name); });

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
