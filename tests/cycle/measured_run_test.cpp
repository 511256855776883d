// A measured charge on the cycle's engine: from a uniform start it is the form's own run sampled
// as the fit samples it, and it goes on past one tank volume; from a measured start the front
// begins where the start has it.
#include "cycle/measured_run.h"

#include <cmath>
#include <string>

#include <gtest/gtest.h>

#include "cycle/start_profile.h"
#include "examples/example_tanks.h"
#include "fit/measured_comparison.h"

namespace {

// The example tank (20 m³, 2.5 m, 15 → 45 °C at 2 m³/h: 10 h a tank volume) on a small grid.
TTankParameters SmallExampleTank()
{
    TTankParameters tank = ExampleTsDatTank(100, 1000);
    tank.Diffusivity = 0.003f;
    return tank;
}

// Sensors at 0, 0.625, 1.25, 1.875 and 2.5 m, read every hour from 0 to 15 h; the first row is
// `start`, every later reading 20 °C (the model is compared with it, not fitted).
std::string HandMadeCharge(const double (&start)[5])
{
    std::string text = "time_h,0,0.625,1.25,1.875,2.5\n";
    for (int hour = 0; hour <= 15; ++hour) {
        text += std::to_string(hour);
        for (const double value : start) text += "," + std::to_string(hour == 0 ? value : 20.0);
        text += "\n";
    }
    return text;
}

TEST(MeasuredRun, FromAUniformStartIsTheChargeOfTheCaseAndGoesOnPastOneVolume)
{
    const TTankParameters tank = SmallExampleTank();
    const double uniform[5] = {15, 15, 15, 15, 15};
    const TMeasurements measured = ParseMeasurementCsv(HandMadeCharge(uniform));
    const TSamplingPlan within = PlanSampling(tank, measured);
    const TSamplingPlan all = PlanSampling(tank, measured, TRunLength::AsLongAsTheReadings);
    ASSERT_EQ(within.Readings.size(), 11u * 5);
    ASSERT_EQ(all.Readings.size(), 16u * 5);

    const std::vector<double> form = ModelledTemperatures(tank, within);
    const std::vector<double> cycle = MeasuredRunTemperatures(tank, all, {FirstRowProfileOf(measured, 2.5)});
    for (std::size_t r = 0; r < within.Readings.size(); ++r) {
        // Node 0, the inlet end, is the mirror the form's update needs: the form samples node 1 there.
        if (within.Readings[r].FromInlet == 0) continue;
        EXPECT_NEAR(cycle[r], form[r], 1e-9) << "line " << within.Readings[r].Reading.Line << ", sensor "
                                             << within.Readings[r].Reading.Sensor;
    }
    // Past one volume the front has left the tank: the floor's sensor has warmed past the midpoint
    // and goes on warming.
    std::vector<double> floorHours, floorDegC;
    for (std::size_t r = 0; r < all.Readings.size(); ++r) {
        if (all.Readings[r].Reading.Sensor != 0) continue;
        floorHours.push_back(all.Readings[r].Reading.TimeHours);
        floorDegC.push_back(cycle[r]);
    }
    EXPECT_GT(floorDegC.back(), 30);
    EXPECT_GT(floorDegC.back(), floorDegC[10]);
    EXPECT_LT(floorDegC.back(), 45 + 1e-9);
}

TEST(MeasuredRun, FromAStartChargedDownToMidDepthTheFrontBeginsThere)
{
    const TTankParameters tank = SmallExampleTank();
    // Hot above mid-depth, cold below, linear across the 0.625 m between the sensors around it.
    const double halfCharged[5] = {15, 15, 30, 45, 45};
    const TMeasurements measured = ParseMeasurementCsv(HandMadeCharge(halfCharged));
    const TSamplingPlan plan = PlanSampling(tank, measured, TRunLength::AsLongAsTheReadings);
    const TMeasuredComparison comparison =
        CompareWithMeasurements(tank, plan, measured, {}, MeasuredRun({FirstRowProfileOf(measured, 2.5)}));
    ASSERT_EQ(comparison.Sensors.size(), 5u);
    const double runHours = 10;
    // The hot water above stays hot; the sensor at 0.625 m, a quarter of the depth up, is reached after
    // a quarter of a volume (plug flow: the front starts at mid-depth), not three quarters.
    // The model's 45 °C against the readings' 20 °C, but for the first row, which is the start itself.
    EXPECT_NEAR(comparison.Sensors[3].Bias, 25.0 * 15 / 16, 0.05);
    ASSERT_TRUE(comparison.Sensors[1].ModelledArrivalHours);
    EXPECT_NEAR(*comparison.Sensors[1].ModelledArrivalHours / runHours, 0.25, 0.06);
    ASSERT_TRUE(comparison.Sensors[0].ModelledArrivalHours);
    EXPECT_NEAR(*comparison.Sensors[0].ModelledArrivalHours / runHours, 0.5, 0.08);
}

TEST(MeasuredRun, WithoutTheMixedLayerTheEnteringWaterReachesTheTopUndiluted)
{
    const TTankParameters tank = SmallExampleTank();
    const double uniform[5] = {15, 15, 15, 15, 15};
    const TMeasurements measured = ParseMeasurementCsv(HandMadeCharge(uniform));
    const TSamplingPlan plan = PlanSampling(tank, measured, TRunLength::AsLongAsTheReadings);
    TMeasuredRunOptions options{FirstRowProfileOf(measured, 2.5)};
    const std::vector<double> layer = MeasuredRunTemperatures(tank, plan, options);
    options.WithoutMixingLayer = true;
    const std::vector<double> plain = MeasuredRunTemperatures(tank, plan, options);
    // Sensor 4 sits at the top, where the water enters; after the first hour the layer has mixed
    // the entering 45 °C with the tank's water, plug inflow has not.
    int compared = 0;
    for (std::size_t r = 0; r < plan.Readings.size(); ++r) {
        if (plan.Readings[r].Reading.Sensor != 4 || plan.Readings[r].Reading.TimeHours != 1) continue;
        EXPECT_LT(layer[r], plain[r] - 1);
        EXPECT_NEAR(plain[r], 45, 0.5);
        ++compared;
    }
    EXPECT_EQ(compared, 1);
}

}  // namespace
