// The verdict on the inputs in English, the source text: the finding, the reason and the remedy
// for the facts of the analysis, exactly as --check prints them and the status bar shows them.
#include "wording/diagnosis_wording.h"

#include <string>

#include <gtest/gtest.h>

#include "examples/example_tanks.h"
#include "tests/model/scheme_cases.h"
#include "tests/wording/words.h"

namespace {

// Converts the wording to std::string through Words and reports whether `part` occurs anywhere in
// it. A test can then pin one phrase and leave the rest of the sentence free to change.
bool Says(const QString& text, const std::string& part) { return Words(text).find(part) != std::string::npos; }

}  // namespace

// The unstable example: its remedy names the time divisions it proposes.
TEST(RemedyWords, UnstableExampleNamesTheTimeDivisions)
{
    // The expected text takes its count from a.RemedyTimeDivisions rather than from a literal. The
    // test therefore checks that the remedy carries whatever number the analysis proposes, not the
    // number itself.
    const TSchemeAnalysis a = AnalyseFigures(kUnstableFigures);
    EXPECT_TRUE(Says(RemedyWords(a), "TimeDivisions " + std::to_string(a.RemedyTimeDivisions))) << Words(RemedyWords(a));
}

// The reference run: Pe = 40 needs 2000 divisions, more than the run takes; 1000 leave Pe at 4.
TEST(RemedyWords, HighPecletReferenceRunSaysTheLimitCannotResolveIt)
{
    // Only the fragments "1000" and "Pe at 4" are pinned, so the sentence around them may be
    // reworded without breaking the test.
    const QString remedy = RemedyWords(AnalyseScheme(PipeInletExample(20)));
    EXPECT_TRUE(Says(remedy, "1000")) << Words(remedy);
    EXPECT_TRUE(Says(remedy, "Pe at 4")) << Words(remedy);
}

// Each TInputCase supplies the record to analyse (Params), the input spelling the reason must
// contain (ReasonNames) and a Name for the test.
class InputFaultWordsTest : public testing::TestWithParam<TInputCase> {};

// The reason names the input at fault as ts.dat's reader, --vary and the README spell it.
TEST_P(InputFaultWordsTest, ReasonNamesTheInput)
{
    const QString reason = ReasonWords(AnalyseScheme(GetParam().Params));
    EXPECT_TRUE(Says(reason, GetParam().ReasonNames)) << Words(reason);
}

// The lambda names each instance after info.param.Name. GoogleTest needs these names to be unique
// and made only of letters, digits and underscores, so a new row in kInputCases needs such a name.
INSTANTIATE_TEST_SUITE_P(Inputs, InputFaultWordsTest, testing::ValuesIn(kInputCases),
                         [](const testing::TestParamInfo<TInputCase>& info) { return info.param.Name; });

TEST(ReasonWords, ExtremeFiguresNameTheLayersDepth)
{
    // The figures are handed to AnalyseFigures directly, with no tank record, so the layer-depth
    // fault is reached by its figures alone. Only the phrase naming the mixing layer's depth is
    // checked.
    const QString reason = ReasonWords(AnalyseFigures({0, 100, 1000, 1e-30f, 1, 1e-30f}));
    EXPECT_TRUE(Says(reason, "mixing layer's depth")) << Words(reason);
}

// The slot example's short waves grow ×1600 over the run.
TEST(VerdictWords, SlotExampleIsUnreliable)
{
    // The finding is pinned whole, but the reason only up to "grow ×1", so the exact growth factor
    // may change without failing the test.
    const TSchemeAnalysis a = AnalyseScheme(SlotInletExample());
    EXPECT_EQ(Words(FindingWords(a.Verdict)), "unreliable: the profile oscillates");
    EXPECT_TRUE(Says(ReasonWords(a), "grow ×1")) << Words(ReasonWords(a));
}

