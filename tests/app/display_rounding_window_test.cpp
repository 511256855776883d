// The record as shown and read back, computed without a window, against what the window's input
// phase really stores after start-up from the same ts.dat and one click on 実行.
#include <gtest/gtest.h>

#include "command/input_phase.h"
#include "files/parameter_file.h"
#include "platform/errors.h"
#include "tests/app/form_fixture.h"

namespace {

struct ShownCase {
    const char* Name;
    const char* TsDat;
};

void PrintTo(const ShownCase& row, std::ostream* out) { *out << row.Name; }

// Small grids: the run after the input phase does not matter here and may even fault.
const ShownCase kShownCases[] = {
    {"PipeRoundings", "0 10 10\r\n5.040000 12.250000 123456.700000 36.000400\r\n"
                      "500.000000 2.000600 0.200000 0.555400\r\n0.000540\r\n"},
    {"SlotTypeTwo", "2 10 10\r\n5.040000 12.250000 8.000000 36.000400\r\n"
                    "500.000000 2.000600 0.123456 0.555400\r\n0.000540\r\n"},
    {"NegativeValues", "0 10 10\r\n-5.050000 -0.040000 -1.000000 -0.000400\r\n"
                       "0.000400 -2.000600 0.000500 0.000000\r\n-0.000050\r\n"},
    {"Example", "0 10 10\r\n15.000000 45.000000 25.000000 2.000000\r\n20.000000 2.500000 0.100000 1.000000\r\n0.000500\r\n"},
    {"OnlyFirstLine", "1 10 10\r\n"},
    {"AboveTheLimit", "0 1001 10\r\n5.04 12.25 8 36.0004\r\n500 2.0006 0.2 0.5554\r\n0.00054\r\n"},
    {"NegativeDivisions", "1 -3 10\r\n5.04 12.25 8 36.0004\r\n500 2.0006 0.2 0.5554\r\n0.00054\r\n"},
};

}  // namespace

class DisplayRoundingWindowTest : public FormTest, public testing::WithParamInterface<ShownCase> {};

TEST_P(DisplayRoundingWindowTest, EqualsWhatTheInputPhaseStores)
{
    WriteFile("ts.dat", GetParam().TsDat);
    TTankParameters loaded;
    ASSERT_TRUE(LoadParameters(loaded, [](const std::string&) {}, folder_));
    const TTankParameters expected = ReadBackAsShown(loaded);

    OpenForm();
    ClickRun();
    EXPECT_EQ(parameters_.InletType, expected.InletType);
    EXPECT_EQ(parameters_.TankDivisions, expected.TankDivisions);
    EXPECT_EQ(parameters_.TimeDivisions, expected.TimeDivisions);
    // Compared as stored, to the bit (no value here is NaN).
    EXPECT_EQ(parameters_.InitialTemp, expected.InitialTemp);
    EXPECT_EQ(parameters_.InletTemp, expected.InletTemp);
    EXPECT_EQ(parameters_.LimitTemp, expected.LimitTemp);
    EXPECT_EQ(parameters_.FlowRate, expected.FlowRate);
    EXPECT_EQ(parameters_.TankVolume, expected.TankVolume);
    EXPECT_EQ(parameters_.WaterDepth, expected.WaterDepth);
    EXPECT_EQ(parameters_.InletSize, expected.InletSize);
    EXPECT_EQ(parameters_.WeirWidth, expected.WeirWidth);
    EXPECT_EQ(parameters_.Diffusivity, expected.Diffusivity);
}

INSTANTIATE_TEST_SUITE_P(TsDat, DisplayRoundingWindowTest, testing::ValuesIn(kShownCases),
                         [](const testing::TestParamInfo<ShownCase>& info) { return info.param.Name; });

// A ts.dat value beyond the single range shows as a text the run cannot read: the window reports
// a conversion error, and the record read back throws the same error.
TEST_F(FormTest, InfinityFailsInTheWindowAndInTheReadBack)
{
    WriteFile("ts.dat", "0 10 10\r\n5 15 6 36\r\n1e39 10 0.2 1\r\n0.0005\r\n");
    TTankParameters loaded;
    ASSERT_TRUE(LoadParameters(loaded, [](const std::string&) {}, folder_));
    std::string message;
    try {
        ReadBackAsShown(loaded);
    } catch (const EConvertError& error) {
        message = error.Message() + ".";
    }
    EXPECT_EQ(message, "'INF' は浮動小数点ではありません.");
    OpenForm();
    ClickRun();
    ASSERT_EQ(reports_.size(), 1u);
    EXPECT_EQ(reports_[0], message);
}
