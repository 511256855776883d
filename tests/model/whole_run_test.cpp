// Whole runs of the model, from the record to the memo lines, against the pipe-inlet reference
// run (10 -> 40 °C, 3.6 m³/h, 10 m³, 2 m deep, 0.05 m pipe, 100 tank and 1000 time divisions).
//
// Where the reference numbers come from: the plain transcription of the model
// (tests/model/plain_tank_model.h, sharing no code with model/) recomputes every one of them in
// PlainTankModel.ReferenceRunNumbers and ReferenceRunNeverPassingTheHigherLimit, with the same
// tolerances, and PlainAgainstModel holds this model to its bits on whole runs.
#include "model/tank_run.h"

#include "model/inlet_figures.h"
#include "model/profile_advance.h"
#include "model/run_tally.h"
#include "model/supply_figures.h"

#include <cmath>
#include <memory>
#include <ostream>
#include <string>
#include <typeinfo>
#include <vector>

#include <gtest/gtest.h>

#include "platform/checked_math.h"

#include "examples/example_tanks.h"
#include "tests/model/bit_pattern.h"

namespace {

struct ModelRun {
    TTankParameters params;
    TTankResults results;
    std::vector<std::string> memo;
    std::vector<std::string> events;
    TRunTally tally;

    void Go(const TTankParameters& p)
    {
        params = p;
        memo.clear();
        events.clear();
        tally = {};
        TRunNotifications n;
        n.OnSnapshotTaken = [this](int row) { events.push_back("snapshot " + std::to_string(row)); };
        n.OnLimitProfileStored = [this] { events.push_back("limit profile"); };
        n.OnLimitFiguresStored = [this] { events.push_back("limit figures"); };
        RunTankModel(params, results, [this](const std::string& l) { memo.push_back(l); }, CountingInto(tally, n));
    }
};

}  // namespace

// Limit 20 °C: the outlet first passes θ 0.33333334 in step 958 (0.33464, after 0.33090).
TEST(RunTankModel, ReferenceRunPassingTheLimit)
{
    ModelRun run;
    run.Go(PipeInletExample(20));
    EXPECT_EQ(run.params.SnapshotInterval, 200);  // 1000 div 5
    // Eta1, Qs, Eta2 and the outlet node: recomputed by the plain transcription (file comment).
    EXPECT_NEAR(run.results.Eta1, 0.91420f, 5e-6);
    EXPECT_NEAR(run.results.Qs, 0.93016f, 5e-6);
    EXPECT_NEAR(run.results.Eta2, 0.92891f, 5e-6);
    // The figures above to three decimals (Ar_in 0.014094067 and K 0.40000004 of the inlet figures).
    EXPECT_EQ(run.memo, (std::vector<std::string>{"Ar_in: 0.014", "K    : 0.400", "  ↓  ",
                                                   "Qs   : 0.930", "Eta1 : 0.914", "Eta2 : 0.929"}));
    // The limit of step 958 falls between the snapshots after steps 800 and 1000.
    EXPECT_EQ(run.events, (std::vector<std::string>{"snapshot 0", "snapshot 1", "snapshot 2",
                                                     "snapshot 3", "limit profile", "limit figures",
                                                     "snapshot 4"}));
    EXPECT_NEAR(run.results.LimitProfile[99], 0.33464f, 5e-6);  // the outlet node
    // The last snapshot and Eta2 describe the same profile.
    float sum = 0;
    for (int k = 0; k < 100; ++k) sum = StoreSingle(Extended(run.results.Snapshots[4][k]) + sum);
    EXPECT_NEAR(sum / 100, run.results.Eta2, 1e-6);
    EXPECT_NEAR(run.results.Snapshots[4][99], 0.480666f, 5e-7);

    // Every stored entry to the bit (entries 0 to 100 of the limit profile and the five rows): the
    // fingerprint this model printed when it was pinned, which the plain transcription's stored
    // profiles give as well.
    std::uint64_t bits = BitPattern(run.results.LimitProfile.data(), 101);
    for (const TStoredProfile& row : run.results.Snapshots) bits = BitPattern(row.data(), 101, bits);
    EXPECT_EQ(bits, 0xc0144ccbe91c9680u) << std::hex << bits;
}

