// A charging test as a data logger exports it: a header row `time_h,<height>,<height>,…`, then
// one row per moment, hours since charging began and one temperature in °C per sensor, the
// sensor's column headed by its height above the tank bottom in metres. Three columns may be headed
// by a name instead: `outlet`, the temperature of the water leaving the tank, and `inlet`, of the
// water entering it, in °C; `flow_m3_per_h`, the flow through it. Comma-separated, '.' decimals,
// empty cells for missing readings, UTF-8 with or without BOM, CR LF or LF.
#pragma once

#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

#include "platform/errors.h"

struct TSensor {
    std::string Label;  // the header cell as written, "2.25"
    double Height = 0;  // m above the tank bottom
    int Column = 0;     // from 1, as a spreadsheet counts
};

struct TReading {
    double TimeHours = 0;
    int Sensor = 0;  // index into TMeasurements::Sensors
    double Temperature = 0;  // °C
    int Line = 0;            // from 1
};

// The header cells of the columns that are no sensors.
inline constexpr std::string_view kOutletColumn = "outlet";
inline constexpr std::string_view kInletColumn = "inlet";
inline constexpr std::string_view kFlowColumn = "flow_m3_per_h";

struct TMeasurements {
    std::vector<TSensor> Sensors;
    std::vector<TReading> Readings;  // in the file's order, row by row
    int OutletColumn = 0;            // from 1; 0 without an outlet column
    std::vector<TReading> OutletReadings;  // Sensor -1, in the file's order
    int InletColumn = 0;             // the entering water, °C
    std::vector<TReading> InletReadings;
    int FlowColumn = 0;              // the flow, m³/h (in TReading::Temperature)
    std::vector<TReading> FlowReadings;
};

// What makes a file unusable.
enum class TMeasurementFault {
    Unreadable,          // the file cannot be read at all; Text: its name
    NoHeader,            // the first line is empty or missing
    NoTimeColumn,        // the header row does not begin with time_h; Text: its first cell
    NoHeight,            // a sensor's header cell is no height; Text: the cell
    NoSensorColumn,      // no sensor column after time_h
    RepeatedColumn,      // a second column headed outlet, inlet or flow_m3_per_h; Text: the cell
    CellBeyondSensors,   // a cell right of the last sensor column; Text: the cell
    NoTime,              // a row without its time
    NoTimeNumber,        // Text: the time cell
    TimeBeforeCharging,  // a negative time; Text: the time as written
    NoTemperature,       // Text: the cell
    NoReading,           // no temperature reading after the header row
    NothingWithinRun,    // no reading within the run (t* ≤ 1) and the water of the case
};

// What makes a file unusable, with where it is: Line and Column count from 1 (Column 0 when the
// fault is not in one cell, Line 0 when the file cannot be read at all). The wording module puts
// it into one line for the user; Message() only names the class.
class EMeasurementFile : public Exception {
public:
    EMeasurementFile(TMeasurementFault fault, int line, int column, std::string text = {});
    TMeasurementFault Fault;
    int Line;
    int Column;
    std::string Text;  // as one line of text can show it: a cell's first characters, control characters as '?'
};

// Throws EMeasurementFile for a file that cannot be used as a whole; a missing cell is no fault.
TMeasurements ParseMeasurementCsv(std::string_view text);

// The same from a file; one that cannot be read throws EMeasurementFile at line 0.
TMeasurements ReadMeasurementFile(const std::filesystem::path& file);
