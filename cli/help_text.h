// thermocline --help: every mode and flag, the table of ts.dat's twelve numbers with their
// meaning and range, and the glossary of the figures.
#pragma once

#include <string>

std::string HelpText();
