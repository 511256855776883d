// The advection–diffusion update of a range of nodes, the time loop's inner loop.
#pragma once

#include <cstdint>

#include "platform/checked_math.h"

struct TStencil {
    Extended DiffusionCoefficient = 0;  // K/(12·dz²)
    Extended AdvectionCoefficient = 0;  // DepthRatio/(12·dz)
    float TimeStep = 0;
};

// The coefficients of a run, worked out once in extended precision: K/((12·dz)·dz) and
// DepthRatio/(12·dz). Throws what Divide throws.
TStencil MakeStencil(float k, float depthRatio, float gridStep, float timeStep);

// What a node update reads and writes: node i reads Theta[i − 2] to Theta[i + 2] and its own
// previous terms, and writes ThetaNext[i] and its new terms over the previous ones.
struct TStencilArrays {
    const double* Theta;
    double* ThetaNext;
    float* DiffusionPrev;
    float* AdvectionPrev;
};

// For every node i, from the profile at the start of the step:
//   D = K/(12dz²) · (−θ[i−2] + 16θ[i−1] − 30θ[i] + 16θ[i+1] − θ[i+2])
//   A = DepthRatio/(12dz) · (θ[i−2] − 8θ[i−1] + 8θ[i+1] − θ[i+2])
//   θ'[i] = ((D − A)·1.5 − (D_prev − A_prev)·0.5)·dt + θ[i]
// every operation in extended precision, D and A rounded to single before they are combined,
// θ' to double.

// Updates nodes first to last (1 <= first, last <= 1000), from Theta alone: ranges can be updated
// in any order. Stores unchecked and returns whether every value it stored is finite, i.e. no
// store overflowed (every value it reads being finite).
[[nodiscard]] bool UpdateNodeRange(const TStencil& stencil, const TStencilArrays& arrays,
                                   std::int32_t first, std::int32_t last);
