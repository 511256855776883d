// The program's version, as the build names it: for --version, the About box and the report.
#pragma once

#include <string>

// "0.1"
std::string ProgramVersion();

// "thermocline 0.1"
std::string VersionLine();
