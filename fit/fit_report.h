// What a fit tells its reader: the figures as "key: value" lines, like --check prints them, and
// every reading with its modelled value and residual as CSV.
#pragma once

#include <string>

#include "fit/diffusivity_fit.h"
#include "fit/tank_sampling.h"
#include "model/records/tank_parameters.h"

// `tank` is the case as the fit ran it. Lines end in '\n'.
std::string FitReportLines(const TTankParameters& tank, const TSamplingPlan& plan, const TDiffusivityFit& fit);

// The diffusivity as the window's edit shows it: what a run from the window uses.
std::string DiffusivityAsEdit(double diffusivity);

// Header `line,time_h,t_star,sensor,height_m,measured_degC,modelled_degC,residual_degC`, one row
// per reading in the file's order, CR LF, '.' decimals, numbers that read back to the same value.
std::string ResidualsCsv(const TSamplingPlan& plan, const TDiffusivityFit& fit);
