/*
 * Gathers the profiles this run stored, each with its t*, then scans the tank nodes of every one
 * for the lowest and highest θ and for the largest alternating swing next to the outlet. The
 * verdict is chosen worst first: leaving 0…1 (Fail when swamped, else Caution), then an outlet
 * swing (Caution), else Smooth.
 */
#include "model/diagnostics/run_judgement.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include "model/diagnostics/diagnostic_thresholds.h"

namespace {

// Points into the results record, which must outlive the list of stored runs.
struct TStoredRun {
    const TStoredProfile* Profile;
    double Time;
};

std::vector<TStoredRun> ProfilesOfThisRun(const TTankParameters& params, const TTankResults& results,
                                          const TRunTally& tally)
{
    std::vector<TStoredRun> profiles;
    const double steps = params.TimeDivisions;
    // Fewer than five steps give an interval of 0, which the watch takes as every step.
    const double interval = std::max(params.SnapshotInterval, 1);
    for (int row = 0; row < tally.SnapshotsStored && row < kSnapshotRows; ++row)
        profiles.push_back({&results.Snapshots[row], (row + 1) * interval / steps});
    if (tally.LimitStep > 0) profiles.push_back({&results.LimitProfile, tally.LimitStep / steps});
    return profiles;
}

// The largest alternating swing over the nodes next to the outlet of one profile: the smallest
// step of kOutletSwingNodes successive steps that alternate in sign; 0 when they do not.
double OutletSwingOf(const TStoredProfile& profile, std::int32_t tankDivisions)
{
    // The window needs one entry below its first node to take the first change from.
    if (tankDivisions < kOutletSwingNodes + 1) return 0;
    const int outletEntry = tankDivisions - 1;  // entry k holds node k + 1
    double smallest = INFINITY;
    double previous = 0;
    for (int k = outletEntry - kOutletSwingNodes + 1; k <= outletEntry; ++k) {
        const double change = double(profile[k]) - profile[k - 1];
        // The first change only seeds `previous`; each later one must have the opposite sign, and
        // a change of exactly 0 ends the swing too.
        if (k > outletEntry - kOutletSwingNodes + 1 && !(change * previous < 0)) return 0;
        smallest = std::min(smallest, std::fabs(change));
        previous = change;
    }
    return smallest;
}

}  // namespace

TRunJudgement JudgeRun(const TTankParameters& params, const TTankResults& results, const TRunTally& tally)
{
    TRunJudgement judgement;
    // Clamped so that a bad TankDivisions never reads beyond the stored entries.
    const std::int32_t nx = std::clamp(params.TankDivisions, 0, kMaxTankDivisions);
    const std::vector<TStoredRun> profiles = ProfilesOfThisRun(params, results, tally);
    judgement.ProfilesJudged = int(profiles.size());
    if (profiles.empty() || nx == 0) {
        judgement.Severity = TSeverity::Caution;
        judgement.Finding = TRunFinding::NoProfile;
        return judgement;
    }

    // Infinite starting values let the first node of the first profile set both.
    judgement.Lowest.Theta = INFINITY;
    judgement.Highest.Theta = -INFINITY;
    for (const TStoredRun& stored : profiles) {
        for (std::int32_t k = 0; k < nx; ++k) {
            const double theta = (*stored.Profile)[k];
            // Strict comparisons keep the earliest profile and node when values tie.
            if (theta < judgement.Lowest.Theta) judgement.Lowest = {theta, k + 1, stored.Time};
            if (theta > judgement.Highest.Theta) judgement.Highest = {theta, k + 1, stored.Time};
        }
        const double swing = OutletSwingOf(*stored.Profile, nx);
        if (swing > judgement.OutletSwing) {
            judgement.OutletSwing = swing;
            judgement.OutletSwingAt = {(*stored.Profile)[nx - 1], nx, stored.Time};
            judgement.OutletSwingFirstNode = nx - kOutletSwingNodes;
        }
    }
    judgement.OutletSwings = judgement.OutletSwing >= kOutletSwing;

    // With Highest 1.02 and Lowest −0.05, overshoot is 0.02 and undershoot 0.05, so FellBelow is
    // chosen.
    const double overshoot = judgement.Highest.Theta - 1;
    const double undershoot = -judgement.Lowest.Theta;
    judgement.LeftRange = std::max(overshoot, undershoot) > kThetaTolerance;
    judgement.Swamped = std::max(overshoot, undershoot) > kSwampedTheta;
    if (judgement.LeftRange) {
        // A little beyond 0…1 the profile still shows the tank, with artefacts; far beyond, nothing.
        judgement.Severity = judgement.Swamped ? TSeverity::Fail : TSeverity::Caution;
        // On a tie the finding is RoseAbove.
        judgement.Finding = overshoot >= undershoot ? TRunFinding::RoseAbove : TRunFinding::FellBelow;
    } else if (judgement.OutletSwings) {
        judgement.Severity = TSeverity::Caution;
        judgement.Finding = TRunFinding::OutletSwings;
    } else {
        judgement.Severity = TSeverity::Fine;
        judgement.Finding = TRunFinding::Smooth;
    }
    return judgement;
}
