#include "fit/diffusivity_fit.h"

#include <algorithm>
#include <atomic>
#include <cmath>
#include <limits>
#include <mutex>
#include <thread>

#include <boost/math/tools/minima.hpp>
#include <boost/math/tools/roots.hpp>

#include "model/records/tank_results.h"
#include "platform/errors.h"
#include "study/ordered_workers.h"

namespace {

constexpr double kCoarseSpacing = 0.25;      // decades between the first, parallel evaluations
constexpr double kFinerWindow = 1.0;         // decades either side of the fit searched on the finer grid
constexpr double kEdgeDistance = 0.01;       // decades: a fit this close to an end sits at it
constexpr int kLimitBisections = 24;         // locate a stability limit to 0.25 / 2^24 decades
constexpr int kBrentBits = 20;               // log10(D) to about 1e-5 decades
constexpr int kIntervalBits = 16;
constexpr double kChiSquare95 = 3.841458820694124;  // one parameter, 95 %
constexpr double kInfinite = std::numeric_limits<double>::infinity();

float DiffusivityAt(double decades) { return static_cast<float>(std::pow(10.0, decades)); }

TTankParameters WithDiffusivity(TTankParameters tank, double decades)
{
    tank.Diffusivity = DiffusivityAt(decades);
    return tank;
}

// A candidate must run stably on the grid: no fault, and no short wave that grows enough to make
// the profile oscillate (the diagnostics' unreliable, swamped and overflowing classes).
bool RunsStably(TSchemeVerdict verdict)
{
    switch (verdict) {
    case TSchemeVerdict::Unreliable:
    case TSchemeVerdict::Swamped:
    case TSchemeVerdict::WillOverflow:
    case TSchemeVerdict::BadInput:
    case TSchemeVerdict::Refused: return false;
    case TSchemeVerdict::Fine:
    case TSchemeVerdict::OscillationsLikely:
    case TSchemeVerdict::SlowGrowth:
    case TSchemeVerdict::NothingToUpdate: break;
    }
    return true;
}

bool Stable(const TTankParameters& tank, double decades)
{
    return RunsStably(AnalyseScheme(WithDiffusivity(tank, decades)).Verdict);
}

// Progress over the phases of a fit, each with its share of the whole.
class TProgressTally {
public:
    explicit TProgressTally(const TFitProgress& sink) : sink_(sink) {}

    void StartPhase(double share, int expectedEvaluations)
    {
        std::lock_guard lock(mutex_);
        doneBefore_ += share_;
        share_ = share;
        expected_ = std::max(expectedEvaluations, 1);
        done_ = 0;
        report();
    }

    void Evaluated()
    {
        std::lock_guard lock(mutex_);
        ++done_;
        report();
    }

    void Finished()
    {
        std::lock_guard lock(mutex_);
        if (sink_) sink_(1.0);
    }

private:
    void report()
    {
        // A phase whose count is a guess (Brent's, the interval's) never claims to be done.
        if (sink_) sink_(std::min(doneBefore_ + share_ * std::min(double(done_) / expected_, 0.95), 1.0));
    }

    const TFitProgress& sink_;
    std::mutex mutex_;
    double doneBefore_ = 0;
    double share_ = 0;
    int expected_ = 1;
    int done_ = 0;
};

// The misfit of the case at a diffusivity; infinite where the run faults.
class TObjective {
public:
    TObjective(const TTankParameters& tank, const TSamplingPlan& plan, std::stop_token stop, TProgressTally& tally,
               TModelRun model)
        : tank_(tank), plan_(plan), stop_(std::move(stop)), tally_(tally), model_(std::move(model))
    {
    }

    double SquaredMisfitAt(double decades)
    {
        double misfit = kInfinite;
        // Only the run's arithmetic faults make a diffusivity unusable; every other error of the
        // program goes on to the caller.
        try {
            misfit = SquaredMisfit(plan_, model_(WithDiffusivity(tank_, decades), plan_, stop_));
        } catch (const EMathError&) {
        } catch (const EIntError&) {
        }
        ++evaluations_;
        tally_.Evaluated();
        return misfit;
    }

