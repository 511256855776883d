// The example tank and the unstable figures of the analysis's tests, and inputs that fault with
// the fault each names: one table for the model's tests (the verdict and the fault) and the
// wording's (the reason names the input).
#pragma once

#include <ostream>

#include "model/diagnostics/scheme_analysis.h"
#include "model/records/tank_parameters.h"
#include "examples/example_tanks.h"

// The tank of examples/ts.dat on the grid a test asks for: K = 0.0005·20/(0.1²·2) = 0.5,
// DepthRatio 25; on 1000 × 6000, dz 0.025 and dt 1/6000.
inline TTankParameters ExampleTank(int tankDivisions = 1000, int timeDivisions = 6000)
{
    return ExampleTsDatTank(tankDivisions, timeDivisions);
}

// The unstable figures of the profile advance: pipe inlet, Ar_in 0.1, K 20, DepthRatio 100,
// 1000 tank and 300 time divisions; the run ends with an overflow in step 35.
inline constexpr TSchemeFigures kUnstableFigures{0, 1000, 300, 0.1f, 20, 100};

struct TInputCase {
    const char* Name;
    TTankParameters Params;
    TSchemeVerdict Verdict;
    TInputFault Fault;
    const char* ReasonNames;  // what the English reason must name
};

inline void PrintTo(const TInputCase& row, std::ostream* out) { *out << row.Name; }

inline TTankParameters With(TTankParameters p, void (*change)(TTankParameters&))
{
    change(p);
    return p;
}

inline const TInputCase kInputCases[] = {
    {"PipeDiameterZero", With(ExampleTank(100, 1000), [](TTankParameters& p) { p.InletSize = 0; }), TSchemeVerdict::BadInput,
     TInputFault::NoInletSize, "InletSize"},
    {"WeirWidthZero", With(SlotInletExample(), [](TTankParameters& p) { p.WeirWidth = 0; }), TSchemeVerdict::BadInput,
     TInputFault::NoWeirWidth, "WeirWidth"},
    {"PipeIgnoresWeirWidth", With(PipeInletExample(20), [](TTankParameters& p) { p.WeirWidth = 0; }),
     TSchemeVerdict::OscillationsLikely, TInputFault::None, "Péclet"},
    {"NoFlow", With(ExampleTank(100, 1000), [](TTankParameters& p) { p.FlowRate = 0; }), TSchemeVerdict::BadInput,
     TInputFault::NoFlow, "FlowRate"},
    {"EqualTemperatures", With(ExampleTank(100, 1000), [](TTankParameters& p) { p.InletTemp = 15; }), TSchemeVerdict::BadInput,
     TInputFault::SameTemperatures, "InletTemp"},
    {"EqualDensities", With(ExampleTank(100, 1000), [](TTankParameters& p) { p.InitialTemp = 3, p.InletTemp = 5; }),
     TSchemeVerdict::BadInput, TInputFault::ArInZero, "Ar_in is 0"},
    {"NoWater", With(ExampleTank(100, 1000), [](TTankParameters& p) { p.WaterDepth = 0; }), TSchemeVerdict::BadInput,
     TInputFault::NoWaterDepth, "WaterDepth"},
    {"NoTimeSteps", ExampleTank(100, 0), TSchemeVerdict::BadInput, TInputFault::NoTimeDivisions, "TimeDivisions is 0"},
    {"NegativeTimeSteps", ExampleTank(100, -5), TSchemeVerdict::BadInput, TInputFault::NegativeTimeDivisions,
     "TimeDivisions is negative"},
    {"NoDivisions", ExampleTank(0, 1000), TSchemeVerdict::BadInput, TInputFault::NoTankDivisions, "TankDivisions is 0"},
    {"AboveTheLimit", ExampleTank(1001, 1000), TSchemeVerdict::Refused, TInputFault::TankDivisionsAboveLimit,
     "TankDivisions above 1000"},
    {"NegativeDivisions", ExampleTank(-3, 1000), TSchemeVerdict::Refused, TInputFault::TankDivisionsBelowZero,
     "TankDivisions below 0"},
    // The first layer spans 20 · 0.0213 = 0.43 spacings and grows by 0.08 a step: it reaches one
    // spacing in step 8 and cannot jump over it.
    {"LayerOfOneSpacing", ExampleTank(20, 100), TSchemeVerdict::BadInput, TInputFault::LayerSpansOneSpacing, "step 8"},
};
