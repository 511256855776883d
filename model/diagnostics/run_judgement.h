// After a run: whether its stored profiles can be trusted. θ belongs in 0…1 (tank water to inlet
// water); a profile that leaves that range, or an outlet that swings from node to node, shows the
// scheme's artefacts, not the tank. Facts only: the wording module says them.
#pragma once

#include <cstdint>

#include "model/records/tank_parameters.h"
#include "model/run_tally.h"
#include "model/diagnostics/scheme_analysis.h"
#include "model/records/tank_results.h"

// Where in the stored profiles a value sits.
struct TProfilePoint {
    double Theta = 0;
    std::int32_t Node = 0;  // model node, 1 to TankDivisions (stored entry k holds node k + 1)
    double Time = 0;        // t* of the profile
};

// What the profiles show, the worst first.
enum class TRunFinding {
    NoProfile,     // the run stored none to judge
    RoseAbove,     // θ beyond 1 by more than it fell below 0: Highest tells where
    FellBelow,     // θ below 0 by at least as much as it rose beyond 1: Lowest tells where
    OutletSwings,  // within 0…1, but the outlet swings: OutletSwing and OutletSwingAt tell
    Smooth,        // within 0…1 and a smooth outlet
};

struct TRunJudgement {
    TSeverity Severity = TSeverity::Fine;
    TRunFinding Finding = TRunFinding::Smooth;  // with RoseAbove and FellBelow, OutletSwings may hold too

    int ProfilesJudged = 0;  // this run's snapshot rows, plus its limit profile
    TProfilePoint Lowest;    // lowest and highest θ over those profiles, tank nodes only
    TProfilePoint Highest;
    bool LeftRange = false;  // beyond 0…1 by more than kThetaTolerance
    bool Swamped = false;    // beyond 0…1 by more than kSwampedTheta

    bool OutletSwings = false;    // node-to-node swing over the nodes next to the outlet
    double OutletSwing = 0;       // the smallest step of the largest such swing
    TProfilePoint OutletSwingAt;  // its outlet node and profile
    std::int32_t OutletSwingFirstNode = 0;  // the swing runs from this node to the outlet
};

// Judges the profiles this run stored: rows 0 to tally.SnapshotsStored − 1 of Snapshots, and
// LimitProfile when tally.LimitStep is not 0; whatever earlier runs left in the record is not
// looked at. `params` as the run used them (SnapshotInterval set).
TRunJudgement JudgeRun(const TTankParameters& params, const TTankResults& results, const TRunTally& tally);
