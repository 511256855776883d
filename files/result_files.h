// ts.out (the seven figures of a run) and ondo.out (the stored profiles, one line per entry).
#pragma once

#include <filesystem>
#include <string>

#include "model/records/tank_parameters.h"
#include "model/records/tank_results.h"
#include "platform/line_sink.h"

// Writes <folder>/ts.out and then <folder>/ondo.out from the results record. A file is replaced
// only by a complete new one; when ts.out cannot be written, "File not found" goes to the figures
// memo and ondo.out is left alone; when ondo.out cannot be written, "File not found" goes to the
// figures memo. A refused run (TankDivisions outside 1 to 1000) leaves ondo.out as it was.
// Returns false when any file could not be written.
// What WriteResults puts into ts.out, and into ondo.out (empty for a refused run, which leaves
// ondo.out alone): a reader can tell whether a folder's files hold a given run.
std::string FiguresFileText(const TTankResults& results);
std::string ProfilesFileText(const TTankParameters& params, const TTankResults& results);

bool WriteResults(const TTankParameters& params, const TTankResults& results,
                  const LineSink& figuresMemo, const std::filesystem::path& folder = ".");
