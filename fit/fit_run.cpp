#include "fit/fit_run.h"

TFitRun RunFit(const std::filesystem::path& measurementFile, const std::filesystem::path& caseFolder,
               const TFitOptions& options, std::stop_token stop, const TFitProgress& progress)
{
    const TMeasurements measurements = ReadMeasurementFile(measurementFile);
    TFitRun run;
    run.Case = LoadFitCase(caseFolder);
    run.Plan = PlanSampling(run.Case.Read, measurements);
    run.Fit = FitDiffusivity(run.Case.Read, run.Plan, options, std::move(stop), progress);
    return run;
}
