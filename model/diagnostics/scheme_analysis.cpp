/*
 * Judges a grid before a run. AnalyseScheme first refuses or faults a bad TankDivisions, computes
 * the inlet figures as a run would, and names the input when they throw. AnalyseFigures then
 * rejects a bad Ar_in, K or DepthRatio. Measure derives dt, dz, Co, d, Pe, the peak growth per
 * step and the mixing layer's course, and Judge picks the first verdict that applies in a fixed
 * order. Remedies come from searching other grids through MeasuredAt, which reruns Measure on a
 * copy of the figures.
 */
#include "model/diagnostics/scheme_analysis.h"

#include <cmath>
#include <limits>

#include "model/diagnostics/diagnostic_thresholds.h"
#include "model/inlet_figures.h"
#include "model/diagnostics/input_faults.h"
#include "model/mixing_layer.h"
#include "model/water_density.h"
#include "model/diagnostics/scheme_amplification.h"
#include "model/records/tank_results.h"
#include "platform/checked_math.h"

namespace {

// Ceiling of the doubling search; reaching it while still not quiet yields 0.
constexpr std::int32_t kLargestTimeDivisions = std::numeric_limits<std::int32_t>::max();

// dt and dz exactly as ComputeInletFigures stores them.
float TimeStepOf(std::int32_t timeDivisions) { return StoreSingle(Divide(1.0L, timeDivisions)); }
// dz is rounded to single precision as the run rounds it, so Co, d and Pe match the run's to the
// bit.
float GridStepOf(float depthRatio, std::int32_t tankDivisions)
{
    return StoreSingle(Divide(depthRatio, tankDivisions));
}

// How the mixing layer runs through the steps. Its node count depends only on the step number,
// and never falls, so the first step reaching a count is found by bisection.
struct TLayerCourse {
    std::int32_t UpdatingSteps = 0;  // steps with N < Nx − 1, before any fault
    std::int32_t FaultStep = 0;      // first step with N = 1 (0/0 in the layer's mean); 0: none
};

TLayerCourse LayerCourseOf(const TSchemeFigures& f, float timeStep)
{
    const TMixingInputs inputs{f.InletType, f.TankDivisions, f.Ar_in, f.DepthRatio, timeStep};
    const std::int32_t lastStep = f.TimeDivisions;
    // Returns lastStep + 1 when the count is never reached; that is why it is 64-bit, since
    // lastStep may be the int32 maximum.
    const auto firstReaching = [&](std::int32_t nodes) -> std::int64_t {
        if (MixingNodesAt(inputs, lastStep) < nodes) return std::int64_t(lastStep) + 1;
        // Step 0 is never probed; it only stands below every real step.
        std::int32_t low = 0, high = lastStep;  // N(low) < nodes <= N(high); step 0 stands for "before"
        while (high - low > 1) {
            const std::int32_t middle = low + (high - low) / 2;
            (MixingNodesAt(inputs, middle) >= nodes ? high : low) = middle;
        }
        return high;
    };
    TLayerCourse course;
    // When the layer first reaches Nx − 1 nodes at step 5, steps 1 to 4 update the profile; when
    // it never does, all lastStep steps do.
    course.UpdatingSteps = std::int32_t(firstReaching(f.TankDivisions - 1) - 1);
    const std::int64_t firstWithNodes = firstReaching(1);
    // Since the count never falls, any step with exactly one node must be the first step with one
    // or more.
    if (firstWithNodes <= lastStep && MixingNodesAt(inputs, std::int32_t(firstWithNodes)) == 1) {
        course.FaultStep = std::int32_t(firstWithNodes);
        // Steps from the fault on do not count as updating.
        if (course.UpdatingSteps >= course.FaultStep) course.UpdatingSteps = course.FaultStep - 1;
    }
    return course;
}

// The numbers of the analysis for one grid; the verdict comes later.
void Measure(TSchemeAnalysis& a)
{
    const TSchemeFigures& f = a.Figures;
    a.TimeStep = TimeStepOf(f.TimeDivisions);
    a.GridStep = GridStepOf(f.DepthRatio, f.TankDivisions);
    const double dt = a.TimeStep, dz = a.GridStep;
    a.Courant = f.DepthRatio * dt / dz;
    a.DiffusionNumber = f.K * dt / (dz * dz);
    // An infinite Pe for K = 0 always exceeds the limit.
    a.CellPeclet = f.K > 0 ? f.DepthRatio * dz / f.K : std::numeric_limits<double>::infinity();
    const TAmplificationPeak peak = PeakAmplification(a.Courant, a.DiffusionNumber);
    a.StepGrowthDecades = peak.Log10Amplification;
    a.Wavenumber = peak.Wavenumber;
    const TLayerCourse course = LayerCourseOf(f, a.TimeStep);
    a.UpdatingSteps = course.UpdatingSteps;
    a.FaultStep = course.FaultStep;
    // UpdatingSteps must be known first: 2000 steps at 0.001 decades a step give 2 decades.
    a.GrowthDecades = a.UpdatingSteps * a.StepGrowthDecades;
}

// Decades by which the largest stencil term exceeds θ: 64·K/(12dz²) + 18·DepthRatio/(12dz).
double TermScaleDecades(const TSchemeAnalysis& a)
{
    const double dz = a.GridStep;
    return std::log10(64 * double(a.Figures.K) / (12 * dz * dz) + 18 * double(a.Figures.DepthRatio) / (12 * dz));
}

bool WillOverflow(const TSchemeAnalysis& a)
{
    // Both must hold: the per-step growth must reach kOverflowStepDecades, and the growth plus the
    // term scale must reach the overflow range.
    return a.StepGrowthDecades >= kOverflowStepDecades &&
           a.GrowthDecades + TermScaleDecades(a) >= kOverflowDecades;
}

// Takes the figures by value, so the caller's copy keeps its grid.
TSchemeAnalysis MeasuredAt(TSchemeFigures figures, std::int32_t tankDivisions, std::int32_t timeDivisions)
{
    figures.TankDivisions = tankDivisions;
    figures.TimeDivisions = timeDivisions;
    TSchemeAnalysis a;
    a.FiguresKnown = true;
    a.Figures = figures;
    Measure(a);
    return a;
}

bool IsQuiet(const TSchemeAnalysis& a) { return a.GrowthDecades <= kQuietGrowthDecades; }

// The smallest TimeDivisions above the given one whose growth stays quiet: doubling until it
// does, then bisection. 0 when even the largest count does not.
std::int32_t SmallestQuietTimeDivisions(const TSchemeFigures& figures)
{
    const auto quiet = [&](std::int32_t td) { return IsQuiet(MeasuredAt(figures, figures.TankDivisions, td)); };
    // The answer always lies in (low, high]; high starts at 1 when TimeDivisions is 0.
    std::int64_t low = figures.TimeDivisions, high = std::max<std::int64_t>(2 * low, 1);
    while (!quiet(std::int32_t(high))) {
        if (high == kLargestTimeDivisions) return 0;
        low = high;
        // 64-bit bounds let 2·high exceed the int32 range before the min caps it.
        high = std::min<std::int64_t>(2 * high, kLargestTimeDivisions);
    }
    while (high - low > 1) {
        const std::int64_t middle = low + (high - low) / 2;
        (quiet(std::int32_t(middle)) ? high : low) = middle;
    }
    return std::int32_t(high);
}

// The smallest TankDivisions whose cell Péclet number is within the limit; 0 when above 1000.
std::int32_t SmallestResolvingTankDivisions(const TSchemeFigures& f)
{
    // Pe = DepthRatio·dz/K with dz ≈ DepthRatio/nx gives nx ≈ DepthRatio²/(K·limit). The loop
    // starts two below this to absorb the rounding of dz.
    const double estimate = double(f.DepthRatio) * f.DepthRatio / (double(f.K) * kPecletLimit);
    // Also rejects a NaN estimate and the infinite one that K = 0 gives.
    if (!(estimate <= kMaxTankDivisions + 2)) return 0;
    for (std::int32_t nx = std::max(1, std::int32_t(estimate) - 2); nx <= kMaxTankDivisions; ++nx) {
        const double dz = GridStepOf(f.DepthRatio, nx);
        if (f.DepthRatio * dz / f.K <= kPecletLimit) return nx;
    }
    return 0;
}

void ProposeTimeDivisions(TSchemeAnalysis& a)
{
    a.RemedyTimeDivisions = SmallestQuietTimeDivisions(a.Figures);
    if (a.RemedyTimeDivisions == 0) {
        a.Remedy = TRemedy::NoStableTimeDivisions;
        return;
    }
    a.Remedy = TRemedy::StableTimeDivisions;
    // The layer's fault step is measured again at the new count, because the time step changes
    // with it.
    a.RemedyFaultStep = MeasuredAt(a.Figures, a.Figures.TankDivisions, a.RemedyTimeDivisions).FaultStep;
}

void ProposeTankDivisions(TSchemeAnalysis& a)
{
    a.RemedyTankDivisions = SmallestResolvingTankDivisions(a.Figures);
    if (a.RemedyTankDivisions == 0) {
        a.Remedy = TRemedy::PecletBeyondFinestGrid;
        // Pe on the finest grid, reported with the current TimeDivisions.
        a.RemedyPeclet = MeasuredAt(a.Figures, kMaxTankDivisions, a.Figures.TimeDivisions).CellPeclet;
        return;
    }
    a.Remedy = TRemedy::ResolvingTankDivisions;
    const TSchemeAnalysis finer = MeasuredAt(a.Figures, a.RemedyTankDivisions, a.Figures.TimeDivisions);
    // RemedyTimeDivisions stays 0, meaning no change, when the finer grid is already quiet at the
    // current time divisions.
    if (!IsQuiet(finer)) {
        TSchemeFigures refined = a.Figures;
        refined.TankDivisions = a.RemedyTankDivisions;
        a.RemedyTimeDivisions = SmallestQuietTimeDivisions(refined);
    }
}

// A TankDivisions above the given one, up to 1000, whose layer never spans exactly one spacing;
// 0 when none is found. Growing by less than a spacing a step, the layer has to start at two
// spacings or more: its count at 1000 divisions bounds its first depth, so the search starts
// just below where that can be.
std::int32_t SmallestTankDivisionsWithoutLayerFault(const TSchemeFigures& f)
{
    const float dt = TimeStepOf(f.TimeDivisions);
    const TMixingInputs inputs{f.InletType, kMaxTankDivisions, f.Ar_in, f.DepthRatio, dt};
    const std::int32_t nodesAtFinest = MixingNodesAt(inputs, 1);
    // With 9 layer nodes at step 1 on the finest grid, the search starts at 2·1000/10 − 1 = 199,
    // unless the given TankDivisions + 1 is larger.
    std::int32_t start = std::max(f.TankDivisions + 1, 2 * kMaxTankDivisions / (nodesAtFinest + 1) - 1);
    for (std::int32_t nx = start; nx <= kMaxTankDivisions; ++nx) {
        TSchemeFigures candidate = f;
        candidate.TankDivisions = nx;
        // The first candidate with no fault step wins, so the result is the smallest count from
        // the start that clears the layer.
        if (LayerCourseOf(candidate, dt).FaultStep == 0) return nx;
    }
    return 0;
}

// Checks run worst first and return at the first match, so a grid that both grows and has a high
// Pe is told only about the growth.
void Judge(TSchemeAnalysis& a)
{
    if (a.FaultStep != 0) {
        a.Verdict = TSchemeVerdict::BadInput;
        a.Fault = TInputFault::LayerSpansOneSpacing;
        a.RemedyTankDivisions = SmallestTankDivisionsWithoutLayerFault(a.Figures);
        // When no count up to 1000 clears the layer, the remedy turns to TimeDivisions instead.
        a.Remedy = a.RemedyTankDivisions != 0 ? TRemedy::LayerClearingTankDivisions : TRemedy::FewerTimeDivisions;
        return;
    }
    if (WillOverflow(a)) {
        a.Verdict = TSchemeVerdict::WillOverflow;
        ProposeTimeDivisions(a);
        return;
    }
    if (a.GrowthDecades > kSwampedGrowthDecades) {
        a.Verdict = TSchemeVerdict::Swamped;
        ProposeTimeDivisions(a);
        return;
    }
    // With no updating steps, GrowthDecades is 0, so the checks below could only have found Pe or
    // Fine.
    if (a.UpdatingSteps == 0) {
        a.Verdict = TSchemeVerdict::NothingToUpdate;
        return;
    }
    if (a.GrowthDecades > kUnreliableGrowthDecades) {
        a.Verdict = TSchemeVerdict::Unreliable;
        ProposeTimeDivisions(a);
        return;
    }
    if (a.CellPeclet > kPecletLimit) {
        a.Verdict = TSchemeVerdict::OscillationsLikely;
        ProposeTankDivisions(a);
        return;
    }
    if (a.GrowthDecades > kQuietGrowthDecades) {
        a.Verdict = TSchemeVerdict::SlowGrowth;
        ProposeTimeDivisions(a);
        return;
    }
    a.Verdict = TSchemeVerdict::Fine;
}

// Only InletType is filled in; FiguresKnown stays false, and every number stays 0.
TSchemeAnalysis Faulting(TSchemeVerdict verdict, TInputFault fault, const TTankParameters& params,
                         TRemedy remedy = TRemedy::None)
{
    TSchemeAnalysis a;
    a.Verdict = verdict;
    a.Fault = fault;
    a.Remedy = remedy;
    a.Figures.InletType = params.InletType;
    return a;
}

}  // namespace

