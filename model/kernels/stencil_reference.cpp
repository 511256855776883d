/*
 * Updates nodes by the stencil formula one rounding at a time, in the formula's order, in extended
 * precision. D and A are rounded to single and θ' to double through the checked stores.
 */
#include "model/kernels/stencil_reference.h"

void UpdateNodeReference(const TStencil& stencil, const TStencilArrays& arrays, std::int32_t i)
{
    const double* theta = arrays.Theta;
    // The terms are added left to right, so each partial sum is rounded in that order.
    Extended diffusionSum = -Extended(theta[i - 2]) + 16.0L * theta[i - 1];
    diffusionSum = diffusionSum - 30.0L * theta[i];
    diffusionSum = diffusionSum + 16.0L * theta[i + 1];
    diffusionSum = diffusionSum - theta[i + 2];
    const float diffusion = StoreSingle(stencil.DiffusionCoefficient * diffusionSum);

    Extended advectionSum = Extended(theta[i - 2]) - 8.0L * theta[i - 1];
    advectionSum = advectionSum + 8.0L * theta[i + 1];
    advectionSum = advectionSum - theta[i + 2];
    const float advection = StoreSingle(stencil.AdvectionCoefficient * advectionSum);

    const Extended current = (Extended(diffusion) - advection) * 1.5L;
    // The previous terms are read here, before this step's terms overwrite them below.
    const Extended previous =
        (Extended(arrays.DiffusionPrev[i]) - arrays.AdvectionPrev[i]) * 0.5L;
    const Extended change = (current - previous) * stencil.TimeStep;
    arrays.ThetaNext[i] = StoreDouble(change + theta[i]);
    arrays.DiffusionPrev[i] = diffusion;
    arrays.AdvectionPrev[i] = advection;
}

void UpdateNodeRangeReference(const TStencil& stencil, const TStencilArrays& arrays,
                              std::int32_t first, std::int32_t last)
{
    // Nodes go in ascending order. When a node throws, the nodes before it in the range have
    // already been stored.
    for (std::int32_t i = first; i <= last; ++i) UpdateNodeReference(stencil, arrays, i);
}
