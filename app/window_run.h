// The program with its window: build the main window, show it, and wait until it is closed.
#pragma once

#include <string>

#include "model/records/tank_parameters.h"
#include "model/records/tank_results.h"

// Needs a QApplication with a display. Returns the process exit status, 0.
// `casePath`: the case folder or parameter file to open; empty: the current folder.
int RunWindow(TTankParameters& parameters, TTankResults& results, const std::string& casePath = {});
