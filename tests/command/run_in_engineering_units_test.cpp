// A finished run in kWh, hours and °C, and the outlet series its run recorded: the figures against
// a hand calculation, the series against the run's own stored profiles, and the run's numbers
// against a run that nothing recorded.
#include <cstring>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "command/run_command.h"
#include "model/engineering_figures.h"
#include "model/outlet_series.h"

namespace {

// The whole-run pipe example: 10 -> 40 °C, limit 20 °C, 3.6 m³/h, 10 m³, 2 m, 0.05 m pipe,
// D 0.00036 m²/h, 100 × 1000. The outlet passes the limit in step 958 (Qs 0.93016, Eta1 0.91420,
// Eta2 0.92891).
TFormInputs WholeRunPipeExample()
{
    TFormInputs typed;
    typed.InletItem = 0;
    typed.Edits = {"100", "1000", "10.0", "40.0", "20.0", "3.600", "10.000", "2.000", "0.050", "", "", "0.00036"};
    return typed;
}

TFinishedRun RunQuietly(TFormInputs typed)
{
    TTankParameters params;
    TTankResults results;
    TRunSurroundings around;
    around.WritesFiles = false;
    const TRunReport report = RunCommand(params, results, typed, around);
    EXPECT_TRUE(report.ModelFinished()) << report.ErrorText;
    return report.Finished.value_or(TFinishedRun{});
}

const TOutletSample* SampleAt(const TOutletSeries& series, std::int32_t step)
{
    for (const TOutletSample& sample : series.Samples)
        if (sample.Step == step) return &sample;
    return nullptr;
}

}  // namespace

// By hand: ρ at (10 + 40) / 2 = 25 °C is 0.999868 + 6.72307e-5·25 − 8.87995e-6·25² + 8.0389e-8·25³
// − 4.78507e-10·25⁴ = 0.99706796 g/cm³, so 997.06796 kg/m³. A full charge is
// 997.06796 × 4186 × 10 m³ × 30 K / 3.6e6 J/kWh = 347.8105 kWh; Qs 0.93016 of it is 323.519 kWh,
// Eta1 0.91420 is 317.968 kWh, Eta2 0.92891 is 323.085 kWh. The tank fills in 10 / 3.6 = 2.7778 h,
// and step 958 of 1000 ends at 0.958 × 2.7778 = 2.66111 h.
TEST(EngineeringFigures, PipeExampleAgainstTheHandCalculation)
{
    const TEngineeringFigures e = EngineeringFigures(RunQuietly(WholeRunPipeExample()));
    EXPECT_NEAR(e.DensityKgPerM3, 997.06796, 1e-4);
    EXPECT_EQ(e.SpecificHeatJPerKgK, 4186.0);
    EXPECT_NEAR(e.FullChargeKWh, 347.8105, 1e-3);
    EXPECT_NEAR(e.FillHours, 2.777778, 1e-6);
    ASSERT_TRUE(e.LimitPassed);
    EXPECT_NEAR(e.LimitHours, 2.661111, 1e-6);
    EXPECT_NEAR(e.HeatInToLimitKWh, 323.519, 2e-3);
    EXPECT_NEAR(e.StoredAtLimitKWh, 317.968, 2e-3);
    EXPECT_NEAR(e.StoredAtEndKWh, 323.085, 2e-3);
}

// Charging with colder water counts the heat taken out the same way (the span's size), and a run
// that never passes the limit has no limit figures.
TEST(EngineeringFigures, ColdChargeWithoutLimit)
{
    TFormInputs typed = WholeRunPipeExample();
    typed.Edits[2] = "15.0";  // initial
    typed.Edits[3] = "5.0";   // inlet
    typed.Edits[4] = "-50.0"; // a limit the outlet never passes
    const TFinishedRun run = RunQuietly(typed);
    const TEngineeringFigures e = EngineeringFigures(run);
    // ρ(10 °C) = 0.99970 g/cm³: 999.70 × 4186 × 10 × 10 / 3.6e6 = 116.24 kWh.
    EXPECT_NEAR(e.FullChargeKWh, 116.24, 0.01);
    EXPECT_FALSE(e.LimitPassed);
    EXPECT_EQ(e.LimitHours, 0.0);
    EXPECT_EQ(e.HeatInToLimitKWh, 0.0);
    EXPECT_EQ(e.StoredAtEndKWh, double(run.Results.Eta2) * e.FullChargeKWh);
}

