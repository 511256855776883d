// Readings a fit leaves out: a sensor above the water, one below the tank bottom and a reading
// after the run's end, next to a sensor in the water. The plan's test and its wording's share it.
#pragma once

#include "fit/measurement_csv.h"
#include "tests/fit/synthetic_charge.h"

namespace LeftOutExample {

// The example tank, 2.5 m deep; its run ends after 10 h.
inline TTankParameters Tank() { return ExampleTank(0, 100, 1000, 0.001f); }

// Sensors at 2.75 m (column 2), 1.0 m (column 3) and −0.1 m (column 4), read every hour from 0 h
// (line 2) to 11 h (line 13).
inline TMeasurements Measurements()
{
    TMeasurements m;
    m.Sensors = {{"2.75", 2.75, 2}, {"1.0", 1.0, 3}, {"-0.1", -0.1, 4}};
    for (int line = 2; line <= 13; ++line)
        for (int s = 0; s < 3; ++s) m.Readings.push_back({double(line - 2), s, 20, line});
    return m;
}

}  // namespace LeftOutExample