// The same run stepped by hand: the outlet first passes 0.33333334 in step 958 (the plain
// transcription's step and outlet values).
TEST(RunTankModel, ReferenceRunPassesTheLimitInStep958)
{
    TTankParameters params = PipeInletExample(20);
    TTankResults results;
    SetSnapshotInterval(params);
    const TStepSizes steps = ComputeInletFigures(params, results, [](const std::string&) {});
    TProfileAdvance advance(params, results, steps);
    advance.ResetProfiles();
    int firedIn = 0;
    int step = 0;
    double outletBefore = 0;
    TRunNotifications notifications;
    notifications.OnLimitProfileStored = [&] { firedIn = step; };
    TSupplyWatch watch(params, results, notifications, steps.TimeStep);
    for (step = 1; step <= params.TimeDivisions && firedIn == 0; ++step) {
        outletBefore = advance.State().Theta()[100];
        advance.AdvanceProfile(step);
        watch.AfterStep(step, advance.State().Theta());
    }
    EXPECT_EQ(firedIn, 958);
    EXPECT_NEAR(outletBefore, 0.33090, 5e-6);
    EXPECT_NEAR(advance.State().Theta()[100], 0.33464, 5e-6);
}

// Limit 30 °C: the outlet (θ 0.48067 at the end) never reaches 0.66666669, as in the plain
// transcription. A fresh record prints zeros for Qs and Eta1; a record that passed before keeps
// and prints those figures.
TEST(RunTankModel, ReferenceRunNeverPassingKeepsEarlierFigures)
{
    ModelRun run;
    run.Go(PipeInletExample(30));
    EXPECT_NEAR(run.results.Eta2, 0.92891f, 5e-6);
    EXPECT_EQ(run.memo[3], "Qs   : 0.000");
    EXPECT_EQ(run.memo[4], "Eta1 : 0.000");
    EXPECT_EQ(run.memo[5], "Eta2 : 0.929");
    EXPECT_EQ(run.events.size(), 5u);

    run.Go(PipeInletExample(20));
    const TStoredProfile limitProfile = run.results.LimitProfile;
    run.Go(PipeInletExample(30));
    EXPECT_EQ(run.memo[3], "Qs   : 0.930");
    EXPECT_EQ(run.memo[4], "Eta1 : 0.914");
    EXPECT_EQ(run.results.LimitProfile, limitProfile);
}

TEST(RunTankModel, NegativeTimeDivisionsTakeNoStep)
{
    ModelRun run;
    run.Go(PipeInletExample(20));
    TTankParameters p = PipeInletExample(20);
    p.TimeDivisions = -5;
    run.Go(p);
    EXPECT_EQ(run.results.Eta2, 0.0f);
    EXPECT_NEAR(run.results.Qs, 0.93016f, 5e-6);
    EXPECT_TRUE(run.events.empty());
}

