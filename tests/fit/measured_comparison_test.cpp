/*
 * Checks how a model run is compared with measured temperatures. ArrivalHours is tested alone on
 * short series first. A fixture then runs the model and writes its own profile as CSV text with
 * known offsets. That text goes through ParseMeasurementCsv, PlanSampling and
 * CompareWithMeasurements, so every RMSE, bias and arrival has a value worked out in advance. A
 * last test checks where the parser puts the named outlet, inlet and flow columns, and that it
 * rejects a repeated one.
 */
#include "fit/measured_comparison.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <optional>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "tests/fit/synthetic_charge.h"

namespace {

// One arrival case: the hours and temperatures of a series, the midpoint to cross, the temperature
// the water starts from, and the expected arrival, which is empty when the series never crosses.
struct TArrivalCase {
    const char* Name;
    std::vector<double> Hours;
    std::vector<double> DegC;
    double Midpoint;
    double From;
    std::optional<double> Arrival;
};

TEST(ArrivalHours, CrossesTheMidpointFromTheSideTheWaterStartsOn)
{
    // Arrivals are interpolated linearly between the two readings around the crossing: 20 °C at 1
    // h and 40 °C at 2 h give 1 + (30 − 20)/20 = 1.5 h. A series already past the midpoint at its
    // first reading arrives at that reading's hour. For 10 → 40 → 20 the first crossing gives
    // 20/30 = 2/3 h and the later dip is ignored.
    const TArrivalCase cases[] = {
        {"rising, between readings", {0, 1, 2, 3}, {10, 20, 40, 50}, 30, 10, 1.5},
        {"falling, a chilled charge", {0, 1, 2}, {20, 16, 4}, 12, 20, 1 + 4.0 / 12},
        {"on the midpoint exactly", {0, 0.5, 1}, {10, 30, 50}, 30, 10, 0.5},
        {"already past at the first reading", {0.25, 1}, {35, 50}, 30, 10, 0.25},
        {"never gets there", {0, 1, 2}, {10, 20, 29.9}, 30, 10, std::nullopt},
        {"a dip back below counts the first crossing", {0, 1, 2, 3}, {10, 40, 20, 50}, 30, 10, 2.0 / 3},
    };
    for (const TArrivalCase& c : cases) {
        const std::optional<double> arrival = ArrivalHours(c.Hours, c.DegC, c.Midpoint, c.From);
        // Presence is compared before the value is read, so a missing arrival fails here instead
        // of dereferencing an empty optional.
        ASSERT_EQ(arrival.has_value(), c.Arrival.has_value()) << c.Name;
        if (arrival) EXPECT_NEAR(*arrival, *c.Arrival, 1e-12) << c.Name;
    }
}

// A measurement written by hand around the model's own run: sensor 0 reads the model exactly,
// sensor 1 the model 2 K too warm, sensor 2 the model 1 K too cold in the first half of the
// readings and exactly after; sensor 3 is a ramp typed in, from the initial to the inlet
// temperature between 0.5 h and 1.75 h (the midpoint at 1.125 h); the outlet reads the model's outlet 0.5 K too cold.
class HandMadeMeasurement : public testing::Test {
protected:
    static constexpr int kMoments = 20;

