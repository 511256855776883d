// How a flow phase starts: whether its entering water is the mixing law's case, with the law's
// figures for it, and whether its layer would span one node spacing in one of its steps.
#pragma once

#include <cstdint>

#include "cycle/cycle_case.h"
#include "cycle/phase_plan.h"
#include "model/mixing_layer.h"

// How the entering water stands to the water at the end it enters.
struct TEntry {
    bool MixingLaw = false;
    float Ar = 0;
    float K = 0;
    float DepthRatio = 0;
};

// The law holds where the entering water is lighter than the top it enters, or heavier than the
// bottom, and gives the layer a finite depth (Ar above 0). Ar as the run computes it, with the
// water at the entering end (`endDegC`) in place of the initial water and the phase's flow and
// device. Throws the model's arithmetic errors where the figures fault.
TEntry EntryOf(const TCycleCase& cycleCase, const TPhasePlan& plan, double endDegC, bool entersAtTop);

// The first step of a phase of `steps` whose layer spans exactly one spacing; 0 when none does.
std::int64_t LayerFaultStep(const TMixingInputs& mixing, std::int64_t steps);
