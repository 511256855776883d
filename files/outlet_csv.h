// The outlet over a finished run as a CSV table (comma-separated, CR LF, one header row, UTF-8, '.'
// as decimal point): one row per recorded sample with its step, t*, the hours since the start of
// charging, θ and the temperature in °C. Numbers are the shortest texts that read back to the
// same value.
#pragma once

#include <filesystem>
#include <string>

#include "model/finished_run.h"

std::string OutletCsv(const TFinishedRun& run);

// Replaced whole or not at all; false when it could not be written.
bool WriteOutletCsv(const std::filesystem::path& file, const TFinishedRun& run);
