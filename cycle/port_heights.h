// Ports at their own heights: where the water of a flow phase enters and leaves the column.
#pragma once

#include <cstdint>
#include <optional>

#include "cycle/cycle_case.h"
#include "cycle/cycle_settings.h"

struct TPortNodes {
    std::int32_t Entering = 0;  // in the phase's working frame: node 0 the end it would enter without ports
    std::int32_t Leaving = 0;
};

// The inlet port's and the outlet port's heights in m above the floor: the settings', or the ends
// of the tank (the case's inlet end and the other) where they name none.
double InletPortHeightM(const TCycleCase& cycleCase, const TCycleSettings& settings);
double OutletPortHeightM(const TCycleCase& cycleCase, const TCycleSettings& settings);

// The nodes nearest the ports for a phase that enters at the case's inlet end (a charge) or at
// the other end (a discharge, which enters through the outlet port); none when both ports sit at
// the tank's ends, where the phase runs as it would without them.
std::optional<TPortNodes> PortNodesOf(const TCycleCase& cycleCase, const TCycleSettings& settings,
                                      bool entersAtInletEnd);

// Throws ECycleSetting naming --inlet-height or --outlet-height for a port below the floor or
// above the water, or for two ports at one height.
void CheckPortHeights(const TCycleCase& cycleCase, const TCycleSettings& settings);
