/*
 * Runs a daily schedule of planned phases on one tank column, day after day, until the day count,
 * a periodic end or a stop request. Each phase maps the case profile into a working frame with
 * node 0 at the entering end, sometimes rescaled to the phase's own θ scale, and picks a column
 * stepper. For each substep it advances the stepper, applies wall losses and convective mixing,
 * and tallies heat at the outlet. Only theta_, in case node order and on the case scale, carries
 * over between phases. Samples, phase tallies and day tallies go to the sink as they are made.
 */
#include "cycle/cycle_run.h"

#include <cmath>

#include "cycle/column_stepper.h"
#include "cycle/convective_adjustment.h"
#include "cycle/phase_entry.h"
#include "cycle/phase_plan.h"
#include "cycle/port_heights.h"
#include "cycle/ported_column.h"
#include "cycle/start_profile.h"
#include "cycle/tank_walls.h"
#include "model/records/tank_results.h"
#include "platform/checked_math.h"

namespace {

// Ends the run where a stop was asked for; caught below.
struct TStopAsked {};

// Whole steps of `stepHours` in `hours`, at least 1; a span beyond any run's length counts as that.
std::int64_t StepsIn(double hours, double stepHours)
{
    // A 1 h span with 0.1 h steps gives 10; 0.01 h rounds to 0 and is raised to 1. The cap at 1e15
    // keeps llround in range for huge or infinite spans.
    return std::max<std::int64_t>(1, std::llround(std::min(hours / stepHours, 1e15)));
}

// How often, in cycle steps, the stop request is looked at.
constexpr std::int64_t kStopPoll = 64;

double StoredHeat(const std::vector<double>& theta, const std::vector<double>& shares)
{
    Extended sum = 0;
    // Each node's θ is weighted by its share and accumulated as Extended, then narrowed to double
    // once at the end.
    for (std::size_t i = 0; i < theta.size(); ++i) sum += Extended(shares[i]) * theta[i];
    return static_cast<double>(sum);
}

double MaxChangeK(const std::vector<double>& a, const std::vector<double>& b)
{
    double change = 0;
    // The largest absolute node difference, in K when both are temperature profiles; both vectors
    // must have the same size.
    for (std::size_t i = 0; i < a.size(); ++i) change = std::max(change, std::fabs(a[i] - b[i]));
    return change;
}

class TCycleRunner {
public:
    TCycleRunner(const TCycleCase& c, const TSchedule& schedule, const TCycleSettings& settings, const TCycleSink& sink,
                 std::stop_token stop)
        : c_(c),
          settings_(settings),
          sink_(sink),
          stop_(stop),
          plans_(PlanPhases(c, schedule)),
          nx_(c.Tank.TankDivisions),
          shares_(NodeShares(nx_)),
          rates_(LossRates(c.Shape, settings.UValueWPerM2K, settings.LossThroughLidAndFloor)),
          ambientTheta_((settings.AmbientDegC - c.Scale.OffsetDegC) / c.Scale.SpanK),
          everySteps_(StepsIn(settings.EveryHours, c.StepHours)),
          temperatures_(nx_ + 1),
          thetas_(nx_ + 1)
    {
        // Outputs multiply the fractional heats by this to print kWh.
        result_.FullChargeKWh = FullChargeKWh(c);
    }