    // Runs the model once and keeps, every (nt / kMoments)-th step, the temperatures at four nodes
    // and at node nx, whose entry is used as the outlet. Theta is scaled from 0..1 back to °C
    // between the initial and inlet temperatures.
    void SetUp() override
    {
        tank_ = ExampleTank(0, 100, 1000, 0.003f);
        const std::int32_t nx = tank_.TankDivisions, nt = tank_.TimeDivisions;
        const std::vector<std::int32_t> nodes = {20, 50, 70, 90, nx};
        std::vector<std::vector<double>> degC;
        TTankParameters params = tank_;
        TTankResults results;
        TRunNotifications reading;
        reading.OnProfileStepped = [&](std::int32_t step, const double* theta) {
            // With 1000 time divisions and 20 moments, a step is kept every 50 steps; the
            // assertion below needs exactly kMoments of the notified steps to qualify.
            if (step % (nt / kMoments) != 0) return;
            // The step fraction times volume over flow gives hours: step 500 of 1000 in a 20 m³
            // tank at 2 m³/h is 5 h.
            hours_.push_back(double(step) / nt * double(tank_.TankVolume) / double(tank_.FlowRate));
            std::vector<double> row;
            for (const std::int32_t node : nodes)
                row.push_back(tank_.InitialTemp + theta[node] * (double(tank_.InletTemp) - tank_.InitialTemp));
            degC.push_back(row);
        };
        RunTankModel(params, results, [](const std::string&) {}, reading);
        ASSERT_EQ(hours_.size(), std::size_t(kMoments));

        const double depth = tank_.WaterDepth;
        // Node 0 is the top for this warm charge, so node 20 of 100 lies at 2.5 · 80/100 = 2.0 m.
        const auto height = [&](std::int32_t node) { return depth * (nx - node) / nx; };  // a hot charge enters on top
        char cell[64];
        // The outlet's column between the sensors': columns are numbered by the header.
        std::string text = "time_h";
        // The outlet is inserted before the third height, making the columns time_h 1, two sensors
        // 2 and 3, outlet 4, then sensors 5 and 6, as the test below expects.
        for (int k = 0; k < 4; ++k) {
            if (k == 2) text += ",outlet";
            std::snprintf(cell, sizeof cell, ",%.17g", height(nodes[std::size_t(k)]));
            text += cell;
        }
        text += "\n";
        for (int m = 0; m < kMoments; ++m) {
            const std::vector<double>& row = degC[std::size_t(m)];
            // The ramp rises from 0 at 0.5 h to 1 at 1.75 h, so the typed-in sensor reaches the 30
            // °C midpoint at 0.5 + 0.5 · 1.25 = 1.125 h.
            const double ramp = std::clamp((hours_[std::size_t(m)] - 0.5) / 1.25, 0.0, 1.0);
            // Values follow the header order: the outlet third, the node-70 sensor fourth (1 K low
            // in the first ten moments), and the ramp last, at node 90's height.
            const double values[] = {row[0], row[1] + 2, row[4] - 0.5, row[2] - (m < kMoments / 2 ? 1 : 0),
                                     tank_.InitialTemp + ramp * (double(tank_.InletTemp) - tank_.InitialTemp)};
            std::snprintf(cell, sizeof cell, "%.17g", hours_[std::size_t(m)]);
            text += cell;
            for (const double value : values) {
                std::snprintf(cell, sizeof cell, ",%.17g", value);
                text += cell;
            }
            text += "\n";
            // The unaltered model series are kept so the test can compute reference arrivals from
            // them.
            modelledOutlet_.push_back(row[4]);
            modelledAt1_.push_back(row[1]);
        }
        measurements_ = ParseMeasurementCsv(text);
    }

