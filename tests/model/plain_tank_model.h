// The tank model written out a second time, formula by formula, as plainly as it can be: long
// double for every evaluation, a cast wherever a value is stored, one loop per formula, no kernel,
// no fault checks, nothing shared with model/ but the records. It is slow and trusts its inputs;
// its use is to recompute the reference numbers of the tests independently of the fast model.
#pragma once

#include <array>
#include <cstdint>
#include <vector>

#include "model/records/tank_parameters.h"
#include "model/records/tank_results.h"

class TPlainTankModel {
public:
    // Works out the inlet figures and clears the profile. Expects inputs that do not fault.
    explicit TPlainTankModel(const TTankParameters& params);

    // One time step: the mixing layer, the update beyond it, the fill; then the snapshot, the
    // outflow and the supply limit.
    void Step();
    // Every step of the run, then Eta2.
    void RunToTheEnd();

    // Node i of the current profile, i = −1 … TankDivisions + 2.
    double Theta(std::int32_t node) const { return theta_[node + 1]; }

    float Ar_in = 0, K = 0, DepthRatio = 0, LimitTheta = 0;
    float TimeStep = 0, GridStep = 0;
    std::int32_t StepsDone = 0;
    std::int32_t MixingNodes = 0;  // of the last step
    double ThetaMix = 0;           // of the last step
    std::int32_t LimitStep = 0;    // 0: not passed
    double OutflowIntegral = 0;
    float Qs = 0, Eta1 = 0, Eta2 = 0;
    std::array<TStoredProfile, kSnapshotRows> Snapshots{};
    TStoredProfile LimitProfile{};

private:
    double& At(std::int32_t node) { return theta_[node + 1]; }
    float Mean() const;
    void Store(TStoredProfile& profile) const;

    TTankParameters params_;
    std::vector<double> theta_, next_;
    std::vector<float> diffusionPrev_, advectionPrev_;
    int snapshots_ = 0;
};
