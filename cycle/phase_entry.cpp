/*
 * Decides how a flow phase's water enters, and where the mixing law has no value. EntryOf keeps
 * the plan's K and depth ratio unless the entering water is lighter than the top or heavier than
 * the bottom it enters. In that case it recomputes the inlet figures from a copy of the tank
 * record set to the phase and the end's temperature. LayerFaultStep bisects for the step at which
 * the layer first covers a node.
 */
#include "cycle/phase_entry.h"

#include <cmath>
#include <string>

#include "model/inlet_figures.h"
#include "model/records/tank_results.h"
#include "model/water_density.h"

TEntry EntryOf(const TCycleCase& c, const TPhasePlan& plan, double endDegC, bool entersAtTop)
{
    TEntry entry;
    entry.K = plan.K;
    entry.DepthRatio = plan.DepthRatio;
    const float endTemp = static_cast<float>(endDegC);
    const float inletTemp = static_cast<float>(plan.Phase.InletTempDegC);
    const float entering = WaterDensity(inletTemp), standing = WaterDensity(endTemp);
    // In every other case the entry keeps the plan's K and depth ratio.
    const bool lighterAtTop = entersAtTop && entering < standing;
    const bool heavierAtBottom = !entersAtTop && entering > standing;
    if (!(lighterAtTop || heavierAtBottom)) return entry;
    TTankParameters record = c.Tank;
    record.FlowRate = static_cast<float>(plan.Phase.FlowM3PerH);
    record.InletType = plan.EnteringDevice.InletType;
    record.InletSize = plan.EnteringDevice.InletSize;
    record.WeirWidth = plan.EnteringDevice.WeirWidth;
    record.InitialTemp = endTemp;
    record.InletTemp = inletTemp;
    record.LimitTemp = inletTemp;  // not used; keeps the limit's quotient away from 0/0
    TTankResults figures;
    ComputeInletFigures(record, figures, [](const std::string&) {});
    entry.Ar = figures.Ar_in;
    entry.K = figures.K;
    entry.DepthRatio = figures.DepthRatio;
    // Only a finite Ar above 0 selects the mixing law.
    entry.MixingLaw = figures.Ar_in > 0 && std::isfinite(figures.Ar_in);
    return entry;
}

// The layer's node count depends on the step alone and never falls: the first step with a node is
// found by bisection.
std::int64_t LayerFaultStep(const TMixingInputs& mixing, std::int64_t steps)
{
    const auto nodesAt = [&](std::int64_t step) { return MixingNodesAt(mixing, std::int32_t(step)); };
    // Returns 0 when even the phase's last step has no node. It also returns 0 when the first step
    // with nodes already has more than one, since the layer then never spans exactly one spacing.
    if (nodesAt(steps) < 1) return 0;
    std::int64_t low = 0, high = steps;  // nodes(low) < 1 <= nodes(high); step 0 stands for "before"
    while (high - low > 1) {
        const std::int64_t middle = low + (high - low) / 2;
        (nodesAt(middle) >= 1 ? high : low) = middle;
    }
    return nodesAt(high) == 1 ? high : 0;
}

