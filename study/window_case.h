// One case of a study, run the way the window runs it after start-up: the inputs typed into the
// edits as texts and the run command on fresh records (as in a window just started), with the
// chart drawn on no surface and no file written, so that every fault the window would report
// comes in the same place.
#pragma once

#include <array>
#include <cstdint>
#include <functional>
#include <string>

#include "model/records/input_fields.h"
#include "model/run_tally.h"
#include "model/records/tank_parameters.h"
#include "model/records/tank_results.h"

enum class TCaseStatus { Ok, Refused, Error };

// Which grid a case ran on.
enum class TGridUsed {
    Typed,                 // the grid typed (the study's own)
    Recommended,           // the one the diagnostics recommend for the case's other inputs
    TypedNoneRecommended,  // asked for the recommended grid, but the diagnostics know none
};

struct TCaseResult {
    TCaseStatus Status = TCaseStatus::Ok;
    std::string Message;       // the error report's text, or the memo line of a refusal
    TTankParameters Parameters;  // as the input phase left it
    std::array<bool, kInputFieldCount> Stored{};  // inputs converted and stored before it stopped
    TTankResults Results;
    TRunTally Tally;
    bool FiguresSet = false;     // Ar_in to LimitTheta stored (the inlet figures ran through)
    bool AutoGrid = false;       // the recommended grid was asked for
    TGridUsed Grid = TGridUsed::Typed;
};

// `onStepFinished`, when given, is called after each finished step and may throw TRunCancelled
// (command/run_cancelled.h) to stop the case there: it then ends as an error.
// `autoGrid`: the case runs on the grid the diagnostics recommend for its other inputs where they
// know one (typed into the two grid edits in place of the texts given), on the typed grid otherwise.
TCaseResult RunWindowCase(const TInputTexts& typed, const std::function<void(std::int32_t step)>& onStepFinished = {},
                          bool autoGrid = false);

// The texts with the recommended grid in place of the typed one, or unchanged where the
// diagnostics know none (or an input is no number); `used` tells which.
TInputTexts OnRecommendedGrid(const TInputTexts& typed, TGridUsed& used);
