// Numbers in the diagnostics' texts: a few significant digits, '.' as the decimal point whatever
// the process locale says.
#pragma once

#include <string>

std::string FigureText(double value, int significantDigits = 3);
