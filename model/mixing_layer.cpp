#include "model/mixing_layer.h"

#include <cmath>

#include "model/kernels/ordered_sum.h"
#include "platform/checked_math.h"

namespace {

// Base depth of the layer in inlet sizes: 0.7·Ar^−0.5 behind a pipe, 2.0·Ar^−0.6 behind a weir.
constexpr double kPipeCoefficient = 0.7;
constexpr double kPipeExponent = -0.5;
constexpr float kSlotCoefficient = 2.0f;
constexpr double kSlotExponent = -0.6;
// The layer deepens by 0.4 water depths per unit of dimensionless time.
constexpr double kGrowthRate = 0.4;

// How many grid spacings a layer of `depth` (fraction of the water depth) spans, cut toward zero
// and kept within 0 to Nx − 1 so that at least the outlet node lies beyond it.
std::int32_t NodesSpanned(float depth, std::int32_t tankDivisions)
{
    const Extended spanned = Extended(tankDivisions) * depth;
    if (!std::isfinite(spanned)) throw EInvalidOp();
    const std::int32_t deepest = tankDivisions - 1;
    if (spanned >= deepest) return deepest;
    if (spanned <= 0) return 0;
    return static_cast<std::int32_t>(TruncToInt64(spanned));
}

// Depth of the layer in water depths before it grows: 0.7·Ar^−0.5/DepthRatio behind a pipe,
// 2.0·Ar^−0.6/DepthRatio behind a weir.
Extended BaseDepth(const TMixingInputs& in)
{
    const bool pipe = in.InletType == 0;
    const double arPower = std::pow(double(in.Ar_in), pipe ? kPipeExponent : kSlotExponent);
    return pipe ? Divide(arPower * Extended(kPipeCoefficient), in.DepthRatio)
                : Divide(arPower * Extended(kSlotCoefficient), in.DepthRatio);
}

Extended GrowthPerStep(const TMixingInputs& in) { return Extended(kGrowthRate) * in.TimeStep; }

std::int32_t NodesAt(const TMixingInputs& in, Extended baseDepth, Extended growthPerStep, std::int32_t step)
{
    // Rounding the depth to single before counting nodes is part of the model: it moves the count
    // by one in ordinary steps.
    const float depth = StoreSingle(baseDepth + growthPerStep * step);
    return NodesSpanned(depth, in.TankDivisions);
}

// What the layer's depth alone decides: the depth fitted to the grid and the decay over one step.
struct TRelaxation {
    float MixingDepth = 0;
    double Decay = 0;
};

TRelaxation RelaxationOf(const TMixingInputs& in, std::int32_t n)
{
    TRelaxation relaxation;
    relaxation.MixingDepth = StoreSingle(Divide(n == 0 ? 1 : n, in.TankDivisions));
    // Time constant = the layer's depth.
    const double exponent = StoreDouble(Divide(-Extended(in.TimeStep), relaxation.MixingDepth));
    relaxation.Decay = std::exp(exponent);
    return relaxation;
}

// The layer of n nodes whose nodes 2 to n add up to `sum`.
TMixingLayer LayerOf(std::int32_t n, const TRelaxation& relaxation, double sum)
{
    TMixingLayer layer;
    layer.MixingNodes = n;
    layer.MixingDepth = relaxation.MixingDepth;
    // Node 1 stays out of the mean; N = 1 leaves nothing to average (0/0).
    layer.MixingMean = StoreDouble(Divide(sum, n - 1));
    // Relaxation toward the inlet temperature over one step.
    layer.ThetaMix = StoreDouble(1.0L - Extended(relaxation.Decay) * (1.0L - Extended(layer.MixingMean)));
    return layer;
}

}  // namespace

std::int32_t MixingNodesAt(const TMixingInputs& in, std::int32_t step)
{
    return NodesAt(in, BaseDepth(in), GrowthPerStep(in), step);
}

TMixingLayer UpdateMixingLayer(const TMixingInputs& in, std::int32_t step, const double* theta)
{
    const std::int32_t n = MixingNodesAt(in, step);
    const TRelaxation relaxation = RelaxationOf(in, n);
    double sum = 0;
    for (std::int32_t i = 2; i <= n; ++i) sum = AddViaExtended(theta[i], sum);
    return LayerOf(n, relaxation, sum);
}

TMixingLayer TMixingLayerSteps::Update(std::int32_t step, const double* theta)
{
    // Worked out in the first step, where a fault in them ends the run as it would anyway.
    if (!depthReady_) {
        baseDepth_ = BaseDepth(inputs_);
        growthPerStep_ = GrowthPerStep(inputs_);
        depthReady_ = true;
    }
    const std::int32_t n = NodesAt(inputs_, baseDepth_, growthPerStep_, step);
    // The count changes in about one step of a hundred.
    if (n != relaxationNodes_) {
        const TRelaxation relaxation = RelaxationOf(inputs_, n);
        mixingDepth_ = relaxation.MixingDepth;
        decay_ = relaxation.Decay;
        relaxationNodes_ = n;
    }
    // Nodes 2 to N mostly still hold the previous step's ThetaMix: runs that SumInOrder adds at once.
    return LayerOf(n, {mixingDepth_, decay_}, SumInOrder(theta + 2, n - 1));
}
