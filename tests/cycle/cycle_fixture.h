// What the cycle checks share: the example tank's day (examples/ts.dat: a 10 h charge at 2 m³/h
// from 15 to 45 °C, 6 h standing, an 8 h discharge with 15 °C water entering at the bottom) on a
// grid of the check's choice, and a run that keeps the end profile.
#pragma once

#include <vector>

#include "cycle/cycle_run.h"
#include "examples/example_tanks.h"

inline TSchedule ExampleDay()
{
    return {{10, TDirection::Charge, 2, 45, 1}, {6, TDirection::Idle, 0, 0, 2}, {8, TDirection::Discharge, 2, 15, 3}};
}

// The example tank with the same Courant number on a coarser or finer grid: 6 time divisions per
// tank division, as examples/ts.dat has (1000 × 6000).
inline TTankParameters ExampleTankOn(int tankDivisions) { return ExampleTsDatTank(tankDivisions, 6 * tankDivisions); }

struct TCycleRun {
    TCycleResult Result;
    std::vector<double> EndTheta;
};

inline TCycleRun RunFrom(const TTankParameters& tank, const TSchedule& schedule, const TCycleSettings& settings,
                         std::vector<double> start, const TCycleSink& sink = {})
{
    const TCycleCase cycleCase = MakeCycleCase(tank, settings);
    TCycleRun run;
    run.Result = RunCycleFrom(cycleCase, schedule, settings, std::move(start), sink, {}, &run.EndTheta);
    return run;
}

inline TCycleRun RunUniform(const TTankParameters& tank, const TSchedule& schedule, const TCycleSettings& settings,
                            double theta = 0, const TCycleSink& sink = {})
{
    return RunFrom(tank, schedule, settings, std::vector<double>(tank.TankDivisions + 1, theta), sink);
}
