// How the remedies name an input. Today by the parameter record's name, as ts.dat, --vary and
// the sweep's columns spell it; this is the one place where the label the user sees can take over.
#pragma once

#include <string>
#include <string_view>

// "TimeDivisions" for "TimeDivisions".
std::string RemedyInputName(std::string_view recordName);
