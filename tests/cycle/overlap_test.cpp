// Where a cycle is the form's own run: one charge from a uniform tank at the case's initial
// temperature, with the case's flow and inlet temperature for V/Q hours and no losses, steps
// through the same kernels and leaves the run's profiles to the bit.
#include <bit>
#include <cstdint>
#include <memory>
#include <vector>

#include <gtest/gtest.h>

#include "cycle/cycle_run.h"
#include "cycle/phase_plan.h"
#include "examples/example_tanks.h"
#include "model/records/tank_results.h"
#include "model/tank_run.h"

namespace {

struct TOverlapCase {
    const char* Name;
    TTankParameters Tank;
};

void PrintTo(const TOverlapCase& c, std::ostream* os) { *os << c.Name; }

// The run of the form: every node's θ after the steps at t* = 0.2 … 1.0.
std::vector<std::vector<double>> RunProfiles(TTankParameters tank)
{
    auto results = std::make_unique<TTankResults>();
    std::vector<std::vector<double>> profiles;
    TRunNotifications watch;
    watch.OnProfileStepped = [&](std::int32_t step, const double* theta) {
        if (step % (tank.TimeDivisions / 5) == 0) profiles.emplace_back(theta + 1, theta + tank.TankDivisions + 1);
    };
    RunTankModel(tank, *results, [](const std::string&) {}, watch);
    return profiles;
}

// The same tank as a cycle of one charge phase, sampled every fifth of the full-charge time.
std::vector<std::vector<double>> CycleProfiles(const TTankParameters& tank)
{
    TCycleSettings settings;
    const double fullChargeHours = double(tank.TankVolume) / double(tank.FlowRate);
    settings.EveryHours = fullChargeHours / 5;
    const TCycleCase cycleCase = MakeCycleCase(tank, settings);
    const TSchedule schedule{{fullChargeHours, TDirection::Charge, double(tank.FlowRate), double(tank.InletTemp), 1}};
    std::vector<std::vector<double>> profiles;
    TCycleSink sink;
    sink.OnSample = [&](const TCycleSample& sample) {
        if (sample.Kind == TCycleSample::TKind::PhaseStart) return;
        profiles.emplace_back(sample.Theta->begin() + 1, sample.Theta->end());
    };
    const TCycleResult result = RunCycle(cycleCase, schedule, settings, sink);
    EXPECT_EQ(result.Phases.at(0).Steps, tank.TimeDivisions);
    EXPECT_EQ(result.Phases.at(0).Substeps, 1) << "a shorter step would leave the run's own";
    EXPECT_TRUE(result.Phases.at(0).MixingLaw);
    return profiles;
}

class CycleOverlap : public testing::TestWithParam<TOverlapCase> {};

TEST_P(CycleOverlap, OneChargeFromUniformIsTheRunToTheBit)
{
    const TTankParameters& tank = GetParam().Tank;
    const std::vector<std::vector<double>> run = RunProfiles(tank);
    const std::vector<std::vector<double>> cycle = CycleProfiles(tank);
    ASSERT_EQ(run.size(), 5u);
    ASSERT_EQ(cycle.size(), 5u);
    for (std::size_t row = 0; row < 5; ++row) {
        ASSERT_EQ(cycle[row].size(), run[row].size());
        int differing = 0;
        for (std::size_t k = 0; k < run[row].size(); ++k)
            differing += std::bit_cast<std::uint64_t>(cycle[row][k]) != std::bit_cast<std::uint64_t>(run[row][k]);
        EXPECT_EQ(differing, 0) << "t* = " << 0.2 * double(row + 1) << ": nodes differing from the run";
    }
}

// The model's two reference tanks (examples/example_tanks.h): a pipe charging warmer water from
// above, a slot charging colder water from below. The slot's own 500 time divisions let the fastest
// wave grow 3.2 decades (--check: unreliable), so a cycle takes half steps there (below); on 1000
// its growth is quiet and the cycle takes the run's own step.
INSTANTIATE_TEST_SUITE_P(ExampleTanks, CycleOverlap,
                         testing::Values(TOverlapCase{"pipe_10_to_40", PipeInletExample(30)},
                                         TOverlapCase{"slot_15_to_5", OnGrid(SlotInletExample(), 200, 1000)}),
                         [](const auto& info) { return std::string(info.param.Name); });

// The diagnostics call the slot tank on 200 × 500 unreliable (its fastest wave grows 3.2 decades
// over the charge): the phase takes the step halved, the smallest division that keeps the growth
// below half a decade, and says so.
TEST(CyclePhasePlan, PhaseThatWouldGrowTakesTheSmallestQuietDivisionOfTheStep)
{
    const TTankParameters tank = SlotInletExample();
    const TCycleCase cycleCase = MakeCycleCase(tank, {});
    const double fullChargeHours = double(tank.TankVolume) / double(tank.FlowRate);
    const std::vector<TPhasePlan> plans =
        PlanPhases(cycleCase, {{fullChargeHours, TDirection::Charge, double(tank.FlowRate), double(tank.InletTemp), 1},
                               {fullChargeHours, TDirection::Idle, 0, 0, 2}});
    EXPECT_EQ(plans[0].Substeps, 2);
    EXPECT_LE(plans[0].GrowthDecades, 0.5);
    EXPECT_EQ(plans[0].StepSizes.TimeStep, 0.001f);
    EXPECT_EQ(plans[1].Substeps, 1) << "standing water only diffuses: its step is stable";
    EXPECT_LT(plans[1].GrowthDecades, 1e-12) << "diffusion alone damps every wave";
}

}  // namespace
