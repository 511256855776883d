/*
 * Checks ComputeInletFigures, which writes Ar_in, K, DepthRatio and LimitTheta into a results
 * record, reports memo lines through a callback and returns the time and grid steps. FiguresRun
 * wraps one call and keeps the lines and the steps. The example cases compare every figure with
 * EXPECT_EQ, so any change in float rounding fails them. The fault cases start from figures marked
 * -7 and check the error type, that it carries step 0, and how many figures and memo lines came
 * before it, in the fixed order Ar_in, K, DepthRatio, LimitTheta.
 */
#include "model/inlet_figures.h"

#include <ostream>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "platform/errors.h"

#include "examples/example_tanks.h"

namespace {

struct FiguresRun {
    TTankResults results;
    std::vector<std::string> memo;
    TStepSizes steps;

    void Compute(const TTankParameters& params)
    {
        // Lines are appended in the order the callback receives them, so the Memo vectors below
        // fix both the wording and the order.
        steps = ComputeInletFigures(params, results,
                                    [this](const std::string& line) { memo.push_back(line); });
    }
};

// Marks every figure so that a test sees which ones a failing run overwrote.
TTankResults StaleFigures()
{
    TTankResults r;
    // The -7 sentinel is what the fault test compares against: a figure still equal to -7 after
    // the call counts as never written.
    r.Ar_in = r.K = r.DepthRatio = r.LimitTheta = -7;
    return r;
}

}  // namespace

namespace {

struct FiguresCase {
    const char* Name;
    TTankParameters Record;
    // Expected to the bit, not within a tolerance.
    float ArIn, K, DepthRatio, LimitTheta;
    float TimeStep, GridStep;
    std::vector<std::string> Memo;
};

// Lets googletest print a case by its name instead of dumping the struct's bytes.
void PrintTo(const FiguresCase& c, std::ostream* os) { *os << c.Name; }

TTankParameters WithoutWeirWidth(TTankParameters p)
{
    // A zero weir width makes the slot inlet fault (ZeroWeirWidth below), so identical figures
    // here show that the pipe path never reads it.
    p.WeirWidth = 0;
    return p;
}

const FiguresCase kFiguresCases[] = {
    // Pipe inlet, 10 -> 40 °C, limit 30 °C.
    {"PipeInletExample", PipeInletExample(30), 0.014094067f, 0.40000004f, 40.0f, 0.66666669f, 0.001f, 0.4f,
     {"Ar_in: 0.014", "K    : 0.400", "  ↓  "}},
    // Slot inlet charging with colder water, 15 -> 5 °C.
    {"SlotInletExample", SlotInletExample(), 0.084976964f, 0.13888890f, 40.0f, 0.69999999f, 0.002f, 0.2f,
     {"Ar_in: 0.085", "K    : 0.139", "  ↓  "}},
    // A pipe never reads the weir width, not even a zero one.
    {"PipeInletIgnoresTheWeirWidth", WithoutWeirWidth(PipeInletExample(30)), 0.014094067f, 0.40000004f, 40.0f,
     0.66666669f, 0.001f, 0.4f, {"Ar_in: 0.014", "K    : 0.400", "  ↓  "}},
};

class InletFigures : public testing::TestWithParam<FiguresCase> {};

}  // namespace

TEST_P(InletFigures, ToTheBit)
{
    const FiguresCase& c = GetParam();
    FiguresRun run;
    run.Compute(c.Record);
    EXPECT_EQ(run.results.Ar_in, c.ArIn);
    EXPECT_EQ(run.results.K, c.K);
    EXPECT_EQ(run.results.DepthRatio, c.DepthRatio);
    EXPECT_EQ(run.results.LimitTheta, c.LimitTheta);
    EXPECT_EQ(run.steps.TimeStep, c.TimeStep);
    EXPECT_EQ(run.steps.GridStep, c.GridStep);
    EXPECT_EQ(run.memo, c.Memo);
}

// Test names come from Name, so each Name must be unique and a valid identifier.
INSTANTIATE_TEST_SUITE_P(Examples, InletFigures, testing::ValuesIn(kFiguresCases),
                         [](const testing::TestParamInfo<FiguresCase>& info) { return std::string(info.param.Name); });

// The density difference is taken as its magnitude; only ρ0 follows the initial temperature.
TEST(ComputeInletFigures, SwappingTheTemperaturesChangesArOnlyThroughTheInitialDensity)
{
    TTankParameters warm = PipeInletExample(30);
    TTankParameters cold = warm;
    // Only the two temperatures trade places; all other inputs stay the same.
    std::swap(cold.InitialTemp, cold.InletTemp);
    FiguresRun a, b;
    a.Compute(warm);
    b.Compute(cold);
    EXPECT_NE(a.results.Ar_in, b.results.Ar_in);
    // The density difference's magnitude is the same both ways, so the ratio of the two Ar_in
    // values depends only on the two initial densities; it is checked within 1e-6 rather than
    // exactly.
    EXPECT_NEAR(a.results.Ar_in / b.results.Ar_in, 0.99226922f / 0.99972790f, 1e-6);
}

struct FaultCase {
    const char* name;
    void (*change)(TTankParameters&);
    enum { ZeroDivide, InvalidOp, Overflow } fault;
    int figuresStored;  // Ar_in, K, DepthRatio, LimitTheta: how many were stored before the fault
    size_t memoLines;
};