// What a window shows: the severity for the colour, one line for the status bar, the numbers and
// the remedy for a tooltip.
TEST(InputDiagnosisWords, OneLineSummaryAndDetailWithNumbersAndRemedy)
{
    // In the expected detail, Pe 1.25 equals Co 1 divided by d 0.8.
    const TSchemeAnalysis a = AnalyseScheme(ExampleTank(1000, 1000));
    const TDiagnosisWords overflow = InputDiagnosisWords(a);
    EXPECT_EQ(overflow.Severity, TSeverity::Fail);
    // The summary joins the finding and the remedy with an em dash on one line, ready for the
    // status bar.
    EXPECT_EQ(Words(overflow.Summary), "Will fail, unstable: the run overflows — TimeDivisions " +
                                           std::to_string(a.RemedyTimeDivisions) + " or more makes the scheme stable");
    EXPECT_TRUE(Says(overflow.Detail, "Courant number Co 1, diffusion number d 0.8, cell Péclet number Pe 1.25"))
        << Words(overflow.Detail);
    // In the detail, the remedy follows the numbers on its own line, after "Remedy:".
    EXPECT_TRUE(Says(overflow.Detail, "\nRemedy: TimeDivisions")) << Words(overflow.Detail);

    const TDiagnosisWords fine = InputDiagnosisWords(AnalyseScheme(ExampleTank()));
    EXPECT_EQ(fine.Severity, TSeverity::Fine);
    // For a fine scheme, the summary carries only Co and Pe and no finding or remedy.
    EXPECT_EQ(Words(fine.Summary), "Fine (Co 0.17, Pe 1.3)");  // Pe a hair above 1.25 with the single dz

    // With TimeDivisions 0 the analysis stops at a bad input, and the summary gives that input's
    // reason instead of a scheme finding.
    const TDiagnosisWords input = InputDiagnosisWords(AnalyseScheme(ExampleTank(100, 0)));
    EXPECT_EQ(input.Severity, TSeverity::Fail);
    EXPECT_EQ(Words(input.Summary), "Will fail, an input makes the run fault — TimeDivisions is 0: the time step divides by it");

    const TDiagnosisWords unreliable = InputDiagnosisWords(AnalyseScheme(SlotInletExample()));
    EXPECT_EQ(unreliable.Severity, TSeverity::Caution);
    // rfind(…, 0) == 0 is a prefix test, so the division count after "TimeDivisions " is left
    // unpinned.
    EXPECT_EQ(Words(unreliable.Summary).rfind("Caution, unreliable: the profile oscillates — TimeDivisions ", 0), 0u)
        << Words(unreliable.Summary);
    EXPECT_TRUE(Says(unreliable.Detail, "the fastest wave grows ×1")) << Words(unreliable.Detail);

    // Every summary must fit the one-line status bar, so none of the four may hold a newline; the
    // details may.
    for (const TDiagnosisWords& d : {overflow, fine, input, unreliable}) EXPECT_FALSE(d.Summary.contains(QLatin1Char('\n')));
}

