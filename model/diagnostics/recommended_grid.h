// The grid the diagnostics recommend for a case: the fewest tank divisions whose fronts are
// resolved (cell Péclet number within its limit), and with them the fewest time divisions on which
// the scheme analysis finds the run fine (stable, quiet, its mixing layer clear of a fault). Facts
// only; the typed grid is the user's, and a run uses it unless asked otherwise.
#pragma once

#include <cstdint>

#include "model/diagnostics/scheme_analysis.h"
#include "model/records/tank_parameters.h"

enum class TGridOutcome {
    Found,
    InputsFault,         // an input other than the grid faults or makes the figures meaningless (Fault names it)
    BeyondFinestGrid,    // no tank divisions up to the limit resolve the fronts (Pe at the limit in PecletAtFinest)
    NoFineTimeDivisions, // resolving grids exist, but none of them is fine at any time divisions
};

struct TGridRecommendation {
    TGridOutcome Outcome = TGridOutcome::InputsFault;
    std::int32_t TankDivisions = 0;  // for Found
    std::int32_t TimeDivisions = 0;
    TInputFault Fault = TInputFault::None;  // for InputsFault
    double PecletAtFinest = 0;              // for BeyondFinestGrid

    bool Found() const { return Outcome == TGridOutcome::Found; }
};

// From the inputs other than the grid, as a run reads them; the typed grid is not looked at.
// `stableUpTo` > 0: the grid must also be fine for that diffusivity (m²/h) in place of the typed
// one, so that runs of any diffusivity between them hold on it (what a fit searching beyond the
// typed diffusivity needs): the tank divisions still resolve the typed one.
TGridRecommendation RecommendGrid(const TTankParameters& params, float stableUpTo = 0);

// `params` with the recommended grid, where one was found; unchanged otherwise.
TTankParameters WithRecommendedGrid(const TTankParameters& params, const TGridRecommendation& grid);
