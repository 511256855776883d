// `thermocline sweep`: a design study over many runs on every core, its table as CSV, its plot,
// shards of it for a cluster's job runner and the merge of their tables.
#pragma once

// argv[1] is "sweep". Returns the exit status: 0 done, 3 a file could not be written, 64 a flag
// that cannot be used (nothing written), 65 shards that do not merge, 130 or 143 cancelled by
// SIGINT or SIGTERM.
int RunSweepCommand(int argc, char** argv);
