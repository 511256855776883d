// The fully mixed layer that the incoming water stirs up next to the inlet.
#pragma once

#include <cstdint>

#include "platform/checked_math.h"

// The layer of one time step, worked out afresh at the start of every step.
struct TMixingLayer {
    float MixingDepth = 0;      // fraction of the water depth, fitted to the node grid
    std::int32_t MixingNodes = 0;  // N: grid spacings the layer spans; node N is its edge node
    double MixingMean = 0;      // mean of the current profile over nodes 2 to N
    double ThetaMix = 0;        // temperature of the layer at the end of the step
};

// What the layer depends on besides the step number and the profile; fixed for a run.
struct TMixingInputs {
    std::int32_t InletType = 0;      // 0 pipe, otherwise slot/weir
    std::int32_t TankDivisions = 0;  // Nx, at least 1
    float Ar_in = 0;
    float DepthRatio = 0;
    float TimeStep = 0;
};

// N of step j alone: the layer's depth does not depend on the profile. Throws as UpdateMixingLayer
// does for a zero DepthRatio or an Ar_in without a finite depth, but not for N = 1.
std::int32_t MixingNodesAt(const TMixingInputs& inputs, std::int32_t step);

// Layer of step j (1-based) over the profile `theta` (theta[i] is node i; nodes 2 to N are read).
// Throws EInvalidOp when the layer spans exactly one spacing or Ar_in gives no finite depth, and
// EZeroDivide for a zero DepthRatio.
TMixingLayer UpdateMixingLayer(const TMixingInputs& inputs, std::int32_t step, const double* theta);

// UpdateMixingLayer step after step through one run, to the same bits and faults, with what does
// not change between steps worked out once and nodes 2 to N summed run by run.
class TMixingLayerSteps {
public:
    explicit TMixingLayerSteps(const TMixingInputs& inputs) : inputs_(inputs) {}
    TMixingLayer Update(std::int32_t step, const double* theta);

private:
    TMixingInputs inputs_;
    bool depthReady_ = false;
    Extended baseDepth_ = 0;
    Extended growthPerStep_ = 0;
    std::int32_t relaxationNodes_ = -1;  // N of the depth and decay below; none yet
    float mixingDepth_ = 0;
    double decay_ = 0;
};
