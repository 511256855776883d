// Where the diagnostics draw their lines. Each figure was read off real runs of the model:
// `bench/diagnostics_table` prints the table of hand-picked runs, and with `--sweep 30000 11`
// runs random figures (Ar_in 0.001 to 100, K 0.01 to 100, DepthRatio 5 to 500, both inlets,
// 10 to 1000 tank divisions, Courant numbers 0.02 to 3) and buckets them; the numbers below are
// from that sweep.
#pragma once

// θ may leave 0…1 by this much before a profile counts as unphysical: 1 % of the span between
// tank and inlet water.
constexpr double kThetaTolerance = 0.01;

// θ beyond −0.1…1.1: the profile is swamped by the scheme's artefacts and shows nothing of the
// tank. Only a run that ends in an error or comes out this far is called "will fail".
constexpr double kSwampedTheta = 0.1;

// Cell Péclet number DepthRatio·dz/K up to which fronts stay clean. Of the runs whose growth
// stayed quiet, none up to Pe 2 left 0…1 by more than 0.0013 (2353 runs) and none up to 2.4 by
// more than 0.0096; from 2.4 to 10 about one in a hundred overshot (17 of 1612, up to 0.03),
// beyond 10 half of them, by up to 1.5.
constexpr double kPecletLimit = 2.0;

// Growth of the fastest-growing wave over the updating steps, in decades. Of the runs with Pe within
// its limit, up to 0.5 decade (×3) none left 0…1 by more than 0.0013; from 0.5 to 1 decade (up
// to ×10) the 3 runs left it by up to 0.061: small ripples. From 1 to 4 decades 11 of 29 came out
// beyond −0.1…1.1, from 4 to 12 decades 79 of 85: unreliable, but some still show the tank, and
// over every Pe a run of 9.6 decades (×4·10^9) completed within −0.1…1.1 (9.7 in 40000 runs with
// seed 7). Beyond 12 decades all 7386 runs ended in an overflow or came out beyond −0.1…1.1 (all
// 9832 with seed 7): only there is a run called swamped, a failure.
constexpr double kQuietGrowthDecades = 0.5;
constexpr double kUnreliableGrowthDecades = 1.0;
constexpr double kSwampedGrowthDecades = 12.0;

// A run overflows when a stencil term passes the single-precision range. The fastest wave grows
// from a seed that can be very small and may run out of the water column before it gets far,
// so an overflow is only foretold with a wide margin: at least half a decade per step (|g| ≥ 3.2)
// and the growth plus the decades of the largest term per unit θ (64·K/(12dz²) + 18·DR/(12dz))
// at least 80. Of such runs the highest that did not overflow reached 58.8, the lowest that did
// 43.3.
constexpr double kOverflowStepDecades = 0.5;
constexpr double kOverflowDecades = 80;

// Node-to-node swing at the outlet: successive differences that alternate in sign over the last
// nodes, each at least this large.
constexpr double kOutletSwing = 0.02;
constexpr int kOutletSwingNodes = 5;
