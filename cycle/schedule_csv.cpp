/*
 * Reads and writes the schedule file. ParseScheduleCsv splits the text into lines and cells, skips
 * blank rows and a header before the first phase, and hands each row to ReadRow. ReadRow checks
 * the cells in order and throws EScheduleFile at the first fault, naming its line and cell.
 * ReadScheduleRow applies the same rules to rows typed one at a time. ScheduleCsvText writes a
 * schedule back in a form ParseScheduleCsv reads.
 */
#include "cycle/schedule_csv.h"

#include <charconv>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <optional>
#include <vector>

#include "files/csv_cells.h"

namespace {

constexpr int kDurationCell = 1, kDirectionCell = 2, kFlowCell = 3, kTemperatureCell = 4;

bool IsHeader(const std::vector<std::string_view>& cells)
{
    return cells.size() == 4 && cells[0] == "duration_h" && cells[1] == "direction" && cells[2] == "flow_m3_per_h" &&
           cells[3] == "inlet_temp_degC";
}

TPhase ReadRow(int line, const std::vector<std::string_view>& cells)
{
    // Cells are numbered from 1, and a cell past the row's end reads as empty, so short rows are
    // caught by the explicit count checks below.
    const auto cell = [&](int number) { return number <= int(cells.size()) ? cells[number - 1] : std::string_view(); };
    // Cells after the fourth may exist only if empty, so trailing commas pass.
    for (int c = kTemperatureCell + 1; c <= int(cells.size()); ++c)
        if (!cell(c).empty()) throw EScheduleFile(TScheduleFault::CellBeyondRow, line, c, CsvShown(cell(c)));

    TPhase phase;
    phase.Line = line;
    const std::optional<double> duration = CsvNumber(cell(kDurationCell));
    if (!duration) throw EScheduleFile(TScheduleFault::NoDuration, line, kDurationCell, CsvShown(cell(kDurationCell)));
    // The test is negated so NaN is rejected along with zero and negatives.
    if (!(*duration > 0))
        throw EScheduleFile(TScheduleFault::DurationNotPositive, line, kDurationCell, CsvShown(cell(kDurationCell)));
    phase.DurationHours = *duration;

    // A row holding only a duration reaches this check: "2" is reported as missing cell 2.
    if (cells.size() < 2) throw EScheduleFile(TScheduleFault::MissingCell, line, kDirectionCell);
    const std::string_view direction = cell(kDirectionCell);
    if (direction == "charge") phase.Direction = TDirection::Charge;
    else if (direction == "discharge") phase.Direction = TDirection::Discharge;
    else if (direction == "idle") phase.Direction = TDirection::Idle;
    else throw EScheduleFile(TScheduleFault::UnknownDirection, line, kDirectionCell, CsvShown(direction));

    // Idle rows need only two cells. The flow and temperature cells must be absent or empty, and
    // the phase keeps a flow of 0.
    if (phase.Direction == TDirection::Idle) {
        for (int c : {kFlowCell, kTemperatureCell})
            if (!cell(c).empty()) throw EScheduleFile(TScheduleFault::FlowOnIdle, line, c, CsvShown(cell(c)));
        return phase;
    }
    // The fault names the first absent cell: "2,charge,10" has three cells and reports cell 4.
    if (cells.size() < 4) throw EScheduleFile(TScheduleFault::MissingCell, line, int(cells.size()) + 1);
    const std::optional<double> flow = CsvNumber(cell(kFlowCell));
    if (!flow) throw EScheduleFile(TScheduleFault::NoFlow, line, kFlowCell, CsvShown(cell(kFlowCell)));
    if (!(*flow > 0)) throw EScheduleFile(TScheduleFault::FlowNotPositive, line, kFlowCell, CsvShown(cell(kFlowCell)));
    phase.FlowM3PerH = *flow;
    const std::optional<double> temperature = CsvNumber(cell(kTemperatureCell));
    if (!temperature)
        throw EScheduleFile(TScheduleFault::NoTemperature, line, kTemperatureCell, CsvShown(cell(kTemperatureCell)));
    // The bounds are inclusive, and NaN fails too.
    if (!(*temperature >= 0 && *temperature <= 100))
        throw EScheduleFile(TScheduleFault::TemperatureOutOfRange, line, kTemperatureCell, CsvShown(cell(kTemperatureCell)));
    phase.InletTempDegC = *temperature;
    return phase;
}

}  // namespace

EScheduleFile::EScheduleFile(TScheduleFault fault, int line, int cell, std::string text)
    : Exception("EScheduleFile"), Fault(fault), Line(line), Cell(cell), Text(std::move(text))
{
}

const char* DirectionName(TDirection direction)
{
    switch (direction) {
    case TDirection::Charge: return "charge";
    case TDirection::Discharge: return "discharge";
    case TDirection::Idle: return "idle";
    }
    return "";
}

TSchedule ParseScheduleCsv(std::string_view text)
{
    TSchedule schedule;
    TCsvLines lines(text);
    std::string_view row;
    while (lines.Next(row)) {
        if (CsvTrimmed(row).empty()) continue;
        const std::vector<std::string_view> cells = CsvCells(row);
        // A header counts only before the first phase; a later copy is read as a phase row and
        // fails on its duration.
        if (schedule.empty() && IsHeader(cells)) continue;
        schedule.push_back(ReadRow(lines.Number(), cells));
    }
    // An empty schedule is reported at the line after the last one read, with cell 0.
    if (schedule.empty()) throw EScheduleFile(TScheduleFault::NoPhase, lines.Number() + 1, 0);
    return schedule;
}

TPhase ReadScheduleRow(int line, const std::vector<std::string>& cells)
{
    std::vector<std::string_view> trimmed;
    // The views point into `cells`, which lives for the whole call.
    for (const std::string& cell : cells) trimmed.push_back(CsvTrimmed(cell));
    return ReadRow(line, trimmed);
}

std::string ScheduleCsvText(const TSchedule& schedule)
{
    const auto shortest = [](double value) {
        char buffer[32];
        // std::to_chars without a format gives the shortest text that reads back to the same
        // double, so the written file reproduces the phases.
        return std::string(buffer, std::to_chars(buffer, buffer + sizeof buffer, value).ptr);
    };
    std::string text = "duration_h,direction,flow_m3_per_h,inlet_temp_degC\r\n";
    for (const TPhase& phase : schedule) {
        text += shortest(phase.DurationHours) + "," + DirectionName(phase.Direction) + ",";
        if (phase.Direction != TDirection::Idle) text += shortest(phase.FlowM3PerH) + "," + shortest(phase.InletTempDegC);
        else text += ",";
        text += "\r\n";
    }
    return text;
}

TSchedule ReadScheduleFile(const std::string& file)
{
    // Binary mode keeps CR LF intact for the CSV reader to handle.
    std::ifstream in(file, std::ios::binary);
    std::error_code error;
    if (!in || std::filesystem::is_directory(file, error)) throw EScheduleFile(TScheduleFault::Unreadable, 0, 0, file);
    const std::string text(std::istreambuf_iterator<char>(in), {});
    return ParseScheduleCsv(text);
}
