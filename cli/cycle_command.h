// `thermocline cycle SCHEDULE.csv`: the tank of the case in this folder (or --base FOLDER) through
// a schedule of charge, standing and discharge phases, day after day, with heat losses.
#pragma once

// argv[1] is "cycle". Returns the exit status: 0 done, 1 the case cannot carry a cycle or the run
// faulted, 3 a file could not be written, 64 a flag that cannot be used, 65 a schedule or start
// profile that cannot be used (the line, the cell and what would be accepted), 130 or 143
// cancelled by SIGINT or SIGTERM (nothing written).
int RunCycleCommand(int argc, char** argv);