static void PrintTo(const FaultCase& c, std::ostream* os) { *os << c.name; }

class InletFigureFaults : public testing::TestWithParam<FaultCase> {};

TEST_P(InletFigureFaults, StopAtTheFaultingOperation)
{
    const FaultCase& c = GetParam();
    TTankParameters p = PipeInletExample(30);
    c.change(p);
    FiguresRun run;
    run.results = StaleFigures();
    // Starts at -1, so if no EMathError passes through, the step check below fails.
    std::int32_t step = -1;
    auto compute = [&] {
        try {
            run.Compute(p);
        } catch (const EMathError& fault) {
            step = fault.Step();
            // Rethrown so that EXPECT_THROW still sees the exception and checks its exact type.
            throw;
        }
    };
    // The enum picks the expected exception type, since a type cannot be stored in the case table.
    switch (c.fault) {
    case FaultCase::ZeroDivide: EXPECT_THROW(compute(), EZeroDivide); break;
    case FaultCase::InvalidOp: EXPECT_THROW(compute(), EInvalidOp); break;
    case FaultCase::Overflow: EXPECT_THROW(compute(), EOverflow); break;
    }
    EXPECT_EQ(step, 0) << "the figures come before the time loop";
    const float figures[] = {run.results.Ar_in, run.results.K, run.results.DepthRatio,
                             run.results.LimitTheta};
    // A figure counts as written when it differs from -7. For example, EqualTemperatures stores 3:
    // Ar_in, K and DepthRatio change, and LimitTheta keeps -7.
    for (int i = 0; i < 4; ++i)
        EXPECT_EQ(figures[i] != -7, i < c.figuresStored) << "figure " << i;
    EXPECT_EQ(run.memo.size(), c.memoLines);
}

// Most inputs fault before any figure is stored; equal temperatures fault after three figures;
// zero time divisions fault only after all four figures and all three memo lines; a 1e-30 flow
// overflows instead of dividing by zero.
INSTANTIATE_TEST_SUITE_P(
    Inputs, InletFigureFaults,
    testing::Values(
        FaultCase{"ZeroPipe", [](TTankParameters& p) { p.InletSize = 0; }, FaultCase::ZeroDivide, 0, 0},
        FaultCase{"ZeroPipeAndFlow", [](TTankParameters& p) { p.InletSize = 0; p.FlowRate = 0; },
                  FaultCase::InvalidOp, 0, 0},
        FaultCase{"ZeroWeirWidth", [](TTankParameters& p) { p.InletType = 1; p.WeirWidth = 0; },
                  FaultCase::ZeroDivide, 0, 0},
        FaultCase{"ZeroFlow", [](TTankParameters& p) { p.FlowRate = 0; }, FaultCase::ZeroDivide, 0, 0},
        FaultCase{"ZeroFlowEqualTemperatures",
                  [](TTankParameters& p) { p.FlowRate = 0; p.InletTemp = p.InitialTemp; },
                  FaultCase::InvalidOp, 0, 0},
        FaultCase{"EqualTemperatures", [](TTankParameters& p) { p.InletTemp = p.InitialTemp; },
                  FaultCase::ZeroDivide, 3, 0},
        FaultCase{"AllTemperaturesEqual",
                  [](TTankParameters& p) { p.InletTemp = p.LimitTemp = p.InitialTemp; },
                  FaultCase::InvalidOp, 3, 0},
        FaultCase{"ZeroTimeDivisions", [](TTankParameters& p) { p.TimeDivisions = 0; },
                  FaultCase::ZeroDivide, 4, 3},
        FaultCase{"VanishingVelocity", [](TTankParameters& p) { p.FlowRate = 1e-30f; },
                  FaultCase::Overflow, 0, 0}),
    [](const testing::TestParamInfo<FaultCase>& info) { return std::string(info.param.name); });

TEST(ComputeInletFigures, EqualTemperaturesStoreArZero)
{
    TTankParameters p = PipeInletExample(30);
    p.InletTemp = p.InitialTemp;
    FiguresRun run;
    // The zero divide comes after Ar_in is stored, so the record keeps the 0 it computed.
    EXPECT_THROW(run.Compute(p), EZeroDivide);
    EXPECT_EQ(run.results.Ar_in, 0.0f);
}

// 3 and 5 °C have the same single-precision density: Ar_in is 0 but nothing faults yet.
TEST(ComputeInletFigures, EqualDensitiesGiveArZeroAndAllLines)
{
    TTankParameters p = PipeInletExample(4);
    p.InitialTemp = 3;
    p.InletTemp = 5;
    FiguresRun run;
    run.Compute(p);
    EXPECT_EQ(run.results.Ar_in, 0.0f);
    // Ar_in is printed with three decimals, so a zero value reads 0.000.
    EXPECT_EQ(run.memo.front(), "Ar_in: 0.000");
    EXPECT_EQ(run.memo.size(), 3u);
}

TEST(ComputeInletFigures, ZeroWaterDepthPassesWithZeroSteps)
{
    TTankParameters p = PipeInletExample(30);
    p.WaterDepth = 0;
    FiguresRun run;
    run.Compute(p);
    // A zero depth gives zero figures but no fault, unlike the zero-divisor inputs above.
    EXPECT_EQ(run.results.DepthRatio, 0.0f);
    EXPECT_EQ(run.steps.GridStep, 0.0f);
}
