// `thermocline fit MEASURED.csv`: the diffusivity of a real tank from a measured charging test,
// for the case in the current folder or in --base FOLDER.
#pragma once

// argv[1] is "fit". Returns the exit status: 0 fitted, 1 the case cannot be fitted (no ts.dat, no
// stable diffusivity on its grid), 3 a file could not be written, 64 a flag that cannot be used,
// 65 a measurement file that cannot be used (one line naming line and column), 130 or 143
// cancelled by SIGINT or SIGTERM.
int RunFitCommand(int argc, char** argv);
