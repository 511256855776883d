// Why a fit could not use what it was given, in the user's language: a case that cannot be
// fitted, a measurement file that cannot be used, and what the sampling left out.
#pragma once

#include <QString>

#include "fit/diffusivity_fit.h"
#include "fit/measurement_csv.h"
#include "fit/tank_sampling.h"

// One line: "no diffusivity between 1e-06 and 1 m²/h runs stably on this grid (…)".
QString UnfitWords(const TUnfitCase& unfit);

// One line with where it is: "line 3, column 4: "1" beyond the last sensor column of the header row".
QString MeasurementFileWords(const EMeasurementFile& fault);

// One line: "sensor 2.75 (column 2): above the water, 2.5 m deep; its readings are left out".
QString LeftOutWords(const TLeftOut& leftOut, const TSamplingPlan& plan);
