// The case a fit works on: a folder's ts.dat, as the window would show it and its run read it
// back, so that the fit runs the very tank the engineer's next run will.
#pragma once

#include <filesystem>
#include <string>

#include "model/records/tank_parameters.h"

struct TFitCase {
    TTankParameters Loaded;  // as ts.dat holds it, for writing the fitted diffusivity back
    TTankParameters Read;    // as a run started in the window would read it
};

// Throws EFitCase (fit/diffusivity_fit.h) naming why: no ts.dat, a value the window cannot read
// back, or tank divisions the run refuses.
TFitCase LoadFitCase(const std::filesystem::path& folder);

// The same for a record held in memory as `loaded` (as ts.dat would hold it); `file` names it in
// the reasons. Throws EFitCase for a value the window cannot read back or tank or time divisions
// a run cannot step.
TFitCase FitCaseOf(const TTankParameters& loaded, const std::string& file);

// The record with the fitted diffusivity, ready for SaveParameters: only the diffusivity changes.
TTankParameters WithFittedDiffusivity(const TFitCase& fitCase, double diffusivity);
