// The runs behind the diagnostics' thresholds: for each case the analysis before the run, and
// what the run then really did (how it ended, the largest |θ| and the range of θ over the
// profiles it stored). Prints a Markdown table; `--sweep N [SEED]` instead runs N random cases
// over wide ranges of the figures and prints, for every verdict, how its runs ended and the
// lowest and highest θ of those that completed, then the runs bucketed by Pe and by growth;
// `--runs N [SEED]` lists the same random runs one per line, tab-separated.
//
//   build/bench/diagnostics_table
//   build/bench/diagnostics_table --sweep 30000 11
//   build/bench/diagnostics_table --runs 30000 11 > runs.tsv
#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <map>
#include <memory>
#include <optional>
#include <random>
#include <string>
#include <vector>

#include "examples/example_tanks.h"
#include "model/diagnostics/diagnostic_thresholds.h"
#include "wording/diagnosis_wording.h"
#include "wording/figure_text.h"
#include "model/inlet_figures.h"
#include "model/profile_advance.h"
#include "model/diagnostics/run_judgement.h"
#include "model/run_tally.h"
#include "model/diagnostics/scheme_analysis.h"
#include "model/supply_figures.h"
#include "model/tank_run.h"
#include "platform/checked_math.h"

namespace {

// A case is either a record of inputs (run from the inputs, as the window would) or the figures
// of the inlet given directly, as the profile-advance examples give them.
struct TTableCase {
    std::string Name;
    TTankParameters Params;
    std::optional<TSchemeFigures> Figures;
};

struct TRunOutcome {
    std::string Ending = "completed";
    bool Overflowed = false;
    TRunJudgement Judgement;
};

TTankParameters Inputs(int inletType, int tankDivisions, int timeDivisions, float initialTemp, float inletTemp,
                       float limitTemp, float flowRate, float tankVolume, float waterDepth, float inletSize,
                       float weirWidth, float diffusivity)
{
    return {inletType,  tankDivisions, timeDivisions, initialTemp, inletTemp, limitTemp, flowRate,
            tankVolume, waterDepth,    inletSize,     weirWidth,   diffusivity, 0};
}

// The model's part of a run from the figures: what RunTankModel does after the inlet figures.
void RunFromFigures(TTankParameters& params, TTankResults& results, const TSchemeFigures& figures,
                    const TRunNotifications& notifications)
{
    params.InletType = figures.InletType;
    params.TankDivisions = figures.TankDivisions;
    params.TimeDivisions = figures.TimeDivisions;
    SetSnapshotInterval(params);
    results.Ar_in = figures.Ar_in;
    results.K = figures.K;
    results.DepthRatio = figures.DepthRatio;
    results.LimitTheta = 0.5f;
    TStepSizes steps;
    steps.TimeStep = StoreSingle(Divide(1.0L, figures.TimeDivisions));
    steps.GridStep = StoreSingle(Divide(figures.DepthRatio, figures.TankDivisions));
    TProfileAdvance advance(params, results, steps);
    advance.ResetProfiles();
    TSupplyWatch watch(params, results, notifications, steps.TimeStep);
    advance.RunTimeSteps([&](std::int32_t step) {
        watch.AfterStep(step, advance.State().Theta());
        notifications.OnStepFinished(step);
    });
}

const char* ErrorName(const std::exception& error)
{
    if (dynamic_cast<const EOverflow*>(&error)) return "EOverflow";
    if (dynamic_cast<const EInvalidOp*>(&error)) return "EInvalidOp";
    if (dynamic_cast<const EZeroDivide*>(&error)) return "EZeroDivide";
    if (dynamic_cast<const EDivByZero*>(&error)) return "EDivByZero";
    return "error";
}

TRunOutcome Run(const TTableCase& c)
{
    TTankParameters params = c.Params;
    auto results = std::make_unique<TTankResults>();
    TRunTally tally;
    const TRunNotifications notifications = CountingInto(tally, {});
    TRunOutcome outcome;
    try {
        if (c.Figures) RunFromFigures(params, *results, *c.Figures, notifications);
        else if (params.TankDivisions < 1 || params.TankDivisions > kMaxTankDivisions) outcome.Ending = "refused";
        else RunTankModel(params, *results, [](const std::string&) {}, notifications);
    } catch (const EMathError& fault) {
        outcome.Ending = std::string(ErrorName(fault)) +
                         (fault.Step() > 0 ? " in step " + std::to_string(fault.Step()) : " before the time loop");
        outcome.Overflowed = dynamic_cast<const EOverflow*>(&fault) != nullptr;
    } catch (const std::exception& error) {
        outcome.Ending = ErrorName(error);
    }
    outcome.Judgement = JudgeRun(params, *results, tally);
    return outcome;
}

TSchemeAnalysis Analyse(const TTableCase& c)
{
    return c.Figures ? AnalyseFigures(*c.Figures) : AnalyseScheme(c.Params);
}

std::string Number(double value, int digits = 3)
{
    if (std::isinf(value)) return "∞";
    char text[32];
    std::snprintf(text, sizeof text, "%.*g", digits, value);
    return text;
}

// The severity with what the run will show: "caution, unreliable: the profile oscillates".
std::string VerdictLabel(TSchemeVerdict verdict)
{
    return std::string(SeverityName(SeverityOf(verdict))) + ", " + FindingInEnglish(verdict);
}

const char* InletName(int inletType) { return inletType == 0 ? "pipe" : "slot"; }

std::string Charging(const TTableCase& c)
{
    if (c.Figures) return "–";
    return c.Params.InletTemp > c.Params.InitialTemp ? "warmer" : "colder";
}

std::vector<TTableCase> TableCases()
{
    // A 20 m³ tank, 2.5 m deep, charged 15 -> 45 °C with 2 m³/h through a 0.1 m pipe, molecular
    // diffusivity: the example of examples/ts.dat.
    const TTankParameters example = Inputs(0, 1000, 6000, 15, 45, 25, 2, 20, 2.5f, 0.1f, 0, 0.0005f);
    // The same tank charged with chilled water, 12 -> 5 °C, over a 0.05 m × 1 m weir.
    const TTankParameters chilled = Inputs(1, 500, 3000, 12, 5, 8, 2, 20, 2.5f, 0.05f, 1, 0.0005f);
    // The reference run: 10 -> 40 °C, 3.6 m³/h into 10 m³, 2 m deep, 0.05 m pipe.
    const TTankParameters reference = PipeInletExample(20);
    // The slot example: colder water, 15 -> 5 °C, 18 m³/h into 50 m³, 4 m deep, 0.1 m × 0.5 m weir.
    const TTankParameters slot = SlotInletExample();
    // The former examples/ts.dat as the window reads it back (diffusivity 0.00054 shown as 0.0005).
    const TTankParameters former = Inputs(0, 100, 1000, 5, 15, 6, 36, 500, 10, 0.2f, 1, 0.0005f);
    const TSchemeFigures unstable{0, 1000, 300, 0.1f, 20, 100};
    const std::int32_t unstableRemedy = AnalyseFigures(unstable).RemedyTimeDivisions;
    TSchemeFigures unstableMended = unstable;
    unstableMended.TimeDivisions = unstableRemedy;
    const std::int32_t slotRemedy = AnalyseScheme(slot).RemedyTimeDivisions;

    return {
        {"example, 15 → 45 °C", example, {}},
        {"example, 700 divisions", OnGrid(example, 700, 6000), {}},
        {"example, 200 divisions", OnGrid(example, 200, 1200), {}},
        {"example, 100 divisions", OnGrid(example, 100, 1000), {}},
        {"example, 3000 steps", OnGrid(example, 1000, 3000), {}},
        {"example, 1000 steps", OnGrid(example, 1000, 1000), {}},
        {"example, 10 divisions", OnGrid(example, 10, 100), {}},
        {"example, 20 divisions", OnGrid(example, 20, 100), {}},
        {"example, effective diffusivity 0.02", [&] { auto p = example; p.Diffusivity = 0.02f; return OnGrid(p, 100, 1000); }(), {}},
        {"example, diffusivity 0.02, 200 steps", [&] { auto p = example; p.Diffusivity = 0.02f; return OnGrid(p, 100, 200); }(), {}},
        {"chilled, 12 → 5 °C", chilled, {}},
        {"chilled, 1000 divisions", OnGrid(chilled, 1000, 6000), {}},
        {"chilled, 50 divisions", OnGrid(chilled, 50, 500), {}},
        {"chilled, 1000 steps", OnGrid(chilled, 500, 1000), {}},
        {"reference run (pipe, 10 → 40 °C)", reference, {}},
        {"reference run, 1000 divisions", OnGrid(reference, 1000, 10000), {}},
        {"slot example (15 → 5 °C)", slot, {}},
        {"slot example, remedy steps", OnGrid(slot, 200, slotRemedy), {}},
        {"former examples/ts.dat", former, {}},
        {"former ts.dat, 1000 divisions", OnGrid(former, 1000, 10000), {}},
        {"unstable example (Ar_in 0.1, K 20, DR 100)", {}, unstable},
        {"unstable example, remedy steps", {}, unstableMended},
        {"3 °C tank, 5 °C inlet (same density)", Inputs(0, 100, 1000, 3, 5, 4, 2, 20, 2.5f, 0.1f, 0, 0.0005f), {}},
        {"nearly equal temperatures, 10 → 11 °C", Inputs(1, 100, 1000, 10, 11, 10.5f, 20, 20, 2.5f, 0.1f, 1, 0.0005f), {}},
        {"strong jet, 10 → 11 °C, 72 m³/h", Inputs(1, 100, 1000, 10, 11, 10.5f, 72, 20, 2.5f, 0.1f, 1, 0.0005f), {}},
    };
}

void PrintTable()
{
    std::printf("| # | case | inlet | water | Nx | TD | Co | d | Pe | growth over the run | verdict | run | max \\|θ\\| | θ range |\n");
    std::printf("|---|---|---|---|---|---|---|---|---|---|---|---|---|---|\n");
    int number = 0;
    for (const TTableCase& c : TableCases()) {
        const TSchemeAnalysis a = Analyse(c);
        const TRunOutcome outcome = Run(c);
        const TRunJudgement& j = outcome.Judgement;
        const int inletType = c.Figures ? c.Figures->InletType : c.Params.InletType;
        const int nx = c.Figures ? c.Figures->TankDivisions : c.Params.TankDivisions;
        const int td = c.Figures ? c.Figures->TimeDivisions : c.Params.TimeDivisions;
        const bool measured = a.FiguresKnown && a.Verdict != TSchemeVerdict::BadInput;
        std::string verdict = VerdictLabel(a.Verdict);
        if (a.FaultStep != 0) verdict += " (layer of one spacing in step " + std::to_string(a.FaultStep) + ")";
        else if (a.Verdict == TSchemeVerdict::BadInput) {
            const std::string reason = ReasonWords(a).toStdString();
            verdict += " (" + reason.substr(0, reason.find(':')) + ")";
        }
        std::string range = "–", largest = "–";
        if (j.ProfilesJudged > 0) {
            range = Number(j.Lowest.Theta, 3) + " … " + Number(j.Highest.Theta, 3);
            largest = Number(std::max(std::fabs(j.Lowest.Theta), std::fabs(j.Highest.Theta)), 3);
        }
        std::printf("| %d | %s | %s | %s | %d | %d | %s | %s | %s | %s | %s | %s | %s | %s |\n", ++number, c.Name.c_str(),
                    InletName(inletType), Charging(c).c_str(), nx, td, measured ? Number(a.Courant).c_str() : "–",
                    measured ? Number(a.DiffusionNumber).c_str() : "–", measured ? Number(a.CellPeclet).c_str() : "–",
                    measured ? GrowthFactorText(a.GrowthDecades).c_str() : "–", verdict.c_str(),
                    outcome.Ending.c_str(), largest.c_str(), range.c_str());
    }
}

// How far a completed run's profiles left 0…1 (0 when they stayed inside); infinite for a run
// that ended in an error.
double ExcursionOf(const TRunOutcome& outcome)
{
    if (outcome.Ending != "completed") return INFINITY;
    const TRunJudgement& j = outcome.Judgement;
    if (j.ProfilesJudged == 0) return 0;
    return std::max({0.0, j.Highest.Theta - 1, -j.Lowest.Theta});
}

// The runs that fall into one bucket: how many, how many left 0…1 beyond the tolerance, how many
// came out swamped (an error, or θ beyond the swamp bound), and the largest excursion of those
// that completed.
struct TBucket {
    int Runs = 0;
    int LeftRange = 0;
    int Swamped = 0;
    double WorstCompleted = 0;
    void Add(double excursion)
    {
        ++Runs;
        LeftRange += excursion > kThetaTolerance;
        Swamped += excursion > kSwampedTheta;
        if (std::isfinite(excursion)) WorstCompleted = std::max(WorstCompleted, excursion);
    }
};

void PrintBuckets(const char* title, const std::vector<std::pair<double, TBucket>>& buckets)
{
    std::printf("\n%s\n| up to | runs | left 0…1 | swamped or error | largest excursion of a completed run |\n"
                "|---|---|---|---|---|\n",
                title);
    for (const auto& [bound, b] : buckets)
        std::printf("| %s | %d | %d | %d | %s |\n", Number(bound).c_str(), b.Runs, b.LeftRange, b.Swamped,
                    b.Runs ? Number(b.WorstCompleted, 3).c_str() : "–");
}

void AddTo(std::vector<std::pair<double, TBucket>>& buckets, double value, double excursion)
{
    for (auto& [bound, bucket] : buckets)
        if (value <= bound) return bucket.Add(excursion);
}

// What the runs of one verdict did: how they ended and, over those that completed, the lowest
// and highest θ of their stored profiles.
struct TVerdictOutcomes {
    int Runs = 0;
    int Overflowed = 0;
    int OtherError = 0;
    int Completed = 0;
    int WithinTolerance = 0;  // completed within 0…1 up to the tolerance
    int WithinSwampBound = 0; // completed beyond the tolerance but within the swamp bound
    int Swamped = 0;          // completed beyond the swamp bound
    double Lowest = INFINITY;
    double Highest = -INFINITY;

