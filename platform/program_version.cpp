/*
 * Both strings come from the THERMOCLINE_VERSION macro.
 */
#include "platform/program_version.h"

std::string ProgramVersion() { return THERMOCLINE_VERSION; }

std::string VersionLine() { return "thermocline " + ProgramVersion(); }
