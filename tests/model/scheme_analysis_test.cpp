// The analysis before a run: the amplification of the interior scheme, the verdicts on hand-checked
// inputs, the remedies, and the verdicts against what real runs of the model then do. How they
// read is the wording's test (tests/wording/).
#include "model/diagnostics/scheme_analysis.h"

#include <cmath>
#include <complex>
#include <limits>
#include <numbers>
#include <optional>
#include <string>

#include <gtest/gtest.h>

#include "model/diagnostics/diagnostic_thresholds.h"
#include "model/diagnostics/scheme_amplification.h"
#include "examples/example_tanks.h"
#include "tests/model/observed_run.h"
#include "tests/model/scheme_cases.h"

namespace {

// The larger root of g² − (1 + 1.5z)g + 0.5z = 0 by the plain quadratic formula.
double PlainLog10Amplification(double courant, double diffusion, double kappa)
{
    const std::complex<double> z(-diffusion * (30 - 32 * std::cos(kappa) + 2 * std::cos(2 * kappa)) / 12,
                                 -courant * (16 * std::sin(kappa) - 2 * std::sin(2 * kappa)) / 12);
    const std::complex<double> b = 1.0 + 1.5 * z;
    const std::complex<double> s = std::sqrt(b * b - 2.0 * z);
    return std::log10(std::max(std::abs((b + s) / 2.0), std::abs((b - s) / 2.0)));
}

}  // namespace

TEST(SchemeAmplification, MatchesTheRootsOfTheQuadratic)
{
    const double cases[][2] = {{0.1, 0.0025}, {0.4, 0.007}, {1, 0.8}, {3.33, 6.67}, {0.05, 0.3}, {2, 0}};
    for (const auto& [courant, diffusion] : cases)
        for (double kappa = 0.05; kappa <= std::numbers::pi; kappa += 0.1)
            EXPECT_NEAR(Log10Amplification(courant, diffusion, kappa), PlainLog10Amplification(courant, diffusion, kappa),
                        1e-12)
                << "Co " << courant << ", d " << diffusion << ", κ " << kappa;
}

// At κ = π the advection stencil vanishes and z = −64d/12: for d = 12/64 the roots are 0.5 and
// −1, the edge of Adams–Bashforth's real interval. Just below it nothing grows, just above the
// sawtooth does, and a tiny growth is not lost to rounding.
TEST(SchemeAmplification, DiffusionLimitOfAdamsBashforth)
{
    EXPECT_NEAR(Log10Amplification(0, 0.1875, std::numbers::pi), 0, 1e-15);
    EXPECT_LE(PeakAmplification(0, 0.18).Log10Amplification, 1e-12);
    const TAmplificationPeak above = PeakAmplification(0, 0.19);
    EXPECT_GT(above.Log10Amplification, 0.004);
    EXPECT_NEAR(above.Wavenumber, std::numbers::pi, 1e-6);
    // Pure advection: Adams–Bashforth grows ever so slightly, |g|⁴ ≈ 1 + y⁴/2 ... still above 1.
    const TAmplificationPeak advection = PeakAmplification(0.1, 0);
    EXPECT_GT(advection.Log10Amplification, 0);
    EXPECT_LT(advection.Log10Amplification, 1e-4);
}

// The unstable example: growth far beyond any range, an overflow foretold. The remedy is the
// smallest count of time steps that keeps the growth quiet, and a run with it ends normally
// within 0…1.
TEST(AnalyseFigures, UnstableExampleWillOverflowAndItsRemedyRuns)
{
    const TSchemeAnalysis a = AnalyseFigures(kUnstableFigures);
    EXPECT_EQ(a.Verdict, TSchemeVerdict::WillOverflow);
    EXPECT_EQ(SeverityOf(a.Verdict), TSeverity::Fail);
    EXPECT_NEAR(a.Courant, 10.0 / 3, 1e-6);  // 100 · (1/300) / 0.1
    EXPECT_NEAR(a.DiffusionNumber, 20.0 / 3, 1e-5);  // 20 · (1/300) / 0.01
    EXPECT_NEAR(a.CellPeclet, 0.5, 1e-6);
    EXPECT_EQ(a.UpdatingSteps, 300);
    EXPECT_GT(a.GrowthDecades, 300);

    const TObservedRun original = RunFigures(kUnstableFigures);
    EXPECT_TRUE(original.Overflowed);
    EXPECT_EQ(original.FaultStep, 35);

    ASSERT_GT(a.RemedyTimeDivisions, 300);
    EXPECT_EQ(a.Remedy, TRemedy::StableTimeDivisions);
    TSchemeFigures mended = kUnstableFigures;
    mended.TimeDivisions = a.RemedyTimeDivisions;
    EXPECT_EQ(AnalyseFigures(mended).Verdict, TSchemeVerdict::Fine);
    mended.TimeDivisions = a.RemedyTimeDivisions - 1;
    EXPECT_GT(AnalyseFigures(mended).GrowthDecades, kQuietGrowthDecades) << "the remedy is the smallest count";

    mended.TimeDivisions = a.RemedyTimeDivisions;
    const TObservedRun run = RunFigures(mended);
    EXPECT_TRUE(run.Completed);
    EXPECT_FALSE(run.Judgement.LeftRange);
}

