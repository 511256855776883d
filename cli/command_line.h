// The program's arguments: none for the window (or the case FOLDER or FILE to open), --batch
// [--chart FILE] [--csv FILE] [--report FILE] [FOLDER] for one run without it, --check [FOLDER] for
// the diagnostics of ts.dat, sweep … for a study, --desktop for the
// folder a start from the applications menu works in.
#pragma once

#include <string>

// Sweep: `thermocline sweep …`, whose own flags cli/sweep_command.h parses; Fit: `thermocline
// fit …`, whose own flags cli/fit_command.h parses; Cycle: `thermocline cycle …`, cli/cycle_command.h; Compare: `thermocline compare …`,
// cli/compare_command.h.
enum class TProgramMode { Window, Batch, Check, Help, Version, BadUsage, Sweep, Fit, Cycle, Compare };

struct TCommandLine {
    TProgramMode Mode = TProgramMode::Window;
    std::string ChartFile;  // empty: no chart image is saved
    std::string CsvFile;    // empty: no CSV tables are saved
    std::string ReportFile;  // empty: no PDF report is saved
    std::string CasePath;    // the case to open: a folder, or for the window also a parameter file; empty: here
    bool DesktopFolder = false;  // work in the desktop folder instead of the current one
    std::string Problem;         // BadUsage: one line naming the flag or value at fault
};

TCommandLine ParseCommandLine(int argc, const char* const* argv);

std::string UsageLine();
