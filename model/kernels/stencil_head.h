// The head of an update range: the nodes from the edge of the mixing layer to where the front's
// far tail begins, which the kernel updates without a test of its own per node.
#pragma once

#include <cstdint>

#include "model/kernels/stencil.h"

// A node belongs to the head when every θ of its window lies in [Small, Large) and both of its
// previous terms are normal singles. Then
//  - each θ is a multiple of Small·2^-52, and so is every sum the node forms (rounding to 64 bits
//    keeps that), so a nonzero product is at least c·Small·2^-52 ≥ 2^-125: a normal single;
//  - |sum| ≤ 64·Large keeps every product near 2^120 at most, far from overflow, and θ' far
//    from the double range.
// Small and Large are powers of two, so the high words of |θ|'s bits decide both bounds exactly.
// Zeros are left out (they are rare in the head); that only sends them the slow way.
struct THeadBounds {
    std::int32_t SmallHigh = 1;  // the high words of Small's and Large's bits;
    std::int32_t LargeHigh = 0;  // the default admits no node
};

// The bounds for a stencil whose coefficients are finite and |cD| ≥ 2^-890 (the kernel's
// condition); no node passes when they leave the normal double range.
THeadBounds HeadBounds(const TStencil& stencil);

// The last node of the head that starts at `first` (first − 1 when node `first` is not in it),
// at most `last`. Reads θ[first − 2 .. last + 2] and the previous terms of first .. last.
std::int32_t LastOfHead(const TStencilArrays& arrays, const THeadBounds& bounds, std::int32_t first,
                        std::int32_t last);
