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

// A node is regular when its previous terms are not subnormal singles and its products
// K/(12dz²)·(…) and DepthRatio/(12dz)·(…) are zero or lie between 2^-126 and 2^127 in magnitude
// (judged on their values rounded to double, which keep clear of both bounds). Then no single it
// stores or reads is subnormal or infinite, 8θ and 16θ of its neighbours did not overflow, and
// the exact rewrites
//   16θ formed in double;  ((D − A)·1.5 − (Dp − Ap)·0.5)·dt = ((D − A)·3 − (Dp − Ap))·(dt/2)
// (every intermediate of the right side is exactly twice the one on the left) leave sixteen
// roundings per node.
//
// Updates the nodes from `first` on while they are regular and returns the first node it left
// untouched: an irregular one, or last + 1.
std::int32_t UpdateRegularRun(const TStencil& stencil, const TRegularRun& run,
                              const TStencilArrays& arrays, std::int32_t first, std::int32_t last);

// The same in plain C++: the fallback where the assembly kernel is not built, and its yardstick.
std::int32_t UpdateRegularRunPortable(const TStencil& stencil, const TRegularRun& run,
                                      const TStencilArrays& arrays, std::int32_t first,
                                      std::int32_t last);

struct TNodeOutcome {
    bool Finite;   // every value the node stored is finite
    bool Regular;  // the node met no subnormal single: the kernel could have taken it
};

// Node i of any values, literally as the formula reads; singles below the normal range are
// rounded and read back without the unit seeing a subnormal single.
TNodeOutcome UpdateAnyNode(const TStencil& stencil, const TStencilArrays& arrays, std::int32_t i);

// UpdateAnyNode from `first` on until a node turns out regular (that node included): where the
// kernel stops, the nodes after it are likely irregular too. Returns the node after the last one
// it updated; clears `finite` when a stored value is not.
std::int32_t UpdateIrregularRun(const TStencil& stencil, const TStencilArrays& arrays,
                                std::int32_t first, std::int32_t last, bool& finite);
