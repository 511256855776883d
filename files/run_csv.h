// A finished run as two CSV tables that spreadsheets and pandas read without options
// (comma-separated, CR LF, one header row, UTF-8, '.' as decimal point whatever the locale):
//  - the profiles: one row per stored entry, its height in metres and its temperature in °C at
//    each snapshot and at the limit, empty where this run stored no such profile;
//  - the figures: one row with the run's inputs and figures, the figures also as heat in kWh with
//    the density and specific heat they rest on.
// Numbers are the shortest texts that read back to the same value.
#pragma once

#include <cstdint>
#include <filesystem>
#include <string>

#include "model/finished_run.h"

std::string ProfilesCsv(const TFinishedRun& run);
std::string FiguresCsv(const TFinishedRun& run);

// Hours from the start of charging to the end of step `limitStep`: that step's t* of the time
// the inflow takes to fill the tank, TankVolume / FlowRate, both as typed.
double LimitHours(const TTankParameters& params, std::int32_t limitStep);

// Entry i of a stored profile lies i spacings below the inlet end, as the chart draws it: its
// height above the tank bottom in m, and its temperature in °C for a stored θ.
double EntryHeight(const TTankParameters& params, int entry);
double EntryTemperature(const TTankParameters& params, float theta);

// The figures table's file beside the profiles table's: results.csv -> results_figures.csv.
std::filesystem::path FiguresCsvPath(const std::filesystem::path& profilesFile);

// Writes both tables, each replaced whole or not at all. False when either could not be written.
bool WriteRunCsv(const std::filesystem::path& profilesFile, const TFinishedRun& run);
