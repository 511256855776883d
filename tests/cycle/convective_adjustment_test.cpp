// The convective adjustment on columns small enough to mix by hand: what it mixes, what it leaves,
// and that it keeps the heat.
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "cycle/convective_adjustment.h"
#include "cycle/tank_walls.h"

namespace {

struct TAdjustmentCase {
    const char* Name;
    TThetaScale Scale;
    bool NodeZeroOnTop;
    std::vector<double> Theta;
    std::vector<double> Mixed;  // what the column becomes
};

void PrintTo(const TAdjustmentCase& c, std::ostream* os) { *os << c.Name; }

class ConvectiveAdjustment : public testing::TestWithParam<TAdjustmentCase> {};

TEST_P(ConvectiveAdjustment, MixesHeavierAboveLighterAndKeepsTheHeat)
{
    const TAdjustmentCase& c = GetParam();
    std::vector<double> theta = c.Theta;
    const std::int32_t nx = std::int32_t(theta.size()) - 1;
    const std::vector<double> shares = NodeShares(nx);
    long double before = 0, after = 0;
    for (std::size_t i = 0; i < theta.size(); ++i) before += shares[i] * theta[i];
    const bool mixed = AdjustConvectively(theta.data(), shares, nx, c.NodeZeroOnTop, c.Scale);
    EXPECT_EQ(mixed, c.Mixed != c.Theta);
    for (std::size_t i = 0; i < theta.size(); ++i) EXPECT_DOUBLE_EQ(theta[i], c.Mixed[i]) << "node " << i;
    for (std::size_t i = 0; i < theta.size(); ++i) after += shares[i] * theta[i];
    EXPECT_NEAR(double(after), double(before), 1e-15);
    EXPECT_FALSE(HasHeavierAboveLighter(theta.data(), nx, c.NodeZeroOnTop, c.Scale));
}

// Shares of a column of nx spacings: half a slice at each end (NodeShares). A hot tank's scale
// (15 + 30θ °C) makes the colder water the heavier; around 4 °C the density decides alone.
const TThetaScale kHot{15, 30};
const TThetaScale kNearFour{0, 10};  // θ 0.1 = 1 °C, 0.4 = 4 °C

INSTANTIATE_TEST_SUITE_P(
    Columns, ConvectiveAdjustment,
    testing::Values(
        TAdjustmentCase{"stable_column_is_left_alone", kHot, true, {0.9, 0.8, 0.5, 0.1}, {0.9, 0.8, 0.5, 0.1}},
        // Nodes 1 and 2 mix to (0.5·0.8 + 0.25·0.85)/0.75 = 0.81667, lighter than node 0's 0.81
        // above them: all three mix to 0.25·0.81 + 0.5·0.8 + 0.25·0.85 = 0.815.
        TAdjustmentCase{"mixed_layer_takes_in_the_node_above", kHot, true, {0.81, 0.8, 0.85}, {0.815, 0.815, 0.815}},
        // The lid's node cooled to 0.7 over a layer at 0.9: it sinks through the whole layer,
        // (0.125·0.7 + 0.75·0.9)/0.875, and stops at the colder water below.
        TAdjustmentCase{"cooled_top_sinks_through_the_layer", kHot, true, {0.7, 0.9, 0.9, 0.9, 0.2},
                        {0.87142857142857144, 0.87142857142857144, 0.87142857142857144, 0.87142857142857144, 0.2}},
        // The same column with the floor at node 0: node 4 is now the top.
        TAdjustmentCase{"top_at_the_last_node", kHot, false, {0.2, 0.9, 0.9, 0.9, 0.7},
                        {0.2, 0.87142857142857144, 0.87142857142857144, 0.87142857142857144, 0.87142857142857144}},
        // 1 °C over 4 °C: colder above, but lighter; stable.
        TAdjustmentCase{"colder_but_lighter_below_four_degrees", kNearFour, true, {0.1, 0.4}, {0.1, 0.4}},
        // 4 °C over 1 °C: warmer above, but heavier; mixed to 2.5 °C.
        TAdjustmentCase{"warmer_but_heavier_below_four_degrees", kNearFour, true, {0.4, 0.1}, {0.25, 0.25}}),
    [](const auto& info) { return std::string(info.param.Name); });

}  // namespace
