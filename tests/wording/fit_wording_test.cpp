// The fit's facts in English: an unusable measurement file named by line and column in one line,
// what the sampling leaves out, why a case cannot be fitted, and the report's line for a finer
// grid that could not be fitted.
#include <string>

#include <gtest/gtest.h>

#include "wording/fit_fault_wording.h"
#include "wording/fit_report_wording.h"
#include "tests/fit/bad_measurement_files.h"
#include "tests/fit/left_out_example.h"
#include "tests/wording/words.h"

namespace {

// One row per unusable measurement file from kBadFiles: its text, and the line, column and words
// its fault must carry.
class MeasurementFileWordsTest : public testing::TestWithParam<TBadFile> {};

}  // namespace

TEST_P(MeasurementFileWordsTest, NamesLineAndColumnInOneLine)
{
    const TBadFile& bad = GetParam();
    try {
        // Must throw EMeasurementFile; FAIL() ends the test at once if the text parses.
        ParseMeasurementCsv(bad.Text);
        FAIL() << "accepted";
    } catch (const EMeasurementFile& error) {
        const std::string said = Words(MeasurementFileWords(error));
        // The words begin with "line L, column C: ", contain the row's words and fit on one line.
        EXPECT_EQ(said.rfind("line " + std::to_string(bad.Line) + ", column " + std::to_string(bad.Column) + ": ", 0), 0u) << said;
        EXPECT_NE(said.find(bad.Says), std::string::npos) << said;
        EXPECT_EQ(said.find('\n'), std::string::npos) << said;
    }
}

// Each instance is named after its row.
INSTANTIATE_TEST_SUITE_P(Faults, MeasurementFileWordsTest, testing::ValuesIn(kBadFiles),
                         [](const auto& info) { return std::string(info.param.Name); });

TEST(MeasurementFileWords, FileThatCannotBeReadIsNamedWithoutALine)
{
    // An unreadable file has no place in it, line and column 0, so the words name only the file.
    const EMeasurementFile unreadable(TMeasurementFault::Unreadable, 0, 0, "charging_test.csv");
    EXPECT_EQ(Words(MeasurementFileWords(unreadable)), "charging_test.csv: cannot be read");
}

TEST(LeftOutWords, NamesTheSensorOrTheReadingsAndWhy)
{
    // The example's plan leaves out three things, in this order: a sensor above the water, a
    // sensor below the bottom, and the readings past the run.
    const TSamplingPlan plan = PlanSampling(LeftOutExample::Tank(), LeftOutExample::Measurements());
    ASSERT_EQ(plan.LeftOut.size(), 3u);
    const std::string above = Words(LeftOutWords(plan.LeftOut[0], plan));
    const std::string below = Words(LeftOutWords(plan.LeftOut[1], plan));
    const std::string past = Words(LeftOutWords(plan.LeftOut[2], plan));
    EXPECT_NE(above.find("sensor 2.75 (column 2): above the water, 2.5 m deep"), std::string::npos) << above;
    EXPECT_NE(below.find("sensor -0.1 (column 4): below the tank bottom"), std::string::npos) << below;
    EXPECT_NE(past.find("1 reading(s) after the run's end (t* > 1, 10 h), from line 13"), std::string::npos) << past;
}

