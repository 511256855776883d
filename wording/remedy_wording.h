// What to change so that the run can be trusted, in the user's language: the remedy of an
// analysis, naming the inputs as the user sees them named.
#pragma once

#include <QString>

#include "model/diagnostics/scheme_analysis.h"

// One clause without a full stop ("TimeDivisions 4266 or more makes the scheme stable"); empty
// when the analysis proposes nothing.
QString RemedyWords(const TSchemeAnalysis& analysis);
