// One fit from files to figures: the measurement file, the case folder's ts.dat, the sampling
// plan and the search, for the command line and the window alike.
#pragma once

#include <filesystem>
#include <stop_token>

#include "fit/diffusivity_fit.h"
#include "fit/fit_case.h"
#include "fit/measurement_csv.h"
#include "fit/tank_sampling.h"

struct TFitRun {
    TFitCase Case;               // Case.Read holds the grid the fit ran on
    bool AutoGrid = false;       // the recommended grid was asked for
    bool GridRecommended = false;  // ... and the fit ran on it (the diagnostics knew one): the
                                   // fewest divisions that resolve the typed diffusivity and stay
                                   // fine up to a few times it (further where the fit pressed on)
    TSamplingPlan Plan;
    TDiffusivityFit Fit;
};

// Throws EMeasurementFile for a measurement file that cannot be used, EFitCase for a case that
// cannot be fitted, EFitCancelled when stopped.
TFitRun RunFit(const std::filesystem::path& measurementFile, const std::filesystem::path& caseFolder,
               const TFitOptions& options, std::stop_token stop = {}, const TFitProgress& progress = nullptr);
