// What a comparison with measurements tells its reader, as "key: value" lines: the case's grid and
// diffusivity, then a block per sensor (its RMSE, bias and the midpoint's arrival, measured and
// modelled), the whole RMSE and the outlet's breakthrough. Keys and figures stay as they are for
// scripts; what is left out is in the user's language.
#pragma once

#include <string>

#include "fit/measured_comparison.h"
#include "fit/tank_sampling.h"
#include "model/records/tank_parameters.h"

// `tank` is the case as the comparison ran it. UTF-8, lines end in '\n'.
std::string ComparisonReportLines(const TTankParameters& tank, const TSamplingPlan& plan,
                                  const TMeasuredComparison& comparison);
