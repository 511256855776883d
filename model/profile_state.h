// The working arrays of one run: the current profile, the profile being built, and each node's
// terms of the step before (the second Adams–Bashforth level).
#pragma once

#include <array>

#include "model/records/tank_results.h"

struct TProfileState {
    // A profile covers nodes −1 to 1002: node 0 and node −1 serve the odd mirror about the
    // inlet-side edge node, nodes Nx + 1 and Nx + 2 the even mirror about the outlet.
    static constexpr int kFirstNode = -1;
    static constexpr int kLastNode = kMaxTankDivisions + 2;
    using TProfileBuffer = std::array<double, kLastNode - kFirstNode + 1>;

    // Two buffers take turns as the current profile and the one being built, so a step ends by
    // swapping them instead of copying the new profile over the old one.
    std::array<TProfileBuffer, 2> profiles{};
    int current = 0;
    std::array<float, kProfileEntries> DiffusionPrev{};
    std::array<float, kProfileEntries> AdvectionPrev{};

    // Theta[i] is node i of the current profile, ThetaNext[i] node i of the one being built.
    double* Theta() { return profiles[current].data() - kFirstNode; }
    const double* Theta() const { return profiles[current].data() - kFirstNode; }
    double* ThetaNext() { return profiles[1 - current].data() - kFirstNode; }
    const double* ThetaNext() const { return profiles[1 - current].data() - kFirstNode; }
    void SwapProfiles() { current = 1 - current; }
};
