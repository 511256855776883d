// What a fit leaves for scripts and the window's edit: every reading with its modelled value and
// residual as CSV, and the diffusivity as the edit shows it. Its figures in words are the wording
// module's (wording/fit_report_wording.h).
#pragma once

#include <string>

#include "fit/diffusivity_fit.h"
#include "fit/tank_sampling.h"

// The diffusivity as the window's edit shows it: what a run from the window uses.
std::string DiffusivityAsEdit(double diffusivity);

// Whether the fitted diffusivity, as the edit would show it, may go into the edit.
enum class TEditOffer {
    Offered,
    RoundsToZero,        // the edit's digits make it 0: a run without diffusion, whose front oscillates
    OutsideStableRange,  // the edit's rounding moves it past the range this grid runs stably
};
TEditOffer EditOfferOf(const TDiffusivityFit& fit);

// Header `line,time_h,t_star,sensor,height_m,measured_degC,modelled_degC,residual_degC`, one row
// per reading in the file's order, CR LF, '.' decimals, numbers that read back to the same value.
std::string ResidualsCsv(const TSamplingPlan& plan, const TDiffusivityFit& fit);
