// Stopping a run on the user's word: the model stops after the step it is in, the run command
// ends there like after an error (no file is written, the chart keeps what was drawn), but
// quietly, with a line in the status memo instead of an error report.
#pragma once

#include <string>

class TForm1;

// Thrown after a finished step of a run that was asked to stop. Not an error.
struct TRunCancelled {};

inline const std::string kRunCancelledLine = "計算中止";

// Button1Click, with a cancelled run ending in "計算中止". Returns true when it was cancelled;
// errors pass on to the caller as before.
bool RunUnlessCancelled(TForm1& form);
