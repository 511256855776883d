/*
 * Checks WaterDensity for exact single-precision results: a table of six temperatures, equal
 * densities at 3 and 5 °C on either side of the maximum, and EOverflow for an absurd temperature.
 * Every comparison is bitwise equality, so any change to how the polynomial is evaluated or
 * rounded must give the same singles.
 */
#include "model/water_density.h"

#include <ostream>
#include <string>

#include <gtest/gtest.h>

#include "platform/errors.h"

struct DensityCase {
    float temperature;
    float density;
};

// Truncates the temperature to an int, so 4 °C gives "At4C"; two cases with the same integer part
// would clash as test names.
static std::string CaseName(const DensityCase& c) { return "At" + std::to_string(static_cast<int>(c.temperature)) + "C"; }
static void PrintTo(const DensityCase& c, std::ostream* os) { *os << CaseName(c); }

class WaterDensityTable : public testing::TestWithParam<DensityCase> {};

// Reference densities of the model's water-density polynomial, in single precision.
TEST_P(WaterDensityTable, GivesTheSinglePrecisionDensity)
{
    // Exact float equality with no tolerance, so a one-ulp change fails.
    EXPECT_EQ(WaterDensity(GetParam().temperature), GetParam().density);
}

INSTANTIATE_TEST_SUITE_P(Temperatures, WaterDensityTable,
                         testing::Values(DensityCase{0, 0.99986798f}, DensityCase{4, 0.99999988f},
                                         DensityCase{10, 0.99972790f}, DensityCase{20, 0.99822718f},
                                         DensityCase{40, 0.99226922f}, DensityCase{80, 0.96997428f}),
                         [](const testing::TestParamInfo<DensityCase>& info) { return CaseName(info.param); });

// 3 and 5 °C lie on both sides of the density maximum and meet in the same single.
TEST(WaterDensity, EqualOnBothSidesOfTheMaximum)
{
    EXPECT_EQ(WaterDensity(3), 0.99999189f);
    EXPECT_EQ(WaterDensity(5), WaterDensity(3));
}

TEST(WaterDensity, OverflowsForAnAbsurdTemperature)
{
    EXPECT_THROW(WaterDensity(1e30f), EOverflow);
}
