/*
 * Turns a logger's CSV text into TMeasurements. ReadHeader must run first: it records in the
 * shared TMeasurements each named column's number and each sensor's height. ReadRow then uses
 * those numbers to send every cell of each later non-blank line to the sensor readings or to a
 * named column's list. Any fault throws EMeasurementFile with the line and column it lies at.
 */
#include "fit/measurement_csv.h"

#include <fstream>
#include <iterator>
#include <optional>

#include "files/csv_cells.h"

namespace {

void ReadHeader(TCsvLines& lines, TMeasurements& measurements)
{
    std::string_view line;
    if (!lines.Next(line) || CsvTrimmed(line).empty())
        throw EMeasurementFile(TMeasurementFault::NoHeader, 1, 1);
    const std::vector<std::string_view> cells = CsvCells(line);
    if (cells.front() != "time_h")
        throw EMeasurementFile(TMeasurementFault::NoTimeColumn, 1, 1, CsvShown(cells.front()));
    for (std::size_t c = 1; c < cells.size(); ++c) {
        const int column = static_cast<int>(c) + 1;
        // Columns after time_h are numbered from 2, so 0 in a named field can only mean that
        // column is absent.
        int* named = cells[c] == kOutletColumn ? &measurements.OutletColumn
                     : cells[c] == kInletColumn ? &measurements.InletColumn
                     : cells[c] == kFlowColumn  ? &measurements.FlowColumn
                                                : nullptr;
        if (named) {
            if (*named != 0) throw EMeasurementFile(TMeasurementFault::RepeatedColumn, 1, column, CsvShown(cells[c]));
            *named = column;
            continue;
        }
        const std::optional<double> height = CsvNumber(cells[c]);
        if (!height)
            throw EMeasurementFile(TMeasurementFault::NoHeight, 1, column, CsvShown(cells[c]));
        measurements.Sensors.push_back({std::string(cells[c]), *height, column});
    }
    if (measurements.Sensors.empty()) throw EMeasurementFile(TMeasurementFault::NoSensorColumn, 1, 2);
}

void ReadRow(int lineNumber, std::string_view line, TMeasurements& measurements)
{
    const std::vector<std::string_view> cells = CsvCells(line);
    // For `time_h,0.5,outlet,1.0` this counts 3, so a non-empty cell from column 5 on is a fault,
    // while trailing empty cells pass.
    const std::size_t columns = measurements.Sensors.size() + (measurements.OutletColumn != 0 ? 1 : 0) +
                                (measurements.InletColumn != 0 ? 1 : 0) + (measurements.FlowColumn != 0 ? 1 : 0);
    for (std::size_t c = columns + 1; c < cells.size(); ++c)
        if (!cells[c].empty())
            throw EMeasurementFile(TMeasurementFault::CellBeyondSensors, lineNumber, static_cast<int>(c) + 1, CsvShown(cells[c]));
    const std::optional<double> time = CsvNumber(cells.front());
    // Checked before the number, so an empty time cell reports NoTime rather than NoTimeNumber.
    if (cells.front().empty()) throw EMeasurementFile(TMeasurementFault::NoTime, lineNumber, 1);
    if (!time) throw EMeasurementFile(TMeasurementFault::NoTimeNumber, lineNumber, 1, CsvShown(cells.front()));
    if (*time < 0) throw EMeasurementFile(TMeasurementFault::TimeBeforeCharging, lineNumber, 1, std::string(cells.front()));
    // The sensors' columns are numbered in the header; the named ones may lie between them.
    std::size_t sensor = 0;
    // A row shorter than the header is allowed; its missing cells count as empty.
    for (std::size_t c = 1; c <= columns && c < cells.size(); ++c) {
        const int column = static_cast<int>(c) + 1;
        std::vector<TReading>* into = column == measurements.OutletColumn ? &measurements.OutletReadings
                                      : column == measurements.InletColumn ? &measurements.InletReadings
                                      : column == measurements.FlowColumn  ? &measurements.FlowReadings
                                                                           : nullptr;
        // The index advances before an empty cell is skipped, so it keeps to header order and
        // matches the order in which ReadHeader pushed Sensors; named columns get -1.
        const int index = into ? -1 : static_cast<int>(sensor++);
        if (!into) into = &measurements.Readings;
        const std::string_view cell = cells[c];
        if (cell.empty()) continue;
        const std::optional<double> value = CsvNumber(cell);
        if (!value) throw EMeasurementFile(TMeasurementFault::NoTemperature, lineNumber, column, CsvShown(cell));
        into->push_back({*time, index, *value, lineNumber});
    }
}

}  // namespace

EMeasurementFile::EMeasurementFile(TMeasurementFault fault, int line, int column, std::string text)
    : Exception("EMeasurementFile"), Fault(fault), Line(line), Column(column), Text(std::move(text))
{
}

TMeasurements ParseMeasurementCsv(std::string_view text)
{
    TMeasurements measurements;
    TCsvLines lines(text);
    ReadHeader(lines, measurements);
    std::string_view line;
    while (lines.Next(line)) {
        if (CsvTrimmed(line).empty()) continue;  // a blank line, often the last
        ReadRow(lines.Number(), line, measurements);
    }
    // Only sensor readings count, so a file with outlet, inlet or flow values alone still fails,
    // reported one line past the last line read.
    if (measurements.Readings.empty())
        throw EMeasurementFile(TMeasurementFault::NoReading, lines.Number() + 1, 2);
    return measurements;
}

TMeasurements ReadMeasurementFile(const std::filesystem::path& file)
{
    std::ifstream in(file, std::ios::binary);
    if (!in || std::filesystem::is_directory(file)) throw EMeasurementFile(TMeasurementFault::Unreadable, 0, 0, file.string());
    const std::string text(std::istreambuf_iterator<char>(in), {});
    return ParseMeasurementCsv(text);
}
