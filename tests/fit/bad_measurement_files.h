// Measurement files a fit cannot use, with where and why each fails: one table for the parser's
// test (the line, the column, the fault and the cell it names) and the wording's (one line for the
// user that says where and what).
#pragma once

#include <ostream>

#include "fit/measurement_csv.h"

struct TBadFile {
    const char* Name;
    const char* Text;
    int Line;
    int Column;
    TMeasurementFault Fault;
    const char* Cell;  // the cell the fault names; empty when it names none
    const char* Says;  // what the English line says
};

inline void PrintTo(const TBadFile& c, std::ostream* os) { *os << c.Name; }

inline const TBadFile kBadFiles[] = {
    {"Empty", "", 1, 1, TMeasurementFault::NoHeader, "", "no header row"},
    {"NoTimeColumn", "hours,2.25\n0,15\n", 1, 1, TMeasurementFault::NoTimeColumn, "hours",
     "\"hours\" where the header row begins with time_h"},
    {"HeightNotANumber", "time_h,top,1.0\n0,15,15\n", 1, 2, TMeasurementFault::NoHeight, "top", "\"top\" is no height"},
    {"NoSensorColumn", "time_h\n0\n", 1, 2, TMeasurementFault::NoSensorColumn, "", "no sensor column"},
    {"TemperatureNotANumber", "time_h,2.25,1.25\n0,15,15\n1,16,n/a\n", 3, 3, TMeasurementFault::NoTemperature, "n/a",
     "\"n/a\" is no temperature"},
    {"DecimalComma", "time_h,2.25\n0,15\n1;5,16\n", 3, 1, TMeasurementFault::NoTimeNumber, "1;5", "\"1;5\" is no time"},
    {"NotFinite", "time_h,2.25\n0,inf\n", 2, 2, TMeasurementFault::NoTemperature, "inf", "\"inf\" is no temperature"},
    {"MissingTime", "time_h,2.25\n,15\n", 2, 1, TMeasurementFault::NoTime, "", "no time"},
    {"NegativeTime", "time_h,2.25\n-0.5,15\n", 2, 1, TMeasurementFault::TimeBeforeCharging, "-0.5", "before charging began"},
    {"CellBeyondHeader", "time_h,2.25\r\n0,15\r\n1,16,17\r\n", 3, 3, TMeasurementFault::CellBeyondSensors, "17",
     "beyond the last sensor column"},
    {"OnlyTheHeader", "time_h,2.25\r\n", 2, 2, TMeasurementFault::NoReading, "", "no temperature reading"},
    {"NoReadingAtAll", "time_h,2.25\n0,\n1,\n", 4, 2, TMeasurementFault::NoReading, "", "no temperature reading"},
    // A cell is shown by its first 20 characters, control characters as '?', in one line.
    {"LongCellWithControlCharacters", "time_h,2.25\n0,abcdefghij\x01klmnopqrstuvwxyz\n", 2, 2, TMeasurementFault::NoTemperature,
     "abcdefghij?klmnopqrs…", "\"abcdefghij?klmnopqrs…\" is no temperature"},
    // Six characters of three bytes each fill 18 of the 20 bytes; the seventh is not cut in two.
    {"LongCellOfWideCharacters", "time_h,2.25\n0,温度は二十度くらいです\n", 2, 2, TMeasurementFault::NoTemperature, "温度は二十度…",
     "\"温度は二十度…\" is no temperature"},
};
