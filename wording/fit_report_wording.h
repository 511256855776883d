// What a fit tells its reader, as "key: value" lines like --check prints them: the keys, the
// figures and the names of edges and grids stay as they are for scripts; what is left out, the
// remedy, the finding and why the finer grid was not fitted are in the user's language.
#pragma once

#include <string>

#include "fit/diffusivity_fit.h"
#include "fit/tank_sampling.h"
#include "model/records/tank_parameters.h"

// `tank` is the case as the fit ran it. UTF-8, lines end in '\n'.
std::string FitReportLines(const TTankParameters& tank, const TSamplingPlan& plan, const TDiffusivityFit& fit);
