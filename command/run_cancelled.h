// Stopping a run on the user's word: the model stops after the step it is in, and the run command
// ends there as after an error (no file is written, the chart keeps what was drawn), but quietly,
// with a line in the status memo instead of an error report.
#pragma once

#include <string>

// Thrown after a finished step of a run that was asked to stop. Not an error.
struct TRunCancelled {};

inline const std::string kRunCancelledLine = "計算中止";