// At every snapshot step and at the limit step the series holds exactly the outlet entry of the
// profile the run stored then; its temperatures are that θ in °C.
TEST(OutletSeries, EqualsTheRunsOwnOutletNode)
{
    const TFinishedRun run = RunQuietly(WholeRunPipeExample());
    const TOutletSeries& series = run.Outlet;
    const int outletEntry = run.Parameters.TankDivisions - 1;  // entry k holds node k + 1

    ASSERT_EQ(series.Samples.size(), 1001u);  // the start and every one of the 1000 steps
    EXPECT_EQ(series.Samples.front().Step, 0);
    EXPECT_EQ(series.Samples.front().Theta, 0.0f);
    for (int row = 0; row < kSnapshotRows; ++row) {
        const TOutletSample* sample = SampleAt(series, 200 * (row + 1));
        ASSERT_NE(sample, nullptr) << row;
        EXPECT_EQ(sample->Theta, run.Results.Snapshots[row][outletEntry]) << row;
        EXPECT_DOUBLE_EQ(SampleTimeStar(series, *sample), 0.2 * (row + 1));
    }
    ASSERT_EQ(run.Tally.LimitStep, 958);
    const TOutletSample* atLimit = SampleAt(series, 958);
    ASSERT_NE(atLimit, nullptr);
    EXPECT_EQ(atLimit->Theta, run.Results.LimitProfile[outletEntry]);
    // The step before stayed at or below the limit, the limit step is beyond it.
    EXPECT_LE(SampleAt(series, 957)->Theta, run.Results.LimitTheta);
    EXPECT_GT(atLimit->Theta, run.Results.LimitTheta);
    EXPECT_NEAR(OutletTemperatureC(run.Parameters, atLimit->Theta), 10.0 + 30.0 * 0.33464, 1e-3);
    EXPECT_NEAR(SampleHours(run.Parameters, series, *atLimit), EngineeringFigures(run).LimitHours, 1e-12);
}

// The recorder reads the profile and nothing else: a run without it stores the same bits.
TEST(OutletSeries, RecordingChangesNoBitOfTheRun)
{
    TTankParameters recordedParams;
    TTankResults recorded;
    TFormInputs typed = WholeRunPipeExample();
    TRunSurroundings around;
    around.WritesFiles = false;
    ASSERT_TRUE(RunCommand(recordedParams, recorded, typed, around).ModelFinished());

    TTankParameters plainParams = recordedParams;
    TTankResults plain;
    plain.NodeHeights = recorded.NodeHeights;  // the chart's, not the model's
    std::vector<std::string> memo;
    RunTankModel(plainParams, plain, [&memo](const std::string& line) { memo.push_back(line); }, {});
    EXPECT_EQ(std::memcmp(&plain, &recorded, sizeof plain), 0);
}

// A long run keeps about the budget's number of samples, and never loses the moments the profiles
// were stored at, nor the last step; every kept sample is the outlet node after its step.
TEST(OutletSeries, ABudgetKeepsStrideSnapshotLimitAndLastSteps)
{
    TTankParameters params;
    TTankResults results;
    TFormInputs typed = WholeRunPipeExample();
    TRunSurroundings around;
    around.WritesFiles = false;
    ASSERT_TRUE(RunCommand(params, results, typed, around).ModelFinished());

    TTankResults again;
    TOutletRecorder recorder(params.TimeDivisions, params.TankDivisions, 7);  // stride 143
    std::vector<double> everyStep{0.0};
    TRunNotifications watching;
    watching.OnProfileStepped = [&](std::int32_t, const double* theta) { everyStep.push_back(theta[100]); };
    RunTankModel(params, again, [](const std::string&) {}, recorder.Feeding(watching));

    std::vector<std::int32_t> steps;
    for (const TOutletSample& sample : recorder.Series().Samples) {
        steps.push_back(sample.Step);
        EXPECT_EQ(sample.Theta, float(everyStep[std::size_t(sample.Step)])) << sample.Step;
    }
    EXPECT_EQ(steps, (std::vector<std::int32_t>{0, 143, 200, 286, 400, 429, 572, 600, 715, 800, 858, 958, 1000}));
}
