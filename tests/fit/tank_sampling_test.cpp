#include "fit/tank_sampling.h"

#include <ostream>

#include <gtest/gtest.h>

#include "tests/fit/left_out_example.h"
#include "tests/fit/synthetic_charge.h"

namespace {

TMeasurements OneSensorAt(double height, double hours)
{
    TMeasurements m;
    m.Sensors.push_back({"h", height, 2});
    m.Readings.push_back({hours, 0, 20, 2});
    return m;
}

// The inlet end is at the top for a warm charge and at the bottom for a cold one, as the chart
// and the CSV export draw the profile.
TEST(PlanSampling, PlacesTheInletEndByTheCharge)
{
    TTankParameters warm = ExampleTank(0, 100, 1000, 0.001f);
    TTankParameters cold = warm;
    cold.InitialTemp = 45;
    cold.InletTemp = 15;
    const TSamplingPlan warmTop = PlanSampling(warm, OneSensorAt(2.5, 5));
    const TSamplingPlan coldTop = PlanSampling(cold, OneSensorAt(2.5, 5));
    const TSamplingPlan warmQuarter = PlanSampling(warm, OneSensorAt(0.625, 5));
    EXPECT_DOUBLE_EQ(warmTop.Readings[0].FromInlet, 0);
    EXPECT_DOUBLE_EQ(coldTop.Readings[0].FromInlet, 1);
    EXPECT_DOUBLE_EQ(warmQuarter.Readings[0].FromInlet, 0.75);
    // t* = 5 h · 2 m³/h / 20 m³ = 0.5.
    EXPECT_DOUBLE_EQ(warmTop.Readings[0].TimeFraction, 0.5);
}

TEST(PlanSampling, LeavesOutSensorsOutsideTheWaterAndReadingsPastTheRun)
{
    const TSamplingPlan plan = PlanSampling(LeftOutExample::Tank(), LeftOutExample::Measurements());
    EXPECT_EQ(plan.Readings.size(), 11u);  // sensor 1.0 from 0 h to 10 h
    for (const TSampledReading& r : plan.Readings) EXPECT_EQ(r.Reading.Sensor, 1);
    ASSERT_EQ(plan.LeftOut.size(), 3u);
    EXPECT_EQ(plan.LeftOut[0].Reason, TLeftOutReason::AboveTheWater);
    EXPECT_EQ(plan.LeftOut[0].Sensor, 0);
    EXPECT_DOUBLE_EQ(plan.LeftOut[0].WaterDepth, 2.5);
    EXPECT_EQ(plan.LeftOut[1].Reason, TLeftOutReason::BelowTheBottom);
    EXPECT_EQ(plan.LeftOut[1].Sensor, 2);
    EXPECT_EQ(plan.LeftOut[2].Reason, TLeftOutReason::PastTheRun);
    EXPECT_EQ(plan.LeftOut[2].Readings, 1);
    EXPECT_EQ(plan.LeftOut[2].FirstLine, 13);
    EXPECT_DOUBLE_EQ(plan.LeftOut[2].RunHours, 10);
}

TEST(PlanSampling, NothingLeftIsAnUnusableFile)
{
    try {
        PlanSampling(ExampleTank(0, 100, 1000, 0.001f), OneSensorAt(3.0, 1));
        FAIL() << "accepted";
    } catch (const EMeasurementFile& error) {
        EXPECT_EQ(error.Line, 2);
        EXPECT_EQ(error.Column, 1);
        EXPECT_EQ(error.Fault, TMeasurementFault::NothingWithinRun);
    }
}

struct TChargeCase {
    const char* Name;
    std::int32_t InletType;
    float InitialTemp, InletTemp;
};

void PrintTo(const TChargeCase& c, std::ostream* os) { *os << c.Name; }

class SampledAtNodesAndSteps : public testing::TestWithParam<TChargeCase> {};

// Readings taken at the model's own nodes and steps come back exactly, for both inlets and both
// directions of the charge: the step, the node and the orientation are those of the run.
TEST_P(SampledAtNodesAndSteps, GivesTheRunsOwnTemperatures)
{
    TTankParameters tank = ExampleTank(GetParam().InletType, 100, 1000, 0.002f);
    tank.InitialTemp = GetParam().InitialTemp;
    tank.InletTemp = GetParam().InletTemp;
    const TMeasurements measured = MeasureCharge(tank, {});
    const TSamplingPlan plan = PlanSampling(tank, measured);
    ASSERT_EQ(plan.Readings.size(), measured.Readings.size());
    const std::vector<double> modelled = ModelledTemperatures(tank, plan);
    double spread = 0;
    for (std::size_t r = 0; r < modelled.size(); ++r) {
        EXPECT_NEAR(modelled[r], measured.Readings[r].Temperature, 1e-9) << "reading " << r;
        spread = std::max(spread, std::abs(measured.Readings[r].Temperature - tank.InitialTemp));
    }
    EXPECT_GT(spread, 10);  // the charge did reach the sensors
    EXPECT_NEAR(SquaredMisfit(plan, modelled), 0, 1e-12);
}

INSTANTIATE_TEST_SUITE_P(Charges, SampledAtNodesAndSteps,
                         testing::Values(TChargeCase{"PipeWarm", 0, 15, 45}, TChargeCase{"SlotWarm", 1, 15, 45},
                                         TChargeCase{"PipeCold", 0, 45, 15}),
                         [](const auto& info) { return std::string(info.param.Name); });

// Between steps and between nodes the sample is the linear blend of its neighbours.
TEST(ModelledTemperatures, BlendsBetweenStepsAndNodes)
{
    const TTankParameters tank = ExampleTank(0, 100, 1000, 0.002f);
    const double stepHours = 10.0 / 1000;  // the run lasts 10 h
    TMeasurements m;
    m.Sensors = {{"a", 1.25, 2}, {"b", 1.225, 3}, {"mid", 1.2375, 4}};
    for (int s = 0; s < 3; ++s) {
        m.Readings.push_back({400 * stepHours, s, 0, 2});
        m.Readings.push_back({401 * stepHours, s, 0, 3});
        m.Readings.push_back({400.25 * stepHours, s, 0, 4});
    }
    const std::vector<double> t = ModelledTemperatures(tank, PlanSampling(tank, m));
    // Readings in order: sensor a at steps 400, 401, 400.25; then b; then mid.
    EXPECT_NEAR(t[2], 0.75 * t[0] + 0.25 * t[1], 1e-9);
    EXPECT_NEAR(t[6], 0.5 * (t[0] + t[3]), 1e-9);
    EXPECT_NEAR(t[8], 0.5 * (t[2] + t[5]), 1e-9);
    EXPECT_GT(std::abs(t[0] - t[3]), 0.01);  // the front lies between the two nodes
}

TEST(ModelledTemperatures, StopsWhenAsked)
{
    const TTankParameters tank = ExampleTank(0, 100, 1000, 0.002f);
    std::stop_source stop;
    stop.request_stop();
    EXPECT_THROW(ModelledTemperatures(tank, PlanSampling(tank, OneSensorAt(1, 5)), stop.get_token()), EFitCancelled);
}

}  // namespace