namespace {

// A case refused for reason, on file case/ts.dat, every other field left at its default.
TUnfitCase Unfit(TUnfitReason reason)
{
    TUnfitCase unfit;
    unfit.Reason = reason;
    unfit.File = "case/ts.dat";
    return unfit;
}

// Search range 1e-6 to 1 m²/h on 1000 tank and 100 time divisions; the 8533 time divisions show in
// the words only with the StableTimeDivisions remedy.
TUnfitCase NoStableDiffusivity(TRemedy remedy)
{
    TUnfitCase unfit = Unfit(TUnfitReason::NoStableDiffusivity);
    unfit.TankDivisions = 1000;
    unfit.TimeDivisions = 100;
    unfit.LowestDiffusivity = 1e-6;
    unfit.HighestDiffusivity = 1;
    unfit.Middle.Remedy = remedy;
    unfit.Middle.RemedyTimeDivisions = 8533;
    return unfit;
}

TUnfitCase WithReadings(TUnfitCase unfit, std::int64_t readings)
{
    unfit.Readings = readings;
    return unfit;
}

// high chooses which end of the search range the least misfit lies at; the words name that end's
// value.
TUnfitCase MinimumAtBound(bool high)
{
    TUnfitCase unfit = Unfit(TUnfitReason::MinimumAtSearchBound);
    unfit.LowestDiffusivity = 1e-6;
    unfit.HighestDiffusivity = 1;
    unfit.AtHighEnd = high;
    return unfit;
}

// A refused case and the exact one-line English it must give.
struct TUnfitCaseWords {
    const char* Name;
    TUnfitCase Unfit;
    const char* English;
};

void PrintTo(const TUnfitCaseWords& row, std::ostream* out) { *out << row.Name; }

TUnfitCase WithDetail(TUnfitCase unfit, std::string detail)
{
    unfit.Detail = std::move(detail);
    return unfit;
}

TUnfitCase WithGrid(TUnfitCase unfit, std::int32_t tankDivisions, std::int32_t timeDivisions)
{
    unfit.TankDivisions = tankDivisions;
    unfit.TimeDivisions = timeDivisions;
    return unfit;
}

// Numbers appear as the words write them, 1e-06 for the lowest diffusivity; the rise and
// search-bound cases name no file.
const TUnfitCaseWords kUnfitCases[] = {
    {"NoCase", Unfit(TUnfitReason::CaseUnreadable), "case/ts.dat cannot be read"},
    {"NoCaseWithWhy", WithDetail(Unfit(TUnfitReason::CaseUnreadable), "no such file"), "case/ts.dat cannot be read (no such file)"},
    {"ValueUnreadable", WithDetail(Unfit(TUnfitReason::ValueUnreadable), "'INF' is no number"), "case/ts.dat: 'INF' is no number"},
    {"TankDivisionsNotRun", WithGrid(Unfit(TUnfitReason::TankDivisionsNotRun), 1001, 1000),
     "case/ts.dat: TankDivisions 1001 cannot be run; 1 to 1000 can"},
    {"NoTimeStep", WithGrid(Unfit(TUnfitReason::NoTimeStep), 100, 0), "case/ts.dat: TimeDivisions 0 takes no time step"},
    {"NoTemperatureRise", Unfit(TUnfitReason::NoTemperatureRise),
     "InletTemp equals InitialTemp: the charge changes no temperature, and no diffusivity shows"},
    {"NoStableDiffusivity", NoStableDiffusivity(TRemedy::None),
     "no diffusivity between 1e-06 and 1 m²/h runs stably on this grid (TankDivisions 1000, TimeDivisions 100)"},
    {"NoStableDiffusivityWithRemedy", NoStableDiffusivity(TRemedy::StableTimeDivisions),
     "no diffusivity between 1e-06 and 1 m²/h runs stably on this grid (TankDivisions 1000, TimeDivisions 100); "
     "TimeDivisions 8533 or more makes the scheme stable"},
    {"TooFewReadings", WithReadings(Unfit(TUnfitReason::TooFewReadings), 1),
     "the measurements hold 1 reading(s) after t = 0 within the run; a fit needs 2 at least to tell one diffusivity "
     "from another"},
    {"NoMeasuredRise", Unfit(TUnfitReason::NoMeasuredRise),
     "no reading after t = 0 has gone 5 % of the way from InitialTemp to InletTemp: the measurements show no charge, "
     "and no diffusivity shows"},
    {"MinimumAtTheLowEnd", MinimumAtBound(false),
     "the misfit is least at the low end of the range searched (1e-06 m²/h): the measurements do not pin the "
     "diffusivity between 1e-06 and 1 m²/h"},
    {"MinimumAtTheHighEnd", MinimumAtBound(true),
     "the misfit is least at the high end of the range searched (1 m²/h): the measurements do not pin the diffusivity "
     "between 1e-06 and 1 m²/h"},
};

class UnfitWordsTest : public testing::TestWithParam<TUnfitCaseWords> {};

}  // namespace

// Whole-text equality: any extra clause or line break fails.
TEST_P(UnfitWordsTest, SaysWhyInOneLine) { EXPECT_EQ(Words(UnfitWords(GetParam().Unfit)), GetParam().English); }

INSTANTIATE_TEST_SUITE_P(Cases, UnfitWordsTest, testing::ValuesIn(kUnfitCases),
                         [](const auto& info) { return std::string(info.param.Name); });

// A fit whose finer grid could not be fitted says why on the finer grid's line, and nothing else
// about that grid.
TEST(FitReportLines, FinerGridNotFittedSaysWhy)
{
    // One sensor fitted, the plan's second, with figures this report check does not look at.
    const TTankParameters tank = LeftOutExample::Tank();
    const TSamplingPlan plan = PlanSampling(tank, LeftOutExample::Measurements());
    TDiffusivityFit fit;
    fit.Sensors = {{plan.Sensors[1], 11, 0.1, 0.01}};
    // The scheme verdict for the tank itself, as a fit carries it.
    fit.Verdict = AnalyseScheme(tank);
    // The finer grid is marked unfitted, with the 1000 by 100 grid's reason.
    fit.FinerUnfit = NoStableDiffusivity(TRemedy::None);
    const std::string report = FitReportLines(tank, plan, fit);
    // Its line starts after a line break and ends with one, holding the unfit words after "not
    // fitted: ".
    EXPECT_NE(report.find("\nfiner_grid: not fitted: no diffusivity between 1e-06 and 1 m²/h runs stably on this grid "
                          "(TankDivisions 1000, TimeDivisions 100)\n"),
              std::string::npos)
        << report;
    // No diffusivity is reported for the finer grid.
    EXPECT_EQ(report.find("finer_diffusivity_m2_per_h"), std::string::npos) << report;
    // Left-out sensors still get their line, ending with what happens to their readings.
    EXPECT_NE(report.find("\nleft_out: sensor 2.75 (column 2): above the water, 2.5 m deep; its readings are left out\n"),
              std::string::npos)
        << report;
}
