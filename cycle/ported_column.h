// Water entering and leaving through ports inside the tank, at heights of their own: the flow
// runs between the two ports only, the water beyond either stands and diffuses, and the entering
// water goes where its buoyancy takes it (the convective adjustment after each step mixes it with
// the water it rises or sinks through until it meets water as light or as heavy as itself).
#pragma once

#include <cstdint>
#include <memory>

#include "cycle/column_stepper.h"
#include "cycle/cycle_settings.h"

// In the phase's working frame (node 0 the end the water would enter without ports): the water
// enters at node `entering` with `inletTheta` and leaves at node `leaving`; nodes 0 … nx with
// `shares` of the depth (NodeShares), the diffusion figure `k` over the grid step `dz`, `dt` the
// step in the phase's dimensionless time (one tank volume per unit). First-order upwind advection
// between the ports and second-order diffusion everywhere, with zero gradient at the lid and the
// floor, each step split into as many substeps as keep them stable.
std::unique_ptr<TColumnStepper> PortedColumn(std::int32_t nx, std::int32_t entering, std::int32_t leaving,
                                             double inletTheta, double k, double dz, double dt,
                                             const std::vector<double>& shares, const double* theta);

// The measured supply driving a ported column: at step j (from 1) of `stepHours` after `startHours`,
// the flow as a share of `phaseFlowM3PerH` and the entering water on the scale `scale`
// (θ = (T − OffsetDegC) / SpanK), each taken at the step's middle.
struct TPortedSupply {
    const TMeasuredSeries* FlowM3PerH = nullptr;  // none: the phase's flow
    const TMeasuredSeries* InletDegC = nullptr;   // none: the phase's inlet temperature
    double StartHours = 0;
    double StepHours = 0;
    double PhaseFlowM3PerH = 1;
    double OffsetDegC = 0;
    double SpanK = 1;
};

std::unique_ptr<TColumnStepper> PortedColumn(std::int32_t nx, std::int32_t entering, std::int32_t leaving,
                                             double inletTheta, double k, double dz, double dt,
                                             const std::vector<double>& shares, const double* theta,
                                             const TPortedSupply& supply);
