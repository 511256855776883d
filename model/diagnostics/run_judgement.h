// After a run: whether its stored profiles can be trusted. θ belongs in 0…1 (tank water to inlet
// water); a profile that leaves that range, or an outlet that swings from node to node, shows the
// scheme's artefacts, not the tank.
#pragma once

#include <cstdint>
#include <string>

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

struct TRunJudgement {
    TSeverity Severity = TSeverity::Fine;
    std::string Finding;  // one sentence: what the profiles show

    int ProfilesJudged = 0;  // this run's snapshot rows, plus its limit profile
    TProfilePoint Lowest;    // lowest and highest θ over those profiles, tank nodes only
    TProfilePoint Highest;
    bool LeftRange = false;  // beyond 0…1 by more than kThetaTolerance
    bool Swamped = false;    // beyond 0…1 by more than kSwampedTheta

    bool OutletSwings = false;    // node-to-node swing over the nodes next to the outlet
    double OutletSwing = 0;       // the smallest step of the largest such swing
    TProfilePoint OutletSwingAt;  // its outlet node and profile
};

// Judges the profiles this run stored: rows 0 to tally.SnapshotsStored − 1 of Snapshots, and
// LimitProfile when tally.LimitStep is not 0; whatever earlier runs left in the record is not
// looked at. `params` as the run used them (SnapshotInterval set).
TRunJudgement JudgeRun(const TTankParameters& params, const TTankResults& results, const TRunTally& tally);

// t* written the way the findings write it: 1.0, 0.2, 0.958.
std::string TimeText(double time);
