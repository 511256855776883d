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
    std::string why;
    if (!LoadParameters(fitCase.Loaded, [&why](const std::string& line) { why = line; }, folder))
        throw EFitCase(ParameterFileIn(folder).string() + " cannot be read" + (why.empty() ? "" : " (" + why + ")"));
    try {
        fitCase.Read = ReadBackAsShown(fitCase.Loaded);
    } catch (const EConvertError& error) {
        throw EFitCase(ParameterFileIn(folder).string() + ": " + error.Message());
    }
    if (fitCase.Read.TankDivisions < 1 || fitCase.Read.TankDivisions > kMaxTankDivisions)
        throw EFitCase(ParameterFileIn(folder).string() + ": TankDivisions " + std::to_string(fitCase.Read.TankDivisions) +
                       " cannot be run; 1 to 1000 can");
    if (fitCase.Read.TimeDivisions < 1)
        throw EFitCase(ParameterFileIn(folder).string() + ": TimeDivisions " + std::to_string(fitCase.Read.TimeDivisions) +
                       " takes no time step");
    return fitCase;
}

TTankParameters WithFittedDiffusivity(const TFitCase& fitCase, double diffusivity)
{
    TTankParameters record = fitCase.Loaded;
    record.Diffusivity = static_cast<float>(diffusivity);
    return record;
}
