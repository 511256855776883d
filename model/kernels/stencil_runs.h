// The node arithmetic of the update in its two forms: runs of regular nodes, the common case, and
// single nodes of any values. Both store exactly the bits of UpdateNodeReference, unchecked.
#pragma once

#include <cstdint>

#include "model/kernels/stencil.h"

// What a run of regular nodes needs besides the arrays: 8θ[j] and 16θ[j] as doubles for nodes
// first − 1 to last + 1 (indexed by node, like Theta), and dt/2.
struct TRegularRun {
    const double* EightTheta;
    const double* SixteenTheta;
    float HalfTimeStep;  // exactly dt/2
};

// A node is regular when its products K/(12dz²)·(…) and DepthRatio/(12dz)·(…) stay below 2^127
// in magnitude (judged on their values rounded to double) and are finite: then no single it
// stores overflows, 8θ and 16θ of its neighbours did not overflow (they would have made a product
// infinite), and the exact rewrites
//   16θ formed in double;  ((D − A)·1.5 − (Dp − Ap)·0.5)·dt = ((D − A)·3 − (Dp − Ap))·(dt/2)
// (every intermediate of the right side is exactly twice the one on the left) leave sixteen
// roundings per node. Singles below the normal range, stored or read, never pass through the
// floating-point unit as singles.
//
// Updates the nodes from `first` on while they are regular and returns the first node it left
// untouched: an irregular one, or last + 1.
std::int32_t UpdateRegularRun(const TStencil& stencil, const TRegularRun& run,
                              const TStencilArrays& arrays, std::int32_t first, std::int32_t last);

// The same in plain C++: the fallback where the assembly kernel is not built, and its yardstick.
std::int32_t UpdateRegularRunPortable(const TStencil& stencil, const TRegularRun& run,
                                      const TStencilArrays& arrays, std::int32_t first,
                                      std::int32_t last);

// Nodes first to last known in advance to be regular, with every product zero or a normal single
// and normal singles as previous terms (the head of UpdateNodeRange): UpdateRegularRun's
// arithmetic without any test per node. Where the assembly kernel is not built, UpdateRegularRun
// and UpdateAnyNode themselves.
void UpdateHeadRun(const TStencil& stencil, const TRegularRun& run, const TStencilArrays& arrays,
                   std::int32_t first, std::int32_t last);

// Node i of any values, literally as the formula reads; singles below the normal range are
// rounded and read back without the unit seeing a subnormal single. Returns whether every value
// it stored is finite.
bool UpdateAnyNode(const TStencil& stencil, const TStencilArrays& arrays, std::int32_t i);
