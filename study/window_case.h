// One case of a study, run the way the window runs it after start-up: the inputs typed into the
// edits as texts, read in the window's order with its conversions (each value stored as it is
// read), refused where the window refuses, then the chart's frame and node heights and the model
// with the chart's curves drawn on no surface, so that every fault the window would report comes
// in the same place. Fresh records for every case, as in a window just started.
#pragma once

#include <array>
#include <string>

#include "model/tank_parameters.h"
#include "model/run_tally.h"
#include "model/tank_results.h"
#include "study/input_fields.h"

// The texts the window shows for a record, rounded for display as at start-up. Unlike the window,
// which fills only the edits of the record's inlet, both inlet sizes and the weir width are shown,
// so that a study may switch the inlet without typing them.
TInputTexts ShownTexts(const TTankParameters& record);

enum class TCaseStatus { Ok, Refused, Error };

struct TCaseResult {
    TCaseStatus Status = TCaseStatus::Ok;
    std::string Message;       // the error report's text, or the memo line of a refusal
    TTankParameters Parameters;  // as the input phase left it
    std::array<bool, kInputFieldCount> Stored{};  // inputs converted and stored before it stopped
    TTankResults Results;
    TRunTally Tally;
    bool FiguresSet = false;     // Ar_in to LimitTheta stored (the inlet figures ran through)
};

TCaseResult RunWindowCase(const TInputTexts& typed);

// The input phase alone, on a fresh record: Ok when every input was read, Refused as the window
// refuses, Error with the report's text where a conversion fails. Nothing runs.
TCaseResult ReadWindowInputs(const TInputTexts& typed);