    const TTankParameters& Tank() const { return tank_; }
    double Rmse(double squaredMisfit) const { return std::sqrt(squaredMisfit / double(plan_.Readings.size())); }
    std::stop_token Stop() const { return stop_; }
    int Evaluations() const { return evaluations_; }

private:
    TTankParameters tank_;
    const TSamplingPlan& plan_;
    std::stop_token stop_;
    TProgressTally& tally_;
    TModelRun model_;
    std::atomic<int> evaluations_ = 0;
};

int WorkersOf(const TFitOptions& options)
{
    return options.Workers > 0 ? options.Workers : static_cast<int>(std::max(1u, std::thread::hardware_concurrency()));
}

// The last stable point towards `unstable` from `stable`, by bisection on the diagnostics' verdict.
double StabilityLimit(const TTankParameters& tank, double stable, double unstable)
{
    for (int i = 0; i < kLimitBisections; ++i) {
        const double middle = 0.5 * (stable + unstable);
        (Stable(tank, middle) ? stable : unstable) = middle;
    }
    return stable;
}

struct TCoarsePoint {
    bool Stable = false;
    double Misfit = kInfinite;
};

struct TGridSearch {
    TGridFit Fit;
    double Decades = 0;  // log10 of the fitted diffusivity, and of the stable range's ends
    double StableLow = 0;
    double StableHigh = 0;
    double Misfit = 0;   // Σ residual² at the fit
};

// The best fit within [low, high] (decades) on the objective's grid: a coarse log grid evaluated
// in parallel, the stable range around its best point, then Brent within the bracket of that point.
TGridSearch SearchGrid(TObjective& objective, double low, double high, const TFitOptions& options,
                       TProgressTally& tally, double coarseShare, double brentShare)
{
    const TTankParameters& tank = objective.Tank();
    const int count = static_cast<int>(std::ceil((high - low) / kCoarseSpacing - 1e-9)) + 1;
    const double spacing = count > 1 ? (high - low) / (count - 1) : 0;
    const auto at = [&](int k) { return k + 1 == count ? high : low + k * spacing; };
    std::vector<TCoarsePoint> coarse(count);
    tally.StartPhase(coarseShare, count);
    const std::int64_t handed = TOrderedWorkers<TCoarsePoint>::Run(
        count, WorkersOf(options), count, objective.Stop(),
        [&](std::int64_t k) {
            TCoarsePoint point;
            point.Stable = Stable(tank, at(static_cast<int>(k)));
            if (point.Stable) point.Misfit = objective.SquaredMisfitAt(at(static_cast<int>(k)));
            else tally.Evaluated();
            return point;
        },
        [&](std::int64_t k, TCoarsePoint&& point) { coarse[k] = point; });
    if (handed < count) throw EFitCancelled();

    int best = -1;
    for (int k = 0; k < count; ++k)
        if (coarse[k].Stable && std::isfinite(coarse[k].Misfit) && (best < 0 || coarse[k].Misfit < coarse[best].Misfit))
            best = k;
    if (best < 0) {
        TUnfitCase unfit;
        unfit.TankDivisions = tank.TankDivisions;
        unfit.TimeDivisions = tank.TimeDivisions;
        unfit.LowestDiffusivity = DiffusivityAt(low);
        unfit.HighestDiffusivity = DiffusivityAt(high);
        unfit.Middle = AnalyseScheme(WithDiffusivity(tank, 0.5 * (low + high)));
        throw EFitCase(unfit);
    }

    TGridFit fit;
    fit.TankDivisions = tank.TankDivisions;
    fit.TimeDivisions = tank.TimeDivisions;
    int first = best, last = best;
    while (first > 0 && coarse[first - 1].Stable) --first;
    while (last + 1 < count && coarse[last + 1].Stable) ++last;
    fit.LowIsStabilityLimit = first > 0;
    fit.HighIsStabilityLimit = last + 1 < count;
    const double stableLow = fit.LowIsStabilityLimit ? StabilityLimit(tank, at(first), at(first - 1)) : low;
    const double stableHigh = fit.HighIsStabilityLimit ? StabilityLimit(tank, at(last), at(last + 1)) : high;

    tally.StartPhase(brentShare, 25);
    const double bracketLow = std::max(stableLow, at(best) - spacing);
    const double bracketHigh = std::min(stableHigh, at(best) + spacing);
    std::uintmax_t iterations = 100;
    const auto [decades, misfit] = boost::math::tools::brent_find_minima(
        [&](double x) { return objective.SquaredMisfitAt(x); }, bracketLow, bracketHigh, kBrentBits, iterations);
    // Brent never evaluates the bracket's ends: a minimum there is one of the coarse points.
    TGridSearch search;
    search.Decades = decades;
    search.Misfit = misfit;
    if (coarse[best].Misfit < misfit) search.Decades = at(best), search.Misfit = coarse[best].Misfit;
    search.StableLow = stableLow;
    search.StableHigh = stableHigh;

    fit.Diffusivity = DiffusivityAt(search.Decades);
    fit.Rmse = objective.Rmse(search.Misfit);
    fit.StableLow = DiffusivityAt(stableLow);
    fit.StableHigh = DiffusivityAt(stableHigh);
    if (search.Decades - stableLow < kEdgeDistance) {
        fit.Edge = fit.LowIsStabilityLimit ? TFitEdge::StabilityLimit : TFitEdge::SearchBound;
    } else if (stableHigh - search.Decades < kEdgeDistance) {
        fit.Edge = fit.HighIsStabilityLimit ? TFitEdge::StabilityLimit : TFitEdge::SearchBound;
        fit.AtHighEnd = true;
    }
    search.Fit = fit;
    return search;
}

// One end of the interval: where the misfit reaches `threshold` going from the fit towards
// `limit`, or `limit` itself (open) when it stays below. Steps out, doubling, then TOMS 748.
double IntervalEnd(TObjective& objective, double fitted, double limit, double threshold, bool& open)
{
    const double direction = limit > fitted ? 1 : -1;
    double inside = fitted, step = 0.02;
    open = false;
    while (true) {
        const double x = direction > 0 ? std::min(fitted + step, limit) : std::max(fitted - step, limit);
        const double misfit = objective.SquaredMisfitAt(x);
        if (misfit >= threshold) {
            const auto excess = [&](double at) { return objective.SquaredMisfitAt(at) - threshold; };
            std::uintmax_t iterations = 40;
            const auto [a, b] = boost::math::tools::toms748_solve(
                excess, std::min(inside, x), std::max(inside, x), excess(std::min(inside, x)), excess(std::max(inside, x)),
                boost::math::tools::eps_tolerance<double>(kIntervalBits), iterations);
            return 0.5 * (a + b);
        }
        if (x == limit) {
            open = true;
            return limit;
        }
        inside = x;
        step *= 2;
    }
}

std::vector<TSensorMisfit> SensorMisfits(const TSamplingPlan& plan, const std::vector<double>& modelled)
{
    std::vector<TSensorMisfit> sensors(plan.Sensors.size());
    for (std::size_t s = 0; s < sensors.size(); ++s) sensors[s].Sensor = plan.Sensors[s];
    for (std::size_t r = 0; r < plan.Readings.size(); ++r) {
        TSensorMisfit& sensor = sensors[plan.Readings[r].Reading.Sensor];
        const double residual = modelled[r] - plan.Readings[r].Reading.Temperature;
        ++sensor.Readings;
        sensor.Rmse += residual * residual;
        sensor.Bias += residual;
    }
    for (TSensorMisfit& sensor : sensors) {
        if (sensor.Readings == 0) continue;
        sensor.Rmse = std::sqrt(sensor.Rmse / sensor.Readings);
        sensor.Bias /= sensor.Readings;
    }
    return sensors;
}

// The next finer grid on which the fitted diffusivity still runs stably: twice the tank divisions
// (up to 1000) and twice the time divisions, or the time divisions the diagnostics ask for.
TTankParameters FinerGrid(const TTankParameters& fitted)
{
    TTankParameters finer = fitted;
    finer.TankDivisions = std::min(2 * fitted.TankDivisions, kMaxTankDivisions);
    finer.TimeDivisions = 2 * fitted.TimeDivisions;
    const TSchemeAnalysis analysis = AnalyseScheme(finer);
    if (!RunsStably(analysis.Verdict) && analysis.RemedyTimeDivisions > finer.TimeDivisions)
        finer.TimeDivisions = analysis.RemedyTimeDivisions;
    return finer;
}

// Throws EFitCase when the readings cannot tell one diffusivity from another: too few of them
// after the start, or none that the charge has moved.
void CheckMeasurementsTell(const TTankParameters& tank, const TSamplingPlan& plan)
{
    std::int64_t after = 0;
    bool risen = false;
    const double span = double(tank.InletTemp) - double(tank.InitialTemp);
    for (const TSampledReading& sampled : plan.Readings) {
        if (!(sampled.TimeFraction > 0)) continue;
        ++after;
        risen = risen || (sampled.Reading.Temperature - double(tank.InitialTemp)) / span >= kMeasuredRise;
    }
    TUnfitCase unfit;
    unfit.Readings = after;
    if (after < 2) unfit.Reason = TUnfitReason::TooFewReadings;
    else if (!risen) unfit.Reason = TUnfitReason::NoMeasuredRise;
    else return;
    throw EFitCase(unfit);
}

}  // namespace

