/*
 * Turns a case folder's ts.dat, or a record already in memory, into the pair a fit runs on: the
 * record as stored and as a window run reads it back. Any case the fit cannot use is refused here
 * with EFitCase, before any run. LoadFitCase reads the file and passes the record on to FitCaseOf,
 * which does the read-back and the grid checks.
 */
#include "fit/fit_case.h"

#include <string>
#include <vector>

#include "command/input_phase.h"
#include "files/parameter_file.h"
#include "fit/diffusivity_fit.h"
#include "model/records/tank_results.h"
#include "platform/errors.h"

namespace {

// Takes the record by value, so a caller can fill one TUnfitCase and throw it with any reason.
EFitCase UnfitFor(TUnfitCase unfit, TUnfitReason reason)
{
    unfit.Reason = reason;
    return EFitCase(std::move(unfit));
}

}  // namespace

TFitCase LoadFitCase(const std::filesystem::path& folder)
{
    TTankParameters loaded;
    TUnfitCase unfit;
    unfit.File = ParameterFileIn(folder).string();
    // Each message from the reader overwrites Detail, so a failed load reports the last one.
    if (!LoadParameters(loaded, [&unfit](const std::string& line) { unfit.Detail = line; }, folder))
        throw UnfitFor(unfit, TUnfitReason::CaseUnreadable);
    return FitCaseOf(loaded, unfit.File);
}

TFitCase FitCaseOf(const TTankParameters& loaded, const std::string& file)
{
    TFitCase fitCase;
    fitCase.Loaded = loaded;
    TUnfitCase unfit;
    unfit.File = file;
    try {
        fitCase.Read = ReadBackAsShown(fitCase.Loaded);
    } catch (const EConvertError& error) {
        unfit.Detail = error.Message();
        throw UnfitFor(unfit, TUnfitReason::ValueUnreadable);
    }
    // Set before the checks so that both refusals below report the divisions that were read.
    unfit.TankDivisions = fitCase.Read.TankDivisions;
    unfit.TimeDivisions = fitCase.Read.TimeDivisions;
    if (fitCase.Read.TankDivisions < 1 || fitCase.Read.TankDivisions > kMaxTankDivisions)
        throw UnfitFor(unfit, TUnfitReason::TankDivisionsNotRun);
    if (fitCase.Read.TimeDivisions < 1) throw UnfitFor(unfit, TUnfitReason::NoTimeStep);
    return fitCase;
}

TTankParameters WithFittedDiffusivity(const TFitCase& fitCase, double diffusivity)
{
    TTankParameters record = fitCase.Loaded;
    record.Diffusivity = static_cast<float>(diffusivity);
    return record;
}
