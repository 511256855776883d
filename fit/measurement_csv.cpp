#include "fit/measurement_csv.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <fstream>
#include <iterator>
#include <optional>

namespace {

std::string_view Trimmed(std::string_view cell)
{
    const auto blank = [](char c) { return c == ' ' || c == '\t'; };
    while (!cell.empty() && blank(cell.front())) cell.remove_prefix(1);
    while (!cell.empty() && blank(cell.back())) cell.remove_suffix(1);
    // Some loggers quote every header cell.
    if (cell.size() >= 2 && cell.front() == '"' && cell.back() == '"') cell = cell.substr(1, cell.size() - 2);
    return cell;
}

std::vector<std::string_view> Cells(std::string_view line)
{
    std::vector<std::string_view> cells;
    std::size_t start = 0;
    while (true) {
        const std::size_t comma = line.find(',', start);
        cells.push_back(Trimmed(line.substr(start, comma == std::string_view::npos ? std::string_view::npos : comma - start)));
        if (comma == std::string_view::npos) return cells;
        start = comma + 1;
    }
}

// A finite decimal that fills the whole cell; "1e-3" and a leading '+' included.
std::optional<double> Number(std::string_view cell)
{
    if (!cell.empty() && cell.front() == '+') cell.remove_prefix(1);
    double value = 0;
    const auto [end, error] = std::from_chars(cell.data(), cell.data() + cell.size(), value);
    if (cell.empty() || error != std::errc() || end != cell.data() + cell.size() || !std::isfinite(value))
        return std::nullopt;
    return value;
}

// The cell as a one-line message can show it: the first characters, control characters as '?'.
// A cut never splits a UTF-8 character: the message is text.
std::string Shown(std::string_view cell)
{
    constexpr std::size_t kShown = 20;
    std::size_t cut = std::min(cell.size(), kShown);
    while (cut < cell.size() && cut > 0 && (static_cast<unsigned char>(cell[cut]) & 0xC0) == 0x80) --cut;
    std::string shown(cell.substr(0, cut));
    for (char& c : shown)
        if (static_cast<unsigned char>(c) < 0x20 || c == 0x7f) c = '?';
    return shown + (cell.size() > kShown ? "…" : "");
}

class TLines {
public:
    explicit TLines(std::string_view text) : rest_(text)
    {
        if (rest_.substr(0, 3) == "\xEF\xBB\xBF") rest_.remove_prefix(3);
    }

    bool Next(std::string_view& line)
    {
        if (rest_.empty()) return false;
        const std::size_t end = rest_.find('\n');
        line = rest_.substr(0, end);
        rest_ = end == std::string_view::npos ? std::string_view() : rest_.substr(end + 1);
        if (!line.empty() && line.back() == '\r') line.remove_suffix(1);
        ++number_;
        return true;
    }

    int Number() const { return number_; }

private:
    std::string_view rest_;
    int number_ = 0;
};

void ReadHeader(TLines& lines, TMeasurements& measurements)
{
    std::string_view line;
    if (!lines.Next(line) || Trimmed(line).empty())
        throw EMeasurementFile(TMeasurementFault::NoHeader, 1, 1);
    const std::vector<std::string_view> cells = Cells(line);
    if (cells.front() != "time_h")
        throw EMeasurementFile(TMeasurementFault::NoTimeColumn, 1, 1, Shown(cells.front()));
    for (std::size_t c = 1; c < cells.size(); ++c) {
        const int column = static_cast<int>(c) + 1;
        const std::optional<double> height = Number(cells[c]);
        if (!height)
            throw EMeasurementFile(TMeasurementFault::NoHeight, 1, column, Shown(cells[c]));
        measurements.Sensors.push_back({std::string(cells[c]), *height, column});
    }
    if (measurements.Sensors.empty()) throw EMeasurementFile(TMeasurementFault::NoSensorColumn, 1, 2);
}

void ReadRow(int lineNumber, std::string_view line, TMeasurements& measurements)
{
    const std::vector<std::string_view> cells = Cells(line);
    const std::size_t sensors = measurements.Sensors.size();
    for (std::size_t c = sensors + 1; c < cells.size(); ++c)
        if (!cells[c].empty())
            throw EMeasurementFile(TMeasurementFault::CellBeyondSensors, lineNumber, static_cast<int>(c) + 1, Shown(cells[c]));
    const std::optional<double> time = Number(cells.front());
    if (cells.front().empty()) throw EMeasurementFile(TMeasurementFault::NoTime, lineNumber, 1);
    if (!time) throw EMeasurementFile(TMeasurementFault::NoTimeNumber, lineNumber, 1, Shown(cells.front()));
    if (*time < 0) throw EMeasurementFile(TMeasurementFault::TimeBeforeCharging, lineNumber, 1, std::string(cells.front()));
    for (std::size_t s = 0; s < sensors && s + 1 < cells.size(); ++s) {
        const std::string_view cell = cells[s + 1];
        if (cell.empty()) continue;
        const std::optional<double> temperature = Number(cell);
        if (!temperature)
            throw EMeasurementFile(TMeasurementFault::NoTemperature, lineNumber, static_cast<int>(s) + 2, Shown(cell));
        measurements.Readings.push_back({*time, static_cast<int>(s), *temperature, lineNumber});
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
    TLines lines(text);
    ReadHeader(lines, measurements);
    std::string_view line;
    while (lines.Next(line)) {
        if (Trimmed(line).empty()) continue;  // a blank line, often the last
        ReadRow(lines.Number(), line, measurements);
    }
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
