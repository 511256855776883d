// The record a run reads after the window showed `loaded` at start-up and nothing was typed:
// the shown texts read back by the input phase, on the loaded record.
#pragma once

#include "model/records/tank_parameters.h"
#include "run/input_phase.h"

inline TTankParameters AsShownAndReadBack(const TTankParameters& loaded)
{
    TTankParameters read = loaded;
    TFormInputs shown = FormInputsShowing(InputsShowing(loaded));
    TInputPhase phase;
    ReadInputs(shown, read, phase);
    return read;
}
