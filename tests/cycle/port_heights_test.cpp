// Ports at their own heights: at the tank's ends they change no bit of a cycle; a hot inlet at
// mid-height warms the water above it and leaves the water below as it was; ports below the floor,
// above the water or at one height are refused.
#include <bit>
#include <cstdint>
#include <vector>

#include <gtest/gtest.h>

#include "cycle/port_heights.h"
#include "tests/cycle/cycle_fixture.h"

namespace {

// Every sample's temperatures and outlet, and the tallies' heat, as bits.
std::vector<std::uint64_t> Fingerprint(const TTankParameters& tank, const TCycleSettings& settings)
{
    std::vector<std::uint64_t> bits;
    TCycleSink sink;
    sink.OnSample = [&](const TCycleSample& sample) {
        for (const double t : *sample.TemperaturesDegC) bits.push_back(std::bit_cast<std::uint64_t>(t));
        bits.push_back(std::bit_cast<std::uint64_t>(sample.OutletDegC));
    };
    const TCycleRun run = RunUniform(tank, ExampleDay(), settings, 0, sink);
    for (const TPhaseTally& phase : run.Result.Phases)
        for (const double heat : {phase.Heat.In, phase.Heat.Out, phase.Heat.Usable, phase.Heat.StoredEnd})
            bits.push_back(std::bit_cast<std::uint64_t>(heat));
    for (const double theta : run.EndTheta) bits.push_back(std::bit_cast<std::uint64_t>(theta));
    return bits;
}

TEST(PortHeights, AtTheEndsEveryNumberIsAsWithoutThem)
{
    const TTankParameters tank = ExampleTankOn(100);
    TCycleSettings plain;
    plain.UValueWPerM2K = 0.5;
    plain.EveryHours = 1;
    TCycleSettings ported = plain;
    ported.InletHeightM = 2.5;  // the hot charge enters at the top, the inlet end
    ported.OutletHeightM = 0;
    const TCycleCase cycleCase = MakeCycleCase(tank, ported);
    EXPECT_FALSE(PortNodesOf(cycleCase, ported, true));
    EXPECT_FALSE(PortNodesOf(cycleCase, ported, false));
    EXPECT_EQ(Fingerprint(tank, ported), Fingerprint(tank, plain));
}

TEST(PortHeights, AHotInletAtMidHeightWarmsTheWaterAboveAndNotBelow)
{
    const TTankParameters tank = ExampleTankOn(200);  // 2.5 m deep, 15 °C, 45 °C entering at 2 m³/h
    TCycleSettings settings;
    settings.InletHeightM = 1.25;
    settings.OutletHeightM = 0;
    settings.EveryHours = 1;
    const TCycleCase cycleCase = MakeCycleCase(tank, settings);
    const std::vector<double> heights = NodeHeightsM(cycleCase);
    // Two hours of charge: a fifth of the tank's volume, less than the 1.25 m above the inlet holds.
    const TSchedule charge = {{2, TDirection::Charge, 2, 45, 1}};
    std::vector<double> end;
    TCycleSink sink;
    sink.OnSample = [&](const TCycleSample& sample) {
        if (sample.Kind == TCycleSample::TKind::PhaseEnd) end = *sample.TemperaturesDegC;
    };
    RunCycleFrom(cycleCase, charge, settings, std::vector<double>(tank.TankDivisions + 1, 0.0), sink);
    ASSERT_EQ(end.size(), heights.size());
    double lowestAbove = 100, highestAbove = 0;
    int above = 0, below = 0;
    for (std::size_t i = 0; i < end.size(); ++i) {
        if (heights[i] <= 0.5) {
            // Below the inlet the water is displaced toward the outlet: the region the charge fills
            // grows down past the inlet by the volume that entered (0.5 m), and the water below it
            // stays as it started.
            EXPECT_NEAR(end[i], 15, 0.05) << heights[i] << " m";
            ++below;
        } else if (heights[i] >= 1.4) {
            lowestAbove = std::min(lowestAbove, end[i]);
            highestAbove = std::max(highestAbove, end[i]);
            ++above;
        }
    }
    // The entering water rose and mixed with the 1.25 m above the inlet, half the tank: a fifth of
    // the tank at 45 °C through a well-mixed half leaves it at 45 − 30·e^(−0.4) ≈ 24.9 °C, all of
    // it together.
    EXPECT_EQ(above, 89);  // nodes from 1.4 to 2.5 m
    EXPECT_EQ(below, 41);
    EXPECT_GT(lowestAbove, 23);
    EXPECT_LT(highestAbove, 27);
    EXPECT_LT(highestAbove - lowestAbove, 1);
}

// The end profile of two hours' charge through a mid-height inlet, 45 °C at 2 m³/h by the phase.
std::vector<double> MidHeightChargeEnd(const TCycleSettings& settings)
{
    const TTankParameters tank = ExampleTankOn(200);
    const TCycleCase cycleCase = MakeCycleCase(tank, settings);
    std::vector<double> end;
    TCycleSink sink;
    sink.OnSample = [&](const TCycleSample& sample) {
        if (sample.Kind == TCycleSample::TKind::PhaseEnd) end = *sample.TemperaturesDegC;
    };
    RunCycleFrom(cycleCase, {{2, TDirection::Charge, 2, 45, 1}}, settings,
                 std::vector<double>(tank.TankDivisions + 1, 0.0), sink);
    return end;
}

TEST(PortHeights, AMeasuredSupplyDrivesTheChargeStepByStep)
{
    TCycleSettings settings;
    settings.InletHeightM = 1.25;
    settings.OutletHeightM = 0;
    const std::vector<double> phase = MidHeightChargeEnd(settings);

    // The phase's own figures as a measured series change no bit.
    TCycleSettings same = settings;
    same.SupplyFlowM3PerH = {{0, 1, 2}, {2, 2, 2}};
    same.SupplyInletDegC = {{0, 2}, {45, 45}};
    EXPECT_EQ(MidHeightChargeEnd(same), phase);

    // No flow, or water entering at the tank's own temperature, leaves the tank as it started.
    struct TStill {
        const char* Name;
        TMeasuredSeries Flow, Inlet;
    };
    const TStill still[] = {
        {"the pump stands", {{0, 2}, {0, 0}}, {}},
        {"the supply is as cold as the tank", {}, {{0, 2}, {15, 15}}},
    };
    for (const TStill& c : still) {
        TCycleSettings measured = settings;
        measured.SupplyFlowM3PerH = c.Flow;
        measured.SupplyInletDegC = c.Inlet;
        for (const double degC : MidHeightChargeEnd(measured)) EXPECT_NEAR(degC, 15, 1e-9) << c.Name;
    }

    // Half the flow moves half the water: less warms above the inlet than by the phase.
    TCycleSettings half = settings;
    half.SupplyFlowM3PerH = {{0}, {1}};
    const std::vector<double> slower = MidHeightChargeEnd(half);
    // Node 0 is the inlet end of the case: the top.
    EXPECT_LT(slower.front() - 15, 0.7 * (phase.front() - 15));
    EXPECT_GT(slower.front() - 15, 0.3 * (phase.front() - 15));
}

TEST(PortHeights, RefusedOutsideTheTankOrTogether)
{
    const TTankParameters tank = ExampleTankOn(50);
    struct TBadPorts {
        const char* Name;
        std::optional<double> Inlet, Outlet;
        TSettingFault Fault;
        const char* Flag;
    };
    const TBadPorts cases[] = {
        {"inlet above the water", 2.6, std::nullopt, TSettingFault::PortOutsideTank, "--inlet-height"},
        {"outlet below the floor", std::nullopt, -0.1, TSettingFault::PortOutsideTank, "--outlet-height"},
        {"both at one height", 1.0, 1.0, TSettingFault::PortsTogether, "--outlet-height"},
        {"the inlet on the outlet's end", 0.0, std::nullopt, TSettingFault::PortsTogether, "--inlet-height"},
    };
    for (const TBadPorts& c : cases) {
        TCycleSettings settings;
        settings.InletHeightM = c.Inlet;
        settings.OutletHeightM = c.Outlet;
        try {
            CheckPortHeights(MakeCycleCase(tank, settings), settings);
            ADD_FAILURE() << c.Name << ": accepted";
        } catch (const ECycleSetting& error) {
            EXPECT_EQ(error.Fault, c.Fault) << c.Name;
            EXPECT_EQ(error.Flag, c.Flag) << c.Name;
            EXPECT_DOUBLE_EQ(error.DepthM, 2.5) << c.Name;
        }
    }
}

}  // namespace
