/*
 * Traces a fault found before the time loop back to the inputs. InletFigureFault looks for the
 * first inlet figure that ComputeInletFigures left as NaN. For that figure it tests the inputs
 * that are zero before calling the result out of single range. FaultingInputs then lists the form
 * inputs behind a fault, or none.
 */
#include "model/diagnostics/input_faults.h"

#include <cmath>

// The checks follow the order in which ComputeInletFigures divides.
TInputFault InletFigureFault(const TTankParameters& params, const TTankResults& partial)
{
    if (std::isnan(partial.Ar_in)) {
        // Zero inputs are tested before ArInBeyondSingle. With Ar_in NaN and InletSize 0, the size
        // is named even if the flow is also 0.
        if (params.InletSize == 0) return TInputFault::NoInletSize;
        // Only a non-zero inlet type reads the weir width.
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
    // With all four figures known, the fault lies in dt or dz. When TimeDivisions is 0, it is put
    // down to the missing time divisions.
    if (params.TimeDivisions == 0) return TInputFault::NoTimeDivisions;
    return TInputFault::GridStepBeyondSingle;
}

std::vector<TInputField> FaultingInputs(const TTankParameters& p, TInputFault fault)
{
    using F = TInputField;
    std::vector<TInputField> inputs;
    // The negative-sign cases can name several inputs or none. A NegativeK with both flow and
    // diffusivity negative lists both, in the order the checks run.
    const auto ifNegative = [&inputs](F field, float value) {
        if (value < 0) inputs.push_back(field);
    };
    switch (fault) {
    case TInputFault::TankDivisionsAboveLimit:
    case TInputFault::TankDivisionsBelowZero:
    case TInputFault::NoTankDivisions: return {F::TankDivisions};
    case TInputFault::NoInletSize: return {F::InletSize};
    case TInputFault::NoWeirWidth: return {F::WeirWidth};
    case TInputFault::NoFlow: return {F::FlowRate};
    case TInputFault::ArInLostToVelocity:
        if (p.InletType == 0) return {F::FlowRate, F::InletSize};
        return {F::FlowRate, F::InletSize, F::WeirWidth};
    case TInputFault::KBeyondSingle: return {F::FlowRate, F::TankVolume, F::InletSize, F::Diffusivity};
    case TInputFault::DepthRatioBeyondSingle: return {F::WaterDepth, F::InletSize};
    case TInputFault::SameTemperatures: return {F::InitialTemp, F::InletTemp};
    case TInputFault::LimitThetaBeyondSingle: return {F::LimitTemp};
    case TInputFault::NoTimeDivisions:
    case TInputFault::NegativeTimeDivisions: return {F::TimeDivisions};
    case TInputFault::NoWaterDepth: return {F::WaterDepth};
    case TInputFault::NegativeK:
        ifNegative(F::FlowRate, p.FlowRate);
        ifNegative(F::TankVolume, p.TankVolume);
        ifNegative(F::Diffusivity, p.Diffusivity);
        return inputs;
    case TInputFault::NegativeDepthRatio:
        ifNegative(F::WaterDepth, p.WaterDepth);
        ifNegative(F::InletSize, p.InletSize);
        return inputs;
    case TInputFault::ArInNegative:
        ifNegative(F::InletSize, p.InletSize);
        return inputs;
    case TInputFault::None:
    case TInputFault::ArInBeyondSingle:
    case TInputFault::GridStepBeyondSingle:
    case TInputFault::ArInNotFinite:
    case TInputFault::ArInZero:
    case TInputFault::FiguresNotFinite:
    case TInputFault::LayerDepthBeyondSingle:
    case TInputFault::LayerSpansOneSpacing: break;
    }
    return inputs;
}
