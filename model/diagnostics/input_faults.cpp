#include "model/diagnostics/input_faults.h"

#include <cmath>

namespace {

std::string InletSizeName(const TTankParameters& params)
{
    return params.InletType == 0 ? "InletSize (pipe diameter)" : "InletSize (weir height)";
}

}  // namespace

// The checks follow the order in which ComputeInletFigures divides.
std::string InletFigureFault(const TTankParameters& params, const TTankResults& partial)
{
    if (std::isnan(partial.Ar_in)) {
        if (params.InletSize == 0) return InletSizeName(params) + " is 0: the inlet velocity divides by it";
        if (params.InletType != 0 && params.WeirWidth == 0) return "WeirWidth is 0: the inlet velocity divides by it";
        if (params.FlowRate == 0) return "FlowRate is 0: no water enters, Ar_in divides by the zero velocity";
        return "Ar_in lies beyond the single-precision range: check FlowRate, " + InletSizeName(params) +
               (params.InletType != 0 ? ", WeirWidth" : "") + " and the temperatures";
    }
    if (std::isnan(partial.K)) return "K lies beyond the single-precision range: check Diffusivity, TankVolume and FlowRate";
    if (std::isnan(partial.DepthRatio)) return "DepthRatio lies beyond the single-precision range: check WaterDepth";
    if (std::isnan(partial.LimitTheta)) {
        if (params.InletTemp == params.InitialTemp)
            return "InletTemp equals InitialTemp: θ has no scale (LimitTheta divides by their difference)";
        return "LimitTheta lies beyond the single-precision range: check LimitTemp";
    }
    if (params.TimeDivisions == 0) return "TimeDivisions is 0: the time step divides by it";
    return "dz lies beyond the single-precision range: check WaterDepth and InletSize";
}
