// The case a cycle runs on, with what every phase derives from it: the θ scale of the whole cycle
// (0 the case's initial, 1 its inlet temperature), the time step in hours, the devices at the two
// ends and which end is the top.
#pragma once

#include <cstdint>

#include "cycle/cycle_settings.h"
#include "cycle/convective_adjustment.h"
#include "cycle/tank_walls.h"
#include "model/records/tank_parameters.h"
#include "platform/errors.h"

struct TCycleCase {
    TTankParameters Tank;        // as a run of the form would read it
    TInletDevice OwnInlet;       // at the case's inlet end (node 0)
    TInletDevice OtherInlet;     // at the other end (node Nx)
    TThetaScale Scale;           // θ of the case to °C
    double LimitTheta = 0;       // the supply limit on that scale
    double StepHours = 0;        // full-charge time / TimeDivisions
    bool InletEndOnTop = true;   // the inlet water is lighter than the initial water
    TTankShape Shape;
};

// Why a case cannot carry a cycle.
enum class TCaseFault { TankDivisionsTooFew, SameTemperatures, NoFlow, NoTimeStep };

// The wording module says why; Message() only names the class.
class ECycleCase : public Exception {
public:
    explicit ECycleCase(TCaseFault fault);
    TCaseFault Fault;
};

// Throws ECycleCase for fewer than 4 tank divisions, equal initial and inlet temperatures, no flow
// or no time divisions.
TCycleCase MakeCycleCase(const TTankParameters& tank, const TCycleSettings& settings);

// The inlet end is the top when the inlet water is lighter than the initial water.
bool InletEndIsTop(const TTankParameters& tank);