namespace {

struct RunFault {
    const char* Name;
    void (*Change)(TTankParameters&);
    const std::type_info* Error;
    std::int32_t Step;              // the time step the fault ends; 0 outside the time loop
    std::vector<std::string> Memo;  // the figures memo the fault leaves
};

// The tank of examples/ts.dat with 1000 tank divisions and only 300 time steps: the short waves
// grow until a term overflows.
void TooFewTimeSteps(TTankParameters& p) { p = ExampleTsDatTank(1000, 300); }

void PrintTo(const RunFault& row, std::ostream* out) { *out << row.Name; }

const RunFault kRunFaults[] = {
    // 3 and 5 °C have equal single densities: Ar_in 0 passes the figures but the layer of the first
    // step has no finite depth.
    {"EqualDensitiesFaultInTheFirstStep",
     [](TTankParameters& p) { p.InitialTemp = 3; p.InletTemp = 5; p.LimitTemp = 4; },
     &typeid(EInvalidOp), 1, {"Ar_in: 0.000", "K    : 0.400", "  ↓  "}},
    // The same with zero water depth: the infinite base depth over the zero ratio stays infinite,
    // and counting its nodes is the invalid operation, not a division by zero.
    {"EqualDensitiesAndZeroDepthFaultAsInvalid",
     [](TTankParameters& p) { p.InitialTemp = 3; p.InletTemp = 5; p.LimitTemp = 4; p.WaterDepth = 0; },
     &typeid(EInvalidOp), 1, {"Ar_in: 0.000", "K    : 0.400", "  ↓  "}},
    // Zero water depth: the figures pass and the layer's base depth divides by the zero ratio.
    {"ZeroDepthFaultsInTheFirstStep", [](TTankParameters& p) { p.WaterDepth = 0; },
     &typeid(EZeroDivide), 1, {"Ar_in: 0.014", "K    : 0.400", "  ↓  "}},
    // A 0.01 m pipe at 0.036 m³/h: a thin layer (Ar 0.045, 1.65 spacings) that spans exactly one
    // spacing, where its mean has nothing to average.
    {"LayerOfOneSpacingFaults", [](TTankParameters& p) { p.InletSize = 0.01f; p.FlowRate = 0.036f; },
     &typeid(EInvalidOp), 1, {"Ar_in: 0.045", "K    : 1000.000", "  ↓  "}},
    // Inlet water as warm as the tank: the limit's θ divides by zero before any line is shown.
    {"InletAsWarmAsTheTank", [](TTankParameters& p) { p.InletTemp = p.InitialTemp; }, &typeid(EZeroDivide), 0, {}},
    // No time divisions: the time step divides by zero after the figure lines.
    {"ZeroTimeDivisions", [](TTankParameters& p) { p.TimeDivisions = 0; }, &typeid(EZeroDivide), 0,
     {"Ar_in: 0.014", "K    : 0.400", "  ↓  "}},
    {"TooFewTimeStepsOverflow", TooFewTimeSteps, &typeid(EOverflow), 46, {"Ar_in: 1.735", "K    : 0.500", "  ↓  "}},
};

class RunFaultTest : public testing::TestWithParam<RunFault> {};

}  // namespace

// The pipe example with one change: the fault ends the run where it happens, after the lines the
// figures memo had by then, and says in which step.
TEST_P(RunFaultTest, EndsTheRunWithItsError)
{
    const RunFault& fault = GetParam();
    TTankParameters p = PipeInletExample(20);
    fault.Change(p);
    ModelRun run;
    const std::type_info* thrown = nullptr;
    std::int32_t step = -1;
    try {
        run.Go(p);
    } catch (const EMathError& error) {
        thrown = &typeid(error);
        step = error.Step();
    }
    ASSERT_NE(thrown, nullptr) << "the run went through";
    EXPECT_EQ(*thrown, *fault.Error) << thrown->name();
    EXPECT_EQ(step, fault.Step);
    if (fault.Step > 0) {
        EXPECT_EQ(run.tally.StepsDone, fault.Step - 1) << "the steps before it went through";
    }
    EXPECT_EQ(run.memo, fault.Memo);
}

INSTANTIATE_TEST_SUITE_P(Faults, RunFaultTest, testing::ValuesIn(kRunFaults),
                         [](const testing::TestParamInfo<RunFault>& info) { return std::string(info.param.Name); });

// Water at θ 1 flowing in for t* 0.958 carries at most 0.958 of a full charge: the heat found in the
// tank and at the outlet by the limit's step cannot be more, and the scheme loses little of it.
TEST(RunTankModel, HeatBalanceAtTheLimit)
{
    ModelRun run;
    run.Go(PipeInletExample(20));
    EXPECT_LT(run.results.Qs, 0.958f);
    EXPECT_GT(run.results.Qs, 0.9f);
    EXPECT_GT(run.results.Qs - run.results.Eta1, 0.0f);  // some heat has left through the outlet
}

