// How fit and compare end when reading the measurement, setting up the case or running the model
// fails: one line on stderr naming the file, the case or the step, and the exit status for it.
#pragma once

#include <string>

#include "cli/stop_request.h"

// Call from a catch handler only: it rethrows the exception being handled to sort it, and lets any
// exception that is not one of a measured run's pass on.
int ComplainOfMeasuredRun(const char* command, const std::string& measuredFile, const TStopRequest& stop);
