#include "model/diagnostics/input_faults.h"

#include <cmath>

// The checks follow the order in which ComputeInletFigures divides.
TInputFault InletFigureFault(const TTankParameters& params, const TTankResults& partial)
{
    if (std::isnan(partial.Ar_in)) {
        if (params.InletSize == 0) return TInputFault::NoInletSize;
        if (params.InletType != 0 && params.WeirWidth == 0) return TInputFault::NoWeirWidth;
        if (params.FlowRate == 0) return TInputFault::NoFlow;
        return TInputFault::ArInBeyondSingle;
    }
    if (std::isnan(partial.K)) return TInputFault::KBeyondSingle;
    if (std::isnan(partial.DepthRatio)) return TInputFault::DepthRatioBeyondSingle;
    if (std::isnan(partial.LimitTheta)) {
        if (params.InletTemp == params.InitialTemp) return TInputFault::SameTemperatures;
        return TInputFault::LimitThetaBeyondSingle;
    }
    if (params.TimeDivisions == 0) return TInputFault::NoTimeDivisions;
    return TInputFault::GridStepBeyondSingle;
}