TDiffusivityFit FitDiffusivity(const TTankParameters& tank, const TSamplingPlan& plan, const TFitOptions& options,
                               std::stop_token stop, const TFitProgress& progress)
{
    if (!(tank.InletTemp != tank.InitialTemp)) {
        TUnfitCase unfit;
        unfit.Reason = TUnfitReason::NoTemperatureRise;
        throw EFitCase(unfit);
    }
    CheckMeasurementsTell(tank, plan);
    const double low = std::log10(options.LowestDiffusivity);
    const double high = std::log10(options.HighestDiffusivity);
    const bool finer = options.CheckFinerGrid;
    TProgressTally tally(progress);
    const TModelRun model = options.Model ? options.Model
                                          : TModelRun([](const TTankParameters& run, const TSamplingPlan& readings,
                                                         std::stop_token token) {
                                                return ModelledTemperatures(run, readings, std::move(token));
                                            });
    TObjective objective(tank, plan, stop, tally, model);

    TDiffusivityFit result;
    const TGridSearch search = SearchGrid(objective, low, high, options, tally, finer ? 0.25 : 0.35, finer ? 0.15 : 0.25);
    if (search.Fit.Edge == TFitEdge::SearchBound) {
        // Lower or higher still might fit better: the range holds no minimum to report.
        TUnfitCase unfit;
        unfit.Reason = TUnfitReason::MinimumAtSearchBound;
        unfit.LowestDiffusivity = options.LowestDiffusivity;
        unfit.HighestDiffusivity = options.HighestDiffusivity;
        unfit.AtHighEnd = search.Fit.AtHighEnd;
        throw EFitCase(unfit);
    }
    result.Fit = search.Fit;
    result.Readings = static_cast<std::int64_t>(plan.Readings.size());

    tally.StartPhase(finer ? 0.2 : 0.4, 24);
    const double threshold = search.Misfit * std::exp(kChiSquare95 / double(plan.Readings.size()));
    double lowEnd = 0, highEnd = 0;
    bool lowOpen = false, highOpen = false;
    {
        std::exception_ptr failure;
        std::mutex failureMutex;
        const auto guarded = [&](auto work) {
            try {
                work();
            } catch (...) {
                std::lock_guard lock(failureMutex);
                if (!failure) failure = std::current_exception();
            }
        };
        const auto lower = [&] { lowEnd = IntervalEnd(objective, search.Decades, search.StableLow, threshold, lowOpen); };
        const auto upper = [&] { highEnd = IntervalEnd(objective, search.Decades, search.StableHigh, threshold, highOpen); };
        if (WorkersOf(options) > 1) {
            std::jthread other([&] { guarded(upper); });
            guarded(lower);
        } else {
            guarded(lower);
            guarded(upper);
        }
        if (failure) std::rethrow_exception(failure);
    }
    result.IntervalLow = DiffusivityAt(lowEnd);
    result.IntervalHigh = DiffusivityAt(highEnd);
    result.IntervalLowOpen = lowOpen;
    result.IntervalHighOpen = highOpen;

    TTankParameters fitted = tank;
    fitted.Diffusivity = static_cast<float>(result.Fit.Diffusivity);
    result.Verdict = AnalyseScheme(fitted);
    if (result.Fit.Edge == TFitEdge::StabilityLimit) {
        const double beyond = search.Decades + (result.Fit.AtHighEnd ? 0.05 : -0.05);
        const TSchemeAnalysis further = AnalyseScheme(WithDiffusivity(tank, beyond));
        result.FurtherTankDivisions = further.RemedyTankDivisions;
        result.FurtherTimeDivisions = further.RemedyTimeDivisions;
        result.FurtherVerdict = further;
    }
    result.Modelled = model(fitted, plan, stop);
    result.Sensors = SensorMisfits(plan, result.Modelled);
    for (std::size_t s = 0; s < result.Sensors.size(); ++s)
        if (result.Sensors[s].Readings > 0 && result.Sensors[s].Rmse > result.Sensors[result.WorstSensor].Rmse)
            result.WorstSensor = static_cast<int>(s);

    if (finer && fitted.TimeDivisions <= std::numeric_limits<std::int32_t>::max() / 2) {
        TObjective finerObjective(FinerGrid(fitted), plan, stop, tally, model);
        try {
            const TGridSearch finerSearch =
                SearchGrid(finerObjective, std::max(low, search.Decades - kFinerWindow),
                           std::min(high, search.Decades + kFinerWindow), options, tally, 0.2, 0.2);
            result.FinerChecked = true;
            result.Finer = finerSearch.Fit;
        } catch (const EFitCase& error) {
            result.FinerUnfit = error.Unfit;
        }
        result.Evaluations += finerObjective.Evaluations();
    }
    result.Evaluations += objective.Evaluations() + 1;
    tally.Finished();
    return result;
}
