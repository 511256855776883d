// Where the diagnostics draw their lines. Each figure was read off real runs of the model: the
// table printed by bench/diagnostics_table, and wider sweeps of the same kind over Ar_in, K,
// DepthRatio and both grids.
#pragma once

// θ may leave 0…1 by this much before a profile counts as unphysical: 1 % of the span between
// tank and inlet water.
constexpr double kThetaTolerance = 0.01;

// Cell Péclet number DepthRatio·dz/K up to which fronts stay clean. Up to 2.2 no stable run left
// 0…1 by more than 0.009; from 2.4 on single runs overshoot by 0.01 to 0.04, beyond 6 a third of
// them by far more.
constexpr double kPecletLimit = 2.0;

// Growth of the fastest-growing wave over the updating steps, in decades. Up to 1 decade no run
// with a resolved grid left 0…1; up to 0.5 decade is no concern; beyond 1 decade most runs did.
constexpr double kQuietGrowthDecades = 0.5;
constexpr double kUnstableGrowthDecades = 1.0;

// A run overflows when a stencil term passes the single-precision range. The fastest wave grows
// from a seed that can be very small and may run out of the water column before it gets far,
// so an overflow is only foretold with a wide margin: at least half a decade per step (|g| ≥ 3.2)
// and the growth times the largest term per unit θ beyond 10^80. No run above both lines stayed
// in range; the highest that did reached 10^59.
constexpr double kOverflowStepDecades = 0.5;
constexpr double kOverflowDecades = 80;

// Node-to-node swing at the outlet: successive differences that alternate in sign over the last
// nodes, each at least this large.
constexpr double kOutletSwing = 0.02;
constexpr int kOutletSwingNodes = 5;
