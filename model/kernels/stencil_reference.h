// The node update written plainly: one operation per rounding in the order of the formula, every
// store checked. The yardstick the fast update is tested and timed against.
#pragma once

#include <cstdint>

#include "model/kernels/stencil.h"

// Node i; throws EOverflow when D, A or θ' leaves its range, before storing anything of the node.
void UpdateNodeReference(const TStencil& stencil, const TStencilArrays& arrays, std::int32_t i);

void UpdateNodeRangeReference(const TStencil& stencil, const TStencilArrays& arrays,
                              std::int32_t first, std::int32_t last);
