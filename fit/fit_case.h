// The case a fit works on: a folder's ts.dat, as the window would show it and its run read it
// back, so that the fit runs the very tank the engineer's next run will.
#pragma once

#include <filesystem>

#include "model/records/tank_parameters.h"

struct TFitCase {
    TTankParameters Loaded;  // as ts.dat holds it, for writing the fitted diffusivity back
    TTankParameters Read;    // as a run started in the window would read it
};

// Throws EFitCase (fit/diffusivity_fit.h) naming why: no ts.dat, a value the window cannot read
// back, or tank divisions the run refuses.
TFitCase LoadFitCase(const std::filesystem::path& folder);

// The record with the fitted diffusivity, ready for SaveParameters: only the diffusivity changes.
TTankParameters WithFittedDiffusivity(const TFitCase& fitCase, double diffusivity);
