// What plots of a cycle draw from, kept as the cycle runs: the outlet over time with the supply
// limit, the phases' spans (to shade them), the profile at the end of each phase, and the
// temperature over height and time (one row per moment, the same moments as the profile table).
#pragma once

#include <vector>

#include "cycle/cycle_case.h"
#include "cycle/cycle_run.h"

struct TOutletPoint {
    double TimeHours = 0;
    bool HasOutlet = false;  // no flow while idle
    double OutletDegC = 0;
    double FlowM3PerH = 0;
    TDirection Direction = TDirection::Idle;
};

struct TPhaseSpan {
    int Day = 1;
    int Phase = 1;
    TDirection Direction = TDirection::Idle;
    double StartHours = 0;
    double EndHours = 0;
};

struct TPhaseEndProfile {
    int Day = 1;
    int Phase = 1;
    double TimeHours = 0;
    std::vector<double> TemperaturesDegC;  // node 0 (the case's inlet end) to Nx
};

struct TCycleRecord {
    std::vector<double> HeightsM;  // of node 0 to Nx above the floor
    double LimitDegC = 0;          // the case's supply limit
    std::vector<TOutletPoint> Outlet;
    std::vector<TPhaseSpan> Phases;
    std::vector<TPhaseEndProfile> PhaseEnds;
    std::vector<double> FieldHours;                 // one moment per row of Field, rising
    std::vector<std::vector<double>> FieldDegC;     // node 0 to Nx at each moment
};

// A sink that keeps `record` up to date and passes every call on to `inner`.
TCycleSink RecordingInto(TCycleRecord& record, const TCycleCase& cycleCase, TCycleSink inner = {});
