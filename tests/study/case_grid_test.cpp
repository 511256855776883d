// The cases of a study: varied values from ranges and lists, their order, shards.
#include "study/case_grid.h"

#include <gtest/gtest.h>

namespace {

// One --vary flag as typed, the input it must name and the value texts it must give, in order;
// Name becomes the test's name.
struct VariationCase {
    const char* Name;
    const char* Flag;
    TInputField Field;
    std::vector<std::string> Values;
};

// Lets gtest print a failing row by its name.
void PrintTo(const VariationCase& row, std::ostream* out) { *out << row.Name; }

const VariationCase kVariations[] = {
    // Decimal steps land on the decimals typed, not on 0.30000000000000004.
    {"DecimalRange", "FlowRate=0.1:0.3:0.1", TInputField::FlowRate, {"0.1", "0.2", "0.3"}},
    {"StopBetweenSteps", "tankdivisions=10:35:10", TInputField::TankDivisions, {"10", "20", "30"}},
    {"Downwards", "InitialTemp=10:1:-3", TInputField::InitialTemp, {"10", "7", "4", "1"}},
    {"MixedDecimals", "WaterDepth=1:1.5:0.25", TInputField::WaterDepth, {"1.00", "1.25", "1.50"}},
    {"NegativeAcrossZero", "InletTemp=-0.5:0.5:0.5", TInputField::InletTemp, {"-0.5", "0.0", "0.5"}},
    {"OneValue", "Diffusivity=0.0004:0.0004:1", TInputField::Diffusivity, {"0.0004"}},
    // A list keeps the texts as typed, as long as the window's conversion can read them.
    {"ListAsTyped", "LimitTemp=20,-.5, 1e1", TInputField::LimitTemp, {"20", "-.5", " 1e1"}},
    {"InletNames", "inlettype=pipe,slot,0,1", TInputField::InletType, {"0", "1", "0", "1"}},
};

}  // namespace

class ParseVariationTest : public testing::TestWithParam<VariationCase> {};

TEST_P(ParseVariationTest, GivesTheValuesToType)
{
    const TVariation variation = ParseVariation(GetParam().Flag);
    EXPECT_EQ(variation.Field, GetParam().Field);
    // Values are compared as texts, so "0.10" would not match "0.1".
    EXPECT_EQ(variation.Values, GetParam().Values);
}

INSTANTIATE_TEST_SUITE_P(Flags, ParseVariationTest, testing::ValuesIn(kVariations),
                         [](const testing::TestParamInfo<VariationCase>& info) { return info.param.Name; });

TEST(ParseVariation, RefusesWhatCannotBeUsedNamingTheFlag)
{
    // Each flag with a fragment its refusal must contain; a range refuses an exponent (1e1:20:1)
    // though a list keeps one, and 0:1:0.5 fails on its first value, written 0.0 with the step's
    // one decimal.
    const std::pair<const char*, const char*> refused[] = {
        {"FlowRate=1:10:0", "STEP is 0"},
        {"FlowRate=10:1:1", "STEP goes away from STOP"},
        {"FlowRate=1:10:-1", "STEP goes away from STOP"},
        {"FlowRate=1:x:1", "'x' is not a plain decimal number"},
        {"FlowRate=1e1:20:1", "is not a plain decimal number"},
        {"FlowRate=1:2", "a range is START:STOP:STEP"},
        {"Flow=1,2", "no input is named 'Flow'"},
        {"FlowRate", "expected NAME=VALUES"},
        {"FlowRate=1,,2", "an empty value"},
        {"InletType=0:1:1", "InletType takes a list"},
        {"InletType=pipe,weir", "InletType is pipe, slot, 0 or 1, not 'weir'"},
        {"TimeDivisions=1:10000000:1", "more than a million values"},
        {"FlowRate=abc", "'abc' is not a number"},
        {"FlowRate=2,1.5.0", "'1.5.0' is not a number"},
        {"TankDivisions=100,1e2", "'1e2' is not a whole number"},
        {"TimeDivisions=0:1:0.5", "'0.0' is not a whole number"},
    };
    for (const auto& [flag, reason] : refused) {
        try {
            ParseVariation(flag);
            // Reached only if nothing was thrown; an exception of another type leaves the loop and
            // fails the test.
            ADD_FAILURE() << flag << " was accepted";
        } catch (const EStudyUsage& error) {
            const std::string message = error.what();
            // rfind at position 0 checks that the message begins with the flag as typed after
            // --vary.
            EXPECT_EQ(message.rfind(std::string("--vary ") + flag, 0), 0u) << message;
            EXPECT_NE(message.find(reason), std::string::npos) << message;
        }
    }
}

// Cases run like nested loops in the order of the flags, the last one fastest.
TEST(CaseGrid, LastVariationVariesFastest)
{
    TInputTexts base;
    // Every field's text is x, so any field the grid leaves alone shows as x.
    base.fill("x");
    const TCaseGrid grid(base, {ParseVariation("FlowRate=1,2"), ParseVariation("InletSize=0.1,0.2,0.3")});
    // Two flow rates times three inlet sizes give 6 cases, numbered from 1.
    ASSERT_EQ(grid.CaseCount(), 6);
    // Case 1 takes the first value of each; case 4 is the first case of the second flow rate,
    // after its three inlet sizes.
    EXPECT_EQ(grid.VariedValues(1), (std::vector<std::string>{"1", "0.1"}));
    EXPECT_EQ(grid.VariedValues(3), (std::vector<std::string>{"1", "0.3"}));
    EXPECT_EQ(grid.VariedValues(4), (std::vector<std::string>{"2", "0.1"}));
    const TInputTexts sixth = grid.CaseInputs(6);
    EXPECT_EQ(TextOf(sixth, TInputField::FlowRate), "2");
    EXPECT_EQ(TextOf(sixth, TInputField::InletSize), "0.3");
    EXPECT_EQ(TextOf(sixth, TInputField::TankVolume), "x") << "the rest is the base";
}

TEST(Shard, HoldsTheCasesOfItsNumberModuloTheCount)
{
    // Shard 2 of 3 holds the case numbers whose remainder by 3 is 2: of 1 to 10, that is 2, 5 and
    // 8.
    const TShard shard = ParseShard("2/3");
    std::vector<int> held;
    for (int n = 1; n <= 10; ++n)
        if (shard.Holds(n)) held.push_back(n);
    EXPECT_EQ(held, (std::vector<int>{2, 5, 8}));
    // The last shard takes remainder 0, so 3/3 holds 6.
    EXPECT_TRUE(ParseShard("3/3").Holds(6));
    // Refused: a shard number of 0 or above the count, no slash, non-numbers, a count of 0 and a
    // negative number.
    for (const char* bad : {"0/3", "4/3", "3", "a/b", "1/0", "-1/2"}) EXPECT_THROW(ParseShard(bad), EStudyUsage) << bad;
}