    TCycleResult Run(std::vector<double> theta, std::vector<double>* endTheta)
    {
        // theta_ is the case-frame profile that each phase reads at its start and overwrites at
        // its end.
        theta_ = std::move(theta);
        const bool periodic = settings_.UntilPeriodicK.has_value();
        try {
            std::vector<double> dayBefore = Temperatures(theta_);
            for (int day = 1; day <= settings_.Days; ++day) {
                TDayTally tally;
                tally.Day = day;
                tally.Heat.StoredStart = StoredHeat(theta_, shares_);
                for (std::size_t p = 0; p < plans_.size(); ++p) {
                    const TPhaseTally phase = RunPhase(day, int(p), plans_[p]);
                    tally.Heat.In += phase.Heat.In;
                    tally.Heat.Out += phase.Heat.Out;
                    tally.Heat.Usable += phase.Heat.Usable;
                    tally.Heat.Losses += phase.Heat.Losses;
                }
                tally.Heat.StoredEnd = StoredHeat(theta_, shares_);
                tally.EndHours = Hours();
                const std::vector<double> dayEnd = Temperatures(theta_);
                // Day 1 has no earlier day end to compare with, so its EndChangeK stays as
                // TDayTally sets it.
                if (day > 1) tally.EndChangeK = MaxChangeK(dayEnd, dayBefore);
                dayBefore = dayEnd;
                result_.Days.push_back(tally);
                if (sink_.OnDayEnd) sink_.OnDayEnd(tally);
                // With a criterion of 0.01 K and day 3 moving at most 0.005 K, the run ends after
                // day 3, with that day already recorded and reported.
                if (periodic && day > 1 && tally.EndChangeK < *settings_.UntilPeriodicK) {
                    result_.Periodic = true;
                    break;
                }
            }
        } catch (const TStopAsked&) {
            // The phase under way is neither tallied nor written back, so results and endTheta
            // stop at the last completed phase.
            result_.Stopped = true;
        }
        if (endTheta) *endTheta = theta_;
        return result_;
    }

private:
    // Counts whole cycle steps only, so within a phase this is the time of the last completed
    // step.
    double Hours() const { return double(cycleSteps_) * c_.StepHours; }

    std::vector<double> Temperatures(const std::vector<double>& theta) const
    {
        std::vector<double> t(theta.size());
        for (std::size_t i = 0; i < theta.size(); ++i) t[i] = c_.Scale.TemperatureOf(theta[i]);
        return t;
    }

    // The working frame of a phase: node 0 the end it enters.
    struct TFrame {
        bool Reversed = false;
        double Offset = 0;  // θ of the case = Offset + x · Span
        double Span = 1;
        // With four divisions reversed, working node 0 is case node 4 and working node 4 is case
        // node 0.
        std::int32_t Node(std::int32_t i, std::int32_t nx) const { return Reversed ? nx - i : i; }
    };

    void Sample(TCycleSample::TKind kind, int day, const TPhasePlan& plan, const double* working, const TFrame& frame,
                bool hasOutlet, double outletTheta)
    {
        if (!sink_.OnSample) return;
        for (std::int32_t i = 0; i <= nx_; ++i) {
            // Each working value goes back to case θ and is stored at its case node. temperatures_
            // and thetas_ are reused, so the sample's pointers hold only during the call.
            const double theta = frame.Offset + working[i] * frame.Span;
            thetas_[frame.Node(i, nx_)] = theta;
            temperatures_[frame.Node(i, nx_)] = c_.Scale.TemperatureOf(theta);
        }
        TCycleSample sample;
        sample.Kind = kind;
        sample.TimeHours = Hours();
        sample.Day = day;
        sample.Phase = phaseNumber_;
        sample.Direction = plan.Phase.Direction;
        sample.FlowM3PerH = plan.Phase.FlowM3PerH;
        sample.HasOutlet = hasOutlet;
        sample.OutletDegC = c_.Scale.TemperatureOf(outletTheta);
        sample.TemperaturesDegC = &temperatures_;
        sample.Theta = &thetas_;
        sink_.OnSample(sample);
    }

