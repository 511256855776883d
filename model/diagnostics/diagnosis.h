// The diagnostics as a window shows them: a severity for the colour, one line for a status bar,
// and a few lines of numbers and remedy for a tooltip. Plain text, '.' decimal points.
#pragma once

#include <string>

#include "model/records/tank_parameters.h"
#include "model/run_tally.h"
#include "model/diagnostics/scheme_analysis.h"
#include "model/records/tank_results.h"

struct TDiagnosis {
    TSeverity Severity = TSeverity::Fine;
    std::string Summary;  // one line
    std::string Detail;   // lines separated by '\n'
};

// Before a run, for the inputs as the input phase would read them. Cheap enough for every keystroke.
TDiagnosis DiagnoseInputs(const TTankParameters& params);
TDiagnosis DescribeAnalysis(const TSchemeAnalysis& analysis);

// After a run, for the profiles it stored (see JudgeRun).
TDiagnosis DiagnoseRun(const TTankParameters& params, const TTankResults& results, const TRunTally& tally);