    void Add(const TRunOutcome& outcome)
    {
        ++Runs;
        if (outcome.Ending != "completed") {
            ++(outcome.Overflowed ? Overflowed : OtherError);
            return;
        }
        ++Completed;
        const double excursion = ExcursionOf(outcome);
        ++(excursion <= kThetaTolerance ? WithinTolerance : excursion <= kSwampedTheta ? WithinSwampBound : Swamped);
        if (outcome.Judgement.ProfilesJudged == 0) return;
        Lowest = std::min(Lowest, outcome.Judgement.Lowest.Theta);
        Highest = std::max(Highest, outcome.Judgement.Highest.Theta);
    }
};

void PrintVerdictOutcomes(const std::map<std::string, TVerdictOutcomes>& byVerdict)
{
    std::printf("| verdict | runs | overflow | other error | completed | within 0…1 | beyond 0…1, within %s…%s | "
                "beyond %s…%s | lowest θ | highest θ |\n|---|---|---|---|---|---|---|---|---|---|\n",
                Number(-kSwampedTheta).c_str(), Number(1 + kSwampedTheta).c_str(), Number(-kSwampedTheta).c_str(),
                Number(1 + kSwampedTheta).c_str());
    for (const auto& [verdict, o] : byVerdict) {
        const bool range = o.Lowest <= o.Highest;
        std::printf("| %s | %d | %d | %d | %d | %d | %d | %d | %s | %s |\n", verdict.c_str(), o.Runs, o.Overflowed,
                    o.OtherError, o.Completed, o.WithinTolerance, o.WithinSwampBound, o.Swamped,
                    range ? Number(o.Lowest, 3).c_str() : "–", range ? Number(o.Highest, 3).c_str() : "–");
    }
}

// Random figures over wide ranges, both inlets, grids of 10 to 1000 divisions.
class TRandomFigures {
public:
    explicit TRandomFigures(unsigned seed) : random_(seed) {}

