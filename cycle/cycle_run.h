// The operating cycle: the schedule's phases day after day on one water column, each flow phase a
// charge from the end it enters (by the mixing law where it holds), standing water diffusing, the
// walls losing heat, and a convective adjustment wherever heavier water came to lie above lighter.
// Plain C++: what it produces goes to the sink as it steps, and to the result at the end.
#pragma once

#include <cstdint>
#include <functional>
#include <stop_token>
#include <vector>

#include "cycle/cycle_case.h"
#include "cycle/cycle_settings.h"
#include "cycle/cycle_tally.h"
#include "cycle/schedule.h"

// A moment of the cycle the outputs show: the start of a phase, every `EveryHours` within it, and
// its end (the end of one phase and the start of the next are the same moment, sent twice: first as
// the end, then as the start).
struct TCycleSample {
    enum class TKind { PhaseStart, Within, PhaseEnd };
    TKind Kind = TKind::Within;
    double TimeHours = 0;
    int Day = 1;
    int Phase = 1;
    TDirection Direction = TDirection::Idle;
    double FlowM3PerH = 0;
    bool HasOutlet = false;
    double OutletDegC = 0;
    const std::vector<double>* TemperaturesDegC = nullptr;  // node 0 (the case's inlet end) to Nx
    const std::vector<double>* Theta = nullptr;             // the same on the case's θ scale
};

struct TCycleSink {
    std::function<void(const TCycleSample&)> OnSample;
    std::function<void(const TPhaseTally&)> OnPhaseEnd;
    std::function<void(const TDayTally&)> OnDayEnd;
};

// A phase by the mixing law whose layer would span exactly one node spacing in one of its steps:
// the layer's mean then covers no node, and the law has no value (the run faults there). Found
// when the phase starts, before it steps; the wording module says it with what helps.
class ELayerSpansOneSpacing : public Exception {
public:
    ELayerSpansOneSpacing(int day, int phase, std::int64_t step);
    int Day;
    int Phase;
    std::int64_t Step;  // of the phase, from 1, substeps counted
};

// ρ·c·V·|inlet − initial| of the case in kWh: the heat of a full charge, the unit of the tallies.
double FullChargeKWh(const TCycleCase& cycleCase);

// Height above the floor of node i, m: the inlet end at the top when it is the top.
std::vector<double> NodeHeightsM(const TCycleCase& cycleCase);

// The start on the case's θ scale, node 0 to Nx: the settings' start profile, or uniform at the
// case's initial temperature (θ = 0).
std::vector<double> StartTheta(const TCycleCase& cycleCase, const TCycleSettings& settings);

// Runs the days the settings ask for. Throws ELayerSpansOneSpacing, and the model's arithmetic
// errors (an EMathError with the step of its phase). A stop request ends it after the current step: Stopped is then set.
TCycleResult RunCycle(const TCycleCase& cycleCase, const TSchedule& schedule, const TCycleSettings& settings,
                      const TCycleSink& sink = {}, std::stop_token stop = {});

// The same from a given start profile on the case's θ scale (for the checks that need one).
TCycleResult RunCycleFrom(const TCycleCase& cycleCase, const TSchedule& schedule, const TCycleSettings& settings,
                          std::vector<double> theta, const TCycleSink& sink = {}, std::stop_token stop = {},
                          std::vector<double>* endTheta = nullptr);
