// Why an input makes the run fault, or the run command refuse it, in the user's language: the
// reason of a BadInput or Refused verdict, naming the input as the user sees it named.
#pragma once

#include <QString>

#include "model/diagnostics/scheme_analysis.h"

// One clause without a full stop: "WeirWidth is 0: the inlet velocity divides by it".
QString InputFaultWords(const TSchemeAnalysis& analysis);
