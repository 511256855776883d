#include "fit/fit_case.h"

#include <string>
#include <vector>

#include "command/input_phase.h"
#include "files/parameter_file.h"
#include "fit/diffusivity_fit.h"
#include "model/records/tank_results.h"
#include "platform/errors.h"

TFitCase LoadFitCase(const std::filesystem::path& folder)
{
    TFitCase fitCase;
    TUnfitCase unfit;
    unfit.File = ParameterFileIn(folder).string();
    const auto refuse = [&unfit](TUnfitReason reason) {
        unfit.Reason = reason;
        return EFitCase(unfit);
    };
    if (!LoadParameters(fitCase.Loaded, [&unfit](const std::string& line) { unfit.Detail = line; }, folder))
        throw refuse(TUnfitReason::CaseUnreadable);
    try {
        fitCase.Read = ReadBackAsShown(fitCase.Loaded);
    } catch (const EConvertError& error) {
        unfit.Detail = error.Message();
        throw refuse(TUnfitReason::ValueUnreadable);
    }
    unfit.TankDivisions = fitCase.Read.TankDivisions;
    unfit.TimeDivisions = fitCase.Read.TimeDivisions;
    if (fitCase.Read.TankDivisions < 1 || fitCase.Read.TankDivisions > kMaxTankDivisions)
        throw refuse(TUnfitReason::TankDivisionsNotRun);
    if (fitCase.Read.TimeDivisions < 1) throw refuse(TUnfitReason::NoTimeStep);
    return fitCase;
}

TTankParameters WithFittedDiffusivity(const TFitCase& fitCase, double diffusivity)
{
    TTankParameters record = fitCase.Loaded;
    record.Diffusivity = static_cast<float>(diffusivity);
    return record;
}
