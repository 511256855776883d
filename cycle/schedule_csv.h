// The schedule file: one row per phase, `duration_h,direction,flow_m3_per_h,inlet_temp_degC`,
// comma-separated, '.' decimals, an optional header row of exactly those names, blank lines
// skipped, UTF-8 with or without BOM, CR LF or LF. An idle row leaves its last two cells empty.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "cycle/schedule.h"
#include "platform/errors.h"

// What makes a schedule unusable.
enum class TScheduleFault {
    Unreadable,         // the file cannot be read; Text: its name
    NoPhase,            // no row at all
    MissingCell,        // a row with fewer than four cells (an idle row needs only two)
    CellBeyondRow,      // a fifth cell that is not empty
    NoDuration,         // the duration is no number
    DurationNotPositive,
    UnknownDirection,
    NoFlow,             // a charge or discharge without a flow, or a flow that is no number
    FlowNotPositive,
    FlowOnIdle,         // an idle row with a flow or a temperature
    NoTemperature,      // a flow row without an inlet temperature, or one that is no number
    TemperatureOutOfRange,
};

// A schedule that cannot be used: the line and the cell (both from 1; cell 0 when the fault is
// not in one cell, line 0 when the file cannot be read) and the cell's text as one line can show
// it. The wording module says it, with what the cell would accept; Message() only names the class.
class EScheduleFile : public Exception {
public:
    EScheduleFile(TScheduleFault fault, int line, int cell, std::string text = {});
    TScheduleFault Fault;
    int Line;
    int Cell;
    std::string Text;
};

// Throws EScheduleFile for a schedule that cannot be used.
TSchedule ParseScheduleCsv(std::string_view text);
TSchedule ReadScheduleFile(const std::string& file);

// One row's cells (trimmed as the file's cells are) read by the file's rules, as line `line`: for
// a table of phases that checks each row as it is typed, whatever its cells hold (a comma too).
// Throws EScheduleFile naming the cell.
TPhase ReadScheduleRow(int line, const std::vector<std::string>& cells);

// The schedule as its file: the header row, then a row per phase with each number as the shortest
// text that reads back to it (an idle row's last two cells empty); CR LF. Reads back to the same
// phases.
std::string ScheduleCsvText(const TSchedule& schedule);