    TPhaseTally RunPhase(int day, int index, const TPhasePlan& plan)
    {
        phaseNumber_ = index + 1;
        TPhaseTally tally;
        tally.Day = day;
        tally.Phase = index + 1;
        tally.Direction = plan.Phase.Direction;
        tally.StartHours = Hours();
        tally.Steps = plan.Steps;
        tally.Substeps = plan.Substeps;
        tally.Courant = plan.Courant;
        tally.DiffusionNumber = plan.DiffusionNumber;
        tally.CellPeclet = plan.CellPeclet;
        tally.GrowthDecades = plan.GrowthDecades;
        tally.PecletAboveLimit = plan.PecletAboveLimit;
        tally.StillGrows = plan.StillGrows;
        // A wave that grows even at the shortest substep fails the phase; a high Peclet number
        // alone is a caution.
        tally.Severity = plan.StillGrows ? TSeverity::Fail : plan.PecletAboveLimit ? TSeverity::Caution : TSeverity::Fine;
        tally.Heat.StoredStart = StoredHeat(theta_, shares_);

        const bool flowing = plan.Phase.Direction != TDirection::Idle;
        TFrame frame;
        frame.Reversed = !plan.EntersAtInletEnd;
        // In a reversed frame, working node 0 is the case's other end, so it is on top exactly
        // when the inlet end is not.
        const bool nodeZeroOnTop = frame.Reversed ? !c_.InletEndOnTop : c_.InletEndOnTop;
        std::vector<double> x(nx_ + 1), factors(nx_ + 1);
        const double substepHours = c_.StepHours / plan.Substeps;
        for (std::int32_t i = 0; i <= nx_; ++i) {
            x[i] = theta_[frame.Node(i, nx_)];
            // Each node's loss rate becomes a decay factor per substep: a rate of 0.1 over 0.25 h
            // gives exp(−0.025) ≈ 0.975.
            factors[i] = std::exp(-rates_[frame.Node(i, nx_)] * substepHours);
        }

        std::unique_ptr<TColumnStepper> column;
        double inletTheta = 0;
        const float dt = plan.StepSizes.TimeStep, dz = plan.StepSizes.GridStep;
        // Port nodes are looked up only for flowing phases.
        const std::optional<TPortNodes> ports = flowing ? PortNodesOf(c_, settings_, plan.EntersAtInletEnd) : std::nullopt;
        if (!flowing) {
            column = StandingWater(MakeStencil(plan.K, 0.0f, dz, dt), nx_, x.data());
        } else if (ports) {
            // The phase's inlet temperature on the case scale: 40 °C with offset 20 and span 40 is
            // 0.5.
            inletTheta = (plan.Phase.InletTempDegC - c_.Scale.OffsetDegC) / c_.Scale.SpanK;
            TPortedSupply supply;
            if (!settings_.SupplyFlowM3PerH.Empty()) supply.FlowM3PerH = &settings_.SupplyFlowM3PerH;
            if (!settings_.SupplyInletDegC.Empty()) supply.InletDegC = &settings_.SupplyInletDegC;
            supply.StartHours = Hours();
            supply.StepHours = substepHours;
            supply.PhaseFlowM3PerH = plan.Phase.FlowM3PerH;
            supply.OffsetDegC = c_.Scale.OffsetDegC;
            supply.SpanK = c_.Scale.SpanK;
            column = PortedColumn(nx_, ports->Entering, ports->Leaving, inletTheta, plan.K, dz, dt, shares_, x.data(), supply);
        } else {
            inletTheta = (plan.Phase.InletTempDegC - c_.Scale.OffsetDegC) / c_.Scale.SpanK;
            // The entry is judged from the temperature now at the entering end and from which end
            // is on top.
            TEntry entry = EntryOf(c_, plan, c_.Scale.TemperatureOf(x[0]), nodeZeroOnTop);
            if (settings_.WithoutMixingLayer) entry.MixingLaw = false;
            tally.MixingLaw = entry.MixingLaw;
            tally.OutsideMixingLaw = !entry.MixingLaw;
            tally.Ar = entry.Ar;
            if (entry.MixingLaw) {
                // On the phase's own scale: 0 the water at the entering end now, 1 the entering water.
                frame.Offset = x[0];
                frame.Span = inletTheta - x[0];
                // With the entering end at 0.2 and the inlet at 1, the span is 0.8, so a node at
                // 0.6 becomes 0.5 and the entering end becomes 0.
                for (double& value : x) value = StoreDouble((Extended(value) - frame.Offset) / frame.Span);
                const TMixingInputs mixing{plan.EnteringDevice.InletType, nx_, entry.Ar, entry.DepthRatio, dt};
                const std::int64_t faultStep = LayerFaultStep(mixing, plan.Steps * plan.Substeps);
                // A nonzero step from LayerFaultStep aborts the phase before any stepping, naming
                // the day, the phase and that step.
                if (faultStep != 0) throw ELayerSpansOneSpacing(day, index + 1, faultStep);
                column = MixingLawCharge(mixing, entry.K, plan.StepSizes, x.data());
            } else {
                column = InflowOutsideTheLaw(MakeStencil(entry.K, entry.DepthRatio, dz, dt), nx_, inletTheta, x.data());
            }
        }
        // Maps working values to °C so the mixing compares real densities: frame offset 0.2 and
        // span 0.8 on a 20 °C, 40 K scale give 28 °C and 32 K.
        const TThetaScale workingScale{c_.Scale.TemperatureOf(frame.Offset), frame.Span * c_.Scale.SpanK};
        // Ambient is moved into the same working scale as the profile the losses act on.
        const double ambient = (ambientTheta_ - frame.Offset) / frame.Span;
        const bool losing = settings_.UValueWPerM2K > 0;
        const auto caseTheta = [&frame](double value) { return frame.Offset + value * frame.Span; };

        const double* start = column->Profile();
        Sample(TCycleSample::TKind::PhaseStart, day, plan, start, frame, flowing, caseTheta(start[column->OutletNode(nx_)]));
        Extended heatIn = 0, heatOut = 0, usable = 0, losses = 0;
        const Extended volumeStep = dt;  // inflow per substep as a fraction of the tank, as the model moves it
        std::int32_t step = 0;
        try {
            for (std::int64_t s = 1; s <= plan.Steps; ++s) {
                for (std::int32_t sub = 0; sub < plan.Substeps; ++sub) {
                    double* profile = column->Profile();
                    // Taken before the step, so the outflow can be averaged over the step's start
                    // and end.
                    const double outletBefore = caseTheta(profile[column->OutletNode(nx_)]);
                    column->Step(++step);
                    profile = column->Profile();
                    // Multiplying by frame.Span brings the working-scale losses back to the case
                    // scale.
                    if (losing) losses += ApplyWallLosses(profile, factors, shares_, column->LayerNodes(), ambient) * frame.Span;
                    // Only losses, an inflow outside the law or ported flow trigger the
                    // adjustment; a mixing-law charge without losses skips it.
                    if ((losing || tally.OutsideMixingLaw || ports) &&
                        AdjustConvectively(profile, shares_, nx_, nodeZeroOnTop, workingScale))
                        ++tally.Adjustments;
                    // The outlet as the step leaves it, losses and mixing included.
                    if (flowing) {
                        const double outlet = caseTheta(profile[column->OutletNode(nx_)]);
                        heatIn += volumeStep * inletTheta;
                        // Trapezoidal outflow: with volumeStep 0.02 and the outlet going from 0.9
                        // to 0.8, 0.02 × 1.7 × 0.5 = 0.017 leaves.
                        const Extended out = volumeStep * (Extended(outletBefore) + outlet) * 0.5L;
                        heatOut += out;
                        // Counted as usable only while the outlet at the step's end lies above the
                        // limit on the θ scale: with a limit of 0.625, an outlet of 0.8 counts.
                        if (outlet > c_.LimitTheta) usable += out;
                        if (!tally.HasOutlet) tally.OutletFirstDegC = c_.Scale.TemperatureOf(outlet);
                        tally.HasOutlet = true;
                        tally.OutletLastDegC = c_.Scale.TemperatureOf(outlet);
                        if (const TMixingLayer* layer = column->LastLayer()) {
                            // MixingDepth times the water depth: 0.1 in a 2 m tank gives 0.2 m.
                            const double depth = double(layer->MixingDepth) * c_.Shape.DepthM;
                            if (step == 1) tally.MixingDepthFirstM = depth;
                            tally.MixingDepthLastM = depth;
                        }
                    }
                }
                // Counts cycle steps, not substeps, so time advances the same whatever the phase's
                // substeps are.
                ++cycleSteps_;
                // No within-phase sample after the last step, because the PhaseEnd sample follows
                // at that very moment.
                if (s < plan.Steps && cycleSteps_ % everySteps_ == 0) {
                    const double* profile = column->Profile();
                    Sample(TCycleSample::TKind::Within, day, plan, profile, frame, flowing,
                           caseTheta(profile[column->OutletNode(nx_)]));
                }
                // The stop request is read every 64 cycle steps; the exception leaves the phase
                // without a tally.
                if (cycleSteps_ % kStopPoll == 0 && stop_.stop_requested()) throw TStopAsked();
            }
        } catch (EMathError& fault) {
            // The step number, counted in substeps, is attached before the fault passes on.
            fault.SetStep(step);
            throw;
        }
        const double* end = column->Profile();
        // Writes the end profile back in case node order and on the case scale.
        for (std::int32_t i = 0; i <= nx_; ++i) theta_[frame.Node(i, nx_)] = caseTheta(end[i]);
        Sample(TCycleSample::TKind::PhaseEnd, day, plan, end, frame, flowing, caseTheta(end[column->OutletNode(nx_)]));

        tally.EndHours = Hours();
        tally.Heat.In = static_cast<double>(heatIn);
        tally.Heat.Out = static_cast<double>(heatOut);
        tally.Heat.Usable = static_cast<double>(usable);
        tally.Heat.Losses = static_cast<double>(losses);
        tally.Heat.StoredEnd = StoredHeat(theta_, shares_);
        result_.Phases.push_back(tally);
        if (sink_.OnPhaseEnd) sink_.OnPhaseEnd(tally);
        return tally;
    }