namespace {

// Builds bare facts with the BadInput verdict and the given fault, leaving every other field at
// its default. inletType 1 selects the weir wording (the "WeirHeight" row), while the default 0
// gives the pipe's.
TSchemeAnalysis Faulting(TInputFault fault, std::int32_t inletType = 0)
{
    TSchemeAnalysis a;
    a.Verdict = TSchemeVerdict::BadInput;
    a.Fault = fault;
    a.Figures.InletType = inletType;
    return a;
}

// Builds bare facts with the WillOverflow verdict and one remedy. Numbers the remedy does not use
// stay 0, and a non-zero faultStep adds the clause about the run faulting in that step, as the
// StableTimeFaulting row shows.
TSchemeAnalysis Proposing(TRemedy remedy, std::int32_t tankDivisions, std::int32_t timeDivisions, std::int32_t faultStep = 0,
                          double peclet = 0)
{
    TSchemeAnalysis a;
    a.Verdict = TSchemeVerdict::WillOverflow;
    a.Remedy = remedy;
    a.RemedyTankDivisions = tankDivisions;
    a.RemedyTimeDivisions = timeDivisions;
    a.RemedyFaultStep = faultStep;
    a.RemedyPeclet = peclet;
    return a;
}

// One row of the exact-wording tests: Name names the test and its printout, Facts is what gets
// worded, and English is the whole expected text, empty when nothing should be said.
struct TWordedCase {
    const char* Name;
    TSchemeAnalysis Facts;
    const char* English;
};

// GoogleTest finds this PrintTo by argument-dependent lookup when it prints a failing parameter.
// It prints just the row's Name, leaving the TSchemeAnalysis out of the message.
void PrintTo(const TWordedCase& row, std::ostream* out) { *out << row.Name; }

// Faulting leaves Ar_in and DepthRatio at their defaults. This sets them so the reason's
// parenthesis shows real values, "Ar_in 1e-30, depth ratio 2e-30".
TSchemeAnalysis LayerBeyondSingle()
{
    TSchemeAnalysis a = Faulting(TInputFault::LayerDepthBeyondSingle);
    a.Figures.Ar_in = 1e-30f;
    a.Figures.DepthRatio = 2e-30f;
    return a;
}

// Faults no round ts.dat reaches, by their facts: the reason names the inputs to check.
const TWordedCase kReasons[] = {
    {"PipeDiameter", Faulting(TInputFault::NoInletSize), "InletSize (pipe diameter) is 0: the inlet velocity divides by it"},
    {"WeirHeight", Faulting(TInputFault::NoInletSize, 1), "InletSize (weir height) is 0: the inlet velocity divides by it"},
    {"ArInBeyondSinglePipe", Faulting(TInputFault::ArInBeyondSingle),
     "Ar_in lies beyond the single-precision range: check FlowRate, InletSize (pipe diameter) and the temperatures"},
    {"ArInBeyondSingleWeir", Faulting(TInputFault::ArInBeyondSingle, 1),
     "Ar_in lies beyond the single-precision range: check FlowRate, InletSize (weir height), WeirWidth and the temperatures"},
    {"KBeyondSingle", Faulting(TInputFault::KBeyondSingle),
     "K lies beyond the single-precision range: check Diffusivity, TankVolume and FlowRate"},
    {"DepthRatioBeyondSingle", Faulting(TInputFault::DepthRatioBeyondSingle),
     "DepthRatio lies beyond the single-precision range: check WaterDepth"},
    {"LimitThetaBeyondSingle", Faulting(TInputFault::LimitThetaBeyondSingle),
     "LimitTheta lies beyond the single-precision range: check LimitTemp"},
    {"GridStepBeyondSingle", Faulting(TInputFault::GridStepBeyondSingle),
     "dz lies beyond the single-precision range: check WaterDepth and InletSize"},
    {"ArInNotFinite", Faulting(TInputFault::ArInNotFinite), "Ar_in is not a finite number: check the inputs"},
    {"ArInNegative", Faulting(TInputFault::ArInNegative),
     "Ar_in is negative: the mixing layer has no depth and the run ends in its first step"},
    {"NegativeK", Faulting(TInputFault::NegativeK),
     "K is negative (a negative Diffusivity, TankVolume or FlowRate): diffusion would run backwards"},
    {"NegativeDepthRatio", Faulting(TInputFault::NegativeDepthRatio),
     "the depth ratio is negative (a negative WaterDepth or InletSize)"},
    {"FiguresNotFinite", Faulting(TInputFault::FiguresNotFinite), "K or the depth ratio is not a finite number: check the inputs"},
    {"LayerBeyondSingle", LayerBeyondSingle(),
     "the mixing layer's depth lies beyond the single-precision range (Ar_in 1e-30, depth ratio 2e-30): the run ends in its first step"},
};

// Every remedy, with the numbers it takes.
const TWordedCase kRemedies[] = {
    {"Nothing", Proposing(TRemedy::None, 0, 0), ""},
    {"WithinLimit", Proposing(TRemedy::TankDivisionsWithinLimit, 0, 0), "TankDivisions 1000 or fewer"},
    {"SomeTankDivisions", Proposing(TRemedy::SomeTankDivisions, 0, 0), "TankDivisions 1 or more"},
    {"SomeTimeDivisions", Proposing(TRemedy::SomeTimeDivisions, 0, 0), "TimeDivisions 1 or more"},
    {"StableTime", Proposing(TRemedy::StableTimeDivisions, 0, 4266), "TimeDivisions 4266 or more makes the scheme stable"},
    {"StableTimeFaulting", Proposing(TRemedy::StableTimeDivisions, 0, 4490, 12),
     "TimeDivisions 4490 or more makes the scheme stable; with it, though, the mixing layer spans exactly one spacing in "
     "step 12 and the run faults there"},
    {"NoStableTime", Proposing(TRemedy::NoStableTimeDivisions, 0, 0),
     "no TimeDivisions makes the scheme stable on this grid; fewer TankDivisions or a smaller Diffusivity may"},
    {"Resolving", Proposing(TRemedy::ResolvingTankDivisions, 625, 0), "TankDivisions 625 or more brings Pe to 2 or below"},
    {"ResolvingAndStable", Proposing(TRemedy::ResolvingTankDivisions, 625, 1666),
     "TankDivisions 625 or more brings Pe to 2 or below, with TimeDivisions 1666 or more to keep it stable"},
    {"BeyondFinestGrid", Proposing(TRemedy::PecletBeyondFinestGrid, 0, 0, 0, 14.4),
     "even 1000 TankDivisions leave Pe at 14.4: the 1000-division limit cannot resolve these fronts (a larger Diffusivity "
     "or a smaller FlowRate lowers Pe)"},
    {"LayerClearing", Proposing(TRemedy::LayerClearingTankDivisions, 352, 0), "TankDivisions 352 avoids it"},
    {"FewerTime", Proposing(TRemedy::FewerTimeDivisions, 0, 0),
     "TimeDivisions below 0.4 × TankDivisions lets the layer jump over one spacing"},
};

}  // namespace

class ReasonEnglishTest : public testing::TestWithParam<TWordedCase> {};

// Compares the reason's whole text with the row, so any change in wording, even punctuation, fails
// here.
TEST_P(ReasonEnglishTest, ReadsAsItDid) { EXPECT_EQ(Words(ReasonWords(GetParam().Facts)), GetParam().English); }

INSTANTIATE_TEST_SUITE_P(Faults, ReasonEnglishTest, testing::ValuesIn(kReasons),
                         [](const testing::TestParamInfo<TWordedCase>& info) { return info.param.Name; });

class RemedyEnglishTest : public testing::TestWithParam<TWordedCase> {};

// The "Nothing" row expects an empty string, so TRemedy::None must yield no text at all.
TEST_P(RemedyEnglishTest, ReadsAsItDid) { EXPECT_EQ(Words(RemedyWords(GetParam().Facts)), GetParam().English); }

INSTANTIATE_TEST_SUITE_P(Remedies, RemedyEnglishTest, testing::ValuesIn(kRemedies),
                         [](const testing::TestParamInfo<TWordedCase>& info) { return info.param.Name; });
