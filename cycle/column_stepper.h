// One phase's water column stepped in time, in the phase's working frame: node 0 is the end the
// water enters (the case's inlet end while standing), node Nx the other. Three kinds: a charge by
// the mixing law, an inflow outside it, and standing water.
#pragma once

#include <cstdint>
#include <memory>

#include "model/mixing_layer.h"
#include "model/profile_advance.h"
#include "model/profile_state.h"
#include "model/kernels/stencil.h"

class TColumnStepper {
public:
    virtual ~TColumnStepper() = default;
    // Step j of the phase, from 1.
    virtual void Step(std::int32_t step) = 0;
    // Nodes 0 to Nx between two steps; what acts on the water besides the flow (losses, the
    // convective adjustment) may change them.
    virtual double* Profile() = 0;
    // The mixing layer's nodes N of the last step (nodes 0 to N hold the layer); -1 without a layer.
    virtual std::int32_t LayerNodes() const { return -1; }
    virtual const TMixingLayer* LastLayer() const { return nullptr; }
    // The node the water leaves at: the far end `nx`, but for ports inside the tank.
    virtual std::int32_t OutletNode(std::int32_t nx) const { return nx; }
};

// A charge by the mixing law, through the run's own advance: `theta` on the phase's scale (0 the
// water at the entering end when the phase starts, 1 the entering water), nodes 0 to Nx.
std::unique_ptr<TColumnStepper> MixingLawCharge(const TMixingInputs& mixing, float k, TStepSizes steps,
                                                const double* theta);

// Water entering outside the mixing law: it takes the entering end's node, with the fourth-order
// advection–diffusion beyond it (the end node fixed at `inletTheta` by the odd mirror about it) and
// the outlet's even mirror; the convective adjustment that follows each step carries it to its level.
std::unique_ptr<TColumnStepper> InflowOutsideTheLaw(const TStencil& stencil, std::int32_t nx, double inletTheta,
                                                    const double* theta);

// Standing water: diffusion alone on every node 0 to Nx, with even mirrors about both end nodes
// (zero gradient at the lid and the floor).
std::unique_ptr<TColumnStepper> StandingWater(const TStencil& stencil, std::int32_t nx, const double* theta);