// The example tank: Co = 25·(1/6000)/0.025 = 1/6, d = 0.5·(1/6000)/0.025² = 2/15, Pe = 25·0.025/0.5.
TEST(AnalyseScheme, ExampleTankIsFine)
{
    const TSchemeAnalysis a = AnalyseScheme(ExampleTank());
    EXPECT_EQ(a.Verdict, TSchemeVerdict::Fine);
    EXPECT_TRUE(a.FiguresKnown);
    EXPECT_FLOAT_EQ(a.Figures.K, 0.5f);
    EXPECT_FLOAT_EQ(a.Figures.DepthRatio, 25);
    EXPECT_NEAR(a.Courant, 1.0 / 6, 1e-6);
    EXPECT_NEAR(a.DiffusionNumber, 2.0 / 15, 1e-6);
    EXPECT_NEAR(a.CellPeclet, 1.25, 1e-6);
    EXPECT_EQ(a.UpdatingSteps, 6000);
    EXPECT_LE(a.GrowthDecades, 1e-12);
    EXPECT_EQ(a.Remedy, TRemedy::None);
}

// The reference run: Pe = 40·0.4/0.4 = 40. The remedy would need 40²/(0.4·2) = 2000 divisions,
// more than the run accepts, and says so.
TEST(AnalyseScheme, HighPecletReferenceRunCannotBeResolvedWithinTheLimit)
{
    const TSchemeAnalysis a = AnalyseScheme(PipeInletExample(20));
    EXPECT_EQ(a.Verdict, TSchemeVerdict::OscillationsLikely);
    EXPECT_EQ(SeverityOf(a.Verdict), TSeverity::Caution);
    EXPECT_NEAR(a.CellPeclet, 40, 1e-4);
    EXPECT_NEAR(a.Courant, 0.1, 1e-6);
    EXPECT_EQ(a.RemedyTankDivisions, 0);
    EXPECT_EQ(a.Remedy, TRemedy::PecletBeyondFinestGrid);
    EXPECT_NEAR(a.RemedyPeclet, 4, 1e-5);  // 40 · 100/1000
}

// The example tank on 200 divisions: Pe = 25²/(200·0.5) = 6.25. 625 divisions bring it to 2, and
// on that grid 1200 steps would be unstable (d = 0.5·625²/(25²·1200) = 0.26), so the remedy adds
// the steps that keep it stable; with both the verdict is fine.
TEST(AnalyseScheme, HighPecletRemedyWithinTheLimitKeepsTheSchemeStable)
{
    const TSchemeAnalysis a = AnalyseScheme(ExampleTank(200, 1200));
    EXPECT_EQ(a.Verdict, TSchemeVerdict::OscillationsLikely);
    EXPECT_NEAR(a.CellPeclet, 6.25, 1e-5);
    EXPECT_EQ(a.RemedyTankDivisions, 625);
    EXPECT_EQ(a.Remedy, TRemedy::ResolvingTankDivisions);
    ASSERT_GT(a.RemedyTimeDivisions, 1200);
    EXPECT_EQ(AnalyseScheme(ExampleTank(625, a.RemedyTimeDivisions)).Verdict, TSchemeVerdict::Fine);
    EXPECT_NE(AnalyseScheme(ExampleTank(625, 1200)).Verdict, TSchemeVerdict::Fine);
}

class InputFaultTest : public testing::TestWithParam<TInputCase> {};

// Inputs that fault get a verdict that names them instead of an exception; where the run would
// start, it does fault, in the step foretold.
TEST_P(InputFaultTest, VerdictNamesTheInput)
{
    const TInputCase& c = GetParam();
    const TSchemeAnalysis a = AnalyseScheme(c.Params);
    EXPECT_EQ(a.Verdict, c.Verdict);
    EXPECT_EQ(a.Fault, c.Fault);
    if (a.Verdict != TSchemeVerdict::BadInput || c.Params.TankDivisions < 1 || c.Params.TimeDivisions < 0) return;
    const TObservedRun run = RunInputs(c.Params);
    EXPECT_TRUE(run.Faulted);
    if (a.FaultStep != 0) {
        EXPECT_EQ(run.FaultStep, a.FaultStep);
    }
}

