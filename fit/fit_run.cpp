#include "fit/fit_run.h"

#include "model/diagnostics/recommended_grid.h"

namespace {

// How far above the typed diffusivity the recommended grid holds at first, and how much further
// each new attempt reaches when the best fit still sits at the grid's stability limit.
constexpr float kFirstHeadroom = 2;
constexpr float kFurtherHeadroom = 4;
constexpr int kGridAttempts = 4;

}  // namespace

TFitRun RunFit(const std::filesystem::path& measurementFile, const std::filesystem::path& caseFolder,
               const TFitOptions& options, std::stop_token stop, const TFitProgress& progress)
{
    const TMeasurements measurements = ReadMeasurementFile(measurementFile);
    TFitRun run;
    run.Case = LoadFitCase(caseFolder);
    run.AutoGrid = options.AutoGrid;
    if (!options.AutoGrid) {
        run.Plan = PlanSampling(run.Case.Read, measurements);
        run.Fit = FitDiffusivity(run.Case.Read, run.Plan, options, std::move(stop), progress);
        return run;
    }
    // The grid resolves the typed diffusivity and holds stable some way above it, so that the
    // search can pass it; where the best fit still sits at the stability limit, the grid is made to
    // hold further up and the fit tried again.
    const TTankParameters typed = run.Case.Read;
    float stableUpTo = kFirstHeadroom * typed.Diffusivity;
    for (int attempt = 1;; ++attempt) {
        const TGridRecommendation grid = RecommendGrid(typed, stableUpTo);
        run.GridRecommended = grid.Found();
        run.Case.Read = WithRecommendedGrid(typed, grid);
        run.Plan = PlanSampling(run.Case.Read, measurements);
        run.Fit = FitDiffusivity(run.Case.Read, run.Plan, options, stop, progress);
        const bool pressesUp = run.Fit.Fit.Edge == TFitEdge::StabilityLimit && run.Fit.Fit.AtHighEnd;
        if (!grid.Found() || !pressesUp || attempt == kGridAttempts) return run;
        stableUpTo *= kFurtherHeadroom;
    }
}
