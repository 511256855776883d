// The sentences that name the input behind a fault before the time loop.
#pragma once

#include <string>

#include "model/records/tank_parameters.h"
#include "model/records/tank_results.h"

// `partial` holds the figures that ComputeInletFigures stored before it faulted, NaN for the
// ones it did not reach; the fault came from the first of them that is NaN, or from dt/dz.
std::string InletFigureFault(const TTankParameters& params, const TTankResults& partial);