// Fail covers the last four verdicts and any value outside the enum, which reaches the final
// return.
TSeverity SeverityOf(TSchemeVerdict verdict)
{
    switch (verdict) {
    case TSchemeVerdict::Fine: return TSeverity::Fine;
    case TSchemeVerdict::OscillationsLikely:
    case TSchemeVerdict::SlowGrowth:
    case TSchemeVerdict::NothingToUpdate:
    case TSchemeVerdict::Unreliable: return TSeverity::Caution;
    case TSchemeVerdict::Swamped:
    case TSchemeVerdict::WillOverflow:
    case TSchemeVerdict::BadInput:
    case TSchemeVerdict::Refused: break;
    }
    return TSeverity::Fail;
}

const char* SeverityName(TSeverity severity)
{
    switch (severity) {
    case TSeverity::Fine: return "fine";
    case TSeverity::Caution: return "caution";
    case TSeverity::Fail: return "will fail";
    }
    // A value outside the enum gets an empty key.
    return "";
}

TSchemeAnalysis AnalyseFigures(const TSchemeFigures& figures)
{
    TSchemeAnalysis a;
    a.FiguresKnown = true;
    a.Figures = figures;
    // Returns a copy of the analysis as it is at that point; in the catch below only its effect on
    // `a` is used.
    const auto fault = [&a](TInputFault why) {
        a.Verdict = TSchemeVerdict::BadInput;
        a.Fault = why;
        return a;
    };
    // A NaN fails the first test, then is reported as not finite, as is +inf; 0 and negatives are
    // told apart.
    if (!(figures.Ar_in > 0) || !std::isfinite(figures.Ar_in)) {
        if (!std::isfinite(figures.Ar_in)) return fault(TInputFault::ArInNotFinite);
        return fault(figures.Ar_in == 0 ? TInputFault::ArInZero : TInputFault::ArInNegative);
    }
    // A zero depth is named before any sign check, and a negative K before a negative depth when
    // both hold.
    if (figures.DepthRatio == 0) return fault(TInputFault::NoWaterDepth);
    if (figures.DepthRatio < 0 || figures.K < 0)
        return fault(figures.K < 0 ? TInputFault::NegativeK : TInputFault::NegativeDepthRatio);
    // Reached by a NaN K or DepthRatio, since the comparisons above are false for NaN.
    if (!std::isfinite(figures.K) || !std::isfinite(figures.DepthRatio)) return fault(TInputFault::FiguresNotFinite);
    try {
        Measure(a);
        Judge(a);
    } catch (const EMathError&) {
        // Only extreme figures get here: a layer deeper than the single range faults in step 1.
        fault(TInputFault::LayerDepthBeyondSingle);
        // Cleared because Judge may have set a remedy before the throw.
        a.Remedy = TRemedy::None;
    }
    return a;
}