    const TCycleCase& c_;
    const TCycleSettings& settings_;
    const TCycleSink& sink_;
    std::stop_token stop_;
    std::vector<TPhasePlan> plans_;
    std::int32_t nx_;
    std::vector<double> shares_;
    std::vector<double> rates_;
    double ambientTheta_;
    std::int64_t everySteps_;
    std::vector<double> temperatures_;
    std::vector<double> thetas_;
    std::vector<double> theta_;
    std::int64_t cycleSteps_ = 0;
    int phaseNumber_ = 1;
    TCycleResult result_;
};

}  // namespace

ELayerSpansOneSpacing::ELayerSpansOneSpacing(int day, int phase, std::int64_t step)
    : Exception("ELayerSpansOneSpacing"), Day(day), Phase(phase), Step(step)
{
}

double FullChargeKWh(const TCycleCase& c)
{
    // 3.6e6 J make one kWh; |span| makes a cooling charge count as positive heat.
    return kVolumetricHeatJPerM3K * c.Shape.VolumeM3 * std::fabs(c.Scale.SpanK) / 3.6e6;
}

std::vector<double> NodeHeightsM(const TCycleCase& c)
{
    std::vector<double> heights(c.Tank.TankDivisions + 1);
    const double depth = c.Shape.DepthM;
    for (std::int32_t i = 0; i <= c.Tank.TankDivisions; ++i) {
        // Node 0 sits at the top when the inlet end is on top: four divisions in 2 m put node 0 at
        // 2 m and node 4 at the floor.
        const std::int32_t fromFloor = c.InletEndOnTop ? c.Tank.TankDivisions - i : i;
        heights[i] = depth * fromFloor / c.Tank.TankDivisions;
    }
    return heights;
}

