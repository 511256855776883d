#include "model/diagnostics/recommended_grid.h"

#include <algorithm>
#include <cstdint>
#include <limits>

#include "model/diagnostics/diagnostic_thresholds.h"
#include "model/records/tank_results.h"
#include "platform/errors.h"

namespace {

constexpr std::int64_t kMostTimeDivisions = std::numeric_limits<std::int32_t>::max();
// Past the first quiet count, how many more are tried for one whose layer does not fault.
constexpr std::int32_t kLayerRetries = 64;

TSchemeFigures FiguresOnGrid(TSchemeFigures figures, std::int32_t tankDivisions, std::int32_t timeDivisions)
{
    figures.TankDivisions = tankDivisions;
    figures.TimeDivisions = timeDivisions;
    return figures;
}

bool QuietAt(const TSchemeFigures& figures, std::int64_t timeDivisions)
{
    try {
        return MeasureFigures(FiguresOnGrid(figures, figures.TankDivisions, std::int32_t(timeDivisions))).GrowthDecades <=
               kQuietGrowthDecades;
    } catch (const EMathError&) {
        return false;
    }
}

// The fewest time divisions whose growth stays quiet on the figures' tank divisions: doubling
// from 1 until it does, then bisection. 0 when even the most do not.
std::int32_t FewestQuietTimeDivisions(const TSchemeFigures& figures)
{
    std::int64_t low = 0, high = 1;
    while (!QuietAt(figures, high)) {
        if (high == kMostTimeDivisions) return 0;
        low = high;
        high = std::min(2 * high, kMostTimeDivisions);
    }
    while (high - low > 1) {
        const std::int64_t middle = low + (high - low) / 2;
        (QuietAt(figures, middle) ? high : low) = middle;
    }
    return std::int32_t(high);
}

// The analysis's own verdict decides; its numbers first rule out, cheaply, a grid it would not
// call fine (whose verdict would set it searching for a remedy).
bool FineAt(const TSchemeFigures& figures, std::int32_t tankDivisions, std::int64_t timeDivisions)
{
    if (timeDivisions > kMostTimeDivisions) return false;
    const TSchemeFigures onGrid = FiguresOnGrid(figures, tankDivisions, std::int32_t(timeDivisions));
    try {
        const TSchemeAnalysis numbers = MeasureFigures(onGrid);
        if (numbers.FaultStep != 0 || numbers.UpdatingSteps == 0 || numbers.CellPeclet > kPecletLimit ||
            numbers.GrowthDecades > kQuietGrowthDecades)
            return false;
    } catch (const EMathError&) {
        return false;
    }
    return AnalyseFigures(onGrid).Verdict == TSchemeVerdict::Fine;
}

// Fine but for the resolution of its fronts: a diffusivity above the one the grid resolves for.
bool StableAt(const TSchemeFigures& figures, std::int32_t tankDivisions, std::int64_t timeDivisions)
{
    if (timeDivisions > kMostTimeDivisions) return false;
    try {
        const TSchemeAnalysis numbers = MeasureFigures(FiguresOnGrid(figures, tankDivisions, std::int32_t(timeDivisions)));
        return numbers.FaultStep == 0 && numbers.UpdatingSteps > 0 && numbers.GrowthDecades <= kQuietGrowthDecades;
    } catch (const EMathError&) {
        return false;
    }
}

double PecletAt(const TSchemeFigures& figures, std::int32_t tankDivisions)
{
    return MeasureFigures(FiguresOnGrid(figures, tankDivisions, 1)).CellPeclet;
}

}  // namespace

namespace {

// The figures of `params`, or the fault that leaves them meaningless.
bool FiguresOf(const TTankParameters& params, TSchemeFigures& figures, TInputFault& fault)
{
    // The figures do not depend on the grid: any valid one gives them.
    TTankParameters probe = params;
    probe.TankDivisions = 1;
    probe.TimeDivisions = 1;
    const TSchemeAnalysis figuresOnly = AnalyseScheme(probe);
    const bool gridFault = figuresOnly.Fault == TInputFault::LayerSpansOneSpacing;
    if (!figuresOnly.FiguresKnown || (figuresOnly.Verdict == TSchemeVerdict::BadInput && !gridFault)) {
        fault = figuresOnly.Fault;
        return false;
    }
    figures = figuresOnly.Figures;
    return true;
}

}  // namespace

TGridRecommendation RecommendGrid(const TTankParameters& params, float stableUpTo)
{
    TGridRecommendation grid;
    TSchemeFigures figures;
    if (!FiguresOf(params, figures, grid.Fault)) {
        grid.Outcome = TGridOutcome::InputsFault;
        return grid;
    }
    // The figures the grid must also hold for; the typed ones without a second diffusivity.
    TSchemeFigures upper = figures;
    if (stableUpTo > 0) {
        TTankParameters atUpper = params;
        atUpper.Diffusivity = stableUpTo;
        if (!FiguresOf(atUpper, upper, grid.Fault)) {
            grid.Outcome = TGridOutcome::InputsFault;
            return grid;
        }
    }

    // Pe falls as the divisions grow: the first resolving count, from an estimate just below it.
    const double estimate = double(figures.DepthRatio) * figures.DepthRatio / (double(figures.K) * kPecletLimit);
    std::int32_t resolving = 0;
    try {
        if (estimate <= kMaxTankDivisions + 2)
            for (std::int32_t nx = std::max(1, std::int32_t(estimate) - 2); nx <= kMaxTankDivisions; ++nx)
                if (PecletAt(figures, nx) <= kPecletLimit) {
                    resolving = nx;
                    break;
                }
        if (resolving == 0) {
            grid.Outcome = TGridOutcome::BeyondFinestGrid;
            grid.PecletAtFinest = PecletAt(figures, kMaxTankDivisions);
            return grid;
        }
    } catch (const EMathError&) {
        grid.Outcome = TGridOutcome::InputsFault;
        grid.Fault = TInputFault::LayerDepthBeyondSingle;
        return grid;
    }

    for (std::int32_t nx = resolving; nx <= kMaxTankDivisions; ++nx) {
        const std::int32_t quiet =
            std::max(FewestQuietTimeDivisions(FiguresOnGrid(figures, nx, 1)), FewestQuietTimeDivisions(FiguresOnGrid(upper, nx, 1)));
        if (quiet == 0 || FewestQuietTimeDivisions(FiguresOnGrid(figures, nx, 1)) == 0 ||
            FewestQuietTimeDivisions(FiguresOnGrid(upper, nx, 1)) == 0)
            continue;
        for (std::int64_t nt = quiet; nt <= std::int64_t(quiet) + kLayerRetries; ++nt)
            if (FineAt(figures, nx, nt) && (stableUpTo <= 0 || StableAt(upper, nx, nt))) {
                grid.Outcome = TGridOutcome::Found;
                grid.TankDivisions = nx;
                grid.TimeDivisions = std::int32_t(nt);
                return grid;
            }
    }
    grid.Outcome = TGridOutcome::NoFineTimeDivisions;
    return grid;
}

TTankParameters WithRecommendedGrid(const TTankParameters& params, const TGridRecommendation& grid)
{
    TTankParameters on = params;
    if (!grid.Found()) return on;
    on.TankDivisions = grid.TankDivisions;
    on.TimeDivisions = grid.TimeDivisions;
    return on;
}
