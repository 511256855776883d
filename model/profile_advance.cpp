#include "model/profile_advance.h"

#include "platform/checked_math.h"

TMixingInputs MixingInputsOf(const TTankParameters& params, const TTankResults& results, TStepSizes steps)
{
    TMixingInputs mixing;
    mixing.InletType = params.InletType;
    mixing.TankDivisions = params.TankDivisions;
    mixing.Ar_in = results.Ar_in;
    mixing.DepthRatio = results.DepthRatio;
    mixing.TimeStep = steps.TimeStep;
    return mixing;
}

TProfileAdvance::TProfileAdvance(const TTankParameters& params, const TTankResults& results,
                                 TStepSizes steps)
    : mixing_(MixingInputsOf(params, results, steps)),
      tankDivisions_(params.TankDivisions),
      timeDivisions_(params.TimeDivisions),
      K_(results.K),
      depthRatio_(results.DepthRatio),
      steps_(steps)
{
}

void TProfileAdvance::ResetProfiles()
{
    state_ = TProfileState{};
    coefficientsReady_ = false;
}

void TProfileAdvance::RunTimeSteps(const std::function<void(std::int32_t step)>& afterStep)
{
    std::int32_t step = 0;
    try {
        // A 64-bit counter lets the loop end after step TimeDivisions even for the largest int32.
        for (std::int64_t next = 1; next <= timeDivisions_; ++next) {
            step = static_cast<std::int32_t>(next);
            AdvanceProfile(step);
            if (afterStep) afterStep(step);
        }
    } catch (EMathError& fault) {
        // The fault goes on as it came, marked with the step it ended the run in.
        fault.SetStep(step);
        throw;
    }
}

void TProfileAdvance::AdvanceProfile(std::int32_t step)
{
    layer_ = mixing_.Update(step, state_.Theta());
    const std::int32_t edgeNode = layer_.MixingNodes;
    const std::int32_t nx = tankDivisions_;

    // Once the layer reaches Nx − 1 nothing lies beyond it but the outlet node, which then keeps
    // its last value; the previous terms are left alone. Only the layer's nodes change then.
    if (edgeNode >= nx - 1) {
        double* theta = state_.Theta();
        for (std::int32_t i = 1; i <= edgeNode; ++i) theta[i] = layer_.ThetaMix;
        return;
    }

    SetBoundaryEntries(edgeNode, layer_.ThetaMix);
    UpdateBeyondEdge(edgeNode);
    double* next = state_.ThetaNext();
    for (std::int32_t i = 1; i <= edgeNode; ++i) next[i] = layer_.ThetaMix;
    // Nodes 1 to Nx of the new profile are all written above; the boundary entries carry over as
    // they are, for the mixing layer, the stored profiles and the next step's mirrors.
    const double* theta = state_.Theta();
    for (const std::int32_t i : {-1, 0, nx + 1, nx + 2}) next[i] = theta[i];
    state_.SwapProfiles();
}

void TProfileAdvance::SetBoundaryEntries(std::int32_t edgeNode, double thetaMix)
{
    double* theta = state_.Theta();
    const std::int32_t nx = tankDivisions_;
    // Even mirror about the outlet node: zero gradient at the outlet end. Written before the edge
    // node, so with N = Nx − 2 the mirror keeps the older value of that node.
    theta[nx + 1] = theta[nx - 1];
    theta[nx + 2] = theta[nx - 2];
    // The edge node holds the layer's temperature; the odd mirror about it fixes that value.
    theta[edgeNode] = thetaMix;
    theta[edgeNode - 1] = StoreDouble(2.0L * thetaMix - Extended(theta[edgeNode + 1]));
}

void TProfileAdvance::ComputeStencilCoefficients()
{
    stencil_ = MakeStencil(K_, depthRatio_, steps_.GridStep, steps_.TimeStep);
    coefficientsReady_ = true;
}

void TProfileAdvance::UpdateBeyondEdge(std::int32_t edgeNode)
{
    if (!coefficientsReady_) ComputeStencilCoefficients();
    const std::int32_t first = edgeNode + 1;
    const std::int32_t last = tankDivisions_;
    const TStencilArrays arrays{state_.Theta(), state_.ThetaNext(), state_.DiffusionPrev.data(),
                                state_.AdvectionPrev.data()};
    // Overflow is the only fault the update can meet: every operand is finite and no sum comes
    // near the extended range, so a store overflowed exactly when the stored value is not
    // finite. Checked once the range is done: nothing outside the step's arrays sees the values
    // in between, so the run ends in the same step with the same error.
    if (!UpdateNodeRange(stencil_, arrays, first, last)) throw EOverflow();
}