INSTANTIATE_TEST_SUITE_P(Inputs, InputFaultTest, testing::ValuesIn(kInputCases),
                         [](const testing::TestParamInfo<TInputCase>& info) { return info.param.Name; });

// Figures no input of a tank gives, but a record can: the analysis answers instead of throwing,
// and the run does fault.
TEST(AnalyseFigures, ExtremeFiguresGiveAVerdictNotAnException)
{
    const TSchemeFigures layerBeyondRange{0, 100, 1000, 1e-30f, 1, 1e-30f};
    TSchemeAnalysis a;
    ASSERT_NO_THROW(a = AnalyseFigures(layerBeyondRange));
    EXPECT_EQ(a.Verdict, TSchemeVerdict::BadInput);
    EXPECT_EQ(a.Fault, TInputFault::LayerDepthBeyondSingle);
    const TObservedRun run = RunFigures(layerBeyondRange);
    EXPECT_TRUE(run.Faulted);
    EXPECT_EQ(run.FaultStep, 1);

    for (const float notANumber : {std::numeric_limits<float>::quiet_NaN(), std::numeric_limits<float>::infinity()}) {
        EXPECT_EQ(AnalyseFigures({0, 100, 1000, 1, notANumber, 10}).Verdict, TSchemeVerdict::BadInput);
        EXPECT_EQ(AnalyseFigures({0, 100, 1000, notANumber, 1, 10}).Verdict, TSchemeVerdict::BadInput);
    }
}

namespace {

// A run from its inputs, or from figures given directly where a threshold needs figures no round
// input gives.
struct TRunCase {
    const char* Name;
    TTankParameters Params;
    TSchemeVerdict Verdict;
    std::optional<TSchemeFigures> Figures = {};
};

void PrintTo(const TRunCase& row, std::ostream* out) { *out << row.Name; }

TTankParameters ChilledTank(int tankDivisions, int timeDivisions)
{
    // The example tank charged with chilled water, 12 -> 5 °C, over a 0.05 m × 1 m weir.
    TTankParameters p = ExampleTank(tankDivisions, timeDivisions);
    p.InletType = 1;
    p.InitialTemp = 12;
    p.InletTemp = 5;
    p.LimitTemp = 8;
    p.InletSize = 0.05f;
    p.WeirWidth = 1;
    return p;
}

TTankParameters FormerExample()
{
    // The former examples/ts.dat as the window reads it: 5 -> 15 °C, 36 m³/h into 500 m³, 10 m deep.
    TTankParameters p = ExampleTank(100, 1000);
    p.InitialTemp = 5;
    p.InletTemp = 15;
    p.LimitTemp = 6;
    p.FlowRate = 36;
    p.TankVolume = 500;
    p.WaterDepth = 10;
    p.InletSize = 0.2f;
    return p;
}

// The example tank near the diffusion limit of the scheme (d = 800/TimeDivisions · K/0.5 close
// to 12/64, Pe 1.25), where the growth over the run climbs by about 0.58 decade per time step
// fewer, and below a decade by 0.05 per 0.00001 of K: rows on both sides of each growth threshold.
TTankParameters NearDiffusionLimit(int timeDivisions, float diffusivity = 0.0005f)
{
    TTankParameters p = ExampleTank(1000, timeDivisions);
    p.Diffusivity = diffusivity;
    return p;
}

const TRunCase kRunCases[] = {
    {"ExampleTank", ExampleTank(), TSchemeVerdict::Fine},
    {"ExampleTank700", ExampleTank(700, 6000), TSchemeVerdict::Fine},
    {"ExampleTank100", ExampleTank(100, 1000), TSchemeVerdict::OscillationsLikely},
    {"ExampleTankFewSteps", ExampleTank(1000, 1000), TSchemeVerdict::WillOverflow},
    {"ExampleTankTooFewSteps", ExampleTank(1000, 3000), TSchemeVerdict::Swamped},
    {"ChilledWeir", ChilledTank(1000, 6000), TSchemeVerdict::Fine},
    {"ChilledWeir500", ChilledTank(500, 3000), TSchemeVerdict::OscillationsLikely},
    {"ChilledWeirFewSteps", ChilledTank(500, 200), TSchemeVerdict::WillOverflow},
    {"ReferenceRun", PipeInletExample(20), TSchemeVerdict::OscillationsLikely},
    {"SlotExample", SlotInletExample(), TSchemeVerdict::Unreliable},
    {"FormerExample", FormerExample(), TSchemeVerdict::OscillationsLikely},
    {"HighDiffusivity", With(ExampleTank(100, 200), [](TTankParameters& p) { p.Diffusivity = 0.02f; }), TSchemeVerdict::WillOverflow},
    {"HighDiffusivityManySteps", With(ExampleTank(100, 4000), [](TTankParameters& p) { p.Diffusivity = 0.02f; }), TSchemeVerdict::Fine},
    // Pe = 1250/TankDivisions about its limit of 2.
    {"PecletJustWithin", ExampleTank(650, 6000), TSchemeVerdict::Fine},
    {"PecletJustBeyond", ExampleTank(600, 6000), TSchemeVerdict::OscillationsLikely},
    // Growth about 0.5 decade (×3): 0.47 and 0.57.
    {"GrowthJustQuiet", NearDiffusionLimit(4265, 0.0004999f), TSchemeVerdict::Fine},
    {"GrowthJustRipples", NearDiffusionLimit(4265, 0.00049992f), TSchemeVerdict::SlowGrowth},
    {"GrowthMidRipples", NearDiffusionLimit(4265, 0.00049996f), TSchemeVerdict::SlowGrowth},
    // About a decade (×10): 0.96 and 1.54.
    {"GrowthRipplesBelowADecade", NearDiffusionLimit(4265), TSchemeVerdict::SlowGrowth},
    {"GrowthJustUnreliable", NearDiffusionLimit(4264), TSchemeVerdict::Unreliable},
    // About 12 decades: 11.9 and 12.5.
    {"GrowthUnreliableBelowSwamp", NearDiffusionLimit(4246), TSchemeVerdict::Unreliable},
    {"GrowthJustSwamped", NearDiffusionLimit(4245), TSchemeVerdict::Swamped},
    // At |g| of 10^0.5 a step or more: growth plus term scale about 80 decades (79.8 and 80.3), from
    // the random sweep.
    {"OverflowMarginJustBelow", {}, TSchemeVerdict::Swamped, TSchemeFigures{0, 100, 132, 0.220264f, 6.57303f, 29.9212f}},
    {"OverflowMarginJustAbove", {}, TSchemeVerdict::WillOverflow, TSchemeFigures{1, 100, 71, 1.23685f, 1.97216f, 13.0987f}},
};

}  // namespace

