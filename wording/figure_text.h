// Numbers as the diagnostics' and the fit's texts write them: a few significant digits, '.' as the
// decimal point whatever the process locale says, the same in every language.
#pragma once

#include <string>

std::string FigureText(double value, int significantDigits = 3);

// A growth over the run as a factor a person reads: "×1.00", "×31.6", "×4620", "×10^57".
std::string GrowthFactorText(double decades);

// t* with one decimal at least and three at most: 1.0, 0.2, 0.958.
std::string TimeText(double time);
