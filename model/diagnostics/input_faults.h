// Which input makes a run fault, or the run command refuse it, before the time loop could show
// anything: the facts a verdict of BadInput or Refused rests on. The wording module names them.
#pragma once

#include <vector>

#include "model/records/input_fields.h"
#include "model/records/tank_parameters.h"
#include "model/records/tank_results.h"

enum class TInputFault {
    None,
    // The run command refuses the tank divisions.
    TankDivisionsAboveLimit,
    TankDivisionsBelowZero,
    // The node heights divide by the tank divisions.
    NoTankDivisions,
    // The inlet figures fault, in the order ComputeInletFigures meets them.
    NoInletSize,  // named by the inlet type: pipe diameter or weir height
    NoWeirWidth,
    NoFlow,
    ArInBeyondSingle,
    KBeyondSingle,
    DepthRatioBeyondSingle,
    SameTemperatures,
    LimitThetaBeyondSingle,
    NoTimeDivisions,
    GridStepBeyondSingle,
    // The run takes no step.
    NegativeTimeDivisions,
    // The figures leave the mixing layer without a depth, or faulting in a step.
    ArInNotFinite,
    ArInZero,  // inlet and tank water of the same density
    ArInLostToVelocity,  // waters of different density, but an inlet velocity so large that Ar_in rounds to 0
    ArInNegative,
    NoWaterDepth,
    NegativeK,
    NegativeDepthRatio,
    FiguresNotFinite,        // K or the depth ratio
    LayerDepthBeyondSingle,  // in the first step
    LayerSpansOneSpacing,    // in the analysis's FaultStep
};

// `partial` holds the figures that ComputeInletFigures stored before it faulted, NaN for the
// ones it did not reach; the fault came from the first of them that is NaN, or from dt/dz.
TInputFault InletFigureFault(const TTankParameters& params, const TTankResults& partial);

// The inputs a fault comes from, in the form's order, where the record tells which: the one that
// is 0 or out of range, the negative ones behind a negative K or depth ratio, the flow and the
// inlet behind a velocity too large. Empty where no input can be singled out (the grid's own
// faults name theirs in the fault itself).
std::vector<TInputField> FaultingInputs(const TTankParameters& params, TInputFault fault);
