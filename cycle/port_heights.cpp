/*
 * Places the inlet and outlet ports. Their heights default to the tank's ends, PortNodesOf maps
 * them to nodes in a phase's working frame, and CheckPortHeights rejects bad settings.
 */
#include "cycle/port_heights.h"

#include <cmath>

#include "files/printf_text.h"

namespace {

// The inlet end sits at the surface (height = depth) or at the floor (0), and the other end at the
// opposite one.
double InletEndHeightM(const TCycleCase& c) { return c.InletEndOnTop ? c.Shape.DepthM : 0.0; }
double OtherEndHeightM(const TCycleCase& c) { return c.InletEndOnTop ? 0.0 : c.Shape.DepthM; }

}  // namespace

double InletPortHeightM(const TCycleCase& c, const TCycleSettings& settings)
{
    return settings.InletHeightM.value_or(InletEndHeightM(c));
}

double OutletPortHeightM(const TCycleCase& c, const TCycleSettings& settings)
{
    return settings.OutletHeightM.value_or(OtherEndHeightM(c));
}

std::optional<TPortNodes> PortNodesOf(const TCycleCase& c, const TCycleSettings& settings, bool entersAtInletEnd)
{
    const double inlet = InletPortHeightM(c, settings), outlet = OutletPortHeightM(c, settings);
    // Unset heights come back exactly as these end values, so the equality holds only when both
    // ports keep the ends.
    if (inlet == InletEndHeightM(c) && outlet == OtherEndHeightM(c)) return std::nullopt;
    const std::int32_t nx = c.Tank.TankDivisions;
    const double depth = c.Shape.DepthM;
    // Node 0 of the working frame is the end the phase enters without ports.
    const bool nodeZeroOnTop = entersAtInletEnd ? c.InletEndOnTop : !c.InletEndOnTop;
    const auto node = [&](double height) {
        // A height becomes its distance from the node-0 end, as a share of the depth rounded to
        // the nearest node: with depth 2 m, nx 20 and node 0 on top, a port at 0.5 m gives 1.5 / 2
        // · 20 = node 15.
        const double fromNodeZero = nodeZeroOnTop ? depth - height : height;
        return static_cast<std::int32_t>(std::lround(fromNodeZero / depth * nx));
    };
    TPortNodes nodes;
    // A discharge enters through the outlet port and leaves through the inlet port.
    nodes.Entering = node(entersAtInletEnd ? inlet : outlet);
    nodes.Leaving = node(entersAtInletEnd ? outlet : inlet);
    return nodes;
}

void CheckPortHeights(const TCycleCase& c, const TCycleSettings& settings)
{
    const double depth = c.Shape.DepthM;
    const auto check = [&](const std::optional<double>& height, const char* flag) {
        // The test is negated so a NaN height fails as well.
        if (height && !(*height >= 0 && *height <= depth))
            throw ECycleSetting(TSettingFault::PortOutsideTank, flag, RoundTripText(*height), depth);
    };
    check(settings.InletHeightM, "--inlet-height");
    check(settings.OutletHeightM, "--outlet-height");
    const double inlet = InletPortHeightM(c, settings), outlet = OutletPortHeightM(c, settings);
    // One node spacing apart at least: nearer, both would take the same node.
    if (std::fabs(inlet - outlet) < depth / c.Tank.TankDivisions)
        throw ECycleSetting(TSettingFault::PortsTogether, settings.OutletHeightM ? "--outlet-height" : "--inlet-height",
                            RoundTripText(settings.OutletHeightM ? outlet : inlet), depth);
}
