// What the window's inputs hold, as texts: the radio group's item and the twelve edits. The run
// command reads its inputs from here and empties the edits of the inlet it does not take.
#pragma once

#include <array>
#include <string>

#include "model/records/input_fields.h"

struct TFormInputs {
    int InletItem = -1;  // RadioGroup1's ItemIndex: 0 pipe, 1 slot/weir, -1 none selected
    std::array<std::string, kInputEditCount> Edits;  // Edit1 to Edit12

    std::string& Edit(int number) { return Edits[number - 1]; }
    const std::string& Edit(int number) const { return Edits[number - 1]; }
};
