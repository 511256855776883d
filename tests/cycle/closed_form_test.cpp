// Each mechanism of a cycle alone, held against what is known of it without the program: a
// uniform tank losing heat through its wall cools as the exponential of UA·t/(ρ·c·V); standing
// water without losses keeps its heat and flattens toward the mean; a discharge of a tank standing
// at the inlet temperature is the charge mirrored.
#include <algorithm>
#include <cmath>
#include <numbers>
#include <numeric>

#include <gtest/gtest.h>

#include "cycle/tank_walls.h"
#include "cycle_fixture.h"
#include "model/water_density.h"

namespace {

constexpr double kAmbient = 5;  // °C, below the tank's 15 °C
constexpr double kUValue = 2;   // W/(m²K)

TCycleSettings Losing(bool lidAndFloor)
{
    TCycleSettings settings;
    settings.UValueWPerM2K = kUValue;
    settings.AmbientDegC = kAmbient;
    settings.LossThroughLidAndFloor = lidAndFloor;
    return settings;
}

// The example tank (20 m³, 2.5 m deep) standing a day at 15 °C, 100 nodes.
TCycleRun StandingDay(bool lidAndFloor)
{
    return RunUniform(ExampleTankOn(100), {{24, TDirection::Idle, 0, 0, 1}}, Losing(lidAndFloor));
}

// T_amb + (T0 − T_amb)·exp(−U·A·t/(ρ·c·V)), with the cylinder's areas worked out here.
double ClosedFormDegC(double areaM2, double hours)
{
    const double volume = 20, heatCapacity = 1000.0 * 4186.0;
    return kAmbient + (15 - kAmbient) * std::exp(-kUValue * areaM2 * hours * 3600 / (heatCapacity * volume));
}

TEST(CycleLosses, UniformTankLosingThroughItsWallStaysUniformAndCoolsExponentially)
{
    const TCycleRun run = StandingDay(false);
    const auto [lowest, highest] = std::minmax_element(run.EndTheta.begin(), run.EndTheta.end());
    EXPECT_LE(*highest - *lowest, 1e-14) << "every slice loses in proportion to its water";
    const double radius = std::sqrt(20 / 2.5 / std::numbers::pi);
    const double wall = 2 * std::numbers::pi * radius * 2.5;
    const double endDegC = 15 + run.EndTheta[50] * 30;  // θ on the scale 15 … 45 °C
    EXPECT_NEAR(endDegC, ClosedFormDegC(wall, 24), 1e-9);
    EXPECT_LT(endDegC, 15 - 0.05) << "the day must cool the tank measurably for the check to mean anything";
    EXPECT_NEAR(run.Result.Phases[0].Heat.Residual(), 0, 1e-11);
}

// With the lid and the floor too, the water cooled at the lid sinks and mixes, the water cooled at
// the floor stays there: the floor's water nears the ambient and loses less, so the tank loses less
// than the exponential with the whole area says. Over the day (the example tank, U = 2 W/(m²K),
// 10 K above the ambient): 0.782 K against the formula's 0.813 K, 0.031 K (3.8 %) less.
TEST(CycleLosses, LidAndFloorLoseLessThanTheExponentialOfTheWholeArea)
{
    const TCycleRun run = StandingDay(true);
    const double radius = std::sqrt(20 / 2.5 / std::numbers::pi);
    const double wall = 2 * std::numbers::pi * radius * 2.5, lid = 20 / 2.5;
    const double formulaLossK = 15 - ClosedFormDegC(wall + 2 * lid, 24);
    const double meanTheta = run.Result.Phases[0].Heat.StoredEnd;  // Σ share·θ: the mean
    const double lossK = -meanTheta * 30;
    EXPECT_LT(lossK, formulaLossK);
    EXPECT_GT(lossK, 15 - ClosedFormDegC(wall, 24)) << "more than the wall alone";
    RecordProperty("loss_K", std::to_string(lossK));
    RecordProperty("formula_loss_K", std::to_string(formulaLossK));
    // The floor's water is the coldest; the column above it is stable.
    const std::int32_t floor = 100;  // the inlet end (warmer inlet) is on top: node Nx is the floor
    EXPECT_LT(run.EndTheta[floor], run.EndTheta[50]);
    // 1440 steps of 101 nodes, each loss counted as the change it made: rounding only.
    EXPECT_NEAR(run.Result.Phases[0].Heat.Residual(), 0, 1e-11);
}

// Standing water without losses: nothing enters or leaves, so the heat stays (to rounding) and
// the profile flattens: its spread never grows and ends near the mean. A step profile on the
// example tank with a diffusivity of 0.05 m²/h (H²/D = 125 h) standing 300 h; the diffusion figure
// of the case's own step is then 0.33, so the phase also takes a shorter step.
TEST(CycleStanding, KeepsTheHeatAndTendsToTheMean)
{
    TTankParameters tank = ExampleTankOn(50);
    tank.Diffusivity = 0.05f;
    std::vector<double> start(51, 0.0);
    for (int i = 0; i <= 25; ++i) start[i] = 1.0;
    std::vector<double> spreads;
    TCycleSink sink;
    sink.OnSample = [&](const TCycleSample& sample) {
        const std::vector<double>& theta = *sample.Theta;
        const auto [lowest, highest] = std::minmax_element(theta.begin(), theta.end());
        spreads.push_back(*highest - *lowest);
    };
    TCycleSettings settings;
    settings.EveryHours = 10;
    const TCycleRun run = RunFrom(tank, {{300, TDirection::Idle, 0, 0, 1}}, settings, start, sink);
    const TPhaseTally& phase = run.Result.Phases[0];
    EXPECT_GT(phase.Substeps, 1);
    // The terms are rounded to single precision before they are combined: over 36 000 steps the sum
    // drifts by 4e-11 of 0.51, rounding and nothing more.
    EXPECT_NEAR(phase.Heat.StoredEnd, phase.Heat.StoredStart, 1e-9);
    ASSERT_GT(spreads.size(), 10u);
    for (std::size_t i = 1; i < spreads.size(); ++i) EXPECT_LE(spreads[i], spreads[i - 1]) << "sample " << i;
    const double mean = phase.Heat.StoredStart;
    for (const double theta : run.EndTheta) EXPECT_NEAR(theta, mean, 1e-6);
}

// A discharge of a tank standing at the inlet temperature, with water at the initial temperature
// entering through the same device at the other end, is the charge turned upside down: θ ↦ 1 − θ,
// node i ↦ Nx − i. Only Ar differs, taken at the water it enters: ρ0 = ρ(45 °C) instead of
// ρ(15 °C), 0.7 % larger, and the layer a little shallower. The pipe tank of the reference run
// (100 nodes, 10 → 40 °C): the two profiles after one full charge differ by at most 0.00064 in θ
// (0.019 K).
TEST(CycleDischarge, FromATankAtTheInletTemperatureIsTheChargeMirrored)
{
    const TTankParameters tank = PipeInletExample(30);
    const double hours = double(tank.TankVolume) / double(tank.FlowRate);
    const TCycleSettings settings;
    const TCycleRun charge = RunUniform(tank, {{hours, TDirection::Charge, double(tank.FlowRate), 40, 1}}, settings, 0);
    const TCycleRun discharge = RunUniform(tank, {{hours, TDirection::Discharge, double(tank.FlowRate), 10, 1}}, settings, 1);
    const float arCharge = charge.Result.Phases[0].Ar, arDischarge = discharge.Result.Phases[0].Ar;
    EXPECT_NEAR(arDischarge / arCharge, WaterDensity(10) / WaterDensity(40), 1e-6);
    double largest = 0;
    for (int i = 0; i <= 100; ++i) largest = std::max(largest, std::fabs((1 - discharge.EndTheta[100 - i]) - charge.EndTheta[i]));
    RecordProperty("largest_difference_theta", std::to_string(largest));
    EXPECT_LE(largest, 0.001);
    EXPECT_GT(largest, 0) << "ρ0 differs, so the two cannot be the same";
    EXPECT_NEAR(discharge.Result.Phases[0].Heat.Out, charge.Result.Phases[0].Heat.In - charge.Result.Phases[0].Heat.Out, 0.01);
}

}  // namespace