class VerdictAgainstRunTest : public testing::TestWithParam<TRunCase> {};

// What the verdict promises, checked on the real run: "fine" completes within 0…1 up to the
// tolerance, ripples stay within −0.1…1.1, and "will fail" ends in an error or comes out beyond
// −0.1…1.1 ("will overflow" in the overflow).
TEST_P(VerdictAgainstRunTest, RunKeepsWhatTheVerdictSays)
{
    const TRunCase& c = GetParam();
    const TSchemeAnalysis a = c.Figures ? AnalyseFigures(*c.Figures) : AnalyseScheme(c.Params);
    ASSERT_EQ(a.Verdict, c.Verdict);
    const TObservedRun run = c.Figures ? RunFigures(*c.Figures) : RunInputs(c.Params);
    switch (a.Verdict) {
    case TSchemeVerdict::Fine:
        EXPECT_TRUE(run.Completed);
        EXPECT_FALSE(run.Judgement.LeftRange);
        EXPECT_GE(run.Judgement.Lowest.Theta, -kThetaTolerance);
        EXPECT_LE(run.Judgement.Highest.Theta, 1 + kThetaTolerance);
        break;
    case TSchemeVerdict::SlowGrowth:
        EXPECT_TRUE(run.Completed);
        EXPECT_FALSE(run.Judgement.Swamped);
        break;
    case TSchemeVerdict::WillOverflow: EXPECT_TRUE(run.Overflowed); break;
    case TSchemeVerdict::Swamped: EXPECT_TRUE(run.Faulted || run.Judgement.Swamped); break;
    default: EXPECT_NE(SeverityOf(a.Verdict), TSeverity::Fail);
    }
}

INSTANTIATE_TEST_SUITE_P(Runs, VerdictAgainstRunTest, testing::ValuesIn(kRunCases),
                         [](const testing::TestParamInfo<TRunCase>& info) { return info.param.Name; });

// The slot example of the inlet figures: its short waves grow ×1600 over the run, yet the run
// completes with θ from −0.015 to 0.993. Unreliable, a caution, with the steps that mend it.
TEST(AnalyseScheme, SlotExampleIsUnreliableNotAFailure)
{
    const TSchemeAnalysis a = AnalyseScheme(SlotInletExample());
    EXPECT_EQ(a.Verdict, TSchemeVerdict::Unreliable);
    EXPECT_EQ(SeverityOf(a.Verdict), TSeverity::Caution);
    EXPECT_EQ(a.Remedy, TRemedy::StableTimeDivisions);
    EXPECT_GT(a.RemedyTimeDivisions, 500);
    const TObservedRun run = RunInputs(SlotInletExample());
    EXPECT_TRUE(run.Completed);
    EXPECT_GT(run.Judgement.Lowest.Theta, -kSwampedTheta);
}
