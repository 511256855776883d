#include "cycle/column_stepper.h"

#include "model/kernels/stencil_reference.h"
#include "platform/checked_math.h"

namespace {

class TMixingLawCharge final : public TColumnStepper {
public:
    TMixingLawCharge(const TMixingInputs& mixing, float k, TStepSizes steps, const double* theta)
        : advance_(std::make_unique<TProfileAdvance>(mixing, k, steps, 0))
    {
        advance_->StartFrom(theta);
    }

    void Step(std::int32_t step) override
    {
        advance_->AdvanceProfile(step);
        // Node 0 lies in the layer, but the advance carries nodes 1 to Nx only (a layer without
        // nodes makes it the edge node itself): it takes the layer's temperature here.
        const std::int32_t n = advance_->LastMixingLayer().MixingNodes;
        double* theta = advance_->CurrentProfile();
        if (n >= 1) theta[0] = theta[1];
    }

    double* Profile() override { return advance_->CurrentProfile(); }
    std::int32_t LayerNodes() const override { return advance_->LastMixingLayer().MixingNodes; }
    const TMixingLayer* LastLayer() const override { return &advance_->LastMixingLayer(); }

private:
    std::unique_ptr<TProfileAdvance> advance_;
};

// What the two steppers of their own share: the two profiles and the previous terms, started
// from a profile with the previous terms zero, as a run's first step.
class TOwnColumn : public TColumnStepper {
public:
    TOwnColumn(const TStencil& stencil, std::int32_t nx, const double* theta)
        : state_(std::make_unique<TProfileState>()), stencil_(stencil), nx_(nx)
    {
        double* current = state_->Theta();
        for (std::int32_t i = 0; i <= nx; ++i) current[i] = theta[i];
    }
    double* Profile() override { return state_->Theta(); }

protected:
    TStencilArrays Arrays()
    {
        return {state_->Theta(), state_->ThetaNext(), state_->DiffusionPrev.data(), state_->AdvectionPrev.data()};
    }
    void UpdateRange(std::int32_t first, std::int32_t last)
    {
        if (!UpdateNodeRange(stencil_, Arrays(), first, last)) throw EOverflow();
    }
    void MirrorAboutOutlet()
    {
        double* theta = state_->Theta();
        theta[nx_ + 1] = theta[nx_ - 1];
        theta[nx_ + 2] = theta[nx_ - 2];
    }

    std::unique_ptr<TProfileState> state_;
    TStencil stencil_;
    std::int32_t nx_;
};

class TInflowOutsideTheLaw final : public TOwnColumn {
public:
    TInflowOutsideTheLaw(const TStencil& stencil, std::int32_t nx, double inletTheta, const double* theta)
        : TOwnColumn(stencil, nx, theta), inletTheta_(inletTheta)
    {
    }

    void Step(std::int32_t) override
    {
        double* theta = state_->Theta();
        MirrorAboutOutlet();
        theta[0] = inletTheta_;
        theta[-1] = StoreDouble(2.0L * inletTheta_ - Extended(theta[1]));
        UpdateRange(1, nx_);
        state_->ThetaNext()[0] = inletTheta_;
        state_->SwapProfiles();
    }

private:
    double inletTheta_;
};

class TStandingWater final : public TOwnColumn {
public:
    using TOwnColumn::TOwnColumn;

    void Step(std::int32_t) override
    {
        double* theta = state_->Theta();
        MirrorAboutOutlet();
        theta[-1] = theta[1];
        // Node 0 reads two nodes beyond the end, which the profile has no room for: its window,
        // mirrored, goes through the plain form of the same update.
        double window[5] = {theta[2], theta[1], theta[0], theta[1], theta[2]};
        double endNext = 0;
        const TStencilArrays end{window + 2, &endNext, state_->DiffusionPrev.data(), state_->AdvectionPrev.data()};
        UpdateNodeReference(stencil_, end, 0);
        UpdateRange(1, nx_);
        state_->ThetaNext()[0] = endNext;
        state_->SwapProfiles();
    }
};

}  // namespace

std::unique_ptr<TColumnStepper> MixingLawCharge(const TMixingInputs& mixing, float k, TStepSizes steps, const double* theta)
{
    return std::make_unique<TMixingLawCharge>(mixing, k, steps, theta);
}

std::unique_ptr<TColumnStepper> InflowOutsideTheLaw(const TStencil& stencil, std::int32_t nx, double inletTheta,
                                                    const double* theta)
{
    return std::make_unique<TInflowOutsideTheLaw>(stencil, nx, inletTheta, theta);
}

std::unique_ptr<TColumnStepper> StandingWater(const TStencil& stencil, std::int32_t nx, const double* theta)
{
    return std::make_unique<TStandingWater>(stencil, nx, theta);
}
