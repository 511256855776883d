// The node arithmetic of the update in its two forms: runs of regular nodes, the common case, and
// single nodes of any values. Both store exactly the bits of UpdateNodeReference, unchecked.
#pragma once

#include <cstdint>

#include "model/stencil.h"

// What a run of regular nodes needs besides the arrays: 8θ[j] and 16θ[j] as doubles for nodes
// first − 1 to last + 1 (indexed by node, like Theta), and dt/2.
struct TRegularRun {
    const double* EightTheta;
    const double* SixteenTheta;
    float HalfTimeStep;  // exactly dt/2
};

// A node is regular when no product of a coefficient and a sum it forms can fall below the
// normal single range unless it is zero, its previous terms are not subnormal singles, and every
// θ it reads has |θ| < 2^1019 (so 16θ is exact in double). Then, with the exact rewrites
//   16θ formed in double;  ((D − A)·1.5 − (Dp − Ap)·0.5)·dt = ((D − A)·3 − (Dp − Ap))·(dt/2)
// (every intermediate of the right side is exactly twice the one on the left), the update needs
// sixteen roundings and touches no subnormal single.
void UpdateRegularRun(const TStencil& stencil, const TRegularRun& run,
                      const TStencilArrays& arrays, std::int32_t first, std::int32_t last);

// The same in plain C++: the fallback where the assembly kernel is not built, and its yardstick.
void UpdateRegularRunPortable(const TStencil& stencil, const TRegularRun& run,
                              const TStencilArrays& arrays, std::int32_t first, std::int32_t last);

// Node i of any values, literally as the formula reads; singles below the normal range are
// rounded and read back with integer operations.
void UpdateAnyNode(const TStencil& stencil, const TStencilArrays& arrays, std::int32_t i);
