// The walls' losses over one step on columns small enough to work out by hand.
#include <cmath>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "cycle/tank_walls.h"

namespace {

// Four spacings: shares 1/8, 1/4, 1/4, 1/4, 1/8; the ambient at θ 0.
const std::vector<double> kShares = NodeShares(4);

struct TLossCase {
    const char* Name;
    std::vector<double> Theta;
    std::vector<double> Factors;
    std::int32_t LayerNodes;
    std::vector<double> After;
};

void PrintTo(const TLossCase& c, std::ostream* os) { *os << c.Name; }

class WallLosses : public testing::TestWithParam<TLossCase> {};

TEST_P(WallLosses, LowerEachNodeOrTheLayerTogetherAndCountWhatTheyRemove)
{
    const TLossCase& c = GetParam();
    std::vector<double> theta = c.Theta;
    const double removed = ApplyWallLosses(theta.data(), c.Factors, kShares, c.LayerNodes, 0.0);
    double expected = 0;
    for (std::size_t i = 0; i < theta.size(); ++i) {
        EXPECT_NEAR(theta[i], c.After[i], 1e-15) << "node " << i;
        expected += kShares[i] * (c.Theta[i] - theta[i]);
    }
    EXPECT_NEAR(removed, expected, 1e-16);
}

INSTANTIATE_TEST_SUITE_P(
    Columns, WallLosses,
    testing::Values(
        // Without a layer each node decays by its own factor.
        TLossCase{"each_node_by_its_factor", {1, 1, 0.5, 0.5, 0.2}, {0.5, 0.9, 0.9, 0.9, 0.5}, -1, {0.5, 0.9, 0.45, 0.45, 0.1}},
        // A layer of nodes 0 to 2 at 1 loses 1/8·0.5 + 1/4·0.1 + 1/4·0.1 = 0.1125 over its 5/8:
        // each of its nodes drops 0.18; the rest decay by their own factors.
        TLossCase{"layer_loses_together", {1, 1, 1, 0.5, 0.2}, {0.5, 0.9, 0.9, 0.9, 0.5}, 2, {0.82, 0.82, 0.82, 0.45, 0.1}},
        // A layer without nodes: the edge node's 1/8·0.5 passes to node 1, with node 1's own 0.1:
        // node 1 drops 0.25 + 0.1; the edge node keeps its value for the next step to replace.
        TLossCase{"edge_node_passes_its_loss_on", {1, 1, 1, 0.5, 0.2}, {0.5, 0.9, 0.9, 0.9, 0.5}, 0, {1, 0.65, 0.9, 0.45, 0.1}}),
    [](const auto& info) { return std::string(info.param.Name); });

}  // namespace