std::vector<double> StartTheta(const TCycleCase& c, const TCycleSettings& settings)
{
    std::vector<double> theta(c.Tank.TankDivisions + 1, 0.0);
    // Without a start profile every node holds θ 0, the initial temperature.
    if (!settings.Start) return theta;
    const std::vector<double> temperatures = TemperaturesAt(*settings.Start, NodeHeightsM(c));
    for (std::size_t i = 0; i < theta.size(); ++i) theta[i] = (temperatures[i] - c.Scale.OffsetDegC) / c.Scale.SpanK;
    return theta;
}

TCycleResult RunCycleFrom(const TCycleCase& c, const TSchedule& schedule, const TCycleSettings& settings,
                          std::vector<double> theta, const TCycleSink& sink, std::stop_token stop,
                          std::vector<double>* endTheta)
{
    // The settings are checked before the runner builds its plans from them.
    CheckCycleSettings(settings);
    TCycleRunner runner(c, schedule, settings, sink, stop);
    return runner.Run(std::move(theta), endTheta);
}

TCycleResult RunCycle(const TCycleCase& c, const TSchedule& schedule, const TCycleSettings& settings,
                      const TCycleSink& sink, std::stop_token stop)
{
    // No end-profile pointer is passed here.
    return RunCycleFrom(c, schedule, settings, StartTheta(c, settings), sink, stop);
}
