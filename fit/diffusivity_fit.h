// The diffusivity that makes the model's charge match a measured one best: the root-mean-square
// difference over all readings, minimised over log10(D) by Brent's method within the range where
// the scheme is stable on the case's grid, its 95 % interval from how the misfit grows around the
// minimum, and the same fit on the next finer grid.
#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <stop_token>
#include <string>
#include <vector>

#include "fit/tank_sampling.h"
#include "model/diagnostics/scheme_analysis.h"
#include "model/records/tank_parameters.h"
#include "platform/errors.h"

struct TFitOptions {
    double LowestDiffusivity = 1e-6;  // m²/h, the search's range before the stability limits
    double HighestDiffusivity = 1;
    int Workers = 0;                  // evaluations at once; 0: every core
    bool CheckFinerGrid = true;
    // Fit on a grid the diagnostics recommend, in place of the case's own (where they know one):
    // it resolves the typed diffusivity and stays stable above it (fit/fit_run.h); ts.dat's grid
    // stays as it is.
    bool AutoGrid = false;
    TModelRun Model;                  // empty: ModelledTemperatures, the charge the case describes
};

// Where the best fit sits within the range searched.
enum class TFitEdge {
    Inside,
    SearchBound,     // at LowestDiffusivity or HighestDiffusivity
    StabilityLimit,  // at the end of the range where the scheme is stable on this grid
};

struct TSensorMisfit {
    TSensor Sensor;
    int Readings = 0;
    double Rmse = 0;  // °C
    double Bias = 0;  // mean of modelled − measured, °C
};

// The fit on one grid.
struct TGridFit {
    std::int32_t TankDivisions = 0;
    std::int32_t TimeDivisions = 0;
    double Diffusivity = 0;  // m²/h, as the run uses it (single precision)
    double Rmse = 0;
    double StableLow = 0;    // the range searched: the stable part of the options' range
    double StableHigh = 0;
    bool LowIsStabilityLimit = false;
    bool HighIsStabilityLimit = false;
    TFitEdge Edge = TFitEdge::Inside;
    bool AtHighEnd = false;  // with Edge other than Inside: which end
};

// Why a case cannot be fitted.
enum class TUnfitReason {
    CaseUnreadable,       // File cannot be read; Detail: what the reading said, if anything
    ValueUnreadable,      // a value of File the window cannot read back; Detail: the conversion error
    TankDivisionsNotRun,  // TankDivisions outside 1 … kMaxTankDivisions, in File
    NoTimeStep,           // TimeDivisions below 1, in File
    NoTemperatureRise,    // InletTemp equals InitialTemp: no diffusivity shows
    NoStableDiffusivity,  // none from LowestDiffusivity to HighestDiffusivity runs stably on the grid
    // What the measurements cannot tell. Each would otherwise "fit" somewhere in the range searched,
    // at a diffusivity the data say nothing about.
    TooFewReadings,        // fewer than two readings after t = 0 within the run; Readings: how many
    NoMeasuredRise,        // no reading after t = 0 has moved kMeasuredRise of the way to the inlet temperature
    MinimumAtSearchBound,  // the misfit is least at an end of the range searched (AtHighEnd: which)
};

// The share of the way from the initial to the inlet temperature that one reading at least must
// have gone for a charge to show in the measurements.
constexpr double kMeasuredRise = 0.05;

struct TUnfitCase {
    TUnfitReason Reason = TUnfitReason::NoStableDiffusivity;
    std::string File;    // the case's ts.dat
    std::string Detail;  // the reading's or the conversion's own message, as it reads
    std::int32_t TankDivisions = 0;
    std::int32_t TimeDivisions = 0;
    double LowestDiffusivity = 0;  // m²/h, the range searched
    double HighestDiffusivity = 0;
    std::int64_t Readings = 0;     // for TooFewReadings
    bool AtHighEnd = false;        // for MinimumAtSearchBound
    TSchemeAnalysis Middle;  // the verdict halfway through that range: its remedy names a grid that runs
};

struct TDiffusivityFit {
    TGridFit Fit;
    std::int64_t Readings = 0;
    // The 95 % interval: every D with n·ln(SSE(D)/SSE_min) ≤ 3.84. An end that is "open" is where
    // the searched range ended before the misfit grew that much.
    double IntervalLow = 0;
    double IntervalHigh = 0;
    bool IntervalLowOpen = false;
    bool IntervalHighOpen = false;
    // At a stability limit: the grid the diagnostics propose for a diffusivity just beyond it
    // (0 where that input needs no change), and their verdict, whose remedy names it.
    std::int32_t FurtherTankDivisions = 0;
    std::int32_t FurtherTimeDivisions = 0;
    TSchemeAnalysis FurtherVerdict;
    TSchemeAnalysis Verdict;          // of the case with the fitted diffusivity
    std::vector<double> Modelled;     // °C, for each reading of the plan
    std::vector<TSensorMisfit> Sensors;
    int WorstSensor = 0;              // index into Sensors: largest RMSE
    bool FinerChecked = false;
    TGridFit Finer;                   // the same fit on the next finer stable grid
    std::optional<TUnfitCase> FinerUnfit;  // why the finer grid could not be fitted, when it was tried
    int Evaluations = 0;              // runs of the model
};

// A case that cannot be fitted at all, and why; the wording module says it, Message() only names
// the class.
class EFitCase : public Exception {
public:
    explicit EFitCase(TUnfitCase unfit) : Exception("EFitCase"), Unfit(std::move(unfit)) {}
    TUnfitCase Unfit;
};

// Fraction done, 0 … 1; called from any of the fit's threads, one call at a time.
using TFitProgress = std::function<void(double fraction)>;

// Throws EFitCase for a case or measurements that cannot be fitted, EFitCancelled once `stop` asks
// to stop (the running evaluations end first).
TDiffusivityFit FitDiffusivity(const TTankParameters& tank, const TSamplingPlan& plan, const TFitOptions& options = {},
                               std::stop_token stop = {}, const TFitProgress& progress = nullptr);
