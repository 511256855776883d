// An operating cycle's schedule: the phases of one day in their order, as the schedule file lists
// them (cycle/schedule_csv.h).
#pragma once

#include <vector>

// Which way the water moves. A charge enters through the case's own inlet and leaves at the other
// end; a discharge enters at the other end and leaves through the case's inlet; idle has no flow.
enum class TDirection { Charge, Discharge, Idle };

// The word a schedule file and the outputs use for a direction: "charge", "discharge", "idle".
const char* DirectionName(TDirection direction);

struct TPhase {
    double DurationHours = 0;
    TDirection Direction = TDirection::Idle;
    double FlowM3PerH = 0;      // 0 for idle
    double InletTempDegC = 0;   // of the entering water; not used by idle
    int Line = 0;               // the schedule file's line, from 1, for messages
};

using TSchedule = std::vector<TPhase>;