namespace {

struct HeatBalanceCase {
    const char* Name;
    TTankParameters Record;
};

void PrintTo(const HeatBalanceCase& c, std::ostream* out) { *out << c.Name; }

TTankParameters WithLimit(TTankParameters p, float limitTemp)
{
    p.LimitTemp = limitTemp;
    return p;
}

const HeatBalanceCase kHeatBalanceCases[] = {
    {"PipeReferenceRun", PipeInletExample(20)},
    {"PipeCoarseGridLowLimit", WithLimit(OnGrid(PipeInletExample(20), 40, 200), 12)},
    {"PipeFineGrid", OnGrid(PipeInletExample(20), 400, 8000)},
    {"SlotMiddleLimit", WithLimit(SlotInletExample(), 10)},
    {"SlotLowLimit", WithLimit(SlotInletExample(), 12)},
};

// Half a unit in the last place of the single nearest |x|, taken one binade up when |x| lies within
// 2^-20 below a power of two (a neighbouring sum may already have crossed it).
long double HalfUnitInTheLastPlace(long double x)
{
    return std::ldexp(1.0L, std::ilogb(std::fabs(x) * (1 + 0x1p-20L)) - 24);
}

class HeatBalanceTest : public testing::TestWithParam<HeatBalanceCase> {};

}  // namespace

// Qs is the heat brought in by the step in which the outlet first passed the limit, in units of a
// full charge: what the tank holds then plus what has left through the outlet. The model keeps no
// figure of the inflow itself, so the balance holds in closed form, term by term:
//   stored heat     = (1/Nx) Σ_{i=1..Nx} θ_i, every tank node weighing the same (node 0 and the
//                     outlet mirror entry are no water of the tank), read here from the stored
//                     LimitProfile, whose entry k holds node k + 1;
//   discharged heat = Σ_{j=1..L} θ_Nx(after step j) · dt, the outlet node after every step up to
//                     and including the limit's step L, with the single-precision dt.
// The two sides differ only by roundings. The run's mean adds its nodes in single precision, each
// partial sum off by at most half a unit in its last place, so the mean is off by at most half a
// unit of the largest partial sum, plus half a unit of the mean for its division; the stored
// profile holds every node rounded to single (2^-24 of the largest |θ| in the mean); Qs is stored
// as a single (half a unit of Qs); the integral is a double (negligible). A missing or extra step
// of the outflow, or a profile of the wrong step, is off by about θ·dt, several times all that.
TEST_P(HeatBalanceTest, QsIsStoredPlusDischargedHeat)
{
    TTankParameters params = GetParam().Record;
    const std::int32_t nx = params.TankDivisions;
    auto results = std::make_unique<TTankResults>();
    TRunTally tally;
    std::vector<double> outlet;  // θ of the outlet node after each step
    TRunNotifications watching;
    watching.OnProfileStepped = [&outlet, nx](std::int32_t, const double* theta) { outlet.push_back(theta[nx]); };
    RunTankModel(params, *results, [](const std::string&) {}, CountingInto(tally, watching));
    ASSERT_GT(tally.LimitStep, 0) << "the outlet never passed the limit";

    long double stored = 0, largestPartialSum = 0, largestTheta = 0;
    for (std::int32_t k = 0; k < nx; ++k) {
        stored += results->LimitProfile[k];
        largestPartialSum = std::max(largestPartialSum, std::fabs(stored));
        largestTheta = std::max(largestTheta, std::fabs(static_cast<long double>(results->LimitProfile[k])));
    }
    stored /= nx;
    const float dt = float(1.0L / params.TimeDivisions);
    long double discharged = 0;
    for (std::int32_t step = 1; step <= tally.LimitStep; ++step) discharged += outlet[step - 1] * static_cast<long double>(dt);

    const long double tolerance = HalfUnitInTheLastPlace(largestPartialSum) + HalfUnitInTheLastPlace(stored) +
                                  largestTheta * 0x1p-24L + HalfUnitInTheLastPlace(results->Qs) +
                                  tally.LimitStep * 0x1p-53L;
    EXPECT_NEAR(results->Qs, stored + discharged, tolerance) << "stored " << double(stored) << ", discharged "
                                                              << double(discharged);
    EXPECT_NEAR(results->Eta1, stored, tolerance - HalfUnitInTheLastPlace(results->Qs));
}

INSTANTIATE_TEST_SUITE_P(Runs, HeatBalanceTest, testing::ValuesIn(kHeatBalanceCases),
                         [](const testing::TestParamInfo<HeatBalanceCase>& info) { return std::string(info.param.Name); });