TSchemeAnalysis MeasureFigures(const TSchemeFigures& figures)
{
    TSchemeAnalysis a;
    a.FiguresKnown = true;
    a.Figures = figures;
    Measure(a);
    return a;
}

// The checks run in a fixed order, so TankDivisions faults are named before any inlet or
// TimeDivisions fault.
TSchemeAnalysis AnalyseScheme(const TTankParameters& params)
{
    // The run command's own checks and the chart's node heights come before the figures.
    if (params.TankDivisions > kMaxTankDivisions)
        return Faulting(TSchemeVerdict::Refused, TInputFault::TankDivisionsAboveLimit, params, TRemedy::TankDivisionsWithinLimit);
    if (params.TankDivisions < 0)
        return Faulting(TSchemeVerdict::Refused, TInputFault::TankDivisionsBelowZero, params, TRemedy::SomeTankDivisions);
    if (params.TankDivisions == 0)
        return Faulting(TSchemeVerdict::BadInput, TInputFault::NoTankDivisions, params, TRemedy::SomeTankDivisions);

    // NaN marks every figure ComputeInletFigures had not stored when it threw, which lets
    // InletFigureFault tell how far it got.
    constexpr float kNotStored = std::numeric_limits<float>::quiet_NaN();
    TTankResults figures;
    figures.Ar_in = figures.K = figures.DepthRatio = figures.LimitTheta = kNotStored;
    try {
        // Its messages are dropped; only the figures and any exception matter here.
        ComputeInletFigures(params, figures, [](const std::string&) {});
    } catch (const EMathError&) {
        return Faulting(TSchemeVerdict::BadInput, InletFigureFault(params, figures), params);
    }
    // Checked after the inlet figures, so an inlet fault is named first.
    if (params.TimeDivisions < 0)
        return Faulting(TSchemeVerdict::BadInput, TInputFault::NegativeTimeDivisions, params, TRemedy::SomeTimeDivisions);

    TSchemeAnalysis a = AnalyseFigures({params.InletType, params.TankDivisions, params.TimeDivisions, figures.Ar_in,
                                        figures.K, figures.DepthRatio});
    // An Ar_in of 0 between waters of different density is the velocity's doing, not the temperatures'.
    if (a.Fault == TInputFault::ArInZero && WaterDensity(params.InitialTemp) != WaterDensity(params.InletTemp))
        a.Fault = TInputFault::ArInLostToVelocity;
    return a;
}
