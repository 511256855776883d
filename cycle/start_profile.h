// The profile a cycle starts from, read from a file in the format `fit` reads (a measurement, or an
// earlier cycle's `-o` output): the row with the latest time (or the earliest), placed in the case's tank.
#pragma once

#include <string>
#include <vector>

#include "cycle/cycle_settings.h"
#include "fit/measurement_csv.h"
#include "platform/errors.h"

enum class TStartFault {
    HeightOutsideWater,     // a sensor below the floor or above the water; Cell: its column
    DoesNotSpanTheTank,     // the latest row's readings leave the bottom or the top of the tank uncovered
    TemperatureOutOfRange,  // a reading of the latest row outside 0 … 100 °C
};

// Line and Cell from 1, as a spreadsheet counts (Cell 0 for the row as a whole), the cell's text, and
// for what would be accepted the water's depth. The wording module says it; Message() only names
// the class.
class EStartProfile : public Exception {
public:
    EStartProfile(TStartFault fault, int line, int cell, std::string text, double waterDepthM);
    TStartFault Fault;
    int Line;
    int Cell;
    std::string Text;
    double WaterDepthM;
};

// Readings more than this fraction of the water depth away from the floor or the surface leave
// the tank unspanned: below the lowest and above the highest the profile would only be guessed.
inline constexpr double kStartSpanGap = 0.1;

// The readings of the file's latest moment, heights rising. Throws EStartProfile.
TStartProfile StartProfileOf(const TMeasurements& measurements, double waterDepthM);

// The readings of the file's earliest moment (a measured charge's state when it began), heights
// rising. Throws EStartProfile.
TStartProfile FirstRowProfileOf(const TMeasurements& measurements, double waterDepthM);

// Temperature at each height, linear between the readings and constant beyond the outermost.
std::vector<double> TemperaturesAt(const TStartProfile& profile, const std::vector<double>& heightsM);
