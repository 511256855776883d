// Numbers in the diagnostics' texts: a few significant digits, '.' as the decimal point whatever
// the process locale says.
#pragma once

#include <string>

std::string FigureText(double value, int significantDigits = 3);

// A growth over the run as a factor a person reads: "×1.00", "×31.6", "×4620", "×10^57".
std::string GrowthFactorText(double decades);
