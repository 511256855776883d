// Before a run: whether the explicit scheme will hold for these inputs, from the inputs alone.
// The figures are those a run would compute (Ar_in, K, DepthRatio, dt, dz, to the bit); the
// interior update's von Neumann amplification gives the growth of the fastest wave over the
// steps that update the profile, and the cell Péclet number tells whether the grid resolves the
// fronts. An input that would fault gets a verdict naming it instead of an exception. Facts
// only: the wording module (wording/) says them in the user's language.
#pragma once

#include <cstdint>

#include "model/diagnostics/input_faults.h"
#include "model/records/tank_parameters.h"

enum class TSeverity { Fine, Caution, Fail };

enum class TSchemeVerdict {
    Fine,
    OscillationsLikely,  // cell Péclet number above the limit
    SlowGrowth,          // weakly unstable: short waves grow a little over the run
    NothingToUpdate,     // the mixing layer fills the tank from step 1: no profile beyond it
    Unreliable,          // short waves grow enough to make the profile oscillate, often beyond 0…1
    Swamped,             // short waves grow so far that they bury the profile
    WillOverflow,        // ... until a stencil term leaves the single-precision range
    BadInput,            // an input makes the run fault or take no step (Fault names it)
    Refused,             // the run command refuses TankDivisions
};

TSeverity SeverityOf(TSchemeVerdict verdict);
// "fine", "caution", "will fail": the severity's key in what scripts read (--check's verdict,
// the sweep's and the history's verdict and judgement columns, the fit's report). A key, the
// same in every language, so it stays beside the enum it names.
const char* SeverityName(TSeverity severity);

// What the analysis proposes, and which numbers of it the proposal takes.
enum class TRemedy {
    None,                      // nothing needs changing, or nothing is known that helps
    TankDivisionsWithinLimit,  // TankDivisions kMaxTankDivisions or fewer
    SomeTankDivisions,         // TankDivisions 1 or more
    SomeTimeDivisions,         // TimeDivisions 1 or more
    StableTimeDivisions,       // RemedyTimeDivisions or more; the layer then faults in RemedyFaultStep (0: not)
    NoStableTimeDivisions,     // none on this grid: fewer TankDivisions or a smaller Diffusivity may help
    ResolvingTankDivisions,    // RemedyTankDivisions or more, with RemedyTimeDivisions or more where not 0
    PecletBeyondFinestGrid,    // even kMaxTankDivisions leave Pe at RemedyPeclet
    LayerClearingTankDivisions,  // RemedyTankDivisions, whose layer never spans one spacing
    FewerTimeDivisions,        // TimeDivisions below 0.4 × TankDivisions: the layer jumps over one spacing
};

// What the time loop works with: the grid and the figures of the inlet.
struct TSchemeFigures {
    std::int32_t InletType = 0;
    std::int32_t TankDivisions = 0;
    std::int32_t TimeDivisions = 0;
    float Ar_in = 0;
    float K = 0;
    float DepthRatio = 0;
};

struct TSchemeAnalysis {
    TSchemeVerdict Verdict = TSchemeVerdict::Fine;
    TInputFault Fault = TInputFault::None;  // for BadInput and Refused: which input, and how
    TRemedy Remedy = TRemedy::None;

    bool FiguresKnown = false;  // false when the inputs fault before the figures are complete
    TSchemeFigures Figures;     // InletType always holds the input's: a fault names the inlet size by it
    float TimeStep = 0;  // dt, single precision as the run stores it
    float GridStep = 0;  // dz

    double Courant = 0;          // Co = DepthRatio·dt/dz
    double DiffusionNumber = 0;  // d = K·dt/dz²
    double CellPeclet = 0;       // Pe = DepthRatio·dz/K (infinite for K = 0)
    double StepGrowthDecades = 0;    // log10 of the largest |g| over κ in (0, π]
    double Wavenumber = 0;           // the κ where it is reached
    std::int32_t UpdatingSteps = 0;  // steps before the mixing layer freezes the profile
    double GrowthDecades = 0;        // log10 |g|^UpdatingSteps
    std::int32_t FaultStep = 0;      // step in which the mixing layer faults; 0: none

    std::int32_t RemedyTankDivisions = 0;  // 0: no change of that input proposed
    std::int32_t RemedyTimeDivisions = 0;
    std::int32_t RemedyFaultStep = 0;      // with RemedyTimeDivisions the layer faults in this step; 0: never
    double RemedyPeclet = 0;               // Pe on the finest grid, for PecletBeyondFinestGrid
};

// The inputs as the run reads them (see files/display_rounding.h for a record loaded from
// ts.dat). Never throws for any record.
TSchemeAnalysis AnalyseScheme(const TTankParameters& params);

// The same for figures given directly (1 <= TankDivisions <= 1000, TimeDivisions >= 1).
TSchemeAnalysis AnalyseFigures(const TSchemeFigures& figures);

// Only the numbers of AnalyseFigures (dt, dz, Co, d, Pe, growth, the layer's course), without a
// verdict or a remedy: cheap enough to search grids with. Expects figures that AnalyseFigures
// would not call bad input; throws the EMathError of a layer deeper than the single range.
TSchemeAnalysis MeasureFigures(const TSchemeFigures& figures);