    TTankParameters tank_;
    std::vector<double> hours_;
    std::vector<double> modelledOutlet_;
    std::vector<double> modelledAt1_;
    TMeasurements measurements_;
};

TEST_F(HandMadeMeasurement, KnownRmseBiasAndArrivals)
{
    ASSERT_EQ(measurements_.Sensors.size(), 4u);
    EXPECT_EQ(measurements_.OutletColumn, 4);
    EXPECT_EQ(measurements_.Sensors[2].Column, 5);
    const TSamplingPlan plan = PlanSampling(tank_, measurements_);
    const TMeasuredComparison comparison = CompareWithMeasurements(tank_, plan, measurements_);
    ASSERT_EQ(comparison.Sensors.size(), 4u);
    // The midpoint lies halfway between the initial 15 °C and the inlet 45 °C.
    EXPECT_DOUBLE_EQ(comparison.MidpointDegC, 30);

    const TSensorComparison& exact = comparison.Sensors[0];
    EXPECT_EQ(exact.Readings, kMoments);
    EXPECT_NEAR(exact.Rmse, 0, 1e-9);
    ASSERT_TRUE(exact.MeasuredArrivalHours && exact.ModelledArrivalHours);
    EXPECT_NEAR(*exact.ModelledArrivalHours, *exact.MeasuredArrivalHours, 1e-9);

    EXPECT_NEAR(comparison.Sensors[1].Rmse, 2, 1e-9);
    // Bias is modelled minus measured, so a measurement 2 K warm gives −2.
    EXPECT_NEAR(comparison.Sensors[1].Bias, -2, 1e-9);
    // Measured 2 K warmer reaches the midpoint where the model reads 28 °C.
    ASSERT_TRUE(comparison.Sensors[1].MeasuredArrivalHours);
    // The measured series, 2 K warmer, crosses 30 °C where the model crosses 28 °C, starting from
    // the initial 15 °C.
    EXPECT_NEAR(*comparison.Sensors[1].MeasuredArrivalHours, *ArrivalHours(hours_, modelledAt1_, 28, 15), 1e-9);

    // Ten of twenty readings are off by 1 K: the RMSE is sqrt(10/20) and the bias is 10/20 = 0.5.
    EXPECT_NEAR(comparison.Sensors[2].Rmse, std::sqrt(0.5), 1e-9);
    EXPECT_NEAR(comparison.Sensors[2].Bias, 0.5, 1e-9);

    ASSERT_TRUE(comparison.Sensors[3].MeasuredArrivalHours);
    EXPECT_NEAR(*comparison.Sensors[3].MeasuredArrivalHours, 1.125, 1e-12);

    // The whole RMSE pools every sensor reading, the outlet's aside.
    double squares = 0;
    // Rebuilds each sensor's sum of squares as RMSE² times its count, so the pooled figure can be
    // checked.
    for (const TSensorComparison& sensor : comparison.Sensors) squares += sensor.Rmse * sensor.Rmse * sensor.Readings;
    EXPECT_EQ(comparison.Readings, 4 * kMoments);
    EXPECT_NEAR(comparison.Rmse, std::sqrt(squares / comparison.Readings), 1e-12);
    // Sensors 1 and 2 alone give sqrt((4·20 + 0.5·20)/80) = sqrt(4.5/4); the ramp sensor's own
    // misfit must lift the pooled value above that.
    EXPECT_GT(comparison.Rmse, std::sqrt((4.0 + 0.5) / 4));

    ASSERT_TRUE(comparison.Outlet);
    EXPECT_EQ(comparison.Outlet->Readings, kMoments);
    EXPECT_NEAR(comparison.Outlet->Rmse, 0.5, 1e-9);
    EXPECT_NEAR(comparison.Outlet->Bias, 0.5, 1e-9);
    // The model's outlet may never reach 30 °C within the run, so presence is compared before the
    // value.
    const std::optional<double> breakthrough = ArrivalHours(hours_, modelledOutlet_, 30, 15);
    ASSERT_EQ(comparison.Outlet->ModelledArrivalHours.has_value(), breakthrough.has_value());
    if (breakthrough) EXPECT_NEAR(*comparison.Outlet->ModelledArrivalHours, *breakthrough, 1e-9);
}

TEST(NamedColumns, OneEachAtMostAndNeverASensor)
{
    const TMeasurements m = ParseMeasurementCsv("time_h,outlet,1.5\n0,15,15\n1,,16\n2,30,\n");
    ASSERT_EQ(m.Sensors.size(), 1u);
    EXPECT_EQ(m.Sensors[0].Column, 3);
    EXPECT_EQ(m.OutletColumn, 2);
    ASSERT_EQ(m.OutletReadings.size(), 2u);
    EXPECT_EQ(m.OutletReadings[1].Line, 4);
    EXPECT_EQ(m.Readings.size(), 2u);
    const TMeasurements supply = ParseMeasurementCsv("time_h,inlet,1.5,flow_m3_per_h,outlet\n0,50,15,0.3,15\n1,51,16,,17\n");
    ASSERT_EQ(supply.Sensors.size(), 1u);
    EXPECT_EQ(supply.Sensors[0].Column, 3);
    EXPECT_EQ(supply.InletColumn, 2);
    EXPECT_EQ(supply.FlowColumn, 4);
    EXPECT_EQ(supply.OutletColumn, 5);
    EXPECT_EQ(supply.InletReadings.size(), 2u);
    ASSERT_EQ(supply.FlowReadings.size(), 1u);
    // A flow value is stored in the reading record's Temperature field.
    EXPECT_EQ(supply.FlowReadings[0].Temperature, 0.3);
    EXPECT_EQ(supply.OutletReadings.back().Temperature, 17);
    // Each file repeats a named column at column 4, and the parser must throw RepeatedColumn
    // naming that column.
    for (const char* repeated : {"time_h,outlet,1.5,outlet\n0,15,15,15\n", "time_h,inlet,1.5,inlet\n0,15,15,15\n",
                                 "time_h,flow_m3_per_h,1.5,flow_m3_per_h\n0,1,15,1\n"}) {
        try {
            ParseMeasurementCsv(repeated);
            ADD_FAILURE() << "a second named column was read: " << repeated;
        } catch (const EMeasurementFile& error) {
            EXPECT_EQ(error.Fault, TMeasurementFault::RepeatedColumn) << repeated;
            EXPECT_EQ(error.Column, 4) << repeated;
        }
    }
}

}  // namespace
