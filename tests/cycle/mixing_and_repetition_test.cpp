// Phases the mixing law does not cover end stable, a layer that would span one spacing is found
// before it faults, and --until-periodic repeats the day until its end profile settles, and not
// one day less.
#include <cmath>
#include <memory>
#include <string>

#include <gtest/gtest.h>

#include "cycle/convective_adjustment.h"
#include "model/records/tank_results.h"
#include "model/tank_run.h"
#include "cycle_fixture.h"

namespace {

struct TEntryCase {
    const char* Name;
    double StartTheta;  // the tank uniform at 15 °C (0) or 45 °C (1)
    TPhase Phase;
    bool OutsideLaw;
};

void PrintTo(const TEntryCase& c, std::ostream* os) { *os << c.Name; }

class CycleEntry : public testing::TestWithParam<TEntryCase> {};

// The example tank (its inlet, charging 45 °C water, is on top) on 100 nodes, two hours of flow.
TEST_P(CycleEntry, OutsideTheMixingLawEndsWithNoHeavierWaterAboveLighter)
{
    const TEntryCase& c = GetParam();
    const TTankParameters tank = ExampleTankOn(100);
    const TCycleCase cycleCase = MakeCycleCase(tank, {});
    const TCycleRun run = RunUniform(tank, {c.Phase}, {}, c.StartTheta);
    const TPhaseTally& phase = run.Result.Phases.at(0);
    EXPECT_EQ(phase.OutsideMixingLaw, c.OutsideLaw);
    EXPECT_EQ(phase.MixingLaw, !c.OutsideLaw);
    if (c.OutsideLaw) {
        EXPECT_GT(phase.Adjustments, 0);
        EXPECT_FALSE(HasHeavierAboveLighter(run.EndTheta.data(), 100, cycleCase.InletEndOnTop, cycleCase.Scale));
    } else {
        // Without losses a phase by the law is the run's own: nothing mixes its profile, not even
        // the scheme's ripples near the front.
        EXPECT_EQ(phase.Adjustments, 0);
    }
    // The entering water has reached the outlet's end of the tank or mixed on its way: the tank has
    // taken up heat (or cold) from it.
    EXPECT_GT(std::fabs(phase.Heat.StoredEnd - phase.Heat.StoredStart), 0.05);
}

INSTANTIATE_TEST_SUITE_P(
    ExampleTank, CycleEntry,
    testing::Values(TEntryCase{"cold_water_into_the_top_of_a_hot_tank", 1, {2, TDirection::Charge, 2, 15, 1}, true},
                    TEntryCase{"hot_water_into_the_bottom_of_a_cold_tank", 0, {2, TDirection::Discharge, 2, 45, 1}, true},
                    TEntryCase{"hot_water_into_the_top_of_a_cold_tank", 0, {2, TDirection::Charge, 2, 45, 1}, false},
                    TEntryCase{"cold_water_into_the_bottom_of_a_hot_tank", 1, {2, TDirection::Discharge, 2, 15, 1}, false}),
    [](const auto& info) { return std::string(info.param.Name); });

// The example day on 100 nodes with U = 1 W/(m²K): each day starts from the last one's end, which
// settles as the day's losses and gains balance.
struct TRepetitionCase {
    const char* Name;
    double CriterionK;
    int MostDays;
};

void PrintTo(const TRepetitionCase& c, std::ostream* os) { *os << c.Name; }

class CycleUntilPeriodic : public testing::TestWithParam<TRepetitionCase> {};

TEST_P(CycleUntilPeriodic, StopsWhenTheCriterionHoldsAndNotBefore)
{
    const TRepetitionCase& c = GetParam();
    TCycleSettings settings;
    settings.UValueWPerM2K = 1;
    settings.AmbientDegC = 20;
    settings.Days = c.MostDays;
    settings.UntilPeriodicK = c.CriterionK;
    const TCycleRun run = RunUniform(ExampleTankOn(100), ExampleDay(), settings);
    const std::vector<TDayTally>& days = run.Result.Days;
    ASSERT_GE(days.size(), 2u);
    EXPECT_EQ(days.front().EndChangeK, -1) << "day 1 has no day before it";
    for (std::size_t d = 1; d + 1 < days.size(); ++d) EXPECT_GE(days[d].EndChangeK, c.CriterionK) << "day " << d + 1;
    if (run.Result.Periodic) {
        EXPECT_LT(days.back().EndChangeK, c.CriterionK);
        EXPECT_LE(int(days.size()), c.MostDays);
    } else {
        EXPECT_EQ(int(days.size()), c.MostDays);
        EXPECT_GE(days.back().EndChangeK, c.CriterionK);
    }
    EXPECT_EQ(run.Result.Phases.size(), 3 * days.size());
}

INSTANTIATE_TEST_SUITE_P(ExampleDay, CycleUntilPeriodic,
                         testing::Values(TRepetitionCase{"settles_within_the_limit", 0.01, 60},
                                         TRepetitionCase{"limit_comes_first", 1e-9, 3}),
                         [](const auto& info) { return std::string(info.param.Name); });

// The table's first case has to reach its criterion for the stop to be checked at all.
TEST(CycleUntilPeriodic, SettlesWithinTheLimitInTheFirstCase)
{
    TCycleSettings settings;
    settings.UValueWPerM2K = 1;
    settings.AmbientDegC = 20;
    settings.Days = 60;
    settings.UntilPeriodicK = 0.01;
    const TCycleRun run = RunUniform(ExampleTankOn(100), ExampleDay(), settings);
    EXPECT_TRUE(run.Result.Periodic);
}

}  // namespace

namespace {

// A slow charge through a wide pipe: Ar 9 gives a layer thinner than one spacing of 100 that grows
// through one spacing, where the law's mean covers no node and the run itself faults. The cycle
// finds that step before the phase steps, and it is the run's.
TEST(CycleLayer, SpanningOneSpacingIsFoundAtTheRunsOwnFaultStep)
{
    TTankParameters tank = ExampleTankOn(100);
    tank.FlowRate = 0.8f;
    std::int32_t runFaultStep = 0;
    try {
        auto results = std::make_unique<TTankResults>();
        TTankParameters run = tank;
        RunTankModel(run, *results, [](const std::string&) {}, {});
    } catch (const EInvalidOp& fault) {
        runFaultStep = fault.Step();
    }
    ASSERT_GT(runFaultStep, 0) << "the run must fault for the check to mean anything";
    const double hours = double(tank.TankVolume) / double(tank.FlowRate);
    try {
        RunUniform(tank, {{6, TDirection::Idle, 0, 0, 1}, {hours, TDirection::Charge, 0.8, 45, 2}}, {});
        FAIL() << "the layer's fault went unnoticed";
    } catch (const ELayerSpansOneSpacing& fault) {
        EXPECT_EQ(fault.Day, 1);
        EXPECT_EQ(fault.Phase, 2);
        EXPECT_EQ(fault.Step, runFaultStep);
    }
}

}  // namespace