    TSchemeFigures Next()
    {
        for (;;) {
            TSchemeFigures f;
            f.InletType = int(random_() % 2);
            f.TankDivisions = kGrids[random_() % std::size(kGrids)];
            f.TimeDivisions = std::max(5, int(std::lround(f.TankDivisions / LogUniform(0.02, 3))));
            if (double(f.TankDivisions) * f.TimeDivisions > 4e6) continue;
            f.Ar_in = float(LogUniform(1e-3, 1e2));
            f.K = float(LogUniform(1e-2, 1e2));
            f.DepthRatio = float(LogUniform(5, 500));
            return f;
        }
    }

private:
    static constexpr int kGrids[] = {10, 20, 50, 100, 200, 500, 1000};
    std::mt19937 random_;

    double LogUniform(double low, double high)
    {
        return std::exp(std::uniform_real_distribution<double>(std::log(low), std::log(high))(random_));
    }
};

double OverflowMargin(const TSchemeAnalysis& a)
{
    const double dz = a.GridStep;
    return a.GrowthDecades +
           std::log10(64 * double(a.Figures.K) / (12 * dz * dz) + 18 * double(a.Figures.DepthRatio) / (12 * dz));
}

// The random runs counted against their verdicts: how each verdict's runs ended and how far
// their profiles went, then the runs bucketed by cell Péclet number (where the growth is quiet)
// and by growth over the run. "fine" must never leave 0…1 beyond the tolerance, and a "will fail"
// must never complete within the swamp bound.
void Sweep(int count, unsigned seed)
{
    TRandomFigures figures(seed);
    std::map<std::string, TVerdictOutcomes> byVerdict;
    const double inf = INFINITY;
    std::vector<std::pair<double, TBucket>> byPeclet{{1, {}}, {2, {}}, {2.4, {}}, {3, {}}, {4, {}}, {6, {}}, {10, {}}, {inf, {}}};
    std::vector<std::pair<double, TBucket>> byGrowth{{0.5, {}}, {1, {}}, {2, {}}, {3, {}}, {4, {}}, {5, {}},
                                                     {6, {}},   {8, {}}, {10, {}}, {20, {}}, {inf, {}}};
    double quietestOverflowMargin = inf, highestSurvivingMargin = -inf;
    for (int done = 0; done < count; ++done) {
        const TSchemeFigures f = figures.Next();
        const TSchemeAnalysis a = AnalyseFigures(f);
        const TRunOutcome outcome = Run({"", {}, f});
        byVerdict[VerdictLabel(a.Verdict)].Add(outcome);
        if (a.Verdict == TSchemeVerdict::BadInput) continue;
        if (outcome.Ending == "completed" && outcome.Judgement.ProfilesJudged == 0) continue;

        const double excursion = ExcursionOf(outcome);
        if (a.GrowthDecades <= kQuietGrowthDecades) AddTo(byPeclet, a.CellPeclet, excursion);
        AddTo(byGrowth, a.GrowthDecades, excursion);
        if (a.StepGrowthDecades >= kOverflowStepDecades) {
            const double margin = OverflowMargin(a);
            if (outcome.Overflowed) quietestOverflowMargin = std::min(quietestOverflowMargin, margin);
            else highestSurvivingMargin = std::max(highestSurvivingMargin, margin);
        }
    }
    std::printf("%d random runs (seed %u), θ ranges over the profiles each completed run stored:\n\n", count, seed);
    PrintVerdictOutcomes(byVerdict);
    PrintBuckets("Runs whose growth stays quiet, by cell Péclet number:", byPeclet);
    PrintBuckets("All runs, by growth over the run (decades):", byGrowth);
    std::printf("\nAt |g| >= 10^%g a step, growth plus term scale (decades): lowest that overflowed %.1f, highest "
                "that did not %.1f (the overflow is foretold from %g)\n",
                kOverflowStepDecades, quietestOverflowMargin, highestSurvivingMargin, kOverflowDecades);
}

// The same random runs, one line each, tab-separated, for reading thresholds off in a spreadsheet.
void ListRuns(int count, unsigned seed)
{
    TRandomFigures figures(seed);
    std::printf("verdict\tinlet\tNx\tTD\tAr_in\tK\tDepthRatio\tCo\td\tPe\tstep_growth\tgrowth\tmargin\tending\ttheta_min\ttheta_max\n");
    for (int done = 0; done < count; ++done) {
        const TSchemeFigures f = figures.Next();
        const TSchemeAnalysis a = AnalyseFigures(f);
        const TRunOutcome outcome = Run({"", {}, f});
        const TRunJudgement& j = outcome.Judgement;
        const bool measured = a.Verdict != TSchemeVerdict::BadInput;
        const bool profiles = outcome.Ending == "completed" && j.ProfilesJudged > 0;
        std::printf("%s\t%d\t%d\t%d\t%.6g\t%.6g\t%.6g\t%.4g\t%.4g\t%.4g\t%.4g\t%.4g\t%.4g\t%s\t%.4g\t%.4g\n",
                    VerdictLabel(a.Verdict).c_str(), f.InletType, f.TankDivisions, f.TimeDivisions, f.Ar_in, f.K, f.DepthRatio,
                    measured ? a.Courant : NAN, measured ? a.DiffusionNumber : NAN, measured ? a.CellPeclet : NAN,
                    measured ? a.StepGrowthDecades : NAN, measured ? a.GrowthDecades : NAN,
                    measured ? OverflowMargin(a) : NAN, outcome.Ending.c_str(), profiles ? j.Lowest.Theta : NAN,
                    profiles ? j.Highest.Theta : NAN);
    }
}

}  // namespace

int main(int argc, char** argv)
{
    const std::string mode = argc >= 2 ? argv[1] : "";
    if (argc >= 3 && (mode == "--sweep" || mode == "--runs")) {
        const int count = std::atoi(argv[2]);
        const unsigned seed = argc >= 4 ? unsigned(std::atoi(argv[3])) : 1u;
        (mode == "--sweep" ? Sweep : ListRuns)(count, seed);
        return 0;
    }
    PrintTable();
    return 0;
}
