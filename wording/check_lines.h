// What --check prints for a case: the inputs a run reads, the figures and numbers of the analysis,
// the verdict, and its finding, reason and remedy, then the grid the diagnostics recommend. Keys and numbers stay the same in every
// language, for scripts; the finding, the reason and the remedy are in the user's language.
#pragma once

#include <string>

#include "model/diagnostics/scheme_analysis.h"
#include "model/records/tank_parameters.h"

// `read` is the record as a run would read it; `analysis` is AnalyseScheme(read). "key: value"
// lines, each ending in '\n'.
std::string CheckLines(const TTankParameters& read, const TSchemeAnalysis& analysis);
